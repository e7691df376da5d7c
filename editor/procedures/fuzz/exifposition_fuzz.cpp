// Fuzz target of the photos' EXIF reader: the bytes are a photo in memory. Whatever they hold,
// a result comes back; a position is only given with finite degrees within their ranges.
#include "editor/procedures/exifposition.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const ExifPosition p = exifPositionFromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (p.empty) fuzz::expect(!p.hasPosition && p.orientation.isEmpty(), "an empty block with values");
    if (p.hasPosition)
        fuzz::expect(std::isfinite(p.latitude) && std::isfinite(p.longitude) && std::fabs(p.latitude) <= 90 &&
                         std::fabs(p.longitude) <= 180,
                     "a position outside the globe");
    return 0;
}
