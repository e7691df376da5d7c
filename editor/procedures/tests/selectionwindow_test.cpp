/*
 * Builds small drawings and checks which points and texts the selection commands mark, by window,
 * auxiliary polygon or distance along a line, and how lines are cut at the window border. A test
 * fills d through the fixture's point() and text(), runs a command, then reads the chain from
 * d.pointHead, the selected flags and d.selCount. Loops that run a command per case start with
 * resetDrawing(), because flags, counts and inserted points would otherwise carry over. Two tests
 * compute the same result in SpatiaLite through spatialSql and skip when that gives no answer.
 */
#include "drawingfixture.h"
#include "platform/tests/spatialsql.h"

#include "common/geometry/plane_geometry.h"
#include "editor/procedures/selectionwindow.h"

#include <cmath>
#include <numbers>

namespace kvp::test {
namespace {

using WindowTest = DrawingTest;

// The crossings expected at x = 0 and x = 10 follow from this box, and the SQL in the GEOS
// comparison repeats it as BuildMbr(0, 0, 10, 10), so the two have to change together.
const WindowBox window{0, 0, 10, 10};

// Follows the chain from pointHead, so the numbers come in drawing order and can be compared with
// an ordered list.
QStringList selectedNumbers(const DrawingState& d) {
    QStringList n;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected) n << p->pktnr;
    return n;
}

// Strictly inside only: a point on any edge of the window stays unselected; texts alike.
TEST_F(WindowTest, PointsOnTheEdgeAreNotSelected) {
    const struct {
        const char* number;
        double x, y;
        bool selected;
    } cases[] = {{"in", 5, 5, true},        {"left", 0, 5, false},   {"right", 10, 5, false},
                 {"bottom", 5, 0, false},   {"top", 5, 10, false},   {"corner", 10, 10, false},
                 {"out", 11, 5, false},     {"near", 9.9999, 0.0001, true}};
    for (const auto& c : cases)
        point(c.number, "100", c.x, c.y);
    txt_type* inside = text("a", "100", 5, 5);
    txt_type* onEdge = text("b", "100", 0, 5);
    // Both texts are visible, so a difference between them comes from their positions alone.
    inside->vis = onEdge->vis = true;
    // Cleared after the setup, so that the check at the end shows what the command did: selecting
    // without cutting leaves the drawing unchanged.
    d.drawingChanged = false;
    // The three flags are select, whole objects and cut at the border, in that order.
    selectInWorldWindow(d, true, false, false, WindowBox{10, 10, 0, 0}); // corners in any order
    for (const auto& c : cases)
        EXPECT_EQ(points()[std::size_t(&c - cases)]->selected, c.selected) << c.number;
    EXPECT_TRUE(inside->selected);
    EXPECT_FALSE(onEdge->selected);
    // Texts count as well as points: "in", "near" and the text inside make 3.
    EXPECT_EQ(d.selCount, 3);
    EXPECT_DOUBLE_EQ(d.windowBox.xmax, 10);
    EXPECT_FALSE(d.drawingChanged);
}

// The window from two screen corners: a view of 100 by 100 m on 200 by 200 pixels.
TEST_F(WindowTest, ScreenCornersMakeTheWindow) {
    view(0, 0, 100, 100, 200, 200);
    point("1", "100", 50, 50);
    selectInWindow(d, true, false, false, QPoint(10, 10), QPoint(10, 10)); // no window
    EXPECT_EQ(d.selCount, 0);
    // At 0.5 m per pixel, pixels 80 to 120 are 40 to 60 m in both directions, 20 m wide with the
    // point (50, 50) in the middle.
    selectInWindow(d, true, false, false, QPoint(120, 80), QPoint(80, 120));
    EXPECT_EQ(d.selCount, 1);
    EXPECT_NEAR(d.windowBox.xmax - d.windowBox.xmin, 20, 1e-9);
}

// Cutting at the border: how many points come into the segment A-B.
TEST_F(WindowTest, CuttingInsertsPointsAtTheCrossings) {
    // A crossing inserts two points at the same position, one to end the piece before the border
    // and one to start the piece after it, so two crossings give 4. An end 0.0005 or 0.0008
    // outside the border gets no cut there, which leaves the 2 from the far crossing. Code "100"
    // without a digit makes single points, so there is no segment to cut.
    const struct {
        const char* name;
        double ax, ay, bx, by;
        const char* firstCode;
        int inserted;
    } cases[] = {
        {"both ends outside", -5, 5, 15, 5, "100.1", 4},
        {"from inside", 5, 5, 15, 5, "100.1", 2},
        {"into the window", -5, 5, 5, 5, "100.1", 2},
        {"start at the border", -0.0005, 5, 15, 5, "100.1", 2},
        {"end at the border", -5, 5, 10.0008, 5, "100.1", 2},
        {"wholly inside", 2, 2, 8, 8, "100.1", 0},
        {"passing by", -5, 12, 15, 12, "100.1", 0},
        {"short", 9.9996, 5, 10.0004, 5, "100.1", 0},
        {"not drawn (single points)", -5, 5, 15, 5, "100", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        point("1", c.firstCode, c.ax, c.ay);
        point("2", "100.9", c.bx, c.by);
        selectInWorldWindow(d, true, false, true, window);
        EXPECT_EQ(d.pointCount, 2 + c.inserted);
        EXPECT_TRUE(d.drawingChanged);
    }
}

// A segment across the window: the piece inside is separated from both pieces outside, each
// ending with digit 9, and only the piece inside is selected, also when the selection is then
// narrowed to whole objects ("Helt indenfor": the piece lies wholly inside).
TEST_F(WindowTest, CrossingSegmentIsCutAtBothBorders) {
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "Helt indenfor" : "Indenfor");
        resetDrawing();
        point("7", "100.1", -5, 5, 12);
        point("8", "100.9", 15, 5, 12);
        // The ends have height 12, so a height of 3 on an inserted point can only come from
        // activeHeight, not from interpolation along the segment.
        d.activeHeight = 3;
        selectInWorldWindow(d, !narrow, narrow, true, window);
        const std::vector<punkttype*> p = points();
        // This has to stop the test on failure, since the lines below index up to p[5].
        ASSERT_EQ(p.size(), 6u);
        // Positions 0 and 10 occur twice: the first point of a pair ends a piece with digit 9, the
        // second starts the next with digit 1. Only the one belonging to the inside piece is
        // selected, although both have the same coordinates.
        const double xs[] = {-5, 0, 0, 10, 10, 15};
        const int digits[] = {1, 9, 1, 9, 1, 9};
        const bool selected[] = {false, false, true, true, false, false};
        for (std::size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(p[i]->xp, xs[i]);
            EXPECT_DOUBLE_EQ(p[i]->yp, 5);
            EXPECT_EQ(p[i]->gkod, digits[i]);
            EXPECT_EQ(p[i]->selected, selected[i]);
        }
        // The inserted end keeps the main code 100 of the line and changes just the digit, from 1
        // to 9.
        EXPECT_EQ(p[1]->pkode, QStringLiteral("100.9"));
        EXPECT_EQ(p[1]->pktnr, QStringLiteral("8")); // numbered on from the point before
        EXPECT_DOUBLE_EQ(p[2]->zp, 3);
        EXPECT_EQ(d.selCount, 2);
    }
}

// GEOS: the pieces kept inside are ST_Intersection of the same line and window.
TEST_F(WindowTest, PiecesInsideEqualGeosIntersection) {
    // The zigzag leaves three pieces inside: in at x = 0 and out at x = 10, in and out at x = 10,
    // then in at y = 10 and out at x = 0. The segment from (13, 9) to (7.5, 13) meets x = 10 at y
    // of about 11.2 and so misses the window. No vertex lies on the border, which keeps tolerances
    // out of the comparison.
    const double line[][2] = {{-3, 1}, {4, 3.5}, {12, 2}, {6, 6.25}, {13, 9}, {7.5, 13}, {1.5, 7}, {-2, 11}, {3, 12}};
    QString wkt = QStringLiteral("LINESTRING(");
    for (std::size_t i = 0; i < std::size(line); ++i) {
        point(std::to_string(i + 1).c_str(), i + 1 == std::size(line) ? "100.9" : "100.1", line[i][0], line[i][1]);
        wkt += QStringLiteral("%1%2 %3").arg(i ? QStringLiteral(", ") : QString()).arg(line[i][0]).arg(line[i][1]);
    }
    wkt += QLatin1Char(')');
    // Whole objects are asked for together with cutting. The cut pieces are objects of their own,
    // so widening does not bring back the parts outside.
    selectInWorldWindow(d, true, true, true, window);
    // The selected pieces: runs of selected points, each segment drawn from a digit-1 point.
    QStringList pieces;
    double length = 0;
    QString piece;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected) continue;
        piece += QStringLiteral("%1%2 %3").arg(piece.isEmpty() ? QString() : QStringLiteral(", ")).arg(p->xp, 0, 'f', 9).arg(p->yp, 0, 'f', 9);
        // A digit-9 point adds no length, so the gap from the end of one piece to the start of the
        // next is not measured.
        if (p->gkod == 1 && p->next && p->next->selected) length += Dist2D(p->xp, p->yp, p->next->xp, p->next->yp);
        if (p->gkod == 9) {
            pieces << QLatin1Char('(') + piece + QLatin1Char(')');
            piece.clear();
        }
    }
    // Points left over here would be a selected run without a digit-9 end, which would be missing
    // from the geometry built below.
    ASSERT_TRUE(piece.isEmpty());
    const QString mine = QStringLiteral("MULTILINESTRING(") + pieces.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString cut = QStringLiteral("ST_Intersection(GeomFromText('%1'), BuildMbr(0, 0, 10, 10))").arg(wkt);
    // Count and length could agree for pieces lying elsewhere; the Hausdorff distance also ties
    // their positions together.
    const auto geos = spatialSql(QStringLiteral("SELECT ST_NumGeometries(%1) AS v0, ST_Length(%1) AS v1, "
                                                "HausdorffDistance(%1, GeomFromText('%2')) AS v2")
                                     .arg(cut, mine));
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    ASSERT_EQ(geos->size(), 3);
    EXPECT_EQ(pieces.size(), (*geos)[0].toInt());
    EXPECT_NEAR(length, (*geos)[1].toDouble(), 1e-6);
    EXPECT_LT((*geos)[2].toDouble(), 1e-6);
}

// The three methods on a line with one point outside and one wholly inside.
TEST_F(WindowTest, MethodsWidenOrNarrowToObjects) {
    // Points 1 to 3 form one object with point 3 outside. Overlap widens to it and takes in 3,
    // Indenfor takes just 1 and 2, and Helt indenfor drops the object. Object 4-5 is wholly inside
    // and stays in all three.
    const struct {
        const char* method;
        bool select, whole;
        QStringList selected;
    } cases[] = {
        {"Overlap", true, true, {"1", "2", "3", "4", "5"}},
        {"Indenfor", true, false, {"1", "2", "4", "5"}},
        {"Helt indenfor", false, true, {"4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        resetDrawing();
        punkttype* before = point("1", "100.1", 2, 2);
        point("2", "100.1", 5, 5);
        point("3", "100.9", 20, 5);
        point("4", "200.1", 3, 3);
        point("5", "200.9", 6, 6);
        point("6", "300", 30, 30);
        if (!c.select) { // selected before the command: cleared with its object
            before->selected = true;
            // Flag and count are set together, because the end of the loop compares d.selCount
            // with the number of selected points.
            d.selCount = 1;
        }
        selectInWorldWindow(d, c.select, c.whole, false, window);
        EXPECT_EQ(selectedNumbers(d), c.selected);
        EXPECT_EQ(d.selCount, c.selected.size());
    }
}

class AuxPolygonTest : public WindowTest {
  protected:
    // Adds the vertices to the auxiliary polygon, numbered from 1 and without a height. It does
    // not close the ring, so the caller repeats the first vertex at the end.
    void ring(std::initializer_list<std::pair<double, double>> vertices) {
        int i = 0;
        for (const auto& [x, y] : vertices)
            makeTempPoint(d, QString::number(++i), x, y, undefReal);
    }
};

TEST_F(AuxPolygonTest, VerticesAreOutsideAndLevelPositionsAreRaised) {
    ring({{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}}); // a diamond
    // Positions with y = 5 are level with the vertices (0, 5) and (10, 5), where counting edge
    // crossings along a horizontal line could count a vertex twice or miss it. The position (0.01,
    // 5.01) lies on an edge, as 4.99 + 0.01 = 5, and counts as outside. The position (1, 1) is
    // within the bounding box but outside the diamond.
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{5, 5, true},      {2, 5, true},     {9.9, 5, true}, {0, 5, false},  {0.01, 5.01, false},
                 {10.5, 5, false},  {-1, 5, false},   {5, 0.5, true}, {5, 10.5, false}, {1, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(pointInAuxPolygon(d, c.x, c.y), c.inside) << c.x << " " << c.y;
}

TEST_F(AuxPolygonTest, AreaToRingClosesOnItsFirstPosition) {
    // Four corners give 5 entries whether or not the area repeats its first point, so the closing
    // entry is added only when needed. Two points still fill the ring with 3 entries, but the
    // result is false.
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> area;
        bool ok;
        int entries;
    } cases[] = {
        {"end apart", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, 5},
        {"end repeats the first", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true, 5},
        {"triangle", {{0, 0}, {10, 0}, {10, 10}}, true, 4},
        {"two points", {{0, 0}, {10, 0}}, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.errors.clear();
        punkttype* first = nullptr;
        for (std::size_t i = 0; i < c.area.size(); ++i) {
            punkttype* p = point(std::to_string(i + 1).c_str(), i + 1 == c.area.size() ? "100.8" : "100.1",
                                 c.area[i].first, c.area[i].second);
            if (!first) first = p;
        }
        point("9", "100", 50, 50); // after the area: not part of it
        EXPECT_EQ(areaToAuxRing(d, first), c.ok);
        EXPECT_EQ(d.auxCount, c.entries);
        EXPECT_EQ(fake.errors.size(), c.ok ? 0 : 1);
        // The areas all start at (0, 0), so a last entry there shows that the ring is closed.
        EXPECT_DOUBLE_EQ(d.auxTail->xp, 0);
        EXPECT_DOUBLE_EQ(d.auxTail->yp, 0);
        EXPECT_EQ(pointInAuxPolygon(d, 9, 5), c.ok);
    }
    // Errors are cleared at the start of each case, so this sees those of the last one; "two
    // points" has to stay last in the table.
    EXPECT_EQ(fake.errors, QStringList{"For få punkter defineret !"});
}

// GEOS: the points selected in a 50-vertex star are those ST_Within finds.
TEST_F(AuxPolygonTest, PolygonSelectionEqualsGeosWithin) {
    QString wkt = QStringLiteral("POLYGON((");
    // The index is taken modulo 50, so vertex 51 gets exactly the coordinates of the first and
    // closes the ring, as WKT requires.
    for (int i = 0; i <= 50; ++i) {
        const double a = 2 * std::numbers::pi * (i % 50) / 50, r = i % 2 ? 40 : 100;
        const double x = 500 + r * std::cos(a), y = 300 + r * std::sin(a);
        makeTempPoint(d, QString::number(i + 1), x, y, undefReal);
        wkt += QStringLiteral("%1%2 %3").arg(i ? QStringLiteral(", ") : QString()).arg(x, 0, 'f', 12).arg(y, 0, 'f', 12);
    }
    wkt += QStringLiteral("))");
    // The probes on a grid, in SQL by a recursive table of the same indexes.
    constexpr int columns = 30, rows = 31;
    // The SQL below repeats these four numbers; if they differ, the two sides test different
    // positions.
    const auto probe = [](int i, int j) { return std::pair{397.3 + i * 7.1, 197.1 + j * 6.7}; };
    // j runs fastest, matching ORDER BY i, j in the SQL, so character k of the answer belongs to
    // point k of the chain. For i = 2 and j = 3 that is 2 * 31 + 3 = 65.
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            point(std::to_string(i * rows + j + 1).c_str(), "100", probe(i, j).first, probe(i, j).second);
    const QString sql =
        QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i < %1), "
                       "r(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM r WHERE j < %2) "
                       "SELECT group_concat(w, '') AS v0 FROM (SELECT ST_Within(MakePoint(397.3 + i * 7.1, "
                       "197.1 + j * 6.7), GeomFromText('%3')) AS w FROM c, r ORDER BY i, j)")
            .arg(columns - 1)
            .arg(rows - 1)
            .arg(wkt);
    const auto geos = spatialSql(sql);
    if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    ASSERT_EQ(geos->size(), 1);
    const QString within = geos->front();
    ASSERT_EQ(within.size(), columns * rows);
    selectInArea(d, true, false);
    int inside = 0, i = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next, ++i) {
        EXPECT_EQ(p->selected, within[i] == QLatin1Char('1')) << p->xp << " " << p->yp;
        inside += p->selected;
    }
    // Guards against agreement on an empty result, where neither side finds anything inside.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(d.selCount, inside);
    EXPECT_EQ(d.auxCount, 0); // the polygon is used up
}

// Along a line with the maximum distance 1, in the plane and in space.
TEST_F(WindowTest, AlongLineSelectsWithinTheDistance) {
    // At (5, 0, 1.5) the distance is 0 in the plane but 1.5 in space, so the two modes differ. The
    // position (-0.5, 0.5) lies before the line's start yet about 0.71 from its first vertex,
    // while (21.2, 0) is 1.2 past the last.
    const struct {
        double x, y, z;
        bool plane, space;
    } cases[] = {
        {5, 0.99, 0, true, true},   {5, 1.01, 0, false, false}, {15, -0.99, 0, true, true},
        {5, 0, 0.5, true, true},    {5, 0, 1.5, true, false},   {-0.5, 0.5, 0, true, true}, // near a vertex
        {-1.5, 0, 0, false, false}, {21.2, 0, 0, false, false},
    };
    for (bool use3D : {false, true}) {
        SCOPED_TRACE(use3D ? "3D" : "2D");
        resetDrawing();
        punkttype* first = point("L1", "100.1", 0, 0, 0);
        point("L2", "100.1", 10, 0, 0);
        punkttype* last = point("L3", "100.9", 20, 0, 0);
        for (const auto& c : cases)
            point(std::to_string(&c - cases).c_str(), "500", c.x, c.y, c.z);
        select_along_line(d, first, use3D, 1);
        const std::vector<punkttype*> p = points();
        // The three points of the line come first in the drawing, so case 0 is p[3].
        for (const auto& c : cases)
            EXPECT_EQ(p[std::size_t(3 + (&c - cases))]->selected, use3D ? c.space : c.plane) << c.x << " " << c.y;
        EXPECT_TRUE(last->selected);
    }
}

} // namespace
} // namespace kvp::test
