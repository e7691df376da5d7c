// Fuzz target of the check of a catalogue file before it is loaded: the bytes become a file,
// and the check, which reads only as far as the first line that reads, must come to what a
// reading of the whole bytes says: readable when a line reads (or none is more than blank),
// unreadable when lines are there and none reads.
#include "common/data/cataloguelines.h"
#include "editor/procedures/catalogueio.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("check.pkt", data, size);
    const CatalogueCheck check = checkCatalogueFile(file);

    CatalogueLists lists;
    CatalogueParseState state;
    const CatalogueReadResult whole = ParseCatalogueText(fuzz::bytes_of(data, size), false, lists, state);
    const bool unreadable = state.linesTaken == 0 && (state.linesIgnored > 0 || whole.rejected > 0);
    fuzz::expect(check == (unreadable ? CatalogueCheck::Unreadable : CatalogueCheck::Readable),
                 "the check differs from a reading of the whole file");
    fuzz::expect(catalogueCheckMessage(check, file).isEmpty() == !unreadable, "the check's message is wrong");
    return 0;
}
