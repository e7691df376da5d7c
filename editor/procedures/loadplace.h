#pragma once
// "Hent og &placér": the records just added from a catalogue (the selection) scaled, turned
// and moved so that the centre of their extents lands on a clicked position, in a group of
// their own.
//
// The selection is scaled about its centre, turned about it, then carried to the target, by
// the transforms of selectiontransform.h.
#include "editor/procedures/drawingstate.h"

#include <array>

namespace kvp {

// The placement of the selection: target the clicked position (internal axes, metres; z
// undefReal to keep the heights), factors along the first axis, the second axis and the
// height, angle in the project's angle unit.
struct SelectionPlacement {
    double x = 0, y = 0, z = undefReal;
    std::array<double, 3> factors{1, 1, 1};
    double angle = 0;
};

// With C the centre of the selection's extents (getSelectedExtents; heights only where the
// selection has some): every selected point that is not orthogonal and every selected text
// is scaled about C by the factors (an undefined height stays undefined; a text's size by the
// second factor, to the nearest whole number), turned about C by the angle (a text's rotation
// less the angle, both in the project's angle unit) and moved by the target less C; it then belongs to group.
// Sets drawingChanged. False, nothing changed, when nothing is selected.
bool placeSelection(DrawingState& d, const SelectionPlacement& placement, int32_t group);

} // namespace kvp
