/*
 * Holds the two shared edit states as statics built on first use; a reset assigns defaults in
 * place, so references already taken stay valid.
 */
#include "common/dialogs/records/core/recordstate.h"

namespace kvp {

CurrentRecord& currentRecord() {
    static CurrentRecord record;
    return record;
}

void resetCurrentRecord() {
    currentRecord() = CurrentRecord{};
}

CodeRowEdit& codeRowEdit() {
    static CodeRowEdit edit;
    return edit;
}

void resetCodeRowEdit() {
    codeRowEdit() = CodeRowEdit{};
}

} // namespace kvp
