#pragma once
// Solids and generated 3D objects placed at a point: a box or flat box and a pyramid of given
// sizes, a sphere of faces, a spiral of points and a cylinder or cone about an axis; and the
// faces (closed areas of three or four corners) that the space constructions cut with lines.
//
// Everything is appended after pointTail with activeCode (a geometry digit, second digit 0),
// numbered on from the last point, in the drawing's current group (curGrp): the callers give
// each solid a new group, take the undo copy and redraw.
#include "common/geometry/space_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"

#include <optional>
#include <vector>

namespace kvp {

// The box with its lower corner at c (width w along the first axis, length l along the
// second): the bottom face at c's height, and unless h is zero the top face at c.z + h and
// the four side faces. A missing height counts as 0.
void addDimensionBox(DrawingState& d, const FigurePoint& c, double w, double l, double h);
// The base rectangle as the box's bottom and four triangles up to the apex over its middle.
void addDimensionPyramid(DrawingState& d, const FigurePoint& c, double w, double l, double h);
// The sphere of radius r about c: 18 bands of 10° by 18 sectors of 20°, a closed quadrangle
// per cell and a closed triangle where the cell meets a pole.
void addSphere(DrawingState& d, const FigurePoint& c, double r);
// The spiral of single points (digit 0) about the vertical through c: 35 steps of 10° per
// turn, rising h over all turns; conical: the radius grows from 0 to r. Refused (false,
// nothing added) with fewer than one turn: a partial turn has no step.
bool addSpiral(DrawingState& d, const FigurePoint& c, double r, double h, int turns, bool conical);

struct CylinderSpec {
    double radius1 = 5, radius2 = 5; // at the axis start and end
    int steps = 40;                  // side faces
    bool bottom = false, top = false;
};
// The cylinder or cone about the axis a-b: per step a side face (a triangle when radius 2 is
// zero), and the bottom and top fans when asked and their radius is not zero. All points of
// one face carry its first point's number. Gives the number of faces.
int addCylinder(DrawingState& d, const Vec3D& a, const Vec3D& b, const CylinderSpec& spec);

// The corners of the object starting at first (digit 1 up to the closing 8): the closing
// point counts unless it lies within 0.01 of the first. Empty for anything but an area.
std::vector<Vec3D> faceCorners(const punkttype* first);

struct LineFaceHit {
    bool parallel = false;
    Vec3D point;
    bool inside = false; // in the first triangle, or a quad's second (corners 1, 3, 4)
};
// The line a-b against the plane of the face's first three corners; nullopt for a face of
// fewer than three corners.
std::optional<LineFaceHit> intersectLineFace(const Vec3D& a, const Vec3D& b, const std::vector<Vec3D>& face);

} // namespace kvp
