// Kvp3D started without a point file shows the sample scene: under a real X server the main
// window draws the box, ridge and corner points of the sample in the red of unknown codes.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"
#include "viewer3d/scene/sceneview.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* childVariable = "KVP_XVFB_KVP3D_SAMPLE";

} // namespace

TEST(XvfbSampleSceneChild, SampleSceneShowsItsObjects) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    suite() = SuiteTables{};
    QTemporaryDir tmp;
    ASSERT_TRUE(CopyDemoParameters(tmp.path()));
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues v;
    v.projectFolder = tmp.path();
    v.startX = 50;
    v.startY = 50;
    TfrmMain w(v);
    ASSERT_TRUE(w.create());
    EXPECT_EQ(w.sceneModel().count(SceneKind::Polygon), 6);
    EXPECT_EQ(w.sceneModel().count(SceneKind::Line), 1);
    EXPECT_EQ(w.sceneModel().count(SceneKind::Cube), 6);
    EXPECT_FALSE(w.codeTable().changed);
    w.resize(900, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.sceneView()->renderToImage();
    shot.save(QDir(shots).filePath(QStringLiteral("kvp3d_sample.png")));
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    // The outlines of six faces, a ridge and six points of 8 pixels.
    EXPECT_GT(red, 300) << "red pixels";
    EXPECT_TRUE(messages.shown().isEmpty());
    w.close();
}

TEST(XvfbSampleScene, UnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbSampleSceneChild.*"), 1);
}
