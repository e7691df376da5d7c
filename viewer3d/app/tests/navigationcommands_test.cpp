// The navigation context menu and "&Markér", the navigation grid of the settings, the target's
// sprites ("Vis", their size with the zoom, "Zoom Vindue" hiding the screen one), leaving a
// position field, the camera backing off a point box and the camera light's spot width hint.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/scene/hudsprites.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <osg/AutoTransform>
#include <osg/ComputeBoundsVisitor>
#include <osg/MatrixTransform>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* childVariable = "KVP_XVFB_NAVIGATION";

struct Viewer {
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    std::unique_ptr<TfrmMain> w;
    explicit Viewer(bool terrain = false) {
        resetSuite();
        EXPECT_TRUE(CopyDemoParameters(tmp.path()));
        StartValues v;
        v.projectFolder = tmp.path();
        if (terrain) {
            v.gridFile = tmp.filePath(QStringLiteral("terr.asc"));
            QFile f(v.gridFile);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(
                "ncols 12\nnrows 12\nxllcorner 600000\nyllcorner 6200000\ncellsize 1\nNODATA_value -9999\n");
            // Rising along the rows: the brush leaves the very highest cells alone.
            for (int r = 0; r < 12; ++r)
                f.write("0 1 2 3 4 5 6 7 8 9 10 11\n");
        }
        w = std::make_unique<TfrmMain>(v);
        EXPECT_TRUE(w->create());
        w->resize(900, 600);
    }
};

QAction* actionOf(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

int markedCells(const TfrmMain& w) {
    const TerrainLayers& l = w.terrainLayers();
    int n = 0;
    for (int r = 0; r <= l.rows; ++r)
        for (int c = 0; c <= l.columns; ++c)
            n += l.mark(r, c) != noMark;
    return n;
}

osg::Vec3 translationOf(osg::Node* node) {
    return static_cast<osg::MatrixTransform*>(node)->getMatrix().getTrans();
}

} // namespace

TEST(NavigationCommands, ContextMenuSetsTheModeAndOnlyWithNothingPicked) {
    Viewer v;
    TfrmMain& w = *v.w;
    QMenu* menu = w.navigationContextMenu();
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* text;
        int mode;
    } modes[] = {{"&Panorér", 1}, {"&Kig omkring", 2}, {"&Flyv rundt om", 0}};
    for (const auto& m : modes) {
        QAction* a = actionOf(menu, QString::fromUtf8(m.text));
        ASSERT_NE(a, nullptr) << m.text;
        a->trigger();
        EXPECT_EQ(w.navMode(), m.mode) << m.text;
    }
    ASSERT_NE(actionOf(menu, QStringLiteral("&Markér")), nullptr);
    // Without a terrain there is nothing to mark: the entry is disabled and does nothing.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    EXPECT_FALSE(actionOf(menu, QStringLiteral("&Markér"))->isEnabled());
    w.markTerrainAtTarget();

    // A picked object has its own menu.
    w.setPickedObject({SceneKind::Cube, 0});
    ASSERT_NE(w.objectContextMenu(), nullptr);
    EXPECT_FALSE(w.showNavigationMenu(QPoint(10, 10)));
    EXPECT_FALSE(menu->isVisible());
}

TEST(NavigationCommands, MarkMakesARoundMarkOfFiveCellsAtTheTarget) {
    Viewer v(true);
    TfrmMain& w = *v.w;
    ASSERT_TRUE(w.terrainLoaded());
    w.setTargetPosition({0, w.targetPosition().y(), 0});
    ASSERT_EQ(markedCells(w), 0);
    QMetaObject::invokeMethod(w.navigationContextMenu(), "aboutToShow");
    QAction* mark = actionOf(w.navigationContextMenu(), QStringLiteral("&Markér"));
    ASSERT_TRUE(mark->isEnabled());
    mark->trigger();
    EXPECT_TRUE(w.terrainTools().brushCircle);
    // A round brush of 5 cells marks fewer cells than its 5 × 5 square, the centre among them.
    const int marked = markedCells(w);
    EXPECT_GT(marked, 8);
    EXPECT_LT(marked, 25);
}

TEST(NavigationCommands, GridOfTheSettingsThirdsOrCentreCross) {
    Viewer v;
    TfrmMain& w = *v.w;
    HudSprites* hud = w.navigationHud();
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(hud->shapeVisible(w.navigationGridShape(i))) << "off at start " << i;
    ParValues p;
    p.navGrid = true;
    w.applySettings(p);
    const int width = w.sceneView()->width(), height = w.sceneView()->height();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(hud->shapeVisible(w.navigationGridShape(i)), i != 2 && i != 5) << i;
    EXPECT_NEAR(hud->placement(w.navigationGridShape(3)).center().x(), width / 3.0, 1e-9);
    EXPECT_NEAR(hud->placement(w.navigationGridShape(1)).center().y(), height * 2 / 3.0, 1e-9);
    p.navCentre = true;
    w.applySettings(p);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(hud->shapeVisible(w.navigationGridShape(i)), i == 2 || i == 5) << i;
    EXPECT_EQ(hud->placement(w.navigationGridShape(5)).center(), QPointF(width / 2.0, height / 2.0));
    EXPECT_EQ(hud->placement(w.navigationGridShape(5)).height(), height);
    p.navGrid = false;
    w.applySettings(p);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(hud->shapeVisible(w.navigationGridShape(i))) << i;
}

TEST(NavigationCommands, TargetSpritesFollowTheTargetAndTheZoom) {
    Viewer v;
    TfrmMain& w = *v.w;
    osg::Node* sprite = w.targetSprite();
    ASSERT_NE(sprite, nullptr);
    auto* vis = w.findChild<QCheckBox*>(QStringLiteral("CheckBox39"));
    ASSERT_NE(vis, nullptr);
    EXPECT_TRUE(vis->isChecked());
    HudSprites& hud = *w.navigationHud();
    EXPECT_TRUE(hud.shapeVisible(w.screenTargetShape()));

    w.setZoomLevel(50);
    EXPECT_DOUBLE_EQ(w.targetSpriteSize(), 96);
    // In pixels of the screen: a unit of the sprite is a pixel, the sprite 96 of them.
    auto* screen = dynamic_cast<osg::AutoTransform*>(static_cast<osg::Group*>(sprite)->getChild(0));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getAutoScaleToScreen());
    auto* scale = dynamic_cast<osg::MatrixTransform*>(screen->getChild(0));
    ASSERT_NE(scale, nullptr);
    EXPECT_NEAR(scale->getMatrix().getScale().x(), 96, 1e-9);

    w.setTargetPosition({3, 4, 5});
    EXPECT_EQ(translationOf(sprite), osg::Vec3(3, 4, 5));
    EXPECT_EQ(hud.placement(w.screenTargetShape()).width(), w.settings().targetPointSize);

    vis->setChecked(false);
    EXPECT_FALSE(hud.shapeVisible(w.screenTargetShape()));
    w.setTargetPosition({-2, 1, 7});
    EXPECT_EQ(translationOf(sprite), osg::Vec3(-2, 1, 7))
        << "the scene sprite follows while hidden on the screen";
    vis->setChecked(true);
    EXPECT_TRUE(hud.shapeVisible(w.screenTargetShape()));
}

TEST(NavigationCommands, LeavingAPositionFieldDoesNotMoveTheCamera) {
    Viewer v;
    TfrmMain& w = *v.w;
    const osg::Vec3 eye = w.sceneView()->eye(), target = w.sceneView()->target();
    for (const char* name : {"CamPosX", "TarPosZ"}) {
        auto* field = w.findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(field, nullptr);
        const QString shown = field->text();
        field->setText(QStringLiteral("12345.0"));
        emit field->editingFinished();
        EXPECT_EQ(w.sceneView()->eye(), eye) << name;
        EXPECT_EQ(w.sceneView()->target(), target) << name;
        EXPECT_EQ(field->text(), shown) << name;
    }
}

TEST(NavigationCommands, CameraInsideAPointBoxBacksOffByTheStepSize) {
    Viewer v; // the sample scene's boxes
    TfrmMain& w = *v.w;
    osg::Node* box = w.nodeOf({SceneKind::Cube, 0});
    ASSERT_NE(box, nullptr);
    osg::ComputeBoundsVisitor bounds;
    box->accept(bounds);
    const osg::Vec3 centre = bounds.getBoundingBox().center();
    SceneView& view = *w.sceneView();
    EXPECT_FALSE(w.backOffCollision()) << "the start camera is in no box";
    const osg::Vec3 target = centre + osg::Vec3(30, 0, 40);
    view.lookAt(centre, target);
    EXPECT_TRUE(w.backOffCollision());
    EXPECT_NEAR((view.eye() - centre).length(), w.settings().stepSize, 1e-3);
    EXPECT_NEAR((target - view.eye()).length(), 50 + w.settings().stepSize, 1e-3) << "away from the target";
    EXPECT_EQ(view.target(), target);
}

TEST(NavigationCommands, SpotWidthButtonsTellTheWidth) {
    Viewer v;
    TfrmMain& w = *v.w;
    w.spotWidth(false);
    auto* wider = w.findChild<QToolButton*>(QStringLiteral("spotWider"));
    ASSERT_NE(wider, nullptr);
    const float cutoff = w.lights().light[CameraLight].spotCutoff;
    EXPECT_EQ(wider->toolTip(), QStringLiteral("Spot bredde: %1").arg(double(cutoff)));
    EXPECT_LT(cutoff, 180);
}

// Under a real X server: a right click on nothing picked opens the navigation menu, a right drag
// does not; the screen target sprite sits where the camera looks; the grid's lines are drawn.
TEST(XvfbNavigationChild, RightClickMenuTargetSpriteGridAndZoomWindow) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    test::showAndWait(&w);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    SceneView& view = *w.sceneView();
    w.navigateUpdate();
    QTest::qWait(50);
    // The camera looks at the target: its screen sprite sits in the middle of the view.
    const QRectF mark = w.navigationHud()->placement(w.screenTargetShape());
    EXPECT_NEAR(mark.center().x(), view.width() / 2.0, 1);
    EXPECT_NEAR(mark.center().y(), view.height() / 2.0, 1);

    QMenu* menu = w.navigationContextMenu();
    const QPoint corner(view.width() - 40, 40);
    QTest::mousePress(&view, Qt::RightButton, {}, corner);
    QTest::mouseEvent(QTest::MouseMove, &view, Qt::NoButton, {}, corner + QPoint(-30, 0));
    QTest::mouseRelease(&view, Qt::RightButton, {}, corner + QPoint(-30, 0));
    QTest::qWait(100);
    EXPECT_FALSE(menu->isVisible()) << "a right drag pans";
    QTest::mouseClick(&view, Qt::RightButton, {}, corner);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    menu->hide();

    // The grid's vertical line at a third of the width is lighter than the view beside it.
    const QImage before = view.grabFramebuffer();
    ParValues p;
    p.navGrid = true;
    w.applySettings(p);
    QTest::qWait(100);
    const QImage after = view.grabFramebuffer();
    const double ratio = view.devicePixelRatioF();
    const int x = int(view.width() / 3.0 * ratio), y = int(20 * ratio);
    EXPECT_GT(qGray(after.pixel(x, y)), qGray(before.pixel(x, y)) + 20);
    EXPECT_EQ(after.pixel(x + int(15 * ratio), y), before.pixel(x + int(15 * ratio), y));

    // The zoom window shows the target itself: "Vis" goes off and the screen sprite with it.
    w.showZoomWindow();
    EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("CheckBox39"))->isChecked());
    EXPECT_FALSE(w.navigationHud()->shapeVisible(w.screenTargetShape()));
}

TEST(XvfbNavigation, UnderARealXServer) {
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbNavigationChild.*"), 1);
}
