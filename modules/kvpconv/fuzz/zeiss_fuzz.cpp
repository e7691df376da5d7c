// Fuzz target of the Zeiss raw-data reader: the bytes become a REC 500 / M5 raw-data file that
// ZEISS2KVP converts with each data type and with and without header lines, and the point
// catalogue is written back by KVP2ZEISS.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "zeiss";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string raw = folder + "/raw.rec", catalogue = folder + "/out.pkt", rec = folder + "/out.rec";
    write_file(raw, bytes_of(data, size));
    const int32_t mode = -1;
    for (const int32_t header : {0, 1})
        for (const int32_t type : {0, 1}) {
            ZEISS2KVP(&mode, &header, &type, raw.data(), catalogue.data(), folder.data(), length(raw),
                      length(catalogue), length(folder));
        }
    KVP2ZEISS(folder.data(), catalogue.data(), rec.data(), length(folder), length(catalogue), length(rec));
    return 0;
}
