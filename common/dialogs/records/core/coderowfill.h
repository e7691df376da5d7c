#pragma once
// A code-table row read from one line of a .kod file in the text editor, made ready for the
// code-table row editor: values the line did not give (the undefined integer or real) take
// the row's main values or fixed defaults.
#include "common/data/records.h"

#include <QString>

namespace kvp {

// Fills the missing values of row, in this order (so symbSize follows a filled text_height):
// area, symbol, text and line colour numbers from color_org; line style and width below 0
// become 1; text height and width 1.0; symbol size the text height; font and level below 0
// become 0; scales 0 and 1e9; the second line style and width, the area line width and
// style, the text and symbol fonts from the row's main values; fill style, text box,
// geometry and symbol type, lock and priority 0; snapping 1; a symbol "----------" the cell.
void FillMissingCodeRowValues(table_type& row);

// The row of one fixed-form code-table line (row 0 defaults first), filled as above.
table_type CodeRowFromLine(const QString& line);

} // namespace kvp
