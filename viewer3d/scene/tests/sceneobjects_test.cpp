// Every kind of scene object rendered alone under a real X server with Mesa shows where it
// stands; holes, transparent texture pixels, hidden and unpickable objects do not; the camera
// moves keep the target; a picture at twice the screen's dots per inch is twice the size.
#include "viewer3d/scene/materiallibrary.h"
#include "viewer3d/scene/scene.h"
#include "viewer3d/scene/sceneview.h"

#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// The comma expression runs setSceneSurfaceFormat() during static initialization, so the call is
// done before main() starts any test; the bool only gives it a place to stand.
const bool surfaceFormat = (setSceneSurfaceFormat(), true);
// GoogleTest takes ownership of the environment and deletes it, so the pointer must not be deleted
// here.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
// Empty in an ordinary run, where the child tests skip themselves; in the child it holds the
// folder for the pictures, and there the launching test skips itself.
const char* childVariable = "KVP_XVFB_SCENE_OBJECTS";

// Viewed sets no background, so this has to equal the colour a SceneView shows by itself;
// otherwise every pixel counts as drawn.
const QColor background(108, 147, 180);

// A channel may be off by up to 5: (113, 147, 180) still counts as background, (114, 147, 180)
// does not. Test colours must stay clear of that range in at least one channel.
bool isBackground(const QColor& c) {
    return std::abs(c.red() - background.red()) < 6 && std::abs(c.green() - background.green()) < 6 &&
           std::abs(c.blue() - background.blue()) < 6;
}

// Pixels unlike the background within a square of side 2·half around (x, y).
int drawnAround(const QImage& shot, int x, int y, int half) {
    int n = 0;
    // The upper ends are excluded, so half = 12 covers 24 × 24 = 576 pixels. Positions outside the
    // picture are skipped before their colour is read.
    for (int j = y - half; j < y + half; ++j)
        for (int i = x - half; i < x + half; ++i)
            if (shot.rect().contains(i, j) && !isBackground(shot.pixelColor(i, j))) ++n;
    return n;
}

SurfaceLook look(const QColor& c) {
    SurfaceLook l;
    l.colour = c;
    return l;
}

// The corners run clockwise seen from above, for any size. An outline and a hole both made here
// therefore turn the same way.
std::vector<osg::Vec3> square(float half, float y = 0) {
    return {{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}};
}

// A 10-unit cube as an OBJ file.
QString writeCubeObj(const QString& folder) {
    const QString file = QDir(folder).filePath(QStringLiteral("kasse.obj"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // OBJ counts vertices from 1. The corners of each face run anticlockwise seen from outside,
    // which keeps the normals pointing outwards. The file is closed when f goes out of scope,
    // before the caller loads it.
    f.write("v -5 -5 -5\nv 5 -5 -5\nv 5 5 -5\nv -5 5 -5\nv -5 -5 5\nv 5 -5 5\nv 5 5 5\nv -5 5 5\n"
            "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 4 8 7 3\nf 1 5 8 4\nf 2 3 7 6\n");
    return file;
}

// The scene is declared before the view that refers to it, so it is built first and destroyed
// last. The eye looks at the origin, which therefore falls on the middle pixel (120, 90) of the
// 240 × 180 picture; the tests count pixels there.
struct Viewed {
    Scene scene;
    SceneView view{scene};
    Viewed() {
        view.resize(240, 180);
        view.lookAt({0, 50, 50}, {0, 0, 0});
        view.show();
        // An ASSERT cannot be used in a constructor, as it returns from the function; a window
        // that fails to appear is reported and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

} // namespace

TEST(XvfbSceneObjectsChild, EachKindShowsWhereItStands) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    // The folder is deleted with this object, and the model is loaded from it only when the loop
    // reaches that kind, so it has to live as long as the test.
    QTemporaryDir temp;
    const QString obj = writeCubeObj(temp.path());
    // The name also makes the picture's file name, with spaces turned to underscores ("flat text"
    // gives scene_flat_text.png), and selects the extra check for "sprite".
    struct Kind {
        const char* name;
        std::function<osg::Node*(Scene&)> add;
    };
    const std::vector<Kind> kinds = {
        {"polygon", [](Scene& s) { return s.addPolygon(square(10), look(Qt::red)); }},
        {"concave polygon",
         [](Scene& s) {
             // The notch reaches in to z = 2, so the origin, where the pixels are counted, is
             // still inside the outline.
             return s.addPolygon({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {0, 0, 2}, {-10, 0, 10}}, look(Qt::red));
         }},
        {"plane", [](Scene& s) { return s.addPlane({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 20, 20, look(Qt::yellow)); }},
        {"mesh",
         [](Scene& s) {
             // Index 7 is past the four vertices: the call must still return a node and show
             // triangle 0, 1, 2. Vertex 3 belongs to no triangle.
             return s.addMesh({{-10, 0, -10}, {10, 0, -10}, {0, 8, 10}, {99, 0, 0}}, {0, 1, 2, 0, 1, 7},
                              look(Qt::magenta));
         }},
        {"box", [](Scene& s) { return s.addBox({0, 0, 0}, {10, 10, 10}, look(Qt::red)); }},
        {"sphere", [](Scene& s) { return s.addSphere({0, 0, 0}, 6, look(Qt::green)); }},
        {"pipe", [](Scene& s) { return s.addPipe({{-15, 0, 0}, {0, 5, 0}, {15, 0, 0}}, 2, look(Qt::cyan)); }},
        {"arrow", [](Scene& s) { return s.addArrow({-12, 0, 0}, {12, 0, 0}, 1.5, look(Qt::white)); }},
        {"sprite", [](Scene& s) { return s.addSprite({0, 0, 0}, 12, 12, look(Qt::black)); }},
        {"flat text",
         [](Scene& s) {
             return s.addFlatText({-12, 0, 0}, QStringLiteral("MMMM"), Qt::black, 8, {1, 0, 0}, {0, 0, -1});
         }},
        {"extruded text",
         [](Scene& s) {
             return s.addExtrudedText({-12, 0, 0}, QStringLiteral("MMM"), look(Qt::black), 8, 2, {1, 0, 0});
         }},
        {"point cloud",
         [](Scene& s) {
             std::vector<osg::Vec3> p;
             for (int i = -10; i <= 10; ++i)
                 for (int j = -10; j <= 10; ++j) p.push_back({float(i), 0, float(j)});
             // One colour is given for 21 × 21 = 441 points, so a single entry has to serve the
             // whole cloud.
             return s.addPointCloud(p, {{255, 255, 0, 255}}, 3);
         }},
        {"model", [&](Scene& s) { return s.addModel(obj, {0, 0, 0}); }},
        {"proxy",
         [](Scene& s) {
             // The master stands aside and is hidden, so what shows at the centre can only be the
             // proxy. It must show although its master does not, at its own position rather than
             // offset from the master's.
             osg::Node* master = s.addBox({40, 0, 40}, {10, 10, 10}, look(Qt::blue));
             Scene::setVisible(master, false);
             return s.addProxy(master, {0, 0, 0}, {QStringLiteral("Kopi| |"), 9, true});
         }},
    };
    for (const Kind& kind : kinds) {
        // A new scene and window for each kind, so nothing left from the one before can be
        // counted.
        Viewed v;
        osg::Node* object = kind.add(v.scene);
        ASSERT_NE(object, nullptr) << kind.name;
        QImage shot = v.view.renderToImage();
        shot.save(QDir(folder).filePath(QStringLiteral("scene_%1.png").arg(QString::fromLatin1(kind.name)).replace(' ', '_')));
        // A corner must stay background; without this a picture filled with some wrong colour
        // would pass the count below.
        EXPECT_TRUE(isBackground(shot.pixelColor(3, 3))) << kind.name;
        EXPECT_GT(drawnAround(shot, 120, 90, 12), 60) << kind.name << ": nothing at the centre";
        if (std::string(kind.name) == "sprite") {
            EXPECT_LT(shot.pixelColor(120, 90).lightness(), 40) << "a black sprite";
        }
        // Hiding the same node must bring the count to exactly zero, which shows that the pixels
        // counted before came from this object.
        Scene::setVisible(object, false);
        shot = v.view.renderToImage();
        EXPECT_EQ(drawnAround(shot, 120, 90, 12), 0) << kind.name << ": hidden, still drawn";
    }
    // The proxy carries its own hint and tag.
    Scene s;
    osg::Node* master = s.addBox({}, {1, 1, 1}, {}, {QStringLiteral("Boks| |"), 3, true});
    // Hint, tag and pickable all differ from the master's, so a value taken over from the master
    // would be noticed.
    osg::Node* proxy = s.addProxy(master, {5, 0, 0}, {QStringLiteral("Kopi| |"), 9, false});
    EXPECT_EQ(Scene::info(proxy).hint, u"Kopi| |");
    EXPECT_EQ(Scene::info(proxy).tag, 9);
    EXPECT_FALSE(Scene::info(proxy).pickable);
    // A missing model file gives a null node, so callers must check the result before using it.
    EXPECT_EQ(s.addModel(QDir(temp.path()).filePath(QStringLiteral("mangler.obj")), {}), nullptr);
}

TEST(XvfbSceneObjectsChild, HolesHudTextAndTextures) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    {
        // An outline with a hole: drawn between, not in the hole.
        Viewed v;
        v.scene.addMultiPolygon({square(14), square(6)}, look(Qt::red));
        const QImage shot = v.view.renderToImage();
        // The hole is checked over 8 × 8 pixels, well inside its edge, so that blurred or slightly
        // shifted edges do not count.
        EXPECT_EQ(drawnAround(shot, 120, 90, 4), 0) << "the hole is drawn";
        EXPECT_GT(drawnAround(shot, 120, 90, 30), 300) << "the ring is not";
    }
    {
        // A screen text near the lower left corner stays there wherever the camera looks.
        Viewed v;
        v.scene.addHudText({10, 10}, QStringLiteral("MMMMMM"), Qt::black, 24);
        v.view.lookAt({500, 500, 500}, {600, 0, 0});
        const QImage shot = v.view.renderToImage();
        shot.save(QDir(folder).filePath(QStringLiteral("scene_hudtext.png")));
        // Picture rows count from the top: 180 - 20 = 160 is 20 pixels above the lower edge.
        EXPECT_GT(drawnAround(shot, 40, 180 - 20, 12), 40);
        EXPECT_EQ(drawnAround(shot, 120, 60, 40), 0);
    }
    {
        // "IMG<n>" in order; a picture black around a white middle, black clear.
        MaterialLibrary library;
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::black);
        // The temporary painter ends with this statement, so the picture is free to be read
        // afterwards. White covers 8 to 23 in both directions, leaving a black border 8 pixels
        // wide.
        QPainter(&picture).fillRect(8, 8, 16, 16, Qt::white);
        // The same picture added twice gives two entries, each with its own transparency. A file
        // that cannot be read gives an empty name.
        EXPECT_EQ(library.addTexture(picture, TextureTransparency::Opaque), u"IMG0");
        EXPECT_EQ(library.addTexture(picture, TextureTransparency::Black), u"IMG1");
        EXPECT_EQ(library.addTexture(QStringLiteral("/mangler/billede.png")), QString());
        EXPECT_EQ(library.pictureSize(QStringLiteral("IMG1")), QSize(32, 32));
        Viewed v;
        SurfaceLook textured = look(Qt::white);
        textured.texture = library.material(QStringLiteral("IMG1"));
        // The normal (0, 1, 1) points at the eye in (0, 50, 50), so the picture is seen squarely.
        // Of the plane's 40 units the white takes the middle 20, and black fills the outer 10 on
        // each side.
        v.scene.addPlane({0, 0, 0}, {0, 1, 1}, {0, 1, -1}, 40, 40, textured);
        QImage shot = v.view.renderToImage();
        shot.save(QDir(folder).filePath(QStringLiteral("scene_texture_black_clear.png")));
        const QColor middle = shot.pixelColor(120, 90);
        EXPECT_GT(middle.red(), 200) << middle.name().toStdString();
        EXPECT_GT(middle.blue(), 200) << middle.name().toStdString();
        // Between the white middle and the edge: the clear black shows the background.
        EXPECT_TRUE(isBackground(shot.pixelColor(120 + 45, 90))) << shot.pixelColor(165, 90).name().toStdString();
        // The same picture opaque: black there.
        v.scene.clear();
        textured.texture = library.material(QStringLiteral("IMG0"));
        v.scene.addPlane({0, 0, 0}, {0, 1, 1}, {0, 1, -1}, 40, 40, textured);
        shot = v.view.renderToImage();
        // The counterpart to the clear case: the plane does reach this pixel, so the background
        // seen there before came from transparency.
        EXPECT_LT(shot.pixelColor(165, 90).lightness(), 40) << shot.pixelColor(165, 90).name().toStdString();
        // A cube-mapped sphere shows.
        v.scene.clear();
        SurfaceLook mirror = look(Qt::white);
        mirror.texture = library.addCubeMap(picture);
        ASSERT_TRUE(mirror.texture);
        v.scene.addSphere({0, 0, 0}, 8, mirror);
        shot = v.view.renderToImage();
        EXPECT_GT(drawnAround(shot, 120, 90, 10), 100);
    }
}

TEST(XvfbSceneObjectsChild, PickMovesAndPictureAtADpi) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewed v;
    osg::Node* box = v.scene.addBox({0, 0, 0}, {10, 10, 10}, look(Qt::red), {QStringLiteral("Boks| |"), 4, true});
    v.view.renderToImage();
    EXPECT_EQ(v.view.pick({120, 90}), box);
    EXPECT_EQ(v.view.pick({3, 3}), nullptr);
    Scene::setPickable(box, false);
    // The box is still drawn here; only its flag keeps it from being picked.
    EXPECT_EQ(v.view.pick({120, 90}), nullptr);
    Scene::setPickable(box, true);

    // A picture at twice the screen's dots per inch: twice the size, the box still in the middle.
    const int screen = v.view.logicalDpiX();
    const QImage big = v.view.renderToImage(2 * screen);
    big.save(QDir(folder).filePath(QStringLiteral("scene_dpi.png")));
    EXPECT_EQ(big.size(), QSize(480, 360));
    // QImage keeps whole dots per metre, hence the tolerance of 1. At 96 dots per inch the value
    // is 192 / 0.0254 = 7559.06.
    EXPECT_NEAR(big.dotsPerMeterX(), 2 * screen / 0.0254, 1);
    EXPECT_GT(drawnAround(big, 240, 180, 20), 1000);
    EXPECT_TRUE(isBackground(big.pixelColor(3, 3)));
    // The view itself is back at its size.
    EXPECT_EQ(v.view.renderToImage().size(), QSize(240, 180));

    // Around the target: the distance and the target stay; a half turn puts the eye opposite.
    v.view.moveAroundTarget(0, 180);
    EXPECT_NEAR(v.view.eye().z(), -50, 1e-3);
    EXPECT_NEAR(v.view.eye().y(), 50, 1e-3);
    EXPECT_NEAR(v.view.eye().x(), 0, 1e-3);
    // Never over the top.
    v.view.moveAroundTarget(200, 0);
    // The eye is √5000 = 70.711 from the target, so a height above 70.7 puts it within about one
    // degree of straight above, without passing over.
    EXPECT_GT(v.view.eye().y(), 70.7);
    EXPECT_NEAR(v.view.eye().length(), std::sqrt(5000.0), 1e-3);
    // Looking almost along the up direction is where a view matrix can degenerate, so the box must
    // still be drawn.
    EXPECT_NE(drawnAround(v.view.renderToImage(), 120, 90, 10), 0) << "the box seen from above";
    v.view.lookAt({0, 50, 50}, {0, 0, 0});
    v.view.adjustDistanceToTarget(0.5);
    EXPECT_NEAR(v.view.eye().y(), 25, 1e-4);
    v.view.pan(10, 0);
    EXPECT_NEAR(v.view.target().x(), 10, 1e-4);
    EXPECT_NEAR(v.view.eye().x(), 10, 1e-4);
    // After the steps above the eye is at (10, 25, 25) and the target at (10, 0, 0), 25·√2 apart.
    // Moving that far puts the eye on the old target and carries the target on to (10, -25, -25).
    v.view.moveForward(std::sqrt(2.0) * 25);
    EXPECT_NEAR(v.view.eye().y(), 0, 1e-3);
    EXPECT_NEAR(v.view.target().z(), -25, 1e-3);
}

TEST(XvfbSceneObjects, SceneObjectsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // The 3 is the number of tests the filter matches; change it when a child test is added or
    // removed.
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbSceneObjectsChild.*"), 3);
}

TEST(MaterialLibrary, TransparencyModesAndCubeMapLimit) {
    // The number is a selector as well as an amount: 0.5 blends, while 1 and 1.5 choose which
    // colour becomes clear.
    EXPECT_EQ(transparencyOf(0), TextureTransparency::Opaque);
    EXPECT_EQ(transparencyOf(0.5), TextureTransparency::Blend);
    EXPECT_EQ(transparencyOf(1), TextureTransparency::TopLeftColour);
    EXPECT_EQ(transparencyOf(1.5), TextureTransparency::Black);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(1, 1, Qt::black);
    picture.setPixelColor(2, 2, Qt::white);
    const QImage topLeft = textureImage(picture, TextureTransparency::TopLeftColour);
    // Pixel (0, 3) has the same fill colour as the top left one and turns clear, while black stays
    // solid; in Black mode below it is the other way round.
    EXPECT_EQ(topLeft.pixelColor(0, 3).alpha(), 0);
    EXPECT_EQ(topLeft.pixelColor(1, 1).alpha(), 255);
    const QImage black = textureImage(picture, TextureTransparency::Black);
    EXPECT_EQ(black.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(black.pixelColor(0, 0).alpha(), 255);
    EXPECT_EQ(black.pixelColor(2, 2), QColor(Qt::white));

    MaterialLibrary library;
    // Fills the library exactly to its limit. The same picture is used throughout, so duplicates
    // count too; the next call must return null.
    for (int i = 0; i < MaterialLibrary::maxCubeMaps; ++i) EXPECT_TRUE(library.addCubeMap(picture)) << i;
    EXPECT_FALSE(library.addCubeMap(picture)) << "the 50th cube map";
    // Moves the numbering past IMG0, so the last check holds only if clear() restarts it. A name
    // kept from before clear() may then stand for another picture.
    library.addTexture(picture);
    library.clear();
    EXPECT_EQ(library.cubeMapCount(), 0);
    EXPECT_EQ(library.addTexture(picture), u"IMG0");
}
