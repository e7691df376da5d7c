#pragma once
// The rows of the code overview "Benyttede koder" and what its commands do to the code table
// and the drawing, without the window. It works in one of two modes, fixed when it is made:
// the rows of the code table, or the codes the drawing's points and texts use with their
// counts. The grid's order is its own (sorting never moves a code-table row); every command
// finds the code-table row of a grid row by the code the grid row shows.
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <array>
#include <vector>

namespace kvp {

// The grid's columns.
enum CodeColumn {
    codeColShown = 0,       // "T": a mark when the code is switched on
    codeColSnap = 1,        // "S": a mark when snapping to it is on
    codeColPoint = 2,       // "Pkt": drawn from the symbol colour
    codeColLine = 3,        // "Lin": drawn from the first line's colour and width
    codeColArea = 4,        // "Fla": drawn from the area's fill and outline
    codeColCode = 5,        // "Kode"
    codeColPriority = 6,    // "Prioritet"
    codeColDescription = 7, // "Beskrivelse"
    codeColCount = 8,       // "Antal" (used codes only)
    codeColumnCount = 9
};
inline const QString codeMark = QStringLiteral("•");

struct CodeGridRow {
    std::array<QString, codeColumnCount> cells;
    QString code() const { return cells[codeColCode]; }
};

// Numbers compare as numbers when both cells read as real numbers, else as texts by the
// locale's comparison. Negative, zero or positive.
int compareGridCells(const QString& a, const QString& b);

class CodeOverview {
  public:
    explicit CodeOverview(bool usedCodesMode) : m_usedCodesMode(usedCodesMode) {}
    bool usedCodesMode() const { return m_usedCodesMode; }

    // Fills the rows again: the used codes of every point and text (the drawing's used-code
    // list is rebuilt and kept until close), or every code-table row in table order.
    void fill(DrawingState& d);
    // "Koder i data - <code-table file>" or "Kodetabel - <code-table file>".
    QString caption() const;
    const std::vector<CodeGridRow>& rows() const { return m_rows; }

    // A double click on a heading: "Kode" sorts by code ascending, "Prioritet" by priority
    // descending; other columns leave the order. Neighbours change places until a pass
    // changes nothing (at most the row count + 1000 passes).
    void sortBy(int column);

    // The code-table row of a grid row (0-based), 0 when the table lacks its code.
    int tableRowOf(int gridRow) const;
    // The symbology a grid row is drawn with: its code-table row, else the template row.
    const table_type& symbologyOf(int gridRow) const;
    // The grid row showing code, or -1.
    int gridRowOf(const QString& code) const;

    // The code of the row switched on or off (with its points and texts); false when the
    // table lacks the code.
    bool setShown(DrawingState& d, int gridRow, bool on);
    bool toggleShown(DrawingState& d, int gridRow);
    // Snapping to the code toggled between 1 and 0; false when the table lacks the code.
    bool toggleSnap(int gridRow);
    // Every code, point and text on or off.
    void showAllCodes(DrawingState& d, bool on);

    enum class AddResult { Added, Exists, Full, NoCode };
    // A new code-table row for code, a copy of the template row (source -1) or of the row of
    // grid row source, switched on; the table sorted, the grid refilled. added: the grid row
    // that shows it.
    AddResult addCode(DrawingState& d, const QString& code, int source, int& added);
    // The code-table row of the grid row removed, the rows after it moved up; the grid
    // refilled. False when the table lacks the code.
    bool deleteCode(DrawingState& d, int gridRow);
    // Selects the points and texts that carry the row's code.
    void selectCode(DrawingState& d, int gridRow);
    // Closing: the used-code list is cleared in the used-codes mode.
    void close(DrawingState& d);

  private:
    void fillRow(CodeGridRow& row, const table_type& t) const;
    bool m_usedCodesMode;
    std::vector<CodeGridRow> m_rows;
};

} // namespace kvp
