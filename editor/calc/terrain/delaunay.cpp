#include "editor/calc/terrain/delaunay.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <deque>

namespace kvp {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
// Vertex info: point index + 1 (0 for a vertex made where two constraints cross).
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int32_t, K>;
// Face info: 1 once the front has reached the face.
using Fbi = CGAL::Triangulation_face_base_with_info_2<int32_t, K>;
using Fb = CGAL::Constrained_triangulation_face_base_2<K, Fbi>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;
using Face = CDT::Face_handle;
using Vertex = CDT::Vertex_handle;

double sq(const CDT::Point& a, const CDT::Point& b) {
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

class Front {
  public:
    Front(CDT& cdt, double maxSideSq) : m_cdt(cdt), m_maxSq(maxSideSq) {}

    bool eligible(Face f) const {
        if (m_cdt.is_infinite(f)) return false;
        const auto &a = f->vertex(0)->point(), &b = f->vertex(1)->point(), &c = f->vertex(2)->point();
        return sq(a, b) <= m_maxSq && sq(b, c) <= m_maxSq && sq(c, a) <= m_maxSq;
    }

    // The face on the left of u→w (u, w joined by an edge), or null.
    Face leftOf(Vertex u, Vertex w) const {
        Face f;
        int i;
        if (!m_cdt.is_edge(u, w, f, i)) return Face();
        if (f->vertex(CDT::ccw(i)) == u) return f;
        return f->neighbor(i);
    }

    // Entering the face on the left of u→w: while a cocircular neighbour offers a point of
    // lower index than the face's third point (and the face it would make is eligible), the
    // shared diagonal is flipped to it.
    Face enter(Vertex u, Vertex w, Face known = Face()) {
        Face f = known != Face() ? known : leftOf(u, w);
        if (f == Face() || f->info() != 0 || m_cdt.is_infinite(f)) return f;
        for (int guard = 0; f != Face() && guard < 64; ++guard) {
            const int apex = f->index(u) == CDT::cw(f->index(w)) ? CDT::cw(f->index(u)) : -1;
            if (apex < 0) break;
            const Vertex x = f->vertex(apex);
            bool flipped = false;
            for (int e = 0; e < 3 && !flipped; ++e) {
                if (e == apex) continue; // the entry edge
                const Face g = f->neighbor(e);
                if (m_cdt.is_infinite(g) || g->info() != 0 || f->is_constrained(e)) continue;
                const Vertex y = g->vertex(g->index(f));
                if (y->info() == 0 || x->info() == 0 || y->info() >= x->info()) continue;
                if (m_cdt.side_of_oriented_circle(f, y->point()) != CGAL::ON_ORIENTED_BOUNDARY) continue;
                if (sq(y->point(), u->point()) > m_maxSq || sq(y->point(), w->point()) > m_maxSq) continue;
                Face h = f;
                m_cdt.flip(h, e);
                flipped = true;
            }
            if (!flipped) break;
            f = leftOf(u, w);
        }
        return f;
    }

    std::vector<FrontTriangle> grow(Vertex a, Vertex b, const std::vector<FrontPoint>& pts) {
        std::vector<FrontTriangle> out;
        std::deque<std::pair<Face, int>> queue; // face and the index its writing starts at
        const auto reach = [&](Vertex u, Vertex w, Face known) {
            const Face f = enter(u, w, known);
            if (f == Face() || f->info() != 0 || !eligible(f)) return;
            f->info() = 1;
            const int s = f->index(u);
            queue.emplace_back(f, s);
            const Vertex p = f->vertex(s), q = f->vertex(CDT::ccw(s)), r = f->vertex(CDT::cw(s));
            if (p->info() == 0 || q->info() == 0 || r->info() == 0) return;
            const FrontPoint &A = pts[std::size_t(p->info() - 1)], &B = pts[std::size_t(q->info() - 1)],
                             &C = pts[std::size_t(r->info() - 1)];
            if (std::fabs((B.y - C.y) * A.x + (C.y - A.y) * B.x + (A.y - B.y) * C.x) < 0.01) return;
            out.push_back({p->info() - 1, q->info() - 1, r->info() - 1});
        };
        reach(a, b, Face());
        if (queue.empty()) reach(b, a, Face());
        if (queue.empty()) {
            // The first edge is no edge of the network (a constraint cut it): the first
            // face around its first point.
            auto f = m_cdt.incident_faces(a), done = f;
            do {
                if (eligible(f)) {
                    reach(a, f->vertex(CDT::ccw(f->index(a))), Face());
                    break;
                }
            } while (++f != done);
        }
        bool firstFace = true;
        while (!queue.empty()) {
            const auto [f, s] = queue.front();
            queue.pop_front();
            const Vertex p = f->vertex(s), q = f->vertex(CDT::ccw(s)), r = f->vertex(CDT::cw(s));
            // The first face's own edge has a second side; then the two new sides in turn.
            // The neighbour across the side opposite corner k lies on the left of that side
            // walked the other way.
            const auto across = [&](int k) { return f->neighbor(k); };
            if (firstFace) reach(q, p, across(CDT::cw(s)));
            firstFace = false;
            reach(p, r, across(CDT::ccw(s)));
            reach(r, q, across(s));
        }
        return out;
    }

  private:
    CDT& m_cdt;
    double m_maxSq;
};

} // namespace

std::vector<FrontTriangle> triangulateFront(const std::vector<FrontPoint>& points,
                                            const std::vector<std::pair<int32_t, int32_t>>& constraints,
                                            int32_t first, int32_t second, double maxSideSq) {
    const auto n = int32_t(points.size());
    if (first < 0 || second < 0 || first >= n || second >= n || first == second) return {};
    std::vector<std::pair<CDT::Point, int32_t>> input;
    input.reserve(points.size());
    for (int32_t i = 0; i < n; ++i)
        input.emplace_back(CDT::Point(points[std::size_t(i)].x, points[std::size_t(i)].y), i + 1);
    CDT cdt;
    cdt.insert(input.begin(), input.end());
    if (cdt.dimension() < 2) return {}; // all on one line
    // The vertex of each point (the caller has removed duplicates, so each point has its own).
    std::vector<Vertex> vertexOf(points.size());
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
        if (v->info() > 0) vertexOf[std::size_t(v->info() - 1)] = v;
    for (const auto& [i, j] : constraints) {
        if (i < 0 || j < 0 || i >= n || j >= n || i == j) continue;
        const Vertex a = vertexOf[std::size_t(i)], b = vertexOf[std::size_t(j)];
        if (a != Vertex() && b != Vertex() && a != b) cdt.insert_constraint(a, b);
    }
    // Vertices made where constraints cross carry no point.
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
        if (v->info() < 1 || v->info() > n || vertexOf[std::size_t(v->info() - 1)] != Vertex(v)) v->info() = 0;
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
        f->info() = 0;
    const Vertex a = vertexOf[std::size_t(first)], b = vertexOf[std::size_t(second)];
    if (a == Vertex() || b == Vertex()) return {};
    Front front(cdt, maxSideSq);
    return front.grow(a, b, points);
}

} // namespace kvp
