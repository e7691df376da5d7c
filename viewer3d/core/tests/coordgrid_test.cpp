// The coordinate grid's frame, line families and snap.
#include "viewer3d/core/coordgrid.h"

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

TEST(CoordGrid, FrameAndLines) {
    const GridFrame f = GridWorldFrame(1234, 6201234, 10);
    EXPECT_DOUBLE_EQ(f.low1, 800);
    EXPECT_DOUBLE_EQ(f.high1, 1500);
    EXPECT_DOUBLE_EQ(f.low2, 6200800);
    EXPECT_DOUBLE_EQ(f.high2, 6201500);
    // Whatever the interval, a target beyond h both ways gives 70 intervals: 71 lines, 8 major.
    for (double step : {0.01, 0.5, 1.0, 10.0, 1000.0}) {
        const GridFrame g = GridWorldFrame(600123.4, 6200456.7, step);
        int budget = maxGridLines;
        for (const auto& [lo, hi] : {std::pair{g.low1, g.high1}, std::pair{g.low2, g.high2}}) {
            const auto lines = GridLineFamily(lo, hi, step, budget);
            ASSERT_EQ(lines.size(), 71u) << step;
            int major = 0;
            for (const GridLine& l : lines) major += l.major;
            EXPECT_EQ(major, 8) << step;
            EXPECT_TRUE(lines.front().major);
            EXPECT_NEAR(lines.back().at, hi, step * 1e-6);
        }
        EXPECT_EQ(budget, maxGridLines - 142);
    }
    // The line budget ends the drawing at once, in the middle of a family.
    int budget = 30;
    EXPECT_EQ(GridLineFamily(0, 1000, 10, budget).size(), 30u);
    EXPECT_EQ(budget, 0);
    EXPECT_TRUE(GridLineFamily(0, 1000, 10, budget).empty());
    int b = 10;
    EXPECT_TRUE(GridLineFamily(0, 1000, 0, b).empty());
}

TEST(CoordGrid, SnapHalvesToEven) {
    EXPECT_DOUBLE_EQ(SnapToGrid(1234.9, 10), 1230);
    EXPECT_DOUBLE_EQ(SnapToGrid(1235, 10), 1240);
    EXPECT_DOUBLE_EQ(SnapToGrid(1225, 10), 1220);
    EXPECT_DOUBLE_EQ(SnapToGrid(-1236, 10), -1240);
    EXPECT_DOUBLE_EQ(SnapToGrid(7.3, 0), 7.3);
}
