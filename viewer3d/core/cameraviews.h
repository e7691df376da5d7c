#pragma once
// The camera's standard views around the target: seen from the north, south, east or west at
// the same horizontal distance, the camera's height kept (or, for a level view, the target's).
// Scene axes: Y up; north looks along +x from a camera at target.x − d.
#include <array>

namespace kvp::viewer3d {

struct CameraPlacement {
    std::array<float, 3> camera{}, target{};
};

// The button tags: 0 "S", 1 "N", 2 "Ø", 3 "V".
enum class StandardView { South = 0, North = 1, East = 2, West = 3 };

CameraPlacement StandardViewOf(const CameraPlacement& now, StandardView view, bool level);

// Camera and target exchanged; twice gives back the first placement.
CameraPlacement Exchanged(const CameraPlacement& now);

// The camera a twentieth of its offset from the target closer to it, or as far away.
CameraPlacement MovedTowardTarget(const CameraPlacement& now, bool closer);

// The camera's heading toward the target (degrees from the scene x axis toward z, the quadrant
// of dx < 0, dz > 0 reading 450 to 540) and its elevation angle.
double CameraTurnAngle(const CameraPlacement& now);
double CameraPitchAngle(const CameraPlacement& now);

// The width and height of the target's sprite in the scene at a zoom level, so that it keeps
// its size on the screen while zooming.
double TargetSpriteSize(int targetPointSize, double focalLength);

} // namespace kvp::viewer3d
