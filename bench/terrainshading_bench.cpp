// The 3D viewer's terrain shading of a 2000 × 2000 grid: the slope picture (smoothing with the
// 7 × 7 kernel, the aspect classes and their picture) and the surface colours of every cell,
// against gdaldem hillshade of the same grid as a GeoTIFF in the same run.
#include "common/data/suitestate.h"
#include "viewer3d/core/terrainedit.h"
#include "viewer3d/core/terrainpicture.h"
#include "viewer3d/core/terrainshading.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int side = 2000;

// One grid, built at the first call and handed out const, so that each benchmark works on the same
// heights; a benchmark that changes them must take a copy.
const kvp::TGrd& benchGrid() {
    static const kvp::TGrd grid = [] {
        kvp::TGrd g;
        g.CreateBase(side, side, 600000, 6200000, 1, -9999);
        g.null = -9999;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c)
                g.pts[std::size_t(r)][std::size_t(c)] = float(50 + 20 * std::sin(r / 97.0) * std::cos(c / 61.0) + (r % 7) * 0.1);
        // One cell without data in the middle, so that the code under test also meets a missing
        // height.
        g.pts[1000][1000] = -9999;
        // Bounds set by hand: the formula gives 50 ± 20 plus at most 0.6, that is 30 to 70.6. They
        // must be widened if the formula changes.
        g.minz = 29;
        g.maxz = 71;
        return g;
    }();
    return grid;
}

void BM_SlopePicture(benchmark::State& state) {
    const kvp::TGrd& g = benchGrid();
    for (auto _ : state) {
        // The whole grid is copied first because the smoothing returns heights alone; the copy is
        // part of the time.
        kvp::TGrd smoothed = g;
        smoothed.pts = kvp::viewer3d::SmoothedHeights(g, 7);
        const auto picture = kvp::viewer3d::ColourGridPicture(kvp::viewer3d::AspectColours(smoothed));
        benchmark::DoNotOptimize(picture.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_SlopePicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SurfaceColours(benchmark::State& state) {
    const kvp::TGrd& g = benchGrid();
    kvp::viewer3d::TerrainLayers layers;
    layers.init(g);
    layers.clearShade();
    // Some shaded cells on the diagonal and some marked ones in row 100, so that the layers are
    // not empty.
    for (int r = 0; r < side; r += 3) layers.shade[layers.at(r, r)] = 65535;
    for (int c = 0; c < side; c += 5) layers.mark(100, c) = 255;
    for (auto _ : state) {
        kvp::viewer3d::RgbaPicture pic(side, side);
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c)
                pic.at(c, side - 1 - r) = kvp::viewer3d::PixelOfColour(kvp::viewer3d::SurfaceColour(layers, r, c));
        benchmark::DoNotOptimize(pic.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_SurfaceColours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_GdaldemHillshade(benchmark::State& state) {
    QTemporaryDir dir;
    // The reset comes first, since the coordinate system and zone set next must still stand when
    // the grid is saved.
    kvp::resetSuite();
    kvp::suite().coordSystem = QStringLiteral("UTM");
    kvp::suite().utmZone = QStringLiteral("32");
    kvp::gridNoData = -9999;
    const QString in = dir.filePath(QStringLiteral("grid.tif")), out = dir.filePath(QStringLiteral("shade.tif"));
    if (benchGrid().saveNewTiffFile(in) != kvp::GridStatus::Ok) {
        state.SkipWithError("the grid could not be written");
        return;
    }
    for (auto _ : state)
        if (QProcess::execute(QStringLiteral("gdaldem"), {QStringLiteral("hillshade"), QStringLiteral("-q"), in, out}) != 0) {
            // SkipWithError does not leave the loop by itself, so the break is needed.
            state.SkipWithError("gdaldem did not run");
            break;
        }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_GdaldemHillshade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
