// Export of a million surveyed points to GeoPackage through putShapeFile, against ogr2ogr
// converting the same points and fields from CSV in the same run.
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/ogrutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

constexpr int pointCount = 1000000;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The points form a grid of 1,000 by 1,000 at 1.25 m; the integer division in northOf starts a new
// row after every 1,000 points. Point 12345 lies at 500431.25, 6200015 with height 10.26.
double eastOf(int i) { return 500000 + (i % 1000) * 1.25; }
double northOf(int i) { return 6200000 + (i / 1000) * 1.25; }
double heightOf(int i) { return 10 + (i % 97) * 0.01; }

// The drawing is shared by the whole process, so the flag keeps a repeated call of the benchmark
// from resetting it and adding the million points again.
void buildDrawing() {
    static bool built = false;
    if (built) return;
    built = true;
    kvp::resetDrawing();
    kvp::DrawingState& d = kvp::drawing();
    kvp::suite().coordSystem = QStringLiteral("UTM");
    d.curPkode = QStringLiteral("200");
    d.curOprind = QStringLiteral("GPS");
    for (int i = 0; i < pointCount; ++i) {
        d.curPktnr = QString::number(i + 1);
        // The drawing takes the easting with its sign reversed, unlike the CSV file, which holds
        // it positive.
        d.curX = -eastOf(i);
        d.curY = northOf(i);
        d.curZ = heightOf(i);
        kvp::punkttype* after = d.pointTail;
        kvp::newPoint(d, after)->selected = true;
    }
}

// Writes the points once and returns the existing file on later calls. The fixed three decimals
// are needed because the default of six significant digits would turn 6200016.25 into 6.20002e+06.
QString csvFile() {
    const QString path = folder().filePath(QStringLiteral("punkter.csv"));
    if (QFile::exists(path)) return path;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // Destroyed before f, so its buffered text is flushed while the file is still open.
    QTextStream out(&f);
    out << "OBJNO,PNR,KODE,OPR,Z,X,Y\n";
    for (int i = 0; i < pointCount; ++i)
        out << i << ',' << (i + 1) << ",200,GPS," << QString::number(heightOf(i), 'f', 3) << ','
            << QString::number(eastOf(i), 'f', 3) << ',' << QString::number(northOf(i), 'f', 3) << '\n';
    return path;
}

void BM_PutShapeFileGeoPackage(benchmark::State& state) {
    buildDrawing();
    kvp::ogr::ExportOptions e;
    e.code = QStringLiteral("200");
    e.dsName = folder().filePath(QStringLiteral("kvp.gpkg"));
    e.layer = QStringLiteral("punkter");
    e.driver = QStringLiteral("GPKG");
    // The iterations write to the same data set and layer, so each has to replace the result of
    // the one before.
    e.mode = kvp::ogr::WriteMode::Overwrite;
    e.kind = 2;
    e.pointNumber = e.codeField = e.origin = e.height = true;
    for (auto _ : state) {
        const int64_t n = kvp::ogr::putShapeFile(kvp::drawing(), e);
        if (n != pointCount) state.SkipWithError("not every point was written");
    }
    state.SetItemsProcessed(state.iterations() * pointCount);
}

void BM_Ogr2ogrFromCsv(benchmark::State& state) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
    if (program.isEmpty()) {
        state.SkipWithError("ogr2ogr is not installed");
        return;
    }
    const QString csv = csvFile();
    const QString out = folder().filePath(QStringLiteral("ogr2ogr.gpkg"));
    for (auto _ : state) {
        QFile::remove(out);
        QProcess p;
        // The open options name the columns that make the point geometry, keep those columns out
        // of the fields, and let numeric columns be typed as numbers instead of text. The output
        // path comes before the input.
        p.start(program, {QStringLiteral("-f"), QStringLiteral("GPKG"), QStringLiteral("-a_srs"),
                          QStringLiteral("EPSG:25832"), QStringLiteral("-nln"), QStringLiteral("punkter"),
                          QStringLiteral("-oo"), QStringLiteral("X_POSSIBLE_NAMES=X"), QStringLiteral("-oo"),
                          QStringLiteral("Y_POSSIBLE_NAMES=Y"), QStringLiteral("-oo"),
                          QStringLiteral("Z_POSSIBLE_NAMES=Z"), QStringLiteral("-oo"),
                          QStringLiteral("KEEP_GEOM_COLUMNS=NO"), QStringLiteral("-oo"),
                          QStringLiteral("AUTODETECT_TYPE=YES"), out, csv});
        // -1 waits without a time limit; the default would give up after 30 seconds.
        p.waitForFinished(-1);
        if (p.exitCode() != 0) state.SkipWithError("ogr2ogr failed");
    }
    state.SetItemsProcessed(state.iterations() * pointCount);
}

} // namespace

BENCHMARK(BM_PutShapeFileGeoPackage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Ogr2ogrFromCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
