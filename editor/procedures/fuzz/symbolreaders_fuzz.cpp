// Fuzz target of the symbol library and vector font readers: the bytes become both files,
// which are read into a drawing, and the symbols are moved to their origins.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/symbolreaders.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>

#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("mavsymb.pkt", data, size);
    auto d = std::make_unique<DrawingState>();
    (void)readSymbolLibrary(*d, file);
    normalizeSymbolOrigins(*d);
    (void)readVectorFont(*d, file);
    return 0;
}
