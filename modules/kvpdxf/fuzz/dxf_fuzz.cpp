// Fuzz target of the DXF reader and of the catalogue reading of the DXF writer: the bytes
// become a DXF file that dxf2kvp converts, and a catalogue that kvp2dxf draws with a code
// table. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise a driver that
// runs the files named on its command line.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "modules/kvpdll/kvpdll.h"
#include "modules/kvpdxf/exports.h"

namespace {

int32_t silent(const int32_t*, void*) {
    return 0;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

int32_t length(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = std::filesystem::temp_directory_path() / ("kvpdxf-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        write((f / "tovr.par").string(), "");
        write((f / "codes.tab").string(),
              "100 -             0  3   1 0  1   0 -         2.50    2.50 Vej\n"
              "PKT -             0  5   3 0  1   0 -         1.50    1.50 Nr\n"
              "KOT -             0  6   4 0  1   0 -         1.00    1.00 Kote\n");
        write((f / "levels.txt").string(), "3 VEJ\n5 PKTNR\n6 KOTE\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string input = folder + "/in", catalogue = folder + "/out.pkt", dxf = folder + "/out.dxf",
                      codes = folder + "/codes.tab", levels = folder + "/levels.txt", none = "-";
    write(input, std::string(reinterpret_cast<const char*>(data), size));
    const int32_t one = 1, zero = 0;
    dxf2kvp(&one, &zero, &zero, input.data(), catalogue.data(), folder.data(), length(input),
            length(catalogue), length(folder));
    kvp2dxf(&one, &one, &zero, &zero, input.data(), dxf.data(), codes.data(), folder.data(), none.data(),
            levels.data(), none.data(), length(input), length(dxf), length(codes), length(folder),
            length(none), length(levels), length(none));
    return 0;
}

#ifndef KVP_FUZZ_LIBFUZZER
int main(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        std::ifstream in(argv[k], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
#endif
