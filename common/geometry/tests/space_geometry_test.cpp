// Space geometry: vectors, lines and planes, sphere and trilateration, shape fits and the
// clipping of triangles.
#include "common/geometry/space_geometry.h"

#include "common/data/records.h"
#include "common/geometry/geometry_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace kvp {
namespace {

// Checks the geometry routines against small cases whose answers can be worked out by hand, and
// against properties such as kept length or perpendicularity where no answer is written out. The
// tests share nothing but the geometry state, which the fixture resets around each of them, so
// they can run in any order. Outputs are often preset to marker values such as 9 or -1 before a
// call that must fail. A later comparison with zero tolerance then shows that the failed call left
// them alone.
constexpr double pi = std::numbers::pi;

// The reset on both sides matters because LineFits installs a log sink in the shared state, and a
// test must neither inherit such a setting nor leave one behind.
class SpaceGeometry : public ::testing::Test {
  protected:
    void SetUp() override { ResetGeometryState(); }
    void TearDown() override { ResetGeometryState(); }
};

// A tolerance of 0 demands exact equality, which is how callers check for untouched outputs. A NaN
// component fails at any tolerance.
void ExpectVec(const Vec3D& got, const Vec3D& want, double tol, const std::string& what = {}) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

// a and b parallel (same or opposite sense), both unit.
void ExpectParallelUnit(const Vec3D& a, const Vec3D& b, double tol) {
    // Only a has to arrive with unit length; b is normalized here, so callers can pass a plain
    // direction such as (-0.3, 0.2, 1).
    EXPECT_NEAR(VecLength(a), 1, tol);
    // The absolute value accepts either sense, since a fitted normal or line direction has no
    // natural sign. The cosine is flat near 1, so a tol of 1e-9 still admits an angle of about
    // 4.5e-5 rad.
    EXPECT_NEAR(std::fabs(VecDot(a, VecNormalize(b))), 1, tol);
}

TEST_F(SpaceGeometry, VectorArithmetic) {
    // A zero vector has no direction and must come back as zero, not as NaN from a division by its
    // length.
    ExpectVec(VecNormalize({0, 0, 0}), {0, 0, 0}, 0);
    ExpectVec(VecCross({1, 0, 0}, {0, 1, 0}), {0, 0, 1}, 0); // right-handed
    ExpectVec(VecNormalize({3, 0, 4}), {0.6, 0, 0.8}, 1e-15);
    EXPECT_EQ(VecDot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_EQ(Max3(1, 7, 3), 7);
    // The nine numbers are read row by row: (0, -1, 0)·(1, 2, 3) = -2. Read by columns, the result
    // would start with 2.
    ExpectVec(Mat3MulVec({0, -1, 0, 1, 0, 0, 0, 0, 2}, {1, 2, 3}), {-2, 1, 6}, 0);
    // The second argument is a direction, not a second point, and is stored with unit length.
    const Axis3D axis = MakeAxis3D({1, 1, 1}, {0, 0, 5});
    ExpectVec(axis.direction, {0, 0, 1}, 0);
}

TEST_F(SpaceGeometry, SphereThroughFourPoints) {
    struct Case {
        Vec3D centre;
        double radius;
    };
    // The third centre has the size of projected coordinates. The square of 6.2e6 is about 3.9e13,
    // where doubles lie about 0.008 apart, so a solution built on raw squares could not meet the
    // 2.5e-7 tolerance.
    const Case cases[] = {{{1, 2, 3}, 1}, {{-4, 0.5, 10}, 7.25}, {{612345.678, 6212345.678, 45.2}, 2.5}};
    for (const Case& c : cases) {
        // Four points of the sphere in general position.
        const Vec3D dirs[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, VecNormalize({-1, -1, -0.5})};
        Vec3D p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = VecAdd(c.centre, VecScale(dirs[i], c.radius));
        Vec3D centre;
        double radius = 0;
        ASSERT_EQ(SphereFrom4Points(p[0], p[1], p[2], p[3], centre, radius), ShapeFitStatus::Ok);
        ExpectVec(centre, c.centre, 1e-7 * std::max(1.0, c.radius), "sphere");
        EXPECT_NEAR(radius, c.radius, 1e-7 * std::max(1.0, c.radius));
    }
    Vec3D centre{9, 9, 9};
    double radius = 9;
    // The corners of a flat square lie on a common circle, so infinitely many spheres pass through
    // them.
    EXPECT_EQ(SphereFrom4Points({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, centre, radius),
              ShapeFitStatus::NotASphere);
    // The same square at survey coordinates, where the decimals are rounded and a determinant need
    // not cancel to exactly zero. The flatness test has to allow for that.
    EXPECT_EQ(SphereFrom4Points({612345.1, 6212345.2, 1}, {612346.1, 6212345.2, 1}, {612345.1, 6212346.2, 1},
                                {612346.1, 6212346.2, 1}, centre, radius),
              ShapeFitStatus::NotASphere);
    ExpectVec(centre, {9, 9, 9}, 0);
    EXPECT_EQ(radius, 9);
    EXPECT_EQ(ShapeFitMessage(ShapeFitStatus::NotASphere), "The points dont define a sphere!");
}

TEST_F(SpaceGeometry, DeterminantOfLeadingBlocks) {
    // Upper triangular: the product of the diagonal; swapping two rows flips the sign.
    Mat4 m{{{2, 7, -1, 4}, {0, 3, 5, 8}, {0, 0, -4, 6}, {0, 0, 0, 0.5}}};
    // The second argument is the size of the leading block: 2, then 2·3 = 6, 6·(-4) = -24 and
    // -24·0.5 = -12.
    EXPECT_EQ(Determinant(m, 1), 2);
    EXPECT_EQ(Determinant(m, 2), 6);
    EXPECT_EQ(Determinant(m, 3), -24);
    EXPECT_EQ(Determinant(m, 4), -12);
    // The swap also puts a zero at m[1][1], so the determinant has to cope with a zero on the
    // diagonal.
    std::swap(m[1], m[3]);
    EXPECT_EQ(Determinant(m, 4), 12);
}

TEST_F(SpaceGeometry, PlaneFits) {
    const std::vector<Vec3D> level = {{1, 2, 5}, {4, 2, 5}, {1, 6, 5}};
    Axis3D plane;
    ASSERT_EQ(PlaneFrom3Points(level, plane), ShapeFitStatus::Ok);
    // The plane's point is the centroid of the input: x = (1+4+1)/3 = 2 and y = (2+2+6)/3 = 10/3.
    ExpectVec(plane.point, {2, 10.0 / 3, 5}, 1e-12);
    ExpectParallelUnit(plane.direction, {0, 0, 1}, 1e-12);

    // Exact tilted planes z = 0.3x − 0.2y + c, from survey-sized and from very small sets.
    for (const double size : {100.0, 0.1}) {
        std::vector<Vec3D> pts;
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> u(0, size);
        for (int i = 0; i < 12; ++i) {
            const double x = 600000 + u(rng), y = 6200000 + u(rng);
            pts.push_back({x, y, 0.3 * (x - 600000) - 0.2 * (y - 6200000) + 7});
        }
        ASSERT_EQ(PlaneFrom3Points(pts, plane), ShapeFitStatus::Ok) << size;
        // Rewriting z = 0.3x - 0.2y + c as -0.3x + 0.2y + z = c gives the normal (-0.3, 0.2, 1).
        ExpectParallelUnit(plane.direction, {-0.3, 0.2, 1}, 1e-9);
    }
    // A level patch of 10 cm: its minors are all far below 0.001.
    const std::vector<Vec3D> patch = {{0, 0, 2}, {0.1, 0, 2}, {0, 0.1, 2}, {0.1, 0.1, 2}};
    // About the centroid the sums of squares in x and y are 4·0.05² = 0.01 each, and their product
    // is 1e-4. A fixed limit of 0.001 would reject this valid plane, so the test for degeneracy
    // must follow the size of the set.
    ASSERT_EQ(PlaneFrom3Points(patch, plane), ShapeFitStatus::Ok);
    ExpectParallelUnit(plane.direction, {0, 0, 1}, 1e-12);

    plane.point = {-1, -1, -1};
    const std::vector<Vec3D> line = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    EXPECT_EQ(PlaneFrom3Points(line, plane), ShapeFitStatus::NotAPlane);
    // Multiples of (1, 2, 3) by 0.1, 1.1, 2.1 and 7.7. In binary they are only nearly collinear,
    // and must still be refused instead of yielding a plane made of rounding noise.
    const std::vector<Vec3D> roundedLine = {
        {0.1, 0.2, 0.3}, {1.1, 2.2, 3.3}, {2.1, 4.2, 6.3}, {7.7, 15.4, 23.1}};
    EXPECT_EQ(PlaneFrom3Points(roundedLine, plane), ShapeFitStatus::NotAPlane);
    EXPECT_EQ(PlaneFrom3Points(std::vector<Vec3D>{{0, 0, 0}, {1, 0, 0}}, plane),
              ShapeFitStatus::PlaneTooFewPoints);
    ExpectVec(plane.point, {-1, -1, -1}, 0);
    EXPECT_EQ(ShapeFitMessage(ShapeFitStatus::NotAPlane), "Punkter definerer ikke et plan!");
    EXPECT_EQ(ShapeFitMessage(ShapeFitStatus::PlaneTooFewPoints), "3 punkter nødvendigt!");
}

TEST_F(SpaceGeometry, LineFits) {
    std::vector<std::string> log;
    // The sink refers to the local vector, so it is usable only while this test body runs.
    geometryState().logWrite = [&log](const std::string& line) { log.push_back(line); };
    Axis3D line;
    ASSERT_EQ(FitLine(std::vector<Vec3D>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, line), ShapeFitStatus::Ok);
    ExpectVec(line.point, {1, 1, 1}, 1e-15);
    ExpectParallelUnit(line.direction, {1, 1, 1}, 1e-12);
    // The successful fit writes exactly three lines, so adding or dropping a message in FitLine
    // breaks this count.
    EXPECT_EQ(log.size(), 3u);

    // Directions without a component along (1, 1, 1).
    for (const Vec3D d : {Vec3D{1, -1, 0}, Vec3D{2, -1, -1}, Vec3D{0, 1, -1}}) {
        // Such directions are perpendicular to (1, 1, 1). An eigenvector iteration started from
        // that vector alone would have no part along the answer and could miss it.
        std::vector<Vec3D> pts;
        for (int i = 0; i < 5; ++i)
            pts.push_back(VecAdd({10, 20, 30}, VecScale(d, i * 1.5)));
        ASSERT_EQ(FitLine(pts, line), ShapeFitStatus::Ok);
        ExpectParallelUnit(line.direction, d, 1e-9);
    }
    line.point = {-1, -1, -1};
    EXPECT_EQ(FitLine(std::vector<Vec3D>{{1, 2, 3}}, line), ShapeFitStatus::LineTooFewPoints);
    // Three points pass the count check but have no spread, which is a different status from too
    // few points.
    EXPECT_EQ(FitLine(std::vector<Vec3D>{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, line), ShapeFitStatus::NotALine);
    ExpectVec(line.point, {-1, -1, -1}, 0);
    EXPECT_EQ(ShapeFitMessage(ShapeFitStatus::LineTooFewPoints),
              "Kræver mindst to punkter for at definere en linje.");

    ExpectVec(DominantEigenvector({0, 0, 0, 0, 0, 0, 0, 0, 0}), {0, 0, 0}, 0);
    // The matrix is diagonal with 1, 5 and 2, so the largest eigenvalue belongs to the second
    // axis.
    ExpectParallelUnit(DominantEigenvector({1, 0, 0, 0, 5, 0, 0, 0, 2}), {0, 1, 0}, 1e-9);
}

TEST_F(SpaceGeometry, Trilateration) {
    const Vec3D P1{0, 0, 0}, P2{10, 0, 0}, P3{3, 8, 0}, X{4, 3, 5}, mirror{4, 3, -5};
    auto dist = [](const Vec3D& a, const Vec3D& b) { return VecLength(VecSub(a, b)); };
    Vec3D s1, s2;
    // The three centres lie in z = 0, so X and its mirror image fit the distances equally well.
    // Here (P2-P1)×(P3-P1) points towards +z, and s1 is the solution on that side.
    ASSERT_EQ(Trilaterate(s1, s2, P1, dist(P1, X), P2, dist(P2, X), P3, dist(P3, X), 1e-9), 0);
    ExpectVec(s1, X, 1e-9);
    ExpectVec(s2, mirror, 1e-9);

    // Centres on a line: the point beyond P1 towards P2, given twice.
    const Vec3D Q3{20, 0, 0}, onLine{4, 0, 0};
    // The first two spheres touch at x = 4 because 4 + 6 equals the distance 10, and the third
    // reaches the same point since 20 - 16 = 4.
    ASSERT_EQ(Trilaterate(s1, s2, P1, 4, P2, 6, Q3, 16, 1e-9), 0);
    ExpectVec(s1, onLine, 1e-12);
    ExpectVec(s2, onLine, 1e-12);
    s1 = {7, 7, 7};
    // Spheres 1 and 2 now meet in the plane x = (100+16-49)/20 = 3.35, but spheres 1 and 3 in x =
    // 4, so the collinear centres contradict each other.
    EXPECT_EQ(Trilaterate(s1, s2, P1, 4, P2, 7, Q3, 16, 1e-9), -2);
    // P1 given twice leaves no direction between the first two centres.
    EXPECT_EQ(Trilaterate(s1, s2, P1, 4, P1, 7, Q3, 16, 1e-9), -1);
    // Radii of 1 around centres 10 apart cannot meet.
    EXPECT_EQ(Trilaterate(s1, s2, P1, 1, P2, 1, P3, 1, 1e-9), -3);
    ExpectVec(s1, {7, 7, 7}, 0);
}

TEST_F(SpaceGeometry, LinesAndPlanes) {
    // Skew lines: the first axis and a line parallel to the second axis at height 1, x = 2.
    Vec3D a{9, 9, 9}, b{9, 9, 9};
    ASSERT_EQ(ClosestPointsOfLines({-5, 0, 0}, {5, 0, 0}, {2, -3, 1}, {2, 4, 1}, a, b), 1);
    ExpectVec(a, {2, 0, 0}, 1e-12);
    ExpectVec(b, {2, 0, 1}, 1e-12);
    a = {9, 9, 9};
    // Parallel lines have no unique closest pair, and in the next call the first line has no
    // direction. Both return 0 and leave the points as they were.
    EXPECT_EQ(ClosestPointsOfLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 1, 0}, a, b), 0);
    EXPECT_EQ(ClosestPointsOfLines({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {3, 1, 0}, a, b), 0);
    ExpectVec(a, {9, 9, 9}, 0);

    const Vec3D P1{0, 0, 2}, P2{4, 0, 2}, P3{0, 3, 2}; // the plane z = 2
    Vec3D hit{9, 9, 9};
    int flag = -1;
    // The two points define an endless line, not a segment: z = 2 is reached at parameter -8, well
    // before the first point.
    LinePlaneIntersection(P1, P2, P3, {1, 1, 10}, {1, 1, 11}, hit, flag);
    ASSERT_EQ(flag, 0);
    ExpectVec(hit, {1, 1, 2}, 1e-12);
    hit = {9, 9, 9};
    LinePlaneIntersection(P1, P2, P3, {1, 1, 10}, {5, 3, 10}, hit, flag);
    EXPECT_EQ(flag, 1);
    ExpectVec(hit, {9, 9, 9}, 0);

    // Projections onto a tilted plane and a line: the foot lies in the plane and the offset is
    // along the normal.
    const Vec3D T1{1, 0, 0}, T2{0, 2, 0}, T3{0, 0, 3}, Q{5, 5, 5};
    // The plane is 6x + 3y + 2z = 6. Q gives 55, so it lies 49/7 = 7 away, and the foot is Q - (6,
    // 3, 2) = (-1, 2, 3).
    const Vec3D f = ProjectOnPlane(T1, T2, T3, Q);
    double A, B, C, D;
    PlaneEquation(T1, T2, T3, A, B, C, D);
    EXPECT_NEAR(A * f.x + B * f.y + C * f.z + D, 0, 1e-12);
    EXPECT_NEAR(VecLength(VecCross(VecSub(Q, f), {A, B, C})), 0, 1e-10);
    // Collinear points define no plane, and the point is returned unprojected.
    ExpectVec(ProjectOnPlane({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, Q), Q, 0);
    ExpectVec(ProjectOnLine3D({0, 0, 0}, {2, 2, 0}, {3, 1, 7}), {2, 2, 0}, 1e-12);
    // With both line points equal, the projection falls back to that point.
    ExpectVec(ProjectOnLine3D({1, 2, 3}, {1, 2, 3}, {3, 1, 7}), {1, 2, 3}, 0);
}

TEST_F(SpaceGeometry, OrthoPointAndPerpendicular) {
    double o1 = 0, o2 = 0, o3 = 0;
    // The offsets are along, side and up. A vertical line has no horizontal heading, so fixed axes
    // apply: along goes to z (30 + 1.5), side to x (10 + 2.5) and up to y (20 + 3.5).
    OrthoPoint3D(o1, o2, o3, 10, 20, 30, 10, 20, 40, 1.5, 2.5, 3.5); // P2 straight above P1
    EXPECT_DOUBLE_EQ(o1, 12.5);
    EXPECT_DOUBLE_EQ(o2, 23.5);
    EXPECT_DOUBLE_EQ(o3, 31.5);

    // Along a sloped line by its own length lands on P2; `up` stands perpendicular to the line
    // in its vertical plane; `side` is horizontal and perpendicular to it.
    const Vec3D P1{100, 200, 10}, P2{130, 240, 24.5};
    const Vec3D d = VecSub(P2, P1);
    const double L = VecLength(d);
    OrthoPoint3D(o1, o2, o3, P1.x, P1.y, P1.z, P2.x, P2.y, P2.z, L, 0, 0);
    ExpectVec({o1, o2, o3}, P2, 1e-9);
    OrthoPoint3D(o1, o2, o3, P1.x, P1.y, P1.z, P2.x, P2.y, P2.z, 0, 0, 4);
    const Vec3D up = VecSub({o1, o2, o3}, P1);
    EXPECT_NEAR(VecLength(up), 4, 1e-9);
    EXPECT_NEAR(VecDot(up, d), 0, 1e-9);
    EXPECT_GT(up.z, 0);
    OrthoPoint3D(o1, o2, o3, P1.x, P1.y, P1.z, P2.x, P2.y, P2.z, 0, 3, 0);
    const Vec3D side = VecSub({o1, o2, o3}, P1);
    EXPECT_NEAR(VecLength(side), 3, 1e-9);
    EXPECT_NEAR(side.z, 0, 1e-12);
    EXPECT_NEAR(VecDot(side, d), 0, 1e-9);

    for (const double angle : {0.0, 0.4, pi / 2, 2.0}) {
        const Vec3D v = PerpendicularVector3D(P1, P2, angle, 2.5);
        EXPECT_NEAR(VecLength(v), 2.5, 1e-12);
        EXPECT_NEAR(VecDot(v, d), 0, 1e-9);
        // Angle 0 is the horizontal perpendicular; other angles turn the vector around the line.
        if (angle == 0.0) {
            EXPECT_NEAR(v.z, 0, 1e-12);
        }
    }
    // A vertical line gives no horizontal reference to measure the angle from, so the result is
    // the zero vector whatever length is asked for.
    ExpectVec(PerpendicularVector3D({1, 1, 0}, {1, 1, 5}, 0.3, 2), {0, 0, 0}, 0);
}

TEST_F(SpaceGeometry, RotationAboutAnAxis) {
    // A positive angle follows the right-hand rule, taking x to y about z.
    ExpectVec(RotateAboutAxis({1, 0, 0}, {0, 0, 1}, pi / 2), {0, 1, 0}, 1e-15);
    const Vec3D axis = VecNormalize({1, 2, 2}), P{3, -1, 4};
    const Vec3D r = RotateAboutAxis(P, axis, 0.8);
    EXPECT_NEAR(VecLength(r), VecLength(P), 1e-12);
    EXPECT_NEAR(VecDot(r, axis), VecDot(P, axis), 1e-12);
    ExpectVec(RotateAboutAxis(r, axis, -0.8), P, 1e-12);
    ExpectVec(RotateAboutAxis(P, axis, 2 * pi / 3 * 3), P, 1e-12);
}

TEST_F(SpaceGeometry, TriangleAreaAndContainment) {
    EXPECT_NEAR(TriangleArea3D({0, 0, 0}, {3, 0, 0}, {0, 4, 0}), 6, 1e-12);
    EXPECT_EQ(TriangleArea3D({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0);
    EXPECT_NEAR(TriangleArea3D({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), std::sqrt(3.0) / 2, 1e-15);
    // Rounding of nearly collinear points never gives NaN.
    EXPECT_GE(TriangleArea3D({0.1, 0.2, 0.3}, {1.1, 2.2, 3.3}, {7.7, 15.4, 23.1}), 0);

    const Vec3D T1{0, 0, 1}, T2{4, 0, 1}, T3{0, 4, 3};
    EXPECT_TRUE(PointInTriangle3D(VecScale(VecAdd(VecAdd(T1, T2), T3), 1.0 / 3), T1, T2, T3));
    // Corners count as inside.
    EXPECT_TRUE(PointInTriangle3D(T2, T1, T2, T3));
    EXPECT_FALSE(PointInTriangle3D({5, 5, 5}, T1, T2, T3));
    // A triangle without area contains nothing, not even its own corner.
    EXPECT_FALSE(PointInTriangle3D({1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}));
}

// The triangle (0,0,0) (2,0,0) (0,2,0) cut by the plane x = 1: the part x ≤ 1 has area 1.5,
// the part x ≥ 1 area 0.5, whatever the order of the vertices.
TEST_F(SpaceGeometry, ClippingKeepsThePartBehindThePlane) {
    const XYZType tri[3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    auto area = [](const XYZType& a, const XYZType& b, const XYZType& c) {
        return TriangleArea3D({a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z});
    };
    for (int rot = 0; rot < 3; ++rot)
        for (const double sense : {1.0, -1.0}) {
            // The fourth slot is room for the extra corner, because cutting one corner off a
            // triangle leaves a quadrilateral.
            XYZType V[4] = {tri[rot], tri[(rot + 1) % 3], tri[(rot + 2) % 3], {9, 9, 9}};
            // The kept side is where normal·(v - point) <= 0. With +x two corners stay and two cut
            // points join them, giving 4; with -x only (2, 0, 0) stays, giving 3.
            const int kept = ClipTriangleByPlane(V, XYZType{sense, 0, 0}, XYZType{1, 5, 5});
            const double expected = sense > 0 ? 1.5 : 0.5;
            ASSERT_EQ(kept, sense > 0 ? 4 : 3) << rot;
            double got = area(V[0], V[1], V[2]);
            // The corners come back in order around the outline, so the diagonal from V[0] to V[2]
            // splits the quadrilateral into two triangles.
            if (kept == 4) got += area(V[2], V[3], V[0]);
            EXPECT_NEAR(got, expected, 1e-12) << "rotation " << rot << " sense " << sense;
            for (int i = 0; i < kept; ++i)
                EXPECT_LE(sense * (V[i].x - 1), 1e-12);
        }
    std::array<Vec3D, 4> V = {Vec3D{0, 0, 0}, Vec3D{2, 0, 0}, Vec3D{0, 2, 0}, Vec3D{}};
    EXPECT_EQ(ClipTriangleByPlane(V, Vec3D{1, 0, 0}, Vec3D{-1, 0, 0}), 0); // all in front
    // This reuses V from the call above, so it also relies on the result 0 leaving the corners in
    // place.
    EXPECT_EQ(ClipTriangleByPlane(V, Vec3D{1, 0, 0}, Vec3D{3, 0, 0}), 3);  // all behind, unchanged
    ExpectVec(V[1], {2, 0, 0}, 0);
    // A vertex on the plane and the others on both sides.
    std::array<Vec3D, 4> W = {Vec3D{1, 0, 0}, Vec3D{2, 1, 0}, Vec3D{0, 1, 0}, Vec3D{}};
    // One corner lies on the plane, one is at x = 2 in front and one at x = 0 behind. This case
    // returns -1 and is not clipped, so callers must tell -1 apart from 0, which means nothing is
    // left.
    EXPECT_EQ(ClipTriangleByPlane(W, Vec3D{1, 0, 0}, Vec3D{1, 0, 0}), -1);
    ExpectVec(W[0], {1, 0, 0}, 0);
    // A zero normal defines no plane and gives the same -1.
    EXPECT_EQ(ClipTriangleByPlane(W, Vec3D{0, 0, 0}, Vec3D{1, 0, 0}), -1);
}

} // namespace
} // namespace kvp
