// Fuzz target of the start-up file: the bytes become the file named by the one argument. The
// start-up centre reads or ends with the conversion message; the box is loaded only with both
// sides above 0; the file written from the values reads back to them.
#include "platform/fuzz/qt_fuzz_support.h"
#include "viewer3d/core/startup.h"

#include <QString>
#include <QStringList>

#include <cstdint>

using namespace kvp;
using namespace kvp::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("fuzz.3ds", data, size);
    StartValues v;
    const StartDecision d = ReadStartArguments({file}, v);
    fuzz::expect(d.path == StartPath::StartFile, "an existing file is a start-up file");
    if (!d.error.isEmpty()) return 0;
    fuzz::expect(v.boxLoad == (v.boxWidth > 0 && v.boxHeight > 0), "box load follows the box");

    const QStringList lines = StartUpLines(v);
    StartValues back;
    QString error;
    fuzz::expect(ReadStartUpLines(lines, back, error), "written values read back");
    fuzz::expect(back.projectFolder == v.projectFolder && back.gridFile == v.gridFile &&
                     back.codeFile3D == v.codeFile3D,
                 "texts read back");
    return 0;
}
