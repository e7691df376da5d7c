// A camera inside a point box goes back by the step size along its view; one outside every box,
// or on its own target, stays.
#include "viewer3d/core/cameracollision.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp::viewer3d;

TEST(CameraCollision, BacksOffAlongTheViewOnlyInsideABox) {
    const std::vector<CollisionBox> boxes{{{-1, -1, -1}, {1, 1, 1}}, {{10, 0, 10}, {12, 2, 12}}};
    // Inside the second box, looking along a 3-4-0 direction: 5 back is (-3, -4, 0).
    const CameraPlacement in{{11, 1, 11}, {14, 5, 11}};
    const auto back = BackedOffCollision(in, boxes, 5);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->camera[0], 8, 1e-5);
    EXPECT_NEAR(back->camera[1], -3, 1e-5);
    EXPECT_NEAR(back->camera[2], 11, 1e-5);
    EXPECT_EQ(back->target, in.target);
    // On a face of a box counts as touching it.
    EXPECT_TRUE(BackedOffCollision({{1, 0, 0}, {5, 0, 0}}, boxes, 1));
    EXPECT_FALSE(BackedOffCollision({{1.01f, 0, 0}, {5, 0, 0}}, boxes, 1));
    EXPECT_FALSE(BackedOffCollision({{5, 5, 5}, {0, 0, 0}}, boxes, 1));
    EXPECT_FALSE(BackedOffCollision({{0, 0, 0}, {0, 0, 0}}, boxes, 1));
}
