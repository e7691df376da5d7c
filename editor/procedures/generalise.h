#pragma once
// Generalisation of a traced run of points by a maximum arrow height.
#include "editor/procedures/drawingstate.h"

namespace kvp {

// Between first and last (linked in this order through next), the deleted points that the
// arrow height requires are brought back: the point farthest from the chord of a stretch
// (the plane distance to the chord's segment, to its end when both ends coincide) is restored
// when that distance exceeds arrowHeight, and both halves are treated alike (Douglas and
// Peucker). Restored points get slettet 0, vis true, and count in pointCount; the others stay
// as they are. Gives the number restored; nothing happens when last does not follow first.
int generaliseRun(DrawingState& d, punkttype* first, punkttype* last, double arrowHeight);

} // namespace kvp
