#pragma once
// Measuring from a start point to the target: the height difference, the plan and the slope
// distance and the slope angle (world units), the three legs and the triangle that show them in
// the scene, and whether the sight line between the two is free of terrain.
#include "viewer3d/core/flight.h"

#include <functional>

namespace kvp::viewer3d {

struct Measurement {
    double dZ = 0, dXY = 0, dXYZ = 0, slope = 0; // slope in degrees
    // The vertical leg, the horizontal leg (at the higher of the two heights) and the slope
    // line, each from its first to its second point; the label of each.
    std::array<Point3, 2> legZ{}, legXY{}, legXYZ{};
    Point3 labelZ{}, labelXY{}, labelXYZ{};
    std::array<Point3, 3> triangle{};
};

// From start S to target T (scene units), c the cell size, f the height factor.
Measurement Measure(const Point3& start, const Point3& target, float cellSize, float heightFactor);

// The four fields as shown: "dZ", "dXY", "dXYZ", "Fald".
struct MeasureTexts {
    QString dZ, dXY, dXYZ, slope;
};
MeasureTexts MeasureFieldTexts(const Measurement& m);

// The sight line from start to target sampled every cell size of its slope length: free when
// no sample lies more than 0.1 below the terrain there. terrainZ gives the terrain's scene
// height under scene (x, z); without one the line is free.
bool SightLineFree(const Point3& start, const Point3& target, const Measurement& m, float cellSize,
                   const TerrainHeight& terrainZ);

} // namespace kvp::viewer3d
