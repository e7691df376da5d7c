// Fuzz target of the DXF writer's code table and level file: the bytes become both, with
// which kvp2dxf draws a catalogue of points, lines and texts of several codes. Built with
// libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise with the file driver of
// platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpdll/kvpdll.h"
#include "modules/kvpdxf/exports.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "symbology";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        write_file(f / "in.pkt", " 6 1            100        1000.000   2000.000     10.000\r\n"
                                 " 6 2            100.1      1010.000   2000.000     10.500\r\n"
                                 " 6 3            100.2      1010.000   2010.000     11.000\r\n"
                                 " 6 4            VEJ        1020.000   2020.000     -\r\n"
                                 " 6 5            UKENDT     1030.000   2030.000     12.000\r\n"
                                 "10 TXT          1000.000   2000.000   50.0000  250    1 Tekst\r\n"
                                 "12 TXT          1005.000   2005.000     9.000  0.0000  100    5 Kote\r\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string input = folder + "/in.pkt", dxf = folder + "/out.dxf", none = "-";
    const std::string table = Scratch::file("symbology/codes.tab", data, size).string();
    const int32_t one = 1, zero = 0, hundred = 100;
    for (const int32_t* scale : {&one, &hundred})
        kvp2dxf(scale, &zero, &zero, &zero, input.data(), dxf.data(), table.data(), folder.data(), none.data(),
                table.data(), none.data(), length(input), length(dxf), length(table), length(folder),
                length(none), length(table), length(none));
    return 0;
}
