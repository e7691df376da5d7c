#pragma once
// The camera's moves by keys, mouse drags and the on-screen navigator, as plain geometry on
// the camera and its target (scene axes, Y up), and the navigator's layout and hit tests in
// screen pixels (origin top left).
#include "common/geometry/angle_units.h"
#include "viewer3d/core/cameraviews.h"

#include <array>

namespace kvp::viewer3d {

// The steps of one key tick: move (scene units), rotate (degrees or the project's angle unit)
// and height. Ctrl takes a fiftieth of the settings' values for the three, else Shift a half;
// plain keys move a tenth of the step size and take the full rotation and height steps.
struct KeySteps {
    double move = 0, rotate = 0, height = 0;
};
KeySteps KeyStepsOf(double stepSize, double rotAngle, double viewMoveStep, bool ctrl, bool shift);

// The heading the "H=" label shows: turn + 180 brought into 0..360.
double HeadingOfTurn(double turn);
// The north arrow's rotation (degrees) for the view.
double NorthArrowRotation(const CameraPlacement& p);

// The camera forward by distance along its view; with keepHeight it then goes back to its
// height. The target follows the camera's change in x and z.
CameraPlacement MoveForward(const CameraPlacement& p, double distance, bool keepHeight);
// The camera sideways by distance along its right vector; the target follows in all axes.
CameraPlacement MoveSideways(const CameraPlacement& p, double distance);
// The camera along its own up vector by distance; with target the target rises as much.
CameraPlacement LiftCamera(const CameraPlacement& p, double distance, bool target);
// Turns the view at the camera: the turn angle grows by degrees and the target is put on the
// circle around the camera at its horizontal distance, at that angle.
CameraPlacement TurnAtCamera(const CameraPlacement& p, double degrees);
// A mouse pan: camera and target by right × across and by the level view direction × along,
// both scaled by factor.
CameraPlacement PanView(const CameraPlacement& p, double across, double along, double factor);
// Looking around: the target alone by right × across and up × upwards, scaled by factor.
CameraPlacement LookAround(const CameraPlacement& p, double across, double upwards, double factor);
// The camera toward the target (positive) or away from it by fraction of each coordinate's
// difference.
CameraPlacement MoveTowardTarget(const CameraPlacement& p, double fraction);

// An orbit of the camera around the target at a constant height: its start distance and
// direction (radians from scene x toward z) taken when it starts, its angle summed in the
// project's angle unit.
struct Orbit {
    bool running = false;
    double distance = 0, direction = 0, angle = 0;
    void start(const CameraPlacement& p);
    // Adds delta (angle unit) and places the camera on the orbit.
    CameraPlacement step(const CameraPlacement& p, double delta, AngleUnit unit);
};

// The zoom by the wheel: up adds 5 to the focal length, down takes 5 only while it is above 20.
double WheelFocalLength(double focal, bool up);

// The navigator's nine buttons.
enum class NavButton { Plus, Minus, Up, Down, PanUp, PanDown, PanLeft, PanRight, Circle };
inline constexpr int navButtonCount = 9;

struct NavigatorLayout {
    double northX = 0, northY = 0;
    std::array<double, navButtonCount> x{}, y{};
    // The panel behind the buttons: its centre and size.
    double maskX = 0, maskY = 0, maskWidth = 0, maskHeight = 0;
};
// The layout for a view viewHeight pixels high: the north arrow 128 pixels wide, the buttons 24.
NavigatorLayout NavigatorLayoutOf(int viewHeight);
// Strictly within 20 pixels of a centre in x and in y.
bool NearCentre(double cx, double cy, double x, double y);
// The press area of the navigator.
bool InNavigatorArea(const NavigatorLayout& l, double x, double y);
bool InNavigatorMask(const NavigatorLayout& l, double x, double y);
// The buttons under the cursor (more than one where two lie close).
std::array<bool, navButtonCount> NavButtonsAt(const NavigatorLayout& l, double x, double y);
// What the status bar says over a button.
const char* NavButtonText(NavButton b);

} // namespace kvp::viewer3d
