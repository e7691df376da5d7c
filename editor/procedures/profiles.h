#pragma once
// Height profiles. lineProfile samples the terrain along a line of the drawing and marks where
// other lines cross it and where single points lie near it, for the profile window. The three
// profile drawings build new points with the profile's origin at (0, 0): xp the negated
// chainage (so that the chainage grows to the right on the screen), yp the Z scale times the
// height, height 0.
//
// Positions are internal axes (xp westward, yp northward), metres.
#include "common/geometry/profile_data.h"
#include "editor/procedures/drawingstate.h"

#include <optional>

namespace kvp {

// The profile along the line that starts at first: first and its successors up to the first
// point with geometry digit 8 or 9 (or the end of the list). With a terrain grid open, samples
// every step metres from the first vertex, the offset carried from segment to segment, plus
// one at every later vertex; each vertex then takes the terrain height where there is one.
// Marks: red where a segment of another line (a visible point with digit 1 and its successor)
// crosses a segment strictly inside both, with the height interpolated along it; blue for a
// visible single point (digit 0) nearer than corridor to a segment, its foot on the segment.
// Samples and marks without a height are left out. The height range covers the samples and
// marks, or the vertex heights when there are none. A step that is not positive gives the
// vertex samples only.
ProfileData lineProfile(const DrawingState& d, const punkttype* first, double corridor, double step);

// Asks " Z-skalering : " and " Opret profil J/N ?": the scale, nullopt when refused.
std::optional<double> askProfileScale();

// The selected points projected on the line through (x1, y1) and (x2, y2), in list order: the
// chainage of the foot from the first pick (negative before it), numbers on from the last
// point. A command (undo copy, the scale question). Gives the number of points made.
int profileAlongLine(DrawingState& d, double x1, double y1, double x2, double y2);

// The selected points in list order, the chainage along the polyline they form (points between
// them that are not selected do not count); each keeps its number and digit, its chainage as
// origin. Points without a height are left out (the chainage still runs through them). A
// command (undo copy, the scale question).
int profileOfSelected(DrawingState& d);

// The section from P1 to P2 cut with the selected lines (a selected point with digit 1 and its
// successor), each crossing strictly inside both with the height interpolated along its line,
// taken nearest first from P1; crossings within 1e-6 of each other count once. Mode 1: a profile
// line from (0, scale·z1) through the crossings to the end at P2 (digit 9). Mode 0: the
// crossings as points in place with their heights, all with digit 1. Nothing when P1 and P2
// lie within 1e-6. Gives the number of points made.
int sectionThroughLines(DrawingState& d, int mode, double x1, double y1, double z1, double x2, double y2,
                        double z2, double scale);

} // namespace kvp
