// Fuzz target of the GPX reader: any bytes give points or a status, never a crash; every
// point made is in the drawing with a geometry digit the reader gives.
#include "editor/web/core/gpxreader.h"
#include "editor/web/core/fuzz/readerchecks.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    DrawingState d;
    const GpxReadResult r = readGPXBytes(d, fuzz::fuzzBytes(data, size), fuzz::fuzzSystem(data, size));
    fuzz::expectReadResult(d, r, {0, 1, 9});
    return 0;
}
