/*
 * Finds the cells hidden from a viewpoint and raises a hollow in the terrain to the level where it
 * would overflow. The two shade functions differ only in which cells they try; both leave the
 * sight-line test to MarkHiddenCell and collect the result in a fresh grid. StartShadeJob runs
 * such a computation on its own copy of the heights, and its closing callback hands the result to
 * ApplyShade. FillHole takes no part in the jobs: it writes straight into the grid and the marks
 * it is given.
 */
#include "viewer3d/core/terrainvisibility.h"

#include "platform/debuglog.h"
#include "viewer3d/core/terrainedit.h"
#include "viewer3d/core/terrainjobs.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kvp::viewer3d {

namespace {

constexpr float startOffset = 0.1f;

// The bounds are tested before pts is indexed, so callers may pass cells off the grid. The extra
// last row and column count as outside.
bool dataCell(const TGrd& g, int r, int c) {
    return r >= 0 && c >= 0 && r < g.height && c < g.width && !g.IsNoData(g.pts[std::size_t(r)][std::size_t(c)]);
}

} // namespace

IntGrid VisibilityShade(const TGrd& grid, int row, int column, float observerHeight, int radius, int colour) {
    IntGrid shade(grid.height + 1, grid.width + 1, 0);
    // Squared in 64 bits, since a radius of 50000 already gives 2500000000, more than an int
    // holds.
    const long long r2 = (long long)radius * radius;
    for (int a = -radius; a <= radius; ++a)
        for (int b = -radius; b <= radius; ++b) {
            // With radius 5 the offset (3, 4) gives 25 and is skipped, while (3, 3) gives 18 and
            // is tested.
            if ((long long)a * a + (long long)b * b >= r2 || (a == 0 && b == 0)) continue;
            const int r = row + a, c = column + b;
            if (!dataCell(grid, r, c)) continue;
            MarkHiddenCell(grid, shade, r, c, row, column, observerHeight, startOffset, colour);
        }
    return shade;
}

IntGrid SunShadowShade(const TGrd& grid, int row, int column, float sunHeight, int colour) {
    IntGrid shade(grid.height + 1, grid.width + 1, 0);
    for (int r = 0; r < grid.height; ++r)
        for (int c = 0; c < grid.width; ++c)
            if (dataCell(grid, r, c) && (r != row || c != column))
                MarkHiddenCell(grid, shade, r, c, row, column, sunHeight, startOffset, colour);
    return shade;
}

void ApplyShade(TerrainLayers& layers, const IntGrid& shade) {
    layers.clearShade();
    // Only the overlap is copied, so layers and shade of different sizes never index past each
    // other.
    const int rows = std::min(layers.rows + 1, shade.rows), columns = std::min(layers.columns + 1, shade.columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) layers.shade[layers.at(r, c)] = shade.at(r, c);
}

bool StartShadeJob(TerrainJobs& jobs, TerrainLayers& layers, std::function<IntGrid(const TGrd&)> compute,
                   const TGrd& grid, std::function<void()> done) {
    // Asked before the copy, so a refused call does not pay for duplicating the grid.
    if (jobs.busy()) return false;
    // Shared ownership lets every copy of the closure use one grid, which lives until the last of
    // them is gone.
    auto copy = std::make_shared<const TGrd>(grid);
    return jobs.start<IntGrid>([copy, compute] { return compute(*copy); },
                               [&layers, done](IntGrid shade) {
                                   // layers is captured by reference and must outlive the job.
                                   ApplyShade(layers, shade);
                                   if (done) done();
                               });
}

bool FillHole(TGrd& grid, TerrainLayers& layers, int row, int column, int paintColour, int maxDistance,
              int precision) {
    // At 2 the tracing loop below still handles ring 1; at 1 it would not run at all.
    maxDistance = std::max(maxDistance, 2);
    precision = std::max(precision, 1);
    const int rows = grid.height, columns = grid.width;
    // Integer heights of every cell; no-data cells stand as walls, never as the spill.
    IntGrid heights(rows, columns, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float v = grid.pts[std::size_t(r)][std::size_t(c)];
            // With precision 5, 12.34 becomes 61.7 and is stored as 62, which reads back as 12.4.
            heights.at(r, c) = grid.IsNoData(v) ? 1 << 30 : int(std::lround(double(precision) * v));
        }
    FillTerrainSinks(heights);
    if (!heights.inside(row, column)) return false;
    platform::logWrite(QStringLiteral("grdValClick i,j,Z %1 %2 %3").arg(row).arg(column).arg(heights.at(row, column)));
    if (!IsTerrainSink(heights, row, column)) return false;
    platform::logWrite(QStringLiteral("min8"));
    // The cell and its neighbours are marked at the outset, which gives ring 1 something to trace
    // from.
    IntGrid painted(rows, columns, 0);
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (painted.inside(row + i, column + j)) painted.at(row + i, column + j) = 1;
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    // Calls f for the cells exactly k rows or columns away, whichever is larger, clipped to the
    // grid; k = 0 is the centre alone.
    auto forRing = [&](int k, auto&& f) {
        for (int r = row - k; r <= row + k; ++r)
            for (int c = column - k; c <= column + k; ++c)
                if (std::max(std::abs(r - row), std::abs(c - column)) == k && heights.inside(r, c)) f(r, c);
    };
    // Rings must go outward, since a cell is traced only if already marked. Its partner lies one
    // step nearer the centre: offset (3, -1) pairs with (2, 0).
    for (int k = 1; k < maxDistance; ++k)
        forRing(k, [&](int r, int c) {
            if (painted.at(r, c)) TraceFlowStep(heights, painted, 1, r - sign(r - row), c - sign(c - column), r, c);
        });
    // Equals height 2000 at any precision; neighbours that high, walls included, cannot become the
    // spill.
    int spill = 10000 * precision / 5;
    bool found = false;
    // Goes one ring further than the tracing, so cells just outside the last traced ring can be
    // the spill.
    for (int k = 1; k <= maxDistance; ++k)
        forRing(k, [&](int r, int c) {
            if (painted.at(r, c)) return;
            const bool touches = (painted.inside(r - 1, c) && painted.at(r - 1, c)) ||
                                 (painted.inside(r + 1, c) && painted.at(r + 1, c)) ||
                                 (painted.inside(r, c - 1) && painted.at(r, c - 1)) ||
                                 (painted.inside(r, c + 1) && painted.at(r, c + 1));
            if (touches && heights.at(r, c) < spill) {
                spill = heights.at(r, c);
                found = true;
            }
        });
    if (!found) return false;
    const float level = float(spill) / float(precision);
    platform::logWrite(QStringLiteral("minz %1").arg(double(level)));
    for (int k = 0; k < maxDistance; ++k)
        forRing(k, [&](int r, int c) {
            if (!painted.at(r, c)) return;
            float& v = grid.pts[std::size_t(r)][std::size_t(c)];
            // Tested before the mark is set, so a painted no-data cell gets neither colour nor
            // height.
            if (grid.IsNoData(v)) return;
            layers.mark(r, c) = paintColour;
            if (v < level) v = level;
        });
    // The loop only raises cells; this sets the centre to the level even if rounding put the level
    // slightly below it.
    grid.pts[std::size_t(row)][std::size_t(column)] = level;
    grid.maxz = std::max(grid.maxz, level);
    return true;
}

} // namespace kvp::viewer3d
