// The terrain windows under a real X server (Xvfb, no window manager): each window's title as
// the server holds it, and its screenshot shows its texts and, in "3D Terræn", the colour scale.
// The checks run in a child run of this test program on the test's own Xvfb.
#include "editor/calc/terrainbitmapdialog.h"
#include "editor/calc/terrainlistwindow.h"
#include "editor/calc/viewer3ddialog.h"

#include "common/data/suitestate.h"
#include "common/dialogs/wavelengthcolours.h"
#include "platform/tests/xwindowcheck.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_TERRAIN";

class XvfbTerrainChild : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = qEnvironmentVariable(childVariable);
        if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        resetSuite();
    }
    QImage check(QWidget* w, const QString& title, const QString& shotName) {
        return test::expectCaptionAndTexts(w, title, folder + u'/' + shotName + QStringLiteral(".png"), [](const QWidget* c) { return c->isEnabled(); });
    }
    QString folder;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(XvfbTerrainChild, TerrainWindowsShowTheirCaptionsAndControls) {
    Tmav3dF viewer;
    check(&viewer, QStringLiteral("MAV 3D"), QStringLiteral("mav_3d"));

    Tdan3DBitmapF bitmap;
    const QImage shot = check(&bitmap, QStringLiteral("3D Terræn"), QStringLiteral("3d_terraen"));
    // The scale's middle shows the spectrum's middle colour.
    const QRect scale(bitmap.ImageScale->mapTo(&bitmap, QPoint(0, 0)), bitmap.ImageScale->size());
    const int x = scale.width() / 2;
    const SpectrumRGB mid = WavelengthToRGB(380 + 320.0 * x / (scale.width() - 1));
    EXPECT_EQ(shot.pixelColor(scale.left() + x, scale.center().y()), QColor(mid.red, mid.green, mid.blue));

    QTemporaryDir dir;
    TdtmFiles list(dir.path() + u'/');
    check(&list, QStringLiteral("Opret DHM-liste (DTM.PAR)"), QStringLiteral("opret_dhm_liste"));
}

TEST(XvfbTerrain, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbTerrainChild.*"), 1);
}

} // namespace
} // namespace kvp
