// The union ("Samlet", merged) of 10,000 generated overlapping parcels of one code through
// polygonOperationer, against GEOS's union of the same parcels in a GeoPackage through
// ogrinfo's SQLite dialect (SpatiaLite's ST_Union aggregate), in wall-clock time. The
// parcels: a 100 × 100 grid of quadrangles about 12 m across at a spacing of 10 m, corners
// moved at random by up to 1 m, so each overlaps its neighbours.
//
// BM_GeosUnion starts ogrinfo on the GeoPackage (written once by ogr2ogr, as a user of GDAL
// would); BM_OgrinfoReadParcels runs a plain pass over the same layer (start-up and reading),
// so the difference is GEOS's own work. Both check that the area equals ours. Run a Release
// build, e.g.
//   ./polygon_bench --benchmark_counters_tabular=true
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/polygonoperations.h"
#include "editor/procedures/tests/polygonops.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace kvp;

constexpr int side = 100;
constexpr int parcelCount = side * side;

const std::vector<test::Ring>& parcels() {
    static const std::vector<test::Ring> all = [] {
        std::mt19937 rng(26);
        std::vector<test::Ring> v;
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j)
                v.push_back(test::jitteredQuad(rng, -512000 + 10.0 * i, 6170000 + 10.0 * j, 12, 1));
        return v;
    }();
    return all;
}

double& ourArea() {
    static double area = -1;
    return area;
}

void BM_ClipperUnion(benchmark::State& state) {
    resetSuite();
    suite().codeTable[0] = DefaultCodeRow();
    DrawingState& d = drawing();
    int rings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetDrawing();
        for (const test::Ring& r : parcels())
            test::addAreaObject(d, QStringLiteral("100"), {r});
        punkttype* tail = d.pointTail;
        state.ResumeTiming();
        rings = polygonOperationer(d, QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                                   polygonUnion, false, false, true);
        state.PauseTiming();
        ourArea() = test::areaAfter(d, tail);
        state.ResumeTiming();
    }
    if (rings <= 0) state.SkipWithError("no union");
    state.counters["parcels"] = parcelCount;
    state.counters["rings"] = rings;
    state.counters["area"] = ourArea();
    state.counters["parcels/s"] = benchmark::Counter(parcelCount, benchmark::Counter::kIsIterationInvariantRate);
    resetDrawing();
}
BENCHMARK(BM_ClipperUnion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parcels as a GeoPackage layer "parcels" (written once through ogr2ogr from a CSV file).
QString parcelsGpkg() {
    static const QString file = []() -> QString {
        const QString csv = QDir::temp().filePath(QStringLiteral("kvp_polygon_bench.csv"));
        const QString gpkg = QDir::temp().filePath(QStringLiteral("kvp_polygon_bench.gpkg"));
        QFile out(csv);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        QByteArray text = "id,WKT\n";
        int id = 0;
        for (const test::Ring& r : parcels())
            text += QStringLiteral("%1,\"%2\"\n").arg(++id).arg(test::polygonWkt(r)).toUtf8();
        out.write(text);
        out.close();
        const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
        if (ogr2ogr.isEmpty()) return {};
        QFile::remove(gpkg);
        QProcess p;
        p.start(ogr2ogr, {QStringLiteral("-f"), QStringLiteral("GPKG"), gpkg, csv, QStringLiteral("-nln"),
                          QStringLiteral("parcels"), QStringLiteral("-oo"), QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"),
                          QStringLiteral("-oo"), QStringLiteral("KEEP_GEOM_COLUMNS=NO")});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) return {};
        return gpkg;
    }();
    return file;
}

// The real value of column v0 of the query on the GeoPackage, or nan.
double ogrinfoValue(const QString& select) {
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty() || parcelsGpkg().isEmpty()) return std::nan("");
    QProcess p;
    p.start(ogrinfo, {parcelsGpkg(), QStringLiteral("-q"), QStringLiteral("-dialect"), QStringLiteral("SQLite"),
                      QStringLiteral("-sql"), select});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return std::nan("");
    static const QRegularExpression value(QStringLiteral("v0 \\(\\w+\\) = ([-0-9.eE+]+)"));
    const auto m = value.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

void BM_GeosUnion(benchmark::State& state) {
    double area = std::nan("");
    for (auto _ : state)
        area = ogrinfoValue(QStringLiteral("SELECT ST_Area(ST_Union(geom)) AS v0 FROM parcels"));
    if (std::isnan(area)) state.SkipWithError("ogrinfo with SpatiaLite is not available");
    else if (ourArea() > 0 && std::fabs(area - ourArea()) > 1e-6 * area)
        state.SkipWithError("GEOS's area differs from ours");
    state.counters["area"] = area;
    state.counters["parcels/s"] = benchmark::Counter(parcelCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GeosUnion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OgrinfoReadParcels(benchmark::State& state) {
    double count = std::nan("");
    for (auto _ : state)
        count = ogrinfoValue(QStringLiteral("SELECT Count(geom) + 0.0 * Sum(ST_NPoints(geom)) AS v0 FROM parcels"));
    if (count != parcelCount) state.SkipWithError("ogrinfo did not read the parcels");
}
BENCHMARK(BM_OgrinfoReadParcels)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
