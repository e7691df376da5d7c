#pragma once
// New line work from existing objects: copies of a line or area at a parallel distance (also
// a closed buffer outline around a line), the stroking of the arcs and splines of selected
// objects into chains of points, and the cutting of an area by a straight line. Positions
// are internal axes, metres; a positive distance lies on the side of a segment's direction
// turned by +π/2 (Direction's sense).
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <vector>

namespace kvp {

// The copy of the object that starts at `first` at distance d; with extend its ends reach |d|
// beyond the source's ends, with reverse its points run the other way. The copy is appended
// (next numbers, the source's codes and heights, the default origin); `first` then refers to
// its first point. False with "Kun liniefølger/flader" when the object is no line or area
// (the points made before stopping stay).
bool parallelCopy(DrawingState& d, punkttype*& first, bool extend, bool reverse, double distance);

// "&Kopiér parallel" on the object that starts at `first`: asks " Parallel afstand: " and
// " Buffer J/N ?"; yes makes one closed outline around the line (two extended copies, the
// second reversed at −d, ending on digit 8), no asks "Antal parallel-linjer" and makes that
// many copies at 1, 2, ... times the distance. Takes the undo copy (commandName) after the
// questions. Gives the number of copies made.
int parallelCopyCommand(DrawingState& d, punkttype* first);

// The form "Stroke".
struct StrokeOptions {
    int minPoints = 1;      // "Min. antal mellempkt. (>0)" (splines)
    bool keepCodes = false; // "Bevar punktkode"
    bool asPoints = false;  // "Gem som punkter"
    bool use3D = false;     // "Stroke 3D"
    bool onlyNew = false;   // "Gem kun nye punkter"
    bool onlyArcs = false;  // "Stroke kun af Cirkel/Bue/Spline"
    double distance = 1.0;  // "Punktafstand" (metres)
    int32_t group = 0;      // the group of the new points (the command: the largest in use + 1)
};
// Strokes every selected object (chainageMarks, chainage.h) into new points. Gives the
// number of points added.
int strokeSelected(DrawingState& d, const StrokeOptions& options);
// Strokes one object (its shown points in order, objectPoints) into new points in
// options.group, which stays the current group; curves or not, and its ring ends (digit 6)
// stay ring ends. The source's own vertices are numbered on from lastNewPktnr (else from
// the last point), the inserted ones by their chainage. Gives the number of points added.
int strokeObject(DrawingState& d, const std::vector<punkttype*>& object, const StrokeOptions& options);

// One record of the cut: a position, its height and its distance from the cut line's start.
struct CutRecord {
    double x = 0, y = 0, z = 0;
    double distance = 0;
};
// Sorts records first..last (inclusive) by their distance, ascending.
void sortByDistance(int first, int last, std::vector<CutRecord>& records);

// Cuts the area that starts at `first` by the line (pickX1, pickY1)-(pickX2, pickY2): the
// crossings become new points of the outline, and the pieces of the line inside the area new
// two-point lines (activeCode, digits 1 and 9). Gives the number of crossings (at most
// 99), 0 when the line crosses nothing.
int cutAreaByLine(DrawingState& d, punkttype* first);

} // namespace kvp
