#pragma once
// The camera running into a point box: a camera inside a box's bounds goes back by the step
// size along its view, away from the target it looks at.
#include "viewer3d/core/cameraviews.h"

#include <optional>
#include <vector>

namespace kvp::viewer3d {

struct CollisionBox {
    std::array<float, 3> min{}, max{};
};

// The placement after the camera backed off, or none when it touches no box.
std::optional<CameraPlacement> BackedOffCollision(const CameraPlacement& now,
                                                  const std::vector<CollisionBox>& boxes, double stepSize);

} // namespace kvp::viewer3d
