// Fuzz target of the Geodimeter raw-data reader: the bytes become a raw-data file that GEO2KVP
// groups with a labels file of every label type, and the catalogue is written back by KVP2GEO.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "geodimeter";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "52 " + f.string() + "/\r\n");
        write_file(f / "GEOLAB.TXT", "5  Punktnummer\r\n4  Kode\r\n");
        write_file(f / "std.lab", "1 50 53 51 52 56 74 55\n2 5 4 3\n3 5 4 7 8 6 9\n4 62 4 21 8 9 72 73\n"
                                  "5 5 4 72 73 67\n6 5 4 38 37 39\n8 0\n10 0 1\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string raw = folder + "/raw.geo", labels = folder + "/std.lab",
                      catalogue = folder + "/out.pkt", geo = folder + "/out.geo";
    write_file(raw, bytes_of(data, size));
    const int32_t mode = -1;
    GEO2KVP(&mode, raw.data(), catalogue.data(), labels.data(), folder.data(), length(raw), length(catalogue),
            length(labels), length(folder));
    KVP2GEO(folder.data(), catalogue.data(), geo.data(), length(folder), length(catalogue), length(geo));
    return 0;
}
