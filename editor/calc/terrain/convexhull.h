#pragma once
// The three-dimensional convex hull of the selected points: each hull face becomes a closed
// triangle object of the drawing and the enclosed volume is reported ("Vol = <volume>").
// Coordinates are taken in hundredths, as the drawing stores them.
#include "editor/procedures/drawingstate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kvp {

struct HullPoint {
    double x = 0, y = 0, z = 0;
};

struct Hull {
    // Point indices of each face, counter-clockwise seen from outside.
    std::vector<std::array<int32_t, 3>> faces;
    double volume = 0;
    bool collinear = false; // all points on one line (or fewer than three): no faces
};

// The hull of the points, on their positions rounded to hundredths. Points in one plane give
// the first triangle of three consecutive points that are not on a line, once each way, and
// volume 0.
Hull convexHull(const std::vector<HullPoint>& points);

// The hull of the selected points that are not deleted and have a height (a point without a
// height has no place in space and is left out). The faces are appended as triangles
// (digits 1, 1, 1, 8, the active code, numbered on from the last point); then "Vol = " and
// the volume (FormatCoord) in a message box, or "Alle punkter er i samme plan/linie!" when
// the points lie on a line. The caller takes the undo copy, sets the group and redraws. Gives
// the hull (no faces with fewer than two usable points).
Hull convexHull3D(DrawingState& d);

} // namespace kvp
