#pragma once
// Arrow heads at the ends of a line, as new points of the drawing.
#include "editor/procedures/drawingstate.h"

namespace kvp {

// The shape of an arrow head (metres on the map).
struct ArrowSettings {
    double length = 3;    // from the tip back along the line
    double halfWidth = 1; // across the line on each side
    bool closed = true;   // the head is an area (1, 1, 8), else a line (1, 1, 9)
};

// Adds a head at `tip`, pointing away from `from`, as three new points at the end of the list
// coded with activeCode: (half width, length back), the tip, (minus half width, length back),
// numbered on from the last point. Nothing when the two points coincide.
void addArrowHeads(DrawingState& d, const punkttype& tip, const punkttype& from, const ArrowSettings& settings);

} // namespace kvp
