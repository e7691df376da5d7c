// Visibility from the target and the sun's shadow over small grids whose answer is plain by
// eye (a flat field, a wall), and the fill of a pit up to its spill level.
#include "viewer3d/core/terrainvisibility.h"

#include "viewer3d/core/terrainedit.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

TGrd flat(int rows, int columns, float h) {
    TGrd g;
    g.CreateBase(columns, rows, 0, 0, 1, -9999);
    g.null = -9999;
    for (auto& row : g.pts) std::fill(row.begin(), row.end(), h);
    g.minz = g.maxz = h;
    return g;
}

int marked(const IntGrid& shade) {
    int n = 0;
    for (int v : shade.cells) n += v != 0;
    return n;
}

} // namespace

TEST(TerrainVisibility, FlatFieldHidesNothingAndAWallHidesWhatLiesBehindIt) {
    TGrd g = flat(41, 41, 10);
    EXPECT_EQ(marked(VisibilityShade(g, 20, 20, 10.1f, 15, 65535)), 0) << "the sight line runs above the ground";
    EXPECT_EQ(marked(SunShadowShade(g, 20, 20, 50, 16776960)), 0);

    // A wall of height 30 across column 25; the observer at (20, 20) just above the ground.
    for (int r = 0; r < 41; ++r) g.pts[std::size_t(r)][25] = 30;
    g.maxz = 30;
    const IntGrid shade = VisibilityShade(g, 20, 20, 10.1f, 10, 65535);
    EXPECT_EQ(shade.at(20, 28), 65535) << "behind the wall";
    EXPECT_EQ(shade.at(20, 22), 0) << "in front of it";
    EXPECT_EQ(shade.at(20, 20), 0) << "the observer's own cell";
    EXPECT_EQ(shade.at(20, 30), 0) << "a² + b² = r² lies on the border and is not examined";
    EXPECT_EQ(shade.at(20, 35), 0) << "outside the disc";
    for (int r = 0; r < 41; ++r)
        for (int c = 0; c < 25; ++c) EXPECT_EQ(shade.at(r, c), 0) << r << "," << c;

    // The sun low in the west: the cells east of the wall lie in its shadow, the west does not.
    const IntGrid sun = SunShadowShade(g, 20, 0, 12, 16776960);
    EXPECT_EQ(sun.at(20, 30), 16776960);
    EXPECT_EQ(sun.at(20, 10), 0);

    TerrainLayers layers;
    layers.init(g);
    ApplyShade(layers, shade);
    EXPECT_EQ(layers.shade[layers.at(20, 28)], 65535);
    EXPECT_EQ(layers.shade[layers.at(20, 22)], 0);
}

TEST(TerrainVisibility, PitIsFilledToItsSpillLevelAndASlopeIsNoHole) {
    // High ground of 20 with a valley of 12 in the east (columns 8..10); a pit of 10 (rows and
    // columns 4..6) inside a ring of 16. The pit's catchment is the ground that rises from it;
    // the valley beside it is the lowest ground outside: the pit is filled to 12.
    TGrd g = flat(11, 11, 20);
    for (int r = 0; r < 11; ++r)
        for (int c = 8; c < 11; ++c) g.pts[std::size_t(r)][std::size_t(c)] = 12;
    for (int r = 3; r <= 7; ++r)
        for (int c = 3; c <= 7; ++c) g.pts[std::size_t(r)][std::size_t(c)] = 16;
    for (int r = 4; r <= 6; ++r)
        for (int c = 4; c <= 6; ++c) g.pts[std::size_t(r)][std::size_t(c)] = 10;
    g.minz = 10;
    g.maxz = 20;
    TerrainLayers layers;
    layers.init(g);
    const TGrd before = g;
    EXPECT_FALSE(FillHole(g, layers, 5, 7, 65280)) << "a cell on the pit's slope is no sink";
    EXPECT_EQ(g.pts, before.pts);
    EXPECT_EQ(layers.mark(5, 7), noMark);
    ASSERT_TRUE(FillHole(g, layers, 5, 5, 65280));
    EXPECT_FLOAT_EQ(g.pts[5][5], 12);
    EXPECT_FLOAT_EQ(g.pts[4][4], 12);
    EXPECT_EQ(layers.mark(4, 4), 65280);
    EXPECT_FLOAT_EQ(g.pts[3][3], 16) << "above the spill level: stays";
    EXPECT_FLOAT_EQ(g.pts[5][9], 12) << "the valley is not part of the hole";
    EXPECT_EQ(layers.mark(5, 9), noMark);
}
