#pragma once
// Snapping the selected line ends and single points onto the points and lines near them.
#include "editor/procedures/drawingstate.h"

namespace kvp {

// Every selected point that is no orthogonal point and starts a line (digit 1 after a selected
// point whose digit is not 1), ends one (9) or stands alone (0) is looked up with the
// construction snap (snapForConstruction) within distance (metres, in the plane); when a
// target is found the point takes its position and height. Every hundred points the count
// goes to the status panel and an abort request stops the walk. Marks the drawing changed
// when a point moved. Gives the number of points snapped.
int snapSelectedLineEnds(DrawingState& d, double distance);

} // namespace kvp
