// Fuzz target of the fixed-point catalogue reader: the bytes are a catalogue, read alone and
// twice in one list (every point found twice).
#include "platform/fuzz/qt_fuzz_support.h"
#include "shell/geodesy/observationfile.h"

#include <cstdint>

using namespace kvp;
using namespace kvp::geodesy;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("fuzz.pkt", data, size);
    SetupState s;
    ReadFixPointCatalogues(s, {file});
    ReadFixPointCatalogues(s, {file, file});
    for (const FixPoint& p : s.fixPoints)
        (void)FindFixPoint(s, p.pktnr);
    return 0;
}
