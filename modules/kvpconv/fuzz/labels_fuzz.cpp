// Fuzz target of the GSI labels file: the bytes become the labels file with which LEICA2KVP
// converts a raw-data file holding lines of every kind (station, measurements, coordinates,
// code blocks, levelling, a shifted circle and additional words). Built with libFuzzer under
// Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with the file driver of
// platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "labels";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        write_file(f / "raw.gsi",
                   "110001+00000100 84...0+12345678 85...0+72345678 86...0+00012345 88...0+00001500 \r\n"
                   "110002+00000101 21.324+12345678 22.324+09876543 31...0+00012345 87...0+00001500 \r\n"
                   "110003+00000102 21.324+22345678 22.324+09876543 31...0+00022345 \r\n"
                   "110004+00000200 81...0+12345678 82...0+72345678 83...0+00012345 \r\n"
                   "110005+00000201 81...0+12345000 82...0+72345000 83...0+00010000 71....+00000KL1 \r\n"
                   "410006+00000031 42....+000000K2 43....+00000PA2 \r\n"
                   "110007+00000300 32...0+00012345 331..0+00001234 \r\n"
                   "110008+00000301 32...0+00012345 332..0+00001234 83...0+00010000 \r\n"
                   "110009+00000302 25...2+01000000 \r\n"
                   "110010+00000303 34...0+00000100 35...0+00000200 83...0+00010000 \r\n"
                   "110011+00000304 44....+00000001 47....+00000002 \r\n"
                   "110012+00000305 42....+00000612 43....+00005123 \r\n"
                   "110013+00000306 81...0+12345678 82...0+72345678 83...0+00012345 87...0+00001500 \r\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string raw = folder + "/raw.gsi", catalogue = folder + "/out.pkt";
    const std::string labels = Scratch::file("labels/fuzz.lab", data, size).string();
    const int32_t mode = -1;
    LEICA2KVP(&mode, raw.data(), catalogue.data(), labels.data(), folder.data(), length(raw),
              length(catalogue), length(labels), length(folder));
    return 0;
}
