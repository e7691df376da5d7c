// Fuzz target of the Geodimeter labels file and GEOLAB.TXT readers: the bytes are both the
// labels file and the label-text file of a conversion of a fixed raw-data file.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "geolabels";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "52 " + f.string() + "/\r\n");
        write_file(f / "raw.geo",
                   "5=1 4=A 3=1.5\r\n5=2 4=B 7=1.0 8=100.0 9=5.0\r\n0=5 1=x\r\n38=1.0 37=2.0 39=3\r\n"
                   "99=what\r\n50=JOB 53=AB\r\n");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string raw = folder + "/raw.geo", labels = folder + "/fuzz.lab",
                      catalogue = folder + "/out.pkt";
    write_file(labels, bytes_of(data, size));
    write_file(folder + "/GEOLAB.TXT", bytes_of(data, size));
    const int32_t mode = -1;
    GEO2KVP(&mode, raw.data(), catalogue.data(), labels.data(), folder.data(), length(raw), length(catalogue),
            length(labels), length(folder));
    return 0;
}
