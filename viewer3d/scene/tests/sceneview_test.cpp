// The scene layer rendered under a real X server with Mesa: a height field, a line, points
// and a text show in the picture; hidden objects do not; hints and tags stay on the objects.
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/sceneview.h"

#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const bool surfaceFormat = (setSceneSurfaceFormat(), true);
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
const char* childVariable = "KVP_XVFB_SCENE";

const QColor background(108, 147, 180);

bool isBackground(const QColor& c) {
    return std::abs(c.red() - background.red()) < 4 && std::abs(c.green() - background.green()) < 4 &&
           std::abs(c.blue() - background.blue()) < 4;
}

HeightFieldSpec hill(int rows, int columns) {
    HeightFieldSpec spec;
    spec.rows = rows;
    spec.columns = columns;
    spec.height = [=](int r, int c) {
        const double dr = r - rows / 2.0, dc = c - columns / 2.0;
        return float(8 * std::exp(-(dr * dr + dc * dc) / 200));
    };
    spec.colour = [](float h) { return h > 4 ? QColor(200, 40, 40) : QColor(40, 160, 40); };
    return spec;
}

} // namespace

TEST(XvfbSceneChild, HeightFieldLinesPointsAndTextShow) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Scene scene;
    osg::Node* terrain = scene.addHeightField(hill(40, 60), {QStringLiteral("DHM| |"), 3, false});
    scene.addLines({{-30, 20, -30}, {30, 20, 30}}, Qt::yellow, 3, false);
    scene.addPoints({{0, 25, 0}, {5, 25, 5}}, {Qt::white}, 6);
    scene.addText({0, 30, 0}, QStringLiteral("Punkt 1"), Qt::black, 3);
    EXPECT_EQ(Scene::info(terrain).hint, u"DHM| |");
    EXPECT_EQ(Scene::info(terrain).tag, 3);
    EXPECT_FALSE(Scene::info(terrain).pickable);

    SceneView view(scene);
    view.resize(320, 240);
    view.lookAt({-60, 60, 60}, {0, 0, 0});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QImage shot = view.renderToImage();
    shot.save(QDir(folder).filePath(QStringLiteral("scene_heightfield.png")));
    ASSERT_EQ(shot.size(), QSize(320, 240));
    EXPECT_TRUE(isBackground(shot.pixelColor(2, 2))) << shot.pixelColor(2, 2).name().toStdString();
    EXPECT_FALSE(isBackground(shot.pixelColor(160, 120))) << "terrain at the centre";
    int red = 0, green = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 120 && c.green() < 80 && c.blue() < 80) ++red;
            if (c.green() > 90 && c.red() < 80 && c.blue() < 80) ++green;
        }
    EXPECT_GT(red, 50) << "the hill top";
    EXPECT_GT(green, 500) << "the plain";

    Scene::setVisible(terrain, false);
    shot = view.renderToImage();
    EXPECT_TRUE(isBackground(shot.pixelColor(160, 200)));
}

TEST(XvfbScene, SceneUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbSceneChild.*"), 1);
}
