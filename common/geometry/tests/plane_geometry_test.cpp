// Plane geometry: directions, polar points, intersections, circles, corner constructions and
// orientation tests.
#include "common/geometry/plane_geometry.h"

#include "common/data/undef.h"
#include "common/geometry/geometry_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace kvp {
namespace {

constexpr double pi = std::numbers::pi;

class PlaneGeometry : public ::testing::Test {
  protected:
    void SetUp() override { ResetGeometryState(); }
};

// Distance of (px, py) from the line through (x1, y1) and (x2, y2).
double DistanceToLine(double px, double py, double x1, double y1, double x2, double y2) {
    // Twice the area of the triangle over the length of its base. The two points of the line must
    // differ, or this divides by zero.
    return std::fabs((x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)) / std::hypot(x2 - x1, y2 - y1);
}

TEST_F(PlaneGeometry, DirectionEdgeTable) {
    struct Case {
        double d1, d2, expected;
        int flag;
    };
    // A component as small as 0.00005 counts as zero: (0.00005, 3) gives exactly π/2, although the
    // true angle is about 1.7e-5 smaller. When both are that small there is no direction, and the
    // result is 0 with flag 1. Other angles are counted from 0 up to 2π, so (1, -1) is 7π/4 and
    // not -π/4.
    const Case cases[] = {
        {0.00005, 3, pi / 2, 0}, {0.00005, -3, 3 * pi / 2, 0}, {0.00005, 0.00005, 0, 1},
        {-1, 0, pi, 0},          {1, -1, 7 * pi / 4, 0},       {1, 0, 0, 0},
        {-1, -1, 5 * pi / 4, 0}, {-1, 1, 3 * pi / 4, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1, a value the function does not report, shows that the flag is written
        // on success as well.
        int flag = -1;
        EXPECT_NEAR(Direction(flag, c.d1, c.d2), c.expected, 1e-15) << c.d1 << ", " << c.d2;
        EXPECT_EQ(flag, c.flag) << c.d1 << ", " << c.d2;
    }
}

TEST_F(PlaneGeometry, PolarToRectangularAndBackCloses) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> dir(0, 2 * pi), dist(0.01, 5000), coord(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) {
        const double x0 = coord(rng), y0 = coord(rng), d = dist(rng), t = dir(rng), rot = dir(rng) - pi;
        double o1 = 0, o2 = 0;
        PolarPoint(o1, o2, x0, y0, d, t, rot);
        EXPECT_NEAR(Dist2D(x0, y0, o1, o2), d, 1e-8);
        // The direction back differs from t + rot by whole turns only.
        const double back = Direction(o1 - x0, o2 - y0);
        const double diff = std::remainder(back - (t + rot), 2 * pi);
        // Direction drops tiny components, which turns a short line more than a long one, so the
        // allowance grows as the distance shrinks: 0.02 rad at 0.01, but only about 4e-8 at 5000.
        EXPECT_NEAR(diff, 0, 1e-9 + 2e-4 / d) << "direction " << t + rot << " distance " << d;
    }
    // MovePolar puts the sine on the first coordinate: a bearing of 100 gon moves it only.
    double p = 10, q = 20;
    MovePolar(p, q, pi / 2, 5);
    EXPECT_NEAR(p, 15, 1e-12);
    EXPECT_NEAR(q, 20, 1e-12);
    // QuadrantAngle is that bearing: the direction of (q, p), up to a whole turn.
    for (double a = 0.05; a < 2 * pi; a += 0.3) {
        const double b = QuadrantAngle(std::sin(a), std::cos(a));
        EXPECT_NEAR(std::remainder(b - a, 2 * pi), 0, 1e-12) << a;
    }
    EXPECT_NEAR(QuadrantAngle(2, 0), pi / 2, 0);
    // The negative side gives -π/2 here, whereas Direction would give 3π/2, so the two ranges must
    // not be mixed without reducing by whole turns.
    EXPECT_NEAR(QuadrantAngle(-2, 0), -pi / 2, 0);
}

TEST_F(PlaneGeometry, Distances) {
    EXPECT_DOUBLE_EQ(Dist2D(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(Dist2DSqr(1, 1, 4, 5), 25);
    EXPECT_DOUBLE_EQ(Dist3D(0, 0, 0, 1, 2, 2), 3);
    // If either height is undefined the distance falls back to the plane one, here the 3-4-5
    // triangle, rather than using the undefined value as a number.
    EXPECT_DOUBLE_EQ(Dist3D(1, 1, 10, 4, 5, undefReal), 5);
    EXPECT_DOUBLE_EQ(Dist3D(1, 1, undefReal, 4, 5, 10), 5);
}

TEST_F(PlaneGeometry, PerpendicularPointAndFoot) {
    const double x1 = 100, y1 = 200, x2 = 130, y2 = 240; // length 50
    double a = 0, b = 0, c = 0, d = 0;
    // The unit direction is (0.6, 0.8), so 20 along the line from (100, 200) is (112, 216). An
    // undefined offset, as in the next call, acts like 0.
    PerpendicularPoint(a, b, x1, y1, x2, y2, 20, 0);
    PerpendicularPoint(c, d, x1, y1, x2, y2, 20, undefReal);
    EXPECT_NEAR(a, 112, 1e-12);
    EXPECT_NEAR(b, 216, 1e-12);
    EXPECT_NEAR(c, a, 1e-12);
    EXPECT_NEAR(d, b, 1e-12);
    for (double offset : {7.5, -7.5}) {
        double o1 = 0, o2 = 0;
        // A positive offset goes to the left of the direction of travel: 7.5 gives (106, 220.5),
        // for which SideOfLine returns 1.
        PerpendicularPoint(o1, o2, x1, y1, x2, y2, 20, offset);
        EXPECT_NEAR(DistanceToLine(o1, o2, x1, y1, x2, y2), 7.5, 1e-9);
        EXPECT_EQ(SideOfLine(x1, y1, x2, y2, o1, o2), offset > 0 ? 1 : -1);
        double f1 = 0, f2 = 0;
        // Dropping the perpendicular must undo the offset from either side and return to the same
        // point on the line.
        FootOfPerpendicular(f1, f2, o1, o2, x1, y1, x2, y2);
        EXPECT_NEAR(f1, 112, 1e-9);
        EXPECT_NEAR(f2, 216, 1e-9);
    }
    double f1 = -1, f2 = -2;
    // The two points of the line are only 0.00005 apart in each coordinate and count as one, so
    // there is no line and the outputs keep their old values.
    FootOfPerpendicular(f1, f2, 5, 5, 1, 1, 1.00005, 1.00005);
    EXPECT_EQ(f1, -1);
    EXPECT_EQ(f2, -2);
}

// One row of the table: elements 0 and 1 of X and Y are the points of line A, 2 and 3 those of
// line B. The expected point is compared only when the flag is 0; in the failing rows it is a
// filler.
struct IntersectionCase {
    const char* name;
    std::array<double, 4> X, Y;
    int flag;
    double ox, oy;
};

class LineIntersectionTable : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(LineIntersectionTable, FlagAndPoint) {
    const IntersectionCase& c = GetParam();
    double ox = -7, oy = -7;
    int flag = -1;
    LineIntersection(c.X, c.Y, ox, oy, flag);
    EXPECT_EQ(flag, c.flag);
    if (c.flag == 0) {
        // The tolerance is relative for large coordinates: at 30000, as in the steep case, it is
        // 3e-8.
        EXPECT_NEAR(ox, c.ox, 1e-12 * std::max(1.0, std::fabs(c.ox)));
        EXPECT_NEAR(oy, c.oy, 1e-12 * std::max(1.0, std::fabs(c.oy)));
    } else {
        EXPECT_EQ(ox, -7); // outputs untouched on failure
        EXPECT_EQ(oy, -7);
    }
}

// Over a length of 1000 this is a sideways offset of 1e-4, which is how the rows below build their
// nearly parallel lines.
const double tiny = 1e-7; // direction difference below the parallel tolerance

// Flag 1 means that the two points of a line coincide, 2 that the lines are parallel in either
// sense. In "SteepLines" the lines lean towards each other by 0.00005 per 3 units and start 1
// apart, so they meet at height 0.5 * 3 / 0.00005 = 30000; rounding the small component to zero
// would make them parallel. The lambda at the end uses the row name as the test name, so names
// must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    PlaneGeometry, LineIntersectionTable,
    ::testing::Values(
        IntersectionCase{"Crossing", {0, 10, 5, 5}, {0, 0, -3, 4}, 0, 5, 0},
        IntersectionCase{"CrossingOutsideSegments", {0, 1, 10, 10}, {0, 1, 20, 30}, 0, 10, 10},
        IntersectionCase{"CoincidentPointsOfA", {1, 1.00005, 0, 1}, {1, 1.00005, 5, 5}, 1, 0, 0},
        IntersectionCase{"CoincidentPointsOfB", {0, 1, 3, 3}, {5, 5, 2, 2.00009}, 1, 0, 0},
        IntersectionCase{"Parallel", {0, 10, 0, 10}, {0, 10, 1, 11}, 2, 0, 0},
        IntersectionCase{"Antiparallel", {0, 10, 10, 0}, {0, 10, 1, 1 - 10}, 2, 0, 0},
        IntersectionCase{
            "DirectionsApartBelowTolerance", {0, 1000, 0, 1000}, {0, 0, 5, 5 + 1000 * tiny}, 2, 0, 0},
        // Directions just above 0 and just below 2π.
        IntersectionCase{
            "StraddlingZero", {0, 1000, 0, 1000}, {0, 1000 * tiny / 2, 5, 5 - 1000 * tiny / 2}, 2, 0, 0},
        IntersectionCase{"StraddlingZeroOpposite",
                         {0, 1000, 1000, 0},
                         {0, 1000 * tiny / 2, 5, 5 + 1000 * tiny / 2},
                         2,
                         0,
                         0},
        // Short steep vectors of equal direction (the small first component is not ignored).
        IntersectionCase{"ShortSteepParallel", {0, 0.0001, 1, 1.0002}, {0, 0.0002, 0, 0.0004}, 2, 0, 0},
        IntersectionCase{"SteepLines", {0, 0.00005, 1, 0.99995}, {0, 3, 0, 3}, 0, 0.5, 30000}),
    [](const ::testing::TestParamInfo<IntersectionCase>& info) { return std::string(info.param.name); });

// Lines constructed through a known point meet there, whatever their directions, as long as
// they are not parallel.
TEST_F(PlaneGeometry, ConstructedLinesMeetAtTheirCommonPoint) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> dir(0, 2 * pi), along(-300, 300), coord(-1e5, 1e5);
    for (int i = 0; i < 2000; ++i) {
        const double px = coord(rng), py = coord(rng);
        const double ta = dir(rng), tb = dir(rng);
        // Reduced by π and not 2π, because opposite directions also make parallel lines. The
        // result lies between 0 and π/2.
        const double sep = std::fabs(std::remainder(ta - tb, pi));
        // The points of A are 20 to 80 apart and those of B are 60 apart, so neither line can fail
        // as coincident. B runs against its direction tb, which covers both senses.
        const double s0 = along(rng), s1 = s0 + 50 + along(rng) / 10, s2 = along(rng), s3 = s2 - 60;
        const std::array<double, 4> X{px + s0 * std::cos(ta), px + s1 * std::cos(ta), px + s2 * std::cos(tb),
                                      px + s3 * std::cos(tb)};
        const std::array<double, 4> Y{py + s0 * std::sin(ta), py + s1 * std::sin(ta), py + s2 * std::sin(tb),
                                      py + s3 * std::sin(tb)};
        double ox = 0, oy = 0;
        int flag = -1;
        LineIntersection(X, Y, ox, oy, flag);
        if (sep < 1e-3) continue; // near-parallel: either answer may be right
        ASSERT_EQ(flag, 0) << ta << " " << tb;
        // The flatter the crossing, the more rounding shifts the point along the lines, so the
        // tolerance goes with 1/sep: 1e-4 at the smallest separation that is checked.
        EXPECT_NEAR(Dist2D(ox, oy, px, py), 0, 1e-7 / sep);
    }
}

TEST_F(PlaneGeometry, LineCircleIntersection) {
    // Circle around (3, 4), radius 5, cut by the first axis: (0, 0) and (6, 0).
    const std::array<double, 3> X{-10, 20, 3}, Y{0, 0, 4};
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    int flag = -1;
    // Elements 0 and 1 are the points of the line and element 2 is the centre. The centre is 4
    // from the line, so half the chord is sqrt(25 - 16) = 3, counted both ways from the foot at
    // (3, 0).
    LineCircleIntersection(X, Y, 5, a1, b1, a2, b2, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_NEAR(a1, 6, 1e-12); // the first point lies farther along the line
    EXPECT_NEAR(b1, 0, 1e-12);
    EXPECT_NEAR(a2, 0, 1e-12);
    EXPECT_NEAR(b2, 0, 1e-12);

    // The marker must survive all three failing calls below; it is checked once, at the end.
    a1 = -7;
    // A radius equal to the distance of the centre gives a single touching point, which is
    // reported with the same flag as a miss.
    LineCircleIntersection(X, Y, 4, a1, b1, a2, b2, flag); // tangent
    EXPECT_EQ(flag, 2);
    LineCircleIntersection(X, Y, 3, a1, b1, a2, b2, flag); // miss
    EXPECT_EQ(flag, 2);
    const std::array<double, 3> Xc{1, 1, 3}, Yc{1, 1, 4};
    LineCircleIntersection(Xc, Yc, 5, a1, b1, a2, b2, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(a1, -7);
}

TEST_F(PlaneGeometry, CircleThroughThreePoints) {
    // Points of the circle around (3, −2) with radius 5.
    const std::array<double, 3> X{8, 3, -1}, Y{-2, 3, -5};
    double cx = 0, cy = 0, r = 0;
    int flag = -1;
    Circle3Points(X, Y, cx, cy, r, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_NEAR(cx, 3, 1e-12);
    EXPECT_NEAR(cy, -2, 1e-12);
    EXPECT_NEAR(r, 5, 1e-12);

    // Three points on one line have no circle, so flag 1 is returned and centre and radius keep
    // their old values.
    const std::array<double, 3> Xl{0, 1, 2}, Yl{0, 2, 4};
    cx = cy = r = -9;
    Circle3Points(Xl, Yl, cx, cy, r, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(cx, -9);
    EXPECT_EQ(cy, -9);
    EXPECT_EQ(r, -9);
}

// The corner cut is a chord of the given length, at equal distances from the corner, on the
// far side of each line, whichever way the lines were digitised.
TEST_F(PlaneGeometry, CornerSplayIsAChordOfTheGivenLength) {
    for (double corner : {pi / 2, pi / 3, 2 * pi / 3}) {
        // Corner at (10, 20); line A along the first axis, line B at the corner angle to it.
        const double ix = 10, iy = 20, w = 4;
        // Index 0 is the end near the corner and index 1 the far end. Neither line reaches the
        // corner itself, so it has to be found by intersecting them.
        const double ax[2] = {ix + 2, ix + 30}, ay[2] = {iy, iy};
        const double bx[2] = {ix + 3 * std::cos(corner), ix + 25 * std::cos(corner)};
        const double by[2] = {iy + 3 * std::sin(corner), iy + 25 * std::sin(corner)};
        for (int order = 0; order < 4; ++order) {
            // The two bits of order swap the ends of A and of B independently: 1 turns only A, 2
            // only B, 3 both.
            const int a0 = order & 1, b0 = (order >> 1) & 1;
            const std::array<double, 4> X{ax[a0], ax[1 - a0], bx[b0], bx[1 - b0]};
            const std::array<double, 4> Y{ay[a0], ay[1 - a0], by[b0], by[1 - b0]};
            double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
            int flag = -1;
            CornerSplayPoints(X, Y, w, p1x, p1y, p2x, p2y, flag);
            ASSERT_EQ(flag, 0);
            // At equal distance t from the corner the chord is 2t·sin(corner/2), so w = 4 needs t
            // = 4 at π/3 but about 2.31 at 2π/3. Using w itself as the distance would pass only at
            // π/3.
            EXPECT_NEAR(Dist2D(p1x, p1y, p2x, p2y), w, 1e-9) << "corner " << corner << " order " << order;
            EXPECT_NEAR(Dist2D(ix, iy, p1x, p1y), Dist2D(ix, iy, p2x, p2y), 1e-9);
            EXPECT_NEAR(p1y, iy, 1e-9); // on line A, towards its far point
            EXPECT_GT(p1x, ix);
            EXPECT_NEAR(DistanceToLine(p2x, p2y, bx[0], by[0], bx[1], by[1]), 0, 1e-9);
            // The distance check above also accepts the extension of B behind the corner; a
            // positive projection on the direction of B rules that out.
            EXPECT_GT((p2x - ix) * std::cos(corner) + (p2y - iy) * std::sin(corner), 0);
        }
    }
    const std::array<double, 4> X{0, 10, 0, 10}, Y{0, 0, 1, 1};
    double p = -3, q = -3, r = -3, s = -3;
    int flag = -1;
    CornerSplayPoints(X, Y, 2, p, q, r, s, flag);
    // The flag is the one LineIntersection gives for parallel lines, and the output point is not
    // touched.
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(p, -3);
}

TEST_F(PlaneGeometry, FilletTouchesBothLines) {
    for (double corner : {pi / 2, pi / 4, 2.5}) {
        // Both lines start in the corner (100, 50) and run away from it, A along the first axis.
        // The direction of each line matters here, as it decides on which side the centre falls.
        const std::array<double, 4> X{100, 140, 100, 100 + 30 * std::cos(corner)};
        const std::array<double, 4> Y{50, 50, 50, 50 + 30 * std::sin(corner)};
        const double r = 3;
        double t1x = 0, t1y = 0, t2x = 0, t2y = 0, cx = 0, cy = 0;
        int flag = -1;
        FilletPoints(X, Y, r, t1x, t1y, t2x, t2y, cx, cy, flag);
        ASSERT_EQ(flag, 0);
        // The centre at distance r from both lines, together with touching points on the lines at
        // distance r from the centre, means that each radius meets its line at a right angle.
        EXPECT_NEAR(DistanceToLine(cx, cy, X[0], Y[0], X[1], Y[1]), r, 1e-9);
        EXPECT_NEAR(DistanceToLine(cx, cy, X[2], Y[2], X[3], Y[3]), r, 1e-9);
        EXPECT_NEAR(Dist2D(cx, cy, t1x, t1y), r, 1e-9);
        EXPECT_NEAR(Dist2D(cx, cy, t2x, t2y), r, 1e-9);
        EXPECT_NEAR(DistanceToLine(t1x, t1y, X[0], Y[0], X[1], Y[1]), 0, 1e-9);
        EXPECT_NEAR(DistanceToLine(t2x, t2y, X[2], Y[2], X[3], Y[3]), 0, 1e-9);
        // Right of A, left of B.
        EXPECT_EQ(SideOfLine(X[0], Y[0], X[1], Y[1], cx, cy), -1);
        // The two side checks pick one of the four circles that touch both lines. For the
        // right-angled corner the centre is (97, 47), touching at (97, 50) and (100, 47), which
        // are on the extensions of the lines behind the corner.
        EXPECT_EQ(SideOfLine(X[2], Y[2], X[3], Y[3], cx, cy), 1);
    }
    const std::array<double, 4> X{0, 10, 0, 10}, Y{0, 0, 1, 1};
    double a = -3, b = -3, c = -3, d = -3, e = -3, f = -3;
    int flag = -1;
    FilletPoints(X, Y, 2, a, b, c, d, e, f, flag);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(e, -3);
}

// Points a few units in the last place off the line through (12, 12) and (24, 24): the exact
// orientation is the sign of their offset (12·(b − a) for p = (0.5 + a, 0.5 + b)), which plain
// floating-point evaluation gets wrong for many of them.
TEST_F(PlaneGeometry, Orient2DIsExact) {
    // This is the spacing of doubles between 0.5 and 1, so 0.5 + i * u is exact and the expected
    // sign is free of rounding.
    const double u = std::ldexp(1.0, -53);
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j) {
            const double px = 0.5 + i * u, py = 0.5 + j * u;
            const int expected = j > i ? 1 : (j < i ? -1 : 0);
            ASSERT_EQ(Orient2D(12, 12, 24, 24, px, py), expected) << i << " " << j;
            // Moving the last point to the front is a cyclic change and keeps the orientation, but
            // the arithmetic runs on other differences, so the exactness is tested along a second
            // path.
            ASSERT_EQ(Orient2D(px, py, 12, 12, 24, 24), expected) << i << " " << j;
        }
    EXPECT_EQ(Orient2D(0, 0, 1, 0, 0, 1), 1);
    EXPECT_EQ(Orient2D(0, 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(SideOfLine(0, 0, 1, 0, 0.5, 1), 1);
    EXPECT_EQ(SideOfLine(0, 0, 1, 0, 0.5, -1), -1);
    // Unlike Orient2D, SideOfLine has a tolerance: a point 1e-11 off the line counts as on it.
    // Code that needs the exact sign must not swap one for the other.
    EXPECT_EQ(SideOfLine(0, 0, 1, 0, 0.5, 1e-11), 0);
}

TEST_F(PlaneGeometry, Containment) {
    const double ax = 0, ay = 0, bx = 10, by = 0, cx = 0, cy = 10;
    struct Case {
        double x, y;
        bool inside;
    };
    // Corners and edges belong to the triangle, and there is no tolerance: 1e-12 below the base is
    // already outside.
    const Case cases[] = {
        {0, 0, true},        {10, 0, true},  {0, 10, true},      {5, 5, true},
        {5, 0, true},        {0, 5, true},   {2, 3, true},       {5.0001, 5, false},
        {-0.0001, 5, false}, {11, 0, false}, {5, -1e-12, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointInTriangle(c.x, c.y, ax, ay, bx, by, cx, cy), c.inside) << c.x << ", " << c.y;
        // The same triangle with two corners exchanged runs clockwise, and the answer must not
        // depend on that.
        EXPECT_EQ(PointInTriangle(c.x, c.y, ax, ay, cx, cy, bx, by), c.inside)
            << "clockwise " << c.x << ", " << c.y;
    }
    EXPECT_TRUE(PointInBox(5, 5, 0, 0, 10, 10));
    // The box may be given by its opposite corners in either order.
    EXPECT_TRUE(PointInBox(5, 5, 10, 10, 0, 0));
    // Points on the border are outside for PointInBox, the reverse of the triangle rule.
    // PointInBoxTol widens the box slightly, accepting 1e-7 beyond the edge but not 1e-5.
    EXPECT_FALSE(PointInBox(10, 5, 0, 0, 10, 10));
    EXPECT_FALSE(PointInBox(5, 0, 0, 0, 10, 10));
    EXPECT_TRUE(PointInBoxTol(10 + 1e-7, 5, 0, 0, 10, 10));
    EXPECT_TRUE(PointInBoxTol(5, -1e-7, 10, 10, 0, 0));
    EXPECT_FALSE(PointInBoxTol(10 + 1e-5, 5, 0, 0, 10, 10));
}

TEST_F(PlaneGeometry, SmallHelpers) {
    EXPECT_EQ(MinF(2.5, -1), -1);
    EXPECT_EQ(MaxF(2.5, -1), 2.5);
    EXPECT_EQ(MinI(3, 7), 3);
    EXPECT_EQ(MaxI(3, 7), 7);
    // Values within a small band around zero count as zero: 2e-10 has a sign, 5e-11 has none.
    EXPECT_EQ(SignEps(2e-10), 1);
    EXPECT_EQ(SignEps(-2e-10), -1);
    EXPECT_EQ(SignEps(5e-11), 0);
    // UnitSign has no zero result: 0 counts as positive, so the outcome can be used as a factor
    // without wiping out the product.
    EXPECT_EQ(UnitSign(0), 1);
    EXPECT_EQ(UnitSign(-0.1), -1);
}

} // namespace
} // namespace kvp
