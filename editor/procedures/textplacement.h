#pragma once
// Texts that the text commands make from the drawing: the attributes copied between the text
// defaults and a text, one character per vertex along a stroked curve, the length or
// direction of each selected segment, and the coordinate list of the selection.
//
// The placing procedures (placeTextAlongMarks, placeDimensionTexts, insertPointListText) follow
// the command pattern themselves (DrawingChange under commandName: the undo copy before the
// first text, drawingChanged after); the caller redraws. Positions are internal axes (metres),
// rotations degrees.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

// "Ret &attrib.": the text takes the default size, rotation and justification.
void applyTextDefaults(const DrawingState& d, txt_type& t);
// "Sæt attri&b.": the defaults take the text's size, rotation and justification.
void takeTextDefaults(DrawingState& d, const txt_type& t);

// The index of the station mark nearest to (x, y) in the plane; -1 when there are none.
int nearestStationMark(const DrawingState& d, double x, double y);

struct CurveTextResult {
    int placed = 0;   // characters placed
    bool cut = false; // the marks ran out before the text did
};
// One text per character of text on the station marks from index `from` on (the marks of a
// stroked curve, chainageMarks): each at the midpoint between its mark and the one before,
// turned along the curve, in group `group`, with the active code (digit 0), the default size
// and justification and no height. A text longer than the marks that follow is cut with
// "Teksten er afskåret"; the characters placed stay. The first mark has no predecessor, so a
// text from mark 0 starts at mark 1; a mark on the one before it (a segment's end) carries none.
CurveTextResult placeTextAlongMarks(DrawingState& d, const QString& text, int from, int32_t group);

// "Tekst på linier": at the middle of every segment from a selected point back to its
// predecessor in the list when that predecessor has geometry digit 1 and lies more than 1e-6
// away, its length (lengths) or the direction from the point to its predecessor in the
// project's angle unit, turned to read along the segment. Gives the number of texts; -1 with
// "Der er ikke valgt punkter !" when nothing is selected.
int placeDimensionTexts(DrawingState& d, bool lengths);

// "Koordinat&liste": a heading line and one line per selected point (number, the two
// coordinates, the height) as texts from (posX, posY) downwards, one step of the text size and
// line spacing apart. False with "Der er ikke valgt punkter !" when no point is selected.
bool insertPointListText(DrawingState& d);
// The lines insertPointListText writes.
QStringList pointListLines(const DrawingState& d);

// "Indlæs tekst-fil" and the clipboard's text: one text a line from (x, y), each next line one
// step of the text size and line spacing further on the side below the reading direction of
// the default rotation, with the active code, the default size, justification and rotation
// and no height. Empty lines keep their place and make no text. Gives the number placed.
int placeTextLines(DrawingState& d, const QStringList& lines, double x, double y);
// The same with the lines of a text file (UTF-8). False with "Fejl ved filen: <file>" when it
// cannot be read.
bool placeTextFile(DrawingState& d, const QString& fileName, double x, double y);

} // namespace kvp
