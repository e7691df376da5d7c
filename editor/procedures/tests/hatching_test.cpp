/*
 * Checks hatching at two levels: the command on selected areas, driven by scripted answers, and
 * the polygon routine, called directly with coordinates. For the command, an area is added as
 * selected points, and the points appended behind it are read back in pairs as hatch lines. The
 * answers are taken in the order spacing, angle, shortest length, where a refused value is asked
 * for again. The last test compares the routine's pieces with intersections computed by
 * SpatiaLite, and is skipped at that stage if the tool can't be run.
 */
#include "commandfake.h"
#include "platform/tests/spatialsql.h"

#include "editor/procedures/hatching.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kvp::test {
namespace {

struct XY {
    double x, y;
};

double length(const HatchPiece& p) {
    return std::hypot(p.x2 - p.x1, p.y2 - p.y1);
}

// A 10 x 4 rectangle, its long side first, turned by `turn` radians about (x0, y0).
std::vector<XY> rectangle(double x0, double y0, double turn) {
    // Turns counter-clockwise about the first corner, then moves it to (x0, y0). Thus (10, 0)
    // becomes (x0 + 10 cos, y0 + 10 sin), the far end of the long side.
    const double c = std::cos(turn), s = std::sin(turn);
    std::vector<XY> v;
    for (const XY& p : std::vector<XY>{{0, 0}, {10, 0}, {10, 4}, {0, 4}})
        v.push_back({x0 + p.x * c - p.y * s, y0 + p.x * s + p.y * c});
    return v;
}

class Hatching : public CommandTest {
  protected:
    // The vertices as a selected object of the given end digit.
    void object(const std::vector<XY>& v, char end = '8', bool selected = true) {
        // Continues from the points already in the drawing, so the number equals the position in
        // the list.
        int n = d.pointCount + 1;
        for (std::size_t i = 0; i < v.size(); ++i) {
            // The last vertex gets the end digit: '8' closes the area, '9' leaves an open line.
            const QByteArray code = i + 1 == v.size() ? QByteArray("200.") + end : QByteArray("200.1");
            punkttype* p = point(QByteArray::number(n++).constData(), code.constData(), v[i].x, v[i].y);
            p->selected = selected;
            d.selCount += selected ? 1 : 0;
        }
    }
    // The hatch lines added after the first `skip` points, as pieces.
    std::vector<HatchPiece> hatchLines(int skip) const {
        // Two points in a row make one line, so skip must be the exact number of points before
        // hatching; one off would pair ends of different lines. The i + 1 test keeps an odd last
        // point from being read as a pair.
        std::vector<HatchPiece> h;
        const auto all = points();
        for (std::size_t i = std::size_t(skip); i + 1 < all.size(); i += 2)
            h.push_back(HatchPiece{all[i]->xp, all[i]->yp, all[i + 1]->xp, all[i + 1]->yp});
        return h;
    }
};

TEST_F(Hatching, RectangleAtRightAnglesToItsLongSide) {
    // The same result is expected in each position. The large coordinates show whether precision
    // is lost far from the origin.
    const struct {
        const char* name;
        double x0, y0, turn;
    } cases[] = {
        {"level", 0, 0, 0},
        {"turned, national coordinates", -550123.25, 6170456.5, 0.6},
        {"turned back", 10, -20, -2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.undoLabels.clear();
        // An unselected point ahead of the area. It makes five points before the hatching, and its
        // high number must not affect the new ones: they go on from 6, not from 501.
        point("500", "300.0", c.x0, c.y0);
        const std::vector<XY> r = rectangle(c.x0, c.y0, c.turn);
        object(r);
        d.commandName = QStringLiteral("Skravering");
        // Spacing 1, angle 100 and shortest length 0.5. Angles are in gon, so 100 is a right
        // angle.
        fake.textAnswers = {QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("0.5")};
        hatchSelectedAreas(d);
        EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Skravering")});
        const auto lines = hatchLines(5);
        // The base points lie 1.2 apart from 30 before the first corner: 1.2, 2.4, ... 9.6.
        ASSERT_EQ(lines.size(), 8u);
        // Unit vector along the long side. The dot product with a line must be 0 for a right
        // angle, and the distance of its start along the side must be 1.2, 2.4 and so on.
        const double ax = std::cos(c.turn), ay = std::sin(c.turn);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            // The full width of the rectangle: each line runs from one long side to the other.
            EXPECT_NEAR(length(lines[i]), 4, 1e-6);
            EXPECT_NEAR((lines[i].x2 - lines[i].x1) * ax + (lines[i].y2 - lines[i].y1) * ay, 0, 1e-6);
            const double along = (lines[i].x1 - c.x0) * ax + (lines[i].y1 - c.y0) * ay;
            EXPECT_NEAR(along, 1.2 * double(i + 1), 1e-6);
        }
        const QStringList n = numbers(), k = codes();
        EXPECT_EQ(n.mid(5, 4), (QStringList{"6", "7", "8", "9"}));
        EXPECT_EQ(k.mid(5, 2), (QStringList{"100.1", "100.9"}));
        EXPECT_EQ(d.pointTail->zp, 0);
        EXPECT_TRUE(d.drawingChanged);
    }
}

TEST_F(Hatching, HalfRightAngleLeavesOutShortPieces) {
    object(rectangle(0, 0, 0));
    // The angle 45 is refused and asked for again, hence the two prompts; 50 gon is then the 45
    // degrees checked below. The last answer is the shortest length.
    fake.textAnswers = {QStringLiteral("1"), QStringLiteral("45"), QStringLiteral("50"), QStringLiteral("2")};
    hatchSelectedAreas(d);
    EXPECT_EQ(fake.prompts.filter(QStringLiteral("Linie-vinkel")).size(), 2);
    const auto lines = hatchLines(4);
    ASSERT_FALSE(lines.empty());
    for (const HatchPiece& l : lines) {
        EXPECT_NEAR(std::fabs(l.x2 - l.x1), std::fabs(l.y2 - l.y1), 1e-9); // 45 degrees
        EXPECT_GT(length(l), 2);
        // A 45 degree line between sides 4 apart is 4 × √2, about 5.66, long. Those that meet a
        // short side are cut shorter, and pieces of 2 or less are left out.
        EXPECT_LE(length(l), 4 * std::sqrt(2.0) + 1e-9);
    }
    // Without the shortest length the pieces at the corners come back.
    const std::vector<double> x{0, 10, 10, 0}, y{0, 0, 4, 4};
    // The same area and angle with a shortest length of 0, called without the drawing.
    EXPECT_GT(hatchPolygon(x, y, 1, 50, 0).size(), lines.size());
}

TEST_F(Hatching, WhatIsNotHatched) {
    // The undo count shows how far the command got. The open line has all its answers and reaches
    // the undo copy although nothing is drawn, while a cancel or a missing selection stops it
    // earlier. A null QString is the cancel; 0 and -1 are refused as spacing and asked for again.
    const struct {
        const char* name;
        std::deque<QString> answers;
        char end;
        bool selected;
        const char* error;
        int undo;
    } cases[] = {
        {"nothing selected", {}, '8', false, "Der er ikke valgt punkter !", 0},
        {"an open line", {"1", "100", "0.5"}, '9', true, nullptr, 1},
        {"angle cancelled", {"1", "45", QString()}, '8', true, nullptr, 0},
        {"spacing cancelled", {QString()}, '8', true, nullptr, 0},
        {"no spacing, then cancelled", {"0", "-1", QString()}, '8', true, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        fake.errors.clear();
        fake.undoLabels.clear();
        object(rectangle(0, 0, 0), c.end, c.selected);
        fake.textAnswers = c.answers;
        hatchSelectedAreas(d);
        // Just the four vertices: no case may add a point.
        EXPECT_EQ(d.pointCount, 4);
        EXPECT_EQ(fake.errors, c.error ? QStringList{QString::fromUtf8(c.error)} : QStringList{});
        EXPECT_EQ(fake.undoLabels.size(), c.undo);
    }
}

// A U of arms 3 wide, whose longest side is an arm's outer side: the hatch lines run across
// both arms. And a long comb of short sides: a band 100 long whose top is 250 teeth 2.4 high,
// its longest side 2.5 at one end.
std::vector<XY> uShape() {
    // The outer sides, 11.5 long, set the direction, so at a right angle the lines run along x.
    // Above y = 2 they cross both arms and give two pieces.
    return {{0, 0}, {10, 0}, {10, 11.5}, {7, 11.5}, {7, 2}, {3, 2}, {3, 11.5}, {0, 11.5}};
}
std::vector<XY> comb() {
    std::vector<XY> v{{0, 0}};
    // The base is split so that no other side reaches 2.5: its steps are 2 long and the last one
    // 1.5. The ends are split at y = 2 for the same reason.
    for (double x = 2.5; x < 100; x += 2)
        v.push_back({x, 0});
    v.push_back({100, 0});
    v.push_back({100, 2});
    v.push_back({100, 4});
    for (int t = 249; t >= 0; --t) {
        // Tip and foot of a tooth, from right to left. A flank is √(0.2² + 2.4²), about 2.41,
        // which stays just below the longest side.
        v.push_back({0.4 * t + 0.2, 6.4});
        v.push_back({0.4 * t, 4});
    }
    v.push_back({0, 2});
    return v;
}

TEST_F(Hatching, PiecesAreTheAreasIntersectionWithTheHatchLines) {
    const struct {
        const char* name;
        std::vector<XY> area;
        double spacing;
        int angle;
        int maxCrossings; // the most crossings of one hatch line at least
    } cases[] = {
        {"U across the arms", uShape(), 1, 100, 4},
        {"U slanted", uShape(), 0.9, 50, 4},
        {"comb", comb(), 0.7, 100, 2},
        {"comb slanted", comb(), 0.7, 50, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x, y;
        for (const XY& p : c.area) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        const std::vector<HatchPiece> pieces = hatchPolygon(x, y, c.spacing, c.angle, 0);
        // The direction below is taken from the first piece, so there must be one.
        ASSERT_FALSE(pieces.empty());
        // Group the pieces by their line: its offset across the hatch direction.
        const double dx = pieces[0].x2 - pieces[0].x1, dy = pieces[0].y2 - pieces[0].y1;
        const double len = std::hypot(dx, dy);
        const double ux = dx / len, uy = dy / len;
        // The offset is rounded to 1e-5, so that pieces of one line share a key despite small
        // differences. The map sorts by offset, which both the spacing check and the matching of
        // query rows rely on.
        std::map<long long, std::vector<HatchPiece>> byLine;
        for (const HatchPiece& p : pieces)
            byLine[std::llround((p.x1 * uy - p.y1 * ux) * 1e5)].push_back(p);
        std::size_t most = 0;
        for (const auto& [offset, onLine] : byLine)
            most = std::max(most, onLine.size());
        // A piece enters and leaves the area, so n pieces on a line mean 2n crossings.
        EXPECT_GE(int(2 * most), c.maxCrossings);

        // The lines lie one spacing apart across the hatch direction and cover the area.
        const double across = 1.2 * c.spacing * (c.angle == 50 ? std::sqrt(0.5) : 1);
        std::vector<double> offsets;
        for (const auto& [offset, onLine] : byLine)
            offsets.push_back(double(offset) / 1e5);
        for (std::size_t i = 1; i < offsets.size(); ++i)
            EXPECT_NEAR(offsets[i] - offsets[i - 1], across, 1e-4) << i;
        // The area's extent across the lines. One more line at either end would fall outside it,
        // so none is missing at the edges.
        double lo = INFINITY, hi = -INFINITY;
        for (const XY& p : c.area) {
            lo = std::min(lo, p.x * uy - p.y * ux);
            hi = std::max(hi, p.x * uy - p.y * ux);
        }
        EXPECT_LT(offsets.front() - across, lo);
        EXPECT_GT(offsets.back() + across, hi);

        // Each line's pieces are GEOS's intersection of that line with the area.
        QStringList ring;
        for (const XY& p : c.area)
            ring << QString::asprintf("%.6f %.6f", p.x, p.y);
        // WKT polygons must end on their first point.
        ring << ring.front();
        const QString poly = QStringLiteral("ST_GeomFromText('POLYGON((") + ring.join(QLatin1Char(',')) +
                             QStringLiteral("))')");
        QStringList lines;
        // One row per hatch line, numbered from 0 in map order. The piece is extended by 1000 both
        // ways, far beyond these areas, so the intersection covers the whole line and not just
        // this piece.
        for (const auto& [offset, onLine] : byLine) {
            const HatchPiece& p = onLine.front();
            lines << QStringLiteral("(%1, ST_GeomFromText('LINESTRING(%2 %3, %4 %5)'))")
                         .arg(lines.size())
                         .arg(p.x1 - 1000 * ux, 0, 'f', 9)
                         .arg(p.y1 - 1000 * uy, 0, 'f', 9)
                         .arg(p.x1 + 1000 * ux, 0, 'f', 9)
                         .arg(p.y1 + 1000 * uy, 0, 'f', 9);
        }
        // Returns two values per line, the total length inside the area and the number of separate
        // parts. ORDER BY keeps the rows in the order of the map.
        const QString sql =
            QStringLiteral("WITH a AS (SELECT %1 AS g), l(i, g) AS (VALUES %2) "
                           "SELECT ST_Length(ST_Intersection(a.g, l.g)) AS v0, "
                           "ST_NumGeometries(ST_Intersection(a.g, l.g)) AS v1 FROM a, l ORDER BY l.i")
                .arg(poly, lines.join(QLatin1Char(',')));
        const auto geos = spatialSql(sql);
        if (!geos) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
        // The result is one flat list, so row moves on by two for each line.
        ASSERT_EQ(geos->size(), int(2 * byLine.size()));
        int row = 0;
        for (const auto& [offset, onLine] : byLine) {
            SCOPED_TRACE(double(offset) / 1e5);
            double total = 0;
            for (const HatchPiece& p : onLine)
                total += length(p);
            // Length and count are both compared: pieces wrongly joined across a gap would change
            // the count, and a piece cut short would change the length.
            EXPECT_NEAR(total, (*geos)[row].toDouble(), 1e-6);
            EXPECT_EQ(int(onLine.size()), (*geos)[row + 1].toInt());
            row += 2;
        }
    }
}

} // namespace
} // namespace kvp::test
