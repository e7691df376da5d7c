// The camera's heights, zoom level, moves toward the target and the terrain lock, and the height
// scaling of data and terrain: lines and areas drawn twice as high at "Data" 2, point boxes
// lifted without growing.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "viewer3d/core/cameraviews.h"
#include "common/dialogs/records/code3deditor.h"
#include "viewer3d/scene/sceneview.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>

#include <osg/ComputeBoundsVisitor>
#include <osg/Material>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {


// Runs the real main window over a temporary copy of the demo project and checks camera, height
// scaling, menu and symbology. Viewer prepares that window, with a small terrain grid on request,
// and each test that needs a window makes its own, so no test inherits another's scene. The tests
// act through widgets and public calls, then read the result back from the scene view, the node
// bounds, the terrain model or the code table. CameraMath alone needs no window, as it works on
// plain placements.
struct Viewer {
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    // Refers to the presenter above, so it must be declared after it.
    platform::ScopedPresenter scope{messages};
    // Declared last and therefore destroyed first, while the project folder and the scripted
    // presenter still exist.
    std::unique_ptr<TfrmMain> w;
    explicit Viewer(bool terrain = false) {
        resetSuite();
        EXPECT_TRUE(CopyDemoParameters(tmp.path()));
        StartValues v;
        v.projectFolder = tmp.path();
        if (terrain) {
            // A tilted 4 x 4 grid: the terrain rises along the columns.
            v.gridFile = tmp.filePath(QStringLiteral("terr.asc"));
            QFile f(v.gridFile);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // Every row reads 0 1 2 3, so the height depends on the column alone and a sideways
            // move changes the ground under the camera.
            f.write("ncols 4\nnrows 4\nxllcorner 600000\nyllcorner 6200000\ncellsize 1\nNODATA_value -9999\n"
                    "0 1 2 3\n0 1 2 3\n0 1 2 3\n0 1 2 3\n");
        }
        w = std::make_unique<TfrmMain>(v);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // doesn't allow.
        EXPECT_TRUE(w->create());
    }
};

// Bounds include transforms from the given node downward but none of its parents. The node is
// dereferenced, so callers check for null first.
osg::BoundingBox boundsOf(osg::Node* node) {
    osg::ComputeBoundsVisitor v;
    node->accept(v);
    return v.getBoundingBox();
}

} // namespace

TEST(CameraMath, MovesTowardTheTargetAndTurnAndPitchAngles) {
    CameraPlacement p{{0, 10, 0}, {100, 10, 0}};
    // Each step covers 5 % of the distance that is left: 100, 95, 90.25 and so on, about 35.8
    // after twenty steps. The camera nears the target but never reaches it.
    for (int i = 0; i < 20; ++i) p = MovedTowardTarget(p, true);
    EXPECT_NEAR(100 - p.camera[0], 100 * std::pow(0.95, 20), 1e-3);
    // Moving away uses the same 5 %, so at distance 10 the camera backs off by 0.5.
    EXPECT_NEAR(MovedTowardTarget({{0, 0, 0}, {10, 0, 0}}, false).camera[0], -0.5, 1e-6);
    struct Case {
        // The order here is dx, dz, dy, with the height last, whereas the placement takes x, y, z;
        // the target below swaps them back.
        float dx, dz, dy;
        double turn, pitch;
    };
    // Turn is measured in the x-z plane and pitch from the height against the horizontal distance,
    // so dz 1 with dy 1 gives 90 and 45. The 495 is 135 plus a full turn: the angles are compared
    // as raw numbers, so a result wrapped to 135 would fail.
    for (const Case& c : {Case{1, 0, 0, 0, 0}, Case{0, 1, 1, 90, 45}, Case{-1, 1, 0, 495, 0}, Case{-1, -1, 0, -135, 0},
                          Case{1, 0, -1, 0, -45}}) {
        const CameraPlacement q{{0, 0, 0}, {c.dx, c.dy, c.dz}};
        EXPECT_NEAR(CameraTurnAngle(q), c.turn, 1e-9) << c.dx << ' ' << c.dz;
        EXPECT_NEAR(CameraPitchAngle(q), c.pitch, 1e-9) << c.dy;
    }
}

TEST(CameraControls, HeightsZoomAndTheMoveTowardTheTarget) {
    Viewer v;
    TfrmMain& w = *v.w;
    SceneView& view = *w.sceneView();
    auto* camHeight = w.findChild<QDoubleSpinBox*>(QStringLiteral("JvSpinEdit8"));
    ASSERT_NE(camHeight, nullptr);
    // The fields follow the camera; a typed height moves it.
    EXPECT_NEAR(camHeight->value(), view.eye().y() / w.frame().heightFactor, 0.01);
    // The field holds the height without the scene's height factor, so the eye's y is the typed
    // value times that factor.
    camHeight->setValue(12.5);
    EXPECT_NEAR(view.eye().y(), 12.5 * w.frame().heightFactor, 1e-4);
    w.findChild<QDoubleSpinBox*>(QStringLiteral("JvSpinEdit9"))->setValue(3);
    EXPECT_NEAR(view.target().y(), 3 * w.frame().heightFactor, 1e-4);

    // The start distance depends on the loaded scene, so the ratio is tested instead of a length.
    const float before = (view.target() - view.eye()).length();
    for (int i = 0; i < 20; ++i) w.moveEyeTowardTarget(true);
    EXPECT_NEAR((view.target() - view.eye()).length() / before, std::pow(0.95, 20), 1e-3);
    EXPECT_TRUE(w.statusPanel(3).startsWith(u"Afs (sigtepunkt): ")) << w.statusPanel(3).toStdString();

    w.setZoomLevel(50);
    EXPECT_EQ(w.zoomLevel(), 50);
    EXPECT_EQ(w.findChild<QDoubleSpinBox*>(QStringLiteral("JvSpinEdit7"))->value(), 50);
    // The field stops at 20; the camera may go below (the wheel does).
    w.setZoomLevel(17);
    // Had the field's clamped 20 been written back to the camera, this would read 20.
    EXPECT_EQ(w.zoomLevel(), 17);
    EXPECT_EQ(w.findChild<QDoubleSpinBox*>(QStringLiteral("JvSpinEdit7"))->value(), 20);
    // Setting the opposite of the current state makes the test independent of the start value.
    w.findChild<QCheckBox*>(QStringLiteral("CheckBox36"))->setChecked(!w.zSnap);
    EXPECT_EQ(w.zSnap, w.findChild<QCheckBox*>(QStringLiteral("CheckBox36"))->isChecked());
}

TEST(CameraControls, DataScalingLiftsBoxesWithoutGrowingAndStretchesLines) {
    Viewer v; // the sample scene: six boxes, one ridge line, six faces
    TfrmMain& w = *v.w;
    const ObjectRef box{SceneKind::Cube, 0}, line{SceneKind::Line, 0};
    ASSERT_NE(w.nodeOf(box), nullptr);
    ASSERT_NE(w.nodeOf(line), nullptr);
    // Bounds are copied before scaling, and the nodes are looked up again afterwards, so nothing
    // relies on a node surviving the change.
    const osg::BoundingBox box1 = boundsOf(w.nodeOf(box)), line1 = boundsOf(w.nodeOf(line));
    // A line lying at height 0 would pass the doubling check without being stretched at all.
    ASSERT_GT(line1.yMax(), 0.5f);
    w.setDataScaling(2);
    EXPECT_EQ(w.dataHeightScale(), 2);
    const osg::BoundingBox box2 = boundsOf(w.nodeOf(box)), line2 = boundsOf(w.nodeOf(line));
    // Only the centre's height doubles: a box from 4 to 6 would end up from 9 to 11, not from 8 to
    // 12.
    EXPECT_NEAR(box2.center().y(), 2 * box1.center().y(), 1e-4);
    EXPECT_NEAR(box2.yMax() - box2.yMin(), box1.yMax() - box1.yMin(), 1e-4) << "the box grew";
    EXPECT_NEAR(line2.yMax(), 2 * line1.yMax(), 1e-4);
    EXPECT_NEAR(line2.xMax(), line1.xMax(), 1e-4);
    // Unusable values change nothing.
    w.setDataScaling(0);
    w.setTerrainScaling(-1);
    EXPECT_EQ(w.dataHeightScale(), 2);
}

TEST(CameraControls, TheTerrainLockKeepsTheCameraItsHeightAboveTheTerrain) {
    Viewer v(true);
    TfrmMain& w = *v.w;
    ASSERT_TRUE(w.terrainLoaded());
    SceneView& view = *w.sceneView();
    const osg::Vec3 t = view.target();
    // The camera over the grid, 5 above its terrain.
    w.findChild<QDoubleSpinBox*>(QStringLiteral("JvSpinEdit8"))->setValue(0);
    w.setTargetPosition({0, t.y(), 0});
    // Ground height is read under the eye, not the target, and comes in scene units; x and z are
    // the horizontal axes.
    const float ground = w.terrainModel()->getTerrainZ(view.eye().x(), view.eye().z());
    // This call takes an unscaled height, hence the division: with a factor of 2 and ground at 3,
    // it would be given 4.
    w.setCameraHeight((ground + 5) / w.frame().heightFactor);
    auto* lock = w.findChild<QCheckBox*>(QStringLiteral("CheckBox19"));
    // Checking the box captures the clearance at that moment, so the camera has to be at its
    // height beforehand.
    lock->setChecked(true);
    EXPECT_NEAR(w.zLockHeight(), 5, 1e-3);
    EXPECT_EQ(lock->toolTip(), u"Lås øjepunkt min. Z (hd=5.00)");
    // Moving along the slope keeps the camera 5 above the terrain under it.
    w.setTargetPosition({0.5f, t.y(), 1.2f});
    const osg::Vec3 c = view.eye();
    EXPECT_NEAR(c.y(), w.terrainModel()->getTerrainZ(c.x(), c.z()) + 5, 1e-3);
    lock->setChecked(false);
    // The value reported while no lock is active.
    EXPECT_EQ(w.zLockHeight(), -999999);

    // Terrain scaling: the terrain heights follow the new factor.
    const float before = w.terrainModel()->getTerrainZ(1, 1);
    w.setTerrainScaling(2);
    EXPECT_NEAR(w.terrainModel()->getTerrainZ(1, 1), 2 * before, 1e-4);
}

TEST(MainMenu, InfoShowsTheAboutWindowNotModal) {
    Viewer v;
    TfrmMain& w = *v.w;
    for (QAction* a : w.mainMenu()->actions())
        if (a->text() == u"&Info") {
            EXPECT_TRUE(a->isEnabled());
            // Returns at once because the window isn't modal; a modal one would block the test
            // here. If no entry matched, the null check after the loop fails.
            a->trigger();
        }
    ASSERT_NE(w.aboutWindow(), nullptr);
    EXPECT_TRUE(w.aboutWindow()->isVisible());
    EXPECT_FALSE(w.aboutWindow()->isModal());
    EXPECT_FALSE(w.aboutWindow()->windowTitle().isEmpty());
}

TEST(Symbology, ThePickedObjectsEntryEditedAndItsCodeShownAgain) {
    Viewer v; // the sample scene: six boxes of code 102
    TfrmMain& w = *v.w;
    QAction* entry = nullptr;
    for (QAction* a : w.mainMenu()->actions())
        if (a->text() == u"S&ymbologi") entry = a;
    ASSERT_TRUE(entry && entry->isEnabled());
    // Nothing picked: the message, nothing changes.
    EXPECT_FALSE(w.symbologyOfPicked());
    ASSERT_FALSE(v.messages.shown().isEmpty());
    EXPECT_EQ(v.messages.shown().back().text, u"Udpeg objekt først ...");

    const ObjectRef box{SceneKind::Cube, 0};
    w.setPickedObject(box);
    const QString code = w.sceneModel().object(box)->code;
    // Must be queued before the call below, which blocks in the modal dialog. The timer fires
    // inside the dialog's own event loop, fills in the colour and accepts, which lets the call
    // return.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<Tred3DKodfrm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->ComboBox5->isEnabled()) << "the type stays";
        dialog->EditColour->setText(QStringLiteral("$00FF0000"));
        dialog->accept();
    });
    EXPECT_TRUE(w.symbologyOfPicked());
    // The object's tag is its row in the code table, and it has to be at least 1 before it is used
    // as an index.
    const int row = w.sceneModel().object(box)->tag;
    ASSERT_GE(row, 1);
    EXPECT_EQ(w.codeTable().entry(row).mat_color, 0xFF0000);
    EXPECT_TRUE(w.codeTable().changed);
    // Another box of the code was shown again in the entry's new colour (blue: Windows $00FF0000).
    EXPECT_EQ(w.sceneModel().object({SceneKind::Cube, 1})->code, code);
    // Fetched only after the edit, so the colour is read from the node now on display.
    osg::Node* after = w.nodeOf({SceneKind::Cube, 1});
    ASSERT_NE(after, nullptr);
    ASSERT_NE(after->getStateSet(), nullptr);
    auto* material = dynamic_cast<const osg::Material*>(after->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL));
    ASSERT_NE(material, nullptr);
    const osg::Vec4 diffuse = material->getDiffuse(osg::Material::FRONT);
    // Windows colours keep red in the lowest byte and blue in the third, so FF there becomes
    // 255/255 = 1 for blue and 0 for the others.
    EXPECT_NEAR(diffuse.r(), 0, 1e-3);
    EXPECT_NEAR(diffuse.g(), 0, 1e-3);
    EXPECT_NEAR(diffuse.b(), 1, 1e-3);
}
