/*
 * Keeps the grid as texts copied from the code table or the used-code list, and turns commands on
 * a grid row into changes of table and drawing. A command goes from the grid row through its code
 * to the table row, so sorting the grid needs no change in the table. Table row 0 is the template
 * and codes start at 1, which lets 0 also mean not found. Adding or deleting refreshes the
 * drawing's records before refilling the grid, while switching commands patch only the cells
 * concerned.
 */
#include "editor/shell/codeoverview.h"

#include "common/data/cellorder.h"
#include "common/data/codetable.h"
#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/selection.h"

#include <algorithm>
#include <utility>

namespace kvp {

int compareGridCells(const QString& a, const QString& b) {
    return CompareGridCells(a, b);
}

// The point, line and area cells stay empty, as they are drawn from the symbology. The code is
// stored trimmed, which gridRowOf relies on when it compares for equality.
void CodeOverview::fillRow(CodeGridRow& row, const table_type& t) const {
    row.cells[codeColShown] = t.vis ? codeMark : QString();
    row.cells[codeColSnap] = t.snapActive == 1 ? codeMark : QString();
    row.cells[codeColCode] = TrimBlanks(t.kode);
    row.cells[codeColPriority] = QString::number(t.priority);
    row.cells[codeColDescription] = TrimBlanks(t.beskriv);
    row.cells[codeColCount] = m_usedCodesMode ? QString::number(t.antal) : QStringLiteral(" ");
}

void CodeOverview::fill(DrawingState& d) {
    m_rows.clear();
    if (m_usedCodesMode) {
        buildUsedCodeList(d, false);
        for (const table_type& t : d.usedCodes) {
            CodeGridRow row;
            fillRow(row, t);
            m_rows.push_back(std::move(row));
        }
        return;
    }
    const SuiteTables& s = suite();
    // The count is clamped so that a wrong value cannot lead outside the table.
    for (int i = 1; i <= std::clamp(s.codeCount, 0, maxCodes); ++i) {
        CodeGridRow row;
        fillRow(row, s.codeTable[std::size_t(i)]);
        m_rows.push_back(std::move(row));
    }
}

QString CodeOverview::caption() const {
    const QString path = ExpandSuiteFileName(suite().editorCodeTable, kindCodeTable);
    return (m_usedCodesMode ? QStringLiteral("Koder i data - ") : QStringLiteral("Kodetabel - ")) + path;
}

void CodeOverview::sortBy(int column) {
    if (column != codeColCode && column != codeColPriority) return;
    const int sign = column == codeColPriority ? -1 : 1;
    const std::size_t n = m_rows.size();
    // The pass limit guarantees an end even if the comparison runs in a circle, which mixing
    // numbers and texts allows: 9 before 10 as numbers, but 10 before 1a and 1a before 9 as texts.
    // Normally a pass without exchange ends it: priorities 5, 20, 10 become 20, 10, 5 in the first
    // pass and the second changes nothing. Equal cells are not exchanged and keep their order.
    for (std::size_t pass = 0; pass < n + 1000; ++pass) {
        bool exchanged = false;
        // Written as i + 1 < n because n is unsigned: n - 1 would wrap around on an empty grid.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (sign * compareGridCells(m_rows[i].cells[std::size_t(column)],
                                        m_rows[i + 1].cells[std::size_t(column)]) > 0) {
                std::swap(m_rows[i], m_rows[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
}

int CodeOverview::tableRowOf(int gridRow) const {
    if (gridRow < 0 || gridRow >= int(m_rows.size())) return 0;
    bool found = false;
    const int at = FindCode(m_rows[std::size_t(gridRow)].code(), found);
    return found ? at : 0;
}

// The reference points into the shared table, so after addCode or deleteCode it may show another
// code's row.
const table_type& CodeOverview::symbologyOf(int gridRow) const {
    return suite().codeTable[std::size_t(tableRowOf(gridRow))];
}

int CodeOverview::gridRowOf(const QString& code) const {
    const QString key = TrimBlanks(code);
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].code() == key) return int(i);
    return -1;
}

bool CodeOverview::setShown(DrawingState& d, int gridRow, bool on) {
    // This test also rejects a grid row out of range, which makes the indexing below valid.
    if (tableRowOf(gridRow) == 0) return false;
    showCode(d, m_rows[std::size_t(gridRow)].code(), on);
    m_rows[std::size_t(gridRow)].cells[codeColShown] = on ? codeMark : QString();
    return true;
}

bool CodeOverview::toggleShown(DrawingState& d, int gridRow) {
    const int row = tableRowOf(gridRow);
    if (row == 0) return false;
    // The present state is read from the table, not from the mark in the grid.
    return setShown(d, gridRow, !suite().codeTable[std::size_t(row)].vis);
}

bool CodeOverview::toggleSnap(int gridRow) {
    const int row = tableRowOf(gridRow);
    if (row == 0) return false;
    table_type& t = suite().codeTable[std::size_t(row)];
    // A value other than 1 counts as off and becomes 1.
    t.snapActive = t.snapActive == 1 ? 0 : 1;
    suite().codeTableChanged = true;
    m_rows[std::size_t(gridRow)].cells[codeColSnap] = t.snapActive == 1 ? codeMark : QString();
    return true;
}

// Marks each grid row, also those whose code the table lacks and setShown refuses.
void CodeOverview::showAllCodes(DrawingState& d, bool on) {
    showAll(d, on);
    for (CodeGridRow& r : m_rows)
        r.cells[codeColShown] = on ? codeMark : QString();
}

CodeOverview::AddResult CodeOverview::addCode(DrawingState& d, const QString& code, int source, int& added) {
    added = -1;
    const QString key = TrimBlanks(code);
    if (key.isEmpty()) return AddResult::NoCode;
    SuiteTables& s = suite();
    bool found = false;
    FindCode(key, found, s);
    if (found) return AddResult::Exists;
    // A copy, not a reference, since appending moves table rows. A source row whose code the table
    // lacks gives 0 and so the template.
    table_type row = s.codeTable[std::size_t(source >= 0 ? tableRowOf(source) : 0)];
    row.kode = key;
    row.antal = 0;
    if (AppendCodeRow(row, s) == 0) return AddResult::Full;
    // The rows after it moved: every record looks its row up again.
    refreshCodeAttributes(d);
    fill(d);
    // In the used-codes mode a code the drawing does not use has no grid row, so added can be -1
    // together with Added.
    added = gridRowOf(key);
    return AddResult::Added;
}

bool CodeOverview::deleteCode(DrawingState& d, int gridRow) {
    const int row = tableRowOf(gridRow);
    if (row == 0) return false;
    SuiteTables& s = suite();
    const int count = std::clamp(s.codeCount, 0, maxCodes);
    // With five codes and row 3 deleted, row 4 moves to 3 and 5 to 4; the old row 5 is then reset
    // and the count becomes 4.
    for (int i = row; i < count; ++i)
        s.codeTable[std::size_t(i)] = s.codeTable[std::size_t(i + 1)];
    s.codeTable[std::size_t(count)] = table_type();
    s.codeCount = count - 1;
    s.codeTableChanged = true;
    refreshCodeAttributes(d);
    fill(d);
    return true;
}

void CodeOverview::selectCode(DrawingState& d, int gridRow) {
    if (gridRow < 0 || gridRow >= int(m_rows.size())) return;
    selectByCodeMask(d, m_rows[std::size_t(gridRow)].code(), false, false);
}

void CodeOverview::close(DrawingState& d) {
    if (m_usedCodesMode) clearUsedCodeList(d);
}

} // namespace kvp
