#pragma once
// Filling the window that the user picked (pickX1, pickY1 and pickX2, pickY2; internal axes,
// metres) with a regular grid of points or lines, or with the cells of the national square
// net: closed areas of 100 km, 10 km, 1 km, 250 m or 100 m, each with its name as a text and
// an info line (80 KN1kmDK: 1km_<northing/size>_<easting/size>), optionally listed in a tile
// index file. Both are commands: they ask, take the undo copy before the first change and set
// drawingChanged; the caller redraws.
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <cstdint>

namespace kvp {

// The highest group number of the drawing's points and texts.
int32_t highestGroupNumber(const DrawingState& d);

// Asks lines or points ("Grid linjer", "Grid punkter"), the spacing (" Net afstand : ") and
// the count, then adds the grid with the active code: points with digit 0, or columns and
// then rows of line points ending in 9. Heights: defaultZ, or with zFromTerrain the terrain
// height plus defaultZ, or with snap3D the height of a point within 0.01. Every new point is
// selected. A spacing under 1e-6 or above a side of the window: "Ugyldig net afstand !".
// Gives the number of points made.
int gridInWindow(DrawingState& d);

// Cell sizes of squareNet (kind 0..4) in metres and their labels.
double squareNetSize(int kind);
QString squareNetLabel(int kind);

// Adds the square-net cells (kind 0 100 km, 1 10 km, 2 1 km, 3 250 m, 4 100 m) that cover the
// window, after " Der dannes <n> net-celler.  " and " Udskriv liste til fil ?" (the list
// "Kvadratnet.lst" through the save dialog "Gem liste"). The four corners of a cell share one
// point number, the last corner is selected; cancelRequested stops the command (the cells
// made stay). Gives the number of cells made.
int squareNet(DrawingState& d, int kind);

} // namespace kvp
