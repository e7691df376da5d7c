// The viewer's tools calling each other: the object context menu with the flight's target and
// eye commands and the drawing's "Afbryd Tegn"; snap points rebuilt after a delete, a lift and the
// object window; the drawing window's target window, terrain snap and profile code; keys while
// text is typed; video frames of camera changes; the 3D mouse above the terrain; the sun's shadow
// switch; the terrain brush turned with the view; the picture without the navigator.
#include "viewer3d/app/objectcommands.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/core/videorecorder.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/drawingwindow.h"
#include "viewer3d/windows/flightpanel.h"
#include "viewer3d/windows/objecteditwindow.h"
#include "viewer3d/windows/targetwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Environment variable that separates the two kinds of run: the XvfbWiringChild tests skip while
// it is empty, and the XvfbWiring test at the end hands its name to the helper that starts them
// under Xvfb.
const char* childVariable = "KVP_XVFB_WIRING";

// ASSERT_TRUE returns from this helper alone, so if the file can't be opened the failure is
// recorded but the caller carries on without the file.
void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A project of two boxes, with a tilted 9 x 9 terrain grid when asked (rising along the columns).
struct Viewer {
    // The order of these members matters. They are destroyed in reverse, so the main window goes
    // first, while the scripted presenter is still installed and the temporary folder still
    // exists.
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    std::unique_ptr<TfrmMain> w;

    // Shared state is reset and the parameter files are in place before the window is created from
    // them. The checks are EXPECT because gtest's ASSERT macros can't be used in a constructor.
    explicit Viewer(bool terrain = false) {
        resetSuite();
        EXPECT_TRUE(CopyDemoParameters(tmp.path()));
        StartValues v;
        v.projectFolder = tmp.path();
        v.gridFile = QStringLiteral("-");
        v.pointFile = tmp.filePath(QStringLiteral("pkt.kpt"));
        // Two records give the two boxes the tests address as cubes 0 and 1. Their positions and
        // heights differ, so a command that acts on the wrong box shows up.
        writeBytes(v.pointFile,
                   " 8 Punktkatalog\r\n 6 5 K 600002.0 6200002.0 11.0\r\n 6 6 K 600006.0 6200004.0 12.0\r\n");
        if (terrain) {
            v.gridFile = tmp.filePath(QStringLiteral("terr.asc"));
            QByteArray text =
                "ncols 9\nnrows 9\nxllcorner 600000\nyllcorner 6200000\ncellsize 1\nNODATA_value -9999\n";
            // Each cell holds its column number, so every row reads 0 1 2 ... 8. The ground climbs
            // one unit per column and is level along the rows, which makes a sideways camera move
            // change the ground height.
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    text += QByteArray::number(c) + (c < 8 ? " " : "\n");
            writeBytes(v.gridFile, text);
        }
        // The start lies inside the 9 x 9 grid, which runs from 600000 to 600009 and from 6200000
        // to 6200009.
        v.startX = 600004;
        v.startY = 6200004;
        v.argumentCount = 7;
        w = std::make_unique<TfrmMain>(v);
        EXPECT_TRUE(w->create());
        // The tests need a line code to draw with, so code 100 is added to the table. The drawing
        // window is filled after the append, otherwise the table it gets would lack that code.
        table_data_3d e = Code3DTable::defaultEntry(1);
        e.mat_code = QStringLiteral("100");
        e.mat_type = QStringLiteral("LINE");
        e.mat_filename = QStringLiteral("-");
        w->codeTable().append(e);
        w->drawingWindow()->fillCodes(w->codeTable());
    }
    // Scene position of box i, taken from its first node. The y here is the scene height, which is
    // the real height times the frame's heightFactor.
    osg::Vec3 box(int i) const {
        const SceneNode& n = w->sceneModel().object({SceneKind::Cube, i})->nodes.front();
        return {n.x, n.y, n.z};
    }
    // The text must match exactly, mnemonic "&" included. The result is null when nothing is
    // picked or no entry matches, and callers trigger it unchecked, so pick an object first.
    QAction* menuEntry(const QString& text) const {
        QMenu* menu = w->objectContextMenu();
        if (menu)
            for (QAction* a : menu->actions())
                if (a->text() == text) return a;
        return nullptr;
    }
    // A line through three target places, drawn with the key X.
    ObjectRef drawLine() {
        // finishClicked works as a toggle here: the first call, with code 100 in the find field,
        // starts drawing, and the second ends it and leaves the line in the scene.
        w->showDrawingWindow();
        w->drawingWindow()->findField()->setText(QStringLiteral("100"));
        w->drawingWindow()->finishClicked();
        // The handler for X is called directly, so drawing needs neither keyboard focus nor an
        // active window. It places a node at the current target, which is why the target is set
        // before each press.
        const auto press = w->keyCommands().at(Qt::Key_X);
        for (const osg::Vec3& t : {osg::Vec3(1, 0, 1), osg::Vec3(3, 0, 1), osg::Vec3(3, 0, 4)}) {
            w->setTargetPosition(t);
            press(Qt::NoModifier);
        }
        w->drawingWindow()->finishClicked();
        // The new line is the last of its kind: with one line in the scene the count is 1 and the
        // index 0.
        return {SceneKind::Line, w->sceneModel().count(SceneKind::Line) - 1};
    }
    QStringList errors() const {
        QStringList out;
        // Looks at every message since the viewer was made, not just the latest, and keeps the
        // errors among them.
        for (const auto& s : messages.shown())
            if (s.kind == platform::ScriptedPresenter::Kind::Error) out << s.text;
        return out;
    }
};

bool near(const osg::Vec3& a, const osg::Vec3& b) {
    // Compares the straight distance in scene units, so small deviations on several axes add up.
    return (a - b).length() < 1e-3f;
}

} // namespace

TEST(Wiring, ObjectMenuHoldsTheFlightAndDrawingCommandsAndOpensOnARightClick) {
    Viewer v;
    TfrmMain& w = *v.w;
    EXPECT_EQ(w.objectContextMenu(), nullptr) << "nothing picked";
    w.setPickedObject({SceneKind::Cube, 0});
    ASSERT_NE(w.objectContextMenu(), nullptr);
    QStringList texts;
    // Separators are skipped, so the comparison below covers the entries and their order but not
    // the grouping.
    for (QAction* a : w.objectContextMenu()->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"&Redigér", "S&let", "&Flyt", "Sigte&Punkt (T)", "Øjep&unkt (V)",
                                  "Afbryd Tegn", "Afbryd"}));
    // Compared by pointer: the menu shows the very action the window owns, so its enabled state is
    // the same in both places.
    EXPECT_EQ(v.menuEntry(QStringLiteral("Afbryd Tegn")), w.stopDrawingAction());
    EXPECT_FALSE(w.stopDrawingAction()->isEnabled()) << "not drawing";

    v.menuEntry(QStringLiteral("Sigte&Punkt (T)"))->trigger();
    EXPECT_TRUE(near(w.targetPosition(), v.box(0)));
    // The spin box shows real heights, while the scene stretches y by this factor. With a factor
    // of 2, a scene y of 24 would read 12.
    const float factor = w.frame().heightFactor;
    EXPECT_NEAR(w.findChild<QDoubleSpinBox*>(QStringLiteral("JvSpinEdit9"))->value(), v.box(0).y() / factor,
                1e-2);
    // The second box is picked before the eye command, so the eye can't pass by landing on the
    // place the target was just given.
    w.setPickedObject({SceneKind::Cube, 1});
    v.menuEntry(QStringLiteral("Øjep&unkt (V)"))->trigger();
    EXPECT_TRUE(near(w.sceneView()->eye(), v.box(1)));

    // "&Redigér" opens the object window on the picked box, as does the group's button.
    v.menuEntry(QStringLiteral("&Redigér"))->trigger();
    TVisObjF* edit = w.objectEditWindow();
    ASSERT_TRUE(edit->isVisible());
    ASSERT_EQ(edit->tree()->topLevelItemCount(), 1);
    EXPECT_TRUE(
        edit->tree()->topLevelItem(0)->text(0).startsWith(w.sceneModel().object({SceneKind::Cube, 1})->hint));
    edit->close();
    w.setPickedObject({SceneKind::Cube, 0});
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("editPicked")), Qt::LeftButton);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(
        edit->tree()->topLevelItem(0)->text(0).startsWith(w.sceneModel().object({SceneKind::Cube, 0})->hint));
    edit->close();

    // Nothing picked: the button says so.
    w.setPickedObject({});
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("editPicked")), Qt::LeftButton);
    // The list holds all errors of this viewer, so equality with one text also proves that none of
    // the steps above reported an error.
    EXPECT_EQ(v.errors(), QStringList{"Udpeg objekt først..."});
}

TEST(XvfbWiringChild, ARightClickOpensTheObjectMenuAndARightDragDoesNot) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    w.resize(800, 600);
    test::showAndWait(&w);
    w.setPickedObject({SceneKind::Cube, 0});
    // The pointer is kept and its visibility read after each mouse action. A pick must come first,
    // since without one there is no menu to get.
    QMenu* menu = w.objectContextMenu();
    ASSERT_NE(menu, nullptr);
    SceneView& view = *w.sceneView();
    const QPoint centre(view.width() / 2, view.height() / 2);
    QTest::mousePress(&view, Qt::RightButton, {}, centre);
    // Moving 40 pixels with the button down makes this a drag, so the release must not count as a
    // click.
    QTest::mouseMove(&view, centre + QPoint(40, 0));
    QTest::mouseRelease(&view, Qt::RightButton, {}, centre + QPoint(40, 0));
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseClick(&view, Qt::RightButton, {}, centre);
    EXPECT_TRUE(menu->isVisible());
    // Hidden again before the pick is cleared, or the last check would still see the menu opened
    // by the previous click.
    menu->hide();
    w.setPickedObject({});
    QTest::mouseClick(&view, Qt::RightButton, {}, centre);
    EXPECT_FALSE(menu->isVisible()) << "no pick, no object menu";
}

TEST(Wiring, SnapPointsFollowDeleteLiftAndTheObjectWindow) {
    Viewer v;
    TfrmMain& w = *v.w;
    const ObjectRef line = v.drawLine();
    ASSERT_EQ(w.drawing().snapPoints.size(), 3u);

    // The line was drawn at y = 0, so lifting by 2 must give exactly 2 in both the node and its
    // snap point. A snap list left as it was would still hold 0.
    w.objectCommands()->raiseData(2);
    ASSERT_EQ(w.drawing().snapPoints.size(), 3u);
    EXPECT_FLOAT_EQ(w.drawing().snapPoints[0].at.y, w.sceneModel().object(line)->nodes[0].y);
    EXPECT_FLOAT_EQ(w.drawing().snapPoints[0].at.y, 2) << "lifted with its line";

    // The object window's edit of a vertex moves its snap point once the window closes.
    w.objectEditWindow()->showObject(line);
    w.objectEditWindow()->show();
    // The node is changed directly in the model, past the window's fields, so the 7 reaches the
    // snap list through the rebuild on closing.
    w.sceneModel().object(line)->nodes[1].x = 7;
    w.objectEditWindow()->close();
    EXPECT_FLOAT_EQ(w.drawing().snapPoints[1].at.x, 7);

    w.setPickedObject(line);
    w.objectCommands()->deletePicked();
    EXPECT_TRUE(w.sceneModel().object(line)->deleted());
    EXPECT_TRUE(w.drawing().snapPoints.empty()) << "a deleted line gives none";
}

TEST(Wiring, DrawingWindowOpensTheTargetWindowSnapsByZSnapAndNamesTheProfile) {
    {
        // The viewer without terrain lives in its own block, so its window and presenter are gone
        // before the next viewer resets the shared state and installs its own.
        Viewer v;
        v.w->showDrawingWindow();
        EXPECT_FALSE(v.w->drawingWindow()->snapTerrainBox()->isEnabled()) << "no terrain";
    }
    Viewer v(true);
    TfrmMain& w = *v.w;
    // Starts the main window's switch from off, so that the later checks show a real change in
    // both boxes.
    w.findChild<QCheckBox*>(QStringLiteral("CheckBox36"))->setChecked(false);
    w.showDrawingWindow();
    TobjRedF* drawing = w.drawingWindow();
    ASSERT_TRUE(drawing->targetCoordinatesButton()->isEnabled());
    QTest::mouseClick(drawing->targetCoordinatesButton(), Qt::LeftButton);
    EXPECT_TRUE(w.targetWindow()->isVisible());

    QCheckBox* snap = drawing->snapTerrainBox();
    ASSERT_TRUE(snap->isEnabled());
    EXPECT_FALSE(snap->isChecked());
    snap->setChecked(true);
    EXPECT_TRUE(w.zSnap);
    EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("CheckBox36"))->isChecked());
    w.findChild<QCheckBox*>(QStringLiteral("CheckBox36"))->setChecked(false);
    drawing->hide();
    // Set directly while the drawing window is hidden, so its box has to pick the value up when
    // the window is shown again.
    w.zSnap = true;
    w.showDrawingWindow();
    EXPECT_TRUE(snap->isChecked()) << "shown with the main window's Z-snap";

    // The profile line takes the drawing's code.
    const ObjectRef line = v.drawLine();
    // Set after drawLine, because the profile takes the code the drawing holds at the moment
    // terrainProfile runs.
    w.drawing().drawCode = QStringLiteral("100");
    w.setPickedObject(line);
    const qsizetype before = w.inputList().size();
    w.terrainProfile();
    ASSERT_GT(w.inputList().size(), before);
    // The profile is appended after the drawn line, so it is found at the last index rather than
    // through the reference from drawLine.
    const int lines = w.sceneModel().count(SceneKind::Line);
    EXPECT_EQ(w.sceneModel().object({SceneKind::Line, lines - 1})->code, u"100");
}

TEST(Wiring, DrawingSnapsToTheNearestCloudPointAndTheTargetHeightFollows) {
    Viewer v;
    TfrmMain& w = *v.w;
    // Table entries are numbered from 1, so the next free one is the count plus one.
    table_data_3d e = Code3DTable::defaultEntry(w.codeTable().count() + 1);
    e.mat_code = QStringLiteral("501");
    e.mat_type = QStringLiteral("POINT");
    e.mat_filename = QStringLiteral("-");
    w.codeTable().append(e);
    auto point = [](int number, double y, double x, double z) {
        PointFields f;
        f.number = QString::number(number);
        f.code = QStringLiteral("501.0");
        f.origin = QStringLiteral("-");
        // Callers pass the northing first. Under NE the two are swapped, so the first point goes
        // into the record with y = 600003 and x = 6200003. The parameters are copies, so the swap
        // stays inside the lambda.
        if (suite().axisOrder == u"NE") std::swap(y, x);
        f.y = y, f.x = x, f.z = z;
        return FormatPointRecordFixed(f);
    };
    w.addSceneLines({point(9200, 6200003, 600003, 20), point(9201, 6200006, 600006, 30)});
    // Both points carry the same code and end up in a single cloud object, with one node each.
    ASSERT_EQ(w.sceneModel().count(SceneKind::PointCloud), 1);
    // This local hides the helper function near() for the rest of the test.
    const SceneNode near = w.sceneModel().list(SceneKind::PointCloud).front().nodes[0];

    w.showDrawingWindow();
    TobjRedF* drawing = w.drawingWindow();
    ASSERT_TRUE(drawing->snapCloudBox()->isEnabled()) << "a cloud is in the scene";
    drawing->snapCloudBox()->setChecked(true);
    w.drawing().cloudSnapDistance = 2;
    drawing->findField()->setText(QStringLiteral("100"));
    drawing->finishClicked();
    // The target is about 0.66 from the cloud point (the root of 0.09 + 0.25 + 0.09), well within
    // the snap distance of 2. The offset on all three axes lets the checks below tell the snapped
    // point from the raw target.
    w.setTargetPosition({near.x + 0.3f, near.y + 0.5f, near.z - 0.3f});
    w.keyCommands().at(Qt::Key_X)(Qt::NoModifier);
    ASSERT_EQ(w.drawing().buffer.size(), 1u);
    EXPECT_FLOAT_EQ(w.drawing().buffer[0].x, near.x);
    EXPECT_FLOAT_EQ(w.drawing().buffer[0].y, near.y);
    EXPECT_FLOAT_EQ(w.drawing().buffer[0].z, near.z);
    EXPECT_NEAR(w.findChild<QDoubleSpinBox*>(QStringLiteral("JvSpinEdit9"))->value(), near.y / w.frame().heightFactor,
                1e-2);
}

TEST(Wiring, TheEyeListFollowsASceneRebuiltForAnotherCodeTable) {
    Viewer v;
    TfrmMain& w = *v.w;
    w.addEyePoint();
    w.addEyePoint();
    // Switched off before the rebuild: newly made boxes could easily come back visible, so the
    // loop below checks that the setting is applied to them.
    w.flightPanel()->CheckBox11->setChecked(false);
    w.dataChanged = false;
    w.rebuildSceneForCodeTable();
    ASSERT_EQ(w.flightPanel()->ListBox1->count(), 2);
    EXPECT_EQ(w.flightPanel()->ListBox1->item(1)->text(), u"VPO2");
    for (const EyePoint& e : w.sceneModel().eyePoints) {
        // boxIndex counts from 1 while ObjectRef counts from 0, so box 1 is cube 0.
        osg::Node* box = w.nodeOf({SceneKind::Cube, e.boxIndex - 1});
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(Scene::isVisible(box)) << "the rebuilt boxes follow \"Vis punkter\"";
    }
}

TEST(XvfbWiringChild, KeysRestWhileTextIsTypedOrTheEyeListHasTheFocus) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    w.resize(900, 650);
    test::showAndWait(&w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.keysActive());
    const osg::Vec3 eye = w.sceneView()->eye();
    // Plays one round of the key handling by hand: Up is held for a single HandleKeys call and
    // released, so no key stays down for the next check.
    auto tick = [&] {
        w.heldKeys().press(Qt::Key_Up);
        w.HandleKeys();
        w.heldKeys().release(Qt::Key_Up);
    };
    w.flightPanel()->ListBox1->setFocus();
    QTRY_VERIFY(w.flightPanel()->ListBox1->hasFocus());
    tick();
    EXPECT_EQ(w.sceneView()->eye(), eye) << "the list takes the keys";
    // The drawing's text field likewise, and a letter typed there does not draw later.
    w.showDrawingWindow();
    w.drawingWindow()->findField()->setText(QStringLiteral("100"));
    w.drawingWindow()->finishClicked();
    ASSERT_TRUE(w.drawing().drawMode);
    w.drawingWindow()->activateWindow();
    w.drawingWindow()->textField()->setFocus();
    QTRY_VERIFY(w.drawingWindow()->typingText());
    // The X is pressed and released entirely while the text field has the focus. The HandleKeys
    // call after the focus returns then shows that the press was not saved up and drawn late.
    w.heldKeys().press(Qt::Key_X);
    w.HandleKeys();
    w.heldKeys().release(Qt::Key_X);
    tick();
    EXPECT_EQ(w.sceneView()->eye(), eye);
    w.activateWindow();
    QTRY_VERIFY(QTest::qWaitForWindowActive(&w));
    w.sceneView()->setFocus();
    QTRY_VERIFY(!w.drawingWindow()->typingText());
    w.HandleKeys();
    EXPECT_TRUE(w.drawing().buffer.empty()) << "the X typed as text placed no point";
    tick();
    // This also gives the earlier checks their meaning: the same tick does move the eye once the
    // view has the focus.
    EXPECT_NE(w.sceneView()->eye(), eye) << "the view takes the keys again";
}

TEST(XvfbWiringChild, CameraHeightZoomAndKeyMovesAddVideoFramesWhileRecording) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    w.resize(640, 480);
    test::showAndWait(&w);
    // The answer is queued first because starting the recording asks for the file name.
    v.messages.answerFiles(platform::FileChoice{{v.tmp.filePath(QStringLiteral("film.avi"))}, 1});
    ASSERT_TRUE(w.setRecording(true));
    w.setZoomLevel(150);
    // Exactly 1 after the zoom, so starting the recording added no frame by itself.
    EXPECT_EQ(w.videoRecorder()->frames(), 1);
    w.setCameraHeight(40);
    EXPECT_EQ(w.videoRecorder()->frames(), 2);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.heldKeys().press(Qt::Key_Up);
    w.HandleKeys();
    w.heldKeys().release(Qt::Key_Up);
    EXPECT_EQ(w.videoRecorder()->frames(), 3) << "one for the key's move";
    w.HandleKeys();
    EXPECT_EQ(w.videoRecorder()->frames(), 3) << "none for a tick that moved nothing";
    w.setRecording(false);
    // The level differs from the 150 set before, so this is a real camera change, and the
    // unchanged count comes from the recording being off.
    w.setZoomLevel(160);
    EXPECT_EQ(w.videoRecorder()->frames(), 3) << "not recording";
}

TEST(Wiring, SpaceMouseKeepsTheLockedCameraAboveTheTerrainAndTheSunShadowSwitch) {
    Viewer v(true);
    TfrmMain& w = *v.w;
    SceneView& view = *w.sceneView();
    w.setTargetPosition({0, view.target().y(), 0});
    const float ground = w.terrainModel()->getTerrainZ(view.eye().x(), view.eye().z());
    // The ground height is in scene units, while the camera height is set unscaled, hence the
    // division. The eye ends up 5 scene units above the ground below it.
    w.setCameraHeight((ground + 5) / w.frame().heightFactor);
    w.findChild<QCheckBox*>(QStringLiteral("CheckBox19"))->setChecked(true);
    // The window takes ownership through the unique_ptr. The raw pointer is kept to feed in
    // movements and is valid as long as the window holds the source.
    auto* source = new ScriptedSpaceMouse(true, 6);
    w.init_3Dx(std::unique_ptr<SpaceMouseSource>(source));
    source->move({100, 0, 0}, {});
    const osg::Vec3 c = view.eye();
    // The ground is read at the eye's new place. On the sloping grid the old height would no
    // longer be 5 above it, so the camera must have followed the terrain.
    EXPECT_NEAR(c.y(), w.terrainModel()->getTerrainZ(c.x(), c.z()) + 5, 1e-3);

    auto* shadows = w.findChild<QCheckBox*>(QStringLiteral("CheckBox24"));
    ASSERT_NE(shadows, nullptr);
    EXPECT_EQ(shadows->text(), u"Skygger");
    EXPECT_EQ(shadows->toolTip(), u"Vis skygger fra sol");
    EXPECT_TRUE(shadows->isEnabled());
    shadows->setChecked(true);
    EXPECT_FALSE(w.terrainLayers().hasShade()) << "the sun is off";
}

TEST(Wiring, TheTerrainBrushTurnsWithTheNorthArrow) {
    Viewer v(true);
    TfrmMain& w = *v.w;
    SceneView& view = *w.sceneView();
    w.terrainTools().brushSize = 5;
    w.terrainTools().brushCircle = false;
    // Collects the cells that have a valid paint colour, as row and column pairs, so two brush
    // marks can be compared as sets.
    auto painted = [&] {
        std::set<std::pair<int, int>> cells;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (w.terrainCellColour(r, c).isValid()) cells.insert({r, c});
        return cells;
    };
    const osg::Vec3 t(0, 4, 0);
    // The eye is displaced along x alone, so the view runs along a grid axis and the square brush
    // lies flat on the cells: 5 x 5 = 25, with none cut off at the edge.
    view.lookAt(t + osg::Vec3(-10, 10, 0), t);
    w.setTargetPosition(t);
    w.paintAtTarget();
    const auto square = painted();
    EXPECT_EQ(square.size(), 25u);
    // The first mark has to go, or the second would be read together with it and differ even if
    // the brush had not turned.
    w.removePaint();
    ASSERT_TRUE(painted().empty());
    // Equal displacement along x and z turns the viewing direction by 45 degrees, with the target
    // unchanged.
    view.lookAt(t + osg::Vec3(-10, 10, -10), t);
    w.setTargetPosition(t);
    w.paintAtTarget();
    EXPECT_NE(painted(), square) << "the brush turned by 45 degrees";
}

TEST(XvfbWiringChild, ThePictureOfTheViewLeavesTheNavigatorOut) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    w.resize(800, 600);
    test::showAndWait(&w);
    ASSERT_TRUE(w.navAids);
    const QString file = v.tmp.filePath(QStringLiteral("view.png"));
    // Both answers are queued before the call, since saveViewPicture asks for a text and a file
    // while it runs.
    v.messages.answerText(QStringLiteral("0"));
    v.messages.answerFiles(platform::FileChoice{{file}, 1});
    w.saveViewPicture();
    const QImage saved(file);
    ASSERT_FALSE(saved.isNull());
    const QImage live = w.sceneView()->renderToImage();
    // The pixel comparison below uses the same coordinates in both images, so the sizes have to
    // agree first.
    ASSERT_EQ(saved.size(), live.size());
    // The navigator sits in the lower left corner; the upper right is the same scene in both.
    auto differs = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (saved.pixel(x, y) != live.pixel(x, y)) return true;
        return false;
    };
    const int wd = live.width(), ht = live.height();
    EXPECT_TRUE(differs(0, ht - 200, 200, ht)) << "the live view shows the navigator";
    EXPECT_FALSE(differs(wd / 2, 0, wd, ht / 2));
    // The navigator is still switched on afterwards, so leaving it out of the picture did not
    // change the user's setting.
    EXPECT_TRUE(w.navAids);
}

TEST(XvfbWiring, UnderARealXServer) {
    // The 4 matches the number of XvfbWiringChild tests in this file and has to change when one is
    // added or removed.
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbWiringChild.*"), 4);
}
