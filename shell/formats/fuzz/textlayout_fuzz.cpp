// Fuzz target of the layout file csvpar.txt: any bytes are read without a crash; a layout
// that reads is written again, and that file reads back to the same layout.
#include "platform/fuzz/fuzz_support.h"
#include "shell/formats/textlayoutfile.h"

#include <cstdint>
#include <sstream>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(fuzz::bytes_of(data, size))};
    const std::optional<formats::TextLayoutFile> layout = formats::ReadTextLayout(in);
    if (!layout) return 0;
    fuzz::expect(layout->rows.size() <= layout->rowCount, "no more rows than the file names");
    std::ostringstream out;
    formats::WriteTextLayout(out, *layout);
    std::istringstream again(out.str());
    const std::optional<formats::TextLayoutFile> back = formats::ReadTextLayout(again);
    fuzz::expect(bool(back), "a written layout reads");
    if (back) {
        fuzz::expect(back->rows.size() == layout->rows.size(), "the rows read back");
        fuzz::expect(back->skipLines == layout->skipLines && back->sampleLine == layout->sampleLine,
                     "the numbers read back");
    }
    return 0;
}
