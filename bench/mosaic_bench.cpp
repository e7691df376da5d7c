// The raster merge of 16 generated 2000 x 2000 tiles, in-process through GDAL, against
// gdalbuildvrt plus gdal_translate on the same tiles in the same run. Target: within 1.2 times
// the tools' time (the counter "ratio" of the in-process benchmark).
#include "tools/mosaic/rastermerge.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Tiles {
    QTemporaryDir dir;
    QStringList files;
    Tiles() {
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                const QString file = dir.filePath(QStringLiteral("tile_%1_%2.tif").arg(row).arg(col));
                // Tiles are 200 m squares that touch without overlapping, and 2000 pixels across
                // make 0.1 m a pixel. Row 1, column 2 has its upper left corner at 500400, 6099800
                // and is filled with the value 6.
                const double ulx = 500000 + col * 200.0, uly = 6100000 - row * 200.0;
                QProcess::execute("gdal_create",
                                  {"-of", "GTiff", "-outsize", "2000", "2000", "-bands", "1", "-ot", "Float32", "-burn",
                                   QString::number(row * 4 + col), "-a_srs", "EPSG:25832", "-a_ullr", QString::number(ulx),
                                   QString::number(uly), QString::number(ulx + 200), QString::number(uly - 200), file});
                files << file;
            }
    }
};

// The tiles are made on the first call, ahead of the timed loops, and shared so that both
// benchmarks merge the same files. The temporary folder is deleted with the object at exit.
Tiles& SharedTiles() {
    static Tiles tiles;
    return tiles;
}

// Mean seconds per merge with the tools; 0 until BM_GdalToolsMerge has run.
double toolSeconds = 0;

void BM_GdalToolsMerge(benchmark::State& state) {
    Tiles& t = SharedTiles();
    const QString list = t.dir.filePath("tools.lst");
    QFile f(list);
    f.open(QIODevice::WriteOnly);
    f.write(t.files.join('\n').toUtf8());
    f.close();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        // The time is also taken by hand because BM_MosaicMerge needs it for its ratio. It
        // includes starting both processes.
        timer.start();
        QProcess::execute("gdalbuildvrt", {"-q", "-overwrite", "-tr", "0.1", "0.1", "-input_file_list", list, t.dir.filePath("tools.vrt")});
        QProcess::execute("gdal_translate", {"-q", "-of", "GTiff", t.dir.filePath("tools.vrt"), t.dir.filePath("tools.tif")});
        total += timer.nsecsElapsed();
    }
    toolSeconds = total / 1e9 / static_cast<double>(state.iterations());
}
// Registered ahead of BM_MosaicMerge, which reads toolSeconds.
BENCHMARK(BM_GdalToolsMerge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_MosaicMerge(benchmark::State& state) {
    Tiles& t = SharedTiles();
    kvp::tools::MergeRequest request;
    request.files = t.files;
    request.output = t.dir.filePath("mosaic.tif");
    // The same pixel size as the -tr option gives the tools, so the two merges are asked for equal
    // work.
    request.resolution = "0.1";
    request.tempFolder = t.dir.path();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        const kvp::tools::MergeResult r = kvp::tools::MergeRasters(request);
        total += timer.nsecsElapsed();
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
    }
    const double seconds = total / 1e9 / static_cast<double>(state.iterations());
    // If the tools benchmark was filtered out there is nothing to divide by, and no ratio is
    // shown. A mean of 2.4 s against 2 s gives 1.2.
    if (toolSeconds > 0) state.counters["ratio"] = seconds / toolSeconds;
}
BENCHMARK(BM_MosaicMerge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
