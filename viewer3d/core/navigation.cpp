/*
 * Computes new camera and target positions for moving, turning, panning and circling, and lays out
 * the on-screen navigator with its hit tests. The movements take a placement and return a changed
 * one, working in doubles and rounding to float at the end. Orbit alone keeps state from one call
 * to the next. The hit tests read a layout made for one view height, so a new height needs a new
 * layout.
 */
#include "viewer3d/core/navigation.h"

#include "common/geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace kvp::viewer3d {

namespace {

using V = std::array<double, 3>;

V of(const std::array<float, 3>& a) {
    return {a[0], a[1], a[2]};
}
std::array<float, 3> back(const V& v) {
    return {float(v[0]), float(v[1]), float(v[2])};
}
V minus(const V& a, const V& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
V plus(const V& a, const V& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
V times(const V& a, double f) {
    return {a[0] * f, a[1] * f, a[2] * f};
}
V cross(const V& a, const V& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V unit(const V& a) {
    const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    // A zero vector comes back as zero instead of being divided by 0; frameOf and PanView rely on
    // this.
    return l > 0 ? times(a, 1 / l) : a;
}

constexpr double degrees = 180 / std::numbers::pi;

// The camera's view, right and up vectors toward the target (the right one level).
struct Frame {
    V forward, right, up;
};
// For a view along x the right vector is z and the up vector is y.
Frame frameOf(const CameraPlacement& p) {
    Frame f;
    f.forward = unit(minus(of(p.target), of(p.camera)));
    f.right = unit(cross(f.forward, {0, 1, 0}));
    // Looking straight down or up: the right vector of the view along scene z.
    if (f.right[0] == 0 && f.right[1] == 0 && f.right[2] == 0) f.right = {0, 0, 1};
    f.up = cross(f.right, f.forward);
    return f;
}

} // namespace

KeySteps KeyStepsOf(double stepSize, double rotAngle, double viewMoveStep, bool ctrl, bool shift) {
    // Ctrl wins when both keys are held. With a stepSize of 100 the step is 2 with ctrl, 50 with
    // shift and 10 with neither; shift lengthens the step but halves the angle.
    if (ctrl) return {stepSize * 0.02, rotAngle * 0.02, viewMoveStep * 0.02};
    if (shift) return {stepSize * 0.5, rotAngle * 0.5, viewMoveStep * 0.5};
    return {stepSize * 0.1, rotAngle, viewMoveStep};
}

// One correction each way is enough for turns from -540 to 540. 270 gives 450 and then 90, while
// 180 gives 360, which is not brought to 0.
double HeadingOfTurn(double turn) {
    double h = turn + 180;
    if (h < 0) h += 360;
    if (h > 360) h -= 360;
    return h;
}

double NorthArrowRotation(const CameraPlacement& p) {
    const double dx = double(p.target[0]) - p.camera[0], dz = double(p.target[2]) - p.camera[2];
    double r = dx != 0 ? std::atan(dz / dx) * degrees : (dz >= 0 ? 90.0 : -90.0);
    // The arctangent covers only half a circle, so the sign of dx picks the half: a target
    // straight along +x gives 180, one along +z gives 270.
    if (dx >= 0) r += 180;
    else if (dz >= 0) r += 360;
    return r;
}

CameraPlacement MoveForward(const CameraPlacement& p, double distance, bool keepHeight) {
    const Frame f = frameOf(p);
    V camera = plus(of(p.camera), times(f.forward, distance));
    if (keepHeight) camera[1] = p.camera[1];
    const V change = minus(camera, of(p.camera));
    V target = of(p.target);
    // The target takes only the level part of the move and keeps its height, even when the camera
    // climbs or sinks along the view.
    target[0] += change[0];
    target[2] += change[2];
    return {back(camera), back(target)};
}

CameraPlacement MoveSideways(const CameraPlacement& p, double distance) {
    const V move = times(frameOf(p).right, distance);
    return {back(plus(of(p.camera), move)), back(plus(of(p.target), move))};
}

CameraPlacement LiftCamera(const CameraPlacement& p, double distance, bool target) {
    CameraPlacement out = p;
    // The up vector leans with the view, so a tilted camera also shifts sideways in plan, while
    // the target moves straight up.
    out.camera = back(plus(of(p.camera), times(frameOf(p).up, distance)));
    if (target) out.target[1] = float(p.target[1] + distance);
    return out;
}

CameraPlacement TurnAtCamera(const CameraPlacement& p, double turnDegrees) {
    // The plan distance is kept, so the target swings on a level circle around the camera at its
    // own height.
    const double d = std::hypot(double(p.target[0]) - p.camera[0], double(p.target[2]) - p.camera[2]);
    const double a = (CameraTurnAngle(p) + turnDegrees) / degrees;
    CameraPlacement out = p;
    out.target[0] = float(p.camera[0] + d * std::cos(a));
    out.target[2] = float(p.camera[2] + d * std::sin(a));
    return out;
}

CameraPlacement PanView(const CameraPlacement& p, double across, double along, double factor) {
    const Frame f = frameOf(p);
    V level = minus(of(p.target), of(p.camera));
    level[1] = 0;
    // Looking straight down or up leaves no level direction, and "along" then moves nothing.
    level = unit(level);
    const V move = plus(times(f.right, across * factor), times(level, along * factor));
    return {back(plus(of(p.camera), move)), back(plus(of(p.target), move))};
}

CameraPlacement LookAround(const CameraPlacement& p, double across, double upwards, double factor) {
    const Frame f = frameOf(p);
    // The move is at right angles to the view, so the target also gets farther away: 30 off and
    // moved 40, it ends 50 off.
    const V move = plus(times(f.right, across * factor), times(f.up, upwards * factor));
    return {p.camera, back(plus(of(p.target), move))};
}

CameraPlacement MoveTowardTarget(const CameraPlacement& p, double fraction) {
    const V c = of(p.camera);
    // 0.5 halves the distance, 1 puts the camera on the target and a negative fraction backs away.
    return {back(plus(c, times(minus(of(p.target), c), fraction))), p.target};
}

void Orbit::start(const CameraPlacement& p) {
    const double dx = double(p.camera[0]) - p.target[0], dz = double(p.camera[2]) - p.target[2];
    distance = std::hypot(dx, dz);
    direction = Direction(dx, dz);
    angle = 0;
    running = true;
}

CameraPlacement Orbit::step(const CameraPlacement& p, double delta, AngleUnit unit) {
    if (!running) start(p);
    // The turn is summed from the start and applied to the starting distance and direction, so
    // rounding to float does not build up. The sum is read in the unit of the current call, so the
    // unit must stay the same during a run.
    angle += delta;
    double x = 0, z = 0;
    PolarPoint(x, z, p.target[0], p.target[2], distance, direction, AngleToRad(angle, unit));
    CameraPlacement out = p;
    out.camera[0] = float(x);
    out.camera[2] = float(z);
    return out;
}

double WheelFocalLength(double focal, bool up) {
    if (up) return focal + 5;
    return focal > 20 ? focal - 5 : focal;
}

NavigatorLayout NavigatorLayoutOf(int viewHeight) {
    const double northWidth = 128, button = 24;
    const double u = northWidth / 2 + button + 4, h = viewHeight;
    NavigatorLayout l;
    l.northX = u;
    l.northY = h - u;
    // In the same order as the texts of NavButtonText. For a height of 600, u is 92, the north
    // arrow is at (92, 508) and the mask covers x 0 to 228 and y 412 to 600.
    const double places[navButtonCount][2] = {
        {u + 80, h - u - 32}, {u + 112, h - u - 32}, {u + 80, h - u + 32}, {u + 112, h - u + 32},
        {u, h - u - 72},      {u, h - u + 72},       {u - 72, h - u},      {u + 72, h - u},
        {u - 65, h - u + 65}};
    for (int i = 0; i < navButtonCount; ++i) {
        l.x[std::size_t(i)] = places[i][0];
        l.y[std::size_t(i)] = places[i][1];
    }
    l.maskWidth = u + 112 + button;
    l.maskHeight = u + 72 + button;
    l.maskX = l.maskWidth / 2;
    l.maskY = h - l.maskHeight / 2;
    return l;
}

bool NearCentre(double cx, double cy, double x, double y) {
    return std::fabs(x - cx) < 20 && std::fabs(y - cy) < 20;
}

bool InNavigatorArea(const NavigatorLayout& l, double x, double y) {
    // Bounded only to the right and above; the mask test below is closed on all four sides.
    return x < l.x[std::size_t(NavButton::Minus)] + 20 && y > l.y[std::size_t(NavButton::PanUp)] - 20;
}

bool InNavigatorMask(const NavigatorLayout& l, double x, double y) {
    return std::fabs(x - l.maskX) < l.maskWidth / 2 && std::fabs(y - l.maskY) < l.maskHeight / 2;
}

std::array<bool, navButtonCount> NavButtonsAt(const NavigatorLayout& l, double x, double y) {
    std::array<bool, navButtonCount> over{};
    // Neighbours 32 apart each reach 20 to both sides, so a point between them can be over two
    // buttons at once.
    for (std::size_t i = 0; i < over.size(); ++i) over[i] = NearCentre(l.x[i], l.y[i], x, y);
    return over;
}

const char* NavButtonText(NavButton b) {
    static const char* const texts[navButtonCount] = {"Zoom ind", "Zoom ud", "Flyt tættere på", "Flyt væk fra", "Op",
                                                      "Ned",      "Venstre", "Højre",           "Roter"};
    return texts[int(b)];
}

} // namespace kvp::viewer3d
