/*
 * Pure computations on a camera and target pair: each takes a placement by const reference and
 * returns a new one, an angle or a size, so the caller must apply the result itself. Horizontal
 * distances and headings use x and z; y is height.
 */
#include "viewer3d/core/cameraviews.h"

#include <cmath>

namespace kvp::viewer3d {

CameraPlacement StandardViewOf(const CameraPlacement& now, StandardView view, bool level) {
    CameraPlacement p = now;
    const float dx = now.target[0] - now.camera[0], dz = now.target[2] - now.camera[2];
    // Height is left out of the distance: camera (3, 7, 4) and target (0, 0, 0) give d = 5, so
    // South puts the camera at (5, 7, 0), or (5, 0, 0) when level.
    const float d = std::sqrt(dx * dx + dz * dz);
    const auto& t = now.target;
    switch (view) {
    case StandardView::South: p.camera[0] = t[0] + d, p.camera[2] = t[2]; break;
    case StandardView::North: p.camera[0] = t[0] - d, p.camera[2] = t[2]; break;
    case StandardView::East: p.camera[0] = t[0], p.camera[2] = t[2] + d; break;
    case StandardView::West: p.camera[0] = t[0], p.camera[2] = t[2] - d; break;
    }
    if (level) p.camera[1] = t[1];
    return p;
}

CameraPlacement Exchanged(const CameraPlacement& now) {
    return {now.target, now.camera};
}

CameraPlacement MovedTowardTarget(const CameraPlacement& now, bool closer) {
    CameraPlacement moved = now;
    const float sign = closer ? 1.f : -1.f;
    // Each step is 5% of the remaining offset, so repeated steps shrink: from 0 toward 100 come 5,
    // then 9.75. A step away does not exactly undo one closer.
    for (int i : {0, 2, 1}) moved.camera[i] += sign * 0.05f * (now.target[i] - now.camera[i]);
    return moved;
}

double CameraTurnAngle(const CameraPlacement& now) {
    const double dx = double(now.target[0]) - now.camera[0], dz = double(now.target[2]) - now.camera[2];
    double a = std::atan2(dz, dx) * 180 / M_PI;
    if (dx < 0 && dz > 0) a += 360;
    return a;
}

double CameraPitchAngle(const CameraPlacement& now) {
    const double dx = double(now.target[0]) - now.camera[0], dz = double(now.target[2]) - now.camera[2];
    const double dy = double(now.target[1]) - now.camera[1];
    return std::atan2(dy, std::hypot(dx, dz)) * 180 / M_PI;
}

// The size falls as the focal length grows: 20 gives 20 at 150 and 3.75 at 800. Without a positive
// focal length the point size is used as it is.
double TargetSpriteSize(int targetPointSize, double focalLength) {
    return focalLength > 0 ? targetPointSize * 150.0 / focalLength : double(targetPointSize);
}

} // namespace kvp::viewer3d
