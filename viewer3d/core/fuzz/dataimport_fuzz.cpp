// Fuzz target of the catalogue added to the scene: the bytes are catalogue lines; the extent
// counts no more records than lines, placing keeps one line a line, and the placed lines count
// the same records.
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"
#include "platform/textfile.h"
#include "viewer3d/core/dataimport.h"

#include <QByteArrayView>

#include <cstdint>

using namespace kvp;
using namespace kvp::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QStringList lines = platform::splitTextLines(QByteArrayView(data, qsizetype(size)));
    for (const char* order : {"NE", "NW"}) {
        suite().axisOrder = QString::fromLatin1(order);
        const ImportExtent e = ReadImportExtent(lines);
        fuzz::expect(e.records <= lines.size(), "records counted once");
        for (ImportCentre c : {ImportCentre::Centre, ImportCentre::CentreLowest, ImportCentre::None}) {
            const QStringList placed = PlaceImportLines(lines, e, {600000, 6200000, 40}, c, QStringLiteral("77"));
            fuzz::expect(placed.size() == lines.size(), "one line a line");
            fuzz::expect(ReadImportExtent(placed).records == e.records, "the same records after placing");
        }
    }
    return 0;
}
