// Fuzz target of the free-format reader: the bytes become a data file that FRI2KVP converts
// without a format (the suite's records copied, "!" lines giving a format) and with a format
// of fields and one of column ranges.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "freeformat";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string input = folder + "/data.txt", list = folder + "/files.tmp", catalogue = folder + "/out.pkt";
    write_file(input, bytes_of(data, size));
    const int32_t one = 1;
    for (const int32_t source : {0, 1})
        for (const std::string format : {"PKT K1 K2 K3 KOD OPR", "PKT(1-8) K1(10-20) K2(22-32) K3(34-"}) {
            write_file(list, input + "\r\n");
            FRI2KVP(&one, &source, folder.data(), format.data(), list.data(), catalogue.data(), length(folder),
                    length(format), length(list), length(catalogue));
        }
    return 0;
}
