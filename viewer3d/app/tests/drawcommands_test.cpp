// Drawing from the main window: "&Tegn" opens the drawing window; X at three target places
// (twice at one of them) draws a line of three points whose lines join the scene's input and
// whose object is shown and saved; a click on a box adds the box's position raised by Delta-Z;
// a full list says so and writes nothing; "Ned" on a plateau places one box.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/textfile.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/drawingwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {


// Draws lines, areas and arrows in the main window and follows each drawing from its buffer into
// the input lines, the scene model and the scene graph. A test lets open() build a window on a
// point catalogue, picks a code in the drawing window and places points by key X, by offered
// clicks or at the target. Points wait in the buffer until the drawing is finished; then the
// records and the object appear together. Two tests save and open a second window on the saved
// catalogue, to show that the result outlives the first one.
void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// open() reads catalogue at the moment of the call: a test that wants another file sets the member
// first, and pointing it at a saved file is how the reopening works. The windows are locals of the
// tests, so they are gone before the presenter scope and the folder.
class Draw : public ::testing::Test {
protected:
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(CopyDemoParameters(tmp.path()));
        catalogue = tmp.filePath(QStringLiteral("pkt.kpt"));
        // The K record is read as a box, the only one in the scene, so a click can address it as
        // cube 0.
        writeBytes(catalogue, " 8 Punktkatalog\r\n 6 5 K 512120.0 6123120.0 11.0\r\n");
    }
    std::unique_ptr<TfrmMain> open(const QString& grid = QStringLiteral("-")) {
        StartValues v;
        v.projectFolder = tmp.path();
        v.gridFile = grid;
        v.pointFile = catalogue;
        v.startX = 512105;
        v.startY = 6123105;
        v.argumentCount = 7;
        auto w = std::make_unique<TfrmMain>(v);
        // EXPECT and not ASSERT, since GoogleTest's ASSERT returns without a value and this
        // function has one to return.
        EXPECT_TRUE(w->create());
        table_data_3d e = Code3DTable::defaultEntry(1);
        e.mat_code = QStringLiteral("100");
        e.mat_type = QStringLiteral("LINE");
        e.mat_filename = QStringLiteral("-");
        w->codeTable().append(e);
        // The drawing window has its own list of codes, so it is filled again after a change of
        // the table.
        w->drawingWindow()->fillCodes(w->codeTable());
        return w;
    }
    QAction* menuEntry(TfrmMain& w, const QString& caption) {
        for (QAction* a : w.mainMenu()->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }
    // Opens the drawing window from the menu and starts on code 100. finishClicked serves twice:
    // outside a drawing it starts one with the code in the find field, during a drawing it ends
    // it.
    void startLine(TfrmMain& w) {
        QAction* draw = menuEntry(w, QStringLiteral("&Tegn"));
        ASSERT_TRUE(draw && draw->isEnabled());
        draw->trigger();
        ASSERT_TRUE(w.drawingWindow()->isVisible());
        auto* snaps = w.findChild<QCheckBox*>(QStringLiteral("showSnapPoints"));
        ASSERT_TRUE(snaps && snaps->isChecked());
        w.drawingWindow()->findField()->setText(QStringLiteral("100"));
        w.drawingWindow()->finishClicked();
        ASSERT_TRUE(w.drawing().drawMode);
        EXPECT_TRUE(w.stopDrawingAction()->isEnabled());
    }
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    QTemporaryDir tmp;
    QString catalogue;
};

} // namespace

TEST_F(Draw, KeyXAtThreeTargetsDrawsALineThatIsShownAndSaved) {
    auto w = open();
    startLine(*w);
    const auto press = w->keyCommands().at(Qt::Key_X);
    const int lines = int(w->inputList().size()), before = w->sceneModel().count(SceneKind::Line);
    const osg::Vec3 targets[] = {{1, 0, 1}, {3, 0, 1}, {3, 0, 4}};
    // t is a reference into the array, so its address tells the first round apart. Four presses at
    // three places must leave three points.
    for (const osg::Vec3& t : targets) {
        w->setTargetPosition(t);
        press(Qt::NoModifier);
        if (&t == &targets[0]) press(Qt::NoModifier); // a second press at the same place adds nothing
    }
    EXPECT_EQ(w->drawing().buffer.size(), 3u);
    EXPECT_EQ(w->statusPanel(4), u"Udpeg 4. punkt");
    EXPECT_NE(w->rubberLine(), nullptr);
    // Nothing counts as changed yet: until the finish the points live in the buffer alone.
    EXPECT_FALSE(w->dataChanged);
    w->drawingWindow()->finishClicked();
    EXPECT_FALSE(w->drawing().drawMode);
    EXPECT_EQ(w->rubberLine(), nullptr);
    EXPECT_TRUE(w->dataChanged);
    ASSERT_EQ(w->inputList().size(), lines + 3);
    ASSERT_EQ(w->sceneModel().count(SceneKind::Line), before + 1);
    // Indices start at 0, so the old number of lines is also the index of the new one.
    EXPECT_NE(w->nodeOf({SceneKind::Line, before}), nullptr);
    ASSERT_EQ(w->snapPointNodes().size(), 3u);
    EXPECT_TRUE(Scene::isVisible(w->snapPointNodes()[0]));
    EXPECT_EQ(Scene::info(w->snapPointNodes()[0]).hint.section(u'|', 0, 0), u"SNP");
    // Unticked, the snap points stay but are hidden.
    w->findChild<QCheckBox*>(QStringLiteral("showSnapPoints"))->setChecked(false);
    ASSERT_EQ(w->snapPointNodes().size(), 3u);
    EXPECT_FALSE(Scene::isVisible(w->snapPointNodes()[0]));
    PointFields last;
    ASSERT_TRUE(ParsePointRecord(w->inputList().back(), last));
    // Suffix 9 on the code marks where the line ends, so the last record has to carry it.
    EXPECT_EQ(SplitPktnrSuffix(last.code).geometry, u'9');

    // Saved and opened again the line is there with its three points.
    const QString saved = tmp.filePath(QStringLiteral("gemt.kpt"));
    ASSERT_TRUE(w->savePntData(saved, true));
    catalogue = saved;
    auto again = open();
    ASSERT_EQ(again->sceneModel().count(SceneKind::Line), before + 1);
    EXPECT_EQ(again->sceneModel().list(SceneKind::Line)[std::size_t(before)].nodes.size(), 3u);
}

TEST_F(Draw, TriangulatedAreaBecomesItsDelaunayTrianglesAndSavesThem) {
    auto w = open();
    table_data_3d e = Code3DTable::defaultEntry(2);
    e.mat_code = QStringLiteral("150");
    e.mat_type = QStringLiteral("POLYGON");
    e.mat_filename = QStringLiteral("-");
    w->codeTable().append(e);
    w->drawingWindow()->fillCodes(w->codeTable());
    menuEntry(*w, QStringLiteral("&Tegn"))->trigger();
    w->drawingWindow()->triangulateBox()->setChecked(true);
    w->drawingWindow()->findField()->setText(QStringLiteral("150"));
    w->drawingWindow()->finishClicked();
    ASSERT_TRUE(w->drawing().drawMode);
    ASSERT_EQ(w->drawing().drawType, u"POLYGON");
    const auto press = w->keyCommands().at(Qt::Key_X);
    // The corners of a 10 by 6 rectangle. With all four on the outline a triangulation has 2 * 4 -
    // 2 - 4 = 2 triangles, whichever diagonal is taken.
    for (const osg::Vec3& t : {osg::Vec3(0, 0, 0), osg::Vec3(10, 0, 0), osg::Vec3(10, 0, 6), osg::Vec3(0, 0, 6)}) {
        w->setTargetPosition(t);
        press(Qt::NoModifier);
    }
    w->drawingWindow()->finishClicked();
    // The list can hold objects marked as deleted, so these are skipped, as are other codes. The
    // pointers returned are good only while the list stays unchanged.
    auto liveAreas = [](const SceneModel& m) {
        std::vector<const SceneObject*> live;
        for (const SceneObject& o : m.list(SceneKind::Polygon))
            if (!o.deleted() && o.code == u"150") live.push_back(&o);
        return live;
    };
    const auto areas = liveAreas(w->sceneModel());
    ASSERT_EQ(areas.size(), 2u) << "two triangles in the drawn area's place";
    for (const SceneObject* a : areas) EXPECT_EQ(a->nodes.size(), 3u);
    EXPECT_TRUE(w->dataChanged);

    // Saved and opened again: the two triangles.
    const QString saved = tmp.filePath(QStringLiteral("trekanter.kpt"));
    ASSERT_TRUE(w->savePntData(saved, true));
    catalogue = saved;
    auto again = open();
    EXPECT_EQ(liveAreas(again->sceneModel()).size(), 2u);
}

TEST_F(Draw, AClickOnABoxAddsItsPositionRaisedByDeltaZ) {
    auto w = open();
    startLine(*w);
    w->drawing().drawDeltaZ = 2;
    ASSERT_EQ(w->sceneModel().count(SceneKind::Cube), 1);
    const SceneNode box = w->sceneModel().list(SceneKind::Cube)[0].nodes[0];
    TfrmMain::SceneClick click;
    // The click lies 0.2 beside the box, yet the point must take the box's own x: the object hit
    // counts, not the spot.
    click.point = {box.x + 0.2f, box.y, box.z};
    click.hit = true;
    click.object = {SceneKind::Cube, 0};
    EXPECT_TRUE(w->offerSceneClick(click));
    ASSERT_EQ(w->drawing().buffer.size(), 1u);
    EXPECT_FLOAT_EQ(w->drawing().buffer[0].x, box.x);
    // Delta-Z is a height in the data's measure, so the 2 is scaled by heightFactor before it is
    // added to the scene's y.
    EXPECT_FLOAT_EQ(w->drawing().buffer[0].y, box.y + 2 * w->frame().heightFactor);
    // A click on nothing adds no point; nor does any click while not drawing.
    click.object = {};
    click.point = {100, 0, 100};
    // hit is still true from the first click; without an object that is not enough, and the offer
    // is turned down.
    EXPECT_FALSE(w->offerSceneClick(click));
    w->stopDrawing();
    EXPECT_FALSE(w->drawing().drawMode);
    EXPECT_EQ(w->drawingWindow()->finishButton()->text(), u"Tegn");
    click.object = {SceneKind::Cube, 0};
    EXPECT_FALSE(w->offerSceneClick(click));
}

TEST_F(Draw, AnArrowClickedOnTwoBoxesFinishesAndEndsDrawing) {
    catalogue = tmp.filePath(QStringLiteral("to.kpt"));
    writeBytes(catalogue, " 8 Punktkatalog\r\n 6 1 K 512110.0 6123110.0 10.0\r\n 6 2 K 512120.0 6123110.0 12.0\r\n");
    auto w = open();
    table_data_3d e = Code3DTable::defaultEntry(2);
    e.mat_code = QStringLiteral("400");
    e.mat_type = QStringLiteral("ARROW");
    e.mat_filename = QStringLiteral("-");
    w->codeTable().append(e);
    w->drawingWindow()->fillCodes(w->codeTable());
    w->showDrawingWindow();
    // A click on the code's row starts the drawing at once, unlike the find field, which needs
    // finishClicked.
    QTableWidget* grid = w->drawingWindow()->grid();
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == u"400") w->drawingWindow()->gridClicked(r);
    ASSERT_EQ(w->drawing().drawType, u"ARROW");
    ASSERT_TRUE(w->drawing().drawMode);
    const int lines = int(w->inputList().size());
    // The two K records are cubes 0 and 1. The clicks carry no point, so the positions come from
    // the boxes. An arrow is complete with two points, so the second click ends the drawing
    // without finishClicked.
    for (int box : {0, 1}) {
        TfrmMain::SceneClick click;
        click.hit = true;
        click.object = {SceneKind::Cube, box};
        EXPECT_TRUE(w->offerSceneClick(click));
    }
    EXPECT_FALSE(w->drawing().drawMode);
    EXPECT_EQ(w->inputList().size(), lines + 2);
    ASSERT_EQ(w->sceneModel().count(SceneKind::Arrow), 1);
    EXPECT_EQ(w->sceneModel().list(SceneKind::Arrow)[0].nodes.size(), 2u);
}

TEST_F(Draw, AFullListIsReportedAndWritesNoLines) {
    auto w = open();
    startLine(*w);
    while (!w->sceneModel().full(SceneKind::Line)) w->sceneModel().append(SceneKind::Line);
    // Taken after the list was filled, so the comparison below covers just the two placed points
    // and the finish: a refused line must leave none of its records behind.
    const int lines = int(w->inputList().size());
    w->setTargetPosition({1, 0, 1});
    w->placeDrawPoint();
    w->setTargetPosition({2, 0, 2});
    w->placeDrawPoint();
    w->drawingWindow()->finishClicked();
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().text, u"For mange objekter forsøgt indlæst.");
    EXPECT_EQ(w->inputList().size(), lines);
    EXPECT_FALSE(w->dataChanged);
}

TEST_F(Draw, DownhillOnAPlateauPlacesOneBox) {
    const QString asc = tmp.filePath(QStringLiteral("flad.asc"));
    QByteArray grid = "ncols 8\nnrows 8\nxllcorner 512100\nyllcorner 6123100\ncellsize 5\nNODATA_value -9999\n";
    // Eight rows of eight cells, all at height 7: with no lower neighbour anywhere, the way down
    // ends where it starts.
    for (int r = 0; r < 8; ++r) grid += "7 7 7 7 7 7 7 7\n";
    writeBytes(asc, grid);
    auto w = open(asc);
    ASSERT_TRUE(w->terrainLoaded());
    auto* down = w->findChild<QToolButton*>(QStringLiteral("downhillButton"));
    ASSERT_TRUE(down && down->isEnabled());
    const int boxes = w->sceneModel().count(SceneKind::Cube);
    // The height 0 given here is not the terrain's. The box must stand at 7 times heightFactor, so
    // its height has to come from the grid.
    w->setTargetPosition({0.5f, 0, 0.5f});
    down->click();
    ASSERT_EQ(w->sceneModel().count(SceneKind::Cube), boxes + 1);
    const SceneObject& box = w->sceneModel().list(SceneKind::Cube).back();
    EXPECT_FLOAT_EQ(box.nodes[0].x, 0.5f);
    EXPECT_FLOAT_EQ(box.nodes[0].z, 0.5f);
    EXPECT_NEAR(box.nodes[0].y, 7 * w->frame().heightFactor, 1e-4);
    EXPECT_NE(w->nodeOf({SceneKind::Cube, boxes}), nullptr);
}
