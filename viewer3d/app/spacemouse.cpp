// The 3D mouse of the main window: the space navigator daemon read through libspnav (its
// socket watched by the event loop), the device label on the "Kamera" page, button 1 back to
// a fixed view, and the cap's motion as pan, zoom and orbit of the camera.
#include "viewer3d/app/mainwindow.h"

#include "viewer3d/scene/sceneview.h"

#include <QLabel>
#include <QSocketNotifier>
#include <QVBoxLayout>

#include <spnav.h>

namespace kvp::viewer3d {

namespace {

// The daemon's device kinds as the type numbers the viewer knows.
int typeNumber(int spnavType) {
    // Several daemon kinds share a number: both SNAV kinds give 6 and both SPILOT kinds give 29. A
    // kind not listed gives 0, the same number deviceNumber reports when the daemon is not open.
    switch (spnavType) {
    case SPNAV_DEV_SNAV:
    case SPNAV_DEV_SNAVNB:
        return 6;
    case SPNAV_DEV_SEXP:
        return 4;
    case SPNAV_DEV_STRAVEL:
        return 25;
    case SPNAV_DEV_SPILOT:
    case SPNAV_DEV_SPILOTPRO:
        return 29;
    default:
        return 0;
    }
}

// Holds the daemon connection for as long as it lives. The notifier exists only when the
// connection opened, so m_notifier doubles as the test in setConnected.
class SpnavSource : public SpaceMouseSource {
public:
    // spnav_open gives -1 on failure; the source then stays an empty shell. The notifier starts
    // switched off, so no event is read before setConnected(true), when the manager's callbacks
    // can be in place.
    SpnavSource() : m_open(spnav_open() != -1) {
        if (!m_open) return;
        m_notifier = std::make_unique<QSocketNotifier>(spnav_fd(), QSocketNotifier::Read);
        m_notifier->setEnabled(false);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    }
    // The notifier goes first, since it watches the descriptor that spnav_close closes.
    ~SpnavSource() override {
        m_notifier.reset();
        if (m_open) spnav_close();
    }
    bool installed() const override { return m_open; }
    int deviceNumber() const override { return m_open ? typeNumber(spnav_dev_type()) : 0; }
    void setConnected(bool on) override {
        if (m_notifier) m_notifier->setEnabled(on);
    }

private:
    void readEvents() {
        spnav_event e;
        // One activation can stand for several queued events, so the loop runs until the queue is
        // empty.
        while (spnav_poll_event(&e) > 0) {
            switch (e.type) {
            case SPNAV_EVENT_MOTION: {
                // The daemon's z points into the screen; the viewer's toward the user.
                SpaceTranslation t;
                SpaceRotation r;
                // Both the shift along z and the turn about it change sign: a z of 100 from the
                // daemon goes on as -100.
                SpaceAxesToMotion(
                    {e.motion.x, e.motion.y, -e.motion.z, e.motion.rx, e.motion.ry, -e.motion.rz}, t, r);
                if (motion) motion(t, r);
                break;
            }
            case SPNAV_EVENT_BUTTON:
                if (key)
                    key(e.button.bnum + 1,
                        e.button.press ? SpaceMouseKeyState::Pressed : SpaceMouseKeyState::Released);
                break;
            case SPNAV_EVENT_DEV:
                if (deviceChanged) deviceChanged();
                break;
            default:
                break;
            }
        }
    }

    bool m_open;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

osg::Vec3 vec(const std::array<float, 3>& a) {
    return {a[0], a[1], a[2]};
}

std::array<float, 3> arr(const osg::Vec3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace

void TfrmMain::createSpaceMouse() {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label26"));
    if (QWidget* page = findChild<QWidget*>(QStringLiteral("KameraPage"))) {
        label->setParent(page);
        // Placed before the layout's last item, so that item stays at the bottom of the page.
        if (auto* layout = qobject_cast<QVBoxLayout*>(page->layout()))
            layout->insertWidget(layout->count() - 1, label);
    }
    init_3Dx(std::make_unique<SpnavSource>());
}

void TfrmMain::init_3Dx(std::unique_ptr<SpaceMouseSource> source) {
    free_3Dx();
    // The callbacks are set before setEnabled, so the first event already finds them; the last
    // call fills the label for the device found.
    m_spaceMouse = std::make_unique<SpaceMouseManager>(std::move(source));
    m_spaceMouse->onDeviceChanged = [this] { spaceMouseDeviceChanged(); };
    m_spaceMouse->onKeyPress = [this](int key, SpaceMouseKeyState state) { spaceMouseKey(key, state); };
    m_spaceMouse->onInput = [this](const SpaceTranslation& t, const SpaceRotation& r) {
        spaceMouseInput(t, r);
    };
    m_spaceMouse->setEnabled(true);
    spaceMouseDeviceChanged();
}

void TfrmMain::free_3Dx() {
    m_spaceMouse.reset();
}

void TfrmMain::spaceMouseDeviceChanged() {
    if (auto* label = findChild<QLabel*>(QStringLiteral("Label26")))
        label->setText(SpaceMouseLabel(m_spaceMouse.get()));
}

// Only the press counts, not the release, so one push places the camera once: eye 2 up and 10
// along z from a target at the origin.
void TfrmMain::spaceMouseKey(int key, SpaceMouseKeyState state) {
    if (key != 1 || state != SpaceMouseKeyState::Pressed) return;
    m_target = {0, 0, 0};
    placeCamera({0, 2, 10}, m_target);
}

// Each motion is one step from the view's present eye and target, so steps add up. m_target is
// stored too, because the terrain tools work at that point.
void TfrmMain::spaceMouseInput(const SpaceTranslation& t, const SpaceRotation& r) {
    const CameraPose moved = NavigationStep({arr(m_view->eye()), arr(m_view->target())}, t, r);
    m_target = vec(moved.target);
    placeCamera(vec(moved.camera), m_target);
}

} // namespace kvp::viewer3d
