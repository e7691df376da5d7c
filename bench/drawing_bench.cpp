// Opening and saving a drawing's catalogue the way the editor does, through get_data and
// Save_win: points per second each way, and the resident memory a loaded point takes. The
// catalogue is generated (1 and 10 million points, as surveys give them: consecutive numbers,
// a handful of codes, one origin, millimetre coordinates, heights, some extra values) into the
// temporary folder. Run a Release build on one core, e.g.
//   taskset -c 2 ./drawing_bench --benchmark_counters_tabular=true
// The save writes the backup copy of the previous file first, as Save does.
#include "bench/surveypoints.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/drawingstate.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

using namespace kvp;

void setUpProject() {
    resetSuite();
    SuiteTables& s = suite();
    s.axisOrder = QStringLiteral("NE"); // UTM: xp the negated easting, yp the northing
    int n = 0;
    for (const char* code : {"4100", "BRØND", "K1", "K2", "SKEL"}) {
        table_type r = DefaultCodeRow();
        r.kode = QString::fromUtf8(code);
        r.vis = true;
        s.codeTable[std::size_t(++n)] = r;
    }
    s.codeCount = n;
    SortCodeTable(1, n);
}

void fillDrawing(DrawingState& d, int64_t n) {
    fillSurveyPoints(d, n);
    d.drawingChanged = true;
}

QString catalogueFile(int64_t n) {
    return QDir::temp().filePath(QStringLiteral("kvp_drawing_bench_%1.pkt").arg(n));
}

void removeFiles(const QString& file) {
    QFile::remove(file);
    QFile::remove(QFileInfo(file).path() + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
                  QStringLiteral(".bak"));
}

// Resident memory of the process (bytes).
double residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The largest resident memory since the last reset (bytes).
double peakResidentBytes() {
    double kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %lf", &kb) == 1) break;
        std::fclose(f);
    }
    return kb * 1024;
}

void resetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The generated catalogue, written by the editor's own save (removed after the benchmark).
void ensureCatalogue(int64_t n) {
    const QString file = catalogueFile(n);
    if (QFileInfo(file).size() > 0) return;
    setUpProject();
    resetDrawing();
    DrawingState& d = drawing();
    fillDrawing(d, n);
    d.drawingFileName = file;
    d.saveMethod = saveToDrawingFile;
    bool saved = false;
    Save_win(d, saved, false);
    resetDrawing();
    malloc_trim(0);
}

void BM_LoadCatalogue(benchmark::State& state) {
    const int64_t n = state.range(0);
    ensureCatalogue(n);
    setUpProject();
    const QString file = catalogueFile(n);
    double perPoint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetDrawing();
        malloc_trim(0);
        const double before = residentBytes();
        DrawingState& d = drawing();
        d.loadFileName = file;
        state.ResumeTiming();
        get_data(d, false, catalogueList, true);
        state.PauseTiming();
        if (d.pointCount != n) state.SkipWithError("not every point was read");
        perPoint = (residentBytes() - before) / double(n);
        state.ResumeTiming();
    }
    resetDrawing();
    malloc_trim(0);
    state.counters["points/s"] =
        benchmark::Counter(double(state.iterations()) * double(n), benchmark::Counter::kIsRate);
    state.counters["RSS B/point"] = perPoint;
    state.counters["file B/point"] = double(QFileInfo(file).size()) / double(n);
    removeFiles(file);
}

// range(1): 1 with the backup copy of the previous file, as Save makes it; 0 without.
void BM_SaveCatalogue(benchmark::State& state) {
    const int64_t n = state.range(0);
    const bool backup = state.range(1) != 0;
    setUpProject();
    resetDrawing();
    malloc_trim(0);
    const double empty = residentBytes();
    DrawingState& d = drawing();
    fillDrawing(d, n);
    const double filled = residentBytes();
    const QString file = QDir::temp().filePath(QStringLiteral("kvp_drawing_bench_save_%1.pkt").arg(n));
    removeFiles(file);
    d.drawingFileName = file;
    d.saveMethod = saveToDrawingFile;
    bool saved = false;
    Save_win(d, saved, false); // the file whose backup every timed save makes
    double peakPerPoint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.drawingChanged = true;
        resetPeak();
        state.ResumeTiming();
        Save_win(d, saved, backup);
        state.PauseTiming();
        if (!saved) state.SkipWithError("the save failed");
        peakPerPoint = (peakResidentBytes() - filled) / double(n);
        state.ResumeTiming();
    }
    resetDrawing();
    removeFiles(file);
    malloc_trim(0);
    state.counters["points/s"] =
        benchmark::Counter(double(state.iterations()) * double(n), benchmark::Counter::kIsRate);
    state.counters["RSS B/point"] = (filled - empty) / double(n);
    state.counters["save peak B/point"] = peakPerPoint;
}

} // namespace

BENCHMARK(BM_LoadCatalogue)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCatalogue)
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCatalogue)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCatalogue)->Args({10000000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
