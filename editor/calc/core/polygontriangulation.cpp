/*
 * An object's points are copied into a vector whose elements are linked into a ring by index, and
 * ears are then cut off one at a time, each written to the drawing as a triangle. Cutting only
 * changes links, so the vector keeps its size while the head and the count follow the shrinking
 * ring. A run uses the ring up: buildPolygonRing must come before each triangulatePolygon. Rounded
 * integers decide the geometry, while the unrounded coordinates go into the triangles.
 */
#include "editor/calc/core/polygontriangulation.h"

#include "common/geometry/plane_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/selection.h"
#include "platform/debuglog.h"

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {

constexpr double ringScale = 100000; // as the polygon operations scale map units

struct IntXY {
    int64_t x, y;
};

// Sign of the doubled area of a, b, c, exact on the scaled integers.
int areaSign(const IntXY& a, const IntXY& b, const IntXY& c) {
    // The 128-bit products cannot overflow for differences that fit 64 bits, so the sign is exact.
    // For (0, 0), (4, 0), (1, 3) the value is 4 * 3 - 1 * 0 = 12: the third point lies to the
    // left.
    const __int128 v = __int128(b.x - a.x) * (c.y - a.y) - __int128(c.x - a.x) * (b.y - a.y);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
bool isLeft(const IntXY& a, const IntXY& b, const IntXY& c) { return areaSign(a, b, c) > 0; }
bool isLeftOn(const IntXY& a, const IntXY& b, const IntXY& c) { return areaSign(a, b, c) >= 0; }
bool isCollinear(const IntXY& a, const IntXY& b, const IntXY& c) { return areaSign(a, b, c) == 0; }

// c collinear with a and b and within the segment.
bool isBetween(const IntXY& a, const IntXY& b, const IntXY& c) {
    if (!isCollinear(a, b, c)) return false;
    // The x range decides unless the segment is vertical; then all three x are equal and only y
    // can tell. Both directions of the segment are covered.
    if (a.x != b.x) return (a.x <= c.x && c.x <= b.x) || (a.x >= c.x && c.x >= b.x);
    return (a.y <= c.y && c.y <= b.y) || (a.y >= c.y && c.y >= b.y);
}

// True only for a crossing inside both segments. Any three points in line rule it out, which
// leaves touching ends and overlaps to isBetween in segmentsIntersect.
bool segmentsIntersectProperly(const IntXY& a, const IntXY& b, const IntXY& c, const IntXY& d) {
    if (isCollinear(a, b, c) || isCollinear(a, b, d) || isCollinear(c, d, a) || isCollinear(c, d, b)) return false;
    return (isLeft(a, b, c) != isLeft(a, b, d)) && (isLeft(c, d, a) != isLeft(c, d, b));
}

// A mere touch counts as well, so a diagonal may not pass through another vertex of the ring.
bool segmentsIntersect(const IntXY& a, const IntXY& b, const IntXY& c, const IntXY& d) {
    return segmentsIntersectProperly(a, b, c, d) || isBetween(a, b, c) || isBetween(a, b, d) ||
           isBetween(c, d, a) || isBetween(c, d, b);
}

} // namespace

int PolygonTriangulator::buildPolygonRing(const DrawingState& d, int objectIndex) {
    freePolygonRing();
    double xmin = 9999999.0, ymin = 9999999.0, xmax = -9999999.0, ymax = -9999999.0;
    const std::vector<punkttype*> points = objectPoints(d, objectIndex);
    for (const punkttype* p : points) {
        // Reading stops at the closing point, which would otherwise make an edge of no length;
        // points after it are not read.
        if (p->gkod == 8 && p != points.front() &&
            Dist2D(p->xp, p->yp, points.front()->xp, points.front()->yp) <= 1e-6)
            break; // the closing point repeats the first
        RingVertex v;
        v.number = int(m_vertices.size()) + 1;
        v.x = p->xp;
        v.y = p->yp;
        v.z = p->zp;
        xmin = std::min(xmin, v.x);
        xmax = std::max(xmax, v.x);
        ymin = std::min(ymin, v.y);
        ymax = std::max(ymax, v.y);
        m_vertices.push_back(v);
    }
    const int n = int(m_vertices.size());
    if (n == 0) return 0;
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    double twiceArea = 0;
    for (int i = 0; i < n; ++i) {
        RingVertex& v = m_vertices[std::size_t(i)];
        // An x of 12.34567 with the centre at 10 becomes 234567, so one integer step is 0.00001.
        v.ix = int64_t(std::nearbyint((v.x - cx) * ringScale));
        v.iy = int64_t(std::nearbyint((v.y - cy) * ringScale));
        const RingVertex& w = m_vertices[std::size_t((i + 1) % n)];
        // Sum over the edges that gives twice the area, positive for a counter-clockwise ring: the
        // unit square gives 2. Taking x from the centre keeps the terms small. It uses w's real
        // coordinates, as its integer ones are not yet set.
        twiceArea += (v.x - cx + w.x - cx) * (w.y - v.y);
        platform::logWrite(QStringLiteral("%1 %2").arg(v.x, 0, 'f', 3).arg(v.y, 0, 'f', 3));
    }
    platform::logWrite(QStringLiteral("Areal %1").arg(twiceArea / 2, 0, 'f', 3));
    // Counter-clockwise in x, y: a clockwise ring is walked from its last vertex back.
    const bool reversed = twiceArea < 0;
    for (int i = 0; i < n; ++i) {
        RingVertex& v = m_vertices[std::size_t(i)];
        const int after = (i + 1) % n, before = (i + n - 1) % n;
        // Only the links are turned round, the storage order stays: a clockwise ring of four
        // starts at 3 and goes on to 2, 1, 0.
        v.next = reversed ? before : after;
        v.previous = reversed ? after : before;
    }
    m_head = reversed ? n - 1 : 0;
    m_count = n;
    return n;
}

// Tests the segment a-b against the ring's edges, except those ending in a or b, which it would
// touch in any case. It cannot tell inside from outside; isInCone does that.
bool PolygonTriangulator::isDiagonalie(int a, int b) const {
    const auto at = [this](int i) { return IntXY{m_vertices[std::size_t(i)].ix, m_vertices[std::size_t(i)].iy}; };
    const IntXY pa = at(a), pb = at(b);
    int c = m_head;
    do {
        const int c1 = m_vertices[std::size_t(c)].next;
        if (c != a && c1 != a && c != b && c1 != b && segmentsIntersect(pa, pb, at(c), at(c1))) return false;
        c = c1;
    } while (c != m_head);
    return true;
}

bool PolygonTriangulator::isInCone(int a, int b) const {
    const auto at = [this](int i) { return IntXY{m_vertices[std::size_t(i)].ix, m_vertices[std::size_t(i)].iy}; };
    const RingVertex& va = m_vertices[std::size_t(a)];
    const IntXY pa = at(a), pb = at(b), a0 = at(va.previous), a1 = at(va.next);
    // Tests whether the segment starts into the interior between a's two edges; three points in
    // line count as convex. The strict tests refuse a segment that runs along an edge.
    if (isLeftOn(pa, a1, a0)) return isLeft(pa, pb, a0) && isLeft(pb, pa, a1); // convex at a
    return !(isLeftOn(pa, pb, a1) && isLeftOn(pb, pa, a0));                    // reflex at a
}

bool PolygonTriangulator::isDiagonal(int a, int b) const {
    // The two cone tests take constant time and come first, so the walk round the ring is made
    // only for segments that start inside at both ends.
    return isInCone(a, b) && isInCone(b, a) && isDiagonalie(a, b);
}

// The ring must not be empty, since the first vertex is read before any test; triangulatePolygon
// returns earlier for fewer than three.
void PolygonTriangulator::initEars() {
    int v = m_head;
    do {
        RingVertex& r = m_vertices[std::size_t(v)];
        r.ear = isDiagonal(r.previous, r.next);
        v = r.next;
    } while (v != m_head);
}

void PolygonTriangulator::addTriangle(DrawingState& d, int e, int p, int s) const {
    const RingVertex &ve = m_vertices[std::size_t(e)], &vp = m_vertices[std::size_t(p)],
                     &vs = m_vertices[std::size_t(s)];
    const QString active = QStringLiteral("-");
    // The heights of the original vertices are kept. In a counter-clockwise ring the order ear,
    // previous, next makes the triangle run clockwise.
    addCodedPoint(d, QLatin1Char('1'), active, ve.x, ve.y, ve.z);
    addCodedPoint(d, QLatin1Char('1'), active, vp.x, vp.y, vp.z);
    addCodedPoint(d, QLatin1Char('8'), active, vs.x, vs.y, vs.z);
}

TriangulationResult PolygonTriangulator::triangulatePolygon(DrawingState& d) {
    TriangulationResult result;
    int n = m_count;
    // Too few vertices are not reported as an error: the result stays complete with no triangles.
    if (n < 3) {
        result.leftOver = n;
        return result;
    }
    initEars();
    // Each pass removes one vertex, so the loop ends, and a full run gives two triangles fewer
    // than vertices: a pentagon loses two ears and the last three corners make the third.
    while (n > 3) {
        int e = m_head;
        bool found = false;
        do {
            if (m_vertices[std::size_t(e)].ear) {
                found = true;
                break;
            }
            e = m_vertices[std::size_t(e)].next;
        } while (e != m_head);
        if (!found) break;
        RingVertex& ve = m_vertices[std::size_t(e)];
        const int p = ve.previous, s = ve.next;
        addTriangle(d, e, p, s);
        ++result.triangles;
        RingVertex &vp = m_vertices[std::size_t(p)], &vs = m_vertices[std::size_t(s)];
        // Cut the ear out before testing its neighbours again, so that their tests see the
        // ring as it now is.
        vp.next = s;
        vs.previous = p;
        // The head must leave the cut vertex, since isDiagonalie walks until it meets the head
        // again and would never do so from outside the ring. It also makes the next search start
        // just past the cut.
        m_head = s;
        --n;
        m_count = n;
        // Only these two vertices got a new neighbour, so the other flags stand.
        vp.ear = isDiagonal(vp.previous, s);
        vs.ear = isDiagonal(p, vs.next);
    }
    if (n == 3) {
        const RingVertex& h = m_vertices[std::size_t(m_head)];
        addTriangle(d, m_head, h.previous, h.next);
        ++result.triangles;
    } else {
        result.complete = false;
        dialogServices().ShowError(
            QStringLiteral("Polygonen kan ikke deles helt i trekanter: ingen øre blandt de sidste %1 hjørner").arg(n));
    }
    // A full run leaves 3 here, because the last triangle is added without being unlinked.
    result.leftOver = n;
    markBlocksOutdated(d);
    return result;
}

void PolygonTriangulator::freePolygonRing() {
    m_vertices.clear();
    m_head = -1;
    m_count = 0;
}

} // namespace kvp
