/*
 * Reshapes selected lines and areas and compares the resulting point list with hand-worked
 * positions and digits. The geometry digit on each point carries the structure: 1 for a point with
 * more to follow, 9 for the end of a line, 8 for the end of an area and 6 for an inner ring.
 * Points are therefore created in drawing order, and the selection is set before the call. Targets
 * that must stay unselected are added after selectEvery.
 */
#include "commandfake.h"

#include "editor/procedures/selectionrework.h"

#include <cmath>
#include <memory>

namespace kvp::test {
namespace {

using ReworkTest = CommandTest;

// Counts from 0 again, so it can follow earlier selections. Points added later stay unselected,
// which the reversing and snapping tests use for their targets.
void selectEvery(DrawingState& d) {
    d.selCount = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        p->selected = true;
        ++d.selCount;
    }
}

QList<int> digits(const DrawingState& d) {
    QList<int> g;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        g << p->gkod;
    return g;
}

// The trapezoid sum of a ring's positions from first over n points, closed back to first.
double ringSum(const punkttype* first, int n) {
    std::vector<const punkttype*> r;
    for (const punkttype* p = first; p && int(r.size()) < n; p = p->next)
        r.push_back(p);
    double sum = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        // The size is added before 1 is taken off because the index is unsigned. For i = 0 this
        // picks the last point, which closes the ring.
        const punkttype* a = r[(i + r.size() - 1) % r.size()];
        // For the square (0,0), (10,0), (10,10), (0,10) only the step up at x = 10 counts: (10 +
        // 10) * 10 / 2 = 100. The opposite direction gives -100.
        sum += (r[i]->xp + a->xp) * (r[i]->yp - a->yp) / 2;
    }
    return sum;
}

TEST_F(ReworkTest, SplitFourPointPolylineGivesThreeTwoPointLines) {
    point("1", "100.1", 0, 0);
    point("2", "100.1", 10, 0, 4);
    point("3", "100.1", 10, 10);
    point("4", "100.9", 0, 10);
    selectEvery(d);
    d.commandName = QStringLiteral("Split");
    ASSERT_TRUE(splitSelectedLines(d));
    // Each inner vertex becomes the end of one line and the start of the next, so four points turn
    // into six.
    EXPECT_EQ(digits(d), (QList<int>{1, 9, 1, 9, 1, 9}));
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "2", "3", "3", "4"}));
    EXPECT_EQ(codes(), (QStringList{"100.1", "100.9", "100.1", "100.9", "100.1", "100.9"}));
    const std::vector<punkttype*> p = points();
    // The second copy of point 2 carries its position and height along, and the copies join the
    // selection.
    EXPECT_DOUBLE_EQ(p[2]->xp, 10);
    EXPECT_DOUBLE_EQ(p[2]->zp, 4);
    EXPECT_EQ(d.selCount, 6);
    EXPECT_EQ(fake.undoLabels, QStringList{"Split"});
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(ReworkTest, SplitAreaClosesBackToItsFirstPosition) {
    const struct {
        const char* name;
        bool repeatsFirst;
        QList<int> digits;
    } cases[] = {
        {"end apart", false, {1, 9, 1, 9, 1, 9, 1, 9}},
        {"end repeats the first", true, {1, 9, 1, 9, 1, 9, 1, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        point("1", "200.1", 0, 0);
        point("2", "200.1", 10, 0);
        point("3", "200.1", 10, 10);
        point("4", c.repeatsFirst ? "200.1" : "200.8", 0, 10);
        if (c.repeatsFirst) point("5", "200.8", 0, 0);
        selectEvery(d);
        ASSERT_TRUE(splitSelectedLines(d));
        // Four sides give eight points in both cases. A ring that already repeats its first
        // position gets no fifth side of length 0.
        EXPECT_EQ(digits(d), c.digits);
        EXPECT_DOUBLE_EQ(d.pointTail->xp, 0);
        EXPECT_DOUBLE_EQ(d.pointTail->yp, 0);
        // The closing point is a copy of point 1 when the ring was left open, and the ring's own
        // point 5 otherwise.
        EXPECT_EQ(d.pointTail->pktnr, QString::fromLatin1(c.repeatsFirst ? "5" : "1"));
    }
}

TEST_F(ReworkTest, SplitNeedsASelection) {
    point("1", "100.1", 0, 0);
    EXPECT_FALSE(splitSelectedLines(d));
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

// Outer rings end with a sum of at least 0 and inner rings (digit 6) with at most 0, whichever
// way they ran and whether or not they repeat their first position.
TEST_F(ReworkTest, OrientGivesRingsAFixedOrientation) {
    const struct {
        const char* name;
        const char* end;
        bool clockwise, repeatsFirst;
    } cases[] = {
        {"outer counter-clockwise", "300.8", false, false}, {"outer clockwise", "300.8", true, false},
        {"outer clockwise, closed", "300.8", true, true},    {"inner counter-clockwise", "300.6", false, false},
        {"inner clockwise", "300.6", true, false},           {"inner counter-clockwise, closed", "300.6", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        const double square[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        const int n = c.repeatsFirst ? 5 : 4;
        for (int i = 0; i < n; ++i) {
            // Both directions start at corner 0: clockwise runs 0, 3, 2, 1 and the other way 0, 1,
            // 2, 3. A fifth point lands on corner 0 again.
            const int k = c.clockwise ? (4 - i) % 4 : i % 4;
            // The height is the running index, so it later tells where a position came from.
            point(std::to_string(i + 1).c_str(), i == n - 1 ? c.end : "300.1", square[k][0], square[k][1], i);
        }
        selectEvery(d);
        ASSERT_TRUE(orientSelectedAreas(d));
        const double sum = ringSum(d.pointHead, n);
        if (c.end[4] == '8')
            EXPECT_GT(sum, 0);
        else
            EXPECT_LT(sum, 0);
        // Numbers stay in their places in the list even when the positions are turned round.
        EXPECT_EQ(numbers(), n == 4 ? (QStringList{"1", "2", "3", "4"}) : (QStringList{"1", "2", "3", "4", "5"}));
        // The heights travel with the positions.
        const bool reversed = c.end[4] == '8' ? c.clockwise : !c.clockwise;
        EXPECT_DOUBLE_EQ(d.pointHead->zp, reversed ? n - 1 : 0);
    }
}

// A ring longer than the object buffer is refused whole, with a message; the next ring is
// still oriented.
TEST_F(ReworkTest, OrientRefusesARingLongerThanTheBuffer) {
    const int n = objBufferCapacity + 1;
    for (int i = 0; i < n; ++i) { // a clockwise circle
        // The negative angle makes the circle run clockwise, so an outer ring like this would have
        // to be turned.
        const double a = -2 * 3.141592653589793 * i / n;
        auto p = std::make_unique<punkttype>();
        p->pktnr = QString::number(i + 1);
        p->pkode = i + 1 == n ? QStringLiteral("300.8") : QStringLiteral("300.1");
        p->gkod = i + 1 == n ? 8 : 1;
        p->vis = p->scaleOK = p->selected = true;
        p->xp = 1000 * std::cos(a);
        p->yp = 1000 * std::sin(a);
        // The drawing takes ownership of the point; p is empty afterwards.
        d.appendPoint(std::move(p));
    }
    const punkttype* big = d.pointHead;
    const double bigSum = ringSum(big, n);
    // With a sum above 0 the ring would be left alone anyway, and an unchanged sum would say
    // nothing about the refusal.
    ASSERT_LT(bigSum, 0);
    punkttype* small = point("s1", "300.1", 0, 0);
    point("s2", "300.1", 0, 10);
    point("s3", "300.8", 10, 10); // clockwise
    selectEvery(d);
    ASSERT_TRUE(orientSelectedAreas(d));
    EXPECT_DOUBLE_EQ(ringSum(big, n), bigSum);
    EXPECT_DOUBLE_EQ(big->xp, 1000);
    // This ring starts with a sum of -50, so a positive one shows that it was turned after the
    // refusal.
    EXPECT_GT(ringSum(small, 3), 0);
    ASSERT_EQ(fake.errors.size(), 1);
    EXPECT_TRUE(fake.errors[0].contains(QLatin1String("125000"))) << fake.errors[0].toStdString();
    EXPECT_EQ(d.objPointCount, 0);
}

// A two-point line whose end meets a point within the snap distance is turned round.
TEST_F(ReworkTest, ReverseTwoPointLinesWithATargetAtTheirEnd) {
    point("1", "100.1", 0, 0, 1);
    point("2", "100.9", 10, 0, 2);
    point("3", "100.1", 0, 5);
    point("4", "100.9", 10, 5);
    selectEvery(d);
    point("T", "500", 10.05, 0); // the target, not selected
    d.snapDistance = 0.1;
    // The first line ends 0.05 from T and is turned; the second ends 5 away and is not.
    EXPECT_EQ(reverseTwoPointLines(d), 1);
    const std::vector<punkttype*> p = points();
    EXPECT_DOUBLE_EQ(p[0]->xp, 10);
    EXPECT_DOUBLE_EQ(p[0]->zp, 2);
    EXPECT_DOUBLE_EQ(p[1]->xp, 0);
    // Positions and heights change places, while the numbers stay where they were.
    EXPECT_EQ(p[1]->pktnr, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(p[2]->xp, 0);
    EXPECT_EQ(cmd.messages, QStringList{"1 linier vendt"});
    EXPECT_DOUBLE_EQ(d.constructTolerance2, 1e-4); // the snap radius is put back
}

// Line starts, line ends and single points move onto their targets; inner vertices do not.
TEST_F(ReworkTest, SnapMovesLineEndsAndSinglePoints) {
    point("1", "100.1", 0, 0);
    point("2", "100.1", 5, 0);
    point("3", "100.9", 10, 0);
    point("4", "500", 20, 0);
    selectEvery(d);
    for (const auto& [x, y] : {std::pair{0.05, 0.05}, {5.05, 0.0}, {10.0, 0.08}, {20.09, 0.0}})
        point("T", "600", x, y, 7);
    d.snapDistance = 0.1;
    // The start is 0.07 from its target, the end 0.08 and the single point 0.09, so three move.
    // Point 2 has a target only 0.05 away and still stays.
    EXPECT_EQ(snapSelectedLineEnds(d), 3);
    const std::vector<punkttype*> p = points();
    EXPECT_DOUBLE_EQ(p[0]->xp, 0.05);
    // The target's height is taken over with its position.
    EXPECT_DOUBLE_EQ(p[0]->zp, 7);
    EXPECT_DOUBLE_EQ(p[1]->xp, 5); // inner vertex
    EXPECT_DOUBLE_EQ(p[2]->yp, 0.08);
    EXPECT_DOUBLE_EQ(p[3]->xp, 20.09);
}

// Projection onto the line (0,0)-(10,0)-(20,0): onto a foot inside a segment, or onto the
// vertex when the foot falls within the snap distance of one.
TEST_F(ReworkTest, ProjectionOntoSegmentsAndVertices) {
    // What matters for a vertex is the foot, not the point: (10.05, 2) has its foot 0.05 from
    // (10,0). addedPoints is the expected growth of pointCount.
    const struct {
        const char* name;
        double x, y;
        bool createNew, newOnLine;
        double fx, fy;
        int addedPoints;
    } cases[] = {
        {"move onto a segment", 5, 3, false, false, 5, 0, 0},
        {"move onto a vertex", 10.05, 2, false, false, 10, 0, 0},
        {"new point on a segment", 5, 3, true, false, 5, 0, 1},
        {"new vertex on the line", 5, 3, true, true, 5, 0, 1},
        {"no new vertex at a vertex", 10.05, 2, true, true, 5, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        punkttype* line = point("L1", "100.1", 0, 0, 0);
        point("L2", "100.1", 10, 0, 0);
        point("L3", "100.9", 20, 0, 0);
        punkttype* p = point("P", "500", c.x, c.y, 0);
        p->selected = true;
        d.selCount = 1;
        ProjectionOptions o;
        o.createNew = c.createNew;
        o.newOnLine = c.newOnLine;
        // Starts at a value no count can have, so an output left unset would show.
        int projected = -1;
        ASSERT_TRUE(projectSelectedToLine(d, line, o, projected));
        // The point counts as projected even when no new vertex is made because one is already
        // there.
        EXPECT_EQ(projected, 1);
        EXPECT_EQ(d.pointCount, 4 + c.addedPoints);
        if (!c.createNew) {
            EXPECT_NEAR(p->xp, c.fx, 1e-12);
            EXPECT_NEAR(p->yp, c.fy, 1e-12);
        } else if (c.addedPoints) {
            // A vertex on the line is linked in right after L1 with digit 1, between the ends of
            // its segment. A free point goes to the end of the list with digit 0.
            const punkttype* added = c.newOnLine ? line->next : d.pointTail;
            EXPECT_NEAR(added->xp, 5, 1e-12);
            EXPECT_NEAR(added->yp, 0, 1e-12);
            EXPECT_EQ(added->gkod, c.newOnLine ? 1 : 0);
        }
    }
}

TEST_F(ReworkTest, DirectionPointsBesideSinglePoints) {
    const struct {
        const char* name;
        const char* number;
        bool perpendicular;
        double x, y;
    } cases[] = {
        {"parallel", "17", false, 4, 1}, // beside the point, parallel to the line
        {"perpendicular", "A.3", true, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        point("L1", "100.1", 0, 0);
        point("L2", "100.9", 10, 0);
        punkttype* p = point(c.number, "500", 5, 1, 3);
        p->oprind = QStringLiteral("felt");
        p->selected = true;
        d.selCount = 1;
        // The two switches get opposite values, so putting both back to one fixed value would be
        // noticed.
        d.snapToPoints = true;
        d.snapToLines = false;
        int made = 0;
        ASSERT_TRUE(makeDirectionPoints(d, 2, 1, c.perpendicular, made));
        EXPECT_EQ(made, 1);
        // The new point must follow its source directly in the list.
        ASSERT_EQ(p->next, d.pointTail);
        const punkttype* r = p->next;
        // The suffix is added, not counted up: A.3 gives A.3.1.
        EXPECT_EQ(r->pktnr, QString::fromLatin1(c.number) + QStringLiteral(".1"));
        EXPECT_EQ(r->gkod, 7);
        EXPECT_EQ(r->oprind, QStringLiteral("felt"));
        EXPECT_DOUBLE_EQ(r->zp, 3);
        // Along the line either side is accepted, x = 4 or x = 6, both 1 from the source. The
        // perpendicular case keeps x and goes 1 further from the line, from y = 1 to 2.
        EXPECT_NEAR(std::fabs(r->xp - 5), std::fabs(c.x - 5), 1e-12);
        EXPECT_NEAR(r->yp, c.y, 1e-12);
        EXPECT_TRUE(d.snapToPoints); // the switches are put back
        EXPECT_FALSE(d.snapToLines);
    }
}

} // namespace
} // namespace kvp::test
