#pragma once
// The view's camera and target as the camera computations take them, and back.
#include "viewer3d/core/cameraviews.h"
#include "viewer3d/scene/sceneview.h"

#include <osg/Vec3>

#include <array>

namespace kvp::viewer3d {

inline std::array<float, 3> ArrayOf(const osg::Vec3& v) {
    return {v.x(), v.y(), v.z()};
}

inline osg::Vec3 VecOf(const std::array<float, 3>& a) {
    return {a[0], a[1], a[2]};
}

inline CameraPlacement PlacementOf(const SceneView& view) {
    return {ArrayOf(view.eye()), ArrayOf(view.target())};
}

} // namespace kvp::viewer3d
