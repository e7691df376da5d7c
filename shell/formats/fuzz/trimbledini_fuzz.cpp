// Fuzz target of the Trimble DINI reader: any bytes give whole levelling and info lines.
#include "shell/formats/fuzz/outputchecks.h"
#include "shell/formats/trimbledini.h"

#include <cstdint>
#include <sstream>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(fuzz::bytes_of(data, size)));
    std::ostringstream out;
    const formats::ConversionResult r = formats::ConvertTrimbleDini(in, out);
    fuzz::expect(r.ok, "a DINI conversion in memory never fails");
    fuzz::expectRecordOutput(r, out.str(), true);
    return 0;
}
