#pragma once
// Points derived from existing lines: stations at a fixed interval along a line or arc object
// numbered by their chainage, the centre line between two lines, and the midpoint of two
// points. New points are appended after pointTail with activeCode; positions are internal
// axes, metres.
#include "editor/procedures/drawingstate.h"

namespace kvp {

// The height of a point made from two points p and q (metres; undefReal when a height the
// mode needs is missing): 0 activeHeight, 1 p's, 2 q's, 3 their mean, 4 the smaller,
// 5 the larger.
double heightByMode(const DrawingState& d, int mode, double zp, double zq);

// "&Stationér objekt" from the object's first point: asks for the interval (0: break points
// only), the start offset and 2D/3D, then adds a station every interval from the offset,
// numbered by its chainage from the first station, and a point at every break point; the
// added points form one line (the last coded 9, or 8 after a full circle). An arc point
// without two following points of its object is refused ("Buepunkt uden to efterfølgende
// punkter !") before anything is added. Gives the number of points added.
int stationObject(DrawingState& d, const punkttype* start);

// "&Centerlinie": for each point p of line 1 (from first1 up to its end point) whose nearest
// point q on line 2 has p as its own nearest point on line 1, a point at the middle of p and
// q with p's geometry digit and the height of the mode. Gives the number of points added.
int addCentreLine(DrawingState& d, const punkttype* first1, const punkttype* first2, int mode);

// "&Midtpunkt": a single point at the middle of p and q, height by the mode.
punkttype* addMidPoint(DrawingState& d, const punkttype& p, const punkttype& q, int mode);

} // namespace kvp
