// Fuzz target of the catalogue utilities: the bytes become the point catalogue that SORT
// sorts by each kind and SAMMENLAEG merges with itself, and the observation catalogue that
// PRINTOBS lists. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with
// the file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpdll/kvpdll.h"
#include "modules/kvphelp/exports.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "help";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string input = Scratch::file("help/in.pkt", data, size).string();
    const std::string output = folder + "/out.pkt", listing = folder + "/out.res";
    const int32_t ignored = 0;
    for (int32_t kind = 1; kind <= 5; ++kind)
        SORT(&ignored, &kind, folder.data(), input.data(), output.data(), length(folder), length(input),
             length(output));
    const int32_t listing_mode = -1;
    for (int32_t mode = 2; mode <= 3; ++mode)
        SAMMENLAEG(&listing_mode, &mode, folder.data(), input.data(), input.data(), output.data(), listing.data(),
                   length(folder), length(input), length(input), length(output), length(listing));
    PRINTOBS(&ignored, folder.data(), input.data(), listing.data(), length(folder), length(input),
             length(listing));
    return 0;
}
