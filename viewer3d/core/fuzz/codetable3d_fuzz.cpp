// Fuzz target of the 3D code table: the bytes become the table file, which is read, written
// and read again; the second reading must give the same count, types and codes, and the
// table never holds more than its 1024 entries.
#include "platform/fuzz/qt_fuzz_support.h"
#include "platform/messages.h"
#include "viewer3d/core/codetable3d.h"

#include <QString>

#include <cstdint>
#include <memory>

using namespace kvp;
using namespace kvp::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    static platform::ScriptedPresenter messages;
    static platform::ScopedPresenter scope{messages};
    messages.clear();
    auto table = std::make_unique<Code3DTable>();
    table->codeFile = fuzz::input_file("fuzz3d.kod", data, size);
    table->textureFolder = fuzz::qt_path(fuzz::Scratch::folder()) + QStringLiteral("/tex/");
    table->read();
    fuzz::expect(table->count() <= Code3DTable::maxEntries, "at most 1024 entries");

    table->codeFile = fuzz::qt_path(fuzz::Scratch::folder()) + QStringLiteral("/again.kod");
    if (!table->write()) return 0;
    auto again = std::make_unique<Code3DTable>();
    again->codeFile = table->codeFile;
    again->textureFolder = table->textureFolder;
    again->read();
    fuzz::expect(again->count() == table->count(), "every entry written reads back");
    for (int i = 1; i <= again->count() && i <= table->count(); ++i) {
        fuzz::expect(again->entry(i).mat_type == table->entry(i).mat_type, "type reads back");
        fuzz::expect(again->entry(i).mat_code == table->entry(i).mat_code, "code reads back");
        fuzz::expect(again->entry(i).mat_color == table->entry(i).mat_color, "colour reads back");
    }
    return 0;
}
