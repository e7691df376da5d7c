/*
 * Checks triangulateSelection by properties worked out apart from it: Euler's triangle count,
 * orientation, the exact corners of squares with a tie, crossings counted by a spatial SQL query,
 * and centroids inside a boundary. Each test places points, selects them all, runs the command
 * with its options and then looks at what was appended to the point list. The inputs come first in
 * that list, so their number marks where the output starts. A triangle takes four points of
 * output, or five when centroids are made.
 */
#include "editor/calc/terrain/triangulation.h"

#include "editor/procedures/tests/drawingfixture.h"
#include "platform/tests/spatialsql.h"

#include "common/data/codes.h"

#include <QRandomGenerator>

#include <algorithm>

namespace kvp::test {
namespace {

class TriangulationTest : public DrawingTest {
  protected:
    // p[0] to p[2] are the corners and p[3] the closing copy of p[0], so p[k + 1] is valid for
    // each side k = 0..2. The pointers lead into the drawing's own list and are to be used before
    // it is reset.
    struct Tri {
        std::array<punkttype*, 4> p;
    };
    // The four-point objects appended after the first `before` points.
    std::vector<Tri> triangles(std::size_t before) const {
        // Steps by four, leaving out a rest of fewer than four points. With centroids a triangle
        // takes five points and this split does not fit.
        std::vector<Tri> out;
        const auto all = points();
        for (std::size_t i = before; i + 3 < all.size(); i += 4)
            out.push_back(Tri{{all[i], all[i + 1], all[i + 2], all[i + 3]}});
        return out;
    }
    // Keeps selCount in step with the flags. It adds one for a point that is already selected too,
    // so call it once, after the points are placed.
    void selectAllPoints() {
        for (punkttype* p = d.pointHead; p; p = p->next) {
            p->selected = true;
            ++d.selCount;
        }
    }
    // Returned by value: callers take constData() inside the call to point(), and the temporary
    // lives until that call ends.
    static QByteArray code(const char* base, char digit) {
        return MakePktnr(QString::fromLatin1(base), QLatin1Char(digit), QLatin1Char('0')).toLatin1();
    }
    // The side limit is text, which lets a test pass "x". The default is far above the longest
    // distance in the 1000 × 1000 field, about 1414, so it shuts out no side there.
    static TriangulationOptions options(const char* maxSide = "1000000") {
        TriangulationOptions o;
        o.maxSideText = QString::fromLatin1(maxSide);
        return o;
    }
};

// Hull vertex count by a monotone chain (strict turns only), independent of the code.
int hullCount(std::vector<std::pair<double, double>> p) {
    // Sorted by x, then y, one pass forward gives the lower chain and one pass back the upper. The
    // list must not be empty, since p.size() - 1 would wrap.
    std::sort(p.begin(), p.end());
    // Positive when o, a, b turn left and zero when they lie in line, so popping at <= 0 drops
    // points in the middle of a hull side.
    const auto cross = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The bound t keeps the pops of the upper chain from eating into the lower one.
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The first point is pushed again at the end, hence the minus one. A square ends the forward
    // pass at k = 3 and the way back at k = 5, giving 4.
    return int(k) - 1;
}

TEST_F(TriangulationTest, RandomPointsGiveEulersCountOfCounterClockwiseTriangles) {
    for (const int n : {5, 60, 400}) {
        resetDrawing();
        // Seeded with n, so each run of the test places the same points.
        QRandomGenerator random{quint32(n)};
        std::vector<std::pair<double, double>> xy;
        for (int i = 0; i < n; ++i) {
            const double x = random.bounded(1000.0), y = random.bounded(1000.0);
            xy.emplace_back(x, y);
            point(QByteArray::number(i + 1).constData(), "P0", x, y, random.bounded(50.0));
        }
        selectAllPoints();
        const int written = triangulateSelection(d, options());
        const int h = hullCount(xy);
        // Holds when the whole hull is filled with triangles: a bare square gives 8 − 4 − 2 = 2,
        // and with one point inside it 10 − 4 − 2 = 4.
        EXPECT_EQ(written, 2 * n - h - 2) << n;
        const auto tris = triangles(std::size_t(n));
        ASSERT_EQ(int(tris.size()), written);
        const int32_t group = tris.front().p[0]->grp;
        EXPECT_GT(group, 0);
        for (const Tri& t : tris) {
            EXPECT_EQ(PktnrBase(t.p[0]->pkode), QStringLiteral("TRK"));
            EXPECT_EQ((std::array{t.p[0]->gkod, t.p[1]->gkod, t.p[2]->gkod, t.p[3]->gkod}),
                      (std::array<int32_t, 4>{1, 1, 1, 8}));
            EXPECT_EQ(t.p[3]->xp, t.p[0]->xp);
            EXPECT_EQ(t.p[3]->yp, t.p[0]->yp);
            EXPECT_EQ(t.p[0]->grp, group);
            // Twice the signed area, which is positive for counter-clockwise corners and zero for
            // three in line, so a flat triangle fails as well.
            const double area2 = (t.p[1]->xp - t.p[0]->xp) * (t.p[2]->yp - t.p[0]->yp) -
                                 (t.p[1]->yp - t.p[0]->yp) * (t.p[2]->xp - t.p[0]->xp);
            EXPECT_GT(area2, 0);
        }
    }
}

TEST_F(TriangulationTest, TooFewCollinearOrTooShortGiveNoTriangles) {
    // Points in line give just the zero count. Two points, or a limit below the shortest side of
    // 5, put a reason ahead of it, and a limit that is no number is answered like one that is too
    // small.
    struct Case {
        std::vector<std::array<double, 2>> pts;
        const char* maxSide;
        QStringList errors;
    } cases[] = {
        {{{0, 0}, {5, 5}, {10, 10}}, "1000", {QStringLiteral("0 trekanter")}},
        {{{0, 0}, {5, 0}}, "1000", {QStringLiteral("Der er ikke nok punkter til triangulering"), QStringLiteral("0 trekanter")}},
        {{{0, 0}, {5, 0}, {0, 5}}, "1", {QStringLiteral("Max. sidelængde er for lille..."), QStringLiteral("0 trekanter")}},
        {{{0, 0}, {5, 0}, {0, 5}}, "x", {QStringLiteral("Max. sidelængde er for lille..."), QStringLiteral("0 trekanter")}},
    };
    for (const Case& c : cases) {
        resetDrawing();
        fake.errors.clear();
        for (const auto& p : c.pts)
            point("1", "P0", p[0], p[1], 1);
        selectAllPoints();
        EXPECT_EQ(triangulateSelection(d, options(c.maxSide)), 0);
        EXPECT_EQ(fake.errors, c.errors);
        EXPECT_EQ(d.pointCount, int(c.pts.size()));
    }
}

TEST_F(TriangulationTest, DuplicateIsDeselectedAndCocircularTieGoesToTheLowerIndex) {
    // A square in two list orders: the diagonal runs from the first point's nearest
    // neighbour's far corner as a front scanning the points in order chooses it.
    struct Case {
        std::vector<std::array<double, 2>> pts;
        std::vector<std::array<double, 2>> corners; // the written corners, in order
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {10, 10}, {0, 10}}},
        {{{10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{10, 0}, {10, 10}, {0, 10}, {10, 0}, {0, 10}, {0, 0}}},
    };
    // In both orders the diagonal starts at the first listed point: (0, 0) to (10, 10), then (10,
    // 0) to (0, 10).
    for (const Case& c : cases) {
        resetDrawing();
        for (const auto& p : c.pts)
            point("1", "P0", p[0], p[1], 1);
        point("9", "P0", c.pts[1][0] + 0.005, c.pts[1][1], 7); // within 0.01 of the second
        selectAllPoints();
        ASSERT_EQ(triangulateSelection(d, options()), 2);
        // Index 4 is the point added last. The earlier of the near pair stays in use, as the
        // expected corners have x = 10 and not 10.005.
        EXPECT_FALSE(points()[4]->selected);
        std::vector<std::array<double, 2>> got;
        // Skips the five inputs and leaves out each closing point, so two triangles give six
        // corners.
        for (const Tri& t : triangles(5))
            for (int k = 0; k < 3; ++k)
                got.push_back({t.p[std::size_t(k)]->xp, t.p[std::size_t(k)]->yp});
        EXPECT_EQ(got, c.corners);
    }
}

TEST_F(TriangulationTest, NoSideCrossesABreakline) {
    // The fixed seed gives both runs the same points, so they differ only in checkOverlap.
    const auto run = [&](bool checkOverlap) {
        resetDrawing();
        QRandomGenerator random(7);
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                point("1", "P0", i * 10 + random.bounded(3.0), j * 10 + random.bounded(3.0), 1);
        const std::vector<std::array<double, 2>> line{{4, 3}, {45, 61}, {84, 78}};
        for (std::size_t k = 0; k < line.size(); ++k)
            point("B", code("BRUD", k + 1 < line.size() ? '1' : '9').constData(), line[k][0], line[k][1], 2);
        selectAllPoints();
        TriangulationOptions o = options("25");
        o.breaklineCode = QStringLiteral("BRUD");
        o.checkOverlap = checkOverlap;
        const int before = d.pointCount;
        EXPECT_GT(triangulateSelection(d, o), 60);
        QStringList sides;
        // Each side becomes one row, the third one ending at the closing point. UNION ALL keeps a
        // side shared by two triangles twice, which does no harm to a sum compared with zero.
        for (const Tri& t : triangles(std::size_t(before)))
            for (int k = 0; k < 3; ++k)
                sides << QStringLiteral("SELECT 'LINESTRING(%1 %2, %3 %4)' AS w")
                             .arg(t.p[std::size_t(k)]->xp, 0, 'f', 3)
                             .arg(t.p[std::size_t(k)]->yp, 0, 'f', 3)
                             .arg(t.p[std::size_t(k + 1)]->xp, 0, 'f', 3)
                             .arg(t.p[std::size_t(k + 1)]->yp, 0, 'f', 3);
        // ST_Crosses is false for a side that merely ends on the breakline or runs along it, so
        // triangles built on the line do not count.
        const auto crossings = spatialSql(
            QStringLiteral("SELECT SUM(ST_Crosses(GeomFromText(w), GeomFromText('LINESTRING(4 3, 45 61, 84 78)'))) "
                           "AS v0 FROM (") +
            sides.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(")"));
        // The value -1 fails both expectations below, so a query that gives no answer is not taken
        // for a lack of crossings.
        return crossings ? crossings->front().toInt() : -1;
    };
    EXPECT_EQ(run(true), 0);
    EXPECT_GT(run(false), 0); // the check has teeth: unconstrained sides do cross
}

TEST_F(TriangulationTest, BoundaryKeepsTheTrianglesInsideAndCentroidsFollow) {
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            point("1", "P0", i * 10 + (j % 3) * 0.7, j * 10 + (i % 4) * 0.3, i + j);
    // The last position repeats the first and gets digit 8, which closes the ring.
    const std::vector<std::array<double, 2>> ring{{20.5, 20.5}, {80.5, 20.5}, {80.5, 80.5}, {20.5, 80.5}, {20.5, 20.5}};
    for (std::size_t k = 0; k < ring.size(); ++k)
        point("O", code("OMF", k + 1 < ring.size() ? '1' : '8').constData(), ring[k][0], ring[k][1], 0);
    selectAllPoints();
    // The ring's sides are constraints, so the front crosses them only as sides of its own.
    TriangulationOptions o = options("70");
    // The ring's sides are 60 long and fit under the side limit of 70.
    o.boundaryCode = QStringLiteral("OMF");
    o.useBoundary = true;
    o.makeCentroids = true;
    const int before = d.pointCount;
    const int written = triangulateSelection(d, o);
    // Also keeps the loop below from passing with nothing to look at. The command's messages are
    // printed if it fails.
    ASSERT_GT(written, 50) << fake.errors.join(QLatin1Char('|')).toStdString();
    const auto all = points();
    ASSERT_EQ(int(all.size()) - before, written * 5);
    // Three corners, the closing point, then the centroid as the fifth. The grid reaches from 0 to
    // about 100, so triangles kept near its rim would break the bounds.
    for (std::size_t i = std::size_t(before); i < all.size(); i += 5) {
        const punkttype* c = all[i + 4];
        EXPECT_EQ(c->pkode, MakePktnr(QStringLiteral("CTR"), QLatin1Char('0'), QLatin1Char('0')));
        EXPECT_NEAR(c->xp, (all[i]->xp + all[i + 1]->xp + all[i + 2]->xp) / 3, 1e-9);
        EXPECT_GT(c->xp, 20.5);
        EXPECT_LT(c->xp, 80.5);
        EXPECT_GT(c->yp, 20.5);
        EXPECT_LT(c->yp, 80.5);
    }
}

} // namespace
} // namespace kvp::test
