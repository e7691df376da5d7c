// Fuzz target of the DSFL reader: the bytes become a DSFL file that DSFL2KVP converts with a
// fixed code table, then again creating a new code table, then with field copy and the
// control database switched on. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON);
// otherwise with the file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "dsfl";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        write_file(f / "fixed.kod", "100 KR PKT        0  1   0 0  0   0 -         1.00    1.00 -                   -  \r\n"
                                    "200 KR VEJ        5  1   0 0  0   0 -         1.00    1.00 Vej                 -  \r\n"
                                    "300 D  NAVN       0  1   0 0  0   1 -         1.00    1.00 -                   -  \r\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string dsfl = Scratch::file("dsfl/in.dsf", data, size).string();
    const std::string catalogue = folder + "/out.pkt", listing = folder + "/out.res", db = "MAP", prefix = "P";
    for (int run = 0; run < 3; ++run) {
        const std::string table = run == 1 ? folder + "/new.kod" : folder + "/fixed.kod";
        if (run == 1) std::filesystem::remove(table);
        const int32_t mode = -1, on = run == 2 ? 1 : 0, start = 1000, new_table = run == 1 ? 1 : 0, sizes = 1,
                      scale = 1000;
        int32_t links = 0;
        DSFL2KVP(&mode, &on, &on, &on, &start, &links, &new_table, &sizes, &scale, folder.data(), dsfl.data(),
                 table.data(), catalogue.data(), listing.data(), db.data(), prefix.data(), length(folder),
                 length(dsfl), length(table), length(catalogue), length(listing), length(db), length(prefix));
    }
    return 0;
}
