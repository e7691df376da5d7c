// Fuzz target of the LandXML reader: any bytes, in the three modes chosen by the input's
// length (observations, coordinates, geometry coding), give whole record lines or a message.
#include "shell/formats/fuzz/outputchecks.h"
#include "shell/formats/landxmlreader.h"

#include <cstdint>
#include <sstream>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::bytes_of(data, size));
    for (int mode = 0; mode < 3; ++mode) {
        std::istringstream in(bytes);
        std::ostringstream out;
        formats::LandXmlOptions options;
        options.observations = mode == 0;
        options.geometryCoding = mode == 2;
        const formats::ConversionResult r = formats::ConvertLandXml(in, out, options, QStringLiteral("fuzz.xml"));
        fuzz::expectRecordOutput(r, out.str(), true);
    }
    return 0;
}
