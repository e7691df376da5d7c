// Fuzz target of the terrain-model list's grid-header reader: the bytes become an ASCII grid of
// a folder whose list names it twice. Either both lines are measured into five fields, or the
// header does not read and both lines stay as they were.
#include "editor/procedures/terrainlist.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QFileInfo file(fuzz::input_file("dtm.asc", data, size));
    const QStringList lines{file.fileName(), file.fileName() + QStringLiteral(",1,2,3,4")};
    bool ok = false;
    const QStringList out = measureTerrainList(file.absolutePath(), lines, ok);
    fuzz::expect(out.size() == lines.size(), "the list changed its length");
    if (ok) {
        for (const QString& line : out)
            fuzz::expect(line.split(u',').size() == 5 && line.startsWith(file.fileName() + u','),
                         "a measured line is not <name> and four numbers");
        fuzz::expect(out[0] == out[1], "the same file measured two ways");
    } else {
        fuzz::expect(out == lines, "an unreadable header changed the list");
    }
    return 0;
}
