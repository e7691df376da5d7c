// The transformation windows "Transformation" (point and picture mode) and "System
// transformationer" under a real X server (Xvfb, no window manager): each title as the server
// holds it, and the picture from the server shows the texts of the controls and the table's
// headings. The checks run in a child run of this test program.
#include "editor/calc/systemtransformdialog.h"
#include "editor/calc/transformform.h"

#include "common/geometry/reference_systems.h"
#include "editor/procedures/drawingstate.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QCheckBox>
#include <QTableView>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_TRANSFORM";

class XvfbTransformChild : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = qEnvironmentVariable(childVariable);
        if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        resetDrawing();
    }
    QImage check(QWidget* w, const QString& title, const QString& shotName) {
        return test::expectCaptionAndTexts(w, title, folder + u'/' + shotName + QStringLiteral(".png"),
                                           // Greyed controls (picture mode's "3D") are checked for their state instead.
                                           [](const QWidget* c) {
                                               return c->isVisible() && c->isEnabled() && !qobject_cast<const QComboBox*>(c);
                                           });
    }
    QString folder;
};

TEST_F(XvfbTransformChild, TransformationWindowsShowTheirCaptions) {
    TtransFrm table(drawing(), {});
    table.showMode(false);
    const QImage shot = check(&table, QStringLiteral("Punkt transformation"), QStringLiteral("punkt_transformation"));
    QHeaderView* headings = table.StringGrid1->horizontalHeader();
    const QRect r(headings->mapTo(&table, QPoint(0, 0)), headings->size());
    EXPECT_GT(test::darkPixels(shot, r, 160), 50);
    table.hide();
    table.showMode(true);
    check(&table, QStringLiteral("Billede transformation"), QStringLiteral("billede_transformation"));
    EXPECT_FALSE(table.D3CheckBox->isEnabled());

    if (!ProjReady()) projInit(QStringLiteral("/usr/share/proj"));
    TKMSTransF systems(drawing());
    EXPECT_TRUE(systems.Button1->isEnabled());
    check(&systems, QStringLiteral("System transformationer"), QStringLiteral("system_transformationer"));
}

TEST(XvfbTransform, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbTransformChild.*"), 1);
}

} // namespace
} // namespace kvp
