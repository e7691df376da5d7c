// Standard views keep the horizontal distance and the camera's height (the target's for a level
// view); exchanging camera and target twice gives back the first placement.
#include "viewer3d/core/cameraviews.h"

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

TEST(CameraViews, StandardViewsAroundTheTarget) {
    // 100 units from the target in the plane (60 along x, 80 along z), 40 above it.
    const CameraPlacement start{{-50, 45, 90}, {10, 5, 10}};
    struct Case {
        StandardView view;
        float x, z;
    };
    for (const Case& c : {Case{StandardView::North, -90, 10}, Case{StandardView::South, 110, 10},
                          Case{StandardView::East, 10, 110}, Case{StandardView::West, 10, -90}}) {
        for (const bool level : {false, true}) {
            const CameraPlacement p = StandardViewOf(start, c.view, level);
            EXPECT_FLOAT_EQ(p.camera[0], c.x) << int(c.view);
            EXPECT_FLOAT_EQ(p.camera[2], c.z) << int(c.view);
            EXPECT_FLOAT_EQ(p.camera[1], level ? 5.f : 45.f) << int(c.view) << level;
            EXPECT_EQ(p.target, start.target);
        }
    }
}

TEST(CameraViews, ExchangeTwiceRestores) {
    const CameraPlacement start{{1.5f, 2, 3}, {-4, 5, 6.25f}};
    const CameraPlacement once = Exchanged(start);
    EXPECT_EQ(once.camera, start.target);
    EXPECT_EQ(once.target, start.camera);
    const CameraPlacement twice = Exchanged(once);
    EXPECT_EQ(twice.camera, start.camera);
    EXPECT_EQ(twice.target, start.target);
}

TEST(CameraViews, TargetSpriteKeepsItsScreenSizeWhileZooming) {
    // Size × focal length stays TargetPointSize × 150.
    struct Case {
        int size;
        double focal, expected;
    };
    for (const Case& c : {Case{32, 50, 96}, Case{32, 150, 32}, Case{64, 2000, 4.8}, Case{32, 0, 32}})
        EXPECT_DOUBLE_EQ(TargetSpriteSize(c.size, c.focal), c.expected) << c.size << ' ' << c.focal;
}
