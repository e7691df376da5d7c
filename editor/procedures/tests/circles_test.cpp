/*
 * Runs the circle, arc, tangent and centre constructions on a small drawing and checks what they
 * append to it. A test puts picks, heights and numbers into the shared state d, queues answers in
 * fake where a command asks for input, and calls the command. Results are read back from the end
 * of the point list, so a test has to skip the points it placed itself. Texts and errors gather in
 * fake, and table tests reset the drawing between cases and clear those lists where stale entries
 * would upset a comparison.
 */
#include "commandfake.h"

#include "common/geometry/plane_geometry.h"
#include "editor/procedures/circles.h"

#include <array>
#include <cmath>

namespace kvp::test {
namespace {

// Distance from a chord of length 2 to the centre of a circle of radius 2: sqrt(2² - 1²).
const double root3 = std::sqrt(3.0);

// Builds circles in the drawing's own point form and picks out what a command appended after them.
class Circles : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Differs from zero so that the tests can see new points taking their height from here;
        // they expect zp 12.5.
        d.activeHeight = 12.5;
    }
    // A circle 3-3-8 of radius r around (cx, cy), numbered from `from`; gives its first point.
    punkttype* circle(const char* from, double cx, double cy, double r) {
        // The text must be a plain number, since toInt gives 0 for anything else. With "4" the
        // points become 4, 5 and 6, at 0, 90 and 180 degrees. The last digit 8 marks a full
        // circle, where an arc would end in 9.
        const int n = QByteArray(from).toInt();
        punkttype* first = point(QByteArray::number(n).constData(), "200.3", cx + r, cy);
        point(QByteArray::number(n + 1).constData(), "200.3", cx, cy + r);
        point(QByteArray::number(n + 2).constData(), "200.8", cx - r, cy);
        return first;
    }
    // The points after the first `skip`.
    std::vector<punkttype*> added(std::size_t skip) const {
        std::vector<punkttype*> v = points();
        // Clamping skip to the size yields an empty vector when fewer points exist, instead of an
        // iterator past the end.
        return {v.begin() + std::ptrdiff_t(std::min(skip, v.size())), v.end()};
    }
    static void expectAt(const punkttype* p, double x, double y) {
        // A failed ASSERT leaves this helper but not the calling test, so the null pointer is not
        // read while the caller carries on.
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->xp, x, 1e-9);
        EXPECT_NEAR(p->yp, y, 1e-9);
    }
};

TEST_F(Circles, CircleFromCentreAndPointOnIt) {
    point("20", "100.0", 7, 7);
    // A 3-4-5 triangle gives radius 5. The first circle point is expected at (5, 0), straight
    // along x from the centre, and not at the picked point (3, 4).
    d.pickX1 = 0, d.pickY1 = 0, d.pickX2 = 3, d.pickY2 = 4;
    fake.acceptAnswers = {true};
    circleFromCentreAndPoint(d);
    EXPECT_EQ(fake.questions, QStringList{QStringLiteral(" Radius = 5.000 m|| Opret ny cirkel J/N ?")});
    const auto c = added(1);
    ASSERT_EQ(c.size(), 3u);
    expectAt(c[0], 5, 0);
    expectAt(c[1], 0, 5);
    expectAt(c[2], -5, 0);
    // The existing point 20 sets the count, so the circle gets 21 to 23.
    EXPECT_EQ(numbers().mid(1), (QStringList{"21", "22", "23"}));
    EXPECT_EQ(codes().mid(1), (QStringList{"100.3", "100.3", "100.8"}));
    EXPECT_EQ(c[0]->zp, 12.5);
    EXPECT_EQ(fake.resultLines, QStringList{QStringLiteral("Radius = 5.000 m")});
    EXPECT_EQ(fake.resultPoints,
              (QStringList{"Cirkel 1. pkt.: |21", "Cirkel 2. pkt.: |22", "Cirkel 3. pkt.: |23"}));
    // A later construction counts on from the circle.
    addConstructionPoint(d, QChar(), 1, 1, false);
    EXPECT_EQ(numbers().last(), QStringLiteral("24"));
    EXPECT_EQ(codes().last(), QStringLiteral("100.0"));

    // Declined, or no radius: nothing.
    const int before = d.pointCount;
    // The one accepting answer belonged to the first call, so this one counts as declined. The
    // next call is accepted, but both picks then lie at (0, 0) and the radius is zero.
    circleFromCentreAndPoint(d);
    d.pickX2 = 0, d.pickY2 = 0;
    fake.acceptAnswers = {true};
    circleFromCentreAndPoint(d);
    EXPECT_EQ(d.pointCount, before);
}

TEST_F(Circles, ArcThroughTwoPointsWithSignedRadius) {
    // The chord runs from (0, 0) to (2, 0), so half of it is 1. Radius 2 puts the centre sqrt(4 -
    // 1) from the chord and the middle point at y = root3 - 2, about -0.268. A positive radius
    // places the centre to the left of the direction from first to second pick, and a negative one
    // mirrors it. At radius 1 the centre lies on the chord and the sign decides just the side of
    // the half circle.
    const struct {
        const char* radius;
        double mx, my, cy; // middle point, centre (1, cy)
    } cases[] = {
        {"2", 1, root3 - 2, root3},
        {"-2", 1, 2 - root3, -root3},
        {"1", 1, -1, 0}, // a half circle
        {"-1", 1, 1, 0},
        {"10", 1, std::sqrt(99.0) - 10, std::sqrt(99.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        resetDrawing();
        point("5", "100.0", 9, 9);
        d.pickX1 = 0, d.pickY1 = 0, d.pickX2 = 2, d.pickY2 = 0;
        d.pickNr1 = QStringLiteral("A");
        // An empty pick number makes the end point take a counted one. The middle point is
        // numbered before it, so counting on from 5 gives A, 6, 7.
        d.pickNr2 = QString();
        d.lastNewPktnr = QStringLiteral("5");
        fake.textAnswers = {QString::fromLatin1(c.radius)};
        arcFromTwoPointsAndRadius(d);
        const auto arc = added(1);
        ASSERT_EQ(arc.size(), 3u);
        expectAt(arc[0], 0, 0);
        expectAt(arc[1], c.mx, c.my);
        expectAt(arc[2], 2, 0);
        EXPECT_EQ(codes().mid(1), (QStringList{"100.3", "100.3", "100.9"}));
        EXPECT_EQ(numbers().mid(1), (QStringList{"A", "6", "7"}));
        // The three points lie on the circle of that radius (the arc's own definition).
        const std::array<double, 3> X{arc[0]->xp, arc[1]->xp, arc[2]->xp},
            Y{arc[0]->yp, arc[1]->yp, arc[2]->yp};
        // The circle is worked out again from the three stored points, which ties them to the
        // requested radius independently of the table's middle point.
        double cx = 0, cy = 0, r = 0;
        int flag = 0;
        Circle3Points(X, Y, cx, cy, r, flag);
        EXPECT_NEAR(r, std::fabs(QString::fromLatin1(c.radius).toDouble()), 1e-9);
        EXPECT_NEAR(cy, c.cy, 1e-9);
    }
}

TEST_F(Circles, RadiusShorterThanHalfTheChordIsRefused) {
    d.pickX1 = 0, d.pickY1 = 0, d.pickX2 = 2, d.pickY2 = 0;
    // Half the chord is 1, so 0.999 just fails while the half circle of radius 1 is still
    // accepted. The sign does not matter for the limit.
    for (const char* r : {"0.999", "-0.999", "0"}) {
        SCOPED_TRACE(r);
        fake.errors.clear();
        fake.textAnswers = {QString::fromLatin1(r)};
        arcFromTwoPointsAndRadius(d);
        EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Fejl: radius for lille !")});
    }
    fake.textAnswers = {QString()}; // cancelled
    arcFromTwoPointsAndRadius(d);
    // Covers the refused radii as well as the cancelled input, as the drawing started empty.
    EXPECT_EQ(d.pointCount, 0);
    EXPECT_TRUE(fake.resultPoints.isEmpty());
}

TEST_F(Circles, CrossingsOfTwoCircles) {
    // For centres 8 apart and radii 5, the crossings lie 4 along the centre line and sqrt(25 - 16)
    // = 3 to either side. Turning the direction round swaps which one comes first. With radii 5
    // and sqrt(20) at distance 5 the foot lies (25 - 20 + 25) / 10 = 3 along, and the offset is 4.
    // Circles that touch, at distance 10 = 5 + 5, count as not crossing.
    const struct {
        const char* name;
        double x2, y2, r2;
        bool cut;
        std::array<double, 4> crossings; // first (counter-clockwise of C1->C2), second
    } cases[] = {
        {"8 apart", 8, 0, 5, true, {4, 3, 4, -3}},
        {"8 apart the other way", -8, 0, 5, true, {-4, -3, -4, 3}},
        {"different radii", 0, 5, std::sqrt(20.0), true, {-4, 3, 4, 3}},
        {"apart", 11, 0, 5, false, {}},
        {"touching", 10, 0, 5, false, {}},
        {"inside", 1, 0, 2, false, {}},
        {"concentric", 0, 0, 5, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.errors.clear();
        fake.resultPoints.clear();
        punkttype* one = circle("1", 0, 0, 5);
        punkttype* two = circle("4", c.x2, c.y2, c.r2);
        intersectCircles(d, one, two);
        // The six defining points are reported even when the circles turn out not to meet, so this
        // check comes before the split on c.cut.
        EXPECT_EQ(
            fake.resultPoints.mid(0, 6),
            (QStringList{"1. Cirkel, 1. pkt.: |1", "1. Cirkel, 2. pkt.: |2", "1. Cirkel, 3. pkt.: |3",
                         "2. Cirkel, 1. pkt.: |4", "2. Cirkel, 2. pkt.: |5", "2. Cirkel, 3. pkt.: |6"}));
        if (!c.cut) {
            EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Ingen skæring !")});
            EXPECT_EQ(d.pointCount, 6);
            continue;
        }
        const auto cross = added(6);
        ASSERT_EQ(cross.size(), 2u);
        expectAt(cross[0], c.crossings[0], c.crossings[1]);
        expectAt(cross[1], c.crossings[2], c.crossings[3]);
        EXPECT_EQ(numbers().mid(6), (QStringList{"7", "8"}));
        EXPECT_EQ(fake.resultPoints.mid(6), (QStringList{"Nyt pkt.: |7", "Nyt pkt.: |8"}));
    }
}

TEST_F(Circles, ArcsWithoutACircleAddNothing) {
    // Three points on one line, and an arc the list ends in.
    punkttype* straight = point("1", "200.3", 0, 0);
    point("2", "200.3", 1, 1);
    point("3", "200.9", 2, 2);
    punkttype* round = circle("4", 0, 0, 5);
    // Two points without a closing digit 8 or 9, placed last so that the list ends inside the arc.
    punkttype* cut = point("7", "200.3", 1, 0);
    point("8", "200.3", 0, 1);
    // This line would cut the round circle, so the absence of new points comes from the unusable
    // arcs and not from a line that misses.
    d.pickX1 = -10, d.pickY1 = 0.5, d.pickX2 = 10, d.pickY2 = 0.5;
    intersectCircles(d, straight, round);
    commonTangent(d, round, straight);
    intersectLineCircle(d, straight);
    intersectCircles(d, round, cut);
    commonTangent(d, cut, round);
    intersectLineCircle(d, cut);
    EXPECT_EQ(d.pointCount, 8);
    // Unusable arcs are passed over silently, unlike proper circles that fail to meet, which give
    // an error text.
    EXPECT_TRUE(fake.errors.isEmpty());
}

// The tangent touches both circles: each centre lies its radius from the line, the radius to
// the contact point is perpendicular to the line, and the line crosses the segment between
// the centres only when it is an inner tangent.
void expectTangent(const punkttype* t1, const punkttype* t2, double c1x, double c1y, double r1, double c2x,
                   double c2y, double r2, bool inner) {
    const double lx = t2->xp - t1->xp, ly = t2->yp - t1->yp;
    const double len = std::hypot(lx, ly);
    ASSERT_GT(len, 1e-6);
    // Signed distance from the line through the contact points, by cross product: positive to the
    // right of the direction t1 to t2, negative to the left. The length check above protects the
    // division.
    const auto offset = [&](double x, double y) { return ((x - t1->xp) * ly - (y - t1->yp) * lx) / len; };
    EXPECT_NEAR(std::fabs(offset(c1x, c1y)), r1, 1e-9);
    EXPECT_NEAR(std::fabs(offset(c2x, c2y)), r2, 1e-9);
    EXPECT_NEAR(Dist2D(t1->xp, t1->yp, c1x, c1y), r1, 1e-9);
    EXPECT_NEAR(Dist2D(t2->xp, t2->yp, c2x, c2y), r2, 1e-9);
    // A negative product means that the centres lie on opposite sides of the line, which is what
    // makes a tangent an inner one.
    EXPECT_EQ(offset(c1x, c1y) * offset(c2x, c2y) < 0, inner);
}

TEST_F(Circles, CommonTangentOnThePickedSides) {
    // Picks on the same side ask for an outer tangent, picks on opposite sides for an inner one.
    // The overlapping pair, distance 4 with radii 3 and 2, has outer tangents but no inner.
    const struct {
        const char* name;
        double r1, x2, r2;
        double pick1y, pick2y; // picks at the circles' tops or bottoms
        bool inner;
    } cases[] = {
        {"equal, both above", 2, 10, 2, 1, 1, false},      {"equal, both below", 2, 10, 2, -1, -1, false},
        {"equal, above and below", 2, 10, 2, 1, -1, true}, {"equal, below and above", 2, 10, 2, -1, 1, true},
        {"larger second, above", 2, 10, 4, 1, 1, false},   {"larger second, crossing", 2, 10, 4, 1, -1, true},
        {"overlapping, outer", 3, 4, 2, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        punkttype* one = circle("1", 0, 0, c.r1);
        punkttype* two = circle("4", c.x2, 0, c.r2);
        // The sign times the radius gives the top or bottom of the circle; -1 with radius 2 picks
        // y = -2.
        d.tangentPickX1 = 0, d.tangentPickY1 = c.pick1y * c.r1;
        d.tangentPickX2 = c.x2, d.tangentPickY2 = c.pick2y * c.r2;
        commonTangent(d, one, two);
        const auto t = added(6);
        ASSERT_EQ(t.size(), 2u);
        expectTangent(t[0], t[1], 0, 0, c.r1, c.x2, 0, c.r2, c.inner);
        EXPECT_GT(t[0]->yp * c.pick1y, 0); // on the picked sides
        EXPECT_GT(t[1]->yp * c.pick2y, 0);
        EXPECT_EQ(codes().mid(6), (QStringList{"100.1", "100.9"}));
        EXPECT_EQ(numbers().mid(6), (QStringList{"7", "8"}));
        EXPECT_EQ(fake.resultPoints.mid(6), (QStringList{"1. tangentpunkt: |7", "2. tangentpunkt: |8"}));
        // Without this the next case would find its tangent texts further on than index 6.
        fake.resultPoints.clear();
    }
}

TEST_F(Circles, CirclesWithoutTheAskedTangent) {
    // The first circle has radius 3 and is picked at its top, so a pick2y of -1 asks for an inner
    // tangent. At distance 1, radius 1 lies wholly inside, as 1 < 3 - 1. At distance 5 = 3 + 2
    // both contact points of the inner tangent would coincide, and this is treated as no tangent.
    const struct {
        const char* name;
        double x2, r2, pick2y;
    } cases[] = {
        {"inside", 1, 1, 1},
        {"same circle", 0, 3, 1},
        {"overlapping, inner asked", 4, 2, -1},
        {"touching, inner asked", 5, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.errors.clear();
        punkttype* one = circle("1", 0, 0, 3);
        punkttype* two = circle("4", c.x2, 0, c.r2);
        d.tangentPickX1 = 0, d.tangentPickY1 = 3;
        d.tangentPickX2 = c.x2, d.tangentPickY2 = c.pick2y * c.r2;
        commonTangent(d, one, two);
        EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Cirklerne har ingen fælles tangent !")});
        EXPECT_EQ(d.pointCount, 6);
    }
}

TEST_F(Circles, LineThroughACircle) {
    // The order follows the picking direction: from (-5, 0) to (5, 0) the point (2, 0) comes
    // first, and reversed picks swap the two. A line that touches at y = 2 gives no points, and
    // two equal picks have no direction to follow.
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        int count;
        std::array<double, 4> at; // farther along the line first
    } cases[] = {
        {"through the centre", -5, 0, 5, 0, 2, {2, 0, -2, 0}},
        {"the other way", 5, 0, -5, 0, 2, {-2, 0, 2, 0}},
        {"along the second axis", 0, -5, 0, 5, 2, {0, 2, 0, -2}},
        {"touching", -5, 2, 5, 2, 0, {}},
        {"missing", -5, 3, 5, 3, 0, {}},
        {"one position", 1, 1, 1, 1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.resultLines.clear();
        punkttype* round = circle("1", 0, 0, 2);
        d.pickX1 = c.x1, d.pickY1 = c.y1, d.pickX2 = c.x2, d.pickY2 = c.y2;
        intersectLineCircle(d, round);
        const auto cut = added(3);
        // Stops the test before cut[0] and cut[1] are read from a vector that is too short.
        ASSERT_EQ(int(cut.size()), c.count);
        if (c.count == 0) {
            EXPECT_TRUE(fake.resultLines.isEmpty());
            continue;
        }
        expectAt(cut[0], c.at[0], c.at[1]);
        expectAt(cut[1], c.at[2], c.at[3]);
        EXPECT_EQ(fake.resultLines, (QStringList{"Skæringspunkt I:", "Skæringspunkt II:"}));
    }
}

TEST_F(Circles, CentreOfACircleThroughThreePoints) {
    // With the x values above, these are (0, 5), (5, 0) and (-3, -4), all 5 from the origin, which
    // is therefore the expected centre.
    d.circlePointX = {0, 5, -3};
    d.circlePointY = {5, 0, -4};
    d.pickNr1 = QStringLiteral("11"), d.pickNr2 = QStringLiteral("12"), d.pickNr3 = QStringLiteral("13");
    point("7", "100.0", 10, 10);
    // The last new number takes precedence over the 7 in the drawing, so the centre becomes 101
    // and not 8.
    d.lastNewPktnr = QStringLiteral("100");
    addCircleCentre(d);
    ASSERT_EQ(d.pointCount, 2);
    expectAt(d.pointTail, 0, 0);
    EXPECT_EQ(numbers(), (QStringList{"7", "101"}));
    EXPECT_EQ(d.pointTail->zp, 12.5);
    EXPECT_EQ(fake.resultPoints,
              (QStringList{"1. pkt.: |11", "2. pkt.: |12", "3. pkt.: |13", "Nyt pkt.: |101"}));
    EXPECT_EQ(fake.resultLines, QStringList{QStringLiteral("Radius:        5.000")});

    // Three points on one line have no centre, so the count must stay at 2.
    d.circlePointX = {0, 1, 2};
    d.circlePointY = {0, 1, 2};
    addCircleCentre(d);
    EXPECT_EQ(d.pointCount, 2);
}

TEST_F(Circles, ConstructionPointsKeepOrCountOnTheirNumbers) {
    point("7", "100.0", 0, 0);
    addConstructionPoint(d, QLatin1Char('1'), 1, 0, false);
    d.presetPktnr = QStringLiteral("K1");
    // The last argument true takes the number from presetPktnr. The next call passes false and
    // gets 9, so K1 does not disturb the count that went from 7 to 8.
    addConstructionPoint(d, QLatin1Char('1'), 2, 0, true);
    addConstructionPoint(d, QLatin1Char('9'), 3, 0, false);
    EXPECT_EQ(numbers(), (QStringList{"7", "8", "K1", "9"}));
    EXPECT_EQ(codes(), (QStringList{"100.0", "100.1", "100.1", "100.9"}));
    EXPECT_EQ(d.lastNewPktnr, QStringLiteral("9"));
    EXPECT_TRUE(d.drawingChanged);
}

} // namespace
} // namespace kvp::test
