#pragma once
// Area, perimeter and length of the drawing's objects, measured on the map: the area of a
// polygon the user has clicked, the area and perimeter of an area object, the length of a
// line object, the polygon arrays of the drawing state (the picked object's vertices), their
// centroid, and the auxiliary list turned into a new object.
//
// Circular arcs (start, a middle point with geometry digit 3, end) are measured exactly: the
// area takes in the circular segment between the chord and the arc, and lengths and
// perimeters count the arc length r·θ.
//
// Results go to the calculation result log (each line without its leading blanks) and to
// the information window; failures are reported with ShowError and change nothing.
// Positions are internal axes (metres); areas are taken in the xp-yp plane.
#include "editor/procedures/drawingstate.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <span>

namespace kvp {

// --- The polygon arrays (polyX, polyY, polyDigit, polySeg, polyCell) -------------------------

// Empties the arrays.
void clearPolygon(DrawingState& d);
// Appends a vertex to every array (the arrays grow as needed).
void appendPolygonVertex(DrawingState& d, double x, double y, QChar digit, int32_t segment = 0, int32_t cell = 0);
// The signed area sum over the first count entries (count clamped to the arrays): positive
// when they run counter-clockwise; a closed polygon repeats its first vertex at the end.
double polygonAreaSum(const DrawingState& d, int count);

// --- Measuring ----------------------------------------------------------------------------------

// Σ (x(i−1) + x(i)) · (y(i) − y(i−1)) / 2 over consecutive entries (no closing term).
double signedAreaSum(std::span<const double> x, std::span<const double> y);

// The circular arc from A through its middle point P to N.
struct ArcMeasure {
    bool circle = false; // false: the three points lie on one line (no segment, the chord)
    double segment = 0;  // the segment's area, signed: + when it adds to the polygon
    double length = 0;   // the arc length r·θ (the chord when there is no circle)
    double radius = 0;
    double angle = 0; // central angle θ, radians
};
// chordSumNegative: the polygon's signed sum with chords in place of arcs is negative
// (clockwise), which turns the side rule around, so that an arc bulging out of the polygon
// adds its segment and one bulging in takes it off, whichever way the polygon runs.
ArcMeasure arcSegment(double ax, double ay, double px, double py, double nx, double ny, bool chordSumNegative);

// One vertex of an object to measure: position, height (undefReal when missing), digit.
struct MeasureVertex {
    double x = 0, y = 0, z = undefReal;
    int32_t digit = 1;
};
struct ObjectMeasure {
    double chordSum = 0;  // the signed area sum with chords in place of arcs
    double segments = 0;  // the signed circular segments
    double area = 0;      // |chordSum| + segments
    double length = 0;    // perimeter or length along the vertices, arcs by r·θ
    double length3D = 0;  // the same with height differences where both heights are known
    bool hasArc = false;
};
// A vertex with digit 3 whose next vertex exists and has another digit is an arc's middle
// point (the vertex before it the arc's start, the next its end); every other vertex is a
// corner. An area repeats its first vertex at its end.
ObjectMeasure measureVertices(std::span<const MeasureVertex> v);
// The same over the first count entries of the polygon arrays (heights unknown).
ObjectMeasure measurePolygon(const DrawingState& d, int count);

// --- The procedures -----------------------------------------------------------------------------

// The area of the polygon clicked into the auxiliary list (at least 4 entries; the closing
// term back to the first point is added): written to the result log, shown with the offer
// " Opret ny flade J/N ?", which on yes takes the undo copy and adds the polygon as an area
// with new numbers. The auxiliary list is emptied.
void areaOfDrawnPolygon(DrawingState& d);

// kind 1: area and perimeter of the area object that holds picked; kind 2: length and 3D
// length of the object (objectCounter names the object, as set by the search that found
// picked). With the result log active the user is first asked for a heading; ok is false
// only when that question was cancelled. The auxiliary list is emptied.
void get_areal_objekt(DrawingState& d, int kind, const punkttype* picked, bool& ok);

// Fills the polygon arrays with the vertices of object objectCounter among the shown points
// (with their digits) and vertex 0 again as closing entry; pickedIndex becomes the index of
// picked's vertex (−1 when picked is not in the object). Writes count, perimeter and area.
// Gives the count with the closing entry; a count of 3 or less has been reported
// ("For få punkter defineret !") and nothing written.
int collectObjectPolygon(DrawingState& d, const punkttype* picked, int& pickedIndex);

// The centroid of the first count entries of the polygon arrays (a closed polygon, count =
// n + 1). The entries are first put counter-clockwise (reversed in place when clockwise).
// False, x and y unchanged, when the polygon has no area.
bool polygonCentroid(DrawingState& d, int count, double& x, double& y);

// Appends the auxiliary list to the drawing as one object coded with activeCode: digits 1
// and at the end 9 (endKind 1, an open line) or 8 (an area). renumber 1: numbered on from
// the drawing's last point; otherwise the records keep their numbers.
void addAuxAsObject(DrawingState& d, int endKind, int renumber);

} // namespace kvp
