#pragma once
// The 3D mouse: a six-axis cap with buttons. A source delivers its device changes, key
// presses and motion (translation and angle-axis rotation); the input manager passes them on
// as three plain events; NavigationStep turns one motion into the camera's pan, zoom and orbit.
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace kvp::viewer3d {

enum class SpaceMouseType { Unknown, SpaceNavigator, SpaceExplorer, SpaceTraveler, SpacePilot };
// The device's type number: 6, 4, 25, 29 name a known device; any other is Unknown.
SpaceMouseType SpaceMouseTypeOf(int number);
QString SpaceMouseName(SpaceMouseType type);

enum class SpaceMouseKeyState { Pressed, Released };

struct SpaceTranslation {
    double X = 0, Y = 0, Z = 0;
};
// The axis and the angle turned about it.
struct SpaceRotation {
    double X = 0, Y = 0, Z = 0, Angle = 0;
};

// The device's six axes (x, y, z right, up, toward the user; rx, ry, rz about them) as a
// translation and an angle-axis rotation: the rotation's angle is the length of (rx, ry, rz),
// its axis that vector made unit length.
void SpaceAxesToMotion(const std::array<int, 6>& axes, SpaceTranslation& translation,
                       SpaceRotation& rotation);

// What a 3D-mouse driver offers. A source that is not installed never calls its handlers.
class SpaceMouseSource {
public:
    virtual ~SpaceMouseSource() = default;
    virtual bool installed() const = 0;
    virtual int deviceNumber() const = 0;
    // Connects to the device or lets it go.
    virtual void setConnected(bool on) = 0;

    std::function<void()> deviceChanged;
    std::function<void(int key, SpaceMouseKeyState state)> key;
    std::function<void(const SpaceTranslation&, const SpaceRotation&)> motion;
};

// A source driven by the caller (tests, and a viewer with no driver behind it).
class ScriptedSpaceMouse : public SpaceMouseSource {
public:
    explicit ScriptedSpaceMouse(bool installed = true, int deviceNumber = 6)
        : m_installed(installed), m_number(deviceNumber) {}
    bool installed() const override { return m_installed; }
    int deviceNumber() const override { return m_number; }
    void setConnected(bool on) override { connected = on; }
    void changeDevice() {
        if (m_installed && deviceChanged) deviceChanged();
    }
    void press(int code, SpaceMouseKeyState state) {
        if (m_installed && key) key(code, state);
    }
    void move(const SpaceTranslation& t, const SpaceRotation& r) {
        if (m_installed && motion) motion(t, r);
    }
    bool connected = false;

private:
    bool m_installed;
    int m_number;
};

// Holds a source and passes its events on; without a source (or one not installed) it is not
// installed, its type is Unknown and no event comes.
class SpaceMouseManager {
public:
    explicit SpaceMouseManager(std::unique_ptr<SpaceMouseSource> source);
    ~SpaceMouseManager();
    SpaceMouseManager(const SpaceMouseManager&) = delete;
    SpaceMouseManager& operator=(const SpaceMouseManager&) = delete;

    bool installed() const { return m_source && m_source->installed(); }
    SpaceMouseType deviceType() const;
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    std::function<void()> onDeviceChanged;
    std::function<void(int key, SpaceMouseKeyState state)> onKeyPress;
    std::function<void(const SpaceTranslation&, const SpaceRotation&)> onInput;

private:
    std::unique_ptr<SpaceMouseSource> m_source;
    bool m_enabled = false;
};

// The label of the camera page: "<device> - OK", or "3D-navigator ikke tilsluttet".
QString SpaceMouseLabel(const SpaceMouseManager* manager);

// Camera and target in scene coordinates (Y up).
struct CameraPose {
    std::array<float, 3> camera{0, 0, 10}, target{0, 0, 0};
};
// One motion of the cap, in single precision: pan along the view's side, up and forward axes
// (-0.01 x, 0.01 z, 0.01 y), zoom by 1 + 0.0001 y (the distance divided by it), then orbit about
// the target, turning by -0.02·rz·angle degrees around the vertical and tilting by
// -0.02·rx·angle degrees around the view's side axis; a tilt that would bring the camera within
// 1 degree of straight above or below the target is left out.
CameraPose NavigationStep(const CameraPose& pose, const SpaceTranslation& t, const SpaceRotation& r);

} // namespace kvp::viewer3d
