#pragma once
// The code and group routines of a picked object: the points of object objectCounter (as the
// picks count objects: visible points at scale, a new object after a point with digit 0, 8 or
// 9) or of a whole group take a new base code or a new group. Each point keeps its own
// geometry and second digits, and its code attributes (colour, style, table row, visibility,
// width) follow the new code. The callers take the undo copy and redraw.
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <cstdint>

namespace kvp {

// The points of object objectCounter get the base code. Gives the number recoded.
int setObjectCode(DrawingState& d, const QString& baseCode);
// Every point of the drawing in group (not 0) gets the base code. Gives the number recoded.
int setGroupCode(DrawingState& d, int32_t group, const QString& baseCode);
// The points of object objectCounter move into group. Gives the number moved.
int setObjectGroup(DrawingState& d, int32_t group);
// Every point of group from moves into group to. Gives the number moved.
int moveGroupPoints(DrawingState& d, int32_t from, int32_t to);

} // namespace kvp
