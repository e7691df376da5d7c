#include "drawingfixture.h"

#include "editor/procedures/objectarea.h"
#include "editor/procedures/pointinpolygon.h"

#include <utility>
#include <vector>

namespace kvp::test {
namespace {

using PointInPolygonTest = DrawingTest;

// A concave polygon, a square with a notch from the top down to (2, 2):
// (0,0) (4,0) (4,4) (2,2) (0,4).
void notchedSquare(DrawingState& d) {
    clearPolygon(d);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {2.0, 2.0}, {0.0, 4.0}, {0.0, 0.0}})
        appendPolygonVertex(d, x, y, QLatin1Char('1'));
}

TEST_F(PointInPolygonTest, ConcavePolygonAndPositionsLevelWithVertices) {
    const struct {
        double x, y;
        bool inside;
    } cases[] = {
        {1, 2, true},    // level with the notch's vertex, left of it
        {3, 2, true},    // level with it, right of it
        {2, 3, false},   // in the notch
        {2, 1, true},
        {5, 2, false},   // level with the vertex, outside to the right
        {-1, 2, false},  // outside to the left, the ray crosses everything
        {1, 4, false},   // level with the top corners, above the notch's left edge
        {3.5, 3.9, false},  // in the notch, near its right edge
        {3.95, 3.9, true},
        {2, 2.05, false},   // just above the notch's vertex
        {2.1, 2.05, true},  // beside it, right of the notch
    };
    notchedSquare(d);
    // With the working extents still empty and with extents narrower than the polygon, the
    // ray must still reach past it.
    for (const auto& [xmin, xmax] : {std::pair{emptyExtentMin, emptyExtentMax}, {0.0, 1.0}}) {
        d.extXmin = xmin;
        d.extXmax = xmax;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " extents " << xmin);
            EXPECT_EQ(pointInPolygon(d, 6, c.x, c.y), c.inside);
        }
    }
    // Only the first count entries make the polygon; a count past the arrays is cut to them.
    EXPECT_FALSE(pointInPolygon(d, 1, 1, 2));
    EXPECT_TRUE(pointInPolygon(d, 600, 1, 2));
}

TEST_F(PointInPolygonTest, RingsJoinedByAKod6EntryHaveAHole) {
    // Outer ring 0..10 (its closing entry coded 6 leads on to the hole), hole 4..6.
    const struct {
        double x, y;
        int kod;
    } entries[] = {{0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {0, 10, 1}, {0, 0, 6},
                   {4, 4, 1}, {6, 4, 1},  {6, 6, 1},   {4, 6, 1},  {4, 4, 8}};
    for (const auto& e : entries) {
        coord_type c;
        c.xp = e.x;
        c.yp = e.y;
        c.kod = e.kod;
        ASSERT_TRUE(appendObjPoint(d, c));
    }
    const struct {
        double x, y;
        bool inside;
    } cases[] = {
        {5, 5, false}, // in the hole
        {2, 5, true},  // left of the hole
        {8, 5, true},  // right of it
        {2, 4, true},  // level with the hole's corners
        {1, 2, true},  // its ray crosses the join's line from (0, 0) to (4, 4)
        {11, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(pointInPolygonRings(d, 10, c.x, c.y), c.inside);
    }
    // The same entries as one polygon count the join as an edge.
    clearPolygon(d);
    for (const auto& e : entries)
        appendPolygonVertex(d, e.x, e.y, QLatin1Char('1'));
    EXPECT_FALSE(pointInPolygon(d, 10, 1, 2));
}

} // namespace
} // namespace kvp::test
