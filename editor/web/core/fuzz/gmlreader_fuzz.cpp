// Fuzz target of the GML and CityGML reader: any bytes give points or a status, never a
// crash; every point made is in the drawing with a geometry digit the reader gives, and the
// 3D code table holds no more entries than its limit.
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/gmlreader.h"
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
    const GmlReadResult r =
        readGMLBytes(d, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), o);
    fuzz::expect(r.points == d.pointCount, "the count differs from the points in the drawing");
    for (const punkttype* p = d.pointHead; p; p = p->next)
        fuzz::expect(p->gkod == 0 || p->gkod == 1 || p->gkod == 6 || p->gkod == 8 || p->gkod == 9,
                     "a geometry digit the reader does not give");
    fuzz::expect(r.codeTableEntries <= 1024, "more code-table entries than the table holds");
    fuzz::expect(r.ok || !r.error.isEmpty(), "a failure without a reason");
    return 0;
}
