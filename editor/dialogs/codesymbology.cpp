/*
 * Runs the modal row editor on a shared working copy of one code-table row and writes the copy
 * back only when it was accepted.
 */
#include "editor/dialogs/codesymbology.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/dialogs/records/codeeditor.h"
#include "common/dialogs/records/core/recordstate.h"

#include <QTabWidget>

#include <algorithm>

namespace kvp {

bool editCodeRowSymbology(QWidget* owner, int row, int page) {
    SuiteTables& s = suite();
    if (row < 1 || row > std::min(s.codeCount, maxCodes)) return false;
    table_type& target = s.codeTable[std::size_t(row)];
    codeRowEdit().row = target;
    codeRowEdit().accepted = false;
    TredKodfrm editor(owner);
    editor.PageControl1->setCurrentIndex(std::clamp(page, 0, 3));
    if (editor.exec() != QDialog::Accepted || !codeRowEdit().accepted) return false;
    // Kept before the copy back overwrites it, as the sort runs only when the code differs.
    const QString oldCode = target.kode;
    target = codeRowEdit().row;
    // Done before the sort, which may move another row into the place target refers to.
    TranslateRowColours(target, s);
    if (target.kode != oldCode) SortCodeTable(1, s.codeCount, s);
    s.codeTableChanged = true;
    return true;
}

} // namespace kvp
