/*
 * Checks the convex hull through the drawing, where selected points go in and the result comes
 * back as a value, a message and newly written points, and directly on bare coordinates. Solids
 * are compared by face count and volume; points on a line or in a plane have their own expected
 * results.
 */
#include "editor/calc/terrain/convexhull.h"

#include "editor/procedures/tests/commandfake.h"

#include "common/data/numformat.h"

namespace kvp::test {
namespace {

class ConvexHullTest : public CommandTest {};

TEST_F(ConvexHullTest, FacesAndVolumeOfSolidsWithInnerAndHeightlessPoints) {
    struct Case {
        std::vector<std::array<double, 3>> pts;
        // Triangles of a closed hull: 2 × corners − 4, so 4 for a tetrahedron and 12 for a box;
        // inner points add none.
        int faces;
        double volume;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 4, 1.0 / 6},
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
          {0.5, 0.5, 0.5}, {0.2, 0.7, 0.4}},
         12, 1.0},
        {{{100, 200, 10}, {104, 200, 10}, {104, 203, 10}, {100, 203, 10}, {100, 200, 12}, {104, 200, 12},
          {104, 203, 12}, {100, 203, 12}},
         12, 24.0},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so points and messages left from one would count in the
        // next.
        resetDrawing();
        cmd.messages.clear();
        for (const auto& p : c.pts)
            point("1", "P0", p[0], p[1], p[2])->selected = true;
        point("99", "P0", 500, 500)->selected = true; // no height: left out
        // Taken after the input points are in, so the difference counts only what the hull writes:
        // 48 points for a box.
        const int before = d.pointCount;
        const Hull hull = convexHull3D(d);
        EXPECT_EQ(int(hull.faces.size()), c.faces);
        EXPECT_EQ(d.pointCount - before, 4 * c.faces);
        EXPECT_NEAR(hull.volume, c.volume, 1e-9);
        EXPECT_EQ(cmd.messages, QStringList{QStringLiteral("Vol = ") + FormatCoord(c.volume)});
        // Every written corner is a hull corner, never the inner or the heightless point.
        const auto all = points();
        for (std::size_t i = std::size_t(before); i < all.size(); ++i) {
            EXPECT_NE(all[i]->zp, undefReal);
            // Testing x alone is enough: no hull corner in the cases has x 0.5 or 0.2.
            EXPECT_NE(all[i]->xp, 0.5);
            EXPECT_NE(all[i]->xp, 0.2);
        }
    }
}

TEST_F(ConvexHullTest, LineGivesTheMessageAndPlaneTwoOppositeTriangles) {
    for (const auto& p : std::vector<std::array<double, 3>>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}})
        point("1", "P0", p[0], p[1], p[2])->selected = true;
    EXPECT_TRUE(convexHull3D(d).collinear);
    EXPECT_EQ(cmd.messages, QStringList{QStringLiteral("Alle punkter er i samme plan/linie!")});

    const Hull flat = convexHull({{0, 0, 5}, {4, 0, 5}, {4, 3, 5}, {0, 3, 5}});
    ASSERT_EQ(flat.faces.size(), 2u);
    // The same triangle in both windings, so the volume is exactly zero; corner 3 is in neither
    // face.
    EXPECT_EQ(flat.faces[0], (std::array<int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(flat.faces[1], (std::array<int32_t, 3>{2, 1, 0}));
    EXPECT_EQ(flat.volume, 0);
}

} // namespace
} // namespace kvp::test
