// The scene view's mouse and the keys under a real X server, driven by synthetic events: a click
// on a box names it in the status bar, a drag of 5 pixels or more picks nothing, overlapping
// boxes are offered in hit order, a failing question leaves "Ingen oplysninger" and a usable
// viewer, a double click moves the target, the navigator's "Roter" turns the view (the other
// way with Shift, a fifth as fast with Ctrl), and the keys move camera or picked box only while
// the viewer is in front.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/scene/picking.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* childVariable = "KVP_XVFB_PICKING";

void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A project with three boxes: 5 alone, 6 and 7 one above the other 20 m further east.
struct Viewer {
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    std::unique_ptr<platform::ScopedPresenter> scope;
    std::unique_ptr<TfrmMain> w;

    explicit Viewer(platform::MessagePresenter* presenter = nullptr) {
        resetSuite();
        CopyDemoParameters(tmp.path());
        const QString catalogue = tmp.filePath(QStringLiteral("pkt.kpt"));
        writeBytes(catalogue, " 8 Punktkatalog\r\n"
                              " 6 5 K 512100.0 6123100.0 10.0\r\n"
                              " 6 6 K 512120.0 6123100.0 10.0\r\n"
                              " 6 7 K 512120.0 6123100.0 14.0\r\n");
        scope = std::make_unique<platform::ScopedPresenter>(presenter ? *presenter : messages);
        StartValues v;
        v.projectFolder = tmp.path();
        v.gridFile = QStringLiteral("-");
        v.pointFile = catalogue;
        // The start-up centre in the catalogue's own order: the scene lies around it, near 0,
        // where single floats resolve millimetres.
        v.startX = 512110;
        v.startY = 6123100;
        v.startZ = 10;
        v.argumentCount = 7;
        w = std::make_unique<TfrmMain>(v);
        EXPECT_TRUE(w->create());
        w->resize(900, 650);
        test::showAndWait(w.get());
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        // Seen from above and a little south, the boxes apart on the screen.
        const osg::Vec3 centre = (box(0) + box(1)) / 2;
        view().lookAt(centre + osg::Vec3(-1, 80, 0), centre);
        w->navigateUpdate();
        QTest::qWait(50);
    }
    SceneView& view() { return *w->sceneView(); }
    osg::Vec3 box(int i) { return w->nodeOf({SceneKind::Cube, i})->getBound().center(); }
    // The widget position a scene point shows at.
    QPoint at(const osg::Vec3& p) {
        const osg::Vec3 pixel = SceneToWindow(view().camera(), p);
        const double ratio = view().devicePixelRatioF();
        return {int(std::lround(pixel.x() / ratio)), int(std::lround(view().height() - pixel.y() / ratio))};
    }
    void click(const QPoint& p) { QTest::mouseClick(&view(), Qt::LeftButton, {}, p); }
};

// A question that cannot be asked: the dialog fails.
struct FailingQuestions : platform::ScriptedPresenter {
    platform::Button messageBox(const platform::MessageRequest&) override { throw std::runtime_error("no dialog"); }
};

bool highlighted(osg::Node* node) {
    const osg::StateSet* s = node->getStateSet();
    return s && s->getAttribute(osg::StateAttribute::MATERIAL) &&
           (s->getAttributePair(osg::StateAttribute::MATERIAL)->second & osg::StateAttribute::OVERRIDE);
}

double directionOf(const SceneView& v) {
    return std::atan2(v.eye().z() - v.target().z(), v.eye().x() - v.target().x());
}

} // namespace

TEST(XvfbPickingChild, ClickDragOverlapAndFailure) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    v.click(v.at(v.box(0)));
    EXPECT_EQ(w.statusPanel(4), u"Valgt: 5 | K | Punkt");
    EXPECT_EQ(w.pickedObject(), (ObjectRef{SceneKind::Cube, 0}));
    EXPECT_TRUE(highlighted(w.nodeOf({SceneKind::Cube, 0})));
    EXPECT_EQ(w.pickLabelText(), u"K") << "the box's code beside it";
    {
        // The box shows in the highlight colour (yellow by default), the navigator's rotate
        // button in its light grey over the sky.
        const QImage shot = v.view().renderToImage();
        const double ratio = v.view().devicePixelRatioF();
        const QColor boxColour = shot.pixelColor(QPoint(v.at(v.box(0)).x(), v.at(v.box(0)).y()) * ratio);
        EXPECT_GT(boxColour.red(), 150) << boxColour.name().toStdString();
        EXPECT_GT(boxColour.green(), 150) << boxColour.name().toStdString();
        EXPECT_LT(boxColour.blue(), 100) << boxColour.name().toStdString();
        const NavigatorLayout l = NavigatorLayoutOf(v.view().height());
        const QPoint circle(int(l.x[std::size_t(NavButton::Circle)]), int(l.y[std::size_t(NavButton::Circle)]));
        EXPECT_GT(shot.pixelColor(circle * ratio).lightness(), 200);
    }

    // A release 5 pixels from the press is a drag: nothing picked, the pick stays.
    const QPoint elsewhere = v.at(v.box(1));
    QTest::mousePress(&v.view(), Qt::LeftButton, {}, elsewhere);
    QTest::mouseRelease(&v.view(), Qt::LeftButton, {}, elsewhere + QPoint(5, 0));
    EXPECT_EQ(w.pickedObject(), (ObjectRef{SceneKind::Cube, 0}));
    EXPECT_EQ(w.statusPanel(4), u"Valgt: 5 | K | Punkt");

    // Two boxes under the cursor: the upper one (7) is offered first; no, then yes to 6.
    v.messages.answer(platform::Button::No).answer(platform::Button::Yes);
    v.click(elsewhere);
    ASSERT_EQ(v.messages.shown().size(), 2);
    EXPECT_EQ(v.messages.shown()[0].text, u"Vælg K | TGLCube | Punkt");
    EXPECT_EQ(w.pickedObject(), (ObjectRef{SceneKind::Cube, 1}));
    EXPECT_EQ(w.statusPanel(4), u"Valgt: 6 | K | Punkt");
    EXPECT_FALSE(highlighted(w.nodeOf({SceneKind::Cube, 0}))) << "the old highlight ended";
    EXPECT_FALSE(highlighted(w.nodeOf({SceneKind::Cube, 2}))) << "the refused candidate shows as before";

    // Empty space: no pick.
    v.click(QPoint(v.view().width() - 10, 10));
    EXPECT_FALSE(w.pickedObject().valid());
    EXPECT_TRUE(w.statusPanel(4).isEmpty());
    EXPECT_TRUE(w.pickLabelText().isEmpty());
}

TEST(XvfbPickingChild, AFailingQuestionLeavesNoPickAndAUsableViewer) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    FailingQuestions failing;
    Viewer v(&failing);
    TfrmMain& w = *v.w;
    v.click(v.at(v.box(0)));
    ASSERT_TRUE(w.pickedObject().valid());
    v.click(v.at(v.box(1)));
    EXPECT_EQ(w.statusPanel(4), u"Ingen oplysninger");
    EXPECT_FALSE(w.pickedObject().valid());
    EXPECT_EQ(w.pickedNode(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(highlighted(w.nodeOf({SceneKind::Cube, i}))) << i;
    // The viewer goes on: the next click picks.
    v.click(v.at(v.box(0)));
    EXPECT_EQ(w.statusPanel(4), u"Valgt: 5 | K | Punkt");
}

TEST(XvfbPickingChild, DoubleClickMovesTheTargetAndTheViewFollows) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    const osg::Vec3 offset = v.view().eye() - v.view().target();
    const QPoint p(v.view().width() / 2 + 120, v.view().height() / 2 - 40);
    const QPointF pixel = v.view().windowPixel(p);
    const auto expected = RayOnPlane(v.view().camera(), pixel.x(), pixel.y(), 1, v.view().target().y());
    ASSERT_TRUE(expected);
    QTest::mouseDClick(&v.view(), Qt::LeftButton, {}, p);
    EXPECT_NEAR((w.targetPosition() - *expected).length(), 0, 1e-2);
    EXPECT_NEAR((v.view().eye() - v.view().target() - offset).length(), 0, 1e-3);
    // The press and release after it do nothing more.
    const osg::Vec3 target = w.targetPosition();
    v.click(p);
    EXPECT_NEAR((w.targetPosition() - target).length(), 0, 1e-6);
}

TEST(XvfbPickingChild, RotateButtonTurnsBothWaysAndSlowlyWithCtrl) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    suite().angleUnit = QStringLiteral("400 GON");
    // An oblique view, the camera far enough from the target for small steps to show.
    v.view().lookAt(v.box(0) + osg::Vec3(-30, 40, 10), v.box(0));
    w.navigateUpdate();
    const NavigatorLayout l = NavigatorLayoutOf(v.view().height());
    const QPoint circle(int(l.x[std::size_t(NavButton::Circle)]), int(l.y[std::size_t(NavButton::Circle)]));
    // The turn per tick (gon), each tick one camera change.
    auto turnPerTick = [&](Qt::KeyboardModifiers modifiers) {
        int ticks = 0;
        const auto c = QObject::connect(&w, &TfrmMain::cameraChanged, [&] { ++ticks; });
        const double before = directionOf(v.view());
        QTest::mousePress(&v.view(), Qt::LeftButton, modifiers, circle);
        EXPECT_EQ(w.statusPanel(3), u"Roter");
        QTest::qWait(250);
        QTest::mouseRelease(&v.view(), Qt::LeftButton, modifiers, circle);
        QTest::qWait(60);
        QObject::disconnect(c);
        double turned = directionOf(v.view()) - before;
        if (turned > std::numbers::pi) turned -= 2 * std::numbers::pi;
        if (turned < -std::numbers::pi) turned += 2 * std::numbers::pi;
        EXPECT_GT(ticks, 0);
        return ticks > 0 ? turned * 200 / std::numbers::pi / ticks : 0.0;
    };
    EXPECT_NEAR(turnPerTick({}), 5, 1e-3);
    EXPECT_NEAR(turnPerTick(Qt::ShiftModifier), -5, 1e-3);
    EXPECT_NEAR(turnPerTick(Qt::ControlModifier), 1, 1e-3);
}

TEST(XvfbPickingChild, KeysMoveCameraOrPickedBoxOnlyInFront) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    ASSERT_TRUE(w.keysActive());
    suite().angleUnit = QStringLiteral("400 GON");
    // A level view: each Up moves along the ground.
    v.view().lookAt({0, 20, 0}, {30, 20, 10});
    w.navigateUpdate();
    auto movedBy = [&](Qt::KeyboardModifiers modifiers) {
        const osg::Vec3 before = v.view().eye();
        QTest::keyPress(&v.view(), Qt::Key_Up, modifiers);
        w.HandleKeys();
        QTest::keyRelease(&v.view(), Qt::Key_Up, modifiers);
        return double((v.view().eye() - before).length());
    };
    const double plain = movedBy({});
    EXPECT_GT(plain, 0);
    EXPECT_NEAR(movedBy(Qt::ControlModifier), plain / 5, 1e-4);
    EXPECT_NEAR(movedBy(Qt::ShiftModifier), plain * 5, 1e-3);

    // H held for ten ticks at rotAngle 2: 20 gon around the target, distance and height kept.
    const osg::Vec3 eye = v.view().eye(), target = v.view().target();
    QTest::keyPress(&v.view(), Qt::Key_H);
    for (int i = 0; i < 10; ++i) w.HandleKeys();
    QTest::keyRelease(&v.view(), Qt::Key_H);
    const double before = std::atan2(eye.z() - target.z(), eye.x() - target.x());
    EXPECT_NEAR((directionOf(v.view()) - before) * 200 / std::numbers::pi, 20, 1e-3);
    EXPECT_NEAR(std::hypot(v.view().eye().x() - target.x(), v.view().eye().z() - target.z()),
                std::hypot(eye.x() - target.x(), eye.z() - target.z()), 1e-3);
    EXPECT_FLOAT_EQ(v.view().eye().y(), eye.y());
    EXPECT_EQ(w.statusPanel(0).left(4), u"X = ");

    // A command key of another tool runs once a press, however long it is held.
    int runs = 0;
    w.setKeyCommand(Qt::Key_X, [&](Qt::KeyboardModifiers) { ++runs; });
    QTest::keyPress(&v.view(), Qt::Key_X);
    w.HandleKeys();
    w.HandleKeys();
    QTest::keyRelease(&v.view(), Qt::Key_X);
    EXPECT_EQ(runs, 1);

    // "Flyt" on with a box picked: the arrows move the box, not the camera.
    const osg::Vec3 above = v.box(0) + osg::Vec3(-1, 60, 0);
    v.view().lookAt(above, v.box(0));
    w.navigateUpdate();
    QTest::qWait(30);
    v.click(v.at(v.box(0)));
    ASSERT_EQ(w.pickedObject(), (ObjectRef{SceneKind::Cube, 0}));
    w.moveFlag = true;
    const osg::Vec3 boxBefore = v.box(0), cameraBefore = v.view().eye();
    const float dataBefore = w.sceneModel().list(SceneKind::Cube)[0].nodes[0].x;
    QTest::keyPress(&v.view(), Qt::Key_Up);
    w.HandleKeys();
    QTest::keyRelease(&v.view(), Qt::Key_Up);
    EXPECT_NEAR(v.box(0).x() - boxBefore.x(), w.settings().stepSize * 0.1, 1e-4);
    EXPECT_NEAR(w.sceneModel().list(SceneKind::Cube)[0].nodes[0].x - dataBefore, w.settings().stepSize * 0.1, 1e-4);
    EXPECT_EQ(v.view().eye(), cameraBefore);
    w.moveFlag = false;

    // Another program's window in front: the keys do nothing.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Andet program"));
    test::showAndWait(&other);
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(w.keysActive());
    const osg::Vec3 still = v.view().eye();
    QTest::keyPress(&other, Qt::Key_Up);
    w.HandleKeys();
    QTest::keyRelease(&other, Qt::Key_Up);
    EXPECT_EQ(v.view().eye(), still);
}

TEST(XvfbPickingChild, DragsPanWithTheRightButtonAndModesSwitchByKeys) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    v.view().lookAt(v.box(0) + osg::Vec3(-30, 40, 10), v.box(0));
    w.navigateUpdate();
    const QPoint from(300, 300), to(340, 320);
    auto drag = [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(&v.view(), button, modifiers, from);
        QTest::mouseEvent(QTest::MouseMove, &v.view(), Qt::NoButton, modifiers, to);
        QTest::mouseRelease(&v.view(), button, modifiers, to);
    };
    // The right button pans in fly mode: camera and target move alike.
    ASSERT_EQ(w.navMode(), 0);
    const osg::Vec3 eye = v.view().eye(), target = v.view().target();
    drag(Qt::RightButton, {});
    EXPECT_GT((v.view().eye() - eye).length(), 1);
    EXPECT_NEAR(((v.view().eye() - eye) - (v.view().target() - target)).length(), 0, 1e-3);
    // The left button with Shift moves nothing.
    const osg::Vec3 still = v.view().eye();
    drag(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(v.view().eye(), still);
    // The left button alone flies around the target: the target stays.
    const osg::Vec3 aim = v.view().target();
    drag(Qt::LeftButton, {});
    EXPECT_EQ(v.view().target(), aim);
    EXPECT_GT((v.view().eye() - still).length(), 0.1);

    // P pans, K looks around, F flies again; the tool buttons follow.
    QTest::keyPress(&v.view(), Qt::Key_P);
    w.HandleKeys();
    QTest::keyRelease(&v.view(), Qt::Key_P);
    EXPECT_EQ(w.navMode(), 1);
    auto* pan = w.findChild<QToolButton*>(QStringLiteral("SpeedButton8"));
    ASSERT_NE(pan, nullptr);
    EXPECT_TRUE(pan->isChecked());
    EXPECT_EQ(pan->toolTip(), u"Panorér over 3D-model <P>");
    QTest::keyPress(&v.view(), Qt::Key_K);
    w.HandleKeys();
    QTest::keyRelease(&v.view(), Qt::Key_K);
    EXPECT_EQ(w.navMode(), 2);
    // Looking around moves the target alone.
    const osg::Vec3 camera = v.view().eye(), looked = v.view().target();
    drag(Qt::LeftButton, {});
    EXPECT_EQ(v.view().eye(), camera);
    EXPECT_GT((v.view().target() - looked).length(), 1);
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("SpeedButton7")), Qt::LeftButton);
    EXPECT_EQ(w.navMode(), 0);
}

TEST(XvfbPickingChild, ToolsTakeClicksFirstAndDragsOfThePickedBox) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    std::vector<TfrmMain::SceneClick> clicks;
    bool take = true;
    w.addSceneClickTaker([&](const TfrmMain::SceneClick& c) {
        clicks.push_back(c);
        return take && !c.drag;
    });
    // A tool that takes the click: nothing is picked, and it hears which object was under it.
    v.click(v.at(v.box(0)));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].hit);
    EXPECT_EQ(clicks[0].object, (ObjectRef{SceneKind::Cube, 0}));
    EXPECT_NEAR(clicks[0].point.x(), v.box(0).x(), 2);
    EXPECT_FALSE(w.pickedObject().valid());
    // Not taken: the click picks. With "Flyt" on, a drag of the picked box reaches the tools,
    // the box kept at its height and under the cursor by the offset of the grab.
    take = false;
    v.click(v.at(v.box(0)));
    ASSERT_EQ(w.pickedObject(), (ObjectRef{SceneKind::Cube, 0}));
    w.moveFlag = true;
    clicks.clear();
    const QPoint from = v.at(v.box(0)), to = from + QPoint(30, 0);
    QTest::mousePress(&v.view(), Qt::LeftButton, {}, from);
    QTest::mouseEvent(QTest::MouseMove, &v.view(), Qt::NoButton, {}, to);
    QTest::mouseRelease(&v.view(), Qt::LeftButton, {}, to);
    ASSERT_FALSE(clicks.empty());
    const TfrmMain::SceneClick& drag = clicks.front();
    EXPECT_TRUE(drag.drag);
    EXPECT_EQ(drag.object, (ObjectRef{SceneKind::Cube, 0}));
    EXPECT_NEAR(drag.point.y(), v.box(0).y(), 1e-3);
    const osg::Vec3 shown = SceneToWindow(v.view().camera(), drag.point);
    const osg::Vec3 grabbed = SceneToWindow(v.view().camera(), v.box(0));
    EXPECT_NEAR((shown.x() - grabbed.x()) / v.view().devicePixelRatioF(), 30, 2);
    w.moveFlag = false;
}

TEST(XvfbPickingChild, AHeldKeyMovesAtEveryTickOfThePoll) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    v.view().lookAt({0, 20, 0}, {30, 20, 10});
    v.w->navigateUpdate();
    const osg::Vec3 before = v.view().eye();
    QTest::keyPress(&v.view(), Qt::Key_Up);
    QTest::qWait(320);
    QTest::keyRelease(&v.view(), Qt::Key_Up);
    const double step = v.w->settings().stepSize * 0.1;
    const double ticks = (v.view().eye() - before).length() / step;
    // At least one tick, and never more than one a 50 ms (a busy machine may give fewer).
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 7 + 1e-3); // seven whole steps measured in floats
    EXPECT_NEAR(ticks, std::round(ticks), 1e-3) << "whole steps";
}

TEST(XvfbPickingChild, WheelFrom22Gives17ThenNothing) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Viewer v;
    TfrmMain& w = *v.w;
    w.setZoomLevel(22);
    const osg::Vec3 eye = v.view().eye();
    auto wheel = [&](int delta) {
        const QPointF p(100, 100);
        QWheelEvent e(p, v.view().mapToGlobal(p), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v.view(), &e);
    };
    wheel(-120);
    EXPECT_DOUBLE_EQ(w.zoomLevel(), 17);
    wheel(-120);
    EXPECT_DOUBLE_EQ(w.zoomLevel(), 17);
    wheel(120);
    EXPECT_DOUBLE_EQ(w.zoomLevel(), 22);
    EXPECT_EQ(v.view().eye(), eye);
}

TEST(XvfbPickingChild, FlytMovesAPickedBoxOntoTheTerrain) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetSuite();
    QTemporaryDir tmp;
    CopyDemoParameters(tmp.path());
    // A terrain sloping 0.5 m a cell eastwards; under "NE" the box's line holds the northing first.
    QByteArray asc = "ncols 40\nnrows 30\nxllcorner 512080\nyllcorner 6123080\ncellsize 1\nNODATA_value -9999\n";
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 40; ++c) asc += QByteArray::number(2 + c * 0.5) + ' ';
        asc += '\n';
    }
    writeBytes(tmp.filePath(QStringLiteral("hill.asc")), asc);
    writeBytes(tmp.filePath(QStringLiteral("pkt.kpt")), " 8 Punktkatalog\r\n 6 5 K 6123095.0 512095.0 30.0\r\n");
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues start;
    start.projectFolder = tmp.path();
    start.gridFile = tmp.filePath(QStringLiteral("hill.asc"));
    start.pointFile = tmp.filePath(QStringLiteral("pkt.kpt"));
    TfrmMain w(start);
    ASSERT_TRUE(w.create());
    ASSERT_TRUE(w.zSnap) << "on with a terrain";
    test::showAndWait(&w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setPickedObject({SceneKind::Cube, 0});
    w.moveFlag = true;
    osg::Node* box = w.nodeOf({SceneKind::Cube, 0});
    ASSERT_NE(box, nullptr);
    const osg::Vec3 before = box->getBound().center(), camera = w.sceneView()->eye();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right}) {
        QTest::keyPress(w.sceneView(), key);
        w.HandleKeys();
        QTest::keyRelease(w.sceneView(), key);
    }
    const osg::Vec3 after = box->getBound().center();
    EXPECT_NEAR(after.z() - before.z(), 2 * w.settings().stepSize * 0.1, 1e-4);
    EXPECT_NEAR(after.y(), w.terrainModel()->getTerrainZ(after.x(), after.z()), 1e-4);
    EXPECT_GT(std::fabs(after.y() - before.y()), 1) << "it came down onto the terrain";
    EXPECT_EQ(w.sceneView()->eye(), camera) << "the camera stays";
}

TEST(XvfbPicking, UnderARealXServer) {
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbPickingChild.*"), 10);
}
