#pragma once
// Text objects: creating a text from the text defaults (curTextCode, curTextSize, curTextRot,
// curTextJust at curX, curY, curZ), the prompts that change those defaults, changing the
// selected texts as a group, filling title-block placeholders, coordinate annotations, a text
// file as stacked texts, and the legend of the codes in use.
//
// The commands among them (editSelectedTexts, fillTitleBlock, annotateCoordinates,
// importTextFile, drawCodeLegend) follow the command pattern themselves (DrawingChange: the
// undo copy before the first change, drawingChanged after it); the caller redraws.
// Positions are internal axes (metres), rotations degrees.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

// Appends a text with the defaults (cell number when blockNumbering) and its code's
// attributes; selCount is the caller's.
txt_type* placeText(DrawingState& d, const QString& content, bool selected);

// The prompts: the current value as default; Cancel keeps it; a text that is not a number
// shows "Fejl i numerisk input !" and asks again, a number out of range asks again.
void askTextSize(DrawingState& d);       // whole number > 0
void askTextRotation(DrawingState& d);   // real > 0
void askSymbolRotation(DrawingState& d); // real > 0
void askTextJust(DrawingState& d);       // whole number >= 0
void askLineSpacing(DrawingState& d);    // whole number >= 0

// Gives every selected text the current size (kind 1), rotation (2) or justification (3),
// after "Ret valgte tekster ?".
void editSelectedTexts(DrawingState& d, int kind);
// Replaces texts that equal a placeholder ("TXT_OPGAVE", "TXT_DATO" ...) by the job's data.
void fillTitleBlock(DrawingState& d);
// Two texts at (posX, posY) with its coordinates in the user's order.
void annotateCoordinates(DrawingState& d);
// One selected text per line of the file, stacked from (posX, posY) along curTextRot. A file
// that cannot be read shows "Fejl ved filen: <name>".
void importTextFile(DrawingState& d, const QString& fileName);
// A sample figure and the description of every shown code in use, in rows downwards from
// (posX, posY).
void drawCodeLegend(DrawingState& d);

} // namespace kvp
