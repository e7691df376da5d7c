#pragma once
// The triangle network of a point set: the constrained Delaunay triangulation of the points
// (segments between points as constraints), cut to the region that an advancing front grows
// from one first edge: the faces whose sides are all within the maximum side length and that
// are reached from the face on that edge through such faces.
//
// Faces come out breadth-first, each counter-clockwise in the plane (x, y) starting at the
// side it was reached by; among cocircular points the lower index wins, as a front that
// scans the points in order would choose. Flat faces (twice the area below 0.01) are passed
// through but not given.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace kvp {

struct FrontPoint {
    double x = 0, y = 0;
};

// Point indices of a face (0-based).
using FrontTriangle = std::array<int32_t, 3>;

// first, second: the first edge (the front starts on its left side, else on its right);
// maxSideSq: the squared maximum side length; constraints: point index pairs that the faces
// may not cross (where constraints cross each other the faces around the crossing are left
// out, since it is no point of the set).
std::vector<FrontTriangle> triangulateFront(const std::vector<FrontPoint>& points,
                                            const std::vector<std::pair<int32_t, int32_t>>& constraints,
                                            int32_t first, int32_t second, double maxSideSq);

} // namespace kvp
