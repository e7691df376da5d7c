// Smoothing against a direct two-dimensional sum, holes left alone, the reset from the backup,
// and the aspect classes of planes against gdaldem aspect of the same grids.
#include "viewer3d/core/terrainshading.h"

#include "common/data/suitestate.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/terrainedit.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Builds a test grid with row 0 in the south, asking height(row, column) row by row, so a seeded
// generator gives the same grid on each run. The arguments name columns first, the callback takes
// the row first.
TGrd makeGrid(int cols, int rows, const std::function<float(int, int)>& height) {
    TGrd g;
    g.CreateBase(cols, rows, 600000, 6200000, 2, -9999);
    g.null = -9999;
    // The range starts inverted so that the first real height sets both ends. Holes are stored but
    // skipped below; otherwise a single one would pull minz down to -9999.
    g.minz = 1e9f;
    g.maxz = -1e9f;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const float v = height(r, c);
            g.pts[std::size_t(r)][std::size_t(c)] = v;
            if (v == -9999) continue;
            g.minz = std::min(g.minz, v);
            g.maxz = std::max(g.maxz, v);
        }
    return g;
}

} // namespace

TEST(TerrainShading, SmoothingMatchesTheDirectSumAndKeepsTheBorder) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> d(0, 50);
    const TGrd g = makeGrid(23, 17, [&](int, int) { return d(rng); });
    for (int size : {5, 7, 9}) {
        const auto out = SmoothedHeights(g, size);
        int n = size;
        // The kernel is a flat n by n table, row after row, so weight (a, b) sits at a * n + b.
        // The sum below does not divide by the total weight, so the weights are expected to add up
        // to 1.
        const std::vector<double> k = GaussKernel(n, 2);
        const int half = n / 2;
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c) {
                double expected = g.pts[std::size_t(r)][std::size_t(c)];
                // Only cells whose whole window fits in the grid are smoothed. For size 7 half is
                // 3, so rows 3 to 13 of 17 and columns 3 to 19 of 23 are summed; the other cells
                // must keep their own height.
                if (r >= half && r < g.height - half && c >= half && c < g.width - half) {
                    expected = 0;
                    for (int a = 0; a < n; ++a)
                        for (int b = 0; b < n; ++b)
                            expected += k[std::size_t(a * n + b)] * g.pts[std::size_t(r - half + a)][std::size_t(c - half + b)];
                }
                EXPECT_NEAR(out[std::size_t(r)][std::size_t(c)], expected, 1e-4) << size << " " << r << " " << c;
            }
    }
    // A grid smaller than the kernel is left as it is.
    const TGrd small = makeGrid(6, 6, [](int r, int c) { return float(r * c); });
    EXPECT_EQ(SmoothedHeights(small, 7), small.pts);
}

TEST(TerrainShading, SmoothingLeavesHolesOutAndResetRestoresExactly) {
    // Flat 10 with two holes: every height stays 10, the holes stay no-data.
    TGrd g = makeGrid(20, 20, [](int r, int c) { return (r == 8 && c == 8) || (r == 9 && c == 12) ? -9999.f : 10.f; });
    // The layers are sized from the grid, and the editor works on this same pair, so init comes
    // before the editor is used.
    TerrainLayers layers;
    layers.init(g);
    TerrainEditor editor(g, layers, QStringLiteral("NE"));
    // The window of cell (8, 10) covers rows 5 to 11 and columns 7 to 13 and so takes in both
    // holes. If -9999 were weighed in as a height, or its weight merely dropped without making up
    // for it, the result would move away from 10.
    smoothTerrain(editor, g, 7);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            const float v = g.pts[std::size_t(r)][std::size_t(c)];
            if ((r == 8 && c == 8) || (r == 9 && c == 12))
                EXPECT_EQ(v, -9999);
            else
                EXPECT_FLOAT_EQ(v, 10) << r << " " << c;
        }

    // A bumpy terrain, an edit pending: smoothing accepts it first, the reset gives back exactly
    // the heights before smoothing, edit included.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> d(0, 20);
    TGrd h = makeGrid(30, 25, [&](int, int) { return d(rng); });
    TerrainLayers hl;
    hl.init(h);
    TerrainEditor he(h, hl, QStringLiteral("NE"));
    he.setTerrainZ(0, 0, 5, 0, 3, false, true, BrushAction::Add);
    // Copied after the edit and before the smoothing: this is the state the backup has to hold.
    const auto edited = h.pts;
    smoothTerrain(he, h, 5);
    // Makes sure the smoothing changed something, since otherwise the comparison after the reset
    // would pass without proving anything.
    EXPECT_NE(h.pts, edited);
    EXPECT_EQ(hl.mark(13, 16), noMark); // accepted
    // The reset has to give back stored heights, not computed ones, which is why the comparison is
    // exact and has no tolerance.
    restoreFromBackup(h, hl);
    EXPECT_EQ(h.pts, edited);
}

TEST(TerrainShading, AspectClassesOfPlanesAgreeWithGdaldem) {
    // Without gdaldem the class colours are still checked; only the comparison with its aspect
    // angles drops out.
    const bool gdal = !QStandardPaths::findExecutable(QStringLiteral("gdaldem")).isEmpty();
    QTemporaryDir tmp;
    resetSuite();
    suite().coordSystem = QStringLiteral("UTM");
    suite().utmZone = QStringLiteral("32");
    // One plane for each of the eight directions. A plane faces the way it falls, and the angle
    // runs clockwise from north: 100 + r - c falls towards the south and the east, so it faces
    // south-east at 135 degrees.
    struct Case {
        const char* faces;
        std::function<float(int, int)> height; // row grows north, column east
        double gdalAspect;
        int colour;
    };
    const std::vector<Case> cases = {
        {"north", [](int r, int) { return 100.f - r; }, 0, 255},
        {"north-east", [](int r, int c) { return 100.f - r - c; }, 45, 65535},
        {"east", [](int, int c) { return 100.f - c; }, 90, 16711680},
        {"south-east", [](int r, int c) { return 100.f + r - c; }, 135, 32768},
        {"south", [](int r, int) { return 100.f + r; }, 180, 128},
        {"south-west", [](int r, int c) { return 100.f + r + c; }, 225, 8388736},
        {"west", [](int, int c) { return 100.f + c; }, 270, 16776960},
        {"north-west", [](int r, int c) { return 100.f - r + c; }, 315, 32896},
    };
    for (const Case& k : cases) {
        const TGrd g = makeGrid(12, 10, k.height);
        const auto colours = AspectColours(g);
        // The outermost rows and columns are left out because their cells lack neighbours on one
        // side; the check after the loop expects such a border cell to be 0.
        for (int r = 1; r < 9; ++r)
            for (int c = 1; c < 11; ++c) EXPECT_EQ(colours[std::size_t(r)][std::size_t(c)], k.colour) << k.faces;
        EXPECT_EQ(colours[0][5], 0);
        if (!gdal) continue;
        // Set to the value makeGrid uses for holes before the grid is written.
        gridNoData = -9999;
        const QString in = tmp.filePath(QStringLiteral("%1.tif").arg(k.faces));
        const QString out = tmp.filePath(QStringLiteral("%1_aspect.tif").arg(k.faces));
        ASSERT_EQ(g.saveNewTiffFile(in), GridStatus::Ok);
        QProcess p;
        p.start(QStringLiteral("gdaldem"), {QStringLiteral("aspect"), QStringLiteral("-q"), in, out});
        ASSERT_TRUE(p.waitForFinished(60000));
        TGrd a;
        ASSERT_EQ(a.Loadfromfile(out), GridStatus::Ok);
        // The aspect is the same all over a plane, so this comparison does not depend on the row
        // order of the reloaded grid.
        for (int r = 1; r < 9; ++r)
            for (int c = 1; c < 11; ++c) EXPECT_NEAR(a.pts[std::size_t(r)][std::size_t(c)], k.gdalAspect, 1e-3) << k.faces;
    }
    // Flat ground has no class; a block with a hole has none either.
    const auto flat = AspectColours(makeGrid(5, 5, [](int, int) { return 3.f; }));
    EXPECT_EQ(flat[2][2], 0);
    // The hole at (1, 1) belongs to the three by three block around (2, 2) but not to the one
    // around (3, 3), which covers rows and columns 2 to 4. There the ground rises to the north, so
    // the cell gets the south class, 128.
    const auto holed = AspectColours(makeGrid(5, 5, [](int r, int c) { return r == 1 && c == 1 ? -9999.f : float(r); }));
    EXPECT_EQ(holed[2][2], 0);
    EXPECT_EQ(holed[3][3], 128);
}

TEST(TerrainShading, SurfaceColourPrefersTheMarkThenTheShade) {
    const TGrd g = makeGrid(4, 4, [](int, int) { return 1.f; });
    TerrainLayers l;
    l.init(g);
    // With neither mark nor shade the cell has the default colour.
    EXPECT_EQ(SurfaceColour(l, 1, 1), 16777215);
    l.clearShade();
    l.shade[l.at(1, 1)] = 65535;
    EXPECT_EQ(SurfaceColour(l, 1, 1), 65535);
    // The shade of 65535 is still in place here, so reading 255 shows that the mark wins over it.
    l.mark(1, 1) = 255;
    EXPECT_EQ(SurfaceColour(l, 1, 1), 255);
    // Row and column 9 lie beyond the 4 by 4 grid and must give the default colour, not a read
    // past the layers.
    EXPECT_EQ(SurfaceColour(l, 9, 9), 16777215); // outside
}
