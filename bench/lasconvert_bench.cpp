// The LAS converter stand-in on a generated LAS 1.4 file of 10,000,000 format-6 points, written
// as catalogue records (the options the conversion window passes). Target: at least 3 M points/s.
#include "tools/cloudconv/lasconverter.h"
#include "tools/cloudconv/tests/lasfixture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr std::uint64_t pointCount = 10'000'000;

// The process id in the name keeps simultaneous runs apart. The folder is made on the first call,
// and later calls return the same path.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("kvp_lasbench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

// Written once per run: header from the fixture, records in blocks.
std::string Cloud() {
    // The initialiser runs on the first call only, which BM_ConvertLas14Format6 makes before its
    // timed loop.
    static const std::string path = [] {
        using namespace kvp::las::test;
        FixtureLayout layout;
        layout.minor = 4;
        layout.format = 6;
        layout.scale = 0.01;
        layout.offset[0] = 500000;
        layout.offset[1] = 6100000;
        const std::string file = (Folder() / "cloud.las").string();
        std::ofstream out(file, std::ios::binary);
        // The header goes out before the points, so the bounds are given in advance and have to
        // enclose what the loop generates: x up to 509999, y up to 6100099.99 and z up to 99.72.
        const double mins[3] = {500000, 6100000, 0}, maxs[3] = {510000, 6110000, 100};
        out << LasHeaderBytes(layout, pointCount, mins, maxs);
        std::string block;
        for (std::uint64_t i = 0; i < pointCount; ++i) {
            // The integer division for y comes before the cast, so y rises by 0.01 after every
            // 1,000 points. Point 12345 gets x 502345, y 6100000.12, z 23.72 and class 5.
            FixturePoint p;
            p.x = 500000 + static_cast<double>(i % 10000);
            p.y = 6100000 + static_cast<double>(i / 1000) * 0.01;
            p.z = static_cast<double>(i % 9973) * 0.01;
            p.classification = static_cast<int>(i % 10);
            block += LasRecordBytes(layout, p);
            // Records are gathered until they pass 4 MiB, so the stream gets a few large writes
            // instead of ten million small ones.
            if (block.size() > (1 << 22)) {
                out << block;
                block.clear();
            }
        }
        // The last block is usually below the limit and would be lost without this write.
        out << block;
        return file;
    }();
    return path;
}

void BM_ConvertLas14Format6(benchmark::State& state) {
    const std::string in = Cloud();
    const std::string out = (Folder() / "cloud.pkt").string();
    std::ostringstream err;
    for (auto _ : state) {
        const int code = kvp::las::RunLasTool(
            "conv_las_pkt", {"-i", in, "-o", out, "-parse", "Eyxzc", "-sep", "comma", "-extra", "6,1,700.0"}, err);
        if (code != 0) state.SkipWithError(err.str().c_str());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pointCount));
}
BENCHMARK(BM_ConvertLas14Format6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

struct Cleanup {
    ~Cleanup() {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    }
} cleanup;

} // namespace
