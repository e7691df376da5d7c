// Fuzz target of the GPX reader: any bytes give points or a status, never a crash; every
// point made is in the drawing with a geometry digit the reader gives.
#include "editor/procedures/drawingstate.h"
#include "editor/web/core/gpxreader.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    DrawingState d;
    // The first byte chooses a plane or a geographic drawing.
    const QString system = size > 0 && (data[0] & 1) ? QStringLiteral("GEO") : QStringLiteral("utm32");
    const GpxReadResult r =
        readGPXBytes(d, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), system);
    fuzz::expect(r.points == d.pointCount, "the count differs from the points in the drawing");
    for (const punkttype* p = d.pointHead; p; p = p->next)
        fuzz::expect(p->gkod == 0 || p->gkod == 1 || p->gkod == 9, "a geometry digit the reader does not give");
    fuzz::expect(r.ok || !r.error.isEmpty(), "a failure without a reason");
    return 0;
}
