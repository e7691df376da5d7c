// The scene view's mouse: drags navigate (fly around the target, pan, look around; the right
// button always pans), a click picks the object under the cursor and names it in the status
// bar, a double click moves the target there, and the navigator in the lower left corner
// repeats its buttons every 20 ms while a mouse button is held.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/viewplacement.h"

#include "common/geometry/geometry_state.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/app/cursors.h"
#include "viewer3d/app/objectcommands.h"
#include "viewer3d/app/zoomwindow.h"
#include "viewer3d/core/objecttypes3d.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/scene/hudsprites.h"
#include "viewer3d/scene/picking.h"
#include "viewer3d/scene/scenetimers.h"
#include "viewer3d/scene/sceneview.h"

#include <QCheckBox>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <osg/Geode>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osgText/Text>

#include <cmath>
#include <stdexcept>

namespace kvp::viewer3d {

// The navigator's shapes: the panel behind the buttons, the north arrow and the nine buttons.
// Owned by the window as a child object.
struct NavigatorSprites : QObject {
    NavigatorSprites(Scene& scene, QObject* parent) : QObject(parent), hud(scene) {}
    HudSprites hud;
    // Handles that HudSprites returns when a shape is added. createPicking fills them in before it
    // connects showNavigator, which places the shapes by them.
    int mask = -1, north = -1;
    std::array<int, navButtonCount> buttons{};
};

namespace {

void log(const QString& text) {
    platform::logWrite(text);
}

// The fourth number is the opacity. navigatorMove gives a button the glow colour while the pressed
// mouse is over it and the plain one again when it leaves.
const QColor plainButton(235, 235, 235, 200), glowButton(255, 200, 40, 230);

// The class comes from field 4 of a node's hint. The hover marker and the pick label both use this
// test, so they appear for the same kinds of object.
bool isBoxOrSphere(const QString& sceneClass) {
    return sceneClass == u"TGLCube" || sceneClass == u"TGLSphere";
}

} // namespace

// The terrain snap starts on exactly when a terrain is loaded, and the check box is set from the
// same value so that the two agree from the start.
void TfrmMain::createMouseAndKeys() {
    zSnap = terrainLoaded();
    if (m_zSnap) m_zSnap->setChecked(zSnap);
    createPicking();
    createKeyboard();
    createStatusBarLabels();
}

void TfrmMain::createPicking() {
    // The settings hold percentages, so a sensitivity of 50 gives a factor of 0.5 for each pixel
    // of a drag.
    m_panFactor = m_settings.panSensitivity / 100.0;
    m_turnFactor = m_settings.moveSensitivity / 100.0;
    // Without tracking, Qt reports moves only while a button is down, and the hover marker and the
    // brightening navigator panel would not follow the free cursor.
    m_view->setMouseTracking(true);
    connect(m_view, &SceneView::mousePressed, this, &TfrmMain::sceneMouseDown);
    connect(m_view, &SceneView::mouseMoved, this, &TfrmMain::sceneMouseMove);
    connect(m_view, &SceneView::mouseReleased, this, &TfrmMain::sceneMouseUp);
    connect(m_view, &SceneView::mouseDoubleClicked, this, &TfrmMain::sceneDoubleClick);
    connect(m_view, &SceneView::wheelTurned, this, &TfrmMain::sceneWheel);
    m_navTimer = new AsyncTimer(20, this);
    connect(m_navTimer, &AsyncTimer::timeout, this, &TfrmMain::navigatorTick);

    m_navigator = new NavigatorSprites(m_scene, this);
    // The opacity becomes int(0.05 * 255) = 12 of 255, a barely visible panel. navigatorMove
    // raises it to 153 while the cursor is over the panel.
    m_navigator->mask = m_navigator->hud.addSquare(QColor(255, 255, 255, int(0.05 * 255)));
    m_navigator->north = m_navigator->hud.addArrow(QColor(200, 30, 30));
    for (int& b : m_navigator->buttons) b = m_navigator->hud.addSquare(plainButton);
    connect(this, &TfrmMain::cameraChanged, this, &TfrmMain::showNavigator);
    // A pick made elsewhere (the object tree, a command) replaces the mouse's.
    connect(this, &TfrmMain::pickedObjectChanged, this, [this] {
        // pickAt sets m_pick before it announces the pick, so for the mouse's own pick the two are
        // equal and the highlight just put on stays. For a pick from elsewhere the old highlight
        // must be ended here.
        osg::Node* node = nodeOf(m_picked);
        if (node == m_pick) return;
        endHighlight();
        m_pick = node;
    });
    // The layout depends on the view's size, so the navigator is placed once more when the first
    // frame is drawn; the connection then removes itself.
    connect(m_view, &SceneView::frameDrawn, this, [this] {
        if (m_navigator->hud.node() && m_view->height() > 0) showNavigator();
    }, Qt::SingleShotConnection);
    // The three navigation modes as tool buttons above the tool panel's pages.
    if (auto* panel = findChild<QWidget*>(QStringLiteral("Panel1")); panel && qobject_cast<QVBoxLayout*>(panel->layout())) {
        auto* row = new QHBoxLayout;
        const char* hints[] = {"Flyv rundt om 3D-model <F>", "Panorér over 3D-model <P>", "Kig rundt i 3D-model <K>"};
        const char* names[] = {"SpeedButton7", "SpeedButton8", "SpeedButton9"};
        for (int mode = 0; mode < 3; ++mode) {
            auto* b = new QToolButton(panel);
            b->setObjectName(QLatin1String(names[mode]));
            b->setToolTip(QString::fromUtf8(hints[mode]));
            // The mode number indexes the cursors, the names, the hints and m_navButtons alike, so
            // the order of these lists must stay the same.
            b->setIcon(QIcon(viewerCursors()[std::size_t(mode)].pixmap()));
            b->setCheckable(true);
            b->setAutoExclusive(true);
            connect(b, &QToolButton::clicked, this, [this, mode] { setNavMode(mode); });
            m_navButtons[std::size_t(mode)] = b;
            row->addWidget(b);
        }
        row->addStretch(1);
        // The static cast holds because the condition around this block has already checked the
        // layout's type. Index 1 puts the row after the layout's first item.
        static_cast<QVBoxLayout*>(panel->layout())->insertLayout(1, row);
    }
    // Called after the buttons are made, so that the button of mode 0 is also shown as checked.
    setNavMode(0);
    SurfaceLook marker;
    marker.colour = QColor(255, 255, 0);
    m_hoverMarker = m_scene.addSphere({}, 0.5f, marker, {QString(), 0, false});
    // The marker is one sphere kept for the window's life; updateHover moves and shows it, so
    // nothing is created while the mouse moves.
    Scene::setVisible(m_hoverMarker, false);
    showNavigator();
}

// A mode outside 0 to 2 is clamped, so 5 becomes 2, and the indexing below stays in range.
// setChecked does not emit clicked, so the button does not call back into this method. The button
// is null when the tool panel was not found.
void TfrmMain::setNavMode(int mode) {
    m_navMode = std::clamp(mode, 0, 2);
    m_view->setCursor(viewerCursors()[std::size_t(m_navMode)]);
    if (QToolButton* b = m_navButtons[std::size_t(m_navMode)]) b->setChecked(true);
}

// Places all the navigator's shapes afresh from the view's current size and direction. It runs on
// every camera change, so the north arrow turns with the view; with navAids off the shapes are
// only hidden.
void TfrmMain::showNavigator() {
    if (!m_navigator) return;
    HudSprites& hud = m_navigator->hud;
    hud.setVisible(navAids);
    if (!navAids) return;
    const int w = m_view->width(), h = m_view->height();
    hud.setViewSize(w, h);
    const NavigatorLayout l = NavigatorLayoutOf(h);
    hud.place(m_navigator->mask, {l.maskX, l.maskY}, l.maskWidth, l.maskHeight);
    const CameraPlacement p = PlacementOf(*m_view);
    // The arrow points north: scene -x seen from above, turned with the view.
    hud.place(m_navigator->north, {l.northX, l.northY}, 40, 64, NorthArrowRotation(p) - 180);
    for (int i = 0; i < navButtonCount; ++i)
        hud.place(m_navigator->buttons[std::size_t(i)], {l.x[std::size_t(i)], l.y[std::size_t(i)]}, 24, 24);
}

void TfrmMain::sceneMouseDown(QMouseEvent* event) {
    if (m_dblClickPending) return;
    log(QStringLiteral("GLSceneViewer1MouseDown"));
    const QPoint at = event->position().toPoint();
    // Two positions are kept: m_mx and m_my advance with each navigating move, while the
    // mouse-down position stays put until the next press, so that the release can tell a click
    // from a drag.
    m_mx = m_mouseDownX = at.x();
    m_my = m_mouseDownY = at.y();
    // Cleared before the navAids test, so that with the navigator hidden a press always counts as
    // one in the scene.
    m_navPressed = false;
    if (!navAids) return;
    const NavigatorLayout l = NavigatorLayoutOf(m_view->height());
    // The layout was taken before the toggle, so the area test below still judges the press by the
    // view it was made in.
    if (NearCentre(l.northX, l.northY, at.x(), at.y())) toggleFullScreen();
    m_navPressed = InNavigatorArea(l, at.x(), at.y());
    // A button of the navigator acts on the press itself.
    if (m_navPressed) navigatorMove(at.x(), at.y());
}

// Called for presses and moves alike. A free cursor only changes the panel's opacity; once the
// press began in the navigator's area, the buttons under the cursor become active and the timer
// repeats them.
void TfrmMain::navigatorMove(int x, int y) {
    const NavigatorLayout l = NavigatorLayoutOf(m_view->height());
    m_navigator->hud.setColour(m_navigator->mask, QColor(255, 255, 255, int((InNavigatorMask(l, x, y) ? 0.6 : 0.05) * 255)));
    if (!m_navPressed) return;
    const auto over = NavButtonsAt(l, x, y);
    bool any = false;
    for (int i = 0; i < navButtonCount; ++i) {
        const std::size_t b = std::size_t(i);
        // m_navActive still holds the state of the previous call, so this is true only on entering
        // the button. The test must come before the assignment below, or the rotation would either
        // never start or start anew on every move.
        if (over[b] && NavButton(i) == NavButton::Circle && !m_navActive[b]) {
            // Entering "Roter" takes the distance and direction the rotation starts from.
            m_circle.start(PlacementOf(*m_view));
        }
        m_navActive[b] = over[b];
        m_navigator->hud.setColour(m_navigator->buttons[b], over[b] ? glowButton : plainButton);
        if (over[b]) {
            any = true;
            setStatusPanel(3, QString::fromUtf8(NavButtonText(NavButton(i))));
        }
    }
    // Sliding off the buttons stops the repetition, and sliding back onto one while still pressed
    // starts it again.
    m_navTimer->setEnabled(any);
    m_view->update();
}

void TfrmMain::sceneMouseMove(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int x = at.x(), y = at.y();
    // Cleared first, because navigatorMove writes the name of the button under the cursor into the
    // same panel.
    setStatusPanel(3, QString());
    if (navAids) navigatorMove(x, y);
    // A drag that began in the navigator belongs to it and must not also turn or pan the view,
    // even after the cursor has left the buttons.
    if (m_navTimer->isEnabled() || m_navPressed) return;

    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (m_pick && moveFlag && buttons != Qt::NoButton) {
        // Dragging the picked object: in the vertical plane through it with Shift, else in the
        // horizontal one, keeping the offset of the grab.
        const QPointF pixel = m_view->windowPixel(at);
        const osg::Vec3 now = objectPosition(m_pick);
        const bool vertical = modifiers.testFlag(Qt::ShiftModifier);
        // The plane runs through the grabbed point, not the object's centre: m_grabOffset is
        // centre minus grabbed point. With the centre at z 10 and the grab at z 8 the offset is 2,
        // the plane lies at z 8, and adding the offset to the ray's point gives z 10 again, so the
        // object does not jump.
        const auto on = vertical ? RayOnPlane(m_view->camera(), pixel.x(), pixel.y(), 2, now.z() - m_grabOffset.z())
                                 : RayOnPlane(m_view->camera(), pixel.x(), pixel.y(), 1, now.y() - m_grabOffset.y());
        // No point is found where the ray does not meet the plane; the object then stays where it
        // is.
        if (!on) return;
        osg::Vec3 moved = *on + m_grabOffset;
        // Only a horizontal drag follows the terrain. In a vertical one this would overwrite the
        // height the user is setting.
        if (!vertical && zSnap && m_model) moved.y() = m_model->getTerrainZ(moved.x(), moved.z());
        SceneClick drag;
        drag.point = moved;
        drag.hit = true;
        drag.object = objectOfNode(m_pick);
        // With several buttons held, left goes before right and right before middle.
        drag.button = buttons.testFlag(Qt::LeftButton) ? Qt::LeftButton
                      : buttons.testFlag(Qt::RightButton) ? Qt::RightButton
                                                          : Qt::MiddleButton;
        drag.modifiers = modifiers;
        drag.drag = true;
        // The object is not moved here: the new position is offered to whoever takes scene clicks,
        // marked as a drag. The method returns whatever the answer, so the view does not navigate
        // during an object drag.
        offerSceneClick(drag);
        return;
    }
    updateHover(at);
    if (buttons == Qt::NoButton && modifiers == Qt::NoModifier) return;
    const CameraPlacement p = PlacementOf(*m_view);
    const bool plain = modifiers == Qt::NoModifier;
    if (plain && buttons == Qt::LeftButton && m_navMode == 0) {
        // Both turns are the pixels moved since the last event times the factor: 10 pixels to the
        // right at a factor of 0.5 gives -5 for the second.
        m_view->moveAroundTarget((m_my - y) * m_turnFactor, (m_mx - x) * m_turnFactor);
    } else if (plain && ((buttons == Qt::LeftButton && m_navMode == 1) || buttons == Qt::RightButton)) {
        const CameraPlacement q = PanView(p, m_mx - x, y - m_my, m_panFactor);
        m_view->lookAt(VecOf(q.camera), VecOf(q.target));
    } else if (plain && buttons == Qt::LeftButton && m_navMode == 2) {
        const CameraPlacement q = LookAround(p, x - m_mx, m_my - y, m_panFactor);
        m_view->lookAt(VecOf(q.camera), VecOf(q.target));
    } else {
        return;
    }
    // Each move is measured from the previous one. Without this step the whole distance from the
    // press would be applied again at every event.
    m_mx = x;
    m_my = y;
    // The snap may change the target's height, so it comes before m_target is read from the view.
    keepOnTerrain();
    m_target = m_view->target();
    navigateUpdate();
}

void TfrmMain::updateHover(const QPoint& position) {
    // Only while an object is drawn and with few data records, as the pick runs on every move.
    if (!hoverMarkerOn || m_inputList.size() >= 1000) {
        if (m_hoverMarker) Scene::setVisible(m_hoverMarker, false);
        return;
    }
    try {
        const QPointF pixel = m_view->windowPixel(position);
        // A square reaching 2 pixels to each side of the cursor, so that thin or small objects
        // need not be hit exactly. pickAt uses the same square.
        const auto hits = PickObjects(m_scene, m_view->camera(), pixel.x() - 2, pixel.y() - 2, pixel.x() + 2, pixel.y() + 2);
        // With nothing under the cursor the marker stays at the last box or sphere found.
        if (hits.empty()) return;
        if (isBoxOrSphere(getFromHint(hits.front().info.hint, 4))) {
            auto* marker = dynamic_cast<osg::MatrixTransform*>(m_hoverMarker);
            if (marker) marker->setMatrix(osg::Matrix::translate(objectPosition(hits.front().object)));
            Scene::setVisible(m_hoverMarker, true);
        }
    } catch (...) {
        // The marker is only a help; a failed pick leaves it as it was.
    }
}

// Lowers or raises the target to the terrain beneath it. The eye stays where it is, so the view
// tilts rather than shifts.
void TfrmMain::keepOnTerrain() {
    if (!zSnap || !m_model) return;
    osg::Vec3 t = m_view->target();
    t.y() = m_model->getTerrainZ(t.x(), t.z());
    m_view->lookAt(m_view->eye(), t);
}

void TfrmMain::followFocusArea() {
    if (!m_focusShown || !m_terrain) return;
    // The cell under the target, as the focus area is centred on it.
    const osg::Vec3 t = m_view->target();
    const GridCell cell = CellAt(*m_terrain, t.x(), t.z()); // frame39: the cell the lookups name
    const int row = cell.row, column = cell.column;
    // The limits are inclusive: with rows 10 to 30 in focus, row 30 leaves the area as it is and
    // row 31 has the height field updated. This keeps the slow update from running on every small
    // move.
    if (row >= m_focus.rowMin && row <= m_focus.rowMax && column >= m_focus.colMin && column <= m_focus.colMax) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    updateHeightField2();
    QApplication::restoreOverrideCursor();
}

void TfrmMain::showPickLabel() {
    // Hidden before the tests below, so that no old label is left when the pick is gone or is
    // neither a box nor a sphere.
    if (m_pickLabel) Scene::setVisible(m_pickLabel, false);
    if (!m_pick || !isBoxOrSphere(getFromHint(Scene::info(m_pick).hint, 4))) return;
    const QString code = getFromHint(Scene::info(m_pick).hint, 0);
    const osg::Vec3 pixel = SceneToWindow(m_view->camera(), objectPosition(m_pick));
    const double ratio = m_view->devicePixelRatioF();
    // The projected point is in device pixels and the label is placed in logical ones. At a ratio
    // of 2, pixel 400 becomes 200, and the added 8 keeps the text clear of the object's centre.
    const QPointF at(pixel.x() / ratio + 8, pixel.y() / ratio + 8);
    if (!m_pickLabel) {
        m_pickLabel = m_scene.addHudText(at, code, Qt::white, 14, {QString(), 0, false});
        m_pickLabel->setName("GLAbsoluteHUDText3");
        return;
    }
    // The label is made once and then given its new text and place.
    if (auto* camera = dynamic_cast<osg::Group*>(m_pickLabel); camera && camera->getNumChildren() > 0)
        if (auto* geode = dynamic_cast<osg::Geode*>(camera->getChild(0)); geode && geode->getNumDrawables() > 0)
            if (auto* text = dynamic_cast<osgText::Text*>(geode->getDrawable(0))) {
                text->setText(code.toStdString(), osgText::String::ENCODING_UTF8);
                text->setPosition({float(at.x()), float(at.y()), 0});
            }
    Scene::setVisible(m_pickLabel, true);
}

// Reads the text back from the drawn label, so the result is what the user sees; it is empty while
// the label is hidden or not yet made.
QString TfrmMain::pickLabelText() const {
    if (!m_pickLabel || !Scene::isVisible(m_pickLabel)) return {};
    if (auto* camera = dynamic_cast<osg::Group*>(m_pickLabel); camera && camera->getNumChildren() > 0)
        if (auto* geode = dynamic_cast<osg::Geode*>(camera->getChild(0)); geode && geode->getNumDrawables() > 0)
            if (auto* text = dynamic_cast<const osgText::Text*>(geode->getDrawable(0)))
                return QString::fromStdString(text->getText().createUTF8EncodedString());
    return {};
}

void TfrmMain::sceneMouseUp(QMouseEvent* event) {
    // The release that ends a double click does nothing but clear the flag, which lets the next
    // press through again.
    if (m_dblClickPending) {
        m_dblClickPending = false;
        return;
    }
    log(QStringLiteral("GLSceneViewer1MouseUp"));
    if (m_pickLabel) Scene::setVisible(m_pickLabel, false);
    const QPoint at = event->position().toPoint();
    // A release counts as a click up to 4 pixels from the press in each direction; at 5 it is a
    // drag. Presses in the navigator are excluded, so its buttons do not pick what lies behind
    // them.
    const bool click = event->button() == Qt::LeftButton && !m_navPressed && pickingEnabled &&
                       std::abs(at.x() - m_mouseDownX) < 5 && std::abs(at.y() - m_mouseDownY) < 5;
    if (click) {
        // A tool that takes clicks (drawing, painting, the coordinate window) comes first.
        SceneClick c;
        const QPointF pixel = m_view->windowPixel(at);
        // If the ray meets no object, the point is taken on the horizontal plane at the target's
        // height. The hit flag then stays unset and the object empty, so a tool can tell such a
        // point from one on an object.
        if (const auto hit = FirstHitOnRay(m_scene, m_view->camera(), pixel.x(), pixel.y())) {
            c.point = hit->point;
            c.hit = true;
            c.object = objectOfNode(hit->object);
        } else if (const auto level = RayOnPlane(m_view->camera(), pixel.x(), pixel.y(), 1, m_view->target().y())) {
            c.point = *level;
        }
        c.button = event->button();
        c.modifiers = event->modifiers();
        // The pick is made only when no tool has taken the click; otherwise drawing a point would
        // also change the picked object.
        if (!offerSceneClick(c)) pickAt(at);
    }
    // A right click (not a pan) while an object is picked opens the object's context menu.
    if (event->button() == Qt::RightButton && m_objectCommands && std::abs(at.x() - m_mouseDownX) < 5 &&
        std::abs(at.y() - m_mouseDownY) < 5)
        m_objectCommands->showContextMenu(m_view->mapToGlobal(at));
    // Setting the current mode again puts back its cursor and its checked button.
    setNavMode(m_navMode);
    // With several mouse buttons down, the repetition goes on until the last one is released.
    if (m_navPressed && !QGuiApplication::mouseButtons()) m_navTimer->setEnabled(false);
    // Comes after pickAt, so the label belongs to the new pick.
    showPickLabel();
    followFocusArea();
}

void TfrmMain::sceneDoubleClick(QMouseEvent* event) {
    // One double click moves once, however many events the system makes of it.
    if (m_dblClickPending) return;
    log(QStringLiteral("GLSceneViewer1DblClick"));
    // While set, further presses and double clicks are ignored and the next release is swallowed,
    // so the end of a double click is not taken as another click that picks.
    m_dblClickPending = true;
    // The second press comes as the double click itself: it is the last press.
    m_mouseDownX = event->position().toPoint().x();
    m_mouseDownY = event->position().toPoint().y();
    // A double click on the navigator panel must not move the target to the point behind it. The
    // flag is already set, so the release is still swallowed.
    if (navAids && InNavigatorMask(NavigatorLayoutOf(m_view->height()), m_mouseDownX, m_mouseDownY)) return;
    const QPointF pixel = m_view->windowPixel(QPointF(m_mouseDownX, m_mouseDownY));
    // The new target keeps the old one's height, as the ray is met with the horizontal plane
    // through it.
    const auto on = RayOnPlane(m_view->camera(), pixel.x(), pixel.y(), 1, m_view->target().y());
    if (on) setTargetPosition(*on);
}

void TfrmMain::navigatorTick() {
    // Guards against a tick that starts while an earlier one is still at work, as when the calls
    // below let events be handled.
    if (m_navTickRunning) return;
    m_navTickRunning = true;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier), shift = modifiers.testFlag(Qt::ShiftModifier);
    // s is the step length and g the factor of the rotation. Ctrl takes s to 2 % and Shift to
    // half, with Ctrl going first; Shift turns g round and Ctrl takes a fifth of it. With both
    // held, g is -0.2 and the circle step is 5 * -0.2 = -1.
    double s = m_settings.stepSize, g = 1;
    if (ctrl) s *= 0.02;
    else if (shift) s *= 0.5;
    if (shift) g = -1;
    if (ctrl) g *= 0.2;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        // Each active button changes the placement left by the one before, so several at once add
        // up, and the view is set once at the end. Zoom is separate: it changes the focal length,
        // not the placement.
        CameraPlacement p = PlacementOf(*m_view);
        const auto active = [this](NavButton b) { return m_navActive[std::size_t(b)]; };
        if (active(NavButton::Plus)) setZoomLevel(m_focalLength + m_settings.zoomStep);
        if (active(NavButton::Minus)) setZoomLevel(m_focalLength - m_settings.zoomStep);
        if (active(NavButton::Up)) p = MoveTowardTarget(p, 0.05);
        if (active(NavButton::Down)) p = MoveTowardTarget(p, -0.05);
        if (active(NavButton::PanDown)) p = MoveForward(p, -s, false);
        if (active(NavButton::PanUp)) p = MoveForward(p, s, false);
        if (active(NavButton::PanLeft)) p = MoveSideways(p, -s);
        if (active(NavButton::PanRight)) p = MoveSideways(p, s);
        if (active(NavButton::Circle)) p = m_circle.step(p, 5 * g, CurrentAngleUnit());
        m_view->lookAt(VecOf(p.camera), VecOf(p.target));
        m_target = m_view->target();
        keepOnTerrain();
        navigateUpdate();
    }
    followFocusArea();
    m_navTickRunning = false;
}

void TfrmMain::sceneWheel(QWheelEvent* event) {
    const int steps = event->angleDelta().y();
    if (steps == 0) return;
    // Only the direction of the turn counts, not its size, so each wheel event is one zoom step.
    setZoomLevel(WheelFocalLength(m_focalLength, steps > 0));
}

// Finds the model's object for a scene node. The hint gives the class in field 4 and a position in
// field 5, but the answer is always confirmed by comparing nodes; an empty reference means that
// the node belongs to no object in the lists.
ObjectRef TfrmMain::objectOfNode(osg::Node* node) const {
    if (node == nullptr) return {};
    const QString hint = Scene::info(node).hint;
    const QString sceneClass = getFromHint(hint, 4);
    bool ok = false;
    const int position = getFromHint(hint, 5).toInt(&ok);
    // Kinds share a class (lines and edges, meshes and mesh groups): the node decides.
    for (int k = 0; k < sceneKindCount; ++k) {
        const SceneKind kind = SceneKind(k);
        if (KindClassName(kind) != sceneClass) continue;
        // The position is only a first guess: for 7, index 6 is tried and then 7, in each kind
        // with that class. A wrong guess costs nothing, as the search through the kind's nodes
        // follows.
        if (ok)
            for (const int index : {position - 1, position})
                if (nodeOf({kind, index}) == node) return {kind, index};
        const auto& nodes = m_nodes[std::size_t(k)];
        const auto at = std::find(nodes.begin(), nodes.end(), node);
        if (at != nodes.end()) return {kind, int(at - nodes.begin())};
    }
    return {};
}

// A transform's position is its translation. Other nodes, whose points lie directly in scene
// coordinates, give the centre of their bounds, and null gives the origin.
osg::Vec3 TfrmMain::objectPosition(osg::Node* node) const {
    if (auto* t = dynamic_cast<osg::MatrixTransform*>(node)) return t->getMatrix().getTrans();
    return node ? osg::Vec3(node->getBound().center()) : osg::Vec3();
}

void TfrmMain::moveObjectTo(osg::Node* node, const osg::Vec3& position) {
    auto* t = dynamic_cast<osg::MatrixTransform*>(node);
    if (t == nullptr) return;
    // Taken before the matrix is changed, since objectPosition reads that same matrix.
    const osg::Vec3 change = position - objectPosition(node);
    osg::Matrix m = t->getMatrix();
    // Replaces the translation only; the object's rotation and scale are kept.
    m.setTrans(position);
    t->setMatrix(m);
    // The model's nodes move as much, so that a save writes where the object shows.
    if (SceneObject* o = m_sceneModel.object(objectOfNode(node)))
        for (SceneNode& n : o->nodes) {
            n.x += change.x();
            // undefReal marks a node without a height. Adding to it would turn the mark into an
            // ordinary number, so it is left alone.
            if (n.y != float(undefReal)) n.y += change.y();
            n.z += change.z();
        }
    m_view->update();
}

// An earlier highlight must be ended before this is called, since there is room for one saved
// state only and the first object would otherwise never get its own back.
void TfrmMain::highlight(osg::Node* node) {
    if (node == nullptr) return;
    // The object's own state is kept and replaced by one that shows it in the highlight colour,
    // untextured; ending the highlight puts the kept one back.
    m_highlighted = node;
    m_savedMaterial = node->getStateSet();
    // The shallow copy shares the attributes with the original set, which is why a new material is
    // put in rather than the old one changed.
    osg::ref_ptr<osg::StateSet> lit = m_savedMaterial ? new osg::StateSet(*m_savedMaterial, osg::CopyOp::SHALLOW_COPY)
                                                      : new osg::StateSet;
    auto* material = new osg::Material;
    const QColor c = WindowsColour(m_settings.hiliteColor);
    const osg::Vec4 colour(float(c.redF()), float(c.greenF()), float(c.blueF()), 1);
    material->setDiffuse(osg::Material::FRONT_AND_BACK, colour);
    material->setAmbient(osg::Material::FRONT_AND_BACK, colour);
    material->setEmission(osg::Material::FRONT_AND_BACK, colour * 0.5f);
    // OVERRIDE makes the colour win over materials set further down in the node's subgraph.
    lit->setAttributeAndModes(material, osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
    lit->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
    node->setStateSet(lit.get());
    m_view->update();
}

void TfrmMain::endHighlight() {
    if (m_highlighted) {
        log(QStringLiteral("assigned(Pick)"));
        // The saved state may be null, which gives back a node that had no state of its own. The
        // pointer is cleared below, so a second call does nothing.
        m_highlighted->setStateSet(m_savedMaterial.get());
        m_view->update();
    }
    m_highlighted = nullptr;
    m_savedMaterial = nullptr;
}

void TfrmMain::clearPicks() {
    endHighlight();
    // Cleared before the empty pick is announced, so that the handler in createPicking does not
    // see the old node as still picked.
    m_pick = nullptr;
    setPickedObject({});
}

// Clears the old pick, chooses one of the hits near the cursor, asking when several objects
// overlap, then reports and announces it. If the user declines every candidate, nothing is left
// picked.
void TfrmMain::pickAt(const QPoint& position) {
    wr_Info(QString());
    clearPicks();
    const QPointF pixel = m_view->windowPixel(position);
    osg::Node* pick = nullptr;
    QString pickClass;
    try {
        const auto hits = PickObjects(m_scene, m_view->camera(), pixel.x() - 2, pixel.y() - 2, pixel.x() + 2, pixel.y() + 2);
        log(QStringLiteral("GetPickedObjects %1").arg(hits.size()));
        // Counts the hits other than HUD texts. With exactly one the choice is clear and no
        // question is asked.
        int k = 0;
        for (const PickHit& h : hits) {
            const QString sceneClass = getFromHint(h.info.hint, 4);
            log(QStringLiteral("Class ") + sceneClass);
            if (sceneClass != u"TGLAbsoluteHUDText") ++k;
        }
        for (const PickHit& h : hits) {
            const QString sceneClass = getFromHint(h.info.hint, 4);
            if (sceneClass == u"TGLAbsoluteHUDText") {
                log(QStringLiteral("TGLAbsoluteHUDText X"));
                // A HUD text ends the search; hits listed before it may already have given a pick,
                // and those after it are not considered.
                break;
            }
            // Points, flat texts, lines and proxies are taken as soon as they are reached, without
            // a question, even where other objects overlap them.
            if (sceneClass == u"TGLPoints" || sceneClass == u"TGLFlatText" || sceneClass == u"TGLLines" ||
                sceneClass == u"TGLProxyObject") {
                pick = h.object;
                pickClass = sceneClass;
                break;
            }
            if (k == 1) {
                pick = h.object;
                pickClass = sceneClass;
                continue;
            }
            // Overlapping objects: each candidate in turn shows the highlight and is offered.
            highlight(h.object);
            const bool yes = platform::askYesNo(QStringLiteral("Kvp 3D"),
                                                QStringLiteral("Vælg ") + getFromHint(h.info.hint, 0) + QStringLiteral(" | ") +
                                                    sceneClass + QStringLiteral(" | ") +
                                                    SceneClassToTypeName(sceneClass));
            // Ended before the next candidate is lit, so that the saved state is never
            // overwritten.
            endHighlight();
            if (yes) {
                pick = h.object;
                pickClass = sceneClass;
                break;
            }
        }
    } catch (...) {
        log(QStringLiteral("Exception"));
        // The exception may have come while a candidate was lit, and this also takes that
        // highlight off.
        clearPicks();
        wr_Info(QStringLiteral("Ingen oplysninger"));
        return;
    }
    if (pick == nullptr) return;
    const ObjectInfo info = Scene::info(pick);
    const QString code = getFromHint(info.hint, 0), typeName = SceneClassToTypeName(pickClass);
    const ObjectRef ref = objectOfNode(pick);
    m_pick = pick;
    // The distance from the point under the cursor to the object's position, which a later drag
    // adds back. With no hit it is zero, and a drag then puts the object's position right under
    // the cursor.
    if (const auto hit = FirstHitOnRay(m_scene, m_view->camera(), pixel.x(), pixel.y()))
        m_grabOffset = objectPosition(pick) - hit->point;
    else
        m_grabOffset = {};
    // An object without a code gets neither a status text nor a highlight, but it still becomes
    // the picked object below.
    if (!code.isEmpty()) {
        log(QStringLiteral("Pick: ") + pickClass);
        if (pickClass == u"TGLPoints") {
            const SceneObject* o = m_sceneModel.object(ref);
            wr_Info(QStringLiteral("Valgt: %1 | %2 | %3 | %4")
                        .arg(code, getFromHint(info.hint, 5))
                        .arg(o ? int(o->nodes.size()) : 0)
                        .arg(typeName));
        } else if (pickClass == u"TGLFlatText") {
            wr_Info(QStringLiteral("Valgt: %1 | %2 | %3").arg(code, getFromHint(info.hint, 5), typeName));
        } else if (pickClass == u"TGLProxyObject") {
            wr_Info(QStringLiteral("Valgt: %1 | %2").arg(code, typeName));
        } else {
            if (pickClass != u"TGLFreeForm") highlight(pick);
            wr_Info(QStringLiteral("Valgt: %1 | %2 | %3").arg(getFromHint(info.hint, 1), code, typeName));
        }
    }
    // Announced last, when m_pick, the grab offset and the highlight are in place for those who
    // listen.
    setPickedObject(ref);
}

} // namespace kvp::viewer3d
