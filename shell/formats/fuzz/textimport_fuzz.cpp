// Fuzz target of the text-file import: the first byte chooses the separator, the decimal sign,
// the compact form and the lines to skip, the second the layout table (one type a field, as
// many fields as it says); the rest is the text file. Whatever it holds, the output is whole
// record lines, one point record a line read after the skipped ones.
#include "shell/formats/fuzz/outputchecks.h"
#include "shell/formats/textimport.h"

#include <cstdint>
#include <sstream>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const char* const separators[] = {",", ";", ":", "|", "!", "#", "*", "+", "<TAB>", " ", ""};
    const uint8_t mode = size > 0 ? data[0] : 0;
    const uint8_t table = size > 1 ? data[1] : 0;
    formats::TextImportOptions options;
    options.separator = QString::fromLatin1(separators[mode % 11]);
    options.decimalSign = (mode & 0x10) ? QStringLiteral(",") : QStringLiteral(".");
    options.compact = (mode & 0x20) != 0;
    options.skipLines = (mode >> 6);
    const int types = int(formats::TextFieldTypeNames().size());
    for (int i = 0; i < (table & 0x0f); ++i)
        options.layout << formats::TextFieldType((table * 7 + i * 5) % types);
    const std::string bytes(fuzz::bytes_of(data + (size > 2 ? 2 : size), size > 2 ? size - 2 : 0));
    std::istringstream in(bytes);
    std::ostringstream out;
    formats::RecordLineWriter writer(out);
    formats::ConversionResult r;
    r.records = formats::ImportTextStream(in, writer, 0, QStringLiteral("fuzz.csv"), options);
    r.ok = writer.finish();
    fuzz::expectRecordOutput(r, out.str(), false);
    fuzz::expect(r.records >= 0, "a count is never negative");
    return 0;
}
