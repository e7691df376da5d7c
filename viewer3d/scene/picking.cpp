/*
 * Converts between window pixels and scene space, and finds scene objects by running OSG
 * intersectors through the camera. RayThroughPixel and SceneToWindow use the same window matrix in
 * opposite directions, and RayOnPlane builds on the former. The two object searches reduce each
 * hit's node path to a visible child of the scene root through shownObject. No state is kept
 * between calls.
 */
#include "viewer3d/scene/picking.h"

#include <osg/Viewport>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>
#include <osgUtil/PolytopeIntersector>

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

namespace {

// OSG multiplies row vectors from the left, so the order is view, projection, window. Without a
// viewport the result stays in the range -1..1 instead of pixels.
osg::Matrixd windowMatrix(const osg::Camera* camera) {
    osg::Matrixd m = camera->getViewMatrix() * camera->getProjectionMatrix();
    if (const osg::Viewport* v = camera->getViewport()) m = m * v->computeWindowMatrix();
    return m;
}

// The scene object on a node path, when it shows.
osg::Node* shownObject(const Scene& scene, const osg::NodePath& path) {
    // The first node belonging to an object settles the matter; if that object is hidden, the hit
    // is dropped.
    for (osg::Node* node : path) {
        osg::Node* object = scene.objectOf(node);
        if (object == nullptr) continue;
        return Scene::isVisible(object) ? object : nullptr;
    }
    return nullptr;
}

} // namespace

std::vector<PickHit> PickObjects(const Scene& scene, osg::Camera* camera, double x0, double y0, double x1,
                                 double y1) {
    std::vector<PickHit> hits;
    if (camera == nullptr) return hits;
    // The rectangle may be dragged in any direction, so its corners are put in order first.
    auto* picker = new osgUtil::PolytopeIntersector(osgUtil::Intersector::WINDOW, std::min(x0, x1),
                                                    std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    osg::ref_ptr<osgUtil::PolytopeIntersector> own(picker);
    osgUtil::IntersectionVisitor visitor(picker);
    camera->accept(visitor);
    for (const auto& hit : picker->getIntersections()) {
        osg::Node* object = shownObject(scene, hit.nodePath);
        if (object == nullptr) continue;
        const ObjectInfo info = Scene::info(object);
        if (!info.pickable) continue;
        // One object can be hit in many primitives. Hits on A, B, A in order of distance give A,
        // B, as the first one counts.
        if (std::any_of(hits.begin(), hits.end(), [object](const PickHit& h) { return h.object == object; }))
            continue;
        hits.push_back({object, info});
    }
    return hits;
}

// The camera must not be null and needs its viewport. Multiplying a point by the matrix also
// divides by w, so perspective views come out right.
PixelRay RayThroughPixel(const osg::Camera* camera, double x, double y) {
    const osg::Matrixd inverse = osg::Matrixd::inverse(windowMatrix(camera));
    return {osg::Vec3d(x, y, 0) * inverse, osg::Vec3d(x, y, 1) * inverse};
}

std::optional<RayHit> FirstHitOnRay(const Scene& scene, osg::Camera* camera, double x, double y) {
    if (camera == nullptr) return std::nullopt;
    osg::ref_ptr<osgUtil::LineSegmentIntersector> picker =
        new osgUtil::LineSegmentIntersector(osgUtil::Intersector::WINDOW, x, y);
    osgUtil::IntersectionVisitor visitor(picker.get());
    camera->accept(visitor);
    // The hits are ordered along the ray, so the first that passes is the nearest; hidden objects
    // and screen layers are stepped over.
    for (const auto& hit : picker->getIntersections()) {
        osg::Node* object = shownObject(scene, hit.nodePath);
        // Layers drawn on the screen have no place in the scene.
        if (object && !dynamic_cast<osg::Camera*>(object)) return RayHit{osg::Vec3(hit.getWorldIntersectPoint()), object};
    }
    return std::nullopt;
}

std::optional<osg::Vec3> RayOnPlane(const osg::Camera* camera, double x, double y, int axis, double value) {
    if (axis < 0 || axis > 2) return std::nullopt;
    const PixelRay ray = RayThroughPixel(camera, x, y);
    const osg::Vec3d along = ray.to - ray.from;
    if (std::fabs(along[axis]) < 1e-12) return std::nullopt;
    // With from at 10, to at -10 and value 5, t is (5 - 10) / -20 = 0.25. It is not limited to
    // 0..1, so the point may lie outside the near and far planes.
    const double t = (value - ray.from[axis]) / along[axis];
    osg::Vec3d p = ray.from + along * t;
    // Removes the rounding error, so the point lies exactly on the plane.
    p[axis] = value;
    return osg::Vec3(p);
}

// A z outside 0..1 means the point is outside the near and far planes, so x and y alone do not
// prove it is in view.
osg::Vec3 SceneToWindow(const osg::Camera* camera, const osg::Vec3& point) {
    return osg::Vec3(osg::Vec3d(point) * windowMatrix(camera));
}

} // namespace kvp::viewer3d
