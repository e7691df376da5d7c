#pragma once
// Readers of the symbol library and the vector font, two files in the catalogue's point
// record form: only type-6 lines ("6", number, code, coordinates; blank, tab or comma
// separated, double quotes group a field) are used, everything else is skipped.
//
// Symbol records go to d's symbolList (symbHead, symbTail, symbCount) with xp, yp by the
// project's axis order (internal axes); font strokes go to d.fontStrokes by the last
// non-blank character of their code (characters 1..256), xp the second and yp the first
// coordinate as written.
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

namespace kvp {

// The lines of an open file and the reader's place in them.
struct RecordLineSource {
    QStringList lines;
    qsizetype next = 0;
    bool atEnd() const { return next >= lines.size(); }
};

// Reads lines up to and including the next usable type-6 line and appends its record; found
// tells whether one was found (none only at the end of the file).
void readSymbolRecord(DrawingState& d, RecordLineSource& file, bool& found);
void readFontRecord(DrawingState& d, RecordLineSource& file, bool& found);

// The editor's loading of the two files: the list emptied, then the reader called until the
// file ends. A file that is missing or cannot be read gives no records, without a message.
// The symbol library logs "symboler" before and "No symb: <count>" after. Give the number
// of records read.
int readSymbolLibrary(DrawingState& d, const QString& fileName);
int readVectorFont(DrawingState& d, const QString& fileName);

// Moves every symbol definition so that it starts at (0, 0): the first record of digit 0 of
// each base code gives the symbol's origin, which is taken off every record of that code;
// symbolNames becomes the sorted list of those base codes.
void normalizeSymbolOrigins(DrawingState& d);

} // namespace kvp
