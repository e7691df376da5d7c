#pragma once
// Simple geometry derived from many points: the straight line fitted to the selected points,
// an outline polygon around the visible points that follows concave shapes, and the thinning
// of lines by the farthest-point method (the points a line can do without within a
// tolerance are selected, for the user to delete).
//
// Positions are internal axes (metres). selCount stays in step with every selection change.
#include "editor/procedures/drawingstate.h"

#include <span>
#include <vector>

namespace kvp {

inline constexpr int maxFitPoints = 1000; // points the line fit takes at most

// The fitted positions of points (x, y): the foot of each point on the fitted line.
struct LineFit {
    std::vector<double> x, y;
    bool orthogonal = false; // fitted by perpendicular distances (see linearRegression)
};
// The line through the points' mean that fits the first coordinate to the second by least
// squares (x = a + b·y), and each point's foot on it. Where the points spread less along the
// second coordinate than along the first (all on one second coordinate among them), that
// fit would stand across the points, so the line that minimises the perpendicular distances
// is taken instead. At least one point.
LineFit linearRegression(std::span<const double> x, std::span<const double> y);

// The fit of the selected points (at least 3, at most maxFitPoints, else a message): the
// fitted positions are marked on the map; " Accepter J/N ?" then " Flyt J/N ?": with yes
// the points move onto the line, with no a copy of each is added there (its own number and
// height, code activeCode digit 0). Then the line from the first to the last fitted position
// is added. The caller has made the undo copy.
void fitLineToSelected(DrawingState& d);

// Asks " Max. afstand: " (edge length D) and " Min. vinkel: " (degrees A), and walks around
// the visible points from the one nearest to the position (0, 0): each step takes the point
// within D whose edge turns least counter-clockwise from the edge back, by more than A (0 in
// the first step), and points within 0.5 of the outline are passed over. The outline points
// are selected and marked and the outline is offered as an area (" Opret polygon J/N ?",
// the undo copy taken under commandName); "Fejl !" when a step finds no point.
void outlinePolygon(DrawingState& d);

// The farthest-point method on the points from first to last in list order: the point
// farthest from the segment first-last (the first of equal ones) is needed when it lies
// farther than tolerance, and both halves are treated alike. A needed point is deselected,
// or with restore undeleted (shown again, counted in pointCount).
void thinLine(DrawingState& d, punkttype* first, punkttype* last, bool restore, double tolerance);

// Over the visible points at scale: the points of lines and areas that thinning by tolerance
// removes are selected, every other point deselected. Ends of objects, arc points (digit 3)
// and the ends of arcs are never selected.
void selectThinnablePoints(DrawingState& d, double tolerance);

} // namespace kvp
