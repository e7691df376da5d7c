// The view's lights and surroundings under a real X server with Mesa: a white floor lit by
// LS1 from above is brighter than with LS1 off; the camera light off darkens it too, a narrow
// camera spot lights only the middle; the fog greys the floor; the sky dome fills the
// background with its upper band above the horizon and carries the night's stars.
#include "viewer3d/scene/lights.h"
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/scene/sky.h"

#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <osgViewer/Viewer>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const bool surfaceFormat = (setSceneSurfaceFormat(), true);
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
const char* childVariable = "KVP_XVFB_SCENE_LIGHTS";

int lightness(const QImage& shot, QPoint p) {
    return QColor(shot.pixel(p)).lightness();
}

} // namespace

TEST(XvfbSceneLightsChild, LitAndUnlitFloorFogAndSky) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Scene scene;
    // A flat floor of many vertices: the fixed pipeline lights vertices, not pixels.
    HeightFieldSpec floorSpec;
    floorSpec.rows = floorSpec.columns = 201;
    floorSpec.height = [](int, int) { return 0.f; };
    floorSpec.colour = [](float) { return QColor(230, 230, 230); };
    scene.addHeightField(floorSpec);
    SceneView view(scene);
    view.resize(320, 240);
    view.setBackground(QColor(20, 20, 20));
    view.lookAt({0, 60, 120}, {0, 0, 0});
    SceneLights lights(view.viewer());
    EXPECT_EQ(view.viewer()->getSceneData(), lights.environment());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    ViewerLights l = InitialLights();
    l.light[CameraLight].shining = false;
    lights.apply(CameraLight, l.light[CameraLight]);
    LightState& ls1 = l.light[LS1];
    ls1.position = {0, 80, 0};
    ls1.constantAttenuation = AttenuationOfBrightness(50);
    lights.apply(LS1, ls1);
    const QPoint floor(160, 150);
    const QImage dark = view.renderToImage();
    dark.save(QDir(folder).filePath(QStringLiteral("lights_off.png")));
    ls1.shining = true;
    lights.apply(LS1, ls1);
    lights.setRay(LS1, ls1.position, {0, 0, 0}, true);
    const QImage lit = view.renderToImage();
    lit.save(QDir(folder).filePath(QStringLiteral("lights_ls1.png")));
    EXPECT_GT(lightness(lit, floor), lightness(dark, floor) + 40) << "LS1 from above lights the floor";
    EXPECT_TRUE(lights.rayVisible(LS1));
    EXPECT_FLOAT_EQ(lights.light(LS1)->getConstantAttenuation(), 0.5f);

    ls1.shining = false;
    lights.apply(LS1, ls1);
    l.light[CameraLight].shining = true;
    l.light[CameraLight].constantAttenuation = AttenuationOfBrightness(20);
    lights.apply(CameraLight, l.light[CameraLight]);
    const QImage camera = view.renderToImage();
    camera.save(QDir(folder).filePath(QStringLiteral("lights_camera.png")));
    EXPECT_GT(lightness(camera, floor), lightness(dark, floor) + 40) << "the camera light";

    // A narrow camera spot lights the middle of the view only.
    LightState spot = l.light[CameraLight];
    spot.spotCutoff = 10;
    lights.apply(CameraLight, spot);
    const QImage narrow = view.renderToImage();
    narrow.save(QDir(folder).filePath(QStringLiteral("lights_spot.png")));
    EXPECT_GT(lightness(narrow, {160, 130}), lightness(narrow, {20, 230}) + 30) << "inside and outside the cone";
    lights.apply(CameraLight, l.light[CameraLight]);

    lights.setFog(true, {0.5f, 0.5f, 0.5f, 1}, 0.02f);
    const QImage fogged = view.renderToImage();
    fogged.save(QDir(folder).filePath(QStringLiteral("lights_fog.png")));
    const QColor grey(fogged.pixel(floor));
    EXPECT_NEAR(grey.red(), 128, 12) << "thick fog: the floor takes the fog colour";
    lights.setFog(false, {0.5f, 0.5f, 0.5f, 1}, 0.02f);

    // Level, so the upper half of the view is sky.
    view.lookAt({0, 10, 120}, {0, 10, 0});
    SkyDomeNode sky(lights.environment());
    SkyDome dome = DaySky();
    sky.set(dome);
    const QImage hidden = view.renderToImage();
    hidden.save(QDir(folder).filePath(QStringLiteral("lights_hidden.png")));
    EXPECT_EQ(lightness(hidden, {40, 5}), QColor(20, 20, 20).lightness()) << "hidden";
    sky.setVisible(true);
    const QImage day = view.renderToImage();
    day.save(QDir(folder).filePath(QStringLiteral("lights_sky.png")));
    const QColor top(day.pixel(40, 3));
    EXPECT_GT(top.blue(), 100) << "the upper band is blue";
    EXPECT_GT(top.blue(), top.red() + 50);
    EXPECT_GT(lightness(day, {160, 200}), 100) << "the floor stays in front of the dome";
    std::mt19937 random(3);
    SetNightSky(dome, true, random);
    sky.set(dome);
    EXPECT_EQ(sky.starCount(), 1000u);
    const QImage night = view.renderToImage();
    night.save(QDir(folder).filePath(QStringLiteral("lights_night.png")));
    EXPECT_LT(QColor(night.pixel(40, 3)).blue(), top.blue() + 1);
}

TEST(XvfbSceneLights, LightsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbSceneLightsChild.*"), 1);
}
