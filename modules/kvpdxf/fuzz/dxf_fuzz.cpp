// Fuzz target of the DXF reader and of the catalogue reading of the DXF writer: the bytes
// become a DXF file that dxf2kvp converts, and a catalogue that kvp2dxf draws with a code
// table. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with the file
// driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "modules/kvpdll/kvpdll.h"
#include "modules/kvpdxf/exports.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "dxf";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        write_file(f / "codes.tab", "100 -             0  3   1 0  1   0 -         2.50    2.50 Vej\n"
                                    "PKT -             0  5   3 0  1   0 -         1.50    1.50 Nr\n"
                                    "KOT -             0  6   4 0  1   0 -         1.00    1.00 Kote\n");
        write_file(f / "levels.txt", "3 VEJ\n5 PKTNR\n6 KOTE\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string input = folder + "/in", catalogue = folder + "/out.pkt", dxf = folder + "/out.dxf",
                      codes = folder + "/codes.tab", levels = folder + "/levels.txt", none = "-";
    write_file(input, bytes_of(data, size));
    const int32_t one = 1, zero = 0;
    dxf2kvp(&one, &zero, &zero, input.data(), catalogue.data(), folder.data(), length(input),
            length(catalogue), length(folder));
    kvp2dxf(&one, &one, &zero, &zero, input.data(), dxf.data(), codes.data(), folder.data(), none.data(),
            levels.data(), none.data(), length(input), length(dxf), length(codes), length(folder),
            length(none), length(levels), length(none));
    return 0;
}
