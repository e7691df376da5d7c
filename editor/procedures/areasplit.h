#pragma once
// Division of a parcel by a line parallel to one of its sides: at a given distance from the
// side, or so that the piece along the side gets a given area. The area object itself is not
// changed; the dividing line is added as a new two-point line (activeCode, digits 1 and 9,
// height activeHeight) across the polygon.
//
// Works on the polygon arrays (polyX, polyY) as collectObjectPolygon (objectarea.h) fills
// them: n entries, the last repeating the first. Positions are internal axes, metres, areas
// in m².
#include "editor/procedures/drawingstate.h"

namespace kvp {

// The passes of the known-area search before it gives up ("Løsning ikke fundet (3)").
inline constexpr int splitAreaMaxPasses = 5000;

// The dividing line for a distance d from the base side (entries B1 = k − 1 to B2 = k of a
// counter-clockwise polygon of n entries; k in 1..n − 1). Gives 0 and the crossings I1 (on a
// side after the base side) and I2 (on a side before it) with the sides e1 and e2 that hold
// them (side j runs from entry j − 1 to entry j), or the number of the message that refuses:
// 1 "1. skæringspunkt med polygon ikke fundet", 2 "2. skæringspunkt ...", 3 "Løsning ikke
// fundet (2)" (both crossings on one side).
struct ParallelCut {
    int status = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int e1 = 0, e2 = 0;
};
ParallelCut parallelCutLine(const DrawingState& d, int n, int k, double distance);

// The area of the piece that the cut leaves on the base side (m², not signed).
double cutOffArea(const DrawingState& d, int n, const ParallelCut& cut);

// "Op&del flade": n the count of the polygon arrays with the closing entry, k the index of
// the picked point (collectObjectPolygon's pickedIndex). Puts the arrays counter-clockwise
// (reversed in place when clockwise), asks for the mode (splitByArea) and the value, and adds
// the dividing line; a failure is reported with ShowError and adds nothing. Gives true when
// the line was added.
bool splitAreaParallel(DrawingState& d, int n, int k);

} // namespace kvp
