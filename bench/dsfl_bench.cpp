// KVP2DSFL and DSFL2KVP on a generated catalogue of 1,000,000 point records (single points,
// lines and areas): records per second, wall clock, the files written to a temporary folder.
// The DSFL file that KVP2DSFL writes is the one DSFL2KVP reads. Run a Release build by hand, e.g.
//   ./build/bench/dsfl_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"

namespace {

constexpr int kRecords = 1000000;

int32_t quiet(const int32_t*, void*) {
    return 0;
}

// The process id in the folder name keeps two runs at the same time apart, and the destructor
// removes the folder with everything the converters wrote there.
struct Fixture {
    std::filesystem::path dir;
    std::string folder, catalogue, table, dsfl, back, listing;

    Fixture() {
        dir = std::filesystem::temp_directory_path() / ("dsfl-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        folder = dir.string();
        catalogue = (dir / "in.pkt").string();
        table = (dir / "dsfl.kod").string();
        dsfl = (dir / "out.dsf").string();
        back = (dir / "back.pkt").string();
        listing = (dir / "list.res").string();
        std::ofstream(dir / "tovr.par", std::ios::binary) << "";
        // The catalogue codes below are these three codes with a fourth digit added.
        std::ofstream(table, std::ios::binary)
            << "100 KR PKT        0  1   0 0  0   0 -         1.00    1.00 -                   -  \r\n"
               "200 KR VEJ        5  1   0 0  0   0 -         1.00    1.00 Vej                 -  \r\n"
               "300 KR BYG        5  1   0 0  0   0 -         1.00    1.00 -                   -  \r\n";
        std::string all;
        // Each record is exactly 70 bytes: 3 + 12 + 1 + 10 + 1 + 13 + 1 + 13 + 1 + 13 and CR LF.
        all.reserve(static_cast<std::size_t>(kRecords) * 70);
        char line[96];
        for (int i = 0; i < kRecords; ++i) {
            const int k = i % 20; // 10 points, a line of 5 vertices, an area of 5
            // The last vertex of a line ends in 9 and that of an area in 8, the others in 1.
            // Record i = 34 has k = 14 and closes a line with 2009.
            const char* code = k < 10 ? "1000" : k < 15 ? (k == 14 ? "2009" : "2001") : (k == 19 ? "3008" : "3001");
            // 997 and 991 are primes, so a position comes back only after 997 * 991 = 988027
            // records, and then with another height.
            std::snprintf(line, sizeof line, " 6 %-12d %-10s %13.3f %13.3f %13.3f\r\n", i + 1, code,
                          500000.0 + (i % 997) * 1.25, 6100000.0 + (i % 991) * 0.75, 10.0 + (i % 13));
            all += line;
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a converter opens it.
        std::ofstream(catalogue, std::ios::binary) << all;
        kvpdll_set_handlers(quiet, quiet, nullptr);
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The converters take each text as a pointer and its length as a separate value.
int32_t len(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

void write_dsfl(const Fixture& f) {
    const int32_t one = 1, zero = 0, scale = 1000;
    const std::string shift = "0.00", sys = "DKTM1", order = "YX", hsys = "DVR90", answer = "-",
                      filter = f.folder + "/filter.tmp";
    // The lengths follow after all the pointers and in the same order, so a text added or moved
    // needs the same change in both halves. Each call replaces out.dsf.
    KVP2DSFL(&one, &zero, &one, &zero, &zero, &zero, &zero, &zero, &zero, &scale, shift.data(), shift.data(),
             sys.data(), order.data(), hsys.data(), f.folder.data(), f.dsfl.data(), f.catalogue.data(),
             f.table.data(), answer.data(), f.listing.data(), filter.data(), len(shift), len(shift), len(sys),
             len(order), len(hsys), len(f.folder), len(f.dsfl), len(f.catalogue), len(f.table), len(answer),
             len(f.listing), len(filter));
}

void BM_Kvp2Dsfl(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        write_dsfl(f);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_Kvp2Dsfl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Dsfl2Kvp(benchmark::State& state) {
    Fixture& f = fixture();
    // Makes the input untimed, so this benchmark also works when it is run alone through a filter.
    write_dsfl(f);
    const int32_t mode = -1, zero = 0, one = 1, scale = 1000;
    int32_t links = 0;
    const std::string db = "-----", prefix = "-";
    // The result goes to back.pkt, not in.pkt, which leaves the generated catalogue as it was for
    // further KVP2DSFL runs.
    for (auto _ : state)
        DSFL2KVP(&mode, &zero, &zero, &zero, &zero, &links, &zero, &one, &scale, f.folder.data(), f.dsfl.data(),
                 f.table.data(), f.back.data(), f.listing.data(), db.data(), prefix.data(), len(f.folder),
                 len(f.dsfl), len(f.table), len(f.back), len(f.listing), len(db), len(prefix));
    // Counts catalogue records as the other direction does, so the two rates can be compared.
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_Dsfl2Kvp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
