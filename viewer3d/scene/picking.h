#pragma once
// What lies under the cursor: the scene's objects in a small window rectangle, the ray through
// a pixel and where it meets the scene or an axis plane, and where a scene point shows on the
// screen. Window pixels count from the view's lower left, as the camera's viewport does.
#include "viewer3d/scene/scene.h"

#include <osg/Camera>
#include <osg/Vec3>

#include <optional>
#include <vector>

namespace kvp::viewer3d {

struct PickHit {
    osg::Node* object = nullptr; // the child of the scene root that was hit
    ObjectInfo info;
};

// The visible, pickable objects with something inside the window rectangle (x0, y0)-(x1, y1),
// each once, nearest first. camera must hold the scene (as the view's camera does) and have its
// viewport.
std::vector<PickHit> PickObjects(const Scene& scene, osg::Camera* camera, double x0, double y0, double x1,
                                 double y1);

// The ray through a window pixel: from the near plane to the far plane.
struct PixelRay {
    osg::Vec3d from, to;
};
PixelRay RayThroughPixel(const osg::Camera* camera, double x, double y);

// The nearest point of a visible object on the pixel's ray (pickable or not: the terrain
// counts; screen layers do not), with the object it lies on.
struct RayHit {
    osg::Vec3 point;
    osg::Node* object = nullptr;
};
std::optional<RayHit> FirstHitOnRay(const Scene& scene, osg::Camera* camera, double x, double y);

// Where the pixel's ray meets the plane x = value (axis 0), y = value (1) or z = value (2);
// none when it runs parallel to it.
std::optional<osg::Vec3> RayOnPlane(const osg::Camera* camera, double x, double y, int axis, double value);

// The window pixel a scene point shows at (z the depth, 0 near .. 1 far).
osg::Vec3 SceneToWindow(const osg::Camera* camera, const osg::Vec3& point);

} // namespace kvp::viewer3d
