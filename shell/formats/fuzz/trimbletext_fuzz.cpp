// Fuzz target of the Trimble text reader: the first line of the input chooses the data type,
// the separator and the decimal sign (and, when it holds two more lines, the index lists); the
// rest is the export. Whatever they are, the result is whole record lines or a message.
#include "shell/formats/fuzz/outputchecks.h"
#include "shell/formats/trimbletext.h"

#include <cstdint>
#include <sstream>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const char* const separators[] = {"<TAB>", ",", ";", ":", "|", "!", "#", "*", "+", "", " "};
    const uint8_t mode = size > 0 ? data[0] : 0;
    formats::TrimbleTextOptions options;
    options.dataType = mode % 3;
    options.separator = QString::fromLatin1(separators[(mode / 3) % 11]);
    options.decimalSign = (mode & 0x80) ? QStringLiteral(".") : QStringLiteral(",");
    std::string bytes(fuzz::bytes_of(data, size));
    if (size > 1 && data[1] == '#') {
        // "#<set-up list>\n<observation list>\n" before the export.
        std::istringstream head(bytes.substr(2));
        std::string setup, obs;
        std::getline(head, setup);
        std::getline(head, obs);
        options.setupIndexes = QString::fromLatin1(setup.c_str());
        options.observationIndexes = QString::fromLatin1(obs.c_str());
        bytes = bytes.substr(std::min(bytes.size(), 2 + setup.size() + 1 + obs.size() + 1));
    }
    std::istringstream in(bytes);
    std::ostringstream out;
    const formats::ConversionResult r = formats::ConvertTrimbleText(in, out, options);
    fuzz::expectRecordOutput(r, out.str(), false);
    fuzz::expect(!r.message.isEmpty(), "the reader always reports");
    return 0;
}
