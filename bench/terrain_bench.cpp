// Triangulation: a million random points through the command's path (the 0.01 duplicate
// test over the whole list, the first edge, the constrained Delaunay front), and the
// whole command, objects written into the drawing, on a smaller drawing. Contours: the lines
// of a 2000 × 2000 grid's triangles, and gdal_contour of the same grid as a GeoTIFF at the
// same levels in the same run (its lines kept in memory), to compare the two rates.
#include "editor/calc/terrain/delaunay.h"
#include "editor/calc/terrain/nearpointindex.h"
#include "editor/calc/terrain/tests/gdalgrid.h"
#include "editor/calc/terrain/triangulation.h"

#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/heights.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The fixed seed gives the same points in every run, so timings compare the same work; both
// coordinates lie in [0, 10000).
std::vector<kvp::FrontPoint> randomPoints(int n) {
    QRandomGenerator random(42);
    std::vector<kvp::FrontPoint> p(static_cast<std::size_t>(n));
    for (auto& q : p)
        q = {random.bounded(10000.0), random.bounded(10000.0)};
    return p;
}

// Times the way from raw points to faces: merging near positions, choosing the first edge and
// running the front. The coordinate copies and the kept list are made inside the loop and count in
// the time.
void BM_TriangulatePoints(benchmark::State& state) {
    const auto input = randomPoints(int(state.range(0)));
    std::size_t faces = 0;
    for (auto _ : state) {
        std::vector<double> xs(input.size()), ys(input.size());
        for (std::size_t i = 0; i < input.size(); ++i) {
            xs[i] = input[i].x;
            ys[i] = input[i].y;
        }
        // Entry i holds the place of point i's representative among the kept points, so a point is
        // itself kept when its entry equals the number kept so far. With entries 0, 1, 0, 2 the
        // third point is dropped (0 against a count of 2) and the fourth is kept as number 2.
        const std::vector<int32_t> keptAt = kvp::mergeNearPositions(xs, ys, 0.01);
        std::vector<kvp::FrontPoint> kept;
        kept.reserve(input.size());
        for (std::size_t i = 0; i < input.size(); ++i)
            if (keptAt[i] == int32_t(kept.size())) kept.push_back(input[i]);
        // The first edge runs from point 0 to its nearest neighbour more than 0.1 away: dd is a
        // squared distance, so a point 0.05 off gives 0.0025 and is passed over. second stays -1
        // when no point qualifies.
        int32_t second = -1;
        double best = 0;
        for (std::size_t i = 1; i < kept.size(); ++i) {
            const double dx = kept[i].x - kept[0].x, dy = kept[i].y - kept[0].y, dd = dx * dx + dy * dy;
            if (dd > 0.01 && (second < 0 || dd < best)) {
                best = dd;
                second = int32_t(i);
            }
        }
        faces = kvp::triangulateFront(kept, {}, 0, second, 1e12).size();
        benchmark::DoNotOptimize(faces);
    }
    state.counters["faces"] = double(faces);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriangulatePoints)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TriangulateCommand(benchmark::State& state) {
    kvp::DrawingState& d = kvp::drawing();
    const auto input = randomPoints(int(state.range(0)));
    for (auto _ : state) {
        // The drawing is rebuilt untimed for each round, because the command writes its objects
        // into it and a second round would otherwise start from the first one's result.
        state.PauseTiming();
        kvp::resetDrawing();
        kvp::punkttype* after = nullptr;
        int i = 0;
        for (const auto& p : input) {
            d.curPktnr = QString::number(++i);
            d.curPkode = QStringLiteral("P0");
            d.curX = p.x;
            d.curY = p.y;
            d.curZ = 1;
            kvp::newPoint(d, after);
            after->selected = true;
            ++d.selCount;
        }
        kvp::TriangulationOptions o;
        // The points lie in a square of side 10000, whose diagonal is about 14142, so no side
        // between two of them comes near this limit.
        o.maxSideText = QStringLiteral("100000");
        state.ResumeTiming();
        benchmark::DoNotOptimize(kvp::triangulateSelection(d, o));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriangulateCommand)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A rolling terrain of 2000 × 2000 cells of 1 m, heights 0 … about 100; levels every 5 m.
constexpr double contourInterval = 5;
// Holds one terrain in two forms: triangles for contourLines and a GeoTIFF for the external tool.
// dir is a member because QTemporaryDir deletes its directory, and grid.tif with it, when it is
// destroyed.
struct ContourGrid {
    kvp::test::TerrainRaster raster{2000, 2000, 500000, 6100000, 1};
    std::vector<float> heights;
    std::vector<kvp::XYZType> vertices;
    std::vector<kvp::TriangleType> faces;
    QTemporaryDir dir;
    QString tif;
    bool written = false;
    ContourGrid() {
        heights = kvp::test::sampleRaster(raster, [](double x, double y) {
            const double u = x - 500000, v = y - 6100000;
            // The waves give 50 ± 25 ± 15 and the slope adds up to about 10 at u = 2000, so the
            // heights lie between about 10 and 100.
            return 50 + 25 * std::sin(u / 150) * std::cos(v / 110) + 15 * std::sin((u + v) / 37) + 0.005 * u;
        });
        kvp::test::rasterTriangles(raster, heights, vertices, faces);
        tif = dir.filePath(QStringLiteral("grid.tif"));
        written = kvp::test::writeGeoTiff(tif, raster, heights);
    }
};
// Built at the first call and shared by both contour benchmarks, so a run that filters them out
// does not pay for the grid.
ContourGrid& contourGrid() {
    static ContourGrid grid;
    return grid;
}

void BM_ContoursOfGridTriangles(benchmark::State& state) {
    const ContourGrid& g = contourGrid();
    double zmin = 1e9, zmax = -1e9;
    for (const auto& v : g.vertices) {
        zmin = std::min(zmin, v.z);
        zmax = std::max(zmax, v.z);
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = kvp::contourLines(g.vertices, g.faces, zmin, zmax, contourInterval, 0, 0).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    state.SetItemsProcessed(state.iterations() * int64_t(g.faces.size()));
}
BENCHMARK(BM_ContoursOfGridTriangles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tool runs as a process of its own, so its start and its reading of the GeoTIFF are in the
// time, and wall-clock time is needed to see its work. The items are the triangle count of the
// other contour benchmark, which makes the two rates comparable.
void BM_GdalContourOfTheSameGrid(benchmark::State& state) {
    const ContourGrid& g = contourGrid();
    if (!g.written) {
        state.SkipWithError("gdal_translate missing");
        return;
    }
    for (auto _ : state) {
        const auto out = kvp::test::runTool(QStringLiteral("gdal_contour"),
                                            {QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("Memory"),
                                             QStringLiteral("-i"), QString::number(contourInterval), g.tif,
                                             QStringLiteral("contours")},
                                            600000);
        if (!out) {
            state.SkipWithError("gdal_contour failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(g.faces.size()));
}
BENCHMARK(BM_GdalContourOfTheSameGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
