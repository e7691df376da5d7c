// ReadLandXml on a generated LandXML file of 1,000,000 CgPoints (about 120 MB) in coordinates
// mode: points per second, wall clock, and the process's peak memory after the run (the
// reader streams, so the peak is the point table and the parser's buffers, not the file).
// Run a Release build by hand, e.g.
//   ./build/bench/landxml_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include "shell/formats/landxmlreader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kPoints = 1000000;

struct Fixture {
    std::filesystem::path dir, xml, out;
    Fixture() {
        dir = std::filesystem::temp_directory_path() / ("landxml-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        xml = dir / "points.xml";
        out = dir / "points.pkt";
        std::ofstream f(xml, std::ios::binary);
        f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n<CgPoints>\n";
        char line[256];
        for (int i = 0; i < kPoints; ++i) {
            const int n = std::snprintf(line, sizeof line,
                                        "<CgPoint name=\"%d\" oID=\"%d\" code=\"K%d\" desc=\"\" role=\"measured\" "
                                        "timeStamp=\"2026-12-31T16:00:00.000Z\">%.3f %.3f %.3f</CgPoint>\n",
                                        i + 1, i + 1, i % 50, 6170000.0 + i * 0.013, 575000.0 + (i % 1000) * 1.7,
                                        10.0 + (i % 97) * 0.1);
            f.write(line, n);
        }
        f << "</CgPoints>\n</LandXML>\n";
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

void BM_ReadLandXmlCgPoints(benchmark::State& state) {
    static Fixture fixture;
    const QString xml = QString::fromStdString(fixture.xml.string());
    const QString out = QString::fromStdString(fixture.out.string());
    for (auto _ : state) {
        const kvp::formats::ConversionResult r = kvp::formats::ReadLandXml(xml, out, false, false);
        if (!r.ok || r.records != kPoints) state.SkipWithError("the reader did not give every point");
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["points/s"] = benchmark::Counter(double(kPoints), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["file_MB"] = double(std::filesystem::file_size(fixture.xml)) / 1e6;
}

} // namespace

BENCHMARK(BM_ReadLandXmlCgPoints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
