// Fuzz target of the photo list reader (.fli): the bytes are the list file. What is read is
// written back and read again, and must give the same file again (compared as the bytes the
// writer makes, since a character outside Windows-1252 is written as '?').
#include "editor/procedures/photoimport.h"
#include "platform/fuzz/qt_fuzz_support.h"
#include "platform/textfile.h"

#include <QStringList>

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    QStringList lines;
    if (!readPhotoListFile(fuzz::input_file("fuzz.fli", data, size), lines)) return 0;
    const QString copy = fuzz::scratch_folder() + QStringLiteral("/copy.fli");
    fuzz::expect(writePhotoListFile(copy, lines), "the list read cannot be written back");
    QStringList again;
    fuzz::expect(readPhotoListFile(copy, again), "the list written cannot be read back");
    fuzz::expect(platform::joinTextLines(lines) == platform::joinTextLines(again), "photo list round trip");
    return 0;
}
