// Parallel copies and buffers, stroking of arcs, and cutting areas by a line.
#include "commandfake.h"
#include "platform/tests/spatialsql.h"

#include "editor/procedures/objectarea.h"
#include "editor/procedures/parallelcopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kvp::test {
namespace {

using Corners = std::vector<std::pair<double, double>>;

// The helpers count on new points being appended at the end of the drawing's list: a test notes
// how many points it started with and takes what follows as the result.
class ParallelCopy : public CommandTest {
  protected:
    // An object of the corners coded 200 with the end digit; gives its first point.
    punkttype* object(const Corners& corners, char endDigit) {
        punkttype* first = nullptr;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Each corner but the last is coded 200.1 and the last takes the end digit, so four
            // corners with '8' give 200.1 three times and then 200.8. A lone corner gets the end
            // digit at once.
            const char code[] = {'2', '0', '0', '.', i + 1 == corners.size() ? endDigit : '1', 0};
            // The number follows the present point count, so a second object in the same drawing
            // is numbered on from the first.
            punkttype* p = point(QString::number(d.pointCount + 1).toLatin1().constData(), code, corners[i].first,
                                 corners[i].second, 0);
            if (!first) first = p;
        }
        return first;
    }
    // The skip must not exceed the number of points, or the range starts past the end of the list.
    std::vector<punkttype*> from(int skip) const {
        auto all = points();
        return {all.begin() + skip, all.end()};
    }
    // The ring must not be empty, since its first vertex is repeated to close it. Heights are left
    // undefined, so the result is the area in the xy plane.
    static double area(const std::vector<punkttype*>& ring) {
        std::vector<MeasureVertex> v;
        for (const punkttype* p : ring) v.push_back({p->xp, p->yp, undefReal, 1});
        v.push_back(v.front());
        return measureVertices(v).area;
    }
    // WKT wants a polygon ring closed, so the first corner is written again at the end; callers
    // pass the corners without that repeat.
    static QString wkt(const Corners& c) {
        QStringList xy;
        for (const auto& [x, y] : c) xy << QString::number(x, 'f', 6) + QLatin1Char(' ') + QString::number(y, 'f', 6);
        xy << xy.front();
        return QStringLiteral("GeomFromText('POLYGON((%1))')").arg(xy.join(QStringLiteral(", ")));
    }
};

TEST_F(ParallelCopy, TwoPointLinesWithAndWithoutExtension) {
    struct Case {
        bool extend, reverse;
        double x0, x1;
    };
    // With the distance 2, extending lengthens both ends by 2, from 0..10 to -2..12. Reversing
    // swaps the order of the points but keeps the copy on the same side, at y = 2.
    for (const Case c : {Case{false, false, 0, 10}, Case{true, false, -2, 12}, Case{true, true, 12, -2}}) {
        resetDrawing();
        punkttype* first = object({{0, 0}, {10, 0}}, '9');
        ASSERT_TRUE(parallelCopy(d, first, c.extend, c.reverse, 2));
        const auto copy = from(2);
        ASSERT_EQ(copy.size(), 2u);
        // The call moves the caller's pointer from the original line to the first point of the
        // copy.
        EXPECT_EQ(first, copy[0]);
        EXPECT_NEAR(copy[0]->xp, c.x0, 1e-12);
        EXPECT_NEAR(copy[1]->xp, c.x1, 1e-12);
        EXPECT_NEAR(copy[0]->yp, 2, 1e-12); // the +π/2 side of the direction (1, 0)
        EXPECT_EQ(copy[1]->gkod, 9);
    }
}

TEST_F(ParallelCopy, AreasEqualTheMitreBufferOfGeos) {
    // A square and an irregular convex pentagon, counter-clockwise, closed by their last
    // point or by a last point that repeats the first; copies outside (−1.5) and inside.
    const Corners square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Corners pentagon{{0, 0}, {12, -1}, {16, 6}, {7, 11}, {-2, 7}};
    // The join style is set by the query itself and fills column v0, so the areas start at v1.
    QString sql = QStringLiteral("SELECT BufferOptions_SetJoinStyle('MITRE') AS v0");
    int column = 1;
    // The sign is turned because a positive copy distance lies to the left of the direction, which
    // is inside a counter-clockwise ring, while a positive buffer grows outwards. For the square,
    // -1.5 should give 13 × 13 = 169 and 1.5 should give 7 × 7 = 49.
    for (const Corners* c : {&square, &pentagon})
        for (double dist : {-1.5, 1.5})
            sql += QStringLiteral(", ST_Area(ST_Buffer(%1, %2)) AS v%3")
                       .arg(wkt(*c), QString::number(-dist), QString::number(column++));
    const auto geos = spatialSql(sql);
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    ASSERT_EQ(geos->size(), 5);
    // This index must run through shapes and distances in the same order as the query was built.
    // It steps once per distance, after both ways of closing the ring have been compared with the
    // same area.
    int k = 1;
    for (const Corners* c : {&square, &pentagon}) {
        for (double dist : {-1.5, 1.5}) {
            for (bool repeat : {false, true}) {
                resetDrawing();
                Corners corners = *c;
                if (repeat) corners.push_back(corners.front());
                punkttype* first = object(corners, '8');
                const int before = d.pointCount;
                ASSERT_TRUE(parallelCopy(d, first, false, false, dist));
                const auto copy = from(before);
                // A repeated closing point is not copied: five source points of the square still
                // give four.
                EXPECT_EQ(copy.size(), c->size());
                EXPECT_EQ(copy.back()->gkod, 8);
                EXPECT_NEAR(area(copy), (*geos)[k].toDouble(), 1e-6) << c->size() << " " << dist << " " << repeat;
            }
            ++k;
        }
    }
}

TEST_F(ParallelCopy, TheBufferOfALineIsOneClosedOutline) {
    punkttype* first = object({{0, 0}, {10, 0}}, '9');
    d.commandName = QStringLiteral("Kopiér parallel");
    fake.textAnswers = {QStringLiteral("2")};
    fake.acceptAnswers = {true};
    // The single text answer is the distance and the accepted question is the buffer. The result
    // is 2 although only one outline is added.
    EXPECT_EQ(parallelCopyCommand(d, first), 2);
    const auto outline = from(2);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0]->gkod, 1);
    EXPECT_EQ(outline[1]->gkod, 1);
    EXPECT_EQ(outline[2]->gkod, 1);
    EXPECT_EQ(outline[3]->gkod, 8);
    // The source line ended in 200.9; the outline is closed, so its last code carries 8 instead.
    EXPECT_EQ(outline[3]->pkode, QStringLiteral("200.8"));
    // The ends are extended as well, so the outline runs from -2 to 12 in x and from -2 to 2 in y.
    EXPECT_NEAR(area(outline), 14 * 4, 1e-9);
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Kopiér parallel")});
    // Without the buffer: the asked number of copies, 1, 2, 3 times the distance away.
    resetDrawing();
    first = object({{0, 0}, {10, 0}, {10, 10}}, '9');
    // The answers are used in this order: first the distance 2, then the number of copies 3.
    fake.textAnswers = {QStringLiteral("2"), QStringLiteral("3")};
    fake.acceptAnswers = {false};
    EXPECT_EQ(parallelCopyCommand(d, first), 3);
    const auto copies = from(3);
    ASSERT_EQ(copies.size(), 9u);
    // Each copy takes three places in the list, so copy i starts at 3i. Its first point lies at y
    // = 2, 4, 6 and its corner at x = 8, 6, 4.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(copies[std::size_t(3 * i)]->yp, 2.0 * (i + 1), 1e-12);
        EXPECT_NEAR(copies[std::size_t(3 * i + 1)]->xp, 10 - 2.0 * (i + 1), 1e-12); // the inner corner
        EXPECT_EQ(copies[std::size_t(3 * i + 2)]->gkod, 9);
    }
}

TEST_F(ParallelCopy, OnlyLinesAndAreas) {
    punkttype* single = point("1", "300.0", 0, 0);
    EXPECT_FALSE(parallelCopy(d, single, false, false, 1));
    punkttype* open = object({{0, 0}, {10, 0}, {10, 10}}, '1'); // no end digit
    EXPECT_FALSE(parallelCopy(d, open, false, false, 1));
    EXPECT_EQ(fake.errors, QStringList(2, QStringLiteral("Kun liniefølger/flader")));
    // One single point and three open ones: the refused calls have added nothing.
    EXPECT_EQ(d.pointCount, 4);
}

TEST_F(ParallelCopy, StrokingArcsOnly) {
    // A straight line and a half circle of radius 5, both selected.
    object({{0, 20}, {10, 20}}, '9');
    point("3", "400.3", 5, 0, 0);
    point("4", "400.3", 0, 5, 0);
    point("5", "400.9", -5, 0, 0);
    for (punkttype* p : points()) p->selected = true;
    d.selCount = 5;
    StrokeOptions o;
    o.onlyArcs = true;
    o.keepCodes = true;
    o.distance = 1;
    o.group = 7;
    // The half circle is about 15.7 long, so a point every 1 gives more than ten. The line at y =
    // 20 is at least 20 from the origin, so a point stroked from it would fail the radius check
    // below.
    const int added = strokeSelected(d, o);
    ASSERT_GT(added, 10);
    const auto stroked = from(5);
    ASSERT_EQ(int(stroked.size()), added);
    for (const punkttype* p : stroked) {
        EXPECT_NEAR(std::hypot(p->xp, p->yp), 5, 1e-6) << p->pktnr.toStdString();
        EXPECT_EQ(p->grp, 7);
        EXPECT_TRUE(p->pkode.startsWith(QLatin1String("400.")));
    }
    EXPECT_EQ(stroked.back()->gkod, 9);
    // The group 7 goes to the new points only; the drawing's current group is still 0 after the
    // call.
    EXPECT_EQ(d.curGrp, 0);
}

// A vertex whose chainage is a multiple of the distance gives one point, not two on one spot:
// the corner and the end of an L of 10 + 10 stroked every 5 (and every 4, where only the end of
// the line lies off a multiple).
TEST_F(ParallelCopy, StrokedVerticesOnAMultipleAreOnePoint) {
    struct Case {
        double distance;
        bool onlyNew;
        std::vector<std::pair<double, double>> expected;
    };
    const Case cases[] = {
        {5, false, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}},
        {5, true, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}},
        {4, false, {{0, 0}, {4, 0}, {8, 0}, {10, 0}, {10, 2}, {10, 6}, {10, 10}}},
        {4, true, {{0, 0}, {4, 0}, {8, 0}, {10, 2}, {10, 6}, {10, 10}}},
    };
    // Every 4 gives the chainages 4, 8, 12, 16 and 20, the last being the end of the line. The
    // corner at 10 is no multiple, so it appears only when onlyNew is off. Every 5, the corner and
    // the end are multiples themselves and come out once in both modes.
    for (const Case& c : cases) {
        const int before = int(points().size());
        // The drawing is not reset between the cases, so the earlier points must be deselected or
        // they would be stroked again.
        for (punkttype* p : points()) p->selected = false;
        object({{0, 0}, {10, 0}, {10, 10}}, '9');
        for (punkttype* p : from(before)) p->selected = true;
        // Selecting through the point's flag does not touch the counter, so it is set by hand to
        // match.
        d.selCount = 3;
        StrokeOptions o;
        o.distance = c.distance;
        o.onlyNew = c.onlyNew;
        strokeSelected(d, o);
        const auto stroked = from(before + 3);
        ASSERT_EQ(stroked.size(), c.expected.size()) << c.distance << " " << c.onlyNew;
        for (std::size_t i = 0; i < stroked.size(); ++i) {
            EXPECT_NEAR(stroked[i]->xp, c.expected[i].first, 1e-9) << c.distance << " " << i;
            EXPECT_NEAR(stroked[i]->yp, c.expected[i].second, 1e-9) << c.distance << " " << i;
            EXPECT_EQ(stroked[i]->gkod, i + 1 < stroked.size() ? 1 : 9);
        }
    }
}

// One picked area group stroked every 5: each ring by itself, closed on its own start, the
// outer one ending in 6 and the hole in 8, no point on the step between them; the new points
// stay in the group given.
TEST_F(ParallelCopy, StrokedAreaGroupKeepsItsRings) {
    object({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, '6');
    object({{3, 3}, {7, 3}, {7, 7}, {3, 7}}, '8');
    StrokeOptions o;
    o.distance = 5;
    o.group = 4;
    EXPECT_GT(strokeObject(d, points(), o), 0);
    const auto stroked = from(8);
    QString digits;
    for (const punkttype* p : stroked) {
        digits += QString::number(p->gkod);
        // The smallest distance to the four sides is 0 on a ring: (10, 5) gives 0 for the outer
        // one. A point on the step from (0, 0) to (3, 3), such as (1, 1), gives 1 and -2 and
        // matches neither.
        const bool outer = std::min({p->xp, p->yp, 10 - p->xp, 10 - p->yp}) < 1e-9;
        const bool inner = std::fabs(std::min({p->xp - 3, p->yp - 3, 7 - p->xp, 7 - p->yp})) < 1e-9;
        EXPECT_TRUE(outer || inner) << p->xp << " " << p->yp;
        EXPECT_EQ(p->grp, 4);
    }
    // The hole has points at 0, 4, 5, 8, 10, 12, 15 and 16, which makes eight; the outer ring has
    // nine, from 0 to 40.
    EXPECT_EQ(digits, QStringLiteral("111111116"
                                     "11111118")); // 40 and 16 round, every 5 and at each corner
    const auto ringEnd =
        std::find_if(stroked.begin(), stroked.end(), [](const punkttype* p) { return p->gkod == 6; });
    ASSERT_NE(ringEnd, stroked.end());
    EXPECT_NEAR((*ringEnd)->xp, 0, 1e-9);
    EXPECT_NEAR((*ringEnd)->yp, 0, 1e-9);
    EXPECT_NEAR(stroked.back()->xp, 3, 1e-9);
    EXPECT_NEAR(stroked.back()->yp, 3, 1e-9);
    EXPECT_EQ(d.curGrp, 4);
}

class CutArea : public ParallelCopy {};

TEST_F(CutArea, ALineAcrossAConvexAreaTwice) {
    punkttype* first = object({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, '8');
    d.pickX1 = -5;
    d.pickY1 = 5;
    d.pickX2 = 15;
    d.pickY2 = 5;
    // The result counts the crossings with the outline, not the points of the new line.
    EXPECT_EQ(cutAreaByLine(d, first), 2);
    // The outline takes in both crossings, the one on the closing side as its new end.
    const auto all = points();
    ASSERT_EQ(all.size(), 6u + 2u);
    std::vector<int32_t> digits;
    for (std::size_t i = 0; i < 6; ++i) digits.push_back(all[i]->gkod);
    // The crossing (0, 5) comes after the old last corner (0, 10), so it takes over the 8 and that
    // corner becomes a 1.
    EXPECT_EQ(digits, (std::vector<int32_t>{1, 1, 1, 1, 1, 8}));
    EXPECT_DOUBLE_EQ(all[2]->xp, 10);
    EXPECT_DOUBLE_EQ(all[2]->yp, 5);
    EXPECT_DOUBLE_EQ(all[5]->xp, 0);
    EXPECT_DOUBLE_EQ(all[5]->yp, 5);
    EXPECT_NEAR(area({all.begin(), all.begin() + 6}), 100, 1e-9);
    // One line, inside the area.
    EXPECT_DOUBLE_EQ(all[6]->xp, 0);
    EXPECT_DOUBLE_EQ(all[7]->xp, 10);
    EXPECT_EQ(all[6]->gkod, 1);
    EXPECT_EQ(all[7]->gkod, 9);
}

TEST_F(CutArea, PiecesEqualTheIntersectionOfGeos) {
    // A concave U; the line from inside the left arm crosses the notch: two pieces inside.
    const Corners u{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 8}, {10, 8}, {10, 20}, {0, 20}};
    punkttype* first = object(u, '8');
    d.pickX1 = 5;
    d.pickY1 = 12;
    d.pickX2 = 40;
    d.pickY2 = 12;
    // The crossings are at x = 10, 20 and 30. The line starts inside the area, so the first piece
    // begins at the picked point itself.
    EXPECT_EQ(cutAreaByLine(d, first), 3);
    const auto lines = from(8 + 3);
    ASSERT_EQ(lines.size(), 4u);
    double inside = 0;
    // The pieces 5..10 and 20..30 add up to 15.
    for (std::size_t i = 0; i < 4; i += 2) inside += std::fabs(lines[i + 1]->xp - lines[i]->xp);
    const auto geos = spatialSql(
        QStringLiteral("SELECT ST_Length(ST_Intersection(%1, GeomFromText('LINESTRING(5 12, 40 12)'))) AS v0").arg(wkt(u)));
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    EXPECT_NEAR(inside, (*geos)[0].toDouble(), 1e-9);
}

TEST_F(CutArea, ThroughAVertexNothingIsInserted) {
    punkttype* first = object({{5, 0}, {10, 5}, {5, 10}, {0, 5}}, '8');
    d.pickX1 = -5;
    d.pickY1 = 5;
    d.pickX2 = 15;
    d.pickY2 = 5;
    // Both crossings fall on corners of the diamond, so they are counted but the outline keeps its
    // four points.
    EXPECT_EQ(cutAreaByLine(d, first), 2);
    const auto all = points();
    ASSERT_EQ(all.size(), 4u + 2u);
    EXPECT_DOUBLE_EQ(all[4]->xp, 0);
    EXPECT_DOUBLE_EQ(all[5]->xp, 10);
}

TEST_F(CutArea, ALineMissingTheAreaAddsNothing) {
    punkttype* first = object({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, '8');
    d.pickX1 = 20;
    d.pickY1 = 0;
    d.pickX2 = 20;
    d.pickY2 = 10;
    EXPECT_EQ(cutAreaByLine(d, first), 0);
    EXPECT_EQ(d.pointCount, 4);
}

TEST_F(CutArea, SortByDistance) {
    std::vector<CutRecord> r{{0, 0, 0, 5}, {0, 0, 0, 3}, {0, 0, 0, 9}, {0, 0, 0, 1}, {0, 0, 0, 4}};
    // Both bounds are zero-based and inclusive: the 5 at index 0 stays, and 3, 9, 1, 4 become 1,
    // 3, 4, 9.
    sortByDistance(1, 4, r);
    std::vector<double> got;
    for (const CutRecord& c : r) got.push_back(c.distance);
    EXPECT_EQ(got, (std::vector<double>{5, 1, 3, 4, 9}));
}

} // namespace
} // namespace kvp::test
