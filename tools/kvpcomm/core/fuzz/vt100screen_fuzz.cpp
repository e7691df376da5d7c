// Arbitrary bytes from an instrument onto the terminal's screen: the cursor stays on the
// grid, no row grows past the width and the history stays within its limit.
#include "tools/kvpcomm/core/vt100screen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvp::comm::Vt100Screen screen(12, 4);
    size_t answered = 0;
    screen.setAnswer([&](const QByteArray& a) { answered += static_cast<size_t>(a.size()); });
    screen.feed(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (screen.cursorRow() < 0 || screen.cursorRow() >= screen.rows()) std::abort();
    if (screen.cursorColumn() < 0 || screen.cursorColumn() > screen.columns()) std::abort();
    for (int r = 0; r < screen.rows(); ++r)
        if (screen.line(r).size() > screen.columns()) std::abort();
    if (screen.history().size() > kvp::comm::Vt100Screen::historyLimit) std::abort();
    if (answered > size * 16 + 16) std::abort(); // answers stay in proportion to what came
    return 0;
}
