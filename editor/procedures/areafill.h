#pragma once
// Fills the selected areas with single points on a square grid.
#include "editor/procedures/drawingstate.h"

namespace kvp {

// For each selected area (its selected, live points of digits 1, 2, 3, 6, 8 and 9 in list
// order, up to the point with digit 8): a grid of spacing `spacing` from the lower corner of
// the area's box, every grid position inside the area (rings of digit 6 make holes) a new
// single point of the active code with digit 0 and height activeHeight. The edges run
// straight from point to point. Gives the number of points made; a spacing that is not
// positive makes none.
int fillAreasWithPoints(DrawingState& d, double spacing);

} // namespace kvp
