// Fuzz target of the GML and CityGML reader: any bytes give points or a status, never a
// crash; every point made is in the drawing with a geometry digit the reader gives, and the
// 3D code table holds no more entries than its limit.
#include "editor/web/core/gmlreader.h"
#include "editor/web/core/fuzz/readerchecks.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    DrawingState d;
    // The first byte chooses heights, the themes and whether the code table is written.
    const uint8_t mode = size > 0 ? data[0] : 0;
    GmlReadOptions o;
    o.heights = mode & 1;
    o.themes = mode & 2 ? QStringLiteral("BUILDING ROAD TING") : QStringLiteral("-");
    if (mode & 4) o.codeTableFile = fuzz::scratch_folder() + QStringLiteral("/fuzz.kod");
    const GmlReadResult r = readGMLBytes(d, fuzz::fuzzBytes(data, size), o);
    fuzz::expect(r.codeTableEntries <= 1024, "more code-table entries than the table holds");
    fuzz::expectReadResult(d, r, {0, 1, 6, 8, 9});
    return 0;
}
