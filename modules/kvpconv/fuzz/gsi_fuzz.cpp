// Fuzz target of the GSI raw-data reader: the bytes become a raw-data file that LEICA2KVP
// converts with a labels file naming every label type, and then a catalogue that KVP2LEICA
// writes back. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with
// the file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "gsi";
        std::filesystem::create_directories(f);
        const std::string labels =
            "2 11 84 85 86 88\n3 11 21 22 31 87\n4 11 21 22 31 51 58\n6 11 81 82 83\n"
            "6 11 81 82 83 71 72\n10 41\n10 41 42\n10 41 42 43\n10 41 42 43 44 45\n"
            "11 11 32 331\n11 11 32 332 83\n11 11 83\n12 11 25\n12 11 21\n13 11 34 35 83\n"
            "14 11 44 47\n15 11 34 35 81 82\n16 11 42 43\n17 11 81 82 83 87\n18 11 34 35\n"
            "19 11 44\n";
        write_file(f / "fuzz.lab", labels);
        write_file(f / "tovr.par", "");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string raw = folder + "/raw.gsi", labels = folder + "/fuzz.lab",
                      catalogue = folder + "/out.pkt", gsi = folder + "/out.gsi";
    write_file(raw, bytes_of(data, size));
    const int32_t mode = -1;
    LEICA2KVP(&mode, raw.data(), catalogue.data(), labels.data(), folder.data(), length(raw),
              length(catalogue), length(labels), length(folder));
    for (const int32_t long_format : {0, 1})
        KVP2LEICA(&long_format, folder.data(), catalogue.data(), gsi.data(), length(folder),
                  length(catalogue), length(gsi));
    return 0;
}
