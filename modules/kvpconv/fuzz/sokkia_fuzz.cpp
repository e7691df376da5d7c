// Fuzz target of the Sokkia SDR reader: the bytes become an SDR raw-data file that SOKKIA2KVP
// converts with and without comments, and the catalogue is written back by KVP2SOKKIA in both
// layouts.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "sokkia";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string raw = folder + "/raw.sdr", catalogue = folder + "/out.pkt", sdr = folder + "/out.sdr";
    write_file(raw, bytes_of(data, size));
    const int32_t mode = -1;
    for (const int32_t keep : {1, 0})
        SOKKIA2KVP(&mode, raw.data(), catalogue.data(), folder.data(), &keep, length(raw), length(catalogue),
                   length(folder));
    for (const int32_t layout : {0, 1})
        KVP2SOKKIA(&layout, folder.data(), catalogue.data(), sdr.data(), length(folder), length(catalogue),
                   length(sdr));
    return 0;
}
