// The solid and parametric windows under a real X server (Xvfb, no window manager): each
// window's title on the server is its caption, and its screenshot shows its buttons and
// labels. The checks run in a child run of this test program on the test's own Xvfb.
#include "editor/shell/tests/mavtestapp.h"

#include "editor/calc/cylinderform.h"
#include "editor/calc/extrudeform.h"
#include "editor/calc/parametricform.h"
#include "editor/calc/revolutionform.h"
#include "editor/calc/tests/fakehost.h"
#include "editor/dialogs/picturesizedialog.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest takes ownership and deletes it, so nothing here may delete the pointer.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Unset or empty in the normal run. In the child run it holds the folder that receives the
// screenshots, so one variable both selects the mode and passes the path.
const char* childVariable = "KVP_XVFB_SOLIDS";

// The ASSERT leaves this function alone: after a null screenshot the window is not hidden and the
// calling test goes on to the next window.
void checkWindow(QWidget* w, const QString& caption, const QString& file) {
    SCOPED_TRACE(caption.toStdString());
    test::showAndWait(w);
    EXPECT_EQ(test::xName(w), caption);
    const QImage shot = test::xShot(w, file);
    ASSERT_FALSE(shot.isNull());
    const QList<QWidget*> controls = test::textControls(w);
    EXPECT_FALSE(controls.isEmpty());
    // Text counts as drawn when more than 3 dark pixels lie inside the control's rectangle, mapped
    // to window coordinates. A disabled control has paler text, so its limit is 215 instead of
    // 160.
    for (QWidget* c : controls)
        EXPECT_GT(
            test::darkPixels(shot, QRect(c->mapTo(w, QPoint(0, 0)), c->size()), c->isEnabled() ? 160 : 215),
            3)
            << c->metaObject()->className();
    w->hide();
}

TEST(XvfbSolidsChild, EachSolidWindowShowsItsCaptionAndControls) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    test::FakeHost host;
    TCalcExp parametric(host);
    checkWindow(&parametric, QStringLiteral("Parametrisk objekt"),
                folder + QStringLiteral("/parametrisk_objekt.png"));
    EXPECT_EQ(parametric.XEdit->text(), QStringLiteral("(1 - 0.5 * cos(v)) * cos(u)"));
    TOmdrejning3DF revolution(5);
    checkWindow(&revolution, QStringLiteral("Omdrejnings-objekt 3D"),
                folder + QStringLiteral("/omdrejnings_objekt.png"));
    EXPECT_EQ(revolution.Label3->text(), QStringLiteral("Antal pkt.: 100"));
    Tcylinder1F cylinder;
    checkWindow(&cylinder, QStringLiteral("Cylinder/cone"), folder + QStringLiteral("/cylinder.png"));
    Textrude3DF extrude(10);
    checkWindow(&extrude, QStringLiteral("3D objekt"), folder + QStringLiteral("/3d_objekt.png"));
    TPictSizeF size;
    size.fill(400, 200, 40, 20, 0);
    checkWindow(&size, QStringLiteral("Billedstørrelse"), folder + QStringLiteral("/billedstorrelse.png"));
}

TEST(XvfbSolids, SolidWindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // The filter names the child suite, which holds one test, and the last argument matches that
    // count.
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbSolidsChild.*"), 1);
}

} // namespace
} // namespace kvp
