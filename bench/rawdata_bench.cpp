// The instrument raw-data readers on generated files of 1,000,000 lines each: ZEISS2KVP on
// REC 500 coordinate lines and on M5 observations, SOKKIA2KVP on SDR2 observations and on
// SDR33 coordinate records, GEO2KVP on label lines, FRI2KVP on free-format lines, SUB3SKIA on
// SKI point lines; raw lines per second, wall clock, the catalogue written
// to a temporary folder. The REC 500 and SDR33 files also go through Total Open Station's parsers
// (`totalopenstation-cli-parser`, Debian package `totalopenstation`) to a CSV file, timed the
// same way in the same run; their rows show the ratio to the suite's reader of the same file.
// Run a Release build by hand, e.g.
//   ./build-release/bench/rawdata_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "bench/benchproject.h"
#include "bench/peerprogram.h"
#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"

namespace {

// The number of lines in each generated file, headers included. measure and peer multiply it by
// the iterations to get their rates and never count the file itself, so a generator that strays
// from it skews the rates.
constexpr int kRawLines = 1000000;

// One state shared by all the generators, so the values in a file depend on which files were made
// before it in the same process; the layout does not.
uint32_t g_seed = 12345;
// A linear congruential step that wraps modulo 2^32; the shift drops the low bits, which repeat
// soonest. Results start at `from` and stay below from + range, in steps of a millionth of the
// range. The first call turns 12345 into 3554416254, shifted 13884438, remainder 884438, so
// next_value(0, 100) gives 88.4438. Several calls in one argument list run in an order the
// compiler picks, but each keeps its own range.
double next_value(double from, double range) {
    g_seed = g_seed * 1103515245u + 12345u;
    return from + range * static_cast<double>((g_seed >> 8) % 1000000) / 1000000.0;
}

std::string rec500_coordinates() {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kRawLines) * 82);
    char l[96];
    for (int i = 0; i < kRawLines; ++i) {
        // The widths add up to 82 characters with the line end, which is what the reserve counts
        // on. The larger coordinate comes first here, while the SDR33 and free-format files put it
        // second.
        std::snprintf(l, sizeof l, "%7d %-18d K%-3d     X %12.3f Y  %12.3f Z %9.3f  \r\n", i % 10000000,
                      1000 + i, i % 100, next_value(6100000, 100000), next_value(500000, 100000),
                      next_value(0, 100));
        raw += l;
    }
    return raw;
}

std::string m5_observations() {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kRawLines) * 116);
    char l[160];
    for (int i = 0; i < kRawLines; ++i) {
        if (i % 100 == 0)
            std::snprintf(l, sizeof l, "For M5|Adr %05d|TI |S%-26d ih %15.3f\r\n", i % 100000, i, 1.5);
        else
            std::snprintf(l, sizeof l,
                          "For M5|Adr %05d|TI |%-27d SD%15.3f m   |Hz%15.4f gon   |%15.4f gon |\r\n",
                          i % 100000, 1000 + i, next_value(1, 200), next_value(0, 400), next_value(90, 20));
        raw += l;
    }
    return raw;
}

std::string sdr2_observations() {
    std::string raw = "00NMSDR2     V02-08S1169 Koord. fra KVP 213121\r\n";
    raw.reserve(static_cast<std::size_t>(kRawLines) * 60);
    char l[96];
    // Counting starts at 1 because the header is already the first line. The remainder 1 then
    // makes the line right after the header a station, as for i = 1, 101, 201.
    for (int i = 1; i < kRawLines; ++i) {
        if (i % 100 == 1)
            std::snprintf(l, sizeof l, "02TP%04d                              %10.3fSTN\r\n", i % 10000,
                          1.55);
        else
            std::snprintf(l, sizeof l, "09F1    %04d%10.3f%10.4f%10.4fK%-2d\r\n", i % 10000,
                          next_value(1, 200), next_value(90, 20), next_value(0, 400), i % 100);
        raw += l;
    }
    return raw;
}

// Coordinate records laid out so that the peer parser, which cuts its fields at other columns,
// reads the same values.
std::string sdr33_coordinates() {
    std::string raw = "00NMSDR33  V04-04.030000                211121\r\n";
    raw.reserve(static_cast<std::size_t>(kRawLines) * 76);
    char l[128];
    for (int i = 1; i < kRawLines; ++i) {
        std::snprintf(l, sizeof l, "08TP%16d%12.3f    %12.3f    %11.3f     K%-3d\r\n", 1000 + i,
                      next_value(500000, 100000), next_value(6100000, 100000), next_value(0, 100), i % 100);
        raw += l;
    }
    return raw;
}

// Label lines of one label each: stations, then measurements (4, 5 and 6 held back until 7).
std::string geodimeter_observations() {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kRawLines) * 12);
    char l[64];
    int written = 0;
    // Counts lines, not groups, and tests only between groups, so the last group is whole and may
    // pass the limit. A hundred turns give 3 + 99 * 6 = 597 lines; 1675 such rounds give 999,975,
    // then one station and four measurements end at 1,000,002.
    for (int i = 0; written < kRawLines; ++i) {
        if (i % 100 == 0) {
            std::snprintf(l, sizeof l, "5=S%d\r\n4=ST\r\n3=%.3f\r\n", i, 1.55);
            written += 3;
        } else {
            // The longest group here is 61 characters, with a six-digit point number, which leaves
            // little room in the 64 of l; a further label needs a larger buffer, or snprintf cuts
            // the group short.
            std::snprintf(l, sizeof l, "5=%d\r\n4=K%d\r\n6=1.300\r\n7=%.4f\r\n8=%.4f\r\n9=%.3f\r\n", 1000 + i,
                          i % 100, next_value(0, 400), next_value(90, 20), next_value(1, 200));
            written += 6;
        }
        raw += l;
    }
    return raw;
}

// raw31b: free-format lines of point number and three coordinates, read by a format of fields.
std::string free_format_points() {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kRawLines) * 44);
    char l[96];
    for (int i = 0; i < kRawLines; ++i) {
        std::snprintf(l, sizeof l, "%d %.3f %.3f %.3f K%d\r\n", 1000 + i, next_value(500000, 100000),
                      next_value(6100000, 100000), next_value(0, 100), i % 100);
        raw += l;
    }
    return raw;
}

// raw31b: SKI point lines with a code line after every tenth.
std::string ski_points() {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kRawLines) * 80);
    char l[128];
    for (int i = 0; i < kRawLines; ++i) {
        // Nine point lines, then one code line, in every ten. The codes are therefore K9, K19 and
        // so on to K99, and the point numbers skip the code lines: 1008 is followed by 1010.
        if (i % 10 == 9)
            std::snprintf(l, sizeof l, "@1K%d\r\n", i % 100);
        else
            std::snprintf(l, sizeof l, "@#%-16d%15.4f%15.4f%15.4f             15\r\n", 1000 + i,
                          next_value(6100000, 100000), next_value(500000, 100000), next_value(0, 100));
        raw += l;
    }
    return raw;
}

// Passed for both handlers in measure; it ignores its arguments and answers 0, so the handlers add
// next to nothing to the timed work.
int32_t quiet(const int32_t*, void*) {
    return 0;
}

// Owns a temporary folder named by process id, so that two runs at once do not share files. The
// folder holds the bench project, the raw files and the output, and is removed with all of them on
// destruction; the error code keeps a failed removal from throwing there.
struct Fixture {
    std::filesystem::path dir;
    std::string folder;
    Fixture() {
        dir = std::filesystem::temp_directory_path() / ("rawdata_bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        folder = dir.string();
        kvp::bench::write_bench_project(dir);
    }
    ~Fixture() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The generated file of `name`, written on first use.
    const std::string& file(const std::string& name, const std::function<std::string()>& make) {
        // The name alone is the key: a second caller gets the first file and its own `make` is not
        // run, so one name must go with one generator. The stream is a temporary and closes at the
        // end of its statement, before the path is handed out. References into a std::map survive
        // later insertions, so callers may keep them.
        auto it = files.find(name);
        if (it != files.end()) return it->second;
        const std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << make();
        return files[name] = p;
    }
    std::string out(const std::string& name) const { return (dir / name).string(); }
    std::map<std::string, std::string> files;
};

// Built at the first call and destroyed at normal exit, so the files outlive the benchmark that
// made them and the peer rows can read them again.
Fixture& fixture() {
    static Fixture f;
    return f;
}

std::map<std::string, double> g_rates; // the suite's lines per second by file, this run

// The readers take string lengths as separate trailing arguments, after all the others and in the
// order of the strings; the terminating zero is not counted.
int32_t len(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

// Times the whole loop with its own clock as well, because the library's rate counter is only
// worked out after the run and peer needs a number to compare with. Three iterations are 3,000,000
// lines; in 1.5 s that stores 2,000,000 lines/s. Callers make their raw file first, so generating
// it is not timed.
void measure(benchmark::State& state, const std::string& file, const std::function<void()>& convert) {
    kvpdll_set_handlers(quiet, quiet, nullptr);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        convert();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double lines = static_cast<double>(kRawLines) * static_cast<double>(state.iterations());
    state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    if (elapsed.count() > 0) g_rates[file] = lines / elapsed.count();
}

void zeiss(benchmark::State& state, const std::string& name, std::string (*make)(), int32_t data_type) {
    Fixture& f = fixture();
    const std::string& raw = f.file(name, make);
    const std::string catalogue = f.out(name + ".pkt");
    const int32_t replace = -1, header = 0;
    measure(state, name, [&] {
        ZEISS2KVP(&replace, &header, &data_type, raw.data(), catalogue.data(), f.folder.data(), len(raw),
                  len(catalogue), len(f.folder));
    });
}

void sokkia(benchmark::State& state, const std::string& name, std::string (*make)()) {
    Fixture& f = fixture();
    const std::string& raw = f.file(name, make);
    const std::string catalogue = f.out(name + ".pkt");
    const int32_t replace = -1, keep = 1;
    measure(state, name, [&] {
        SOKKIA2KVP(&replace, raw.data(), catalogue.data(), f.folder.data(), &keep, len(raw), len(catalogue),
                   len(f.folder));
    });
}

void geodimeter(benchmark::State& state, const std::string& name, std::string (*make)()) {
    Fixture& f = fixture();
    const std::string& raw = f.file(name, make);
    const std::string catalogue = f.out(name + ".pkt"), labels = f.out("std.lab");
    // After the first number, the two lines list the labels in the order geodimeter_observations
    // writes them: 5 4 3 for a station, 5 4 6 7 8 9 for a measurement. A change to the generator's
    // groups has to be matched here.
    std::ofstream(labels, std::ios::binary) << "2 5 4 3\r\n3 5 4 6 7 8 9\r\n";
    std::ofstream(f.out("GEOLAB.TXT"), std::ios::binary) << "5  Punktnummer\r\n";
    std::ofstream(f.out("tovr.par"), std::ios::binary) << "52 " + f.folder + "/\r\n";
    const int32_t replace = -1;
    measure(state, name, [&] {
        GEO2KVP(&replace, raw.data(), catalogue.data(), labels.data(), f.folder.data(), len(raw),
                len(catalogue), len(labels), len(f.folder));
    });
}

void free_format(benchmark::State& state, const std::string& name, std::string (*make)()) {
    Fixture& f = fixture();
    const std::string& raw = f.file(name, make);
    const std::string catalogue = f.out(name + ".pkt"), list = f.out("files.tmp");
    // One word for each of the five fields that free_format_points writes: number, three
    // coordinates, code.
    const std::string format = "PKT K1 K2 K3 KOD";
    const int32_t one = 1;
    measure(state, name, [&] {
        // Holds the path of the raw file, not its lines. It has to be written anew inside the
        // timed part, which adds one tiny file to each conversion.
        std::ofstream(list, std::ios::binary) << raw << "\r\n"; // deleted by every call
        FRI2KVP(&one, &one, f.folder.data(), format.data(), list.data(), catalogue.data(), len(f.folder),
                len(format), len(list), len(catalogue));
    });
}

void ski(benchmark::State& state, const std::string& name, std::string (*make)()) {
    Fixture& f = fixture();
    const std::string& raw = f.file(name, make);
    const std::string catalogue = f.out(name + ".pkt");
    measure(state, name, [&] {
        SUB3SKIA(raw.data(), catalogue.data(), f.folder.data(), len(raw), len(catalogue), len(f.folder));
    });
}

// Times whole runs of the outside program, its start-up included. A missing program or a failed
// run marks the row as an error and returns without a rate.
void peer(benchmark::State& state, const std::string& name, std::string (*make)(), const char* format) {
    const std::string program = kvp::bench::find_on_path("totalopenstation-cli-parser");
    if (program.empty()) {
        state.SkipWithError("totalopenstation-cli-parser is not installed (Debian package totalopenstation)");
        return;
    }
    Fixture& f = fixture();
    const std::string& raw = f.file(name, make);
    const std::string csv = f.out(name + ".csv");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (!kvp::bench::run_quietly(
                {program, "-i", raw, "-f", format, "-t", "csv", "-o", csv, "--overwrite"})) {
            state.SkipWithError("totalopenstation-cli-parser failed on the generated file");
            return;
        }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double lines = static_cast<double>(kRawLines) * static_cast<double>(state.iterations());
    state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    const double rate = elapsed.count() > 0 ? lines / elapsed.count() : 0;
    // The ratio needs a suite run of the same file earlier in this process; without one the row
    // shows only its own rate. Above 1 the suite is faster: 2,000,000 against 100,000 lines/s
    // gives 20.
    if (g_rates.count(name) && rate > 0) {
        state.counters["suite lines/s"] = g_rates[name];
        state.counters["suite/peer"] = g_rates[name] / rate;
    }
}

void BM_Zeiss2Kvp_Rec500(benchmark::State& s) {
    zeiss(s, "rec500.rec", rec500_coordinates, 1);
}
void BM_Zeiss2Kvp_M5(benchmark::State& s) {
    zeiss(s, "m5.rec", m5_observations, 0);
}
void BM_Sokkia2Kvp_Sdr2(benchmark::State& s) {
    sokkia(s, "sdr2.sdr", sdr2_observations);
}
void BM_Sokkia2Kvp_Sdr33(benchmark::State& s) {
    sokkia(s, "sdr33.sdr", sdr33_coordinates);
}
void BM_Geo2Kvp(benchmark::State& s) {
    geodimeter(s, "raw.geo", geodimeter_observations);
}
void BM_Fri2Kvp(benchmark::State& s) {
    free_format(s, "points.txt", free_format_points);
}
void BM_Sub3SkiA(benchmark::State& s) {
    ski(s, "points.ski", ski_points);
}
// Shares its file name with BM_Zeiss2Kvp_Rec500, which is what ties the two rates together.
void BM_Peer_Rec500(benchmark::State& s) {
    peer(s, "rec500.rec", rec500_coordinates, "zeiss_rec_500");
}
void BM_Peer_Sdr33(benchmark::State& s) {
    peer(s, "sdr33.sdr", sdr33_coordinates, "sokkia_sdr33");
}

} // namespace

BENCHMARK(BM_Zeiss2Kvp_Rec500)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Zeiss2Kvp_M5)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sokkia2Kvp_Sdr2)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sokkia2Kvp_Sdr33)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Geo2Kvp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Fri2Kvp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sub3SkiA)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// The peers are registered last, since benchmarks run in this order by default and g_rates must be
// filled first. Real time matters here: the work is done in a child process, which this process's
// CPU time leaves out.
BENCHMARK(BM_Peer_Rec500)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Peer_Sdr33)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
