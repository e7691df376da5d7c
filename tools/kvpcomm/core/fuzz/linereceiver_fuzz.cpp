// Arbitrary bytes from an instrument into the line-by-line receiver: every byte is taken,
// lines come out bounded, and the lines plus the rest hold every byte but CR and LF.
#include "tools/kvpcomm/core/linetransfers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvp::comm::LineReceiver receiver;
    size_t kept = 0, lineEnds = 0;
    for (size_t i = 0; i < size; ++i) {
        const char b = static_cast<char>(data[i]);
        if (b == '\r' || b == '\n') ++lineEnds;
        if (receiver.feed(b)) {
            const QByteArray line = receiver.takeLine();
            if (line.size() > kvp::comm::LineReceiver::maxLineLength) std::abort();
            kept += static_cast<size_t>(line.size());
        }
    }
    kept += static_cast<size_t>(receiver.takePending().size());
    if (kept + lineEnds != size) std::abort();
    return 0;
}
