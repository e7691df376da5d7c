// The keyboard, polled every 50 ms: the keys held at a tick move the camera, the target or the
// picked box, switch the mouse's navigation mode and run the commands of other tools (once a
// press). Keys act only while one of the viewer's windows is in front.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/viewplacement.h"

#include "common/data/suitestate.h"
#include "common/geometry/geometry_state.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/drawingwindow.h"
#include "viewer3d/windows/flightpanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <osg/MatrixTransform>

namespace kvp::viewer3d {

// Keeps the held keys as the application's key events pass; it takes none of them.
class KeyFilter : public QObject {
public:
    // Only a reference is kept, so the HeldKeys must outlive the filter's work.
    KeyFilter(HeldKeys& keys, QObject* parent) : QObject(parent), m_keys(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // A key held down repeats as events flagged auto-repeat. Passing them over, for press
            // and release alike, keeps the key held without a break and a repeat from counting as
            // a new press.
            if (!key->isAutoRepeat()) m_keys.press(key->key());
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) m_keys.release(key->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Once another program is in front, the release of a key goes there, so a key still
            // held would otherwise go on acting after the return.
            m_keys.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HeldKeys& m_keys;
};

void TfrmMain::createKeyboard() {
    m_keyFilter = new KeyFilter(m_keys, this);
    qApp->installEventFilter(m_keyFilter);
    m_keyPoll = new KeyPoll([this] { HandleKeys(); }, 50, this);
    m_keyPoll->start();
}

// Climbs from the active window through its parents, so a tool window whose parents lead to this
// one counts too. With no active window the loop never starts and the keys rest.
bool TfrmMain::keysActive() const {
    for (const QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

// Returns true when an arrow key was spent on the box, which makes HandleKeys leave the camera
// alone for this tick.
bool TfrmMain::handleObjectKeys(double step) {
    if (!moveFlag || !m_pick) return false;
    const QString sceneClass = getFromHint(Scene::info(m_pick).hint, 4);
    if (sceneClass != u"TGLCube" && sceneClass != u"TGLSphere") return false;
    const bool shift = m_keys.held(Qt::Key_Shift);
    osg::Vec3 p = objectPosition(m_pick);
    // Stays true for moves over the ground. A lift with Shift clears it, or the terrain snap below
    // would undo the lift at once.
    bool along = true;
    // One arrow acts per tick: with Up and Right both held and no Shift, x changes and z stays.
    if (m_keys.held(Qt::Key_Up)) {
        if (shift) p.y() += float(step);
        else p.x() += float(step);
        along = !shift;
    } else if (m_keys.held(Qt::Key_Down)) {
        if (shift) p.y() -= float(step);
        else p.x() -= float(step);
        along = !shift;
    } else if (m_keys.held(Qt::Key_Left)) {
        p.z() -= float(step);
    } else if (m_keys.held(Qt::Key_Right)) {
        p.z() += float(step);
    } else {
        return false;
    }
    if (along && zSnap && m_model) p.y() = m_model->getTerrainZ(p.x(), p.z());
    moveObjectTo(m_pick, p);
    return true;
}

void TfrmMain::HandleKeys() {
    // A command that runs its own event loop lets the timer tick again before this call is done;
    // the flag turns that tick away.
    if (!keysActive() || m_keysBusy) return;
    // Letters typed into the drawing's text or the eye list's search are no commands: they are
    // let go, so none of them acts later either.
    if ((m_drawWindow && m_drawWindow->typingText()) ||
        (m_flightPanel && m_flightPanel->ListBox1->hasFocus())) {
        m_keys.clear();
        return;
    }
    m_keysBusy = true;
    const bool ctrl = m_keys.held(Qt::Key_Control), shift = m_keys.held(Qt::Key_Shift), alt = m_keys.held(Qt::Key_Alt);
    Qt::KeyboardModifiers modifiers;
    if (ctrl) modifiers |= Qt::ControlModifier;
    if (shift) modifiers |= Qt::ShiftModifier;
    if (alt) modifiers |= Qt::AltModifier;
    const KeySteps k = KeyStepsOf(m_settings.stepSize, m_settings.rotAngle, m_settings.viewMoveStep, ctrl, shift);

    // Alt+1 shows page 0 and Alt+6 page 5. takePress is asked before the page count, so a press
    // for a page that does not exist is used up as well.
    for (int page = 0; page < 6 && alt; ++page)
        if (m_keys.takePress(Qt::Key_1 + page) && page < m_pages->count()) m_pages->setCurrentIndex(page);
    if (m_keys.held(Qt::Key_F)) setNavMode(0);
    if (m_keys.held(Qt::Key_P)) setNavMode(1);
    if (m_keys.held(Qt::Key_K)) setNavMode(2);
    // The commands of other tools, once a press.
    for (const auto& [key, command] : m_keyCommands)
        if (m_keys.takePress(key) && command) command(modifiers);

    if (handleObjectKeys(k.move)) {
        m_keysBusy = false;
        return;
    }

    if (m_keys.takePress(Qt::Key_M)) m_menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
    if (m_keys.takePress(Qt::Key_I)) openSettings();
    // The movement keys change the copy p one after the other, so Up and Right together give one
    // slanting move and a single lookAt.
    CameraPlacement p = PlacementOf(*m_view);
    const CameraPlacement before = p;
    bool arrow = true;
    if (m_keys.held(Qt::Key_Up)) p = alt ? LiftCamera(p, k.height, true) : MoveForward(p, k.move, true);
    else if (m_keys.held(Qt::Key_Down)) p = alt ? LiftCamera(p, -k.height, true) : MoveForward(p, -k.move, true);
    else arrow = false;
    if (m_keys.held(Qt::Key_Left)) {
        p = alt ? TurnAtCamera(p, -k.rotate) : MoveSideways(p, -k.move);
        arrow = true;
    } else if (m_keys.held(Qt::Key_Right)) {
        p = alt ? TurnAtCamera(p, k.rotate) : MoveSideways(p, k.move);
        arrow = true;
    }
    // Zoom does not go through p, so it works without a camera move. With Ctrl a zoomStep of 5
    // becomes 0.5.
    if (m_keys.held(Qt::Key_PageUp)) setZoomLevel(m_focalLength + m_settings.zoomStep * (ctrl ? 0.1 : 1));
    if (m_keys.held(Qt::Key_PageDown)) setZoomLevel(m_focalLength - m_settings.zoomStep * (ctrl ? 0.1 : 1));

    if (m_keys.held(Qt::Key_B)) p.target[1] -= float(k.move);
    if (m_keys.held(Qt::Key_G)) p.target[1] += float(k.move);
    if (m_keys.held(Qt::Key_V)) p = LiftCamera(p, k.height, false);
    if (m_keys.held(Qt::Key_C)) p = LiftCamera(p, -k.height, false);
    if (m_keys.held(Qt::Key_A)) p = MoveTowardTarget(p, 0.05);
    if (m_keys.held(Qt::Key_Z)) p = MoveTowardTarget(p, -0.05);
    if (m_keys.held(Qt::Key_H)) p = m_orbit.step(p, k.rotate, CurrentAngleUnit());
    else if (m_keys.held(Qt::Key_N)) p = m_orbit.step(p, -k.rotate, CurrentAngleUnit());
    else m_orbit.running = false;

    // A tick that left p alone compares equal and costs no new view.
    if (p.camera != before.camera || p.target != before.target) {
        m_view->lookAt(VecOf(p.camera), VecOf(p.target));
        // m_target is read back from the view after this, so it takes in what the terrain check
        // changed. The letter keys pressed alone skip the check and keep the height they set.
        if (arrow) keepOnTerrain();
        m_target = m_view->target();
        navigateUpdate();
        if (arrow) followFocusArea();
        addVideoFrame(); // while recording
    }
    // A return added after the flag is set must clear it too, as the one after handleObjectKeys
    // does, or the keys stay dead.
    m_keysBusy = false;
}

} // namespace kvp::viewer3d
