#pragma once
// Plot-frame templates: a catalogue whose points and texts draw a user frame around the print
// area. Loaded, they are scaled onto the area and marked as the frame's (plotramme); they are
// printed by the frame pass and removed again with the frame.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/printarea.h"

#include <QString>

namespace kvp {

// Loads the template file onto the print area (user frame only, no template window active,
// an existing file): the new points and texts are scaled from the template's extent to the
// area, first axis negated unless the axis order is "NE". The pictures of the picture list
// beside it (its name with ".lis") are opened and laid onto the area the same way. Gives
// whether it was loaded.
bool loadPlotFrame(DrawingState& d, PrintState& p, const QString& fileName, double rotation);
// Removes the template's points, texts and pictures (one new deletion number for all).
void removePlotFrame(DrawingState& d, PrintState& p);
// Moves the template's points, texts and pictures by (dx, dy) map units.
void offsetSelected(DrawingState& d, double dx, double dy);

} // namespace kvp
