// The scene layer rendered under a real X server with Mesa: a height field, a line, points
// and a text show in the picture; hidden objects do not; hints and tags stay on the objects.
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/sceneview.h"

#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <osg/Geode>

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// How far two pictures of the same view are apart: the mean difference of a channel, the share
// of pixels off by more than a colour band, and the pixels showing the background in the first
// only between terrain above and below in it (a crack between tiles; a lower peak or edge on the
// outline has background beside it).
struct Difference {
    double mean = 0, offShare = 0;
    int backgroundOnly = 0;
};

Difference difference(const QImage& drawn, const QImage& full) {
    Difference d;
    int off = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = full.pixelColor(x, y);
            const int dr = std::abs(a.red() - b.red()), dg = std::abs(a.green() - b.green()),
                      db = std::abs(a.blue() - b.blue());
            d.mean += dr + dg + db;
            if (std::max({dr, dg, db}) > 40) ++off;
            if (y > 0 && y + 1 < full.height() && isBackground(a) && !isBackground(b) &&
                !isBackground(drawn.pixelColor(x, y - 1)) && !isBackground(drawn.pixelColor(x, y + 1)))
                ++d.backgroundOnly;
        }
    const double pixels = double(full.width()) * full.height();
    d.mean /= 3 * pixels;
    d.offShare = off / pixels;
    return d;
}

} // namespace

// Far tiles of a large height field are drawn coarser; the picture must stay that of the full
// field, with no cracks where tiles of different detail meet, near and far.
TEST(XvfbSceneChild, CoarserFarTerrainShowsTheSamePicture) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Scene scene;
    HeightFieldSpec spec;
    spec.rows = 700;
    spec.columns = 600;
    spec.height = [](int r, int c) { return float(12 * std::sin(r / 9.0) * std::cos(c / 7.0) + 0.05 * (r - c)); };
    spec.colour = [](float h) {
        return h > 6 ? QColor(220, 220, 210) : h > 0 ? QColor(150, 110, 60) : h > -6 ? QColor(60, 150, 60) : QColor(30, 80, 40);
    };
    osg::Node* terrain = scene.addHeightField(spec);
    SceneView view(scene);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    struct Case {
        const char* name;
        osg::Vec3 eye, target;
    };
    const std::vector<Case> cases = {{"far", {-800, 420, 760}, {0, 0, 0}},
                                     {"low", {-420, 40, 300}, {100, 0, -100}},
                                     {"near", {-80, 60, 90}, {0, 0, 0}}};
    std::vector<QImage> drawn;
    for (const Case& c : cases) {
        view.lookAt(c.eye, c.target);
        drawn.push_back(view.renderToImage());
    }
    // The full field: every tile's own geometry drawn as it is.
    osg::Geode* geode = terrain->asGeode();
    ASSERT_NE(geode, nullptr);
    int coarser = 0;
    for (unsigned i = 0; i < geode->getNumDrawables(); ++i)
        if (geode->getDrawable(i)->getDrawCallback()) {
            ++coarser;
            geode->getDrawable(i)->setDrawCallback(nullptr);
        }
    EXPECT_GT(coarser, 20);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        view.lookAt(cases[k].eye, cases[k].target);
        const QImage full = view.renderToImage();
        drawn[k].save(QDir(folder).filePath(QStringLiteral("terrain_%1_levels.png").arg(QLatin1String(cases[k].name))));
        full.save(QDir(folder).filePath(QStringLiteral("terrain_%1_full.png").arg(QLatin1String(cases[k].name))));
        const Difference d = difference(drawn[k], full);
        EXPECT_LT(d.mean, 3.0) << cases[k].name;
        EXPECT_LT(d.offShare, 0.03) << cases[k].name;
        EXPECT_LE(d.backgroundOnly, 1) << cases[k].name;
    }
}

TEST(XvfbScene, SceneUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbSceneChild.*"), 2);
}
