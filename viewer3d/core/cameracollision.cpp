/*
 * Tests the camera against axis-aligned boxes and, on a hit, moves it one step straight back from
 * its target. The target stays, and the new placement is not tested again, so it may still lie in
 * a box.
 */
#include "viewer3d/core/cameracollision.h"

#include <cmath>

namespace kvp::viewer3d {

namespace {

// The bounds count as inside, so a camera exactly on a face is a hit.
bool inside(const std::array<float, 3>& p, const CollisionBox& b) {
    for (int i = 0; i < 3; ++i)
        if (p[std::size_t(i)] < b.min[std::size_t(i)] || p[std::size_t(i)] > b.max[std::size_t(i)])
            return false;
    return true;
}

} // namespace

std::optional<CameraPlacement> BackedOffCollision(const CameraPlacement& now,
                                                  const std::vector<CollisionBox>& boxes, double stepSize) {
    bool hit = false;
    for (const CollisionBox& b : boxes)
        hit = hit || inside(now.camera, b);
    if (!hit) return std::nullopt;
    std::array<double, 3> d{};
    double length = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        d[i] = double(now.target[i]) - now.camera[i];
        length += d[i] * d[i];
    }
    length = std::sqrt(length);
    // A camera on its target has no direction to go back along: it stays.
    if (!(length > 0)) return std::nullopt;
    CameraPlacement out = now;
    // Dividing by length makes the step independent of the target's distance: camera z 0, target z
    // 10 and step 2 give z = -2.
    for (std::size_t i = 0; i < 3; ++i)
        out.camera[i] = float(now.camera[i] - stepSize * d[i] / length);
    return out;
}

} // namespace kvp::viewer3d
