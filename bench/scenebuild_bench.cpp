// 3D scene building: a generated catalogue of 1,000,000 records (point clouds, single boxes,
// lines and faces by a 3D code table) from its lines to the built scene model, in records/s.
#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "viewer3d/core/scenebuilder.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>
#include <random>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Writes `r` to all three of r1, r2 and r3; only the cloud points of the catalogue pass one, the
// other records keep undefReal.
QString pointLine(int number, const QString& code, double y, double x, double z, double r = undefReal) {
    PointFields f;
    f.number = QString::number(number);
    f.code = code;
    f.origin = QStringLiteral("-");
    f.y = y, f.x = x, f.z = z;
    f.r1 = r, f.r2 = r, f.r3 = r;
    return FormatPointRecordFixed(f);
}

// Blocks of 90: 60 cloud points of two codes, 5 boxes, 10 line nodes (lines of 5), 15 face
// nodes (squares of 5).
const QStringList& catalogue() {
    static const QStringList lines = [] {
        QStringList l;
        l.reserve(1000000);
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> d(-1000, 1000), h(0, 80);
        int n = 0;
        // Only whole blocks are added, so the list ends at 11,112 * 90 = 1,000,080 records; the
        // rates below use its real size.
        while (l.size() < 1000000) {
            const double y = 600000 + d(rng), x = 6200000 + d(rng);
            for (int i = 0; i < 60; ++i)
                l << pointLine(++n, i % 2 ? QStringLiteral("300.0") : QStringLiteral("301.0"), y + i * 0.1, x, h(rng), 100);
            for (int i = 0; i < 5; ++i) l << pointLine(++n, QStringLiteral("102.0"), y - i, x - i, h(rng));
            // The fifth and tenth nodes carry .9 instead of .1, which parts the ten nodes into two
            // lines.
            for (int j = 0; j < 10; ++j) l << pointLine(++n, j == 4 || j == 9 ? QStringLiteral("201.9") : QStringLiteral("201.1"), y + j, x, 5);
            // The fifth corner repeats the first to close the square, and 10 * k sets the three
            // squares side by side, at y + 0, 10 and 20.
            const double sq[][2] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}};
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 5; ++i)
                    l << pointLine(++n, i == 4 ? QStringLiteral("140.8") : QStringLiteral("140.1"), y + sq[i][0] + 10 * k, x + sq[i][1], 2);
        }
        return l;
    }();
    return lines;
}

void BM_SceneBuild(benchmark::State& state) {
    suite().axisOrder = QStringLiteral("NW");
    suite().codeSystemType = 3;
    const QStringList& lines = catalogue();
    auto table = std::make_unique<Code3DTable>();
    // Entries are added for the two cloud codes alone; 102, 201 and 140 get none here.
    for (const char* code : {"300", "301"}) {
        table_data_3d e = Code3DTable::defaultEntry(table->count() + 1);
        e.mat_type = QStringLiteral("POINT");
        e.mat_code = QString::fromLatin1(code);
        e.mat_filename = QStringLiteral("-");
        table->append(e);
    }
    SceneBuildSettings settings;
    for (auto _ : state) {
        // A new model and frame each time, so no iteration builds on the scene of the one before.
        auto model = std::make_unique<SceneModel>();
        SceneFrame frame = EmptyFrame(600000, 6200000);
        const SceneBuildResult r = SceneBuilder(*model, *table, frame, settings).build(lines);
        benchmark::DoNotOptimize(r.numDataRecords);
        state.PauseTiming(); // freeing the scene is not part of building it
        // One cloud is expected for each of the codes 300 and 301, and no list may have run full;
        // otherwise the time would be that of an incomplete scene.
        if (model->count(SceneKind::PointCloud) != 2 || !r.fullLists.empty()) state.SkipWithError("scene not built");
        // Freed by hand while the clock is stopped; left to the end of the loop body, it would be
        // timed.
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * lines.size());
    // The library multiplies this kind of counter by the iterations itself, so it takes the
    // records of one build, unlike SetItemsProcessed above, which wants the total.
    state.counters["records/s"] = benchmark::Counter(double(lines.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace
