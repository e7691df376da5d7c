#pragma once
// "Midtpunkt (linjer)": a single point at the middle of every line segment that ends in a
// selected point, turned along the segment.
#include "editor/procedures/drawingstate.h"

namespace kvp {

// For each point P (up to the last point before the call) whose predecessor Q has digit 1 and
// lies farther than 1e-6 from it, with P selected: a new point at the mean of P and Q (plane
// and height), numbered P's number + ".1", coded activeCode with digit 0, its symbol rotation
// (tenths of a degree) along the segment so that it reads from the left or from below.
// Gives the number of points added.
int addSegmentMidpoints(DrawingState& d);

} // namespace kvp
