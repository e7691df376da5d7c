// The scene frame of a terrain grid: the sampling step by the grid's longer side, the origins
// at the grid's cell centres, and the height factor; without a grid the start point's origin.
#include "viewer3d/core/sceneframe.h"

#include "common/geometry/terrain_grid.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

TEST(SceneFrame, SamplingByTheLongerSide) {
    EXPECT_EQ(TerrainSampling(2500, 100), 1);
    EXPECT_EQ(TerrainSampling(100, 2501), 2);
    EXPECT_EQ(TerrainSampling(5002, 5002), 3);
    EXPECT_EQ(TerrainSampling(40, 20), 1);
}

TEST(SceneFrame, TerrainAndEmptyFrames) {
    TGrd grid;
    grid.CreateBase(40, 20, 600000, 6200000, 2, 10);
    grid.minz = 4;
    grid.maxz = 30;
    const SceneFrame f = TerrainFrame(grid, QStringLiteral("NE"), QStringLiteral("UTM"), 1.5);
    EXPECT_EQ(f.m3_width, 40);
    EXPECT_EQ(f.m3_height, 20);
    EXPECT_EQ(f.m3_cellsize, 2);
    // The centre of cell (0, 0), northing 6200001 and easting 600001, at scene (−10, −20).
    EXPECT_DOUBLE_EQ(f.m3_OriginX, 6200000 + 1);
    EXPECT_DOUBLE_EQ(f.m3_OriginY, -600000 - 80 - 1);
    EXPECT_EQ(f.minx, -10);
    EXPECT_EQ(f.maxz, 20);
    EXPECT_EQ(f.minh, 4);
    EXPECT_FLOAT_EQ(f.heightFactor, 0.75f);
    const SceneFrame local = TerrainFrame(grid, QStringLiteral("NW"), QStringLiteral("LOK"), 25);
    // Under "NW" too: the frame follows the grid.
    EXPECT_DOUBLE_EQ(local.m3_OriginX, f.m3_OriginX);
    EXPECT_DOUBLE_EQ(local.m3_OriginY, f.m3_OriginY);
    EXPECT_FLOAT_EQ(local.heightFactor, 0.5f); // 25 is out of bounds: 1
    EXPECT_EQ(TerrainFrame(grid, QStringLiteral("EN"), QStringLiteral("geo"), 1).objectHeightScale, 100000);

    const SceneFrame none = EmptyFrame(12, 34);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.m3_cellsize, 1);
    EXPECT_EQ(none.m3_OriginY, 34);
    // A start point in catalogue order becomes the plane pair's origin by the axis order.
    struct Case {
        const char* order;
        double e, n;
    };
    for (const Case& c : {Case{"NE", 12, -34}, Case{"EN", 34, -12}, Case{"NW", 12, 34}}) {
        const SceneFrame start = EmptyFrame(12, 34, QString::fromLatin1(c.order));
        EXPECT_EQ(start.m3_OriginX, c.e) << c.order;
        EXPECT_EQ(start.m3_OriginY, c.n) << c.order;
    }
}
