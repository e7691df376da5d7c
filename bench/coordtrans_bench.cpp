// trans43: the transformation program's catalogue command, UTM32N → DKTM2, on a generated
// catalogue of 1,000,000 points: the transform step alone beside PROJ's own
// proj_trans_generic on the same points, and the whole command (read, transform, write)
// beside cs2cs on the same points as text.
#include "bench/peerprogram.h"
#include "common/data/suitestate.h"
#include "common/geometry/reference_systems.h"
#include "platform/textfile.h"
#include "transform/core/cataloguetransform.h"
#include "transform/core/commands.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t pointCount = 1000000;

// The remainder steps 337.25 m along a column and the quotient, an integer division, picks the
// column, so the million points form a 1000 by 1000 grid. Point 2003 gives 6050000 + 3 * 337.25 +
// 2 * 0.125 = 6051012.0.
double North(std::size_t i) {
    return 6050000.0 + double(i % 1000) * 337.25 + double(i / 1000) * 0.125;
}
// The quotient takes the large step here: point 2003 gives 460000 + 2 * 250.5 + 3 * 0.375 =
// 460502.125.
double East(std::size_t i) {
    return 460000.0 + double(i / 1000) * 250.5 + double(i % 1000) * 0.375;
}

// The catalogue and the same points as cs2cs text (easting, northing, height), written once.
struct Files {
    QTemporaryDir dir;
    QString catalogue, text, output;
    Files() {
        catalogue = dir.filePath(QStringLiteral("utm32.pkt"));
        text = dir.filePath(QStringLiteral("utm32.txt"));
        output = dir.filePath(QStringLiteral("dktm2.pkt"));
        QByteArray pkt, txt;
        // A catalogue line is exactly 80 bytes with its CR LF, so the buffer never has to grow;
        // the text lines stay below 40.
        pkt.reserve(80 * pointCount);
        txt.reserve(40 * pointCount);
        char line[160];
        for (std::size_t i = 0; i < pointCount; ++i) {
            const double h = double(i % 97) * 0.5;
            std::snprintf(line, sizeof line, " 6 %-12zu K          %12.3f  %12.3f  %12.3f ----------\r\n", i, North(i),
                          East(i), h);
            pkt += line;
            // Easting comes first here, the axis order of EPSG:25832 that cs2cs expects, while the
            // catalogue line above has the northing first.
            std::snprintf(line, sizeof line, "%.3f %.3f %.3f\n", East(i), North(i), h);
            txt += line;
        }
        // Both files are flushed and closed when the constructor ends, before a benchmark can read
        // them.
        QFile a(catalogue), b(text);
        if (a.open(QIODevice::WriteOnly)) a.write(pkt);
        if (b.open(QIODevice::WriteOnly)) b.write(txt);
    }
};

// Built on the first call, which each benchmark makes ahead of its timed loop so that generating
// the files is not measured. The temporary folder is deleted with the static object at program
// exit.
Files& files() {
    static Files f;
    return f;
}

kvp::trans::TransformRequest UtmToDktm2() {
    kvp::trans::TransformRequest r;
    r.from = {QStringLiteral("UTM32N"), QStringLiteral("ETRS89"), QString()};
    r.to = {QStringLiteral("DKTM2"), QString(), QString()};
    return r;
}

void BM_TransformStep(benchmark::State& state) {
    std::vector<double> a(pointCount), b(pointCount), h(pointCount, 0.0);
    std::vector<std::uint8_t> ok(pointCount);
    const kvp::ReferenceSystem from{QStringLiteral("utm32n"), {}, {}}, to{QStringLiteral("dktm2"), {}, {}};
    for (auto _ : state) {
        // The arrays are refilled untimed because the transform works in place: a second round
        // would otherwise take DKTM2 coordinates for UTM ones. The northing goes in a, the easting
        // in b.
        state.PauseTiming();
        for (std::size_t i = 0; i < pointCount; ++i) {
            a[i] = North(i);
            b[i] = East(i);
        }
        state.ResumeTiming();
        kvp::TransformPointsBetweenSystems(from, to, pointCount, a.data(), b.data(), h.data(), ok.data());
        benchmark::DoNotOptimize(a.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pointCount));
}
BENCHMARK(BM_TransformStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjTransGeneric(benchmark::State& state) {
    PJ_CONTEXT* ctx = proj_context_create();
    // Created once outside the loop, so looking up the two systems is not part of the measured
    // time. Both have the axis order easting, northing, hence x holds the easting below.
    PJ* op = proj_create_crs_to_crs(ctx, "EPSG:25832", "EPSG:4094", nullptr);
    std::vector<double> x(pointCount), y(pointCount), z(pointCount, 0.0);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < pointCount; ++i) {
            x[i] = East(i);
            y[i] = North(i);
        }
        state.ResumeTiming();
        // The three arrays are overwritten with the results; the null pointer with zero stride and
        // count means that the points have no time coordinate.
        proj_trans_generic(op, PJ_FWD, x.data(), sizeof(double), pointCount, y.data(), sizeof(double), pointCount,
                           z.data(), sizeof(double), pointCount, nullptr, 0, 0);
        benchmark::DoNotOptimize(x.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pointCount));
    proj_destroy(op);
    proj_context_destroy(ctx);
}
BENCHMARK(BM_ProjTransGeneric)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatalogueCommand(benchmark::State& state) {
    Files& f = files();
    for (auto _ : state) {
        const kvp::trans::CatalogueOutcome o = kvp::trans::RunCatalogueCommand(UtmToDktm2(), f.catalogue, f.output);
        // A run counts only if the output was written and not one of the points was left
        // untransformed.
        if (!o.written || o.result.transformed != int64_t(pointCount)) state.SkipWithError("the command failed");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pointCount));
}
BENCHMARK(BM_CatalogueCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The command's work without the files: the lines already read, the output kept in memory.
void BM_CatalogueInMemory(benchmark::State& state) {
    Files& f = files();
    QFile in(f.catalogue);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const int threads = int(state.range(0));
    for (auto _ : state) {
        // The view points into bytes, which must therefore outlive the loop.
        const kvp::trans::CatalogueBytesResult r = kvp::trans::TransformCatalogueBytes(
            std::string_view(bytes.constData(), std::size_t(bytes.size())), UtmToDktm2(), {}, kvp::suite(), threads);
        benchmark::DoNotOptimize(r.bytes.constData());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pointCount));
}
// The argument is the thread count, 1 against 8. Wall-clock time is needed here, as the library's
// default CPU time covers the main thread only.
BENCHMARK(BM_CatalogueInMemory)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_Cs2csText(benchmark::State& state) {
    const std::string cs2cs = kvp::bench::find_on_path("cs2cs");
    if (cs2cs.empty()) {
        state.SkipWithError("cs2cs is not installed");
        return;
    }
    // Fetched after the check, so a machine without cs2cs does not generate the files for nothing.
    Files& f = files();
    const std::string out = f.dir.filePath(QStringLiteral("cs2cs.txt")).toStdString();
    for (auto _ : state)
        if (!kvp::bench::run_to_file({cs2cs, "EPSG:25832", "EPSG:4094", f.text.toStdString()}, out))
            state.SkipWithError("cs2cs failed");
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pointCount));
}
// The work happens in a child process, whose CPU time the library does not count by default; the
// measured time includes starting it.
BENCHMARK(BM_Cs2csText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
