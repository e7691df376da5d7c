// Fuzz target of the world-file reader: the bytes are a world file, read for pictures of a
// few sizes under both axis orders, and the name search for the world file beside a picture.
#include "editor/shell/pictureopen.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("fuzz.pgw", data, size);
    for (const char* order : {"NE", "NW"}) {
        for (const auto& [w, h] : {std::pair{1, 1}, {100, 50}, {16000, 3}}) {
            view_type rect;
            (void)readWorldFile(file, w, h, QString::fromLatin1(order), rect);
        }
    }
    (void)worldFileOf(fuzz::scratch_folder() + QStringLiteral("/fuzz.png"));
    return 0;
}
