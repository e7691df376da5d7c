#pragma once
// Moving the selected points and texts as a whole: move, rotate in the plane and in space
// (optionally drawing the swept faces), project onto a plane, mirror, scale, and repeat the selection in a grid of
// copies. Orthogonal points (orto) are never moved: their position follows from their base
// line. An undefined height stays undefined. Every procedure that changes the lists sets
// drawingChanged; the callers take the undo copy first, except copySelectionInMatrix, which
// takes its own (under commandName).
//
// Positions are internal axes (xp westward, yp northward, metres).
#include "editor/procedures/drawingstate.h"

#include <cstdint>

namespace kvp {

// A position in internal axes.
struct SpacePoint {
    double x = 0, y = 0, z = 0;
};

// Selected texts by (dx, dy), selected points by (dx, dy, dz).
void moveSelected(DrawingState& d, double dx, double dy, double dz);
// Turns the selected points and texts about (cx, cy) by angle (the project's angle unit),
// keeping their distance to the centre; a selected text's rotation falls by the same angle
// (in the project's angle unit, so that the drawn text turns with its position).
void rotateSelected(DrawingState& d, double cx, double cy, double angle);
// Turns the selected points by radians about the axis from a to b. With faces, the sweep is
// drawn: a two-point line for a single point, a closed five-point face for every segment of
// an object. False with "Punkter er sammenfaldende" (nothing changed) when a and b coincide.
bool rotateSelected3D(DrawingState& d, bool faces, double radians, const SpacePoint& a, const SpacePoint& b);
// Moves every selected, live, not orthogonal point perpendicularly onto the plane through the
// first three points of the object that starts at first (a missing height counts as 0). False,
// nothing changed, when the object has fewer than three points or they lie on one line.
bool projectSelectedToPlane(DrawingState& d, const punkttype* first);
// After " Acceptér J/N ?", mirrors the selected points and texts about the line through
// (pickX1, pickY1) and (pickX2, pickY2). False when not accepted or when the two picks
// coincide (no line to mirror about).
bool mirrorSelected(DrawingState& d);
// Scales the selected points about (cx, cy, cz) by (sx, sy, sz) and the selected texts' plane
// positions by (sx, sy) and their sizes by sy (nearest whole size, halves to even). False with
// "Der er ikke valgt punkter !" without a selection.
bool scaleSelected(DrawingState& d, double cx, double cy, double cz, double sx, double sy, double sz);
// Repeats the selection nY times along yp (step dY), nX times along xp (step dX, negated under
// the axis order "NE") and nZ times in height (step dZ): nX·nY·nZ positions in all, the
// selection ending on the last copy. False with "Der er ikke valgt punkter !" without a
// selection, and without any change when a count is below 1.
bool copySelectionInMatrix(DrawingState& d, int32_t nX, int32_t nY, int32_t nZ, double dX, double dY, double dZ);

} // namespace kvp
