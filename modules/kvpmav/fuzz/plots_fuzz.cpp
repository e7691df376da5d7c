// Fuzz target of the catalogue differences, new code table, coordinate listing, extraction
// and the two plots: the bytes become the point catalogue, the observation catalogue, the
// list file (after a line naming the catalogue), the column and extraction parameter files
// and the code table. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON); otherwise
// with the file driver of platform/fuzz/fuzz_driver.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "modules/kvpdll/kvpdll.h"
#include "modules/kvphelp/exports.h"
#include "modules/kvpmav/exports.h"
#include "platform/fuzz/fuzz_support.h"

using namespace kvp::fuzz;

// Runs one input through all the exported calls in turn, with the same bytes in several roles. The
// files lie in one scratch folder that is made on the first call and reused, so an input
// overwrites the files of the one before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const auto f = Scratch::folder() / "plots";
        std::filesystem::create_directories(f);
        write_file(f / "tovr.par", "");
        return f.string();
    }();
    // Set before the first export runs, so that messages about malformed input go to the silent
    // handlers.
    kvpdll_set_handlers(silent, silent, nullptr);
    const std::string_view bytes = bytes_of(data, size);
    const std::string input = Scratch::file("plots/in.pkt", bytes).string();
    const std::string list = folder + "/files.tmp", out = folder + "/out.pkt", listing = folder + "/out.res",
                      table = folder + "/out.kod";
    // The first line names a file that exists, which gets the readers past the list; the raw bytes
    // after it act as further names.
    const std::string list_bytes = input + "\r\n" + std::string(bytes);
    auto fresh_list = [&] { write_file(list, list_bytes); };

    const std::string search = "2.0";
    // Heights follow the same switch, so two of the four combinations are run.
    for (int32_t by_coordinates = 0; by_coordinates <= 1; ++by_coordinates) {
        fresh_list();
        const int32_t mode = -1, heights = by_coordinates, count = 3;
        DIFF(&mode, &heights, &by_coordinates, &count, search.data(), folder.data(), input.data(), list.data(),
             out.data(), listing.data(), length(search), length(folder), length(input), length(list), length(out),
             length(listing));
    }
    NYKODE(folder.data(), input.data(), table.data(), input.data(), listing.data(), length(folder), length(input),
           length(table), length(input), length(listing));
    fresh_list();
    const int32_t ignored = 0, two = 2;
    PRINTPKT(&ignored, &two, folder.data(), input.data(), list.data(), listing.data(), input.data(), length(folder),
             length(input), length(list), length(listing), length(input));
    // The input file serves as parameter file too, and with a count of two the second catalogue
    // name comes from the bytes.
    UDTRAEK(&two, folder.data(), list.data(), input.data(), out.data(), length(folder), length(list),
            length(input), length(out));
    const int32_t one = 1;
    const std::string scale = "100", mark = "1";
    // One catalogue of each kind: the input is read as fixed points, and the next two names come
    // from the bytes.
    kvpnetplot(&one, &one, &one, scale.data(), mark.data(), folder.data(), list.data(), out.data(), length(scale),
               length(mark), length(folder), length(list), length(out));
    const std::string yes = "J", no = "JA", factor = "10";
    // The first round answers J to all four flags. The second gives "JA" for copying the code and
    // for held differences, which the plot takes as no. The input is both the catalogue and the
    // first fixed catalogue, so its points can find partners.
    for (const std::string* differences : {&yes, &no}) {
        fresh_list();
        kvpdifplot(&two, yes.data(), differences->data(), yes.data(), differences->data(), factor.data(),
                   factor.data(), folder.data(), input.data(), list.data(), out.data(), length(yes),
                   length(*differences), length(yes), length(*differences), length(factor), length(factor),
                   length(folder), length(input), length(list), length(out));
    }
    return 0;
}
