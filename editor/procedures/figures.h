#pragma once
// New geometry from the selection or a picked object: small figures around selected points,
// a line through them, vertical faces that raise 2D lines and areas into 3D objects (with a
// roof), the cutting of a group of faces by a plane, and the volume between two square nets.
//
// New points go after pointTail with activeCode (a geometry digit, second digit 0) and the
// default origin; their numbers are the source point's number with a suffix (".1" .. ".4",
// "-1", ".T"). Walks over the drawing visit only the points that existed before the first new
// one. Positions are internal axes, heights metres (undefReal when missing). The procedures
// that ask take the undo copy after the last question, before the first change.
#include "common/geometry/space_geometry.h"
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

// How an extrusion raises the copy of a point.
enum class ExtrudeMethod {
    Absolute = 0,           // "Absolut": the given height
    Relative = 1,           // "Relativ": the point's height plus the value
    AbsoluteFromOrigin = 2, // "Absolut (fra opr)": the origin text read as a number
    RelativeFromOrigin = 3, // "Relativ (fra opr)": the point's height plus that number
    Orthogonal = 4,         // "Ortogonal": moved by the object's normal (picked objects only)
};

// The height of the raised copy of p by methods 0 to 3 (undefReal when a height or number
// it needs is missing).
double raisedHeight(ExtrudeMethod method, double value, const punkttype& p);

// Each gives the number of points added, or −1 when refused or cancelled.
// "&Cirkel om valgte": a circle (digits 3, 3, 8) of the asked radius around each selected point.
int circleAroundSelected(DrawingState& d);
// "&Firkant om valgte": a rectangle of the asked sizes (digits 1, 1, 1, 8) around each.
int squareAroundSelected(DrawingState& d);
// "&Kryds i valgte": two lines of the asked sizes crossing at each.
int crossInSelected(DrawingState& d);
// "&Punkt i valgte": a single point at each selected point and text (a text's point is
// numbered with its text).
int pointInSelected(DrawingState& d);
// "Valgte til &linjefølge": one line through copies of the selected points in list order.
int selectedToLine(DrawingState& d);

// "&2D --> 3D": vertical faces under the selected lines and areas by the chosen method
// (items 0 to 3), a vertical line at each selected single point, and on request a roof: a
// copy of the selection raised and recoded with the asked code.
int extrudeSelected(DrawingState& d);
// "3&D": the faces of object objectCounter by method m (0 to 4) with value v; with top a
// raised copy of its points numbered ".T". (absolute: the form's flag for methods 0 and 2,
// which the methods themselves imply.)
int extrudePickedObject(DrawingState& d, ExtrudeMethod m, bool absolute, bool top, double v);

// Cuts the faces (closed triangles and quadrangles, digits 1 .. 8) of group g by the plane
// through point with the normal: the parts on the side opposite to the normal are added as
// closed triangles. Gives the number of triangles added.
int cutGroupByPlane(DrawingState& d, const Vec3D& normal, const Vec3D& point, int32_t group);

// The figures of volumeBetweenNets (m³ and m²).
struct NetVolume {
    double volume = 0, area = 0;
    double fillVolume = 0, fillArea = 0; // cells where net 1 lies above net 2
    double cutVolume = 0, cutArea = 0;
    int cells = 0;        // cells measured and added
    int droppedCells = 0; // cells left out: a corner had no partner in net 2
};
// "Volumen&beregning": for each cell of net 1 (areas of four corners, base code code1) the
// height differences to the partner corners of net 2 (base code code2, within the snap
// distance) give the cell's volume; each cell is added as a new area with the differences as
// heights, coded fillCode (difference ≥ 0) or cutCode. A cell with a corner that has no
// partner is left out whole and counted. Shows the figures in the information window.
NetVolume volumeBetweenNets(DrawingState& d, const QString& code1, const QString& code2, const QString& fillCode,
                            const QString& cutCode);

} // namespace kvp
