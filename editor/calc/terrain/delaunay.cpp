#include "editor/calc/terrain/delaunay.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/hilbert_sort.h>
#include <CGAL/Triangulation_face_base_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace kvp {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
// Vertex info: point index + 1 (0 for a vertex made where two constraints cross).
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int32_t, K>;
// Face info: 1 once the front has reached the face. Every face starts at 0, so no pass over
// all faces has to clear it (CGAL's own face with info leaves it unset).
template <class Gt, class Fb = CGAL::Triangulation_face_base_2<Gt>> class MarkedFace : public Fb {
  public:
    template <class Tds2> struct Rebind_TDS {
        using Other = MarkedFace<Gt, typename Fb::template Rebind_TDS<Tds2>::Other>;
    };
    using Fb::Fb;
    const int32_t& info() const { return m_info; }
    int32_t& info() { return m_info; }

  private:
    int32_t m_info = 0;
};
using Fbi = MarkedFace<K>;
using Fb = CGAL::Constrained_triangulation_face_base_2<K, Fbi>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;
// Without constraints the plain Delaunay triangulation gives the same faces and inserts
// faster (no constraint bookkeeping on the faces).
using DT = CGAL::Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb, Fbi>>;
using Point = K::Point_2;

double sq(const Point& a, const Point& b) {
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// True when p lies clearly off the circle through a, b, c: the in-circle determinant in
// doubles is far larger than its rounding error (a bound many times the known one), so only
// near-cocircular cases go to the exact predicate.
bool clearlyOffCircle(const Point& a, const Point& b, const Point& c, const Point& p) {
    const double adx = a.x() - p.x(), ady = a.y() - p.y(), bdx = b.x() - p.x(), bdy = b.y() - p.y();
    const double cdx = c.x() - p.x(), cdy = c.y() - p.y();
    const double al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
    const double bc = bdx * cdy - bdy * cdx, ca = cdx * ady - cdy * adx, ab = adx * bdy - ady * bdx;
    const double det = al * bc + bl * ca + cl * ab;
    const double permanent = al * (std::fabs(bdx * cdy) + std::fabs(bdy * cdx)) +
                             bl * (std::fabs(cdx * ady) + std::fabs(cdy * adx)) +
                             cl * (std::fabs(adx * bdy) + std::fabs(ady * bdx));
    return std::fabs(det) > 1e-12 * permanent;
}

template <class T> class Front {
  public:
    using Face = typename T::Face_handle;
    using Vertex = typename T::Vertex_handle;
    Front(T& cdt, double maxSideSq) : m_cdt(cdt), m_maxSq(maxSideSq) {}

    static bool isConstrained(Face f, int e) {
        if constexpr (std::is_same_v<T, CDT>) return f->is_constrained(e);
        else return false;
    }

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
        if (f->vertex(T::ccw(i)) == u) return f;
        return f->neighbor(i);
    }

    // Entering the face on the left of u→w: while a cocircular neighbour offers a point of
    // lower index than the face's third point (and the face it would make is eligible), the
    // shared diagonal is flipped to the lowest such point. The choice rests on the indices
    // alone, never on the order the structure keeps corners in, which follows the insertion.
    Face enter(Vertex u, Vertex w, Face known = Face()) {
        Face f = known != Face() ? known : leftOf(u, w);
        if (f == Face() || f->info() != 0 || m_cdt.is_infinite(f)) return f;
        for (int guard = 0; f != Face() && guard < 64; ++guard) {
            const int apex = f->index(u) == T::cw(f->index(w)) ? T::cw(f->index(u)) : -1;
            if (apex < 0) break;
            const Vertex x = f->vertex(apex);
            int best = -1;
            int32_t bestInfo = x->info();
            for (int e = 0; e < 3; ++e) {
                if (e == apex) continue; // the entry edge
                const Face g = f->neighbor(e);
                if (m_cdt.is_infinite(g) || g->info() != 0 || isConstrained(f, e)) continue;
                const Vertex y = g->vertex(g->index(f));
                if (y->info() == 0 || bestInfo == 0 || y->info() >= bestInfo) continue;
                if (clearlyOffCircle(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point(),
                                     y->point()))
                    continue;
                if (m_cdt.side_of_oriented_circle(f, y->point()) != CGAL::ON_ORIENTED_BOUNDARY) continue;
                if (sq(y->point(), u->point()) > m_maxSq || sq(y->point(), w->point()) > m_maxSq) continue;
                best = e;
                bestInfo = y->info();
            }
            if (best < 0) break;
            Face h = f;
            m_cdt.flip(h, best);
            f = leftOf(u, w);
        }
        return f;
    }

    std::vector<FrontTriangle> grow(Vertex a, Vertex b) {
        std::vector<FrontTriangle> out;
        // Face and the index its writing starts at; read from `head` on (a face enters once).
        std::vector<std::pair<Face, int>> queue;
        queue.reserve(m_cdt.number_of_faces());
        std::size_t head = 0;
        const auto reach = [&](Vertex u, Vertex w, Face known) {
            const Face f = enter(u, w, known);
            if (f == Face() || f->info() != 0 || !eligible(f)) return;
            f->info() = 1;
            const int s = f->index(u);
            queue.emplace_back(f, s);
            const Vertex p = f->vertex(s), q = f->vertex(T::ccw(s)), r = f->vertex(T::cw(s));
            if (p->info() == 0 || q->info() == 0 || r->info() == 0) return;
            // The vertices hold the points' own coordinates (already at hand, unlike the list).
            const Point &A = p->point(), &B = q->point(), &C = r->point();
            if (std::fabs((B.y() - C.y()) * A.x() + (C.y() - A.y()) * B.x() + (A.y() - B.y()) * C.x()) < 0.01) return;
            out.push_back({p->info() - 1, q->info() - 1, r->info() - 1});
        };
        reach(a, b, Face());
        if (queue.empty()) reach(b, a, Face());
        if (queue.empty()) {
            // The first edge is no edge of the network (a constraint cut it): the eligible
            // face around its first point whose next corner has the lowest index.
            auto f = m_cdt.incident_faces(a), done = f;
            Vertex start;
            do {
                if (!eligible(f)) continue;
                const Vertex next = f->vertex(T::ccw(f->index(a)));
                const auto rank = [](Vertex v) { return v->info() > 0 ? uint32_t(v->info()) : UINT32_MAX; };
                if (start == Vertex() || rank(next) < rank(start)) start = next;
            } while (++f != done);
            if (start != Vertex()) reach(a, start, Face());
        }
        bool firstFace = true;
        while (head < queue.size()) {
            const auto [f, s] = queue[head++];
            // The faces a few places on are read soon: start loading their neighbours and
            // corners (the walk crosses the network out of memory order).
            if (head + prefetchAhead < queue.size()) {
                const Face g = queue[head + prefetchAhead].first;
                for (int k = 0; k < 3; ++k) {
                    __builtin_prefetch(&*g->neighbor(k));
                    __builtin_prefetch(&*g->vertex(k));
                }
            }
            const Vertex p = f->vertex(s), q = f->vertex(T::ccw(s)), r = f->vertex(T::cw(s));
            // The first face's own edge has a second side; then the two new sides in turn.
            // The neighbour across the side opposite corner k lies on the left of that side
            // walked the other way.
            const auto across = [&](int k) { return f->neighbor(k); };
            if (firstFace) reach(q, p, across(T::cw(s)));
            firstFace = false;
            reach(p, r, across(T::ccw(s)));
            reach(r, q, across(s));
        }
        return out;
    }

  private:
    static constexpr std::size_t prefetchAhead = 24;
    T& m_cdt;
    double m_maxSq;
};

// The order of the points along a Hilbert curve over a 2^16 × 2^16 grid on their box: the
// keys radix-sorted in three passes of 11 bits (ties in the order of the list).
std::vector<int32_t> hilbertOrder(const std::vector<FrontPoint>& points) {
    const std::size_t n = points.size();
    double x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const FrontPoint& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    constexpr uint32_t side = 1u << 16;
    const double sx = x1 > x0 ? (side - 1) / (x1 - x0) : 0, sy = y1 > y0 ? (side - 1) / (y1 - y0) : 0;
    // Key in the upper half, list position in the lower.
    std::vector<uint64_t> keys(n), swap(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto x = uint32_t((points[i].x - x0) * sx), y = uint32_t((points[i].y - y0) * sy);
        // Quadrant by quadrant, the lower bits turned into the quadrant's own frame; without
        // branches, which random points would mispredict half the time.
        uint32_t d = 0;
        for (uint32_t s = side / 2; s > 0; s /= 2) {
            const uint32_t rx = (x & s) ? 1 : 0, ry = (y & s) ? 1 : 0;
            d += s * s * ((3 * rx) ^ ry);
            // In the lower quadrants: mirrored on the right one, then x and y exchanged.
            const uint32_t mirror = (0u - (rx & (ry ^ 1))) & (side - 1);
            x ^= mirror;
            y ^= mirror;
            const uint32_t exchange = (x ^ y) & (0u - (ry ^ 1));
            x ^= exchange;
            y ^= exchange;
        }
        keys[i] = (uint64_t(d) << 32) | i;
    }
    for (int shift = 32; shift < 64; shift += 11) {
        std::vector<uint32_t> start(2049, 0);
        for (const uint64_t k : keys)
            ++start[((k >> shift) & 2047) + 1];
        for (std::size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        for (const uint64_t k : keys)
            swap[start[(k >> shift) & 2047]++] = k;
        keys.swap(swap);
    }
    std::vector<int32_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = int32_t(keys[i] & 0xffffffffu);
    return order;
}

// Triangulates the points (with the constraints when T is constrained) and grows the front.
template <class T>
std::vector<FrontTriangle> triangulate(const std::vector<FrontPoint>& points,
                                       const std::vector<std::pair<int32_t, int32_t>>& constraints,
                                       int32_t first, int32_t second, double maxSideSq) {
    using Vertex = typename T::Vertex_handle;
    const auto n = int32_t(points.size());
    T cdt;
    Vertex a, b; // of the first edge
    if constexpr (std::is_same_v<T, CDT>) {
        std::vector<std::pair<Point, int32_t>> input;
        input.reserve(points.size());
        for (int32_t i = 0; i < n; ++i)
            input.emplace_back(Point(points[std::size_t(i)].x, points[std::size_t(i)].y), i + 1);
        // Inserted along a Hilbert curve split at the middle of each box (no median search),
        // each located from the face of the point before.
        using Traits =
            CGAL::Spatial_sort_traits_adapter_2<K, CGAL::First_of_pair_property_map<std::pair<Point, int32_t>>>;
        CGAL::hilbert_sort(input.begin(), input.end(), Traits(), CGAL::Hilbert_sort_middle_policy());
        typename T::Face_handle hint;
        for (const auto& [p, info] : input) {
            const Vertex v = cdt.insert(p, hint);
            v->info() = info;
            hint = v->face();
        }
        if (cdt.dimension() < 2) return {}; // all on one line
        // The vertex of each point (the caller has removed duplicates, so each point has its own).
        std::vector<Vertex> vertexOf(points.size());
        for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
            if (v->info() > 0) vertexOf[std::size_t(v->info() - 1)] = v;
        for (const auto& [i, j] : constraints) {
            if (i < 0 || j < 0 || i >= n || j >= n || i == j) continue;
            const Vertex u = vertexOf[std::size_t(i)], w = vertexOf[std::size_t(j)];
            if (u != Vertex() && w != Vertex() && u != w) cdt.insert_constraint(u, w);
        }
        // Vertices made where constraints cross carry no point.
        for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
            if (v->info() < 1 || v->info() > n || vertexOf[std::size_t(v->info() - 1)] != Vertex(v)) v->info() = 0;
        a = vertexOf[std::size_t(first)];
        b = vertexOf[std::size_t(second)];
    } else {
        // The plain triangulation breaks cocircular ties by a symbolic perturbation, so its
        // faces do not depend on the order of insertion: any order that keeps successive
        // points close will do, and sorted keys are far quicker than recursive partitions.
        const std::vector<int32_t> order = hilbertOrder(points);
        std::vector<Point> sorted;
        sorted.reserve(order.size());
        for (const int32_t i : order)
            sorted.emplace_back(points[std::size_t(i)].x, points[std::size_t(i)].y);
        typename T::Face_handle hint;
        const auto ends = [&](std::size_t i, Vertex v) {
            if (i == std::size_t(first)) a = v;
            if (i == std::size_t(second)) b = v;
        };
        for (std::size_t k = 0; k < order.size(); ++k) {
            const auto i = std::size_t(order[k]);
            const auto before = cdt.number_of_vertices();
            const Vertex v = cdt.insert(sorted[k], hint);
            hint = v->face();
            if (cdt.number_of_vertices() == before) {
                // The very place of a point before: the lower index keeps the vertex.
                const auto j = std::size_t(v->info() - 1);
                if (j < i) continue;
                ends(j, Vertex());
            }
            v->info() = int32_t(i) + 1;
            ends(i, v);
        }
        if (cdt.dimension() < 2) return {}; // all on one line
    }
    if (a == Vertex() || b == Vertex()) return {};
    Front<T> front(cdt, maxSideSq);
    return front.grow(a, b);
}

} // namespace

std::vector<FrontTriangle> triangulateFront(const std::vector<FrontPoint>& points,
                                            const std::vector<std::pair<int32_t, int32_t>>& constraints,
                                            int32_t first, int32_t second, double maxSideSq) {
    const auto n = int32_t(points.size());
    if (first < 0 || second < 0 || first >= n || second >= n || first == second) return {};
    if (constraints.empty()) return triangulate<DT>(points, constraints, first, second, maxSideSq);
    return triangulate<CDT>(points, constraints, first, second, maxSideSq);
}

} // namespace kvp
