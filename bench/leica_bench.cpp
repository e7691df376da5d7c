// LEICA2KVP on a generated GSI-8 raw-data file of 1,000,000 lines (stations, measurements and
// coordinate lines): raw lines per second, wall clock, the catalogue written to a temporary
// folder. For comparison the same file goes through Total Open Station's GSI parser
// (`totalopenstation-cli-parser`, looked up on PATH; the Debian package `totalopenstation`),
// run as a separate program to a CSV file and timed the same way; that benchmark is skipped
// with a message when the program is not installed. Its row also shows LEICA2KVP's rate of
// the same run (the benchmark before it) and the ratio of the two. Run a Release build by hand, e.g.
//   ./build/bench/leica_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/benchproject.h"
#include "bench/peerprogram.h"
#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"

namespace {

constexpr int kRawLines = 1000000;

// The label types of the generated lines: station, measurement, coordinates.
const char* const kLabels = "2 11 84 85 86 88\r\n"
                            "3 11 21 22 31 87\r\n"
                            "6 11 81 82 83\r\n";

// A GSI-8 word: two-digit index, four information characters, sign and eight digits.
std::string word(const char* index_and_info, int64_t value) {
    char w[24];
    std::snprintf(w, sizeof w, "%s%c%08lld ", index_and_info, value < 0 ? '-' : '+',
                  static_cast<long long>(value < 0 ? -value : value));
    return w;
}

std::string generated_raw_data() {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kRawLines) * 84);
    uint32_t x = 12345;
    auto next = [&x](uint32_t range) {
        x = x * 1103515245u + 12345u;
        return static_cast<int64_t>((x >> 8) % range);
    };
    for (int i = 0; i < kRawLines; ++i) {
        char block[12];
        std::snprintf(block, sizeof block, "11%04d", i % 10000);
        raw += block;
        raw += word("", 1000 + i).substr(0, 10); // "+0000nnnn" and a blank
        if (i % 100 == 0) {                      // a station
            raw += word("84...0", 5000000 + next(100000)) + word("85...0", 6000000 + next(100000)) +
                   word("86...0", 10000 + next(5000)) + word("88...0", 1500);
        } else if (i % 10 == 0) { // known coordinates
            raw += word("81...0", 5000000 + next(100000)) + word("82...0", 6000000 + next(100000)) +
                   word("83...0", 10000 + next(5000));
        } else { // a measurement
            raw += word("21.324", next(40000000)) + word("22.324", 9000000 + next(2000000)) +
                   word("31...0", 1000 + next(200000)) + word("87...0", 1300 + next(500));
        }
        raw += "\r\n";
    }
    return raw;
}

int32_t quiet(const int32_t*, void*) {
    return 0;
}

// The generated files, made once for the whole run.
struct Fixture {
    std::filesystem::path dir;
    std::string raw, labels, catalogue, csv;
    Fixture() {
        dir = std::filesystem::temp_directory_path() / ("leica_bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        raw = (dir / "raw.gsi").string();
        labels = (dir / "std.lab").string();
        catalogue = (dir / "out.obs").string();
        csv = (dir / "tops.csv").string();
        std::ofstream(raw, std::ios::binary) << generated_raw_data();
        std::ofstream(labels, std::ios::binary) << kLabels;
        kvp::bench::write_bench_project(dir);
    }
    ~Fixture() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double g_kvp_rate = 0; // LEICA2KVP's raw lines per second in this run

void BM_Leica2Kvp(benchmark::State& state) {
    Fixture& f = fixture();
    kvpdll_set_handlers(quiet, quiet, nullptr);
    const std::string folder = f.dir.string();
    const int32_t replace = -1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        LEICA2KVP(&replace, f.raw.data(), f.catalogue.data(), f.labels.data(), folder.data(),
                  static_cast<int32_t>(f.raw.size()), static_cast<int32_t>(f.catalogue.size()),
                  static_cast<int32_t>(f.labels.size()), static_cast<int32_t>(folder.size()));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double lines = static_cast<double>(kRawLines) * static_cast<double>(state.iterations());
    state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    g_kvp_rate = elapsed.count() > 0 ? lines / elapsed.count() : 0;
}

void BM_TotalOpenStation(benchmark::State& state) {
    const std::string program = kvp::bench::find_on_path("totalopenstation-cli-parser");
    if (program.empty()) {
        state.SkipWithError("totalopenstation-cli-parser is not installed (Debian package totalopenstation)");
        return;
    }
    Fixture& f = fixture();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (!kvp::bench::run_quietly(
                {program, "-i", f.raw, "-f", "leica_gsi", "-t", "csv", "-o", f.csv, "--overwrite"})) {
            state.SkipWithError("totalopenstation-cli-parser failed on the generated file");
            return;
        }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double lines = static_cast<double>(kRawLines) * static_cast<double>(state.iterations());
    state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    const double rate = elapsed.count() > 0 ? lines / elapsed.count() : 0;
    if (g_kvp_rate > 0 && rate > 0) {
        state.counters["LEICA2KVP lines/s"] = g_kvp_rate;
        state.counters["LEICA2KVP/TOPS"] = g_kvp_rate / rate;
    }
}

} // namespace

BENCHMARK(BM_Leica2Kvp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TotalOpenStation)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
