#pragma once
// Copies of the selection in a grid.
#include "editor/procedures/drawingstate.h"

#include <array>

namespace kvp {

// Copies every selected, live point and text that existed before the call to each grid
// position (i·dx, j·dy, k·dz) with 0 <= i < counts[0], 0 <= j < counts[1], 0 <= k < counts[2],
// except (0, 0, 0), the originals; distances in internal axes (metres), dz to the heights
// that are defined. The copies are not selected and go into the new group (the highest
// group + 1). Counts below 1 count as 1. Gives the number of records made.
int copyInMatrix(DrawingState& d, const std::array<int, 3>& counts, const std::array<double, 3>& distances);

} // namespace kvp
