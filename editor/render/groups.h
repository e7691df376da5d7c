#pragma once
// Group numbers of the drawing's points and texts (grp, 0 for none).
#include "editor/procedures/drawingstate.h"

#include <cstdint>

namespace kvp {

// The largest group number of the points and texts that are not deleted; 0 when there are
// none. A command that makes a new group takes this plus one.
int32_t getMaxGroup(const DrawingState& d);

} // namespace kvp
