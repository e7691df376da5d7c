/*
 * Computes a convex hull with CGAL and puts its faces into the drawing as triangles.
 * convexHull3D() gathers the usable points into a vector, and convexHull() answers with indices
 * into that vector, so its order must not change between the two steps. Input on a line or in a
 * plane is settled before CGAL builds a mesh, which leaves the mesh code with solids that have a
 * real volume.
 */
#include "editor/calc/terrain/convexhull.h"

#include "common/data/numformat.h"
#include "common/data/undef.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/convex_hull_3.h>

#include <QString>

#include <cmath>
#include <map>
#include <tuple>

namespace kvp {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = K::Point_3;
using Mesh = CGAL::Surface_mesh<Point>;

// 12.344 becomes 12.34. Points that round to the same position get identical doubles, which the
// exact lookup by position in convexHull() depends on.
double hundredths(double v) {
    return std::nearbyint(v * 100) / 100;
}

} // namespace

Hull convexHull(const std::vector<HullPoint>& input) {
    Hull hull;
    const std::size_t n = input.size();
    std::vector<Point> pts;
    pts.reserve(n);
    for (const HullPoint& p : input)
        pts.emplace_back(hundredths(p.x), hundredths(p.y), hundredths(p.z));
    // The first three consecutive points not on a line.
    std::size_t first = n;
    // Writing i + 2 < n avoids the wrap of n - 2 for fewer than two points. With fewer than three
    // points the loop does not run, and the input counts as collinear.
    for (std::size_t i = 0; i + 2 < n && first == n; ++i)
        if (!CGAL::collinear(pts[i], pts[i + 1], pts[i + 2])) first = i;
    if (first == n) {
        hull.collinear = true;
        return hull;
    }
    bool flat = true;
    // A single point off the plane of the first triangle ends the search.
    for (std::size_t i = 0; i < n && flat; ++i)
        flat = CGAL::coplanar(pts[first], pts[first + 1], pts[first + 2], pts[i]);
    if (flat) {
        const auto a = int32_t(first), b = a + 1, c = a + 2;
        // The same triangle with both windings, so it has a face towards either side; the volume
        // keeps its initial 0.
        hull.faces = {{a, b, c}, {c, b, a}};
        return hull;
    }
    Mesh mesh;
    CGAL::convex_hull_3(pts.begin(), pts.end(), mesh);
    // Each hull vertex is the first input point at its position.
    std::map<std::tuple<double, double, double>, int32_t> indexOf;
    // Counts down so that the lowest index is written last and stays: if points 2 and 7 coincide,
    // the entry ends as 2.
    for (std::size_t i = n; i-- > 0;)
        indexOf[{pts[i].x(), pts[i].y(), pts[i].z()}] = int32_t(i);
    // Works because hull vertices are unchanged copies of input points; at() would throw for a
    // position not in the map.
    const auto index = [&](Mesh::Vertex_index v) {
        const Point& p = mesh.point(v);
        return indexOf.at({p.x(), p.y(), p.z()});
    };
    // Volume about the mean of the hull's corners, so large coordinates lose nothing.
    double cx = 0, cy = 0, cz = 0;
    for (Mesh::Vertex_index v : mesh.vertices()) {
        cx += mesh.point(v).x();
        cy += mesh.point(v).y();
        cz += mesh.point(v).z();
    }
    const double nv = double(mesh.number_of_vertices());
    cx /= nv;
    cy /= nv;
    cz /= nv;
    // Sums six times the signed volume of the tetrahedron between the centre and each face.
    // Corners (1,0,0), (0,1,0), (0,0,1) relative to the centre add 1, hence 1/6 after the
    // division. Outward faces count positive, so the winding decides the sign.
    double six = 0;
    for (Mesh::Face_index f : mesh.faces()) {
        std::array<int32_t, 3> face{};
        std::array<std::array<double, 3>, 3> c{};
        int k = 0;
        for (Mesh::Vertex_index v : mesh.vertices_around_face(mesh.halfedge(f))) {
            if (k < 3) {
                face[std::size_t(k)] = index(v);
                const Point& p = mesh.point(v);
                c[std::size_t(k)] = {p.x() - cx, p.y() - cy, p.z() - cz};
            }
            // Counts beyond 3 too, so that a face with another number of corners is recognised and
            // left out of both faces and volume.
            ++k;
        }
        if (k != 3) continue;
        hull.faces.push_back(face);
        const auto& [a, b, e] = c;
        six += a[0] * (b[1] * e[2] - b[2] * e[1]) - a[1] * (b[0] * e[2] - b[2] * e[0]) +
               a[2] * (b[0] * e[1] - b[1] * e[0]);
    }
    hull.volume = six / 6;
    return hull;
}

Hull convexHull3D(DrawingState& d) {
    std::vector<HullPoint> points;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0 && !IsUndef(p->zp)) points.push_back(HullPoint{p->xp, p->yp, p->zp});
    // Ends without a message, whereas exactly two points go on and get the collinear one.
    if (points.size() < 2) return Hull{};
    Hull hull = convexHull(points);
    if (hull.collinear) {
        commandServices().showMessage(QStringLiteral("Alle punkter er i samme plan/linie!"));
        return hull;
    }
    for (const auto& f : hull.faces) {
        std::array<FigurePoint, 3> corners;
        for (std::size_t k = 0; k < 3; ++k) {
            const HullPoint& p = points[std::size_t(f[k])];
            // Corners take the points' own coordinates, while the volume comes from the rounded
            // ones.
            corners[k] = FigurePoint{p.x, p.y, p.z};
        }
        addClosedTriangle(d, corners);
    }
    commandServices().showMessage(QStringLiteral("Vol = ") + FormatCoord(hull.volume));
    return hull;
}

} // namespace kvp
