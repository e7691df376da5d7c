#include "viewer3d/core/cameraviews.h"

#include <cmath>

namespace kvp::viewer3d {

CameraPlacement StandardViewOf(const CameraPlacement& now, StandardView view, bool level) {
    CameraPlacement p = now;
    const float dx = now.target[0] - now.camera[0], dz = now.target[2] - now.camera[2];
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

} // namespace kvp::viewer3d
