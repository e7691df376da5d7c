/*
 * Smooths heights, finds the cells of a height interval, and colours cells by the direction their
 * slope faces. The two background starters copy the grid, compute on that copy in TerrainJobs, and
 * touch the editor and the live grid only in the finish step on the starting thread. Smoothed
 * heights go in by a fixed order, with or without a job: reset the editor, replace the heights,
 * set terrainChanged.
 */
#include "viewer3d/core/terrainshading.h"

#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/terrainedit.h"
#include "viewer3d/core/terrainjobs.h"

#include <cmath>
#include <memory>

namespace kvp::viewer3d {

std::vector<std::vector<float>> SmoothedHeights(const TGrd& grid, int size) {
    std::vector<std::vector<float>> out = grid.pts;
    int n = size;
    const std::vector<double> kernel = GaussKernel(n, 2.0);
    const int half = n / 2;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            platform::logWrite(QStringLiteral("%1 %2 %3").arg(a).arg(b).arg(kernel[std::size_t(a * n + b)]));
    const int rows = grid.height, cols = grid.width;
    // A grid smaller than the kernel in either direction comes back unchanged.
    if (rows < n || cols < n) return out;
    // The kernel is the product of one weight per row and one per column (its row sums), so the
    // weighted sums are taken along the rows and then along the columns, for the heights and for
    // the weights of the cells that have one.
    std::vector<double> w(std::size_t(n), 0);
    // A constant factor in these weights does no harm, since it cancels when the sum is divided by
    // the summed weights. Two passes cost 10 products a cell for size 5 where the full kernel
    // costs 25.
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) w[std::size_t(a)] += kernel[std::size_t(a * n + b)];
    const std::size_t stride = std::size_t(cols);
    std::vector<double> sum(std::size_t(rows) * stride, 0), weight(std::size_t(rows) * stride, 0);
    std::vector<unsigned char> data(std::size_t(rows) * stride);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) data[std::size_t(r) * stride + std::size_t(c)] = grid.IsNoData(grid.pts[std::size_t(r)][std::size_t(c)]) ? 0 : 1;
    // This pass also covers the top and bottom rows, because the next one reads up to half rows
    // beyond its target.
    for (int r = 0; r < rows; ++r) {
        const float* row = grid.pts[std::size_t(r)].data();
        const unsigned char* d = &data[std::size_t(r) * stride];
        for (int c = half; c < cols - half; ++c) {
            double s = 0, ws = 0;
            for (int b = 0; b < n; ++b) {
                const int cc = c - half + b;
                // A hole adds neither height nor weight. With weights 0.25, 0.5, 0.25 and heights
                // 10, 16, hole, the sum is 10.5 and the weight 0.75, which gives 14 rather than a
                // value pulled towards the no-data number.
                if (!d[cc]) continue;
                s += w[std::size_t(b)] * row[cc];
                ws += w[std::size_t(b)];
            }
            sum[std::size_t(r) * stride + std::size_t(c)] = s;
            weight[std::size_t(r) * stride + std::size_t(c)] = ws;
        }
    }
    // Cells nearer the edge than half keep their height: for size 5 a border two cells wide.
    for (int r = half; r < rows - half; ++r) {
        float* target = out[std::size_t(r)].data();
        for (int c = half; c < cols - half; ++c) {
            if (!data[std::size_t(r) * stride + std::size_t(c)]) continue; // a hole stays a hole
            double s = 0, ws = 0;
            for (int a = 0; a < n; ++a) {
                const std::size_t k = std::size_t(r - half + a) * stride + std::size_t(c);
                s += w[std::size_t(a)] * sum[k];
                ws += w[std::size_t(a)] * weight[k];
            }
            if (ws > 0) target[c] = float(s / ws);
        }
    }
    return out;
}

void smoothTerrain(TerrainEditor& editor, TGrd& grid, int size) {
    // Computed before the reset, so it starts from the heights as they stand at the call.
    std::vector<std::vector<float>> smoothed = SmoothedHeights(grid, size);
    editor.resetDHM();
    grid.pts = std::move(smoothed);
    editor.terrainChanged = true;
}

bool startSmoothing(TerrainJobs& jobs, TerrainEditor& editor, TGrd& grid, int size, std::function<void()> done) {
    // Asked before the copy, so a refused start does not duplicate the grid.
    if (jobs.busy()) return false;
    // The worker reads this copy and never the live grid. Sharing it by pointer lets the
    // std::function be copied without copying the heights.
    auto copy = std::make_shared<const TGrd>(grid);
    return jobs.start<std::vector<std::vector<float>>>([copy, size] { return SmoothedHeights(*copy, size); },
                                                       [&editor, &grid, done](std::vector<std::vector<float>> heights) {
                                                           // The editor and the grid are captured by reference
                                                           // and must still exist when the job finishes.
                                                           editor.resetDHM();
                                                           grid.pts = std::move(heights);
                                                           editor.terrainChanged = true;
                                                           if (done) done();
                                                       });
}

bool startIntervalPaint(TerrainJobs& jobs, TerrainEditor& editor, const TGrd& grid, float minZ, float maxZ,
                        std::function<void()> done) {
    if (jobs.busy()) return false;
    // Equal limits pass this test but paint nothing, as the comparison in the job excludes both
    // ends.
    if (maxZ < minZ) {
        platform::showError(QString(), QStringLiteral("Min. værdi er større end Max. værdi"));
        return false;
    }
    auto copy = std::make_shared<const TGrd>(grid);
    return jobs.start<std::vector<CellPos>>(
        [copy, minZ, maxZ] {
            std::vector<CellPos> cells;
            for (int r = 0; r < copy->height; ++r)
                for (int c = 0; c < copy->width; ++c) {
                    const float v = copy->pts[std::size_t(r)][std::size_t(c)];
                    // For 10 to 20, a cell at exactly 10 or 20 is left out.
                    if (!copy->IsNoData(v) && v > minZ && v < maxZ) cells.push_back({r, c});
                }
            return cells;
        },
        [&editor, done](std::vector<CellPos> cells) {
            editor.paintCells(cells);
            if (done) done();
        });
}

void restoreFromBackup(TGrd& grid, const TerrainLayers& layers) {
    // Without a backup the grid is left alone. If the sizes differ, just the common part is
    // restored; the backup itself is kept.
    if (layers.backup.empty()) return;
    for (int r = 0; r < grid.height && r < layers.rows; ++r)
        for (int c = 0; c < grid.width && c < layers.columns; ++c)
            grid.pts[std::size_t(r)][std::size_t(c)] = layers.backup[layers.at(r, c)];
}

int AspectClassColour(double gx, double gy) {
    // Level ground has no direction and gets 0, which ColourGridPicture turns transparent.
    if (gx == 0 && gy == 0) return 0;
    // atan2 also for gx = 0: a slope facing straight north or south has its own class.
    const double d = std::atan2(gx, gy) * 180 / M_PI;
    // With gx as the first argument, 0 degrees is north, 90 east and −90 west, so south lies at
    // both ends of the range and needs two tests. Equal positive gx and gy give 45, north-east.
    if (d > -22.5 && d <= 22.5) return 255;           // north: red
    if (d > 22.5 && d < 67.5) return 65535;           // north-east: yellow
    if (d >= 67.5 && d < 112.5) return 16711680;      // east: blue
    if (d >= 112.5 && d < 157.5) return 32768;        // south-east: green
    if (d >= 157.5 || d <= -157.5) return 128;        // south: maroon
    if (d > -157.5 && d <= -112.5) return 8388736;    // south-west: purple
    if (d > -112.5 && d <= -67.5) return 16776960;    // west: aqua
    return 32896;                                     // north-west: olive
}

std::vector<std::vector<int>> AspectColours(const TGrd& grid) {
    const int rows = grid.height, cols = grid.width;
    std::vector<std::vector<int>> out(std::size_t(std::max(rows, 0)), std::vector<int>(std::size_t(std::max(cols, 0)), 0));
    // Border cells lack a full ring of neighbours and keep 0.
    for (int r = 1; r < rows - 1; ++r) {
        const float* s = grid.pts[std::size_t(r - 1)].data();
        const float* m = grid.pts[std::size_t(r)].data();
        const float* n = grid.pts[std::size_t(r + 1)].data();
        for (int c = 1; c < cols - 1; ++c) {
            bool hole = false;
            for (int k = -1; k <= 1 && !hole; ++k)
                hole = grid.IsNoData(s[c + k]) || grid.IsNoData(m[c + k]) || grid.IsNoData(n[c + k]);
            // One hole among the nine cells is enough to leave the colour at 0.
            if (hole) continue;
            // South minus north, so a positive gy means the ground falls towards the north. South
            // row 12, middle 10 and north 8 give gy = 48 − 32 = 16 and gx = 0: red. The sums are
            // not scaled by cell size, as just their direction is used.
            const double gy = (double(s[c - 1]) + 2.0 * s[c] + s[c + 1]) - (double(n[c - 1]) + 2.0 * n[c] + n[c + 1]);
            const double gx = (double(s[c - 1]) + 2.0 * m[c - 1] + n[c - 1]) - (double(s[c + 1]) + 2.0 * m[c + 1] + n[c + 1]);
            out[std::size_t(r)][std::size_t(c)] = AspectClassColour(gx, gy);
        }
    }
    return out;
}

int SurfaceColour(const TerrainLayers& layers, int row, int column) {
    if (row < 0 || column < 0 || row > layers.rows || column > layers.columns || layers.editMarks.empty())
        return 16777215;
    const std::size_t k = layers.at(row, column);
    // A mark hides the shade, the same precedence as in PlanPicture.
    if (layers.editMarks[k] != noMark) return layers.editMarks[k];
    if (layers.hasShade() && layers.shade[k] >= 1) return layers.shade[k];
    return 16777215;
}

} // namespace kvp::viewer3d
