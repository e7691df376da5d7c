#pragma once
// Snapping a screen position to the coordinate grid (netlock): the pointer of the commands
// that draw and pick with "&Snap til net" on goes to the nearest node of a tenth of the grid
// interval (crossInterval). Screen positions are canvas pixels.
#include "editor/procedures/drawingstate.h"

#include <QPoint>

namespace kvp {

// The screen position of the grid node nearest to screen (screenToWorldSnap and back through
// the current view); screen itself while snapToGrid is not "J".
QPoint netlock(const DrawingState& d, QPoint screen);

} // namespace kvp
