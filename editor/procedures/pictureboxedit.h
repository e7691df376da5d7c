#pragma once
// A picture's map rectangle edited through the box laid over it on the map: the box's edges
// (canvas pixels) against the rectangle's screen edges, and the rectangle the box gives.
#include "editor/procedures/drawingstate.h"

#include <QRect>

namespace kvp {

// The rectangle's screen edges through the current view, ordered (left, top, right, bottom;
// right and bottom one past the last pixel, as a box of that geometry has them).
QRect pictureScreenRect(const DrawingState& d, const view_type& rect);

// When any of the box's four edges lies more than 2 pixels from the rectangle's screen edge,
// rect becomes the box's top-left and bottom-right corners in map coordinates (componentwise
// minimum and maximum; rot kept) and the result is true; otherwise rect is left as it is.
bool writeBoxToPictureRect(const DrawingState& d, const QRect& box, view_type& rect);

} // namespace kvp
