// Picking without a window: a camera holding the scene, with a view, a projection and a viewport,
// is enough to intersect. Two boxes behind each other are hit nearest first; hidden and
// unpickable objects are passed over; a pixel's ray meets the axis planes where the projection
// of the meeting point gives the pixel back.
#include "viewer3d/scene/picking.h"

#include <osg/Viewport>

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

namespace {

struct Fixture {
    Scene scene;
    osg::ref_ptr<osg::Camera> camera = new osg::Camera;
    Fixture() {
        camera->setViewport(0, 0, 400, 300);
        camera->setProjectionMatrixAsPerspective(45, 400.0 / 300.0, 0.1, 1000);
        // Looking down the -z axis from z = 50.
        camera->setViewMatrixAsLookAt({0, 0, 50}, {0, 0, 0}, {0, 1, 0});
        camera->addChild(scene.root());
    }
};

ObjectInfo named(const char* hint, bool pickable = true) {
    return {QString::fromLatin1(hint), 1, pickable};
}

} // namespace

TEST(Picking, RectangleHitsNearestFirstAndSkipsHiddenAndUnpickable) {
    Fixture f;
    const SurfaceLook look;
    osg::Node* back = f.scene.addBox({0, 0, -10}, {6, 6, 6}, look, named("B|2|0|1|TGLCube|2"));
    osg::Node* front = f.scene.addBox({0, 0, 10}, {2, 2, 2}, look, named("A|1|0|1|TGLCube|1"));
    osg::Node* aside = f.scene.addSphere({15, 0, 0}, 1, look, named("S|3|0|1|TGLSphere|1"));
    f.scene.addPlane({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 8, 8, look, 1, 1, named("DHM| |", false));

    const auto centre = PickObjects(f.scene, f.camera.get(), 198, 148, 202, 152);
    ASSERT_EQ(centre.size(), 2u);
    EXPECT_EQ(centre[0].object, front);
    EXPECT_EQ(centre[0].info.hint, u"A|1|0|1|TGLCube|1");
    EXPECT_EQ(centre[1].object, back);

    Scene::setVisible(front, false);
    const auto hidden = PickObjects(f.scene, f.camera.get(), 198, 148, 202, 152);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].object, back);

    const osg::Vec3 pixel = SceneToWindow(f.camera.get(), {15, 0, 0});
    EXPECT_GT(pixel.x(), 300);
    const auto side = PickObjects(f.scene, f.camera.get(), pixel.x() - 2, pixel.y() - 2, pixel.x() + 2, pixel.y() + 2);
    ASSERT_EQ(side.size(), 1u);
    EXPECT_EQ(side[0].object, aside);
    EXPECT_TRUE(PickObjects(f.scene, f.camera.get(), 2, 2, 6, 6).empty()) << "empty space";

    // The ray meets the first shown object, pickable or not.
    const auto hit = FirstHitOnRay(f.scene, f.camera.get(), 190, 150);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z(), 0, 1e-3) << "the plane at z = 0";
}

TEST(Picking, PixelRayMeetsAxisPlanesWhereTheyProjectBack) {
    Fixture f;
    f.camera->setViewMatrixAsLookAt({-30, 40, 25}, {0, 0, 0}, {0, 1, 0});
    for (const auto& [x, y] : {std::pair{200.0, 150.0}, {35.5, 260.25}, {390.0, 12.0}}) {
        for (int axis = 0; axis < 3; ++axis) {
            const double value = axis == 1 ? -3.5 : 4.25;
            const auto p = RayOnPlane(f.camera.get(), x, y, axis, value);
            ASSERT_TRUE(p) << axis;
            EXPECT_FLOAT_EQ((*p)[axis], float(value));
            const osg::Vec3 back = SceneToWindow(f.camera.get(), *p);
            EXPECT_NEAR(back.x(), x, 1e-2);
            EXPECT_NEAR(back.y(), y, 1e-2);
        }
    }
    // Level camera: its rays along the horizon never meet a horizontal plane at the centre pixel.
    f.camera->setViewMatrixAsLookAt({0, 0, 50}, {0, 0, 0}, {0, 1, 0});
    EXPECT_FALSE(RayOnPlane(f.camera.get(), 200, 150, 1, 5));
}
