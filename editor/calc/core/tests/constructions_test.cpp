// The construction computations on numbers worked by hand, round trips between a point and
// its measures, GEOS (through ogrinfo's SQLite dialect) for offset-line intersections and
// perpendicular feet, and the drawing changes of the construction dialogs.
#include "editor/calc/core/lineconstructions.h"
#include "editor/calc/core/pointconstructions.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "platform/tests/spatialsql.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace kvp {
namespace {

// Checks the plane and space computations behind the construction dialogs, then what they do to a
// drawing. Most computations take four points as two lines: offsetLines moves them sideways,
// intersectWorkLines crosses them, and others round or cut their corner. The results are held
// against numbers worked by hand, against the reverse computation or against GEOS. In the drawing
// tests a picked position carries a link to its point record. The functions that change existing
// points find them through these links and change nothing when one is missing, so links have to be
// set before such a call.
constexpr double pi = std::numbers::pi;

LinePoints lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return {Vec3D{x1, y1, 0}, Vec3D{x2, y2, 0}, Vec3D{x3, y3, 0}, Vec3D{x4, y4, 0}};
}

// A full turn has 400 gon, so gon(100) is a right angle.
double gon(double g) {
    return AngleToRad(g, AngleUnit::Gon);
}

TEST(LineConstructions, IntersectionOfOffsetLines) {
    struct Case {
        const char* what;
        LinePoints p;
        double d1, d2;
        bool found;
        double x, y;
    };
    const double tiny = 0.5e-6; // radians: inside the parallel tolerance
    const Case cases[] = {
        {"line 1 moved left by 1", lines(0, 0, 10, 0, 5, -5, 5, 5), 1, 0, true, 5, 1},
        {"line 1 reversed: moved to the other side", lines(10, 0, 0, 0, 5, -5, 5, 5), 1, 0, true, 5, -1},
        {"both moved", lines(0, 0, 10, 0, 5, -5, 5, 5), -2, 3, true, 2, -2},
        {"crossing away from the segments", lines(0, 0, 1, 1, 10, 0, 11, -1), 0, 0, true, 5, 5},
        {"parallel", lines(0, 0, 10, 0, 0, 5, 10, 5), 0, 0, false, 0, 0},
        {"antiparallel", lines(0, 0, 10, 0, 10, 5, 0, 5), 0, 0, false, 0, 0},
        {"parallel within 1e-6 rad", lines(0, 0, 10, 0, 0, 5, 10 * std::cos(tiny), 5 + 10 * std::sin(tiny)),
         0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto s = intersectWorkLines(offsetLines(c.p, c.d1, c.d2));
        ASSERT_EQ(s.has_value(), c.found) << c.what;
        // For parallel lines the missing result is itself what is expected, and there are no
        // coordinates to compare.
        if (!s) continue;
        EXPECT_NEAR(s->x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(s->y, c.y, 1e-9) << c.what;
    }
    EXPECT_EQ(constructionFailedMessage, QStringLiteral("Fejl i beregning"));
}

TEST(LineConstructions, OffsetIntersectionAgreesWithGeos) {
    struct Case {
        LinePoints p;
        double d1, d2;
    };
    // Offset curves in GEOS end where their segments end, while the computation here uses endless
    // lines. The segments are therefore chosen to cross well inside both.
    const Case cases[] = {
        {lines(0, 0, 10, 0, 5, -5, 5, 5), 1, 0.5},
        {lines(2, 1, 12, 7, 11, -3, 3, 9), -1.25, 2},
        {lines(100, 200, 160, 230, 150, 180, 120, 260), 3.5, -4},
    };
    for (const Case& c : cases) {
        const auto s = intersectWorkLines(offsetLines(c.p, c.d1, c.d2));
        ASSERT_TRUE(s);
        // arg writes six significant digits by default. That is enough for these short
        // coordinates; longer ones need the 17 digits used for the perpendicular feet further
        // down.
        auto line = [](const Vec3D& a, const Vec3D& b) {
            return QStringLiteral("ST_GeomFromText('LINESTRING(%1 %2, %3 %4)')")
                .arg(a.x)
                .arg(a.y)
                .arg(b.x)
                .arg(b.y);
        };
        // The distances go in with their signs unchanged, so the test also compares which side a
        // positive offset lies on.
        const QString sql = QStringLiteral("SELECT ST_X(i) AS v0, ST_Y(i) AS v1 FROM (SELECT ST_Intersection("
                                           "ST_OffsetCurve(%1, %2), ST_OffsetCurve(%3, %4)) AS i)")
                                .arg(line(c.p[0], c.p[1]))
                                .arg(c.d1)
                                .arg(line(c.p[2], c.p[3]))
                                .arg(c.d2);
        const auto geos = test::spatialSql(sql);
        if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
        ASSERT_EQ(geos->size(), 2);
        EXPECT_NEAR(s->x, (*geos)[0].toDouble(), 1e-6);
        EXPECT_NEAR(s->y, (*geos)[1].toDouble(), 1e-6);
    }
}

TEST(LineConstructions, LineChecks) {
    // Ends 0.00005 apart count as one point, and such a line has no usable direction.
    EXPECT_EQ(checkLines(lines(0, 0, 0.00005, 0, 5, 5, 6, 6), true), LineCheck::Line1Same);
    EXPECT_EQ(checkLines(lines(0, 0, 1, 0, 5, 5, 5, 5.00005), true), LineCheck::Line2Same);
    EXPECT_EQ(checkLines(lines(0, 0, 1, 0, 1, 0, 0, 0), true), LineCheck::SameLines);
    EXPECT_EQ(checkLines(lines(0, 0, 1, 0, 1, 0, 0, 0), false), LineCheck::Ok);
    EXPECT_EQ(lineCheckMessage(LineCheck::SameLines), QStringLiteral("Linjer kan ikke være ens"));
    EXPECT_EQ(lineCheckMessage(LineCheck::Line2Same), QStringLiteral("Punkter på linje 2 kan ikke være ens"));
}

TEST(LineConstructions, AngleBetweenLinesIsFoldedIntoAHalfTurn) {
    const double c = std::cos(gon(50)), s = std::sin(gon(50));
    const double fifty = gon(50);
    EXPECT_NEAR(angleBetweenLines(lines(0, 0, 10, 0, 0, 0, 10 * c, 10 * s), false).plane, fifty, 1e-12);
    // Swapping the lines turns the difference from 50 to -50 gon, and the result has to stay 50.
    EXPECT_NEAR(angleBetweenLines(lines(0, 0, 10 * c, 10 * s, 0, 0, 10, 0), false).plane, fifty, 1e-12);
    EXPECT_NEAR(angleBetweenLines(lines(0, 0, 10, 0, 10 * c, 10 * s, 0, 0), false).plane, gon(150), 1e-12);
    EXPECT_NEAR(angleBetweenLines(lines(0, 0, 10, 0, 0, 0, 10 * c, 10 * s), true).plane, fifty, 1e-12);
    // Slopes: line 2 rises 10 m over 10 m, line 1 is level.
    LinePoints p = lines(0, 0, 10, 0, 0, 0, 0, 10);
    p[3].z = 10;
    EXPECT_NEAR(angleBetweenLines(p, false).slope, pi / 4, 1e-12);
}

TEST(LineConstructions, ForwardIntersection) {
    // The stations are (0, 0) and (100, 0), each sighting first at the other, and angles count
    // counter-clockwise from there. 50 gon at the first points up to the right; 350 at the second
    // is 200 + 350 = 550, or 150, up to the left, and they meet at (50, 50). With 100 and 300 both
    // sights point straight up and stay parallel.
    const LinePoints p = lines(0, 0, 100, 0, 100, 0, 0, 0);
    const auto en = forwardIntersection(p, gon(50), gon(350), false);
    ASSERT_TRUE(en);
    EXPECT_NEAR(en->x, 50, 1e-9);
    EXPECT_NEAR(en->y, 50, 1e-9);
    // Under "NE" each sight is first turned a quarter back: another point.
    const auto ne = forwardIntersection(p, gon(50), gon(350), true);
    ASSERT_TRUE(ne);
    EXPECT_GT(std::hypot(ne->x - 50, ne->y - 50), 1);
    // Rays that never meet.
    EXPECT_FALSE(forwardIntersection(p, gon(100), gon(300), false));
}

TEST(LineConstructions, CornerArcOfARightAngle) {
    const auto a = cornerArc(lines(-10, 0, 0, 0, 0, 10, 0, 0), 2);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->centre.x, -2, 1e-9);
    EXPECT_NEAR(a->centre.y, 2, 1e-9);
    EXPECT_NEAR(a->t2.x, -2, 1e-9);
    EXPECT_NEAR(a->t2.y, 0, 1e-9);
    EXPECT_NEAR(a->middle.x, -2 + std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a->middle.y, 2 - std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a->t1.x, 0, 1e-9);
    EXPECT_NEAR(a->t1.y, 2, 1e-9);
    // However the lines were digitised, the arc is the same.
    for (const LinePoints& p : {lines(0, 0, -10, 0, 0, 0, 0, 10), lines(0, 10, 0, 0, -10, 0, 0, 0)}) {
        const auto b = cornerArc(p, 2);
        ASSERT_TRUE(b);
        EXPECT_NEAR(b->centre.x, -2, 1e-9);
        EXPECT_NEAR(b->centre.y, 2, 1e-9);
        EXPECT_NEAR(std::hypot(b->middle.x - a->middle.x, b->middle.y - a->middle.y), 0, 1e-9);
    }
    // Parallel lines have no corner, so there is no arc.
    EXPECT_FALSE(cornerArc(lines(0, 0, 10, 0, 0, 5, 10, 5), 2));
}

TEST(LineConstructions, ChamferEndsLieTheLengthApartAtAnyCorner) {
    for (double degrees : {30.0, 90.0, 150.0}) {
        const double t = degrees * pi / 180;
        // Line 2 once towards the corner and once away from it.
        for (bool away : {false, true}) {
            const Vec3D far{20 * std::cos(t), 20 * std::sin(t), 0};
            LinePoints p{Vec3D{20, 0, 0}, Vec3D{0, 0, 0}, away ? Vec3D{0, 0, 0} : far,
                         away ? far : Vec3D{0, 0, 0}};
            // Two legs of length r at the angle t end 2 * r * sin(t / 2) apart. For 30 degrees and
            // length 3 each leg is about 5.80, well within lines of 20.
            for (double length : {1.0, 3.0}) {
                const auto c = cornerChamfer(p, length);
                ASSERT_TRUE(c) << degrees;
                EXPECT_NEAR(std::hypot(c->e1.x - c->e2.x, c->e1.y - c->e2.y), length, 1e-9) << degrees;
                // Both ends on their lines, equally far from the corner.
                const double r1 = std::hypot(c->e1.x, c->e1.y), r2 = std::hypot(c->e2.x, c->e2.y);
                EXPECT_NEAR(r1, r2, 1e-9);
                const bool e1OnLine1 = std::fabs(c->e1.y) < 1e-9;
                const PlanePos& onLine2 = e1OnLine1 ? c->e2 : c->e1;
                EXPECT_NEAR(onLine2.x * std::sin(t) - onLine2.y * std::cos(t), 0, 1e-9) << degrees;
            }
        }
    }
}

TEST(LineConstructions, ExtensionMovesTheNearerEndUnlessTheShorterPieceIsKept) {
    struct Case {
        double sx;
        bool keepShorter;
        // The index of the end that moves: 0 for a and 1 for b.
        int moved;
    };
    // The line runs from a (0, 0) to b (10, 0).
    const Case cases[] = {
        {12, false, 1}, // lengthened at b
        {-3, false, 0}, // lengthened at a
        {7, false, 1},  // shortened at b
        {7, true, 0},   // inside: the farther end moves, the short piece 7..10 remains
        {12, true, 1},  // outside: the box changes nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(endMovedTo({0, 0}, {10, 0}, {c.sx, 0}, c.keepShorter), c.moved) << c.sx << c.keepShorter;
}

TEST(PointConstructions, CircleIntersectionTakesTheCandidateNearerTheMouse) {
    const PlanePos p1{0, 0}, p2{10, 0};
    // The circles cross above and below the middle of the base line, at a height of sqrt(6.5 * 6.5
    // - 5 * 5) = sqrt(17.25).
    const double h = std::sqrt(17.25);
    const auto up = circleIntersection(p1, p2, 6.5, 6.5, {4, 3});
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->x, 5, 1e-12);
    EXPECT_NEAR(up->y, h, 1e-12);
    EXPECT_NEAR(h, 4.1533, 1e-4);
    const auto down = circleIntersection(p1, p2, 6.5, 6.5, {6, -1});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->y, -h, 1e-12);
    // A tie takes the right-hand candidate.
    EXPECT_NEAR(circleIntersection(p1, p2, 6.5, 6.5, {5, 0})->y, -h, 1e-12);
    // Touching or apart: the strict test gives nothing.
    EXPECT_FALSE(circleIntersection(p1, p2, 4, 6, {5, 0}));
    EXPECT_FALSE(circleIntersection(p1, p2, 2, 3, {5, 0}));
    // One circle lies inside the other: 20 - 5 = 15 is more than the 10 between the centres.
    EXPECT_FALSE(circleIntersection(p1, p2, 20, 5, {5, 0}));
}

TEST(PointConstructions, OrthogonalAndPolarPoints) {
    const PlanePos p1{0, 0}, p2{10, 0};
    // The first measure runs along the base line from p1, the second across it, positive to the
    // left. So -2 lies to the right of the line.
    const PlanePos right = orthogonalPoint(p1, p2, 3, -2), left = orthogonalPoint(p1, p2, 3, 2);
    EXPECT_NEAR(right.x, 3, 1e-12);
    EXPECT_NEAR(right.y, -2, 1e-12);
    EXPECT_NEAR(left.y, 2, 1e-12);
    const PlanePos ne = polarPoint(p1, p2, 5, gon(100), false);
    EXPECT_NEAR(ne.x, 0, 1e-12);
    EXPECT_NEAR(ne.y, 5, 1e-12);
    // With the flag true the same angle lands on the base line itself, a quarter turn from the
    // point found without it.
    const PlanePos en = polarPoint(p1, p2, 5, gon(100), true);
    EXPECT_NEAR(en.x, 5, 1e-12);
    EXPECT_NEAR(en.y, 0, 1e-12);
}

TEST(PointConstructions, MeasuresOfAPointGiveThePointBack) {
    // The seed is fixed so that a failure can be repeated with the same points.
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> u(-50, 50);
    for (int i = 0; i < 200; ++i) {
        const PlanePos p1{u(rng), u(rng)}, p2{u(rng), u(rng)}, p{u(rng), u(rng)};
        // Points very close together fix the direction of the base line badly, and the rounding
        // would then exceed the tolerances.
        if (std::hypot(p2.x - p1.x, p2.y - p1.y) < 1) continue;
        const Measures o = orthogonalMeasures(p1, p2, p);
        const PlanePos po = orthogonalPoint(p1, p2, o.first, o.second);
        EXPECT_NEAR(po.x, p.x, 1e-9);
        EXPECT_NEAR(po.y, p.y, 1e-9);
        for (bool eastNorth : {false, true}) {
            const Measures m = polarMeasures(p1, p2, p, eastNorth);
            const PlanePos pp = polarPoint(p1, p2, m.first, m.second, eastNorth);
            EXPECT_NEAR(pp.x, p.x, 1e-9);
            EXPECT_NEAR(pp.y, p.y, 1e-9);
        }
        const Measures c = circleMeasures(p1, p2, p);
        // The point itself stands in for the mouse, so of the two crossings the one on its own
        // side is taken.
        const auto pc = circleIntersection(p1, p2, c.first, c.second, p);
        if (!pc) continue; // P on the base line: the circles only touch
        // The tolerance is wider than above because the height over the base line is the root of a
        // difference. Near the line that difference is small and its rounding error grows in the
        // root.
        EXPECT_NEAR(pc->x, p.x, 1e-6);
        EXPECT_NEAR(pc->y, p.y, 1e-6);
    }
}

TEST(PointConstructions, OrthogonalMeasuresAgreeWithGeos) {
    struct Case {
        PlanePos p1, p2, p;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {3, 2}},
        {{12.5, -4}, {30, 20}, {14, 11.25}},
        {{100, 100}, {80, 130}, {70, 90}},
    };
    for (const Case& c : cases) {
        const Measures m = orthogonalMeasures(c.p1, c.p2, c.p);
        // The foot is the point at the station along the line.
        const PlanePos foot = orthogonalPoint(c.p1, c.p2, m.first, 0);
        // A line long enough both ways that the foot falls on it.
        const double dx = c.p2.x - c.p1.x, dy = c.p2.y - c.p1.y;
        // With 17 significant digits a double comes through the text unchanged, so GEOS works on
        // the same numbers.
        const QString sql =
            QStringLiteral("SELECT ST_X(f) AS v0, ST_Y(f) AS v1, ST_Distance(l, p) AS v2 FROM "
                           "(SELECT ST_ClosestPoint(l, p) AS f, l, p FROM (SELECT "
                           "ST_GeomFromText('LINESTRING(%1 %2, %3 %4)') AS l, "
                           "ST_GeomFromText('POINT(%5 %6)') AS p))")
                .arg(c.p1.x - 10 * dx, 0, 'g', 17)
                .arg(c.p1.y - 10 * dy, 0, 'g', 17)
                .arg(c.p1.x + 10 * dx, 0, 'g', 17)
                .arg(c.p1.y + 10 * dy, 0, 'g', 17)
                .arg(c.p.x, 0, 'g', 17)
                .arg(c.p.y, 0, 'g', 17);
        const auto geos = test::spatialSql(sql);
        if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
        ASSERT_EQ(geos->size(), 3);
        EXPECT_NEAR(foot.x, (*geos)[0].toDouble(), 1e-6);
        EXPECT_NEAR(foot.y, (*geos)[1].toDouble(), 1e-6);
        // The second measure carries the side in its sign, while a distance has none.
        EXPECT_NEAR(std::fabs(m.second), (*geos)[2].toDouble(), 1e-6);
    }
}

TEST(PointConstructions, Trilateration) {
    // (5, 5, 5) lies sqrt(25 + 25 + 25) from each of the three centres, and so does (5, 5, -5).
    const double r = std::sqrt(75.0);
    // The fourth point is no centre. Its height decides between the two crossings: 9 takes the
    // upper one, and -9 further down the lower one.
    LinePoints p{Vec3D{0, 0, 0}, Vec3D{10, 0, 0}, Vec3D{0, 10, 0}, Vec3D{5, 5, 9}};
    const auto up = trilaterate(p, r, r, r);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->x, 5, 1e-9);
    EXPECT_NEAR(up->y, 5, 1e-9);
    EXPECT_NEAR(up->z, 5, 1e-9);
    p[3].z = -9;
    EXPECT_NEAR(trilaterate(p, r, r, r)->z, -5, 1e-9);
    EXPECT_FALSE(trilaterate(p, 1, 1, 1));                              // spheres apart
    EXPECT_FALSE(trilaterate(lines(0, 0, 0, 0, 0, 10, 5, 5), r, r, r)); // points 1 and 2 coincide
    EXPECT_EQ(noIntersectionMessage, QStringLiteral("Ingen skæring fundet"));
}

class ConstructionDrawing : public test::DrawingTest {
  protected:
    // The construction state lives outside the fixture, so picks left by one test would be seen by
    // the next if they were not cleared here.
    void SetUp() override {
        DrawingTest::SetUp();
        resetConstructionState();
    }
    // The reference is bound before SetUp resets the state, and the tests read through it
    // afterwards. The reset therefore has to keep the same object.
    ConstructionState& s = constructionState();
    static QString code(const char* base, char digit) {
        return MakePktnr(QString::fromLatin1(base), QLatin1Char(digit), QLatin1Char('0'));
    }
    void link(int index, punkttype* p) {
        s.konsPoints[std::size_t(index)] = {p->xp, p->yp, p->zp, linkTo(d, p)};
    }
};

TEST_F(ConstructionDrawing, StoredTwiceTheNumberGetsASuffix) {
    point("1", "1000", 0, 0);
    for (const char* expected : {"17", "17.1", "17.2"}) {
        // Asking for a number does not reserve it. It is the storing below that makes 17 taken and
        // gives the next pass a suffix.
        const QString n = freePointNumber(d, QStringLiteral("17"));
        EXPECT_EQ(n, QLatin1String(expected));
        ASSERT_TRUE(storeConstructedPoint(d, n, QStringLiteral("1000"), 5, 5, undefReal));
    }
    EXPECT_EQ(numbers(), QStringList({"1", "17", "17.1", "17.2"}));
}

TEST_F(ConstructionDrawing, NoPointIsStoredWithoutAPosition) {
    EXPECT_FALSE(
        storeConstructedPoint(d, QStringLiteral("5"), QStringLiteral("1000"), undefReal, undefReal, 0));
    // Half a position is refused like a missing one.
    EXPECT_FALSE(storeConstructedPoint(d, QStringLiteral("5"), QStringLiteral("1000"), 3, undefReal, 0));
    EXPECT_EQ(d.pointHead, nullptr);
    EXPECT_EQ(d.pointCount, 0);
}

TEST_F(ConstructionDrawing, LinksFindOnlyTheRecordTheyWereTakenFrom) {
    point("1", "1001", 0, 0);
    punkttype* b = point("2", "1009", 10, 0);
    const PointLink l = linkTo(d, b);
    EXPECT_EQ(resolveLink(d, l), b);
    // A deleted point is no longer linked.
    deletePoint(d, *b, true);
    EXPECT_EQ(resolveLink(d, l), nullptr);
    // A new drawing with another point in that place.
    resetDrawing();
    point("1", "1001", 0, 0);
    point("2", "1009", 11, 0);
    // The number and code are the same as before, but x is 11 and not 10, so the link does not fit
    // this record.
    EXPECT_EQ(resolveLink(d, l), nullptr);
    // The same drawing again (an undo copy): the link names its copy of the record.
    resetDrawing();
    point("1", "1001", 0, 0);
    punkttype* copy = point("2", "1009", 10, 0);
    // The drawing was emptied and built again in between, so a link must be found by what it holds
    // about the point and not by the address of the old record.
    EXPECT_EQ(resolveLink(d, l), copy);
    EXPECT_EQ(resolveLink(d, PointLink{}), nullptr);
    EXPECT_FALSE(linkTo(d, nullptr).isSet());
}

TEST_F(ConstructionDrawing, ExtensionMovesOnlyLinkedPoints) {
    punkttype* a = point("1", "1001", 0, 0);
    punkttype* b = point("2", "1009", 10, 0);
    punkttype* c = point("3", "1001", 14, -5);
    punkttype* e = point("4", "1009", 14, 5);
    link(1, a), link(2, b), link(3, c), link(4, e);
    const LinePoints p = lines(0, 0, 10, 0, 14, -5, 14, 5);
    const WorkLines w = offsetLines(p, 0, 0);
    ASSERT_EQ(extendToIntersection(d, s, w, {14, 0}, true, false, false), ChangeResult::Done);
    EXPECT_EQ(b->xp, 14);
    EXPECT_EQ(b->yp, 0);
    EXPECT_EQ(a->xp, 0);
    EXPECT_EQ(c->yp, -5); // line 2: both ends equally near, the second moves
    EXPECT_EQ(e->yp, 0);
    // The links follow the moved records.
    EXPECT_EQ(resolveLink(d, s.konsPoints[2].link), b);
    // A free position in place of point 2 (a pick that found no point): nothing moves.
    s.konsPoints[2].link = {};
    // The point is put back first, so that a move to 14 in the refused call would show.
    b->xp = 10;
    EXPECT_EQ(extendToIntersection(d, s, w, {14, 0}, false, false, false), ChangeResult::LinkMissing);
    EXPECT_EQ(b->xp, 10);
}

TEST_F(ConstructionDrawing, CornerArcAsANewObject) {
    point("7", "1000", 50, 50);
    d.activeHeight = 12.5;
    const auto a = cornerArc(lines(-10, 0, 0, 0, 0, 10, 0, 0), 2);
    ASSERT_TRUE(a);
    addCornerArcObject(d, *a, QStringLiteral("300"));
    const auto pts = points();
    ASSERT_EQ(pts.size(), 4u);
    // The new numbers go on from the 7 already in the drawing.
    EXPECT_EQ(numbers(), QStringList({"7", "8", "9", "10"}));
    // The last arc point gets the digit 9, as the closing points of the lines in these tests have.
    EXPECT_EQ(codes().mid(1), QStringList({code("300", '3'), code("300", '3'), code("300", '9')}));
    // The order along the object is t2, middle, t1. The middle is rounded to three decimals here,
    // hence the tolerance of half a millimetre.
    const double expected[3][2] = {{-2, 0}, {-0.586, 0.586}, {0, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pts[std::size_t(i + 1)]->xp, expected[i][0], 0.0005);
        EXPECT_NEAR(pts[std::size_t(i + 1)]->yp, expected[i][1], 0.0005);
        EXPECT_EQ(pts[std::size_t(i + 1)]->zp, 12.5);
    }
    EXPECT_EQ(fake.resultPoints, QStringList({"Nyt pkt.: |8", "Nyt pkt.: |9", "Nyt pkt.: |10"}));
    // Tangent points that coincide give one point.
    const auto flat = cornerArc(lines(-10, 0, 0, 0, 0, 10, 0, 0), 0);
    ASSERT_TRUE(flat);
    addCornerArcObject(d, *flat, QStringLiteral("300"));
    // With radius 0 both tangent points fall in the corner, so one point joins the four already
    // there.
    EXPECT_EQ(points().size(), 5u);
}

TEST_F(ConstructionDrawing, CornerArcBuiltIntoThePolyline) {
    punkttype* a = point("20", "", -10, 0, 4);
    punkttype* v = point("21", "", 0, 0, 4);
    punkttype* c = point("22", "", 0, 10, 4);
    a->pkode = v->pkode = code("100", '1');
    c->pkode = code("100", '9');
    // Two picked segments of one polyline sharing vertex 21.
    link(1, a), link(2, v), link(3, c), link(4, v);
    const LinePoints p = lines(-10, 0, 0, 0, 0, 10, 0, 0);
    const auto arc = cornerArc(p, 2);
    ASSERT_TRUE(arc);
    ASSERT_EQ(modifyCornerArc(d, s, *arc), ChangeResult::Done);
    // Three arc points take the place of vertex 21. The first keeps its number and the other two
    // get suffixes, so no number occurs twice.
    EXPECT_EQ(numbers(), QStringList({"20", "21", "21.1", "21.2", "22"}));
    // As an object of its own the arc ended in 9. Here its last point gets 1, because the polyline
    // goes on to 22, which keeps the 9.
    EXPECT_EQ(codes(), QStringList({code("100", '1'), code("100", '3'), code("100", '3'), code("100", '1'),
                                    code("100", '9')}));
    const auto pts = points();
    EXPECT_NEAR(pts[1]->xp, -2, 1e-9); // nearer to its predecessor 20
    EXPECT_NEAR(pts[1]->yp, 0, 1e-9);
    EXPECT_NEAR(pts[2]->xp, -0.586, 0.0005);
    EXPECT_NEAR(pts[3]->xp, 0, 1e-9);
    EXPECT_NEAR(pts[3]->yp, 2, 1e-9);
    // The inserted point takes the height 4 of the polyline.
    EXPECT_EQ(pts[2]->zp, 4);
    // Lines without a shared vertex, or points no longer in the drawing, change nothing.
    resetDrawing();
    resetConstructionState();
    // These lines would meet at the origin if drawn out, but they end 1 short of it in two
    // separate records, so there is no vertex to replace.
    punkttype* q1 = point("1", "1001", -10, 0);
    punkttype* q2 = point("2", "1009", -1, 0);
    punkttype* q3 = point("3", "1001", 0, 10);
    punkttype* q4 = point("4", "1009", 0, 1);
    link(1, q1), link(2, q2), link(3, q3), link(4, q4);
    EXPECT_EQ(modifyCornerArc(d, s, *arc), ChangeResult::NoSharedVertex);
    s.konsPoints[4].link = {};
    // The chamfer is used without a check for a result, which works because the lines in p meet at
    // a right angle.
    EXPECT_EQ(modifyCornerChamfer(d, s, *cornerChamfer(p, 1)), ChangeResult::LinkMissing);
    EXPECT_EQ(points().size(), 4u);
}

TEST_F(ConstructionDrawing, ChamferBuiltIntoThePolyline) {
    punkttype* a = point("1", "1001", 10, 0);
    punkttype* v = point("2", "1001", 0, 0);
    punkttype* c = point("3", "1009", 0, 10);
    link(1, a), link(2, v), link(3, v), link(4, c);
    // At a right angle a cut of sqrt(2) takes 1 from each line, so its ends are (1, 0) and (0, 1).
    const auto cut = cornerChamfer(lines(10, 0, 0, 0, 0, 0, 0, 10), std::sqrt(2.0));
    ASSERT_TRUE(cut);
    ASSERT_EQ(modifyCornerChamfer(d, s, *cut), ChangeResult::Done);
    // The vertex keeps number 2 and becomes the end nearer to point 1; the other end is new and
    // gets the suffix.
    EXPECT_EQ(numbers(), QStringList({"1", "2", "2.1", "3"}));
    const auto pts = points();
    EXPECT_NEAR(pts[1]->xp, 1, 1e-9);
    EXPECT_NEAR(pts[1]->yp, 0, 1e-9);
    EXPECT_NEAR(pts[2]->xp, 0, 1e-9);
    EXPECT_NEAR(pts[2]->yp, 1, 1e-9);
}

} // namespace
} // namespace kvp
