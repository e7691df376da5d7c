// Measuring from the start point to the target: the four fields for a table of placements, the
// legs under the higher point, and the sight line over a hill.
#include "viewer3d/core/measure.h"

#include "common/data/suitestate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

TEST(Measure, FieldsForPlacements) {
    resetSuite();
    struct Case {
        Point3 start, target;
        float cell, factor;
        const char *dZ, *dXY, *dXYZ, *slope;
    };
    const Case cases[] = {
        {{1, 2, 3}, {4, 2, 7}, 1, 1, "0.000", "5.000", "5.000", "0.000"},   // 3 in x, 4 in z at one height
        {{1, 2, 3}, {4, 2, 7}, 2, 1, "0.000", "10.000", "10.000", "0.000"}, // the cell size scales the plan
        {{1, 2, 3}, {1, 2, 3}, 1, 1, "0.000", "0.000", "0.000", "0.000"},   // the same place
        {{1, 2, 3}, {1, 8, 3}, 1, 2, "3.000", "0.000", "3.000", "90.000"},  // straight above
        {{1, 8, 3}, {1, 2, 3}, 1, 1, "-6.000", "0.000", "6.000", "-90.000"},
        {{0, 0, 0}, {3, 4, 4}, 1, 1, "4.000", "5.000", "6.403", "38.660"},
    };
    for (const Case& c : cases) {
        const MeasureTexts t = MeasureFieldTexts(Measure(c.start, c.target, c.cell, c.factor));
        EXPECT_EQ(t.dZ, QLatin1String(c.dZ));
        EXPECT_EQ(t.dXY, QLatin1String(c.dXY));
        EXPECT_EQ(t.dXYZ, QLatin1String(c.dXYZ));
        EXPECT_EQ(t.slope, QLatin1String(c.slope));
    }
}

TEST(Measure, LegsStandUnderTheHigherPoint) {
    const Point3 low{0, 1, 0}, high{3, 5, 4};
    Measurement up = Measure(low, high, 1, 1);
    EXPECT_EQ(up.legZ[0], low);
    EXPECT_EQ(up.legZ[1], (Point3{0, 5, 0}));
    EXPECT_EQ(up.legXY[0], (Point3{0, 5, 0}));
    EXPECT_EQ(up.legXY[1], high);
    EXPECT_EQ(up.labelZ, (Point3{0, 3, 0}));
    EXPECT_EQ(up.triangle[2], (Point3{0, 5, 0}));
    Measurement down = Measure(high, low, 1, 1);
    EXPECT_EQ(down.legZ[0], (Point3{0, 5, 0}));
    EXPECT_EQ(down.legZ[1], low);
    EXPECT_EQ(down.triangle[2], (Point3{0, 5, 0}));
}

TEST(Measure, SightLineOverAHill) {
    // A ridge of height 10 across x = 5.
    const TerrainHeight ridge = [](float x, float) { return std::fabs(x - 5) < 1 ? 10.f : 0.f; };
    const Point3 a{0, 2, 0}, b{10, 2, 0};
    EXPECT_FALSE(SightLineFree(a, b, Measure(a, b, 1, 1), 1, ridge));
    const Point3 c{0, 12, 0}, d{10, 12, 0};
    EXPECT_TRUE(SightLineFree(c, d, Measure(c, d, 1, 1), 1, ridge));
    // Just above the ground (within 0.1) still counts as seen.
    const Point3 e{0, 9.95f, 5}, f{10, 9.95f, 5};
    EXPECT_TRUE(SightLineFree(e, f, Measure(e, f, 1, 1), 1, [](float, float) { return 10.f; }));
    EXPECT_TRUE(SightLineFree(a, a, Measure(a, a, 1, 1), 1, ridge));
    EXPECT_TRUE(SightLineFree(a, b, Measure(a, b, 1, 1), 1, nullptr));
}
