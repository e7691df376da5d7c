#pragma once
// Hatching of the selected area objects with real line objects of the drawing (two points
// each), so that the hatch is saved, plotted and exported like any other line. The hatch
// follows the area's longest side: at right angles to it (100 gon) or at 50 gon.
//
// Positions are internal axes (metres); "counter-clockwise" means in the xp-yp plane.
#include "editor/procedures/drawingstate.h"

#include <span>
#include <vector>

namespace kvp {

// One hatch piece: from the end nearer to the hatch line's far point F to the other.
struct HatchPiece {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The hatch of the polygon of vertices (x, y) in order (closed back to the first vertex
// whether or not it is repeated). With h the longest side's length and Q its first vertex,
// the hatch lines run through base points on the line of that side, 1.2·spacing apart with
// one 3h before Q, and go counter-clockwise from it: at right angles (angleGon 100) or half
// way between the side's direction and the right angle (50). Each hatch line is cut with the
// polygon's boundary over the whole extent of the polygon and its crossings are paired in
// order along it; pieces longer than minLength are kept. A line through a vertex crosses
// there once when the boundary passes over it, never when it only touches.
std::vector<HatchPiece> hatchPolygon(std::span<const double> x, std::span<const double> y, double spacing,
                                     int angleGon, double minLength);

// The command: "Der er ikke valgt punkter !" without a selection; asks " Linie-afstand : "
// (a spacing above 0), " Linie-vinkel (50/100): " (asked again until 50 or 100) and
// " Min skrav.lgd. : " (a cancel ends it unchanged); takes the undo copy under commandName
// and hatches every area of selected points (a run of selected points ending in digit 8;
// lines ending in 9 are not hatched). Each piece becomes a line of two new points numbered
// on from the drawing's last point, coded activeCode 1 and 9, height 0.
void hatchSelectedAreas(DrawingState& d);

} // namespace kvp
