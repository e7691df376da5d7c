// Shared by the raw-data reader fuzz targets: what every conversion's output must be,
// whatever the input.
#pragma once

#include "platform/fuzz/fuzz_support.h"
#include "shell/formats/conversionoutput.h"

#include <string>

namespace kvp::fuzz {

// The output is whole record lines ended by CR LF, as many as records says when the
// reader counts lines, and a failure always comes with a message.
inline void expectRecordOutput(const formats::ConversionResult& r, const std::string& out, bool recordsAreLines) {
    expect(r.ok || !r.message.isEmpty(), "a failure carries its message");
    expect(out.empty() || (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0),
           "the output ends with a whole line");
    std::size_t lines = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            expect(i > 0 && out[i - 1] == '\r', "every line ends with CR LF");
            ++lines;
        }
    }
    if (recordsAreLines) expect(int64_t(lines) == r.records, "records counts the lines written");
}

} // namespace kvp::fuzz
