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

} // namespace kvp::viewer3d
