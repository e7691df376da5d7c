// Reading and writing catalogue point lines: points per second each way and the memory a
// point takes in the drawing's lists. Run a Release build on one core, e.g.
//   taskset -c 2 ./catalogue_bench --benchmark_counters_tabular=true
#include "bench/surveypoints.h"
#include "common/data/cataloguelines.h"
#include "common/data/cataloguelists.h"
#include "common/data/suitestate.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <malloc.h>

#include <string_view>

namespace {

using namespace kvp;

constexpr int pointsPerBatch = 200000;

CatalogueWriteOptions pointsOnly(bool comma) {
    CatalogueWriteOptions o;
    o.header = o.viewLines = o.infoLines = false;
    o.fullCommaForm = comma;
    return o;
}

QByteArray catalogueBytes(bool comma) {
    resetSuite();
    suite().axisOrder = QStringLiteral("EN");
    CatalogueLists lists;
    fillSurveyPoints(lists, pointsPerBatch);
    return FormatCatalogue(lists, pointsOnly(comma));
}

size_t heapInUse() {
    return mallinfo2().uordblks;
}

// Every round reads into a heap like that of a program that opens a catalogue: memory that
// is at hand and in one block. So freed memory stays with the process, and freed blocks are
// merged at once (glibc's fast bins would leave the small text blocks of the last round
// between the record blocks, and the next round would then measure the allocator sorting
// them). Set before the first allocation of the benchmark.
const bool steadyHeap = [] {
    mallopt(M_MXFAST, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    return true;
}();

// Heap bytes that the lists take per point after reading bytes (measured once, outside the
// timed loop: the allocator's statistics walk its free lists).
double heapPerPoint(std::string_view bytes) {
    malloc_trim(0);
    const size_t before = heapInUse();
    CatalogueLists lists;
    CatalogueParseState parse;
    ParseCatalogueText(bytes, false, lists, parse);
    const double perPoint = double(heapInUse() - before) / double(lists.pointCount);
    lists.clear();
    malloc_trim(0);
    return perPoint;
}

void parseBytes(benchmark::State& state, bool comma) {
    const QByteArray bytes = catalogueBytes(comma);
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    const double bytesPerPoint = heapPerPoint(view);
    for (auto _ : state) {
        CatalogueLists lists;
        CatalogueParseState parse;
        const CatalogueReadResult r = ParseCatalogueText(view, false, lists, parse);
        benchmark::DoNotOptimize(r);
        state.PauseTiming();
        lists.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["points/s"] =
        benchmark::Counter(double(state.iterations()) * pointsPerBatch, benchmark::Counter::kIsRate);
    state.counters["heap B/point"] = bytesPerPoint;
    state.counters["line B"] = double(bytes.size()) / pointsPerBatch;
}

// Fixed-form lines as the save writes them, read from the file's bytes.
void BM_ParsePointLinesFixed(benchmark::State& state) {
    parseBytes(state, false);
}
// Comma lines of the full form ("FULDT").
void BM_ParsePointLinesComma(benchmark::State& state) {
    parseBytes(state, true);
}

// The same through decoded lines (the path of a caller that holds QStrings).
void BM_ParsePointLinesFromQString(benchmark::State& state) {
    const QByteArray bytes = catalogueBytes(false);
    QStringList lines;
    for (const QByteArray& l : bytes.split('\n'))
        if (!l.isEmpty()) lines << QString::fromLatin1(l.chopped(1));
    for (auto _ : state) {
        CatalogueLists lists;
        CatalogueParseState parse;
        for (const QString& l : lines)
            ParseCatalogueLine(QStringView(l), false, lists, parse);
        state.PauseTiming();
        lists.clear();
        state.ResumeTiming();
    }
    state.counters["points/s"] =
        benchmark::Counter(double(state.iterations()) * double(lines.size()), benchmark::Counter::kIsRate);
}

void formatLists(benchmark::State& state, bool comma) {
    resetSuite();
    suite().axisOrder = QStringLiteral("EN");
    CatalogueLists lists;
    fillSurveyPoints(lists, pointsPerBatch);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray out = FormatCatalogue(lists, pointsOnly(comma));
        size = out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
    state.counters["points/s"] =
        benchmark::Counter(double(state.iterations()) * pointsPerBatch, benchmark::Counter::kIsRate);
}

// The whole catalogue writer over the lists, fixed form.
void BM_FormatPointLinesFixed(benchmark::State& state) {
    formatLists(state, false);
}
// ... in the full comma form.
void BM_FormatPointLinesComma(benchmark::State& state) {
    formatLists(state, true);
}

// One line at a time as a QString (the text editor's record formatter).
void BM_FormatPointRecordFixedQString(benchmark::State& state) {
    resetSuite();
    PointFields f;
    f.number = QStringLiteral("100001");
    f.code = QStringLiteral("K1");
    f.origin = QStringLiteral("GPS");
    f.y = 512345.678;
    f.x = 6123456.789;
    f.z = 12.345;
    for (auto _ : state) {
        QString line = FormatPointRecordFixed(f);
        benchmark::DoNotOptimize(line.constData());
        f.y += 0.001;
    }
    state.counters["points/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PointRecordSize(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(sizeof(punkttype));
    state.counters["sizeof(punkttype)"] = double(sizeof(punkttype));
}

} // namespace

BENCHMARK(BM_ParsePointLinesFixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePointLinesComma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePointLinesFromQString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatPointLinesFixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatPointLinesComma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatPointRecordFixedQString);
BENCHMARK(BM_PointRecordSize)->Iterations(1);
