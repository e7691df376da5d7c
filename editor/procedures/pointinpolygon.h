#pragma once
// Point-in-polygon tests by ray counting: a ray from the position towards growing xp counts
// the polygon edges it crosses; odd is inside. A ray level with a vertex (within 1e-4) is
// raised by 1e-4, so a vertex is never counted twice or missed.
#include "editor/procedures/drawingstate.h"

namespace kvp {

// The polygon of the first count entries of the polygon arrays (polyX, polyY; a closed
// polygon repeats its first vertex at the end).
bool pointInPolygon(const DrawingState& d, int count, double x, double y);
// The same over the first count entries of objPoints, where an edge whose first entry has
// kod 6 is not an edge (it joins one ring to the next).
bool pointInPolygonRings(const DrawingState& d, int count, double x, double y);

} // namespace kvp
