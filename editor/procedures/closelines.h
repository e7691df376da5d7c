#pragma once
// Edits of the geometry digits of existing objects: selected lines that end near their start
// become areas, selected areas become lines that end at their first point, and a line is
// broken in two at an inner point. Distances in the plane (internal axes, metres).
#include "editor/procedures/drawingstate.h"

namespace kvp {

// Points closer than this count as one position when an object is closed or opened (metres).
inline constexpr double coincidenceTolerance = 0.01;

// "Dan fl&ader": asks for the tolerance and for leave; every selected line whose end lies
// within the tolerance of its start ends on digit 8: the end point itself when it lies on the
// start, else a new closing point at the start. Takes the undo copy (commandName) before the
// change. Gives the number of lines closed, or −1 when nothing was done (no selection, or
// the user declined).
int closeLinesToAreas(DrawingState& d);

// "Dan &linjefølger (fra flader)": every selected area ends on digit 9 at its first point: its
// last point when it lies on the first, else a new point there. Takes the undo copy first.
// Gives the number of areas opened, or −1 without a selection.
int areasToLineChains(DrawingState& d);

// Breaks the line of the picked inner point p (digit 1 after a point of the same line): p
// ends the first part (digit 9) and a new point at p's place starts the second. Gives the new
// point, or null when p is no inner line point (nothing changes).
punkttype* breakLineAtPoint(DrawingState& d, punkttype& p);

} // namespace kvp
