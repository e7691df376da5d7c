/*
 * Passes 3D mouse events from a source to the viewer and turns cap motion into camera movement.
 * SpaceMouseManager hooks its own handlers into the source and forwards each event to whichever
 * callback is set at that moment. SpaceAxesToMotion changes raw axis values into a translation and
 * an angle-axis rotation. NavigationStep takes such a pair and a pose and returns the new pose,
 * without keeping any state between calls.
 */
#include "viewer3d/core/spacemouse.h"

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

SpaceMouseType SpaceMouseTypeOf(int number) {
    switch (number) {
    case 6:
        return SpaceMouseType::SpaceNavigator;
    case 4:
        return SpaceMouseType::SpaceExplorer;
    case 25:
        return SpaceMouseType::SpaceTraveler;
    case 29:
        return SpaceMouseType::SpacePilot;
    default:
        return SpaceMouseType::Unknown;
    }
}

QString SpaceMouseName(SpaceMouseType type) {
    // Indexed by the enum's value, so the names must stay in the order of SpaceMouseType.
    static const char* names[] = {"Unknown", "Space Navigator", "Space Explorer", "Space Traveler",
                                  "Space Pilot"};
    return QLatin1String(names[int(type)]);
}

void SpaceAxesToMotion(const std::array<int, 6>& a, SpaceTranslation& t, SpaceRotation& r) {
    t = {double(a[0]), double(a[1]), double(a[2])};
    const double length = std::sqrt(double(a[3]) * a[3] + double(a[4]) * a[4] + double(a[5]) * a[5]);
    // A zero vector has no direction, and dividing by its length would give NaN. Otherwise axes
    // (0, 3, 4) give the axis (0, 0.6, 0.8) and angle 5; axis times angle gives the raw values
    // back.
    if (length == 0) {
        r = {};
        return;
    }
    r = {a[3] / length, a[4] / length, a[5] / length, length};
}

SpaceMouseManager::SpaceMouseManager(std::unique_ptr<SpaceMouseSource> source) : m_source(std::move(source)) {
    if (!installed()) return;
    m_source->deviceChanged = [this] {
        if (onDeviceChanged) onDeviceChanged();
    };
    m_source->key = [this](int key, SpaceMouseKeyState state) {
        if (onKeyPress) onKeyPress(key, state);
    };
    m_source->motion = [this](const SpaceTranslation& t, const SpaceRotation& r) {
        if (onInput) onInput(t, r);
    };
}

// The handlers hold this, so they are taken out of the source after it has been disconnected.
SpaceMouseManager::~SpaceMouseManager() {
    if (!installed()) return;
    setEnabled(false);
    m_source->deviceChanged = nullptr;
    m_source->key = nullptr;
    m_source->motion = nullptr;
}

SpaceMouseType SpaceMouseManager::deviceType() const {
    return installed() ? SpaceMouseTypeOf(m_source->deviceNumber()) : SpaceMouseType::Unknown;
}

// The state is remembered even when nothing is installed; the source hears only of real changes.
void SpaceMouseManager::setEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    if (installed()) m_source->setConnected(on);
}

QString SpaceMouseLabel(const SpaceMouseManager* manager) {
    if (manager && manager->installed())
        return SpaceMouseName(manager->deviceType()) + QStringLiteral(" - OK");
    return QStringLiteral("3D-navigator ikke tilsluttet");
}

namespace {

struct V {
    float x = 0, y = 0, z = 0;
    V operator+(const V& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(const V& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(float f) const { return {x * f, y * f, z * f}; }
    float dot(const V& o) const { return x * o.x + y * o.y + z * o.z; }
    V cross(const V& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float length() const { return std::sqrt(dot(*this)); }
    // A zero vector comes back unchanged instead of being divided by 0.
    V unit() const {
        const float l = length();
        return l > 0 ? *this * (1 / l) : *this;
    }
};

V v(const std::array<float, 3>& a) {
    return {a[0], a[1], a[2]};
}

std::array<float, 3> a(const V& v) {
    return {v.x, v.y, v.z};
}

// The camera's side, up and forward axes.
struct Frame {
    V side, up, forward;
};

Frame frameOf(const V& camera, const V& target) {
    Frame f;
    f.forward = (target - camera).unit();
    // Looking straight up or down, the y axis has no part across the view and would give a zero up
    // vector, so x helps instead.
    const bool vertical =
        std::fabs(f.forward.x) == 0 && std::fabs(f.forward.y) == 1 && std::fabs(f.forward.z) == 0;
    const V helper = vertical ? V{1, 0, 0} : V{0, 1, 0};
    f.up = (helper - f.forward * helper.dot(f.forward)).unit();
    // From (0, 0, 10) towards the origin, side is (-1, 0, 0). This is why the pan uses -0.01 for
    // tx: a positive tx moves the view towards +x.
    f.side = f.up.cross(f.forward);
    return f;
}

// Rodrigues' rotation of p about the unit axis k by angle (radians).
V rotate(const V& p, const V& k, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return p * c + k.cross(p) * s + k * (k.dot(p) * (1 - c));
}

constexpr float degree = float(M_PI / 180);

} // namespace

CameraPose NavigationStep(const CameraPose& pose, const SpaceTranslation& t, const SpaceRotation& r) {
    const float tx = float(t.X), ty = float(t.Y), tz = float(t.Z);
    V camera = v(pose.camera), target = v(pose.target);
    Frame f = frameOf(camera, target);
    const V pan = f.side * (-0.01f * tx) + f.up * (0.01f * tz) + f.forward * (0.01f * ty);
    camera = camera + pan;
    target = target + pan;

    // A ty of 1000 gives k = 1.1 and brings a distance of 10 down to about 9.09. When k is 0 the
    // camera lands on the target, which avoids the division.
    const float k = 1 + 0.0001f * ty;
    camera = target + (camera - target) * (k == 0 ? 0.f : 1 / k);

    f = frameOf(camera, target);
    const float angle = float(r.Angle);
    const float yaw = -0.02f * float(r.Z) * angle * degree;
    const float pitch = -0.02f * float(r.X) * angle * degree;
    // Turn about the vertical through the target and tilt about the side axis, so the camera
    // keeps its distance; positive angles move it along +side and +up.
    const V vertical{0, 1, 0};
    // The side axis is turned along with the offset, so the tilt still runs across the view after
    // the turn.
    auto orbit = [&](float p) {
        const V offset = rotate(camera - target, vertical, -yaw);
        return target + rotate(offset, rotate(f.side, vertical, -yaw).unit(), p);
    };
    V moved = orbit(pitch);
    const V fromTarget = (moved - target).unit();
    // Angle between straight up and the direction to the camera. Rounding can push y just past 1,
    // where acos gives NaN, hence the clamp.
    const float toUp = std::acos(std::clamp(fromTarget.y, -1.f, 1.f)) / degree;
    // Only the tilt is dropped; the turn about the vertical is still made.
    if (toUp < 1 || toUp > 179) moved = orbit(0);
    return {a(moved), a(target)};
}

} // namespace kvp::viewer3d
