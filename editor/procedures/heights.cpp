/*
 * Finds heights at a position, draws contour lines through selected triangles, and thins the
 * triangles of a group. Triangles are read from the drawing's linked point list, where a point of
 * digit 8 ends an area and its other corners precede it. Contouring copies the triangles, cuts
 * them into segments per level, chains these into lines and only then appends points, so the list
 * does not grow while it is read. Thinning turns points into faces with shared vertices, hands
 * them to the caller's reducer and writes the result back as points. New points take their values
 * from the drawing's current-value fields, which are overwritten on the way.
 */
#include "editor/procedures/heights.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"
#include "platform/debuglog.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <map>
#include <set>

namespace kvp {

namespace {

// A position with its height, used for triangle corners and for segment ends alike; a height not
// given counts as undefined.
struct Corner {
    double x = 0, y = 0, z = undefReal;
};

// The corners P, Q, R of the triangle that ends at p, or false when p has fewer than two
// predecessors.
bool triangleOf(const punkttype* p, std::array<Corner, 3>& c) {
    // Walking backwards from the closing point puts the last corner first, so P is the point of
    // digit 8 and R the oldest.
    const punkttype* q = p->prev;
    const punkttype* r = q ? q->prev : nullptr;
    if (!r) return false;
    c = {Corner{p->xp, p->yp, p->zp}, Corner{q->xp, q->yp, q->zp}, Corner{r->xp, r->yp, r->zp}};
    return true;
}

// Height at X inside the triangle: the line from R through X meets Q-P at E; E's height is
// interpolated along Q-P, the result between R and E.
double heightInTriangle(const Corner& P, const Corner& Q, const Corner& R, double x, double y) {
    // With P (4,0) at height 10, Q (0,4) at 20, R (0,0) at 0 and X (1,1), det is -8, t is 2 and u
    // is 0.5. E then has height 15, and X, half way from R to E, gets 7.5.
    const double rx = x - R.x, ry = y - R.y;
    const double ex = P.x - Q.x, ey = P.y - Q.y;
    const double det = rx * ey - ry * ex;
    // X on top of R gives no direction for the line, and a line parallel to Q-P never meets it;
    // both would divide by zero or nearly so, and take R's height instead.
    if (std::hypot(rx, ry) < 1e-9 || std::fabs(det) < 1e-15) return R.z;
    // R + t·(X − R) = Q + u·(P − Q)
    const double qx = Q.x - R.x, qy = Q.y - R.y;
    const double t = (qx * ey - qy * ex) / det;
    const double u = (qx * ry - qy * rx) / det;
    const double zE = Q.z + u * (P.z - Q.z);
    if (std::fabs(t) < 1e-15) return R.z;
    return R.z + (zE - R.z) / t; // X lies at 1/t of the way from R to E
}

// --- Contour work --------------------------------------------------------------------------

constexpr int maxCrossings = 50000; // crossing points per level
// Segment ends within this distance in both axes count as the same joint. Neighbouring triangles
// compute the crossing on their common edge separately, so the two results may differ by rounding.
constexpr double joinTolerance = 0.01;

// The piece of one contour level inside one triangle. Its two ends have no direction: a line may
// pass through it from either, and end ids are written as segment number times 2 plus 0 or 1.
struct Segment {
    std::array<Corner, 2> end;
};

// Finds segment ends near a position: open addressing over cells 2.5 times the tolerance, so
// the tolerance box around a position lies in the 2 × 2 cells on the sides of its cell half.
class EndIndex {
  public:
    explicit EndIndex(const std::vector<Segment>& segments) : m_segments(segments) {
        const std::size_t ends = segments.size() * 2;
        std::size_t size = 16;
        // The table is a power of two, so a mask can replace the modulo, and at least twice the
        // number of ends, so it is never more than half full.
        while (size < ends * 2)
            size *= 2;
        m_keys.assign(size, 0);
        m_heads.assign(size, -1);
        m_mask = size - 1;
        m_next.assign(ends, -1);
        // Chains run from the highest id down, so a walk meets the lowest ids last; find
        // compares them all anyway.
        for (int id = 0; id < int(ends); ++id) {
            const Corner& c = segments[std::size_t(id / 2)].end[std::size_t(id % 2)];
            const std::size_t s = slotOf(keyOf(cell(c.x), cell(c.y)));
            m_keys[s] = keyOf(cell(c.x), cell(c.y));
            m_next[std::size_t(id)] = m_heads[s];
            m_heads[s] = id;
        }
    }
    // The end (segment·2 + end) of the lowest unused segment within the tolerance of (x, y),
    // skipping the end `self`; -1 when none.
    int find(double x, double y, const std::vector<char>& used, int self) const {
        int best = -1;
        const double ux = x / cellSize, uy = y / cellSize, fx = std::floor(ux), fy = std::floor(uy);
        // The tolerance is less than half a cell, so the box reaches over one side only. For x =
        // 0.03 with cells of 0.025, the position is 1.2 cells: it lies in the lower half of cell
        // 1, so cells 0 and 1 are searched.
        const qint64 x0 = qint64(fx) - (ux - fx < 0.5 ? 1 : 0), y0 = qint64(fy) - (uy - fy < 0.5 ? 1 : 0);
        for (qint64 i = x0; i <= x0 + 1; ++i)
            for (qint64 j = y0; j <= y0 + 1; ++j)
                for (int id = m_heads[slotOf(keyOf(i, j))]; id >= 0; id = m_next[std::size_t(id)]) {
                    if (id == self || used[std::size_t(id / 2)]) continue;
                    const Corner& c = m_segments[std::size_t(id / 2)].end[std::size_t(id % 2)];
                    if (std::fabs(c.x - x) > joinTolerance || std::fabs(c.y - y) > joinTolerance) continue;
                    // The lowest segment wins, and its end 0 before its end 1, so the result does
                    // not depend on the order of the chains and the lines come out the same on
                    // each run.
                    if (best < 0 || id / 2 < best / 2 || (id / 2 == best / 2 && id < best)) best = id;
                }
        return best;
    }

  private:
    static constexpr double cellSize = 2.5 * joinTolerance;
    static qint64 cell(double v) { return qint64(std::floor(v / cellSize)); }
    // Cells whose keys agree (beyond ±2³¹ cells) share a chain; the tolerance test sorts them.
    static quint64 keyOf(qint64 cx, qint64 cy) { return (quint64(cx) << 32) ^ quint64(quint32(cy)); }
    std::size_t slotOf(quint64 key) const {
        quint64 h = key * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
        std::size_t s = std::size_t(h) & m_mask;
        // Linear probing stops at the cell's own slot or at an empty one, which the half-empty
        // table guarantees. A slot is empty while its head is -1; the stored key means nothing
        // before that.
        while (m_heads[s] >= 0 && m_keys[s] != key)
            s = (s + 1) & m_mask;
        return s;
    }
    // Held by reference: the segments must outlive the index and may not be added to or reordered,
    // since the ids point into them.
    const std::vector<Segment>& m_segments;
    std::vector<quint64> m_keys;
    std::vector<int> m_heads, m_next;
    std::size_t m_mask = 0;
};

// The crossing segment of level h through the triangle, on copies of its heights.
bool crossTriangle(std::array<Corner, 3> c, double h, Segment& s) {
    // A corner on the level is lifted just above it, so each corner is clearly above or below and
    // a crossing cannot fall on a corner. Triangles that share the corner lift it by the same
    // amount, so their segments still meet.
    for (Corner& k : c)
        if (std::fabs(k.z - h) < 0.001) k.z += 0.001;
    const double lo = std::min({c[0].z, c[1].z, c[2].z}), hi = std::max({c[0].z, c[1].z, c[2].z});
    if (!(h > lo && h < hi)) return false;
    int lone = 0;
    // Once the level lies between the lowest and the highest corner, exactly one corner is alone
    // on its side. Both edges from that corner are crossed, and they give the segment's two ends.
    for (int i = 0; i < 3; ++i) {
        const bool above = c[std::size_t(i)].z > h;
        const bool a1 = c[std::size_t((i + 1) % 3)].z > h, a2 = c[std::size_t((i + 2) % 3)].z > h;
        if (a1 == a2 && above != a1) lone = i;
    }
    const Corner& l = c[std::size_t(lone)];
    for (int k = 0; k < 2; ++k) {
        const Corner& o = c[std::size_t((lone + 1 + k) % 3)];
        // For a lone corner at height 1, another at 3 and level 2, t is 0.5. The two heights lie
        // on opposite sides of the level, so the divisor is not zero.
        const double t = (h - l.z) / (o.z - l.z);
        s.end[std::size_t(k)] = Corner{l.x + t * (o.x - l.x), l.y + t * (o.y - l.y), h};
    }
    return true;
}

// Appends one point at the end of the list. Number, origin, code and position are set in the
// current-value fields first, because newPoint is given no values of its own; an empty drawing
// starts at number 1.
punkttype* appendContourPoint(DrawingState& d, const QString& code, QChar digit, const Corner& c) {
    d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    d.curOprind = getDefaultOrigin(d);
    d.curPkode = MakePktnr(code, digit, QLatin1Char('0'));
    d.curX = c.x;
    d.curY = c.y;
    d.curZ = c.z;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

} // namespace

// --- Heights ----------------------------------------------------------------------------------

int getZAt(const DrawingState& d, double y, double x, double& z) {
    // Set before any search, so a missing height leaves z at 0 and only the return value tells it
    // from a real height of 0.
    z = 0;
    if (d.terrainActive) {
        // An active terrain model is the sole source: where it has no height, the triangles are
        // not tried.
        if (!d.terrainGrid) return heightMissing;
        // The grid is asked with the axes swapped and x negated, unlike the triangle search below,
        // which uses them as they are.
        const double h = d.terrainGrid->getTerrainZ(y, -x);
        if (IsUndef(h)) return heightMissing;
        z = h;
        return heightFound;
    }
    const int32_t cell = spatialCellIndex(d, y, x);
    constexpr double widen = 0.001;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->gkod != 8 || !cellsMatch(cell, p->bloknr)) continue;
        std::array<Corner, 3> c;
        if (!triangleOf(p, c)) continue;
        const auto [xlo, xhi] = std::minmax({c[0].x, c[1].x, c[2].x});
        const auto [ylo, yhi] = std::minmax({c[0].y, c[1].y, c[2].y});
        // The box test is cheap and sorts out most triangles before the exact one; the first
        // triangle in list order that holds the position gives the height.
        if (x < xlo - widen || x > xhi + widen || y < ylo - widen || y > yhi + widen) continue;
        if (IsUndef(c[0].z) || IsUndef(c[1].z) || IsUndef(c[2].z)) continue;
        if (!PointInTriangle(x, y, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y)) continue;
        z = heightInTriangle(c[0], c[1], c[2], x, y);
        return heightFound;
    }
    return heightMissing;
}

int heightFromNeighbours(const DrawingState& d, const QString& code, bool firstOnly, double x, double y,
                         double r, double& z) {
    z = 0;
    const QString leaveOut = code.trimmed();
    double sumW = 0, sumWz = 0;
    int counted = 0;
    // At most ten points count, and they are the first ten in list order within the square of
    // half-side r, not the nearest ten.
    for (const punkttype* p = d.pointHead; p && counted < 10; p = p->next) {
        if (p->slettet != 0 || IsUndef(p->zp)) continue;
        if (p->xp < x - r || p->xp > x + r || p->yp < y - r || p->yp > y + r) continue;
        // This comes before the code test, so firstOnly accepts a point of the left-out code too.
        if (firstOnly) {
            z = p->zp;
            return heightFound;
        }
        if (leaveOut != QLatin1String("-") && PktnrBase(p->pkode) == leaveOut) continue;
        const double d2 = Dist2DSqr(p->xp, p->yp, x, y);
        // Weights fall with the square of the distance: height 20 at distance 1 and height 10 at
        // distance 2 weigh 1 and 0.25 and give 22.5 / 1.25 = 18. Closer than 0.1 the weight is
        // fixed at 1000, which avoids a division by zero and lets such a point dominate.
        const double w = d2 < 0.01 ? 1000 : 1 / d2;
        sumW += w;
        sumWz += w * p->zp;
        ++counted;
    }
    if (counted == 0) return heightMissing;
    z = sumWz / sumW;
    return heightFound;
}

// --- Contours ---------------------------------------------------------------------------------

std::vector<ContourLine> contourLines(const std::vector<XYZType>& vertices, const std::vector<TriangleType>& faces,
                                      double zmin, double zmax, double interval, int subLevels, int maxEnds) {
    std::vector<ContourLine> lines;
    if (!(interval > 1e-6) || subLevels < 0 || zmin > zmax) return lines;
    const auto nv = int32_t(vertices.size());
    const double step = interval / (subLevels + 1);
    // The levels are counted from the multiple of the interval nearest to zmin: 12.3 with interval
    // 1 starts at 12. With four sublevels the step is 0.2 and level number k lies at 12 + 0.2k.
    const double first = std::nearbyint(zmin / interval) * interval;
    // Main levels are recognised in whole hundredths, which avoids comparing doubles: interval 5
    // gives 500, so level 15 (1500) is main and 12.5 (1250) is not. An interval below 0.005 rounds
    // to 0, and then no level is main.
    const long long mainEvery = std::llround(100 * interval);
    // One pass over the faces: each gives its segments of the levels within its height range
    // (widened past the 0.001 shift of corners on a level), in face order per level.
    std::map<long long, std::vector<Segment>> levels;
    for (const TriangleType& f : faces) {
        if (f.i < 0 || f.j < 0 || f.k < 0 || f.i >= nv || f.j >= nv || f.k >= nv) continue;
        const XYZType &a = vertices[std::size_t(f.i)], &b = vertices[std::size_t(f.j)], &c = vertices[std::size_t(f.k)];
        if (IsUndef(a.z) || IsUndef(b.z) || IsUndef(c.z)) continue;
        const double lo = std::min({a.z, b.z, c.z}) - 0.002, hi = std::max({a.z, b.z, c.z}) + 0.002;
        // Only levels that can touch the face are tried, so the work follows the face's height
        // range and not that of the whole mesh. The lower bound of 0 keeps out levels below the
        // first.
        const double kLo = std::max(0.0, std::ceil((lo - first) / step)), kHi = std::floor((hi - first) / step);
        const std::array<Corner, 3> t{Corner{a.x, a.y, a.z}, Corner{b.x, b.y, b.z}, Corner{c.x, c.y, c.z}};
        for (long long k = (long long)kLo; double(k) <= kHi; ++k) {
            const double h = first + double(k) * step;
            if (!(h < zmax)) break;
            Segment sg;
            if (!crossTriangle(t, h, sg)) continue;
            std::vector<Segment>& level = levels[k];
            // Each segment has two ends, so a limit of 50000 ends holds 25000 segments per level;
            // later ones are left out of that level only. A limit of 0 or less means none.
            if (maxEnds > 0 && int(level.size()) * 2 >= maxEnds) continue;
            level.push_back(sg);
        }
    }
    for (const auto& [k, segments] : levels) {
        const double h = first + double(k) * step;
        const bool isMain = mainEvery != 0 && std::llround(100 * h) % mainEvery == 0;
        const EndIndex index(segments);
        std::vector<char> used(segments.size(), 0);
        const auto isFree = [&](int id) {
            const Corner& c = segments[std::size_t(id / 2)].end[std::size_t(id % 2)];
            return index.find(c.x, c.y, used, id) < 0;
        };
        // The free ends (no other unused segment shares them), lowest first; an end becomes
        // free when the segments at it are used, so the ends near each used segment are
        // looked at again.
        std::set<int> freeEnds;
        for (int id = 0; id < int(segments.size()) * 2; ++id)
            if (isFree(id)) freeEnds.insert(id);
        const auto markUsed = [&](int seg) {
            used[std::size_t(seg)] = 1;
            for (int e = 0; e < 2; ++e) {
                const Corner& c = segments[std::size_t(seg)].end[std::size_t(e)];
                // An end left alone there is now free (with two or more, none is).
                const int id = index.find(c.x, c.y, used, -1);
                if (id >= 0 && isFree(id)) freeEnds.insert(id);
            }
        };
        // Segments are never released, so this index only moves forward and the search for unused
        // ones stays linear over the level.
        std::size_t nextUnused = 0;
        for (;;) {
            while (nextUnused < segments.size() && used[nextUnused])
                ++nextUnused;
            if (nextUnused == segments.size()) break;
            int startSeg = int(nextUnused), startEnd = 0;
            while (!freeEnds.empty()) {
                const int id = *freeEnds.begin();
                freeEnds.erase(freeEnds.begin());
                // Entries are not removed when their segment is used, so each is checked again
                // when taken. Starting at a free end draws an open line in one piece; with none
                // left, only closed rings or branching ends remain and the lowest unused segment
                // starts.
                if (used[std::size_t(id / 2)] || !isFree(id)) continue;
                startSeg = id / 2;
                startEnd = id % 2;
                break;
            }
            ContourLine line;
            line.level = h;
            line.main = isMain;
            Corner previous = segments[std::size_t(startSeg)].end[std::size_t(startEnd)];
            line.points.push_back(XYZType{previous.x, previous.y, h});
            markUsed(startSeg);
            Corner current = segments[std::size_t(startSeg)].end[std::size_t(1 - startEnd)];
            // Each step enters the next segment at the end found and leaves it at the opposite
            // one. The segment is marked used before the next search, so the walk cannot turn back
            // and must end. A closed ring stops when it is back at its used first segment, so its
            // last point repeats the first.
            for (;;) {
                const int id = index.find(current.x, current.y, used, -1);
                if (id < 0) break;
                const Segment& sg = segments[std::size_t(id / 2)];
                const Corner& joint = sg.end[std::size_t(id % 2)];
                // Joints within 0.1 of the last kept point in both axes are left out to thin the
                // line; the walk itself still goes on from the true end.
                if (std::fabs(joint.x - previous.x) > 0.1 || std::fabs(joint.y - previous.y) > 0.1) {
                    line.points.push_back(XYZType{joint.x, joint.y, h});
                    previous = joint;
                }
                markUsed(id / 2);
                current = sg.end[std::size_t(1 - id % 2)];
            }
            // The end is added whatever its distance, so a line has at least two points; the label
            // placement in contours relies on that.
            line.points.push_back(XYZType{current.x, current.y, h});
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

int contours(DrawingState& d, const ContourOptions& o) {
    if (!(o.interval > 1e-6) || o.subLevels < 0) return 0;
    double zmin = std::numeric_limits<double>::max(), zmax = std::numeric_limits<double>::lowest();
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && !p->orto && !IsUndef(p->zp)) {
            zmin = std::min(zmin, p->zp);
            zmax = std::max(zmax, p->zp);
        }
    if (zmin > zmax) return 0;

    // The selected triangles as faces, taken once (the lines added below are not selected).
    std::vector<XYZType> vertices;
    std::vector<TriangleType> faces;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->gkod != 8) continue;
        std::array<Corner, 3> c;
        if (!triangleOf(p, c) || IsUndef(c[0].z) || IsUndef(c[1].z) || IsUndef(c[2].z)) continue;
        const auto v = int32_t(vertices.size());
        for (const Corner& k : c)
            vertices.push_back(XYZType{k.x, k.y, k.z});
        // Corners are not shared between faces here, since contourLines joins segments by position
        // and not by vertex number.
        faces.push_back(TriangleType{v, v + 1, v + 2, 0});
    }
    const std::vector<ContourLine> lines = contourLines(vertices, faces, zmin, zmax, o.interval, o.subLevels, maxCrossings);

    DrawingChange change(d);
    // The label is handed to newText through the current text, which is put back after each label
    // so that the settings in force before the command survive it.
    const txt_type textDefaults = d.curText;
    for (const ContourLine& line : lines) {
        const QString& code = line.main ? o.mainCode : o.subCode;
        change.aboutToChange();
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const XYZType& q = line.points[i];
            appendContourPoint(d, code, i + 1 < line.points.size() ? o.digit : QLatin1Char('9'), Corner{q.x, q.y, q.z});
        }
        if (line.main && o.labelCode.trimmed() != QLatin1String("-")) {
            const XYZType& current = line.points.back();
            const XYZType& previous = line.points[line.points.size() - 2];
            txt_type label = textDefaults;
            label.pkode = MakePktnr(o.labelCode, QLatin1Char('0'), QLatin1Char('0'));
            label.xp = (previous.x + current.x) / 2;
            label.yp = (previous.y + current.y) / 2;
            label.zp = line.level;
            // The text follows the last stretch of the line: the direction is turned from radians
            // into degrees and its sense of rotation is reversed, so a quarter turn becomes 270.
            label.rot = 360 - Direction(current.x - previous.x, current.y - previous.y) * 180 / std::numbers::pi;
            label.just = 2;
            label.size = d.curTextSize;
            label.txt = FormatReal12(line.level);
            d.curText = label;
            newText(d);
            d.curText = textDefaults;
        }
    }
    change.finish();
    return int(lines.size());
}

// --- Triangle groups ----------------------------------------------------------------------------

void toTriangles(const DrawingState& d, int32_t group, std::vector<TriangleType>& faces,
                 std::vector<XYZType>& vertices) {
    platform::logWrite(QStringLiteral("toTriangles"));
    platform::logWrite(QString::number(group));
    faces.clear();
    vertices.clear();
    constexpr double tolerance = 0.01;
    // Cells are as wide as the tolerance, so a vertex close enough lies in the point's own cell or
    // one of its eight neighbours. Height is not part of the key; the distance in space decides.
    QHash<QPair<qint64, qint64>, std::vector<int32_t>> cells;
    const auto cellOf = [](double v) { return qint64(std::floor(v / tolerance)); };
    // The first vertex (lowest number) within the tolerance in space, or a new one.
    const auto vertexOf = [&](const punkttype& p) {
        const qint64 cx = cellOf(p.xp), cy = cellOf(p.yp);
        int32_t best = -1;
        for (qint64 i = cx - 1; i <= cx + 1; ++i)
            for (qint64 j = cy - 1; j <= cy + 1; ++j) {
                const auto it = cells.constFind(qMakePair(i, j));
                if (it == cells.constEnd()) continue;
                for (int32_t v : *it) {
                    const XYZType& w = vertices[std::size_t(v)];
                    if ((best < 0 || v < best) && Dist3D(w.x, w.y, w.z, p.xp, p.yp, p.zp) < tolerance)
                        best = v;
                }
            }
        if (best >= 0) return best;
        vertices.push_back(XYZType{p.xp, p.yp, p.zp});
        const auto v = int32_t(vertices.size() - 1);
        cells[qMakePair(cx, cy)].push_back(v);
        return v;
    };
    int32_t a = -1, c = -1, e = -1, f = -1; // the last four vertices, oldest first
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || p->orto || p->grp != group) continue;
        const int32_t h = vertexOf(*p);
        if (p->gkod == 8) {
            // For an area of vertices 0, 1, 2 closed by 3, c, e, f and h are 0, 1, 2 and 3, which
            // gives the faces (1,2,3) and (3,0,1). With three points c is still -1, so only the
            // first face is made; a fourth point that coincides with the first adds no second face
            // either.
            if (e >= 0 && f >= 0) faces.push_back(TriangleType{e, f, h, 0});
            if ((c >= 0 && h != c) || a >= 0) {
                if (c >= 0 && e >= 0) faces.push_back(TriangleType{h, c, e, 0});
            }
            c = e = f = -1;
            continue;
        }
        a = c;
        c = e;
        e = f;
        f = h;
    }
    faces.shrink_to_fit();
    vertices.shrink_to_fit();
}

void addTriangles(DrawingState& d, int32_t group, const std::vector<TriangleType>& faces,
                  const std::vector<XYZType>& vertices) {
    // The group is set for the points added below and stays the current group afterwards.
    d.curGrp = group;
    const auto n = int32_t(vertices.size());
    for (const TriangleType& t : faces) {
        if (t.i < 0 || t.j < 0 || t.k < 0 || t.i >= n || t.j >= n || t.k >= n) continue;
        // Digit 8 on the third point closes the triangle, which is how toTriangles and getZAt
        // recognise it when they read the list.
        const char digits[] = {'1', '1', '8'};
        const int32_t corners[] = {t.i, t.j, t.k};
        for (int m = 0; m < 3; ++m) {
            const XYZType& v = vertices[std::size_t(corners[m])];
            addCodedPoint(d, QLatin1Char(digits[m]), QStringLiteral("-"), v.x, v.y, v.z);
        }
    }
}

// The drawing stays untouched until the new group is given, so a cancel or a failed check before
// that returns false with nothing changed. The old triangles remain; the reduced ones are added
// beside them.
bool simplifyTriangles(DrawingState& d, int32_t group, const MeshReducer& reduce) {
    std::vector<TriangleType> faces;
    std::vector<XYZType> vertices;
    toTriangles(d, group, faces, vertices);
    const auto logSizes = [&]() {
        platform::logWrite(QStringLiteral("high(vertices) ") +
                           QString::number(qlonglong(vertices.size()) - 1));
        platform::logWrite(QStringLiteral("high(faces) ") + QString::number(qlonglong(faces.size()) - 1));
    };
    logSizes();
    if (faces.empty()) return false;
    const std::optional<int> factor = inputInteger(QStringLiteral("Indtast faktor"), 2);
    if (!factor) return false;
    // The factor divides the face count: 0 or less would divide by zero or ask for no faces.
    if (*factor < 1) {
        dialogServices().ShowError(QStringLiteral("Fejl i numerisk input !"));
        return false;
    }
    if (!reduce) {
        platform::logWrite(QStringLiteral("simplifyTriangles: ingen mesh-reduktion"));
        return false;
    }
    // The target is counted from the highest face index, not the number of faces: 101 faces with
    // factor 2 ask for 50. The reducer works directly on both lists, which are then logged again
    // and drawn.
    reduce(faces, vertices, int((qlonglong(faces.size()) - 1) / *factor), 7, true);
    logSizes();
    const std::optional<int> newGroup =
        inputInteger(QStringLiteral("Indtast gruppenr. for nye trekanter"), 1);
    if (!newGroup) return false;
    DrawingChange change(d);
    change.aboutToChange();
    addTriangles(d, *newGroup, faces, vertices);
    change.finish();
    return true;
}

} // namespace kvp
