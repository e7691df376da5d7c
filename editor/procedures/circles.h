#pragma once
// Circles, arcs, their intersections and tangents: the centre of a circle through three
// points, a circle from its centre and a point on it, an arc through two points with a given
// radius, the crossings of two circles, the common tangent of two circles and the crossings
// of a line with a circle.
//
// A circle or arc of the drawing is three consecutive points: its first point, a middle
// point with geometry digit 3 and its last point; a circle is coded 3-3-8, an arc 3-3-9.
// The procedures that take a circle take the first of its three points (the mouse state
// machine has moved the picked point there).
//
// The mouse state machine collects the picks into the drawing state (pickX1 .. pickY2,
// pickNr1 .. pickNr3, circlePointX/Y, tangentPickX1 .. tangentPickY2) and makes the undo copy
// first. Every new point goes to the calculation result log. New points take activeCode, the
// height activeHeight (the height of new points, an editor setting) and getDefaultOrigin.
// Positions are internal axes (metres); "counter-clockwise" means in the xp-yp plane.
//
// Numbering: a construction counts on from lastNewPktnr, the number of the last point a
// construction made; while there is none yet it counts on from the drawing's last point.
#include "editor/procedures/drawingstate.h"

#include <QChar>

namespace kvp {

// One new point after pointTail coded activeCode with the digit (null: "0"). keep: numbered
// presetPktnr; otherwise numbered on from lastNewPktnr, which then names it. Writes
// "Nyt pkt.: " with it to the result log. Always true.
bool addConstructionPoint(DrawingState& d, QChar digit, double x, double y, bool keep);

// The centre of the circle through circlePointX/Y (numbered pickNr1 .. pickNr3): the three
// points and "Radius: " go to the result log, the centre becomes a new point. Nothing when
// the three points lie on one line.
void addCircleCentre(DrawingState& d);

// The circle around (pickX1, pickY1) through (pickX2, pickY2): after " Opret ny cirkel J/N ?"
// three points at centre + (r, 0), + (0, r) and - (r, 0), coded 3, 3, 8. Nothing when the two
// positions coincide.
void circleFromCentreAndPoint(DrawingState& d);

// Asks " Radius: " and adds the shorter arc from (pickX1, pickY1) to (pickX2, pickY2) with
// that radius: its centre lies counter-clockwise of the chord for a positive radius, on the
// other side for a negative one. The ends keep pickNr1 and pickNr2 when those are given.
// "Fejl: radius for lille !" (nothing added) when the radius is shorter than half the chord.
void arcFromTwoPointsAndRadius(DrawingState& d);

// The two crossings of the circles that start at first and second ("Ingen skæring !" when
// they do not cut); the first lies counter-clockwise of the line from centre 1 to centre 2.
void intersectCircles(DrawingState& d, const punkttype* first, const punkttype* second);

// The common tangent of the two circles that touches each on the side of the line between
// the centres where tangentPickX1/Y1 and tangentPickX2/Y2 lie (picks on the same side: an
// outer tangent, else an inner one), added as a line of two points (digits 1 and 9).
// "Cirklerne har ingen fælles tangent !" when one circle lies inside the other or touches it
// from inside, when the centres coincide, and when an inner tangent is asked of circles that
// overlap or touch.
void commonTangent(DrawingState& d, const punkttype* first, const punkttype* second);

// The crossings of the line through (pickX1, pickY1) and (pickX2, pickY2) with the circle
// that starts at first: the one farther along the line first, the nearer one second unless
// they coincide (within 1e-4). Nothing when the line misses or touches the circle.
void intersectLineCircle(DrawingState& d, const punkttype* first);

} // namespace kvp
