// Ear-clipping triangulation of one area object: counts, vertex order and the triangles'
// areas against GEOS's area of the polygon (through ogrinfo's SQLite dialect).
#include "editor/calc/core/polygontriangulation.h"

#include "editor/procedures/tests/drawingfixture.h"
#include "editor/procedures/tests/polygonops.h"
#include "platform/tests/spatialsql.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace kvp::test {
namespace {

// Fixture that draws one ring, triangulates it and reads the result back from the point list. Call
// polygon, then triangulate, and after that triangles or triangleAreaSum, since those two start
// from the tail that triangulate records.
class PolygonTriangulation : public DrawingTest {
  protected:
    // The ring as the only object of the drawing, shown, closed by a repeat of its first point.
    void polygon(const Ring& ring) {
        addAreaObject(d, QStringLiteral("100"), {ring});
        for (punkttype* p = d.pointHead; p; p = p->next)
            p->vis = p->scaleOK = true;
    }
    TriangulationResult triangulate() {
        PolygonTriangulator t;
        // The tail is remembered before anything is added, so the points after it are exactly
        // those the triangulation appended. The ring must be built before it is cut, and it is
        // freed once the result has been copied out.
        tail = d.pointTail;
        t.buildPolygonRing(d, 1);
        const TriangulationResult r = t.triangulatePolygon(d);
        t.freePolygonRing();
        return r;
    }
    // The triangles made: their corners in the order they were added.
    std::vector<Ring> triangles() const {
        std::vector<Ring> out;
        Ring current;
        for (const punkttype* p = tail->next; p; p = p->next) {
            current.emplace_back(p->xp, p->yp);
            // A gkod of 8 marks the last point of an object, so it ends the current triangle.
            // Points after the last 8 would be left out of the result.
            if (p->gkod == 8) {
                out.push_back(current);
                current.clear();
            }
        }
        return out;
    }
    double triangleAreaSum() const {
        double sum = 0;
        // Half the cross product of two edges, taken from the first corner. Subtracting that
        // corner first keeps precision with large map coordinates, and the absolute value makes
        // the winding irrelevant. For (0,0), (0,10), (10,0) it gives |0*0 - 10*10| / 2 = 50.
        for (const Ring& t : triangles())
            sum += std::fabs((t[1].first - t[0].first) * (t[2].second - t[0].second) -
                             (t[2].first - t[0].first) * (t[1].second - t[0].second)) /
                   2;
        return sum;
    }
    punkttype* tail = nullptr;
};

TEST_F(PolygonTriangulation, SmallPolygonsGiveTheirTriangles) {
    struct Case {
        const char* what;
        Ring ring;
        int triangles;
        double area;
    };
    // A simple polygon with n corners is cut into n - 2 triangles: 2 for the squares and 4 for the
    // six-cornered L, whose area is 20*10 + 10*10 = 300. Both windings are included because the
    // caller does not have to orient the ring.
    const std::vector<Case> cases = {
        {"clockwise square of side 10", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 2, 100},
        {"counter-clockwise square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, 100},
        {"L-shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 4, 300},
        // Under a map unit across: survives the integer sign tests.
        {"square of side 0.4", {{0, 0}, {0.4, 0}, {0.4, 0.4}, {0, 0.4}}, 2, 0.16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetDrawing();
        polygon(c.ring);
        const TriangulationResult r = triangulate();
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.triangles, c.triangles);
        EXPECT_EQ(int(triangles().size()), c.triangles);
        // The tolerance is relative to the area, so the square of 0.16 is held to the same
        // precision as the L-shape of 300.
        EXPECT_NEAR(triangleAreaSum(), c.area, c.area * 1e-9);
    }
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST_F(PolygonTriangulation, TriangleObjectGivesHeadThenPreviousThenNext) {
    polygon({{0, 0}, {10, 0}, {0, 10}});
    triangulate();
    ASSERT_EQ(triangles().size(), 1u);
    // The head is (0,0), the previous vertex around the ring is (0,10) and the next is (10,0), so
    // the triangle runs opposite to the input order.
    EXPECT_EQ(triangles()[0], (Ring{{0, 0}, {0, 10}, {10, 0}}));
    QString digits;
    for (const punkttype* p = tail->next; p; p = p->next)
        digits += QString::number(p->gkod);
    EXPECT_EQ(digits, QStringLiteral("118"));
}

TEST_F(PolygonTriangulation, ClosingPointFartherThanAMicronIsAVertex) {
    addAreaObject(d, QStringLiteral("100"), {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    d.pointTail->xp = 0.001; // the closing point no longer repeats the first
    for (punkttype* p = d.pointHead; p; p = p->next)
        p->vis = p->scaleOK = true;
    PolygonTriangulator t;
    // The four corners count, and the closing point now lies 0.001 from the first instead of on
    // it, so it stays as a fifth vertex.
    EXPECT_EQ(t.buildPolygonRing(d, 1), 5);
}

TEST_F(PolygonTriangulation, RingWithoutAnEarIsReported) {
    // All five points lie on one line, so no corner encloses any area and none can be cut. The
    // message must contain 5, the number of vertices in the ring.
    polygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    const TriangulationResult r = triangulate();
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.triangles, 0);
    ASSERT_EQ(fake.errors.size(), 1);
    EXPECT_TRUE(fake.errors.front().contains(QStringLiteral("5")));
}

// A parcel of 2,000 vertices on map coordinates, with detail under a metre: cut to the end.
TEST_F(PolygonTriangulation, LargeParcelIsCutToTheEndAndKeepsItsArea) {
    // The fixed seed gives the same radii on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 rng(2000);
    std::uniform_real_distribution<double> radius(40, 60);
    const int n = 2000;
    Ring ring;
    for (int i = 0; i < n; ++i) {
        // The angle grows steadily while the radius varies between 40 and 60, so the ring circles
        // its centre once without crossing itself. At radius 50 neighbours are about 0.16 apart in
        // angle direction but may differ by up to 20 in radius, which makes long, thin spikes.
        const double a = 2 * std::numbers::pi * i / n, r = radius(rng);
        ring.emplace_back(std::round((-512000 + r * std::cos(a)) * 1000) / 1000,
                          std::round((6170000 + r * std::sin(a)) * 1000) / 1000);
    }
    polygon(ring);
    const TriangulationResult r = triangulate();
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.triangles, n - 2);
    const auto area = spatialSql(QStringLiteral("SELECT ST_Area(ST_GeomFromText('%1')) AS v0").arg(polygonWkt(ring)));
    // The skip comes after the completeness and count checks, so those still run where the spatial
    // tools are missing.
    if (!area) GTEST_SKIP() << "GDAL's SQLite dialect with SpatiaLite is not available";
    const double expected = area->front().toDouble();
    EXPECT_NEAR(triangleAreaSum(), expected, expected * 1e-9);
}

} // namespace
} // namespace kvp::test
