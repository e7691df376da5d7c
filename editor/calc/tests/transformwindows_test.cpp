// The windows "Transformation" and "System transformationer" over their computations: the
// fields and check boxes after "&Beregn", the refusal of a load that would mix pairs, and the
// system switch or the reminder after a transformation.
#include "editor/calc/systemtransformdialog.h"
#include "editor/calc/transformform.h"

#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/geometry/reference_systems.h"
#include "editor/procedures/tests/commandfake.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "platform/testmain/appenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Drives the two transformation windows through their own controls and checks what reaches the
// drawing, the suite state and the recorded messages. The first test is one long run on a single
// window: pairs are entered, computed, applied to a selected point, kept through a refused load
// and then cleared, so the order of its steps matters. The second test resets suite and drawing
// and builds a new dialog for each setting of one check box.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::test {
namespace {

class TransformWindows : public DrawingTest {
  protected:
    // The fake comes before the scope that is given it, so it is destroyed after the scope has
    // ended.
    CommandFake command;
    ScopedCommandServices scope{command};
};

TEST_F(TransformWindows, ComputeFillsTheFieldsAndOkMovesTheSelection) {
    TtransFrm w(d, {});
    w.showMode(false);
    w.D3CheckBox->setChecked(true);
    // The 3D box locks the affine one while it is on, and frees it again when it goes off.
    EXPECT_FALSE(w.AffinCheckBox->isEnabled());
    w.D3CheckBox->setChecked(false);
    EXPECT_TRUE(w.AffinCheckBox->isEnabled());

    // Three points off one line, mapped exactly: (100, 0) becomes (10, 220) and (0, 100) becomes
    // (-190, 20).
    const double local[][2] = {{0, 0}, {100, 0}, {0, 100}};
    for (int i = 0; i < 3; ++i) {
        w.table().setCell(colLocalNumber, i + 1, QString::number(i + 1));
        w.table().updateXYZ(colLocalNumber, i + 1, local[i][0], local[i][1], 0);
        w.table().setCell(colSystemNumber, i + 1, QString::number(i + 11));
        // Turned by 90 degrees, scaled by 2, shifted.
        w.table().updateXYZ(colSystemNumber, i + 1, 10 - 2 * local[i][1], 20 + 2 * local[i][0], 0);
    }
    // Pairs alone are not enough: without a computed transformation OK must refuse and leave a
    // message.
    w.Button1->click();
    EXPECT_EQ(fake.errors.value(0), QStringLiteral("Tryk \"Beregn\" først"));
    w.Button3->click();
    // The pairs fit without residue, so the mean error is zero and the scale is the factor 2 used
    // above.
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("2.000000"));
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("3"));

    punkttype* p = point("7", "100", 50, 50);
    // The flag and the count are set by hand, as no selection command runs here.
    p->selected = true;
    d.selCount = 1;
    fake.errors.clear();
    w.Button1->click();
    EXPECT_TRUE(fake.errors.isEmpty());
    // The point (50, 50) must land on (10 - 2 * 50, 20 + 2 * 50) = (-90, 120).
    EXPECT_NEAR(p->xp, 10 - 100, 1e-9);
    EXPECT_NEAR(p->yp, 20 + 100, 1e-9);

    // A load over existing pairs asks first; "no" ends it.
    fake.acceptAnswers = {false};
    w.PngSpeedButton1Click();
    EXPECT_EQ(fake.questions.value(0), QStringLiteral("Fjern eksisterende data?"));
    EXPECT_EQ(fake.errors.value(0), QStringLiteral("Funktion afbrydes"));
    EXPECT_EQ(w.table().cell(colSystemNumber, 1), QStringLiteral("11"));

    // The clear button empties pairs and result fields without a question.
    w.Button5->click();
    EXPECT_FALSE(w.table().anyData());
    EXPECT_TRUE(w.Edit1->text().isEmpty());
}

TEST_F(TransformWindows, SystemDialogSwitchesOrReminds) {
    // PROJ is started just once, since an earlier test in the same program may have done it.
    if (!ProjReady()) projInit(QStringLiteral("/usr/share/proj"));
    for (const bool switchSystem : {false, true}) {
        SCOPED_TRACE(switchSystem);
        resetSuite();
        suite().tovrPar[2].value = QStringLiteral("UTM");
        suite().tovrPar[240].value = QStringLiteral("32");
        ApplyTovrSettings(suite());
        resetDrawing();
        point("1", "100", -550000, 6200000);
        command.infos.clear();
        TKMSTransF dialog(d);
        dialog.ComboBox1->setEditText(QStringLiteral("UTM32"));
        dialog.ComboBox2->setEditText(QStringLiteral("UTM33"));
        dialog.CheckBox2->setChecked(switchSystem);
        dialog.Button1Click();
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_NE(d.pointHead->xp, -550000);
        // Zone 32 stays when the box is off, and the user then gets one message instead of the
        // switch.
        EXPECT_EQ(suite().utmZone.trimmed(), switchSystem ? QStringLiteral("33") : QStringLiteral("32"));
        EXPECT_EQ(command.infos.size(), switchSystem ? 0 : 1);
    }
}

} // namespace
} // namespace kvp::test
