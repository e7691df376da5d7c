/*
 * Checks the library's plane geometry, polar reduction and angle conversion against figures that
 * can be worked out by hand. Bearings run from the x axis towards the y axis, and the routines
 * differ in whether x or y comes first, so the argument order matters in each call. Results come
 * back through reference arguments, often with a status where 0 means solved, and some routines
 * also write to their inputs. The polar and angle tests depend on text settings in the shared
 * library state, which must be set before the call. The value -999.999 stands for a missing number
 * throughout.
 */
#include <cmath>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class GeometryTest : public LibraryTest {};

constexpr double kPi = 3.14159265358979; // the library's pi, on purpose not M_PI

// Compared exactly, because other routines hand these very constants back and a more precise pi
// would change the last digits.
TEST_F(GeometryTest, LibraryConstantsAreKeptAsGiven) {
    const Siv1& k = lib().siv1;
    EXPECT_EQ(k.pi, 3.14159265358979);
    EXPECT_NE(k.pi, M_PI);
    EXPECT_EQ(k.half_pi, 1.570796326794895);
    EXPECT_EQ(k.three_half_pi, 4.712388980384685);
    EXPECT_EQ(k.two_pi, 6.28318530717958);
}

TEST_F(GeometryTest, Bearings) {
    int32_t status = -1;
    EXPECT_EQ(alfa_(0, 0, 0, 5, status), 1.570796326794895);
    EXPECT_EQ(status, 0);
    // A difference in x of 0.000009 counts as zero, so the result is exactly three quarters of a
    // turn; the true angle would be about 0.000003 larger.
    EXPECT_EQ(alfa_(0, 0, 0.000009, -3, status), 4.712388980384685);
    EXPECT_NEAR(alfa_(0, 0, -1, 0, status), kPi, 1e-15);
    // Negative angles are brought up by a full turn: -pi/4 is returned as 2*pi - pi/4.
    EXPECT_NEAR(alfa_(0, 0, 1, -1, status), 6.28318530717958 - kPi / 4, 1e-15);
    // When both differences are this small the points count as the same, which gives bearing 0 and
    // status 1.
    EXPECT_EQ(alfa_(0, 0, 0.000001, 0.000002, status), 0.0);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(afstan_(1, 2, 4, 6), 5.0, 1e-15);
}

TEST_F(GeometryTest, ChainageAndOffset) {
    double x = 0, y = 0, offset = 2;
    // The line runs from (0, 0) to (10, 0). Chainage 3 is measured along it, and a positive offset
    // goes to the side of positive y.
    ortogo_(0, 0, 10, 0, 3, offset, x, y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    offset = -2;
    ortogo_(0, 0, 10, 0, 3, offset, x, y);
    EXPECT_NEAR(y, -2, 1e-12);
    // A missing offset is taken as 0, which puts the point on the line itself.
    offset = -999.999;
    ortogo_(0, 0, 10, 0, 3, offset, x, y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_EQ(offset, 0.0); // written back
    double py = 1, px = 1;
    // A bearing of pi/2 points along y, so y goes from 1 to 1 + 3 = 4 and x stays.
    offset_(py, px, kPi / 2, 3); // y comes first
    EXPECT_NEAR(py, 4, 1e-12);
    EXPECT_NEAR(px, 1, 1e-12);
}

TEST_F(GeometryTest, LineIntersection) {
    double xs = 7, ys = 7;
    int32_t status = -1;
    {
        // Entries 0 and 1 give the first line and entries 2 and 3 the second: y = 0 and x = 5 meet
        // at (5, 0).
        const double x[4] = {0, 10, 5, 5}, y[4] = {0, 0, -5, 5};
        intll_(x, y, xs, ys, status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(xs, 5, 1e-12);
        EXPECT_NEAR(ys, 0, 1e-12);
    }
    // Parallel lines, also when their bearings differ by a half turn.
    for (double x3 : {10.0, -10.0}) {
        // The value 7 is no possible result here, so finding it afterwards proves the outputs were
        // left alone.
        xs = ys = 7;
        const double x[4] = {0, 10, 0, x3}, y[4] = {0, 0, 1, 1};
        intll_(x, y, xs, ys, status);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(xs, 7);
        EXPECT_EQ(ys, 7);
    }
    // Nearly parallel lines whose bearings lie on either side of 0 (one just above 0, one
    // just below 2*pi): caught as parallel, not intersected far away.
    {
        xs = ys = 7;
        // The slopes are plus and minus 1e-10 and the lines start 5 apart, so they would meet at x
        // = 2.5e10. Subtracting the bearings directly gives nearly 2*pi, which has to be
        // recognised as no difference.
        const double x[4] = {0, 1000, 0, 1000}, y[4] = {0, 1e-7, 5, 5 - 1e-7};
        intll_(x, y, xs, ys, status);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(xs, 7);
    }
    {
        // The first line's two points coincide, so it has no direction; this has its own status, 1
        // instead of 2.
        const double x[4] = {1, 1, 5, 5}, y[4] = {1, 1, -5, 5};
        intll_(x, y, xs, ys, status);
        EXPECT_EQ(status, 1);
    }
}

TEST_F(GeometryTest, FootOfPerpendicular) {
    // Entries 0 and 1 span the line and entry 2 is the point (4, 3) to be dropped onto it.
    double x[4] = {0, 10, 4, 0}, y[4] = {0, 0, 3, 0};
    double xp = 0, yp = 0;
    projp_(x, y, xp, yp);
    EXPECT_NEAR(xp, 4, 1e-12);
    EXPECT_NEAR(yp, 0, 1e-12);
    // The same foot with the arrays in the other order.
    double xq[4] = {0, 10, 4, 0}, yq[4] = {0, 0, 3, 0};
    projp_(yq, xq, yp, xp);
    EXPECT_NEAR(xp, 4, 1e-12);
    EXPECT_NEAR(yp, 0, 1e-12);
}

TEST_F(GeometryTest, CircleThroughThreePoints) {
    // The points (0, 0), (1, 1) and (2, 0) lie on the circle round (1, 0) with radius 1.
    double x[4] = {0, 1, 2, 0}, y[4] = {0, 1, 0, 0};
    double xc = 0, yc = 0, r = 0;
    int32_t status = -1;
    circle_(x, y, xc, yc, r, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(xc, 1, 1e-12);
    EXPECT_NEAR(yc, 0, 1e-12);
    EXPECT_NEAR(r, 1, 1e-12);
    // The input arrays are overwritten: entry 0 becomes the midpoint of the first two points and
    // entry 3 that of the last two. A caller that needs its first point again must keep a copy.
    EXPECT_NEAR(x[0], 0.5, 1e-15);
    EXPECT_NEAR(y[0], 0.5, 1e-15);
    EXPECT_NEAR(x[3], 1.5, 1e-15);
    EXPECT_NEAR(y[3], 0.5, 1e-15);
    // With 2 the three points lie on one line; with 0 the third repeats the first. Neither
    // determines a circle.
    for (double x3 : {2.0, 0.0}) {
        double cx[4] = {0, 1, x3, 0}, cy[4] = {0, 1, x3, 0};
        circle_(cx, cy, xc, yc, r, status);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(cx[0], 0.0); // arrays unchanged
    }
}

TEST_F(GeometryTest, LineAndCircle) {
    const double x[3] = {0, 10, 5}, y[3] = {0, 0, 3};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t status = -1;
    // The centre (5, 3) is 3 from the line, so half the chord is sqrt(25 - 9) = 4, giving x = 9
    // and x = 1. The point farther along the line comes first.
    intcl_(x, y, 5, x1, y1, x2, y2, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(x1, 9, 1e-12);
    EXPECT_NEAR(y1, 0, 1e-12);
    EXPECT_NEAR(x2, 1, 1e-12);
    intcl_(x, y, 3, x1, y1, x2, y2, status); // touching counts as missing
    EXPECT_EQ(status, 2);
}

TEST_F(GeometryTest, CornerCutAndFillet) {
    {
        const double y[4] = {0, 0, -5, 5}, x[4] = {0, 10, 5, 5};
        double ya, xa, yb, xb;
        int32_t status = -1;
        // The lines cross at right angles in (5, 0), and the cut is to be 2 long, so each end lies
        // 2 / sqrt(2) = sqrt(2) from the corner, towards the end point of its line.
        cutlin_(y, x, 2, ya, xa, yb, xb, status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(xa, 5 + std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(ya, 0, 1e-12);
        EXPECT_NEAR(xb, 5, 1e-12);
        EXPECT_NEAR(yb, std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(afstan_(xa, ya, xb, yb), 2, 1e-12);
    }
    {
        double y[4] = {0, 0, -10, 10}, x[4] = {0, 10, 20, 20};
        // Copies to compare with, since tancir_, unlike circle_, must leave its arrays as they
        // were.
        const double y0[4] = {0, 0, -10, 10}, x0[4] = {0, 10, 20, 20};
        double t1y, t1x, t2y, t2x, cy, cx;
        int32_t status = -1;
        // The lines meet in (20, 0). A radius of 2 puts the centre at (22, 2) and the points of
        // contact 2 from the corner, on the side towards which each line runs.
        tancir_(y, x, 2, t1y, t1x, t2y, t2x, cy, cx, status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(cx, 22, 1e-12);
        EXPECT_NEAR(cy, 2, 1e-12);
        EXPECT_NEAR(t1x, 22, 1e-12);
        EXPECT_NEAR(t1y, 0, 1e-12);
        EXPECT_NEAR(t2x, 20, 1e-12);
        EXPECT_NEAR(t2y, 2, 1e-12);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(y[i], y0[i]);
            EXPECT_EQ(x[i], x0[i]);
        }
    }
}

class PolarTest : public GeometryTest {
  protected:
    struct Result {
        double x, y, h, slope, zenith;
    };
    // Reduces one observation from a station at (0, 0) with height 10. Slope and zenith are passed
    // through the result because polret_ writes them back. The height ih is added and th
    // subtracted.
    Result reduce(double slope, double zenith, double direction, double ih, double th) {
        Result r{};
        r.slope = slope;
        r.zenith = zenith;
        polret_(0, 0, 10, r.slope, r.zenith, direction, -999.999, -999.999, ih, th, 0, r.x, r.y, r.h);
        return r;
    }
};

TEST_F(PolarTest, PlainAndWithEarthCurvature) {
    lib().kvp61c.curvature_correction.set("NEJ");
    Result r = reduce(100, kPi / 2, 0, 1.5, 1.5);
    EXPECT_NEAR(r.x, 100, 1e-9);
    EXPECT_NEAR(r.y, 0, 1e-9);
    EXPECT_NEAR(r.h, 10, 1e-9);

    lib().kvp61c.curvature_correction.set("JA ");
    const double radius = lib().kvc1.earth_radius;
    r = reduce(100, kPi / 2, 0, 1.5, 1.5);
    // The distance is scaled down for the station height of 10 above the reference surface.
    const double hd = 100 * (1 - 10 / radius);
    EXPECT_NEAR(r.x, hd, 1e-9);
    // The sight is level and ih equals th, so all that is added to 10 is the curvature term,
    // distance squared over twice the radius.
    EXPECT_NEAR(r.h, 10 + hd * hd / (2 * radius), 1e-9);

    // A zenith angle beyond a half turn folds back, and both folded values reach the caller.
    const Result folded = reduce(100, 3 * kPi / 2, 0, 1.5, 1.5);
    EXPECT_NEAR(folded.x, r.x, 1e-9);
    EXPECT_NEAR(folded.h, r.h, 1e-9);
    EXPECT_NEAR(folded.zenith, kPi / 2, 1e-12);
    // This is the distance before scaling for the station height; hd would be 1000 / radius
    // shorter.
    EXPECT_NEAR(folded.slope, 100, 1e-9); // the horizontal distance
}

TEST_F(PolarTest, MissingValues) {
    lib().kvp61c.require_setup_heights.set("JA ");
    // When setup heights are required, one missing height makes the resulting height missing.
    EXPECT_TRUE(miss_real_(reduce(100, kPi / 2, 0, -999.999, 1.5).h));
    lib().kvp61c.require_setup_heights.set("NEJ");
    lib().kvp61c.curvature_correction.set("NEJ");
    // Otherwise a missing height counts as 0: 10 + 0 - 1.5 = 8.5. Curvature is off so that the
    // figure is exact.
    EXPECT_NEAR(reduce(100, kPi / 2, 0, -999.999, 1.5).h, 8.5, 1e-9);
    // Without a direction the position is unknown, but the height needs only distance and zenith
    // and is still computed.
    const Result no_direction = reduce(100, kPi / 2, -999.999, 1.5, 1.5);
    EXPECT_TRUE(miss_real_(no_direction.x));
    EXPECT_TRUE(miss_real_(no_direction.y));
    EXPECT_NEAR(no_direction.h, 10, 1e-9);
    const Result no_distance = reduce(-999.999, kPi / 2, 0, 1.5, 1.5);
    EXPECT_TRUE(miss_real_(no_distance.x) && miss_real_(no_distance.y) && miss_real_(no_distance.h));
}

TEST_F(GeometryTest, AngleUnits) {
    LibState& s = lib();
    s.siv2.angle_unit.set("400 GON");
    EXPECT_NEAR(frrad_(kPi), 200, 1e-12);
    // Negative input is brought up by a full turn: -100 becomes 300 of 400, or three quarters of a
    // turn.
    EXPECT_NEAR(torad_(-100), 4.712388980384685, 1e-12);
    EXPECT_NEAR(torad_(500), 5 * kPi / 2, 1e-12); // not reduced
    s.siv2.angle_unit.set("360 GRAD");
    EXPECT_NEAR(frrad_(kPi), 180, 1e-12);
    s.siv2.angle_unit.set("RAD"); // half a turn counts 1
    EXPECT_NEAR(frrad_(kPi), 1, 1e-12);
    EXPECT_NEAR(torad_(1), kPi, 1e-15);

    s.siv2.angle_unit.set("360 GMS");
    const double ten_and_a_half = 10.5 * kPi / 180;
    // Degrees, minutes and seconds are packed as digits: 10.5 degrees is 10 degrees 30 minutes,
    // written 10.30.
    EXPECT_NEAR(frrad_(ten_and_a_half), 10.3, 1e-12);
    EXPECT_NEAR(frrad_((12 + 34 / 60.0 + 56.7 / 3600) * kPi / 180), 12.345670, 1e-12);
    EXPECT_NEAR(torad_(10.3), ten_and_a_half, 1e-12);
    EXPECT_NEAR(torad_(-10.3), 6.28318530717958 - ten_and_a_half, 1e-12);
    // Equivalent inputs agree: 12° 34' 56.7" in packed form and in decimal degrees.
    const double packed = torad_(12.34567);
    s.siv2.angle_unit.set("360 GRAD");
    EXPECT_NEAR(packed, torad_(12 + 34 / 60.0 + 56.7 / 3600), 1e-12);

    // The round trip closes in every unit.
    for (const char* unit : {"400 GON", "360 GRAD", "360 GMS", "RAD"}) {
        SCOPED_TRACE(unit);
        s.siv2.angle_unit.set(unit);
        // The angles stay from 0 to just below a full turn; a negative one would come back a turn
        // larger.
        for (double a = 0.0; a < 6.28; a += 0.0137)
            EXPECT_NEAR(torad_(frrad_(a)), a, 1e-12);
    }
}

TEST_F(GeometryTest, MissingMarkers) {
    EXPECT_TRUE(miss_real_(-999.999));
    // The test has a tolerance: 0.00005 away still counts as missing, while 0.001 away is a real
    // value.
    EXPECT_TRUE(miss_real_(-999.99905));
    EXPECT_FALSE(miss_real_(-999.998));
    EXPECT_TRUE(miss_int_(-999));
    EXPECT_FALSE(miss_int_(-998));
}

} // namespace
} // namespace kvp::modlib
