// Fuzz target of the set-up file read back by "Hent ...": any bytes as its lines. Each field
// comes from its own line or stays; the box load follows both box sides when it was off; the
// numbers are numbers or their fallbacks.
#include "platform/fuzz/qt_fuzz_support.h"
#include "platform/textfile.h"
#include "viewer3d/core/setupfile.h"

#include <QByteArrayView>
#include <QStringList>

#include <cmath>
#include <cstdint>

using namespace kvp;
using namespace kvp::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QStringList lines = platform::splitTextLines(QByteArrayView(data, qsizetype(size)));
    StartValues v;
    const SetupFields f = ReadSetupLines(lines, v);
    const auto n = lines.size();
    fuzz::expect(f.gridFile.has_value() == (n > 1) && f.pointFile.has_value() == (n > 3), "a field a line");
    fuzz::expect(f.codeFile3D.has_value() == (n > 9), "the code table from line 10");
    fuzz::expect(!f.projectFolder || !f.folderMissing, "a folder found or missing");
    fuzz::expect(v.boxLoad == (v.boxWidth > 0 && v.boxHeight > 0), "box load follows the box");
    for (float x : {v.startX, v.startY, v.startZ, v.boxWidth, v.boxHeight})
        fuzz::expect(!std::isnan(x), "numbers or their fallbacks");
    return 0;
}
