// Fuzz target of the HeXML reader: any bytes give whole point and attribute lines or a message.
#include "shell/formats/fuzz/outputchecks.h"
#include "shell/formats/landxmlreader.h"

#include <cstdint>
#include <sstream>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(fuzz::bytes_of(data, size)));
    std::ostringstream out;
    const formats::ConversionResult r = formats::ConvertHeXml(in, out, QStringLiteral("fuzz.xml"));
    fuzz::expectRecordOutput(r, out.str(), true);
    return 0;
}
