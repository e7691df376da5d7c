// The "Objekter" page's display group in the main window: the rebuilding switches keep the
// objects (and the edits made since the last save), "Indlæs data" adds a catalogue that a rebuild
// keeps, a rebuild without a point file leaves no sample scene, the point scaling, the wire
// model, the face edges and "Skalér"; and, drawn by the scene, symbols turned by their saved
// direction and fire.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/core/scenesave.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <osg/ComputeBoundsVisitor>
#include <osg/MatrixTransform>
#include <osg/Point>
#include <osg/PolygonMode>
#include <osgParticle/ParticleSystem>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {


// The unnamed namespace gives each test file its own copy, so equal helper names do not clash when
// the files are linked together. A failed open ends just this helper and is recorded as a failure.
void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Starts from the table's default row and sets what the tests depend on: no turn, pickable, and
// "-" where there is no model file. Because every row made here is pickable, the fire test can
// show that fire refuses picks in spite of its row.
table_data_3d entryOf(const QString& type, const QString& code, float scale,
                      const QString& file = QStringLiteral("-")) {
    table_data_3d e = Code3DTable::defaultEntry(1);
    e.mat_type = type;
    e.mat_code = code;
    e.mat_color = 255;
    e.mat_scale = scale;
    e.mat_filename = file;
    e.mat_direction = {0, 0, 0};
    e.mat_pickable = true;
    return e;
}

// Makes one catalogue line without a line end; callers add "\r\n" themselves when they write a
// file. The northing goes into y and the easting into x. r1 to r3 carry the direction and stay
// undefined unless the caller gives them.
QString point(int number, const QString& code, double north, double east, double z, double r1 = undefReal,
              double r2 = undefReal, double r3 = undefReal) {
    PointFields f;
    f.number = QString::number(number);
    f.code = code;
    f.origin = QStringLiteral("-");
    f.y = north, f.x = east, f.z = z;
    f.r1 = r1, f.r2 = r2, f.r3 = r3;
    return FormatPointRecordFixed(f);
}

// One number for each kind, with the kind's value as index, so two states of the whole model can
// be compared in a single check. An object that turned up under the wrong kind would show as well.
std::array<int, sceneKindCount> counts(const SceneModel& m) {
    std::array<int, sceneKindCount> c{};
    for (int k = 0; k < sceneKindCount; ++k)
        c[std::size_t(k)] = m.count(SceneKind(k));
    return c;
}

// Walks the node and everything below it with the transforms applied, the node's own matrix
// included, so a scaled box measures larger. The node must not be null; tests that look one up for
// other uses assert it first.
osg::BoundingBox boundsOf(osg::Node* node) {
    osg::ComputeBoundsVisitor v;
    node->accept(v);
    return v.getBoundingBox();
}

// A project with a catalogue of two boxes and a face around (512100, 6123100).
class ObjectsPageTest : public ::testing::Test {
  protected:
    // The catalogue has to be on disk before open() reads it. If the parameters or the catalogue
    // cannot be written, the fatal failure keeps the test body from running.
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(CopyDemoParameters(tmp.path()));
        catalogue = tmp.filePath(QStringLiteral("pkt.kpt"));
        QByteArray bytes =
            " 8 Punktkatalog\r\n 6 5 K 512120.0 6123120.0 11.0\r\n 6 6 K 512130.0 6123110.0 12.0\r\n";
        for (int i = 0; i < 4; ++i)
            bytes += QStringLiteral(" 6 %1 140.%2 %3 %4 10.0\r\n")
                         .arg(i + 1)
                         .arg(i == 3 ? 8 : 1)
                         .arg(512100.0 + (i == 1 || i == 2) * 10, 0, 'f', 1)
                         .arg(6123100.0 + (i >= 2) * 10, 0, 'f', 1)
                         .toLatin1();
        writeBytes(catalogue, bytes);
        values.projectFolder = tmp.path();
        values.gridFile = QStringLiteral("-");
        values.pointFile = catalogue;
        values.startX = 512105;
        values.startY = 6123105;
        values.argumentCount = 7;
    }
    // Takes the point file separately from the other start values; "-" opens the window without
    // one. Every call makes a new window on a copy of the values.
    std::unique_ptr<TfrmMain> open(const QString& points) {
        StartValues v = values;
        v.pointFile = points;
        auto w = std::make_unique<TfrmMain>(v);
        EXPECT_TRUE(w->create());
        return w;
    }

    QTemporaryDir tmp;
    QString catalogue;
    StartValues values;
    platform::ScriptedPresenter messages;
    // Declared after messages because it refers to it: destruction runs in reverse order, so the
    // scope ends while its presenter still exists.
    platform::ScopedPresenter scope{messages};
};

} // namespace

TEST_F(ObjectsPageTest, CodesSwitchedTwiceKeepTheObjectsAndTheEditsSinceTheSave) {
    auto w = open(catalogue);
    QCheckBox* codes = w->objectsPageCheckBox(QStringLiteral("CheckBox20"));
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->text(), u"Vis objektkoder");
    EXPECT_EQ(codes->toolTip(), u"Vis kode som tekst på flader");
    EXPECT_EQ(w->objectsPageCheckBox(QStringLiteral("CheckBox21"))->toolTip(),
              u"Ændring gælder fra genstart af 3D-modul");
    // Taken with the codes switched off, so the same switch position at the end must give these
    // counts again, apart from the deleted box.
    const auto before = counts(w->sceneModel());
    ASSERT_EQ(before[std::size_t(SceneKind::Cube)], 2);
    ASSERT_EQ(before[std::size_t(SceneKind::Polygon)], 1);

    // An unsaved deletion survives the rebuilds.
    w->sceneModel().list(SceneKind::Cube)[0].tag = -w->sceneModel().list(SceneKind::Cube)[0].tag;
    // A negative tag marks the object as deleted, and showing it again takes its node away. The
    // flag below is set by hand because the edit was made directly in the model and not through a
    // command.
    w->reshowObject({SceneKind::Cube, 0});
    w->dataChanged = true;
    w->setPickedObject({SceneKind::Cube, 1});
    // Switching the box rebuilds the scene. The rebuild leaves the deleted box out altogether, so
    // box 6 moves from index 1 to index 0. An old reference would then name another object, which
    // is why the pick may not survive.
    codes->setChecked(true);
    EXPECT_FALSE(w->pickedObject().valid()) << "the pick goes with the old objects";
    EXPECT_EQ(w->sceneModel().count(SceneKind::Text), 1) << "the face's code";
    EXPECT_EQ(w->sceneModel().count(SceneKind::Cube), 1);
    codes->setChecked(false);
    codes->setChecked(true);
    codes->setChecked(false);
    auto after = before;
    after[std::size_t(SceneKind::Cube)] = 1;
    EXPECT_EQ(counts(w->sceneModel()), after);
    EXPECT_EQ(w->sceneModel().list(SceneKind::Cube)[0].nodes[0].record.number.trimmed(), u"6");
    ASSERT_NE(w->nodeOf({SceneKind::Cube, 0}), nullptr);
    EXPECT_EQ(w->nodeOf({SceneKind::Cube, 1}), nullptr);

    // "Indlæs kanter" waits for the next build.
    w->objectsPageCheckBox(QStringLiteral("CheckBox14"))->setChecked(true);
    // This switch only stores the setting. The next one does rebuild, and the edge of the face
    // appears with it.
    EXPECT_EQ(w->sceneModel().count(SceneKind::Edge), 0);
    w->objectsPageCheckBox(QStringLiteral("CheckBox21"))->setChecked(true);
    EXPECT_TRUE(w->buildSettings().checkCollisions);
    EXPECT_EQ(w->sceneModel().count(SceneKind::Edge), 1);

    // With "Check kollisioner" a camera moved into a point box steps back out of it by itself.
    osg::Node* box = w->nodeOf({SceneKind::Cube, 0});
    ASSERT_NE(box, nullptr);
    osg::ComputeBoundsVisitor bounds;
    box->accept(bounds);
    const osg::Vec3 inside = bounds.getBoundingBox().center();
    // Puts the eye in the middle of the box, looking at a point 50 away on the level (30 and 40
    // along x and z). The update is then called directly, and the bounds taken beforehand tell
    // whether the eye has left the box.
    w->sceneView()->lookAt(inside, inside + osg::Vec3(30, 0, 40));
    w->navigateUpdate();
    EXPECT_FALSE(bounds.getBoundingBox().contains(w->sceneView()->eye())) << "the camera stayed in the box";
}

TEST_F(ObjectsPageTest, ExtraDataIsAddedWhereItsLinesStandAndARebuildKeepsBoth) {
    auto w = open(catalogue);
    const QString more = tmp.filePath(QStringLiteral("mere.kpt"));
    writeBytes(more, " 8 Mere\r\n 6 7 K 512140.0 6123140.0 13.0\r\n 6 8 K 512150.0 6123150.0 14.0\r\n");
    const qsizetype lines = w->inputList().size();

    auto* extra = w->findChild<QPushButton*>(QStringLiteral("Button2"));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->text(), u"I&ndlæs data");
    EXPECT_EQ(extra->toolTip(), u"Indlæs ekstra data");
    // The data import's button of the same caption is another one.
    auto* import = w->findChild<QToolButton*>(QStringLiteral("buti"));
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->toolTip(), u"Indlæs data (vektor)");
    // An empty answer stands for a cancelled dialog; the line count must then be the same as
    // before the click.
    messages.answerFiles(std::nullopt);
    extra->click();
    ASSERT_TRUE(messages.lastFileRequest().has_value());
    EXPECT_EQ(messages.lastFileRequest()->caption, u"Åbn 3D punktkatalog");
    EXPECT_EQ(w->inputList().size(), lines) << "cancelled";

    platform::FileChoice choice;
    choice.files = {more};
    messages.answerFiles(choice);
    w->chooseExtraData();
    ASSERT_EQ(w->sceneModel().count(SceneKind::Cube), 4);
    // The two new boxes come after the two old ones, so index 3 is number 8 at 512150.0. Its line
    // must be an index into the window's joint list, not into the file it came from. It is checked
    // for being negative before it is used as an index.
    const NodeRecord& added = w->sceneModel().list(SceneKind::Cube)[3].nodes[0].record;
    ASSERT_GE(added.line, 0);
    EXPECT_TRUE(w->inputList()[added.line].contains(u"512150.0")) << w->inputList()[added.line].toStdString();

    // The rebuild works from the joint list, so it must give all four boxes again. A file that
    // does not exist is refused below and leaves the scene as it is.
    w->objectsPageCheckBox(QStringLiteral("CheckBox21"))->setChecked(true);
    EXPECT_EQ(w->sceneModel().count(SceneKind::Cube), 4);
    EXPECT_EQ(w->sceneModel().count(SceneKind::Polygon), 1);
    EXPECT_FALSE(w->loadExtraData(tmp.filePath(QStringLiteral("findes-ikke.kpt"))));
    EXPECT_EQ(w->sceneModel().count(SceneKind::Cube), 4);
}

TEST_F(ObjectsPageTest, WithoutAPointFileARebuildEmptiesTheScene) {
    auto w = open(QStringLiteral("-"));
    // These are the objects of the sample scene that a window without a point file opens with.
    // Switching on the codes rebuilds from no lines at all, so nothing may be left.
    EXPECT_EQ(w->sceneModel().count(SceneKind::Polygon), 6);
    EXPECT_EQ(w->sceneModel().count(SceneKind::Line), 1);
    EXPECT_EQ(w->sceneModel().count(SceneKind::Cube), 6);
    w->setShowObjectCodes(true);
    EXPECT_EQ(w->sceneModel().liveObjects(), 0);
}

TEST_F(ObjectsPageTest, PointScalingFromTenToTwentyDoublesBoxesSpheresAndPointSizes) {
    auto w = open(catalogue);
    // The rows must be in the table before the points are loaded, since a point's code decides
    // through its row whether it becomes a sphere or a plain point.
    w->codeTable().append(entryOf(QStringLiteral("SPHERE"), QStringLiteral("370"), 2));
    w->codeTable().append(entryOf(QStringLiteral("POINT"), QStringLiteral("380"), 3));
    const QString more = tmp.filePath(QStringLiteral("kugle.kpt"));
    writeBytes(more, (point(20, QStringLiteral("370"), 6123130, 512130, 10) + "\r\n" +
                      point(21, QStringLiteral("380"), 6123131, 512131, 10) + "\r\n")
                         .toLatin1());
    ASSERT_TRUE(w->loadExtraData(more));
    // Looks the nodes up afresh on each call, as a new scaling may put other nodes in their place.
    // Boxes and spheres are measured by their width in x, the plain point by the size in its state
    // set, with 0 if it has none.
    auto sizes = [&w] {
        std::array<float, 3> s{};
        s[0] = boundsOf(w->nodeOf({SceneKind::Cube, 0})).xMax() -
               boundsOf(w->nodeOf({SceneKind::Cube, 0})).xMin();
        const osg::BoundingBox ball = boundsOf(w->nodeOf({SceneKind::Sphere, 0}));
        s[1] = ball.xMax() - ball.xMin();
        auto* p = static_cast<osg::Point*>(
            w->nodeOf({SceneKind::PointCloud, 0})->getStateSet()->getAttribute(osg::StateAttribute::POINT));
        s[2] = p ? p->getSize() : 0;
        return s;
    };
    auto* spin = w->findChild<QSpinBox*>(QStringLiteral("SpinEdit5"));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 10);
    const auto before = sizes();
    spin->setValue(20);
    const auto after = sizes();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(after[std::size_t(i)], 2 * before[std::size_t(i)], 1e-3) << i;
    // At the scaling 10 the point has just the scale of its row, 3, so 20 gives 6. A scaling of 0
    // is refused, and the sizes must then be exactly the same as before.
    EXPECT_NEAR(before[2], 3, 1e-6);
    EXPECT_FALSE(w->setPointScaling(0));
    EXPECT_EQ(sizes(), after);
}

TEST_F(ObjectsPageTest, WireModelKeepsHiddenFacesHiddenAndEdgesFollowTheirFaces) {
    auto w = open(catalogue);
    w->setLoadEdges(true);
    w->rebuildScene();
    ASSERT_EQ(w->sceneModel().count(SceneKind::Edge), 1);
    // The same pointer is used through the whole test: the wire model must change the state of the
    // standing node and not build a new one.
    osg::Node* face = w->nodeOf({SceneKind::Polygon, 0});
    ASSERT_NE(face, nullptr);
    Scene::setVisible(face, false);
    // Hidden in both places on purpose. The node's state shows whether the wire model brings the
    // face back by mistake, while the edges go by the flag in the model.
    w->sceneModel().list(SceneKind::Polygon)[0].visible = false;
    w->objectsPageCheckBox(QStringLiteral("CheckBox3"))->setChecked(true);
    auto* mode = dynamic_cast<const osg::PolygonMode*>(
        face->getStateSet()->getAttribute(osg::StateAttribute::POLYGONMODE));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->getMode(osg::PolygonMode::FRONT), osg::PolygonMode::LINE);
    w->setWireModel(false);
    // Switching off removes the attribute instead of setting it to filled, so the face has no
    // polygon mode of its own again.
    EXPECT_EQ(face->getStateSet()->getAttribute(osg::StateAttribute::POLYGONMODE), nullptr);
    EXPECT_FALSE(Scene::isVisible(face));

    w->setShowEdges(true);
    EXPECT_FALSE(Scene::isVisible(w->nodeOf({SceneKind::Edge, 0}))) << "its face is hidden";
    // Only the model's flag is set and the face's node stays hidden, yet the edge now shows. The
    // edges are not updated by the flag itself, so setShowEdges has to be called again.
    w->sceneModel().list(SceneKind::Polygon)[0].visible = true;
    w->setShowEdges(true);
    EXPECT_TRUE(Scene::isVisible(w->nodeOf({SceneKind::Edge, 0})));
}

TEST_F(ObjectsPageTest, ScaleOfThePickedBoxAndItsCancel) {
    auto w = open(catalogue);
    w->setPickedObject({SceneKind::Cube, 0});
    auto* node = dynamic_cast<osg::MatrixTransform*>(w->nodeOf({SceneKind::Cube, 0}));
    ASSERT_NE(node, nullptr);
    // The width before scaling is the yardstick: the answer 3 must give three times this, and the
    // cancelled question after it must leave that width alone.
    const float side = boundsOf(node).xMax() - boundsOf(node).xMin();
    messages.answerText(QStringLiteral("3"));
    w->scalePicked();
    EXPECT_NEAR(boundsOf(node).xMax() - boundsOf(node).xMin(), 3 * side, 1e-4);
    messages.answerText(std::nullopt);
    w->scalePicked();
    EXPECT_NEAR(boundsOf(node).xMax() - boundsOf(node).xMin(), 3 * side, 1e-4) << "cancel keeps the scale";
}

// A long thin model turned a quarter round by the direction its record gives: it lies along the
// scene's z, also after the scene was saved and read again.
TEST(SceneSymbols, SymbolSavedTurnedShowsTurned) {
    resetSuite();
    QTemporaryDir tmp;
    const QString obj = tmp.filePath(QStringLiteral("bjaelke.obj"));
    // Two triangles make a flat strip 10 long in x and 1 wide. The sides are so unequal that a
    // quarter turn is plain from the bounds alone.
    writeBytes(obj, "v 0 0 0\nv 10 0 0\nv 10 1 0\nv 0 1 0\nf 1 2 3\nf 1 3 4\n");
    Code3DTable table;
    table.append(entryOf(QStringLiteral("3DS"), QStringLiteral("303"), 1, obj));
    SceneFrame frame;
    SceneBuildSettings settings;
    // Builds the lines into the caller's model, shows it in a scene of its own and returns the
    // symbol's bounds. The bounds are a value, so they outlive the scene. The EXPECT does not stop
    // the run, so an empty list gives an empty box instead of an access to element 0.
    auto shown = [&](const QStringList& lines, SceneModel& model) {
        SceneBuilder(model, table, frame, settings).build(lines);
        Scene scene;
        MaterialLibrary library;
        SceneNodes nodes;
        ShowSceneModel(scene, model, table, library, settings, &nodes);
        EXPECT_EQ(nodes[std::size_t(SceneKind::FreeForm)].size(), 1u);
        return nodes[std::size_t(SceneKind::FreeForm)].empty()
                   ? osg::BoundingBox()
                   : boundsOf(nodes[std::size_t(SceneKind::FreeForm)][0]);
    };
    SceneModel straight;
    const osg::BoundingBox along = shown({point(1, QStringLiteral("303"), 0, 0, 0)}, straight);
    EXPECT_NEAR(along.xMax() - along.xMin(), 10, 1e-3);
    EXPECT_LT(along.zMax() - along.zMin(), 1.01);

    SceneModel model;
    // The same record with the direction (1, 0, 0): the length of 10 moves from x to z, and at
    // most the width of 1 is left in x.
    const osg::BoundingBox turned = shown({point(1, QStringLiteral("303"), 0, 0, 0, 1, 0, 0)}, model);
    EXPECT_LT(turned.xMax() - turned.xMin(), 1.01);
    EXPECT_NEAR(turned.zMax() - turned.zMin(), 10, 1e-3);

    // Turns the model back into catalogue lines and builds a new model from them. The strip keeps
    // its turn only if the direction is both written and read.
    const QStringList saved = SceneCatalogueLines(model, table, frame, {}, SceneSaveOptions{});
    SceneModel reopened;
    const osg::BoundingBox again = shown(saved, reopened);
    EXPECT_LT(again.xMax() - again.xMin(), 1.01);
    EXPECT_NEAR(again.zMax() - again.zMin(), 10, 1e-3);
}

// Fire burns where its record stands with its flames, and takes no picks.
TEST(SceneFire, FireBurnsWhereItStandsAndTakesNoPicks) {
    resetSuite();
    Code3DTable table;
    table.append(entryOf(QStringLiteral("FIRE"), QStringLiteral("360"), 2));
    SceneFrame frame;
    SceneModel model;
    SceneBuilder(model, table, frame, {}).build({point(1, QStringLiteral("360"), -5, 3, 1)});
    ASSERT_EQ(model.count(SceneKind::Fire), 1);
    Scene scene;
    MaterialLibrary library;
    SceneNodes nodes;
    ShowSceneModel(scene, model, table, library, {}, &nodes);
    osg::Node* fire = nodes[std::size_t(SceneKind::Fire)][0];
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(Scene::info(fire).pickable);
    EXPECT_TRUE(Scene::info(fire).hint.isEmpty());
    // Compared with the model's own x, so the check does not depend on how the frame places the
    // catalogue's coordinates in the scene.
    EXPECT_NEAR(fire->getBound().center().x(), model.list(SceneKind::Fire)[0].nodes[0].x, 0.5);

    // The particle system is a drawable, so it is looked for by type among the drawables.
    // TRAVERSE_ALL_CHILDREN also goes into children that are switched off, so the flames are found
    // whatever is showing at the moment.
    struct Find : osg::NodeVisitor {
        Find() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
        void apply(osg::Drawable& d) override {
            if (auto* ps = dynamic_cast<osgParticle::ParticleSystem*>(&d)) found = ps;
        }
        osgParticle::ParticleSystem* found = nullptr;
    } find;
    fire->accept(find);
    ASSERT_NE(find.found, nullptr);
}

namespace {

// The features of a catalogue as a drawing converted from it and read by GDAL: each feature's
// layer and geometry, in order.
QStringList drawnFeatures(const QString& catalogue, const QString& project) {
    const QString dxf = catalogue + QStringLiteral(".dxf");
    // Without this a failed conversion would leave an earlier drawing in place, and its features
    // would be read as the result.
    QFile::remove(dxf);
    QProcess run;
    run.start(QStringLiteral(KVPRUN_PATH),
              {"kvpdxf", "kvp2dxf", "1", "0", "0", "0", catalogue, dxf, "-", project, "-", "-", "-"});
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QProcess info;
    info.start(QStringLiteral("ogrinfo"), {"-al", "-q", dxf});
    EXPECT_TRUE(info.waitForFinished(60000));
    QStringList features;
    QString layer;
    static const QRegularExpression geometry(QStringLiteral("^(POINT|LINESTRING|POLYGON|MULTI)\\S* "));
    // ogrinfo prints a feature's layer before its geometry, so the layer last seen belongs to the
    // next geometry line. mid(17) cuts off "Layer (String) = ", which is 17 characters long. The
    // lines are trimmed first because ogrinfo indents them.
    for (const QString& raw : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u"Layer (String) = "))
            layer = line.mid(17);
        else if (geometry.match(line).hasMatch())
            features << layer + u'|' + line;
    }
    return features;
}

} // namespace

TEST_F(ObjectsPageTest, SavedCatalogueDrawsTheSameFeaturesAsTheOriginal) {
    if (QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty()) GTEST_SKIP() << "no ogrinfo";
    auto w = open(catalogue);
    const QString saved = tmp.filePath(QStringLiteral("gemt.kpt"));
    ASSERT_TRUE(w->savePntData(saved, true));
    const QStringList original = drawnFeatures(catalogue, tmp.path());
    // Two empty lists would compare as equal, so the original must first be seen to have features:
    // the two boxes and the face give at least three.
    ASSERT_GE(original.size(), 3) << original.join(u'\n').toStdString();
    EXPECT_TRUE(original.join(u'\n').contains(u"512130")) << original.join(u'\n').toStdString();
    QStringList sortedOriginal = original, sortedSaved = drawnFeatures(saved, tmp.path());
    // The save writes the kinds in an order of its own.
    sortedOriginal.sort();
    sortedSaved.sort();
    // Sorted lists still hold duplicates, so a feature written twice or left out once is noticed.
    // Joined into one text, the lists can be read in full when the check fails.
    EXPECT_EQ(sortedSaved.join(u'\n').toStdString(), sortedOriginal.join(u'\n').toStdString());
}

TEST(SceneShadow, ProjectionTakesPointsAlongTheLightsRaysOntoThePlane) {
    // A lamp 10 above the floor: a point halfway up falls twice as far out.
    const osg::Matrix lamp = Scene::shadowProjection({0, 10, 0, 1}, {0, 0, 0}, {0, 1, 0});
    // OSG multiplies the row vector from the left, and the result must be divided by its w. The
    // ray from (0, 10, 0) through (1, 5, 0) has come down half way at x = 1 and meets the floor at
    // x = 2.
    const osg::Vec4 p = osg::Vec4(1, 5, 0, 1) * lamp;
    EXPECT_NEAR(p.x() / p.w(), 2, 1e-6);
    EXPECT_NEAR(p.y() / p.w(), 0, 1e-6);
    // The sun far away along (1, 1, 0): straight along its direction onto a tilted plane.
    const osg::Vec3 n = osg::Vec3(0, 1, 1) / std::sqrt(2.f);
    const osg::Matrix sun = Scene::shadowProjection({1, 1, 0, 0}, {0, 2, 0}, n);
    // The 0 as fourth value makes the light a direction, not a place. The plane is y + z = 2, so
    // (3, 4, -1) has to move by -1 along (1, 1, 0) and lands on (2, 3, -1). The product of two
    // vectors below is the dot product, which is 0 on the plane.
    const osg::Vec4 q = osg::Vec4(3, 4, -1, 1) * sun;
    const osg::Vec3 on(q.x() / q.w(), q.y() / q.w(), q.z() / q.w());
    EXPECT_NEAR((on - osg::Vec3(0, 2, 0)) * n, 0, 1e-5) << "on the plane";
    EXPECT_NEAR(on.x() - 3, on.y() - 4, 1e-5) << "moved along the sun's direction";
    EXPECT_NEAR(on.z(), -1, 1e-5);
}

TEST_F(ObjectsPageTest, ShadowPlaneOnlyWithAShadowPlaneFigure) {
    auto w = open(catalogue);
    EXPECT_EQ(w->shadowPlaneNode(), nullptr);
    w->codeTable().append(entryOf(QStringLiteral("SHPLANE"), QStringLiteral("410"), 1));
    QStringList corners;
    // Walks round a square of 40 m, and the fifth point repeats the first corner with the code
    // 410.8, so the figure is closed.
    for (int i = 0; i < 5; ++i)
        corners << point(30 + i, i == 4 ? QStringLiteral("410.8") : QStringLiteral("410.1"),
                         6123090 + (i == 1 || i == 2) * 40, 512090 + (i == 2 || i == 3) * 40, 9);
    const QString more = tmp.filePath(QStringLiteral("skygge.kpt"));
    writeBytes(more, (corners.join(QStringLiteral("\r\n")) + "\r\n").toLatin1());
    ASSERT_TRUE(w->loadExtraData(more));
    w->rebuildScene();
    ASSERT_TRUE(w->sceneModel().hasShadowPlane);
    osg::Node* plane = w->shadowPlaneNode();
    ASSERT_NE(plane, nullptr);
    EXPECT_FALSE(Scene::info(plane).pickable);
    // The sphere round a square of side 40 has half the diagonal as its radius, about 28.3.
    EXPECT_NEAR(plane->getBound().radius(), 40 * std::sqrt(2.f) / 2, 0.5);
    w->rebuildScene();
    // Counts how often the window's current plane hangs under the root. Adding it again without
    // taking it off first would give two.
    int planes = 0;
    for (unsigned i = 0; i < w->scene().root()->getNumChildren(); ++i)
        if (w->scene().root()->getChild(i) == w->shadowPlaneNode()) ++planes;
    EXPECT_EQ(planes, 1) << "a rebuild puts the plane back once";
}

namespace {

const char* childVariable = "KVP_XVFB_OBJECTS_PAGE";

// Green must lead red and blue by more than 20, so greys and weakly tinted pixels are not taken
// for the floor.
bool greenish(const QColor& c) {
    return c.green() > c.red() + 20 && c.green() > c.blue() + 20;
}

} // namespace

// Seen from above under a real X server: the wire model leaves the inside of a face clear, the
// midsummer sun casts the face's shadow onto the shadow plane below it, and a fire burns.
TEST_F(ObjectsPageTest, XvfbWireModelAndShadowChild) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    auto w = open(catalogue);
    table_data_3d floor = entryOf(QStringLiteral("SHPLANE"), QStringLiteral("410"), 1);
    // Green, so the floor differs from the red face in the pictures and the pixel tests below can
    // tell the two apart.
    floor.mat_color = 0x00C000;
    w->codeTable().append(floor);
    QStringList corners;
    for (int i = 0; i < 5; ++i)
        corners << point(30 + i, i == 4 ? QStringLiteral("410.8") : QStringLiteral("410.1"),
                         6123065 + (i == 1 || i == 2) * 80, 512065 + (i == 2 || i == 3) * 80, 0);
    const QString more = tmp.filePath(QStringLiteral("skygge.kpt"));
    writeBytes(more, (corners.join(QStringLiteral("\r\n")) + "\r\n").toLatin1());
    ASSERT_TRUE(w->loadExtraData(more));
    ASSERT_NE(w->shadowPlaneNode(), nullptr);
    w->resize(900, 600);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Starts as zero and sums the corners with y left at 0, so the view is aimed at the ground
    // below the middle of the face.
    osg::Vec3 centre;
    for (const SceneNode& n : w->sceneModel().list(SceneKind::Polygon)[0].nodes)
        centre += osg::Vec3(n.x, 0, n.z);
    centre /= float(w->sceneModel().list(SceneKind::Polygon)[0].nodes.size());
    // Looks straight down from 150 above. The up direction has to be given as -z, because the
    // usual y would run along the line of sight and leave the camera's turn undefined.
    w->sceneView()->lookAt(centre + osg::Vec3(0, 150, 0), centre, {0, 0, -1});
    // Handles the waiting events first so that changes just made are in the picture. The image is
    // saved under the given name for looking at and returned for the pixel tests.
    auto shot = [&w, &shots](const char* name) {
        QCoreApplication::processEvents();
        const QImage image = w->sceneView()->renderToImage();
        image.save(QDir(shots).filePath(QString::fromLatin1(name)));
        return image;
    };
    auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    const QImage filled = shot("objekter_flade.png");
    // Beside the middle (where the target's sprite stands), off the face's diagonals.
    const QPoint middle(filled.width() / 2 + 24, filled.height() / 2 + 6);
    EXPECT_TRUE(red(filled.pixelColor(middle))) << filled.pixelColor(middle).name().toStdString();
    w->setWireModel(true);
    const QImage wire = shot("objekter_traad.png");
    // The very pixel that was red when filled must no longer be red: only the outline is drawn
    // now, and the spot lies off the diagonals.
    EXPECT_FALSE(red(wire.pixelColor(middle))) << "the inside is clear";
    w->setWireModel(false);

    // The sun high in the south on midsummer's day: dark floor beside the face only with it.
    auto darkFloor = [](const QImage& image) {
        // First finds the brightest green of the floor, then counts the pixels below 60 percent of
        // it that are still more green than red or blue. With a brightest value of 200, greens
        // from 6 to 119 count. Without any greenish pixel bright stays 0 and the count is 0.
        int bright = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                if (greenish(c)) bright = std::max(bright, c.green());
            }
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                n += c.green() > 5 && c.green() < bright * 0.6 && c.red() < c.green() && c.blue() < c.green();
            }
        return n;
    };
    const QImage noSun = shot("objekter_uden_sol.png");
    // Edges and other dark green spots count even without the sun, so this is the base that the
    // shadow must exceed. Every second row and column is read, so 200 more counts stand for about
    // 800 pixels.
    const int before = darkFloor(noSun);
    w->findChild<QLineEdit*>(QStringLiteral("latedt"))->setText(QStringLiteral("6123105.000000"));
    w->findChild<QLineEdit*>(QStringLiteral("longedt"))->setText(QStringLiteral("512105.000000"));
    w->findChild<QDateEdit*>(QStringLiteral("sunDate"))->setDate(QDate(2026, 6, 21));
    w->findChild<QTimeEdit*>(QStringLiteral("sunTime"))->setTime(QTime(13, 0));
    w->findChild<QCheckBox*>(QStringLiteral("sunOn"))->setChecked(true);
    // Asserted before the picture is taken, so a sun that does not shine is reported as such and
    // not as a missing shadow.
    ASSERT_TRUE(w->lights().light[SunLight].shining);
    const QImage sun = shot("objekter_skygge.png");
    EXPECT_GT(darkFloor(sun), before + 200) << "the face's shadow";

    // A fire beside the face: its flames glow yellow to orange as the frames go by.
    w->codeTable().append(entryOf(QStringLiteral("FIRE"), QStringLiteral("360"), 6));
    const QString burning = tmp.filePath(QStringLiteral("ild.kpt"));
    writeBytes(burning, (point(40, QStringLiteral("360"), 6123105, 512125, 0) + "\r\n").toLatin1());
    ASSERT_TRUE(w->loadExtraData(burning));
    int flames = 0;
    // Waits at least 60 ms a round for the fire to grow, up to 15 rounds, and stops as soon as 20
    // flame pixels are seen. The count starts again in each round, so they must all be in one
    // picture. Each round overwrites the file, which leaves the last picture.
    for (int frame = 0; frame < 15 && flames < 20; ++frame) {
        QTest::qWait(60);
        const QImage image = shot("objekter_ild.png");
        flames = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Red must be strong and lead green by more than 20, with green above 110: (255,
                // 180, 60) counts as flame, while the red of the face fails on green and pure
                // yellow on the lead.
                flames += c.red() > 200 && c.green() > 110 && c.blue() < 140 && c.red() > c.green() + 20;
            }
    }
    EXPECT_GE(flames, 20) << "flame pixels";
    w->close();
}

TEST(XvfbObjectsPage, UnderARealXServer) {
    // With the variable set, this process is itself the child, and starting another one from here
    // would nest the runs.
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("ObjectsPageTest.XvfbWireModelAndShadowChild"), 1);
}
