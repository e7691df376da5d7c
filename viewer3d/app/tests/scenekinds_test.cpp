// One catalogue holding a record of each 3D object type, built and drawn under a real X server
// with Mesa: every object shows at its own place seen from above, a face with a hole leaves the
// hole clear, textures by transparency 1 (top-left colour clear), 1.5 (black clear) and 0.5
// (blended), an unknown code and a model that is missing stand as boxes.
#include "viewer3d/app/scenebuild.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/scene/tests/glbfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <osg/Camera>
#include <osg/Viewport>
#include <osgViewer/Viewer>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Builds a code table and a catalogue with objects of many kinds, loads them into a scene, renders
// it from straight above and checks the picture pixel by pixel. Each object has its own slot on a
// grid, so colour found near its projected middle can be put down to that object. The helpers fall
// into two groups: some write records, table entries, pictures and model files, the others turn
// scene positions into pixels and count what is drawn there. All input files must exist before the
// load, and the view must be exposed before it is rendered. The child test does the work only when
// the variable below is set.
const char* childVariable = "KVP_XVFB_SCENE_KINDS";

// Set as the view's background before rendering. A pixel near this colour counts as empty, so no
// object should be given a colour close to it.
const QColor background(108, 147, 180);

// Compares channel by channel, and all three have to lie within the tolerance. With 8, a red of
// 116 still matches the background's 108 and 117 does not.
bool near(const QColor& a, const QColor& b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Counts the pixels that differ from the background in a square of 2 * half + 1 pixels a side, so
// half 6 looks at 13 by 13 = 169 pixels. Positions outside the picture are left out, so an object
// projected off the image gives 0 and fails its check instead of reading past the edge.
int drawnAround(const QImage& shot, const QPoint& at, int half) {
    int n = 0;
    for (int j = at.y() - half; j <= at.y() + half; ++j)
        for (int i = at.x() - half; i <= at.x() + half; ++i)
            if (shot.rect().contains(i, j) && !near(shot.pixelColor(i, j), background, 5)) ++n;
    return n;
}

// In these records y takes the north value and x the east value, the reverse of what the letters
// suggest on a map. The text helper does the same, so both place objects alike.
QString point(const QString& number, const QString& code, double north, double east, double z = 0) {
    PointFields f;
    f.number = number;
    f.code = code;
    f.origin = QStringLiteral("-");
    f.y = north, f.x = east, f.z = z;
    return FormatPointRecordFixed(f);
}

QString text(const QString& code, double north, double east, const QString& words) {
    TextFields t;
    t.code = code;
    t.y = north, t.x = east, t.z = 0;
    t.text = words;
    return FormatTextRecord(t);
}

// Starts from the default entry and changes only what the tests vary. The transparency travels in
// the first component of mat_direction, where the textured planes use 1, 1.5 and 0.5.
table_data_3d entryOf(const QString& type, const QString& code, int32_t colour, float scale = 1,
                      const QString& file = QStringLiteral("-"), float transparency = 0) {
    table_data_3d e = Code3DTable::defaultEntry(1);
    e.mat_type = type;
    e.mat_code = code;
    e.mat_color = colour;
    e.mat_scale = scale;
    e.mat_filename = file;
    e.mat_direction = {transparency, 0, 0};
    e.mat_pickable = true;
    return e;
}

// A picture of one colour with a square of another in its middle half.
QString writePicture(const QString& file, const QColor& outside, const QColor& middle) {
    // A format without alpha: whatever becomes clear in the scene must come from the code's
    // transparency value, not from the picture.
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(outside);
    // The painter is a temporary, so it has finished with the picture before save runs. The square
    // covers pixels 8 to 23 of 32, which leaves a border of 8 in the outside colour.
    QPainter(&picture).fillRect(8, 8, 16, 16, middle);
    EXPECT_TRUE(picture.save(file));
    return file;
}

// The file is closed on return, so the loader finds it complete.
void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The pixel (top-left origin) where the view shows a scene position.
QPoint pixelOf(SceneView& view, const osg::Vec3& p) {
    osg::Camera* camera = view.viewer()->getCamera();
    // OSG multiplies row vectors from the left, so the matrices stand in the order they apply:
    // view, projection, window.
    const osg::Matrixd m =
        camera->getViewMatrix() * camera->getProjectionMatrix() * camera->getViewport()->computeWindowMatrix();
    const osg::Vec3 w = p * m;
    // Window coordinates count y from the bottom and image rows from the top. In a viewport 480
    // high, a y of 470 becomes row 10.
    return {int(std::lround(w.x())), int(std::lround(double(camera->getViewport()->height()) - w.y()))};
}

// The plain average of the nodes, which is the centre for the symmetrical figures used here. An
// undefined height counts as 0, since it would otherwise spoil the sum. The object must have at
// least one node.
osg::Vec3 middleOf(const SceneObject& o) {
    osg::Vec3 sum;
    for (const SceneNode& n : o.nodes) sum += osg::Vec3(n.x, IsUndef(n.y) ? 0.f : n.y, n.z);
    return sum / float(o.nodes.size());
}

} // namespace

TEST(XvfbSceneKindsChild, EveryKindOfACatalogueShowsAtItsPlace) {
    // The variable is both the switch and the folder that receives the picture.
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    const SuiteTables saved = suite();
    suite().axisOrder = QStringLiteral("NW");
    suite().codeSystemType = 3;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    QTemporaryDir tmp;
    // The outside colour is also the top left pixel. Blue is therefore the colour that
    // transparency 1 should clear, and the red middle must remain.
    const QString blueRed = writePicture(tmp.filePath(QStringLiteral("blaa.png")), Qt::blue, Qt::red);
    const QString blackGreen = writePicture(tmp.filePath(QStringLiteral("sort.png")), Qt::black, Qt::green);
    const QString white = writePicture(tmp.filePath(QStringLiteral("hvid.png")), Qt::white, Qt::white);
    // A closed box reaching 3 units to each side of its origin, so it covers its point when seen
    // from above.
    writeFile(tmp.filePath(QStringLiteral("kasse.obj")),
              "v -3 -3 -3\nv 3 -3 -3\nv 3 3 -3\nv -3 3 -3\nv -3 -3 3\nv 3 -3 3\nv 3 3 3\nv -3 3 3\n"
              "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 4 8 7 3\nf 1 5 8 4\nf 2 3 7 6\n");
    // The flat model files lie in the plane y = 0, facing the camera. Both the triangle here and
    // the square in the next file hold their surface twice with opposite winding, so a side faces
    // up whichever way round a face is taken.
    writeFile(tmp.filePath(QStringLiteral("trekant.stl")),
              "solid t\nfacet normal 0 1 0\nouter loop\nvertex -4 0 -4\nvertex 4 0 -4\nvertex 0 0 4\n"
              "endloop\nendfacet\nfacet normal 0 -1 0\nouter loop\nvertex 0 0 4\nvertex 4 0 -4\nvertex -4 0 -4\n"
              "endloop\nendfacet\nendsolid t\n");
    writeFile(tmp.filePath(QStringLiteral("flade.ply")),
              "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\nproperty float z\n"
              "element face 2\nproperty list uchar int vertex_indices\nend_header\n"
              "-4 0 -4\n4 0 -4\n4 0 4\n-4 0 4\n4 0 1 2 3\n4 3 2 1 0\n");

    Code3DTable table;
    // The red byte is the lowest one: yellow, red plus green, is 0x00FFFF, and cyan, green plus
    // blue, is 0xFFFF00.
    const int32_t green = 0x00FF00, yellow = 0x00FFFF, magenta = 0xFF00FF, cyan = 0xFFFF00;
    table.append(entryOf(QStringLiteral("POLYGON"), QStringLiteral("100"), green));
    table.append(entryOf(QStringLiteral("MPOLYGON"), QStringLiteral("101"), yellow));
    table.append(entryOf(QStringLiteral("PLANE"), QStringLiteral("102"), 0xFFFFFF, 8, blueRed, 1));
    table.append(entryOf(QStringLiteral("PLANE"), QStringLiteral("103"), 0xFFFFFF, 8, blackGreen, 1.5f));
    table.append(entryOf(QStringLiteral("PLANE"), QStringLiteral("104"), 0xFFFFFF, 8, white, 0.5f));
    table.append(entryOf(QStringLiteral("MESH"), QStringLiteral("105"), magenta));
    table.append(entryOf(QStringLiteral("MESHGRP"), QStringLiteral("106"), cyan));
    table.append(entryOf(QStringLiteral("LINE"), QStringLiteral("200"), 0, 4));
    table.append(entryOf(QStringLiteral("SLINE"), QStringLiteral("201"), 0, 4));
    table.append(entryOf(QStringLiteral("PIPE"), QStringLiteral("202"), green, 1.5f));
    table.append(entryOf(QStringLiteral("SPIPE"), QStringLiteral("203"), green, 1.5f));
    table.append(entryOf(QStringLiteral("ARROW"), QStringLiteral("204"), yellow, 1));
    table.append(entryOf(QStringLiteral("CUBE"), QStringLiteral("300"), magenta, 6));
    table.append(entryOf(QStringLiteral("SPHERE"), QStringLiteral("301"), cyan, 4));
    table.append(entryOf(QStringLiteral("SPRITE"), QStringLiteral("302"), 0, 7));
    table.append(entryOf(QStringLiteral("3DS"), QStringLiteral("303"), green, 1, tmp.filePath(QStringLiteral("kasse.obj"))));
    table.append(entryOf(QStringLiteral("3DS"), QStringLiteral("304"), green, 1, tmp.filePath(QStringLiteral("trekant.stl"))));
    table.append(entryOf(QStringLiteral("3DS"), QStringLiteral("305"), green, 1, tmp.filePath(QStringLiteral("flade.ply"))));
    // No file of this name is written, so the code stands for a missing model and is looked up
    // among the cubes further down.
    table.append(entryOf(QStringLiteral("3DSP"), QStringLiteral("306"), yellow, 6, tmp.filePath(QStringLiteral("mangler.3ds"))));
    table.append(entryOf(QStringLiteral("POINT"), QStringLiteral("307"), 0, 8));
    // A binary glTF symbol: a flat triangle around its point, 8 units across at scale 4.
    {
        // The inner block closes the file before the scene is loaded.
        QFile glb(tmp.filePath(QStringLiteral("trekant.glb")));
        ASSERT_TRUE(glb.open(QIODevice::WriteOnly));
        glb.write(TriangleGlb(false, {-1, 0, -1, 1, 0, -1, 0, 0, 1}));
    }
    table.append(entryOf(QStringLiteral("3DS"), QStringLiteral("308"), green, 4, tmp.filePath(QStringLiteral("trekant.glb"))));
    table.append(entryOf(QStringLiteral("TEXT"), QStringLiteral("400"), 0, 8));
    table.append(entryOf(QStringLiteral("3DTEXT"), QStringLiteral("401"), 0, 8));
    table.append(entryOf(QStringLiteral("HUDTEXT"), QStringLiteral("402"), 0, 8));

    // Objects 25 units apart on a 5 × 5 grid; squares of 8 units.
    QStringList lines;
    int number = 1;
    // Gives every record its own number. The numbers follow the order of the lines, because
    // chained << operators are evaluated from left to right.
    auto next = [&number] { return QString::number(number++); };
    // Slots run from 0 to 24, five to a row. Slot 13 has row 2 and column 3 and so lies at north
    // 50, east 75.
    auto place = [](int slot) { return std::pair{double(slot / 5) * 25, double(slot % 5) * 25}; };
    // Half is the distance from the slot's middle to a side, so the 5 used below makes squares of
    // 10 units and leaves 15 free to the next slot. The corners go round in order, and the suffix
    // .8 on the fourth closes the figure.
    auto square = [&](const QString& code, int slot, double half) {
        const auto [n, e] = place(slot);
        lines << point(next(), code + QStringLiteral(".1"), n - half, e - half) << point(next(), code + QStringLiteral(".1"), n - half, e + half)
              << point(next(), code + QStringLiteral(".1"), n + half, e + half) << point(next(), code + QStringLiteral(".8"), n + half, e - half);
    };
    auto single = [&](const QString& code, int slot) {
        const auto [n, e] = place(slot);
        lines << point(next(), code + QStringLiteral(".0"), n, e);
    };
    // Three points over 14 units with the middle one moved 1 north, so that the curved kinds have
    // a bend to follow. The suffix .9 ends the line without closing it.
    auto line = [&](const QString& code, int slot) {
        const auto [n, e] = place(slot);
        lines << point(next(), code + QStringLiteral(".1"), n, e - 7) << point(next(), code + QStringLiteral(".1"), n + 1, e)
              << point(next(), code + QStringLiteral(".9"), n, e + 7);
    };
    square(QStringLiteral("100"), 0, 5);
    {
        // A ring of 14 around a hole of 6.
        const auto [n, e] = place(1);
        // The outer square ends with .6 and the inner with .8: the first closes a ring while the
        // figure goes on, the second closes the figure. The eight points therefore make one
        // polygon with a hole, which the count of 1 below confirms.
        for (const auto& [half, last] : {std::pair{7.0, u'6'}, std::pair{3.0, u'8'}})
            lines << point(next(), QStringLiteral("101.1"), n - half, e - half)
                  << point(next(), QStringLiteral("101.1"), n - half, e + half)
                  << point(next(), QStringLiteral("101.1"), n + half, e + half)
                  << point(next(), QStringLiteral("101.") + QChar(last), n + half, e - half);
    }
    square(QStringLiteral("102"), 2, 5);
    square(QStringLiteral("103"), 3, 5);
    square(QStringLiteral("104"), 4, 5);
    square(QStringLiteral("105"), 5, 5);
    square(QStringLiteral("106"), 6, 5);
    line(QStringLiteral("200"), 7);
    line(QStringLiteral("201"), 8);
    line(QStringLiteral("202"), 9);
    line(QStringLiteral("203"), 10);
    line(QStringLiteral("204"), 11);
    // Code 999 has no entry in the table and is here to test the unknown code.
    for (const auto& [code, slot] : std::initializer_list<std::pair<const char*, int>>{
             {"300", 12}, {"301", 13}, {"302", 14}, {"303", 15}, {"304", 16}, {"305", 17}, {"306", 18}, {"999", 20}, {"308", 24}})
        single(QString::fromLatin1(code), slot);
    {
        const auto [n, e] = place(19);
        // Nine points 2 units apart, placed evenly so that their average falls on the slot's
        // middle.
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) lines << point(next(), QStringLiteral("307.0"), n + 2 * i, e + 2 * j);
    }
    {
        const auto [n, e] = place(21);
        // Texts start 8 units west of their slot's middle so that the words run across it.
        lines << text(QStringLiteral("400.0"), n, e - 8, QStringLiteral("MMM"));
        const auto [n2, e2] = place(22);
        lines << text(QStringLiteral("401.0"), n2, e2 - 8, QStringLiteral("MMM"));
    }
    // A light and not a drawn object: LS2 must switch on the light at index 1, which is checked
    // after the load.
    lines << point(next(), QStringLiteral("LS2.0"), 5, 5, 30);
    {
        const auto [n, e] = place(23);
        lines << text(QStringLiteral("402.0"), n, e - 8, QStringLiteral("MMM"));
    }
    Scene scene;
    SceneModel model;
    MaterialLibrary library;
    // The slots span 0 to 100 both ways, so 50, 50 is the middle of the grid.
    SceneFrame frame = EmptyFrame(50, 50);
    SceneBuildSettings settings;
    settings.pointScale = 3;
    const SceneBuildResult r = LoadSceneData(scene, model, table, frame, library, nullptr, lines, true, settings);
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(u'\n').toStdString();
    EXPECT_TRUE(model.lights[1].on);
    EXPECT_EQ(library.count(), 3) << "one texture a textured plane code";
    // Only three squares have a plane code, yet the list holds six planes. An index is therefore
    // no way to find a plane, and later checks go through objectOf.
    ASSERT_EQ(model.count(SceneKind::Plane), 6);
    // The four model files that exist: obj, stl, ply and glb. The missing one must not be counted
    // here.
    ASSERT_EQ(model.count(SceneKind::FreeForm), 4);
    ASSERT_EQ(model.count(SceneKind::MultiPolygon), 1);

    SceneView view(scene);
    view.resize(640, 480);
    view.setBackground(background);
    // Straight down on the grid's middle.
    const osg::Vec3 centre((frame.minx + frame.maxx) / 2, 0, (frame.minz + frame.maxz) / 2);
    // Looking straight down, the up direction cannot be the vertical y axis, as it would be
    // parallel to the view; x is used instead.
    view.lookAt(centre + osg::Vec3(0, 190, 0), centre, {1, 0, 0});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage shot = view.renderToImage();
    shot.save(QDir(shots).filePath(QStringLiteral("kvp3d_scenekinds.png")));
    // The rendered image may differ in size from the view. It is brought to the view's size so
    // that the positions from pixelOf can be used on it.
    const QImage scaled = shot.size() == view.size() ? shot : shot.scaled(view.size());

    // Each object of a code, by its own nodes' middle.
    auto objectOf = [&](SceneKind kind, const QString& code) -> const SceneObject* {
        for (const SceneObject& o : model.list(kind))
            if (o.code == code && !o.generated) return &o;
        return nullptr;
    };
    // Pairs each code with the kind it must end up as, so the table also tests the fallbacks: 306
    // with its missing model and the unknown 999 are both expected as cubes.
    const std::vector<std::pair<SceneKind, const char*>> shown = {
        {SceneKind::Polygon, "100"},   {SceneKind::Plane, "102"},     {SceneKind::Plane, "103"},
        {SceneKind::Plane, "104"},     {SceneKind::Mesh, "105"},      {SceneKind::MeshGroup, "106"},
        {SceneKind::Line, "200"},      {SceneKind::Line, "201"},      {SceneKind::Pipe, "202"},
        {SceneKind::Pipe, "203"},      {SceneKind::Arrow, "204"},     {SceneKind::Cube, "300"},
        {SceneKind::Sphere, "301"},    {SceneKind::Sprite, "302"},    {SceneKind::FreeForm, "303"},
        {SceneKind::FreeForm, "304"},  {SceneKind::FreeForm, "305"},  {SceneKind::Cube, "306"},
        {SceneKind::FreeForm, "308"},
        {SceneKind::PointCloud, "307"}, {SceneKind::Cube, "999"},     {SceneKind::Text, "400"},
        {SceneKind::SpaceText, "401"}, {SceneKind::HUDText, "402"},
    };
    for (const auto& [kind, code] : shown) {
        const SceneObject* o = objectOf(kind, QString::fromLatin1(code));
        ASSERT_NE(o, nullptr) << code;
        const QPoint pixel = pixelOf(view, middleOf(*o));
        // A text starts at its point and reads away from it (a standing 3D text is seen edge-on).
        const bool isText = kind == SceneKind::Text || kind == SceneKind::SpaceText || kind == SceneKind::HUDText;
        // More than 20 of the 169 pixels must be drawn, which leaves room for thin lines. Texts
        // are searched 30 pixels to each side, since their node marks where the words begin.
        EXPECT_GT(drawnAround(scaled, pixel, isText ? 30 : 6), 20) << code << " at " << pixel.x() << "," << pixel.y();
    }
    // The face's hole is clear, its ring drawn.
    {
        // Both squares share one centre, so the average of all nodes is the middle of the hole.
        const QPoint hole = pixelOf(view, middleOf(*objectOf(SceneKind::MultiPolygon, QStringLiteral("101"))));
        EXPECT_EQ(drawnAround(scaled, hole, 3), 0) << "the hole is drawn";
        const SceneObject& ring = *objectOf(SceneKind::MultiPolygon, QStringLiteral("101"));
        // Halfway from the centre to the first node, an outer corner 7 units out along each axis.
        // That gives 3.5, which lies between the hole's edge at 3 and the ring's edge at 7.
        const QPoint corner = pixelOf(view, (middleOf(ring) + osg::Vec3(ring.nodes[0].x, 0, ring.nodes[0].z)) / 2);
        EXPECT_GT(drawnAround(scaled, corner, 2), 10) << "the ring is not drawn";
    }
    // Textures: the middle of each picture shows; the clear colours do not, the blended white lies
    // between white and the background.
    auto planeCorner = [&](const char* code) {
        const SceneObject& p = *objectOf(SceneKind::Plane, QString::fromLatin1(code));
        const osg::Vec3 m = middleOf(p);
        const osg::Vec3 c(p.nodes[0].x, 0, p.nodes[0].z);
        // A corner lies 5 units out along each axis, so 0.85 gives 4.25. That is still on the
        // plane but in the picture's border, so background colour here means the border is clear
        // and not that the plane was missed.
        return pixelOf(view, m + (c - m) * 0.85f);
    };
    const QColor middle102 = scaled.pixelColor(pixelOf(view, middleOf(*objectOf(SceneKind::Plane, QStringLiteral("102")))));
    // Two limits are needed: red must be there, and blue must be low, since the background alone
    // has a blue of 180.
    EXPECT_GT(middle102.red(), 120) << "the red middle of transparency 1";
    EXPECT_LT(middle102.blue(), 80);
    EXPECT_TRUE(near(scaled.pixelColor(planeCorner("102")), background)) << "the top-left colour is clear";
    const QColor middle103 = scaled.pixelColor(pixelOf(view, middleOf(*objectOf(SceneKind::Plane, QStringLiteral("103")))));
    EXPECT_GT(middle103.green(), 120) << "the green middle of transparency 1.5";
    EXPECT_TRUE(near(scaled.pixelColor(planeCorner("103")), background)) << "black is clear";
    const QColor blended = scaled.pixelColor(pixelOf(view, middleOf(*objectOf(SceneKind::Plane, QStringLiteral("104")))));
    // Checked from both sides: too close to the background means the plane is missing, a red near
    // 255 means it is solid. An even mix of white and the background's red would be about (255 +
    // 108) / 2 = 181.
    EXPECT_FALSE(near(blended, background, 12)) << "transparency 0.5 shows nothing";
    EXPECT_LT(blended.red(), 250) << "transparency 0.5 is not blended";
    // The unknown code's box is red.
    const QColor unknown = scaled.pixelColor(pixelOf(view, middleOf(*objectOf(SceneKind::Cube, QStringLiteral("999")))));
    // The background cannot pass this by accident, as its red of 108 is below its green of 147.
    EXPECT_GT(unknown.red(), unknown.green() + 40) << "the unknown code is no red box";
    suite() = saved;
}

// Starts the child test above by its suite name, so renaming that suite means changing the filter
// here as well.
TEST(XvfbSceneKinds, UnderARealXServer) {
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbSceneKindsChild.*"), 1);
}
