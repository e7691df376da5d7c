#pragma once
// The symbology of one code-table row edited in the row editor "Redigér kode", for the main
// window's symbology images and menu entry and for the code overview.
class QWidget;

namespace kvp {

// Opens the row editor modally on row (1..codeCount) of the code table, on page 0 "&Kode",
// 1 "&Punkt", 2 "&Linie" or 3 "&Flade". OK copies the row back, derives its drawing colours
// from its colour numbers again, keeps the table sorted (the code may have been changed) and
// marks it changed. Gives true on OK; false after Cancel or for a row outside the table.
bool editCodeRowSymbology(QWidget* owner, int row, int page);

} // namespace kvp
