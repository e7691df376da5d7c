/*
 * Turns the selected points of the drawing's linked list into a triangle network and writes it
 * back to the same list. One pass gathers the boundary and breakline polygons, a second gathers
 * the positions and merges near ones; both count the selected points in the same order, so a
 * polygon vertex can find its merged point by that count. The nearest usable neighbour of the
 * first point gives the starting edge for triangulateFront. The triangles that come back are
 * filtered by their centroid, and the remaining ones are appended at the list's tail.
 */
#include "editor/calc/terrain/triangulation.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/undef.h"
#include "editor/calc/terrain/delaunay.h"
#include "editor/calc/terrain/nearpointindex.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/pointinpolygon.h"
#include "editor/procedures/squarenet.h"
#include "editor/procedures/viewtransform.h"
#include "platform/debuglog.h"

#include <QRandomGenerator>
#include <QTime>

#include <cmath>

namespace kvp {

namespace {

constexpr double duplicateDistance = 0.01;
constexpr int maxPolygons = 500;
constexpr int maxPolygonVertices = 1000;

struct PolyVertex {
    double x = 0, y = 0, z = 0;
    int32_t digit = 0;
    int32_t selected = 0; // its place among the selected points
};
using Polygon = std::vector<PolyVertex>;

struct TriPoint {
    double x = 0, y = 0, z = 0;
};

// Even-odd test of the polygon's own edges (no closing edge; an edge from a digit-6 vertex
// joins two rings and is no edge).
bool pointInBoundary(const Polygon& poly, double px, double py) {
    // The flag flips once for each edge that crosses height py to the left of the point. For the
    // square (0,0), (4,0), (4,4), (0,4), (0,0), the point (1,2) has only the edge at x = 0 on its
    // left and is inside; (5,2) has two and is outside.
    bool inside = false;
    for (std::size_t i = 0; i + 1 < poly.size(); ++i) {
        const PolyVertex &a = poly[i], &b = poly[i + 1];
        if (a.digit == 6) continue;
        // One end is tested with < and the other with <=, so a vertex exactly at height py is not
        // counted by both edges that pass through it. A horizontal edge fails both halves, which
        // keeps the divisor b.y - a.y from being zero.
        if ((a.y < py && py <= b.y) || (b.y < py && py <= a.y)) {
            if (a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x) < px) inside = !inside;
        }
    }
    return inside;
}

// Inside a ring closed by a digit-6 vertex: the vertices up to it and the first vertex again,
// in the shared polygon buffer.
bool centroidInHole(DrawingState& d, const std::vector<Polygon>& polygons, double cx, double cy) {
    for (const Polygon& poly : polygons) {
        if (poly.empty()) continue;
        // The buffers only grow, and hold one slot more than the polygon because the first vertex
        // is written again behind the last one.
        d.polyX.resize(std::max(d.polyX.size(), poly.size() + 1));
        d.polyY.resize(std::max(d.polyY.size(), poly.size() + 1));
        for (std::size_t k = 0; k < poly.size(); ++k) {
            d.polyX[k] = poly[k].x;
            d.polyY[k] = poly[k].y;
            if (poly[k].digit != 6) continue;
            // The closing vertex sits in slot k + 1 only for this test; the next round of the loop
            // overwrites it. A digit 6 at k = 3 gives k + 2 = 5 entries, four vertices and the
            // closing one.
            d.polyX[k + 1] = poly[0].x;
            d.polyY[k + 1] = poly[0].y;
            if (pointInPolygon(d, int(k + 2), cx, cy)) return true;
        }
    }
    return false;
}

punkttype* appendPoint(DrawingState& d, const QString& code, const TriPoint& p) {
    // The record goes to newPoint through the cur fields, so these must be set before the call.
    // Numbering carries on from the list's tail and starts at 1 in an empty drawing.
    d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    d.curPkode = code;
    d.curX = p.x;
    d.curY = p.y;
    d.curZ = p.z;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

} // namespace

double proposedMaxSideLength(const DrawingState& d) {
    bool found = false;
    const Extents e = getSelectedExtents(d, found);
    // The stored count is used when it is positive; otherwise the selected points are counted in
    // the list.
    int n = d.selCount;
    if (n <= 0)
        for (const punkttype* p = d.pointHead; p; p = p->next)
            if (p->selected) ++n;
    if (!found || n <= 0) return undefReal;
    // For 100 points spread over 100 × 100 this gives 3.5 × sqrt(10000 / 100) = 35. The return
    // above keeps n from being zero here.
    return 3.5 * std::sqrt((e.xmax - e.xmin) * (e.ymax - e.ymin) / n);
}

int triangulateSelection(DrawingState& d, const TriangulationOptions& o) {
    d.commandName = QStringLiteral("Dan trekanter");
    // The undo copy comes before anything is changed, since the merging further down already
    // deselects points.
    shellServices().copyUndoData(d, d.commandName);
    double maxSide = undefReal;
    {
        int pos = 1, status = 0;
        ReadRealField(o.maxSideText, maxSide, pos, status);
        if (status != 0) maxSide = undefReal;
    }
    // The undefined marker is passed on as it is, because its square need not be recognised as
    // undefined any more.
    const double maxSideSq = IsUndef(maxSide) ? undefReal : maxSide * maxSide;

    // Boundary and breakline polygons, from the selected points of their codes.
    std::vector<Polygon> polygons;
    // Starting with 8 makes the first record count as following a finished object, so it can open
    // a polygon.
    int32_t previousDigit = 8;
    int32_t selectedSoFar = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        const int32_t digit = p->gkod;
        if (p->selected) {
            // Counts every selected point and not just those in polygons, so that the number is
            // also the point's index in selected and keptAt below.
            const int32_t place = selectedSoFar++;
            const QString base = PktnrBase(p->pkode);
            if (base == o.boundaryCode || base == o.breaklineCode) {
                // A polygon starts where the record just before this one ended an object. That
                // record may be unselected or carry another code, which is why previousDigit is
                // updated for every record.
                if (previousDigit == 0 || previousDigit == 6 || previousDigit == 8 || previousDigit == 9 ||
                    polygons.empty()) {
                    if (int(polygons.size()) < maxPolygons) polygons.emplace_back();
                    else polygons.back().clear();
                }
                if (int(polygons.back().size()) < maxPolygonVertices)
                    polygons.back().push_back(PolyVertex{p->xp, p->yp, p->zp, digit, place});
            }
        }
        previousDigit = digit;
    }
    platform::logWrite(QStringLiteral("Triangulate OmfPolyA_i ") + QString::number(polygons.size()));

    // The points; a point within 0.01 of an earlier one is left out and deselected.
    QRandomGenerator random(quint32(QTime::currentTime().msecsSinceStartOfDay()));
    std::vector<TriPoint> points;
    std::vector<FrontPoint> plane;
    std::vector<punkttype*> selected;
    std::vector<double> xs, ys;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected) {
            selected.push_back(p);
            xs.push_back(p->xp);
            ys.push_back(p->yp);
        }
    // Per selected point the kept point at its place (a new number where it is kept).
    const std::vector<int32_t> keptAt = mergeNearPositions(xs, ys, duplicateDistance);
    for (std::size_t i = 0; i < selected.size(); ++i) {
        punkttype* p = selected[i];
        // A kept point has exactly the next free number, points.size(); a lower number refers to
        // an earlier point. With keptAt 0, 0, 1 the second point finds 0 < 1 and is dropped, while
        // the third finds 1 < 1 false and becomes points[1].
        if (keptAt[i] < int32_t(points.size())) {
            p->selected = false;
            --d.selCount;
            continue;
        }
        // The offset lies between -0.00005 and +0.00005 and is the same for x and y. It goes into
        // the corners that are written later, but the selected record itself keeps its
        // coordinates.
        const double j = o.dataInGrid ? (random.generateDouble() - 0.5) * 0.0001 : 0;
        points.push_back(TriPoint{p->xp + j, p->yp + j, p->zp});
        plane.push_back(FrontPoint{p->xp + j, p->yp + j});
    }
    platform::logWrite(QStringLiteral("Triangulate Points_i ") + QString::number(points.size()));

    // The first edge: the first point and its nearest later point within the maximum side.
    int32_t second = -1;
    if (!points.empty()) {
        double best = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double dx = points[i].x - points[0].x, dy = points[i].y - points[0].y;
            const double dd = dx * dx + dy * dy;
            // These are squared distances, so 0.01 means that a neighbour must be more than 0.1
            // away to form the first edge.
            if (!(dd > 0.01 && dd < maxSideSq + 1e-6)) continue;
            if (second < 0 || dd < best) {
                best = dd;
                second = int32_t(i);
            }
        }
        if (second >= 0 && !(best < maxSideSq)) second = -1;
    }
    platform::logWrite(QStringLiteral("Triangulate Edges_i ") + QString::number(second >= 0 ? 1 : 0));
    platform::logWrite(QStringLiteral("Triangulate P2 ") + QString::number(second >= 0 ? second + 1 : 0));

    std::vector<FrontTriangle> triangles;
    if (points.size() < 3) {
        // After this message or the next one the triangle list stays empty, so "0 trekanter" is
        // shown as well.
        dialogServices().ShowError(QStringLiteral("Der er ikke nok punkter til triangulering"));
    } else if (second < 0) {
        dialogServices().ShowError(QStringLiteral("Max. sidelængde er for lille..."));
    } else {
        std::vector<std::pair<int32_t, int32_t>> constraints;
        if (o.checkOverlap) {
            // Polygon vertices are selected points; each maps to the point kept at its place.
            for (const Polygon& poly : polygons)
                for (std::size_t v = 0; v + 1 < poly.size(); ++v) {
                    const int32_t a = keptAt[std::size_t(poly[v].selected)];
                    const int32_t b = keptAt[std::size_t(poly[v + 1].selected)];
                    // Two neighbouring vertices merged into one point have the same number and
                    // give no edge to keep.
                    if (a >= 0 && b >= 0 && a != b) constraints.emplace_back(a, b);
                }
        }
        triangles = triangulateFront(plane, constraints, 0, second, maxSideSq);
    }
    platform::logWrite(QStringLiteral("Triangulate Triangles_i ") + QString::number(triangles.size()));
    if (triangles.empty()) {
        dialogServices().ShowError(QStringLiteral("0 trekanter"));
        return 0;
    }

    // Taken once before the loop, so that the whole network shares one new group.
    d.curGrp = highestGroupNumber(d) + 1;
    d.curOprind = getDefaultOrigin(d);
    const QString corner = MakePktnr(o.triangleCode, QLatin1Char('1'), QLatin1Char('0'));
    const QString closing = MakePktnr(o.triangleCode, QLatin1Char('8'), QLatin1Char('0'));
    const QString centroidCode = MakePktnr(o.centroidCode, QLatin1Char('0'), QLatin1Char('0'));
    // Only polygons whose last vertex has digit 8 can bound the network. The pointers stay valid
    // because polygons is not changed any more.
    std::vector<const Polygon*> boundaries;
    for (const Polygon& poly : polygons)
        if (!poly.empty() && poly.back().digit == 8) boundaries.push_back(&poly);
    int written = 0;
    for (const FrontTriangle& t : triangles) {
        const TriPoint &a = points[std::size_t(t[0])], &b = points[std::size_t(t[1])],
                       &c = points[std::size_t(t[2])];
        const TriPoint centroid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        // Lying in one of the boundaries is enough. When the option is on and no closed polygon
        // was found, no triangle is written.
        if (o.useBoundary) {
            bool inside = false;
            for (const Polygon* poly : boundaries)
                inside = inside || pointInBoundary(*poly, centroid.x, centroid.y);
            if (!inside) continue;
        }
        // Holes are left out whether or not the boundary option is on.
        if (centroidInHole(d, polygons, centroid.x, centroid.y)) continue;
        appendPoint(d, corner, a);
        appendPoint(d, corner, b);
        appendPoint(d, corner, c);
        appendPoint(d, closing, a);
        if (o.makeCentroids) {
            d.curOprind = getDefaultOrigin(d);
            appendPoint(d, centroidCode, centroid);
        }
        ++written;
    }
    // Comes after the last point has been added and before the redraw.
    markBlocksOutdated(d);
    renderServices().plotpunkter(0);
    return written;
}

} // namespace kvp
