// Mesh reduction: a flat grid keeps its outline and its area, the result is a clean mesh in
// the input's units, and small or unreachable targets leave the mesh as it was.
#include "editor/procedures/meshsimplify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace kvp {
namespace {

// A square grid of cells x cells squares of side `side` at (x0, y0), two triangles each,
// counter-clockwise.
void flatGrid(int cells, float side, float x0, float y0, TFaces& faces, TVertices& vertices) {
    faces.clear();
    vertices.clear();
    for (int r = 0; r <= cells; ++r)
        for (int c = 0; c <= cells; ++c)
            vertices.push_back({x0 + c * side, y0 + r * side, 5});
    const auto at = [&](int r, int c) { return r * (cells + 1) + c; };
    for (int r = 0; r < cells; ++r)
        for (int c = 0; c < cells; ++c) {
            faces.push_back({at(r, c), at(r, c + 1), at(r + 1, c + 1)});
            faces.push_back({at(r, c), at(r + 1, c + 1), at(r + 1, c)});
        }
}

double signedArea(const TVertices& v, const TPoint3i& f) {
    const TPoint3f& a = v[std::size_t(f.X)];
    const TPoint3f& b = v[std::size_t(f.Y)];
    const TPoint3f& c = v[std::size_t(f.Z)];
    return 0.5 * ((double(b.X) - a.X) * (double(c.Y) - a.Y) - (double(c.X) - a.X) * (double(b.Y) - a.Y));
}

// Every index names a vertex and every vertex is used.
void expectCleanMesh(const TFaces& faces, const TVertices& vertices) {
    std::vector<bool> used(vertices.size(), false);
    for (const TPoint3i& f : faces)
        for (const int i : {f.X, f.Y, f.Z}) {
            ASSERT_GE(i, 0);
            ASSERT_LT(std::size_t(i), vertices.size());
            used[std::size_t(i)] = true;
        }
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
}

TEST(MeshSimplify, FlatGridReducedByTwoKeepsItsOutline) {
    TFaces faces;
    TVertices vertices;
    flatGrid(10, 10, 1000, 2000, faces, vertices);
    ASSERT_EQ(faces.size(), 200U);
    reduceMesh(faces, vertices, (int(faces.size()) - 1) / 2, 7, true);
    expectCleanMesh(faces, vertices);
    EXPECT_LE(faces.size(), 100U);
    EXPECT_GT(faces.size(), 20U);
    // No face flipped or overlapping: the positive areas fill the square exactly.
    double area = 0;
    for (const TPoint3i& f : faces) {
        EXPECT_GT(signedArea(vertices, f), 0);
        area += signedArea(vertices, f);
    }
    EXPECT_NEAR(area, 100 * 100, 0.5);
    // The open edges (used by one face) all lie on the square's sides and add up to its
    // perimeter; the corners stay.
    std::map<std::pair<int, int>, int> edges;
    for (const TPoint3i& f : faces)
        for (const auto& [a, b] : {std::pair{f.X, f.Y}, std::pair{f.Y, f.Z}, std::pair{f.Z, f.X}})
            ++edges[{std::min(a, b), std::max(a, b)}];
    const auto onSide = [](const TPoint3f& p) {
        return std::abs(p.X - 1000) < 1e-3 || std::abs(p.X - 1100) < 1e-3 || std::abs(p.Y - 2000) < 1e-3 ||
               std::abs(p.Y - 2100) < 1e-3;
    };
    double perimeter = 0;
    for (const auto& [edge, count] : edges) {
        if (count != 1) continue;
        const TPoint3f& a = vertices[std::size_t(edge.first)];
        const TPoint3f& b = vertices[std::size_t(edge.second)];
        EXPECT_TRUE(onSide(a) && onSide(b));
        EXPECT_TRUE(std::abs(a.X - b.X) < 1e-3 || std::abs(a.Y - b.Y) < 1e-3); // along a side
        perimeter += std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
    }
    EXPECT_NEAR(perimeter, 400, 1e-2);
    for (const TPoint3f corner : {TPoint3f{1000, 2000, 5}, TPoint3f{1100, 2000, 5}, TPoint3f{1100, 2100, 5},
                                  TPoint3f{1000, 2100, 5}})
        EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(), [&](const TPoint3f& v) {
            return std::abs(v.X - corner.X) < 1e-3 && std::abs(v.Y - corner.Y) < 1e-3 && std::abs(v.Z - corner.Z) < 1e-4;
        }));
}

TEST(MeshSimplify, CallsThatLeaveTheMeshAsItWas) {
    struct Case {
        int cells, dropFaces, target;
    };
    // Four faces; a target above the count; a target under 4.
    for (const Case c : {Case{1, 0, 1}, Case{2, 4, 1}, Case{3, 0, 19}, Case{3, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << c.cells << " " << c.dropFaces << " " << c.target);
        TFaces faces;
        TVertices vertices;
        flatGrid(c.cells, 1, 0, 0, faces, vertices);
        faces.resize(faces.size() - std::size_t(c.dropFaces));
        const TFaces before = faces;
        const std::size_t vertexCount = vertices.size();
        reduceMesh(faces, vertices, c.target, 7, true);
        ASSERT_EQ(faces.size(), before.size());
        EXPECT_EQ(vertices.size(), vertexCount);
        for (std::size_t i = 0; i < faces.size(); ++i)
            EXPECT_EQ(faces[i].X + 100 * faces[i].Y + 10000 * faces[i].Z,
                      before[i].X + 100 * before[i].Y + 10000 * before[i].Z);
    }
}

TEST(MeshSimplify, SmallestTargetKeepsTheOutline) {
    // Four faces are the least a square with one inner vertex can have; the corners stay.
    TFaces faces;
    TVertices vertices;
    flatGrid(6, 2.5f, -50, 40, faces, vertices);
    faces.push_back({0, 1, 999}); // a face naming no vertex is dropped, never followed
    reduceMesh(faces, vertices, 4, 7, false);
    expectCleanMesh(faces, vertices);
    EXPECT_EQ(faces.size(), 4U);
    EXPECT_EQ(vertices.size(), 5U);
    double area = 0;
    for (const TPoint3i& f : faces)
        area += signedArea(vertices, f);
    EXPECT_NEAR(area, 15 * 15, 1e-3);
}

} // namespace
} // namespace kvp
