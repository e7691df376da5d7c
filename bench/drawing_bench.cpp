// Opening and saving a drawing's catalogue the way the editor does, through get_data and
// Save_win: points per second each way in wall-clock time, and the resident memory a loaded
// point takes. The catalogue is generated (1 and 10 million points, as surveys give them:
// consecutive numbers, a handful of codes, one origin, millimetre coordinates, heights, some
// extra values) into the temporary folder. The load is timed in this process (warm: its heap
// has held a drawing before) and in a fresh process that this program starts for each
// iteration (./drawing_bench --load-once <file> loads the file once and prints the load's
// wall-clock seconds). Run a Release build, e.g.
//   ./drawing_bench --benchmark_counters_tabular=true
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
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
}

// The child's side: loads file once into a fresh drawing and prints the load's wall-clock
// seconds and the points read.
int loadOnce(const char* path) {
    setUpProject();
    DrawingState& d = drawing();
    d.loadFileName = QString::fromLocal8Bit(path);
    const auto start = std::chrono::steady_clock::now();
    get_data(d, false, catalogueList, true);
    const double seconds = secondsSince(start);
    std::printf("%.6f %lld\n", seconds, static_cast<long long>(d.pointCount));
    std::fflush(stdout);
    // The drawing goes with the process, as when the program ends.
    std::_Exit(0);
}

struct ChildLoad {
    double loadSeconds = 0;    // get_data in the child
    double processSeconds = 0; // from the start of the child to its end
    long long points = 0;
};

// Runs this program with --load-once in a new process (an argument list, no shell).
std::optional<ChildLoad> loadInChild(const QString& file) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const QByteArray path = file.toLocal8Bit();
    std::string self = "/proc/self/exe", flag = "--load-once";
    char* argv[] = {self.data(), flag.data(), const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buf[256];
    for (ssize_t got; (got = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, std::size_t(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildLoad r;
    r.processSeconds = secondsSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lf %lld", &r.loadSeconds, &r.points) != 2)
        return std::nullopt;
    return r;
}

// The load in a process that has never held a drawing, as when the editor starts on the file:
// the iteration time is the child's get_data; "process s" is the child from start to end.
void BM_LoadCatalogueFreshProcess(benchmark::State& state) {
    const int64_t n = state.range(0);
    ensureCatalogue(n);
    const QString file = catalogueFile(n);
    double process = 0;
    for (auto _ : state) {
        const std::optional<ChildLoad> r = loadInChild(file);
        if (!r || r->points != n) {
            state.SkipWithError("the child process did not load every point");
            break;
        }
        state.SetIterationTime(r->loadSeconds);
        process += r->processSeconds;
    }
    state.counters["points/s"] =
        benchmark::Counter(double(state.iterations()) * double(n), benchmark::Counter::kIsRate);
    state.counters["process s"] = process / double(std::max<int64_t>(state.iterations(), 1));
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

// Wall-clock times throughout: the load and the save wait for the disk as the user does.
BENCHMARK(BM_LoadCatalogue)->Arg(1000000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCatalogueFreshProcess)->Arg(1000000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCatalogue)
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCatalogue)->Arg(10000000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCatalogueFreshProcess)->Arg(10000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCatalogue)->Args({10000000, 1})->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--load-once") == 0) return loadOnce(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The generated catalogues are removed once every benchmark that reads them has run.
    for (const int64_t n : {int64_t(1000000), int64_t(10000000)})
        removeFiles(catalogueFile(n));
    return 0;
}
