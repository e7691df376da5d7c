// The transformation window: the common points in its grid, a switched-off row pink and the
// count label following, the model choice renewing the common points, and its registration.
#include "shell/forms/trans2form.h"

#include "shell/formregistry.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

namespace kvp::shell {
namespace {

// Qt allows one application object at a time, so both tests share this one. QApplication keeps a
// reference to argc and uses argv for as long as it lives, which is why these are static too.
QApplication& App() {
    static int argc = 1;
    static char name[] = "trans2form_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A failed ASSERT leaves only this helper; the calling test goes on and fails later at its own
// checks.
void WriteFile(const QString& name, const QStringList& lines) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

TEST(Trans2Form, GridShowsCommonPointsAndSwitchedOffRowsPink) {
    App();
    resetSuite();
    QTemporaryDir dir;
    // Point 3 has no height and point 9 is missing from the fixed points, so each drops out at a
    // different stage.
    WriteFile(dir.filePath("lokal.pkt"), {" 6 1 K 0 0 10", " 6 2 K 100 0 10", " 6 3 K 0 100 -------",
                                          " 6 4 K 100 100 10", " 6 9 K 5 5 1"});
    // The fixed points are the local ones moved by 1000, 2000 and 1 in height: point 2 goes from
    // 100, 0, 10 to 1100, 2000, 11.
    WriteFile(dir.filePath("fiks.pkt"),
              {" 6 1 F 1000 2000 11", " 6 2 F 1100 2000 11", " 6 3 F 1000 2100 11", " 6 4 F 1100 2100 11"});
    Ttrans2F form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("2D transformation"));
    form.PointLists->addNames({dir.filePath("lokal.pkt")});
    form.FixLists->addNames({dir.filePath("fiks.pkt")});
    form.kvpfil->setText(dir.filePath("ny.pkt"));
    form.BeregnEnter();
    // Four of the five local points have a partner. An ASSERT, because the cells read below would
    // be null in a shorter grid.
    ASSERT_EQ(form.Grid->rowCount(), 4);
    EXPECT_EQ(form.CommonCountLabel->text(), QStringLiteral("Antal fællespunkter: 4"));
    EXPECT_EQ(form.PointCountLabel->text(), QStringLiteral("Antal punkter: 5"));
    EXPECT_EQ(form.Grid->horizontalHeaderItem(3)->text(), QStringLiteral("Y-lok"));
    EXPECT_EQ(form.Grid->item(1, 7)->text(), QStringLiteral("1100.000"));

    // Rows count from 0, so this is point 2.
    form.ToggleRow(1);
    EXPECT_EQ(form.Grid->item(1, 1)->text(), QStringLiteral(" "));
    EXPECT_EQ(form.Grid->item(1, 4)->background().color(), QColor(255, 182, 193));
    // A row that is on has no brush at all, not a white one.
    EXPECT_EQ(form.Grid->item(0, 4)->background().style(), Qt::NoBrush);
    EXPECT_EQ(form.CommonCountLabel->text(), QStringLiteral("Antal fællespunkter: 3"));

    // "3D" drops the point without a height; back to "2D" all four return, all active.
    form.Model->button(2)->setChecked(true);
    // Checking a button by code emits no click signal, so the model choice is called directly.
    form.ChooseModel(2);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("3D transformation"));
    EXPECT_EQ(form.Grid->rowCount(), 3);
    form.ChooseModel(0);
    // The label counts active points only, so 4 shows that point 2, switched off before, is on
    // again.
    EXPECT_EQ(form.CommonCountLabel->text(), QStringLiteral("Antal fællespunkter: 4"));
}

TEST(Trans2Form, RegistersTheMenuForm) {
    App();
    UnregisterShellForm(QStringLiteral("Ttrans2F"));
    EXPECT_FALSE(ShellFormBuilt(QStringLiteral("Ttrans2F")));
    RegisterTransformationForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("Ttrans2F")));
}

} // namespace
} // namespace kvp::shell
