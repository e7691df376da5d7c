/*
 * Reduces a triangle mesh towards a target face count by collapsing the edges with the least
 * quadric error, while holding open outlines in place. reduceMesh filters and optionally scales
 * the input, loads it into MeshReducer, runs reduce and then packMesh, and writes the result back
 * into the same lists. Each vertex carries the summed quadrics of its planes and finds its faces
 * through a slice of one shared reference table. rebuildMeshState sets up both before the first
 * collapse and renews the table every fifth pass, because collapses leave deleted faces and
 * outdated entries behind.
 */
#include "editor/procedures/meshsimplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace kvp {

namespace {

TPoint3f operator+(TPoint3f a, TPoint3f b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TPoint3f operator-(TPoint3f a, TPoint3f b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TPoint3f operator*(TPoint3f a, float f) { return {a.X * f, a.Y * f, a.Z * f}; }
float dot(TPoint3f a, TPoint3f b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TPoint3f cross(TPoint3f a, TPoint3f b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
// A zero vector is divided by 0.001 rather than by its length.
TPoint3f normalised(TPoint3f a) {
    float length = std::sqrt(dot(a, a));
    if (length <= 0) length = 0.001f;
    return a * (1.0f / length);
}

// The upper triangle of a symmetric 4 × 4 matrix, row by row.
struct TSymetricMatrix {
    // Indices by row: 0 1 2 3, then 4 5 6, then 7 8, then 9. The callers of quadricDet pick their
    // matrix elements by these numbers.
    std::array<double, 10> m{};
};

// For the plane ax + by + cz + d = 0 with a unit normal, quadricError of the result is the squared
// distance to the plane. The plane z = 2 is (0, 0, 1, -2); at z = 5 the error is 25 - 20 + 4 = 9,
// which is 3 squared.
TSymetricMatrix planeQuadric(double a, double b, double c, double d) {
    return {{a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d}};
}

// The error of a sum is the sum of the errors, so one matrix stands for any number of planes.
TSymetricMatrix addQuadrics(const TSymetricMatrix& p, const TSymetricMatrix& q) {
    TSymetricMatrix r;
    for (std::size_t i = 0; i < 10; ++i)
        r.m[i] = p.m[i] + q.m[i];
    return r;
}

// The determinant of a 3 × 3 matrix whose elements, row by row, are the entries of q at the given
// indices.
double quadricDet(const TSymetricMatrix& q, int a11, int a12, int a13, int a21, int a22, int a23, int a31, int a32,
                  int a33) {
    const auto e = [&](int i) { return q.m[std::size_t(i)]; };
    return e(a11) * e(a22) * e(a33) + e(a13) * e(a21) * e(a32) + e(a12) * e(a23) * e(a31) -
           e(a13) * e(a22) * e(a31) - e(a11) * e(a23) * e(a32) - e(a12) * e(a21) * e(a33);
}

double quadricError(const TSymetricMatrix& q, double x, double y, double z) {
    const auto& m = q.m;
    // Elements off the diagonal are stored once but occur twice in the full matrix, hence the
    // factors 2.
    return m[0] * x * x + 2 * m[1] * x * y + 2 * m[2] * x * z + 2 * m[3] * x + m[4] * y * y + 2 * m[5] * y * z +
           2 * m[6] * y + m[7] * z * z + 2 * m[8] * z + m[9];
}

struct TVertex {
    TPoint3f p;
    // 1 for a vertex on an open edge, else 0. It is set in pass 0 and stays valid because a
    // collapse joins only vertices with equal flags.
    int border = 0;
    // The vertex's slice of refs: tcount entries from tstart.
    int tstart = 0, tcount = 0;
    TSymetricMatrix q;
};

struct TTriangle {
    std::array<int, 3> v{};
    // Elements 0 to 2 are the costs of the edges from corner k to corner k + 1, wrapping round;
    // element 3 is the least of them.
    std::array<double, 4> err{};
    // A dirty triangle was altered in the current pass and is left alone until the next one.
    bool dirty = false, deleted = false;
    // The unit normal from pass 0. It is not renewed after collapses, so flips are judged against
    // the original face.
    TPoint3f n;
};

// One use of a vertex: the index of the triangle and which of its corners, 0 to 2, the vertex is.
struct TRef {
    int tid = 0, tvertex = 0;
};

class MeshReducer {
  public:
    std::vector<TVertex> vertices;
    std::vector<TTriangle> triangles;

    void reduce(int target, double aggressiveness);
    void packMesh();

  private:
    std::vector<TRef> refs;
    // The end of the used part of refs; appendRef writes here and enlarges the table when it is
    // full.
    std::size_t refEnd = 0;
    // The open-edge planes of each vertex alone, and the error they may take: a collapse
    // that moves a border vertex off the outline is refused.
    std::vector<TSymetricMatrix> borderQ;
    double borderTolerance = 0;
    int deletedCount = 0;

    void rebuildMeshState(int pass);
    void addBorderQuadrics();
    double edgeCollapseCost(int i1, int i2, TPoint3f& p) const;
    bool collapseFlipsFaces(TPoint3f p, int i1, const TVertex& v0, std::vector<bool>& deletedFlags) const;
    void relinkVertexFaces(int i0, const TVertex& w, const std::vector<bool>& deletedFlags);
    void appendRef(TRef r) {
        if (refEnd >= refs.size()) refs.resize(refs.size() + 64000);
        refs[refEnd++] = r;
    }
    void updateErrors(TTriangle& t) const {
        TPoint3f p;
        for (int k = 0; k < 3; ++k)
            t.err[std::size_t(k)] = edgeCollapseCost(t.v[std::size_t(k)], t.v[std::size_t((k + 1) % 3)], p);
        t.err[3] = std::min({t.err[0], t.err[1], t.err[2]});
    }
};

// Gives the cost of merging the two vertices and puts the best position in p. Inside the mesh that
// is the minimum of the summed quadric, solved by Cramer's rule. Where the matrix is singular, as
// on a flat surface, or either vertex is on the border, the cheaper of the two ends and the
// midpoint is taken.
double MeshReducer::edgeCollapseCost(int i1, int i2, TPoint3f& p) const {
    const TVertex& a = vertices[std::size_t(i1)];
    const TVertex& b = vertices[std::size_t(i2)];
    const TSymetricMatrix q = addQuadrics(a.q, b.q);
    const bool border = (a.border + b.border) != 0;
    const double det = quadricDet(q, 0, 1, 2, 1, 4, 5, 2, 5, 7);
    if (det != 0 && !border) {
        p.X = float(-1 / det * quadricDet(q, 1, 2, 3, 4, 5, 6, 5, 7, 8));
        p.Y = float(1 / det * quadricDet(q, 0, 2, 3, 1, 5, 6, 2, 7, 8));
        p.Z = float(-1 / det * quadricDet(q, 0, 1, 3, 1, 4, 6, 2, 5, 8));
        return quadricError(q, p.X, p.Y, p.Z);
    }
    const TPoint3f p1 = a.p;
    const TPoint3f p2 = b.p;
    const TPoint3f p3 = (p1 + p2) * 0.5f;
    const double e1 = quadricError(q, p1.X, p1.Y, p1.Z);
    const double e2 = quadricError(q, p2.X, p2.Y, p2.Z);
    const double e3 = quadricError(q, p3.X, p3.Y, p3.Z);
    const double error = std::min({e1, e2, e3});
    // The later test wins on equal errors: on a flat area where all three are 0, the midpoint is
    // chosen.
    if (e1 == error) p = p1;
    if (e2 == error) p = p2;
    if (e3 == error) p = p3;
    return error;
}

// Tests the faces around v0 as if it stood at p, and returns true when one would degenerate or
// turn over. On a false return deletedFlags, indexed like v0's slice, marks the faces that also
// hold i1: they shrink to nothing in the collapse and relinkVertexFaces deletes them.
bool MeshReducer::collapseFlipsFaces(TPoint3f p, int i1, const TVertex& v0,
                                     std::vector<bool>& deletedFlags) const {
    for (int k = 0; k < v0.tcount; ++k) {
        const TRef& r = refs[std::size_t(v0.tstart + k)];
        const TTriangle& t = triangles[std::size_t(r.tid)];
        // Entries of deleted faces stay in the slices until the table is rebuilt.
        if (t.deleted) continue;
        const int s = r.tvertex;
        const int id1 = t.v[std::size_t((s + 1) % 3)];
        const int id2 = t.v[std::size_t((s + 2) % 3)];
        if (id1 == i1 || id2 == i1) {
            deletedFlags[std::size_t(k)] = true;
            continue;
        }
        const TPoint3f d1 = normalised(vertices[std::size_t(id1)].p - p);
        const TPoint3f d2 = normalised(vertices[std::size_t(id2)].p - p);
        // Two edges within about 2.6 degrees of one line would leave a sliver without a dependable
        // normal.
        if (std::fabs(dot(d1, d2)) > 0.999f) return true;
        const TPoint3f n = normalised(cross(d1, d2));
        deletedFlags[std::size_t(k)] = false;
        // 0.2 is the cosine of about 78 degrees, the most a face may turn from its stored normal.
        if (dot(n, t.n) < 0.2f) return true;
    }
    return false;
}

// Deletes the flagged faces of w and hands the others to vertex i0, appending their entries to
// refs. A face shared by both merged vertices is deleted in the first call and skipped in the
// second, so deletedCount counts it once. The position and quadric of i0 must already be the
// merged ones, since the errors are recomputed here.
void MeshReducer::relinkVertexFaces(int i0, const TVertex& w, const std::vector<bool>& deletedFlags) {
    for (int k = 0; k < w.tcount; ++k) {
        const TRef r = refs[std::size_t(w.tstart + k)];
        TTriangle& t = triangles[std::size_t(r.tid)];
        if (t.deleted) continue;
        if (deletedFlags[std::size_t(k)]) {
            t.deleted = true;
            ++deletedCount;
            continue;
        }
        t.v[std::size_t(r.tvertex)] = i0;
        t.dirty = true;
        updateErrors(t);
        appendRef(r);
    }
}

// The planes of the faces alone cost nothing for sliding a border vertex within its face's
// plane, so a collapse could cut a corner off the outline. Each open edge adds the plane
// through it at right angles to its face, weighted well above the face planes, which holds
// border vertices to the outline and its corners.
void MeshReducer::addBorderQuadrics() {
    constexpr double weight = 1000;
    borderQ.assign(vertices.size(), TSymetricMatrix{});
    if (!vertices.empty()) {
        TPoint3f lo = vertices.front().p;
        TPoint3f hi = lo;
        for (const TVertex& v : vertices) {
            lo = {std::min(lo.X, v.p.X), std::min(lo.Y, v.p.Y), std::min(lo.Z, v.p.Z)};
            hi = {std::max(hi.X, v.p.X), std::max(hi.Y, v.p.Y), std::max(hi.Z, v.p.Z)};
        }
        // For an extent of 100 the tolerance below is 1000 · 1e-10 · 100² = 0.001. Divided by the
        // weight this is a squared distance of 1e-6, so a position may lie 0.001 off a single
        // outline plane.
        const double extent = std::max({hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z});
        // Positions are 32-bit reals: allow their rounding, nothing more.
        borderTolerance = weight * 1e-10 * extent * extent;
    }
    std::unordered_map<uint64_t, int> edgeUse;
    // The smaller index goes into the upper half, so an edge gets the same key in either
    // direction: 3 to 7 and 7 to 3 count together.
    const auto key = [](int a, int b) { return (uint64_t(uint32_t(std::min(a, b))) << 32) | uint32_t(std::max(a, b)); };
    for (const TTriangle& t : triangles)
        for (std::size_t k = 0; k < 3; ++k)
            ++edgeUse[key(t.v[k], t.v[(k + 1) % 3])];
    for (const TTriangle& t : triangles)
        for (std::size_t k = 0; k < 3; ++k) {
            const int a = t.v[k];
            const int b = t.v[(k + 1) % 3];
            // An edge used by one triangle alone is open.
            if (edgeUse[key(a, b)] != 1) continue;
            const TPoint3f pa = vertices[std::size_t(a)].p;
            // The cross product of the edge and the face normal is at right angles to both, which
            // makes it the normal of the outline plane.
            const TPoint3f n = normalised(cross(vertices[std::size_t(b)].p - pa, t.n));
            TSymetricMatrix q = planeQuadric(n.X, n.Y, n.Z, -dot(n, pa));
            for (double& m : q.m)
                m *= weight;
            // The plane goes into q, which steers the costs, and into borderQ, where reduce can
            // test the outline without the face planes mixed in.
            vertices[std::size_t(a)].q = addQuadrics(vertices[std::size_t(a)].q, q);
            vertices[std::size_t(b)].q = addQuadrics(vertices[std::size_t(b)].q, q);
            borderQ[std::size_t(a)] = addQuadrics(borderQ[std::size_t(a)], q);
            borderQ[std::size_t(b)] = addQuadrics(borderQ[std::size_t(b)], q);
        }
}

void MeshReducer::rebuildMeshState(int pass) {
    if (pass > 0) {
        // Erasing shifts the triangle indices, which makes the entries in refs invalid until they
        // are rebuilt below.
        std::erase_if(triangles, [](const TTriangle& t) { return t.deleted; });
        deletedCount = 0;
    }
    if (pass == 0) {
        for (TVertex& v : vertices)
            v.q = {};
        for (TTriangle& t : triangles) {
            const TPoint3f a = vertices[std::size_t(t.v[0])].p;
            const TPoint3f b = vertices[std::size_t(t.v[1])].p;
            const TPoint3f c = vertices[std::size_t(t.v[2])].p;
            const TPoint3f n = normalised(cross(b - a, c - a));
            t.n = n;
            const TSymetricMatrix q = planeQuadric(n.X, n.Y, n.Z, -dot(n, a));
            for (const int i : t.v)
                vertices[std::size_t(i)].q = addQuadrics(vertices[std::size_t(i)].q, q);
        }
        // Needs the normals just set, and must come before the errors, which include the outline
        // planes.
        addBorderQuadrics();
        for (TTriangle& t : triangles)
            updateErrors(t);
    }
    for (TVertex& v : vertices) {
        v.tstart = 0;
        v.tcount = 0;
    }
    // The table is filled in three steps: count the uses of each vertex, turn the counts into
    // start offsets, then place the entries with tcount as the running fill position. Counts 2, 3,
    // 1 give the starts 0, 2, 5.
    for (const TTriangle& t : triangles)
        for (const int i : t.v)
            ++vertices[std::size_t(i)].tcount;
    int start = 0;
    for (TVertex& v : vertices) {
        v.tstart = start;
        start += v.tcount;
        v.tcount = 0;
    }
    refs.assign(triangles.size() * 6, TRef{});
    for (std::size_t ti = 0; ti < triangles.size(); ++ti)
        for (int c = 0; c < 3; ++c) {
            TVertex& v = vertices[std::size_t(triangles[ti].v[std::size_t(c)])];
            refs[std::size_t(v.tstart + v.tcount)] = {int(ti), c};
            ++v.tcount;
        }
    // Appending starts beyond the whole table, so it overwrites no vertex's slice.
    refEnd = refs.size();
    if (pass == 0) {
        // A neighbour met in exactly one of a vertex's triangles lies across an open edge.
        for (TVertex& v : vertices)
            v.border = 0;
        std::vector<int> ids;
        std::vector<int> counts;
        for (const TVertex& v : vertices) {
            ids.clear();
            counts.clear();
            for (int k = 0; k < v.tcount; ++k) {
                const TTriangle& t = triangles[std::size_t(refs[std::size_t(v.tstart + k)].tid)];
                // With the triangles (v, a, b) and (v, b, c) around v, a and c are counted once
                // and b twice, so a and c are marked as border.
                for (const int id : t.v) {
                    const auto at = std::find(ids.begin(), ids.end(), id);
                    if (at == ids.end()) {
                        ids.push_back(id);
                        counts.push_back(1);
                    } else {
                        ++counts[std::size_t(at - ids.begin())];
                    }
                }
            }
            for (std::size_t j = 0; j < ids.size(); ++j)
                if (counts[j] == 1) vertices[std::size_t(ids[j])].border = 1;
        }
    }
}

// Runs at most 100 passes with a rising error limit, so cheap edges go first. The result can stay
// above target when no allowed collapse is left, or end just below it, since one collapse can
// remove two faces.
void MeshReducer::reduce(int target, double aggressiveness) {
    for (TTriangle& t : triangles)
        t.deleted = false;
    deletedCount = 0;
    const auto remaining = [&] { return int(triangles.size()) - deletedCount; };
    std::vector<bool> deleted0;
    std::vector<bool> deleted1;
    for (int pass = 0; pass < 100 && remaining() > target; ++pass) {
        if (pass % 5 == 0) rebuildMeshState(pass);
        for (TTriangle& t : triangles)
            t.dirty = false;
        // With aggressiveness 7 the limit is 1e-9 · 3^7, about 2.2e-6, in pass 0 and about 0.063
        // in pass 10.
        const double threshold = 1e-9 * std::pow(double(pass + 3), aggressiveness);
        for (std::size_t ti = 0; ti < triangles.size(); ++ti) {
            // Collapses may grow the reference table; take the triangle afresh each time.
            if (triangles[ti].err[3] > threshold || triangles[ti].deleted || triangles[ti].dirty) continue;
            for (int k = 0; k < 3; ++k) {
                const TTriangle& t = triangles[ti];
                // Written as a negated comparison so that an error that is not a number is passed
                // over too.
                if (!(t.err[std::size_t(k)] < threshold)) continue;
                const int i0 = t.v[std::size_t(k)];
                const int i1 = t.v[std::size_t((k + 1) % 3)];
                TVertex& v0 = vertices[std::size_t(i0)];
                const TVertex& v1 = vertices[std::size_t(i1)];
                // Merging a border vertex with an inner one would pull the outline inwards or the
                // inner surface out to it.
                if (v0.border != v1.border) continue;
                TPoint3f p;
                edgeCollapseCost(i0, i1, p);
                deleted0.assign(std::size_t(v0.tcount), false);
                deleted1.assign(std::size_t(v1.tcount), false);
                const TSymetricMatrix outline = addQuadrics(borderQ[std::size_t(i0)], borderQ[std::size_t(i1)]);
                // The new position must lie on the outline planes of both ends: vertices along a
                // straight outline can merge, but a corner cannot be cut off.
                if (v0.border && quadricError(outline, p.X, p.Y, p.Z) > borderTolerance) continue;
                if (collapseFlipsFaces(p, i1, v0, deleted0) || collapseFlipsFaces(p, i0, v1, deleted1)) continue;
                // Nothing has been altered up to here, so a refused edge leaves the mesh as it
                // was.
                v0.p = p;
                v0.q = addQuadrics(v1.q, v0.q);
                borderQ[std::size_t(i0)] = outline;
                const std::size_t start = refEnd;
                const TVertex w0 = v0;
                const TVertex w1 = v1;
                relinkVertexFaces(i0, w0, deleted0);
                relinkVertexFaces(i0, w1, deleted1);
                TVertex& merged = vertices[std::size_t(i0)];
                // Both calls appended in one run, so the merged vertex's entries lie together from
                // start. If they fit they are copied into its old slice, else the slice moves to
                // the run. Two vertices with 6 faces each, 2 of them shared, leave 8 entries, more
                // than the old 6.
                const int c = int(refEnd - start);
                if (c <= merged.tcount) {
                    if (c > 0)
                        std::copy(refs.begin() + std::ptrdiff_t(start), refs.begin() + std::ptrdiff_t(refEnd),
                                  refs.begin() + merged.tstart);
                } else {
                    merged.tstart = int(start);
                }
                merged.tcount = c;
                // The triangle held both ends of the edge and is now deleted, so its other edges
                // are no longer tried.
                break;
            }
            if (remaining() <= target) break;
        }
    }
}

// Removes the deleted triangles and the vertices no triangle uses, and renumbers the corners.
// Vertices move down in place, which works because next never passes i: with vertex 1 of 5 unused,
// 0, 2, 3, 4 become 0, 1, 2, 3.
void MeshReducer::packMesh() {
    std::erase_if(triangles, [](const TTriangle& t) { return t.deleted; });
    std::vector<int> renumber(vertices.size(), -1);
    for (const TTriangle& t : triangles)
        for (const int i : t.v)
            renumber[std::size_t(i)] = 0;
    int next = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (renumber[i] < 0) continue;
        renumber[i] = next;
        vertices[std::size_t(next)] = vertices[i];
        ++next;
    }
    vertices.resize(std::size_t(next));
    for (TTriangle& t : triangles)
        for (int& i : t.v)
            i = renumber[std::size_t(i)];
}

// The largest extent of the bounding box; when it is neither 0 nor 1 the vertices are
// divided by it.
float scaleToUnitBox(TVertices& vertices) {
    if (vertices.empty()) return 1;
    TPoint3f lo = vertices.front();
    TPoint3f hi = lo;
    for (const TPoint3f& v : vertices) {
        lo = {std::min(lo.X, v.X), std::min(lo.Y, v.Y), std::min(lo.Z, v.Z)};
        hi = {std::max(hi.X, v.X), std::max(hi.Y, v.Y), std::max(hi.Z, v.Z)};
    }
    const float f = std::max({hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z});
    if (f != 0 && f != 1)
        for (TPoint3f& v : vertices)
            v = v * (1.0f / f);
    // When all vertices coincide the extent is 0; giving 1 makes the later scaling back do
    // nothing.
    return f == 0 ? 1 : f;
}

void scaleVerticesBy(TVertices& vertices, float f) {
    if (f == 1) return;
    for (TPoint3f& v : vertices)
        v = v * f;
}

} // namespace

void reduceMesh(TFaces& faces, TVertices& vertices, int target, double aggressiveness, bool unitScale) {
    // Outside these limits the mesh is left untouched. A target equal to the face count passes: no
    // edge is collapsed, but invalid faces and unused vertices are still dropped.
    if (faces.size() < 5 || vertices.size() < 5 || target < 4 || std::size_t(target) > faces.size()) return;
    const auto present = [&](int32_t i) { return i >= 0 && std::size_t(i) < vertices.size(); };
    // Must precede the reduction, which uses the corner indices as subscripts without checking
    // them.
    std::erase_if(faces, [&](const TPoint3i& f) { return !present(f.X) || !present(f.Y) || !present(f.Z); });
    // The error limits in reduce are absolute while quadric errors grow with the square of the
    // size, so a unit box makes the outcome independent of the mesh's units.
    const float f = unitScale ? scaleToUnitBox(vertices) : 1;
    MeshReducer r;
    r.triangles.reserve(faces.size());
    for (const TPoint3i& face : faces) {
        TTriangle t;
        t.v = {face.X, face.Y, face.Z};
        r.triangles.push_back(t);
    }
    r.vertices.reserve(vertices.size());
    for (const TPoint3f& p : vertices) {
        TVertex v;
        v.p = p;
        r.vertices.push_back(v);
    }
    faces.clear();
    vertices.clear();
    r.reduce(target, aggressiveness);
    r.packMesh();
    faces.reserve(r.triangles.size());
    for (const TTriangle& t : r.triangles)
        faces.push_back({t.v[0], t.v[1], t.v[2]});
    vertices.reserve(r.vertices.size());
    for (const TVertex& v : r.vertices)
        vertices.push_back(v.p);
    if (unitScale) scaleVerticesBy(vertices, f);
}

} // namespace kvp
