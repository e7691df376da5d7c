// The terrain helpers on small grids drawn by hand: a wall casts a shadow and open ground does
// not; a pit is filled in one pass; the flow trace marks the cells ahead that are not below;
// spikes go only where enough neighbours differ.
#include "viewer3d/core/terrainhelpers.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// rows × columns of flat height h.
TGrd flat(int rows, int columns, float h) {
    TGrd g;
    g.height = rows;
    g.width = columns;
    g.pts.assign(std::size_t(rows), std::vector<float>(std::size_t(columns), h));
    g.maxz = h;
    g.minz = h;
    return g;
}

IntGrid fromRows(const std::vector<std::vector<int>>& rows) {
    IntGrid g(int(rows.size()), int(rows.front().size()));
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) g.at(r, c) = rows[std::size_t(r)][std::size_t(c)];
    return g;
}

} // namespace

TEST(MarkHiddenCell, AWallBetweenCellAndLightCastsTheShadow) {
    TGrd g = flat(20, 20, 0);
    for (int r = 0; r < 20; ++r) g.pts[std::size_t(r)][10] = 10; // a wall along column 10
    g.maxz = 10;
    IntGrid shadow(20, 20, 0);
    // Light low beyond the wall: blocked. In front of the wall: open.
    MarkHiddenCell(g, shadow, 5, 2, 5, 19, 12, 0.5f, 7);
    MarkHiddenCell(g, shadow, 5, 12, 5, 19, 12, 0.5f, 7);
    // Light high enough over the wall (diagonal walk): the ray clears it.
    MarkHiddenCell(g, shadow, 6, 8, 14, 19, 200, 0.5f, 7);
    // The light on the cell itself: nothing blocks.
    MarkHiddenCell(g, shadow, 3, 3, 3, 3, 5, 0.5f, 7);
    EXPECT_EQ(shadow.at(5, 2), 7);
    EXPECT_EQ(shadow.at(5, 12), 0);
    EXPECT_EQ(shadow.at(6, 8), 0);
    EXPECT_EQ(shadow.at(3, 3), 0);
    // A diagonal ray towards a low light crosses the wall too.
    MarkHiddenCell(g, shadow, 2, 2, 12, 18, 1, 0.5f, 9);
    EXPECT_EQ(shadow.at(2, 2), 9);
    // A cell outside the grid marks nothing and does not crash.
    MarkHiddenCell(g, shadow, -3, 40, 5, 5, 1, 0, 9);
}

TEST(FillTerrainSinks, APitIsRaisedToItsLowestNeighbourInOnePass) {
    IntGrid h = fromRows({{9, 9, 9, 9}, {9, 1, 5, 9}, {9, 6, 7, 9}, {0, 9, 9, 9}});
    EXPECT_TRUE(IsTerrainSink(h, 1, 1));
    EXPECT_FALSE(IsTerrainSink(h, 2, 2)) << "its neighbour 1 is lower";
    FillTerrainSinks(h);
    EXPECT_EQ(h.at(1, 1), 5);
    EXPECT_EQ(h.at(1, 2), 5);
    EXPECT_EQ(h.at(2, 1), 6) << "its lowest neighbour, 0 at the edge, is below it";
    EXPECT_EQ(h.at(3, 0), 0) << "edges stay";
    EXPECT_TRUE(IsTerrainSink(h, 1, 1)) << "level with its lowest neighbour";
    EXPECT_FALSE(IsTerrainSink(h, 0, 0)) << "an edge cell has no eight neighbours";
}

TEST(WorldToGridCell, ByAxisOrder) {
    int r = 0, c = 0;
    WorldToGridCell(3.4, 5.6, 100, 60, QStringLiteral("NW"), r, c);
    EXPECT_EQ(r, 100 - 6 - 50);
    EXPECT_EQ(c, 60 - 3 - 30);
    WorldToGridCell(3.4, 5.6, 100, 60, QStringLiteral("NE"), r, c);
    EXPECT_EQ(r, 6 + 50 + 1);
    EXPECT_EQ(c, 3 + 30 + 1);
    WorldToGridCell(-2.5, 0, 11, 11, QStringLiteral("EN"), r, c);
    EXPECT_EQ(r, 11 - 0 - 5);
    EXPECT_EQ(c, 11 + 3 - 5) << "-2.5 rounds away from zero";
}

TEST(TraceFlowStep, MarksTheCellsAheadNotBelow) {
    const IntGrid h = fromRows({{5, 5, 5, 5, 5}, {5, 4, 6, 3, 5}, {5, 5, 5, 5, 5}, {5, 2, 5, 8, 5}, {5, 5, 5, 5, 5}});
    struct Case {
        int pr, pc, r, c;
        std::vector<std::pair<int, int>> marked;
    };
    const std::vector<Case> cases = {
        // Along a row to (2, 2) (height 5): column 3 of rows 1..3 holds 3, 5, 8.
        {2, 1, 2, 2, {{2, 3}, {3, 3}}},
        // Down a column to (2, 2): row 3 of columns 1..3 holds 2, 5, 8.
        {1, 2, 2, 2, {{3, 2}, {3, 3}}},
        // Diagonally down-right to (2, 2): (3, 3) 8, (3, 2) 5, (2, 3) 5.
        {1, 1, 2, 2, {{3, 3}, {3, 2}, {2, 3}}},
        // Diagonally up-left to (2, 2): (1, 1) 4 is below, (1, 2) 6, (2, 1) 5.
        {3, 3, 2, 2, {{1, 2}, {2, 1}}},
        // No step.
        {2, 2, 2, 2, {}},
    };
    for (const Case& k : cases) {
        IntGrid marks(5, 5, 0);
        TraceFlowStep(h, marks, 1, k.pr, k.pc, k.r, k.c);
        IntGrid expected(5, 5, 0);
        for (const auto& [r, c] : k.marked) expected.at(r, c) = 1;
        EXPECT_EQ(marks.cells, expected.cells) << k.pr << "," << k.pc << " -> " << k.r << "," << k.c;
    }
    // At the grid's edge the cells ahead outside it are left.
    IntGrid marks(5, 5, 0);
    TraceFlowStep(h, marks, 1, 4, 3, 4, 4);
    EXPECT_EQ(marks.at(3, 4) + marks.at(4, 4), 0) << "nothing ahead of column 4";
}

TEST(RemoveTerrainSpikes, OnlyWhereEnoughNeighboursDiffer) {
    TGrd g = flat(5, 5, 10);
    g.pts[2][2] = 50;        // a spike, all eight neighbours differ
    g.pts[1][1] = 30;        // seven neighbours of (1, 1) differ... and (2,2) neighbours it
    RemoveTerrainSpikes(g, 8, 5);
    // (2, 2): eight neighbours differ by more than 5: seven at 10 and (1, 1) at 30.
    EXPECT_FLOAT_EQ(g.pts[2][2], (7 * 10 + 30) / 8.f);
    // (1, 1): its neighbours 10 (seven) and the spike 50: all eight differ too.
    EXPECT_FLOAT_EQ(g.pts[1][1], (7 * 10 + 50) / 8.f);
    // (1, 2): of its neighbours only (1, 1) and (2, 2) differ; the copy, not the new values, counts.
    EXPECT_FLOAT_EQ(g.pts[1][2], 10);
    EXPECT_FLOAT_EQ(g.pts[0][0], 10) << "edges stay";

    TGrd h = flat(5, 5, 10);
    h.pts[2][2] = 50;
    h.pts[2][3] = 49; // a neighbour close to it: seven differ
    RemoveTerrainSpikes(h, 8, 5);
    EXPECT_FLOAT_EQ(h.pts[2][2], 50);
    RemoveTerrainSpikes(h, 7, 5);
    EXPECT_FLOAT_EQ(h.pts[2][2], 10);

    // Beside a hole: the no-data cell is no neighbour that differs, and it is never written.
    TGrd holes = flat(5, 5, 10);
    holes.null = -9999;
    holes.pts[2][2] = -9999;
    holes.pts[1][1] = 30;
    RemoveTerrainSpikes(holes, 7, 5);
    EXPECT_FLOAT_EQ(holes.pts[2][2], -9999) << "the hole stays a hole";
    EXPECT_FLOAT_EQ(holes.pts[1][1], 10) << "the mean of its seven neighbours with a height, not of the hole's value";
    EXPECT_FLOAT_EQ(holes.pts[1][2], 10) << "no height pulled toward the no-data value";
    EXPECT_FLOAT_EQ(holes.pts[2][1], 10);
}
