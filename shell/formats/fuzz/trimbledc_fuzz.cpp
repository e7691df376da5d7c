// Fuzz target of the Trimble DC reader: any bytes, in both data types and with and without
// face averaging (chosen by the first byte), give whole record lines or a message.
#include "shell/formats/fuzz/outputchecks.h"
#include "shell/formats/trimbledc.h"

#include <cstdint>
#include <sstream>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const uint8_t mode = size > 0 ? data[0] : 0;
    std::istringstream in(std::string(fuzz::bytes_of(data, size)));
    std::ostringstream out;
    formats::TrimbleDcOptions options;
    options.data = (mode & 1) ? formats::TrimbleDcData::Coordinates : formats::TrimbleDcData::Observations;
    options.averageFaces = (mode & 2) != 0;
    const formats::ConversionResult r = formats::ConvertTrimbleDc(in, out, options, QStringLiteral("fuzz.dc"));
    fuzz::expectRecordOutput(r, out.str(), true);
    return 0;
}
