#pragma once
// Selecting the data inside a window dragged on the map, inside a polygon (clicked into the
// auxiliary list or taken from an area) and near a line. The window selection can cut the
// lines at the window's border; the window and the polygon selection can widen the
// selection to whole objects or narrow it to the objects that lie wholly inside. The
// conventions are selection.h's: visible, at scale, not deleted, texts only while textsShown,
// selCount in step.
//
// Positions are internal axes (metres), screen corners pixels. A point on the window's edge
// is outside; so is a position on (or within about 0.03 of) a vertex of the polygon.
#include "editor/procedures/drawingstate.h"

#include <QPoint>

namespace kvp {

// A position of the window clipping.
struct PlanePoint {
    double x = 0, y = 0;
};

// With the two screen corners equal nothing happens; otherwise the corners' map positions
// (screenToWorldSnap) make the window, and selectInWorldWindow runs on it.
void selectInWindow(DrawingState& d, bool select, bool wholeObjects, bool cut, QPoint corner1, QPoint corner2);
// Stores the window (corners ordered) in windowBox and selects the points and (textsShown)
// texts strictly inside it. With cut, every drawn segment (digit 1, 2 or 3 at its start)
// that crosses the border is broken there: a piece ending with digit 9 and a new piece
// starting with the segment's digit, two new points at each crossing (new numbers, the
// default origin, the height activeHeight), the piece inside selected; drawingChanged is then
// set. With wholeObjects, extendSelectionToObjects(select) follows.
void selectInWorldWindow(DrawingState& d, bool select, bool wholeObjects, bool cut, const WindowBox& window);

// The outside code of (x, y) against windowBox: 1 left of xmin, 2 right of xmax, 4 below
// ymin, 8 above ymax.
int windowOutcode(const DrawingState& d, double x, double y);
// One pass of Cohen–Sutherland clipping of the segment p–q to windowBox (the ends moved onto
// the edges); true when both ends then lie in the window, edges included.
bool clipSegmentToWindow(const DrawingState& d, PlanePoint& p, PlanePoint& q);

// Over the visible points at scale (an object ends at digit 0, 7, 8 or 9): widen, every
// object holding a selected point (other than a single or direction point) becomes wholly
// selected; narrow, every object that is not wholly selected becomes wholly unselected.
void extendSelectionToObjects(DrawingState& d, bool widen);

// Copies the area from p into the auxiliary list (up to its end point, digit 8, or the end of
// the list), closed with a copy of its first point when its end lies elsewhere. False with
// "For få punkter defineret !" when fewer than three vertices came with it.
bool areaToAuxRing(DrawingState& d, const punkttype* p);
// True when (x, y) lies inside the polygon of the auxiliary list (edges from a ring break,
// digit 6, left out; a position level with a vertex tested 0.001 higher).
bool pointInAuxPolygon(const DrawingState& d, double x, double y);
// Selects (select) the visible points at scale inside the auxiliary polygon, then with
// wholeObjects extendSelectionToObjects(select), then the visible texts at scale inside it;
// empties the auxiliary list.
void selectInArea(DrawingState& d, bool select, bool wholeObjects);
// Selects the visible points at scale nearer than distance to the line that starts at
// first (first and its successors while the one before has digit 1), in the plane or with
// use3D in space, and those near its vertices (selectNearPosition).
void select_along_line(DrawingState& d, const punkttype* first, bool use3D, double distance);

} // namespace kvp
