// Fuzz target of the Leica SKI ASCII readers: the bytes become an SKI file that SUB3SKIA reads
// as points and SUB3SKIB as vectors; the point catalogue is written back by SUB3SKIC in each
// layout.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "ski";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        return f.string();
    }();
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string ski = folder + "/in.ski", points = folder + "/points.pkt", vectors = folder + "/vectors.pkt",
                      out = folder + "/out.ski";
    write_file(ski, bytes_of(data, size));
    SUB3SKIA(ski.data(), points.data(), folder.data(), length(ski), length(points), length(folder));
    SUB3SKIB(ski.data(), vectors.data(), folder.data(), length(ski), length(vectors), length(folder));
    for (const std::string type : {"1", "2", "3", " "}) {
        std::string ellipsoid(20, ' '), projection(20, ' ');
        SUB3SKIC(ellipsoid.data(), projection.data(), type.data(), out.data(), points.data(), folder.data(),
                 length(ellipsoid), length(projection), length(type), length(out), length(points), length(folder));
    }
    return 0;
}
