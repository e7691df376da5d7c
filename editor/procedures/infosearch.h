#pragma once
// Info lines the user types before drawing, and the search through the drawing's info lines
// that centres the view on the point carrying a line ("Find Inf&o", "Find næst&e Info").
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

namespace kvp {

// Every line becomes an info line of kind 90 of the sequence that the next point drawn at the
// end of the list takes; lines entered again before that point join the same sequence, in the
// order entered. Gives the number of lines made.
int queueInfoLines(DrawingState& d, const QStringList& lines);

// Where the info search goes on: the text searched and the position in the info list (0 the
// first line) of the line after the last hit, -1 when the search has reached the end. Kept
// as a position, not a record, so that a drawing replaced in between can never leave it
// pointing at a freed line.
struct InfoSearch {
    QString text;
    int next = -1;
};

// Searches the info lines from line search.next on for the first that holds the trimmed
// text (case as typed); a hit centres the view on the point that carries the line's sequence
// (gotoInfoPoint: "Punkt ikke fundet i data !" when no point does) and keeps the line after it
// for the next search. Gives whether a line was found; without one, search.next becomes -1 and
// nothing else changes.
bool findInfo(DrawingState& d, InfoSearch& search);

} // namespace kvp
