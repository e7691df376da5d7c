#pragma once
// Heights from the drawing's two terrain models and what is built from them: the height at a
// position from the terrain grid or from the selected triangles, an inverse-distance height
// from nearby points, contour lines through the selected triangles, and a group of triangles
// as a face list (and back), which the mesh reduction works on.
//
// A triangle is an area object of three corners whose last point P has geometry digit 8; its
// corners are P, P's predecessor Q and Q's predecessor R in the point list. Positions are
// internal axes (x = xp westward, y = yp northward, metres); heights metres, undefReal when
// missing. Note the argument order (y, x) of getZAt.
#include "common/data/records.h"
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <functional>
#include <vector>

namespace kvp {

// Status of the height functions.
inline constexpr int heightFound = 0;
inline constexpr int heightMissing = 1;

// The height at (y, x): from the terrain grid when terrainActive (status 1 where the grid has
// none), otherwise from the first selected triangle in list order that holds the position and
// has three heights (only triangles in the position's spatial cell are tested). z is 0 with
// status 1 when there is none.
int getZAt(const DrawingState& d, double y, double x, double& z);

// The inverse-distance height at (x, y) from the points (not deleted, with a height) in the
// square x ± r, y ± r, edges included: weight 1/d², or 1000 within 0.1 of the position; at most
// the first ten points count; points whose base code equals the trimmed code are left out
// (none for "-"). With firstOnly the first such point gives the height (the code is then not
// tested). z is 0 with status 1 when no point counted.
int heightFromNeighbours(const DrawingState& d, const QString& code, bool firstOnly, double x, double y,
                         double r, double& z);

// The options of contours.
struct ContourOptions {
    QString mainCode;                        // base code of the main contours
    QString subCode;                         // base code of the intermediate contours
    QString labelCode = QStringLiteral("-"); // base code of the height labels, "-" for none
    double interval = 1;                     // metres between main contours
    int subLevels = 0;                       // intermediate levels between two main ones
    QChar digit = QLatin1Char('1');          // geometry digit of the contour points (the last gets 9)
};
// Contour lines through the selected triangles, one level every interval/(subLevels + 1)
// from round(zmin/interval)·interval while below the highest selected height; whole multiples
// of the interval take the main code. A corner within 0.001 of a level counts as 0.001
// higher, so no contour runs through a corner (the points' heights are never changed). The
// lines are appended to the point list, numbered on from the last point; main levels get a
// height label at the middle of the line's last segment. A command: undo copy before the
// first change, drawingChanged. Gives the number of lines made.
int contours(DrawingState& d, const ContourOptions& options);

// One contour line: its level, whether it is a main level, and its points as written (the
// chain's ends and the joints between, a joint closer than 0.1 in both x and y to the point
// before it left out).
struct ContourLine {
    double level = 0;
    bool main = false;
    std::vector<XYZType> points;
};
// The contour core over a face list (vertex numbers from 0): the levels of contours from
// zmin to zmax; faces with a corner without a height are skipped; maxEnds caps the segment
// ends of one level (0: no cap). Segments join where their ends lie within 0.01 in x and y;
// a line starts at a free end when there is one.
std::vector<ContourLine> contourLines(const std::vector<XYZType>& vertices, const std::vector<TriangleType>& faces,
                                      double zmin, double zmax, double interval, int subLevels, int maxEnds);

// The triangles of group as faces (vertex numbers from 0) over vertices (corners within 0.01
// of each other in space are one vertex). Deleted and orthogonal points are left out.
void toTriangles(const DrawingState& d, int32_t group, std::vector<TriangleType>& faces,
                 std::vector<XYZType>& vertices);
// Appends each face as a triangle object (digits 1, 1, 8, the active code, numbers on from
// the last point) in group.
void addTriangles(DrawingState& d, int32_t group, const std::vector<TriangleType>& faces,
                  const std::vector<XYZType>& vertices);

// Reduces a face list in place to about target faces (the mesh reduction; aggressiveness, and
// whether it works in a unit box).
using MeshReducer = std::function<void(std::vector<TriangleType>& faces, std::vector<XYZType>& vertices,
                                       int target, double aggressiveness, bool unitScale)>;
// Asks "Indtast faktor" (whole number, default 2, at least 1) and "Indtast gruppenr. for nye
// trekanter" (default 1), reduces the triangles of group to (faces - 1)/factor with reduce
// (aggressiveness 7, unit box) and adds the result as triangles of the new group. A command.
// False when cancelled, refused or when there is nothing to reduce.
bool simplifyTriangles(DrawingState& d, int32_t group, const MeshReducer& reduce);

} // namespace kvp
