// Areas built face by face from single lines ("Dan flader/Centroider (fra linjer)") on a
// generated parcel network near the command's 49999-line limit, against GEOS's polygonize of
// the same lines through ogrinfo's SQLite dialect (SpatiaLite's ST_Polygonize), in wall-clock
// time. The network: 157 × 158 parcels of about 20 m with moved corners, 49927 two-point
// lines shuffled and drawn either way round (24806 faces).
//
// BM_GeosPolygonize starts ogrinfo on the lines written as a CSV file with a WKT column, as
// a user of GDAL would; BM_OgrinfoReadLines runs the same without the polygonize (start-up
// and reading the file), so the difference is GEOS's own work. Run a Release build, e.g.
//   ./areas_bench --benchmark_counters_tabular=true
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/areasfromlines.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/tests/parcelnetwork.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

namespace {

using namespace kvp;

constexpr int parcelsX = 157, parcelsY = 158;
constexpr int faces = parcelsX * parcelsY;

const std::vector<test::NetworkLine>& network() {
    static const std::vector<test::NetworkLine> lines = test::parcelNetwork(parcelsX, parcelsY, 20, 4, 21);
    return lines;
}

int areasMade(const DrawingState& d) {
    int n = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        n += p->gkod == 8;
    return n;
}

void BM_BuildAreasFromLines(benchmark::State& state) {
    resetSuite();
    suite().codeTable[0] = DefaultCodeRow();
    DrawingState& d = drawing();
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetDrawing();
        test::addNetworkLines(d, network());
        state.ResumeTiming();
        buildAreasFromLines(d, false); // the centroid question answers no without windows
        state.PauseTiming();
        made = areasMade(d);
        state.ResumeTiming();
    }
    if (made != faces) state.SkipWithError("not every face was built");
    state.counters["lines"] = double(network().size());
    state.counters["faces"] = made;
    state.counters["faces/s"] = benchmark::Counter(made, benchmark::Counter::kIsIterationInvariantRate);
    resetDrawing();
}
BENCHMARK(BM_BuildAreasFromLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// The lines as a CSV file with a WKT column (written once).
QString linesCsv() {
    static const QString file = [] {
        const QString f = QDir::temp().filePath(QStringLiteral("kvp_areas_bench_lines.csv"));
        QFile out(f);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
        QByteArray text = "id,WKT\n";
        int id = 0;
        for (const test::NetworkLine& l : network())
            text += QStringLiteral("%1,\"LINESTRING (%2 %3,%4 %5)\"\n")
                        .arg(++id)
                        .arg(l.x1, 0, 'f', 3)
                        .arg(l.y1, 0, 'f', 3)
                        .arg(l.x2, 0, 'f', 3)
                        .arg(l.y2, 0, 'f', 3)
                        .toUtf8();
        out.write(text);
        return f;
    }();
    return file;
}

// Runs the query on the CSV file through ogrinfo; the integer value of column v0, or −1.
int ogrinfoValue(const QString& select) {
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty() || linesCsv().isEmpty()) return -1;
    QProcess p;
    p.start(ogrinfo, {linesCsv(), QStringLiteral("-q"), QStringLiteral("-dialect"), QStringLiteral("SQLite"),
                      QStringLiteral("-sql"), select.arg(QStringLiteral("kvp_areas_bench_lines"))});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return -1;
    static const QRegularExpression value(QStringLiteral("v0 \\(\\w+\\) = (\\d+)"));
    const auto m = value.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void runOgrinfo(benchmark::State& state, const QString& select, int expected) {
    int got = -1;
    for (auto _ : state)
        got = ogrinfoValue(select);
    if (got < 0)
        state.SkipWithError("ogrinfo with SpatiaLite is not available");
    else if (got != expected)
        state.SkipWithError("unexpected result");
    state.counters["result"] = got;
}

void BM_GeosPolygonize(benchmark::State& state) {
    runOgrinfo(state, QStringLiteral("SELECT ST_NumGeometries(ST_Polygonize(GEOMETRY)) AS v0 FROM %1"),
               faces);
    state.counters["faces/s"] = benchmark::Counter(faces, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GeosPolygonize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OgrinfoReadLines(benchmark::State& state) {
    runOgrinfo(state, QStringLiteral("SELECT Count(GEOMETRY) AS v0 FROM %1"), int(network().size()));
}
BENCHMARK(BM_OgrinfoReadLines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
