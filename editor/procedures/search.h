#pragma once
// What lies under the cursor: snapping a position to a point or onto a line, the
// tolerance snaps of the constructions, picking points and texts at a screen position,
// finding a text, a point number or an info owner, and the object operations (counting,
// copying one object into the auxiliary list, reversing it, tests on runs of points).
//
// Objects are counted over the points that are visible and shown at this scale: a point
// whose predecessor in that sequence has geometry digit 0, 8 or 9 starts a new object (before
// the first point the predecessor counts as 9). Positions are internal axes (metres), screen
// positions pixels; the pick box is the square of half side pickTolerance around the cursor,
// a point on its edge outside.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

// The result of a snap: the position (internal axes, metres; z undefReal when none) and the
// record found.
struct SnapResult {
    double x = 0, y = 0, z = undefReal;
    punkttype* point = nullptr; // the point snapped to, or the segment's first point
    bool pointFound = false;    // snapped to a point
    bool found = false;
};

// True when the code-table row of the point has snapping switched on.
bool snapActive(const punkttype& p);

// The reference of the construction snaps: a position, its cell and the point to skip.
struct SnapReference {
    double x = 0, y = 0, z = undefReal;
    int32_t bloknr = 0;
    const punkttype* self = nullptr;
};

// Snaps the cursor (column, row; its map position x, y) to a point (snapToPoints) offered in
// the "Snap Punkt" dialog, else onto a line segment (snapToLines) offered in "Snap Linie",
// else to the shell's line selection. A point snap adds the dialog's offsets (the east offset
// negated under "NE" and "EN", where xp is the negated easting); a line snap may give the
// midpoint, interpolate the height, insert a new point into the line or move the result
// perpendicular to the segment.
SnapResult snapPosition(DrawingState& d, int32_t column, int32_t row, double x, double y);
// The construction snap: the last point within constructTolerance2 of the reference (points
// only: also one at the same place), else the first segment whose foot lies within it; with
// insert, a point is put into the line at the foot.
SnapResult snapForConstruction(DrawingState& d, const SnapReference& r, bool insert, bool pointsOnly);
// The first point within constructTolerance2 of the reference with the base code.
SnapResult snapToCodedPoint(const DrawingState& d, const SnapReference& r, const QString& baseCode);
// The first point within constructTolerance2 of the reference.
SnapResult snapToPoint(const DrawingState& d, const SnapReference& r);

// The first visible point from start on whose screen position lies in the pick box around
// (column, row); null when none.
punkttype* findPointAtScreen(const DrawingState& d, int32_t column, int32_t row, punkttype* start);
// The text under the cursor (mouseX, mouseY): inside its drawn corners, or its anchor in the
// pick box; confirmed in the accept dialog unless noTextConfirm. Null when none.
txt_type* findTextAtScreen(DrawingState& d);
// Asks for a text and centres the view on the first text with it; a blank answer goes on
// from the last hit.
void findText(DrawingState& d);
// Centres on the next point numbered searchText from pointCursor and shows the marker there;
// pointCursor then moves past it (a new search sets it to pointHead first).
void findPointNumber(DrawingState& d);
// Centres on the point that owns the current info lines.
void gotoInfoPoint(DrawingState& d);
// Centres on the first point that carries the info sequence starting at sequence; the
// sequence of the next new point stays as it is.
void gotoInfoPoint(DrawingState& d, const infotype* sequence);
// Centres on the n-th selected point, or when there are fewer, the n-th selected text.
void centreOnSelected(DrawingState& d, int n);

// Copies object objectCounter into the auxiliary list (auxPicked the copy of p); a closed
// area (last digit 8) gets a copy of its first point at the end. Gives the closed flag.
bool getSelectObject(DrawingState& d, const punkttype* p);
// Reverses object objectCounter in the point list, keeping its end digit at its end.
void reverseObject(DrawingState& d);
// The number of the object that holds p, or 0.
int32_t objectIndexOf(const DrawingState& d, const punkttype* p);
// True when a is b or comes after b within b's object.
bool followsInObject(const punkttype* a, const punkttype* b);
// True when a point of start's object, from start on, lies within constructTolerance2 of r.
bool nearPointInObject(const DrawingState& d, const SnapReference& r, const punkttype* start);
// The number of distinct corners of the closed 1..8 polygon from first, or 0.
int32_t closedPolygonVertexCount(const punkttype* first);

// The result of snapLineGap: the snapped position and the segment's two points.
struct LineGapResult {
    bool found = false;
    double x = 0, y = 0, z = undefReal;
    punkttype* first = nullptr;
    punkttype* second = nullptr;
};
// A line snap at (x, y) that can cut a gap of the given width (undefReal: room for the
// segment's length label) into the line: place "0" only asks "Acceptér linje"; with
// snapInsert, "1" cuts the gap at the segment's middle and "2" at the foot.
LineGapResult snapLineGap(DrawingState& d, double x, double y, const QString& place, double gap);

} // namespace kvp
