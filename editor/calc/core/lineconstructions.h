#pragma once
// The computations of the construction-points dialog on two lines of the drawing: line 1
// runs from point 1 to point 2, line 2 from point 3 to point 4 (internal axes, metres).
// Intersections with parallel distances, the angle between the lines, forward intersection,
// the corner arc and the chamfer, and the drawing changes of "&Gem": a new point at the
// intersection, line ends moved onto it, and corner objects added or built into the object.
//
// Lines within 1e-6 rad of parallel do not intersect, points within 0.0001 are the same.
#include "common/geometry/space_geometry.h"
#include "editor/calc/core/constructionstate.h"

#include <QString>

#include <array>
#include <optional>

namespace kvp {

struct DrawingState;
struct punkttype;

using LinePoints = std::array<Vec3D, 4>; // points 1..4 as elements 0..3

struct PlanePos {
    double x = 0, y = 0;
};

// Texts of the dialog.
inline const QString constructionFailedMessage = QStringLiteral("Fejl i beregning");
inline const QString pickBasePointsMessage = QStringLiteral("Udpeg først udgangs-punkter");
// A line end or corner that "&Gem" would move is not a point of the drawing (any more).
inline const QString linkMissingMessage =
    QStringLiteral("Linjernes punkter skal udpeges i tegningen, før de kan flyttes");

enum class LineCheck { Ok, Line1Same, Line2Same, SameLines };
// "Punkter på linje 1 kan ikke være ens", "Punkter på linje 2 kan ikke være ens",
// "Linjer kan ikke være ens"; empty for Ok.
QString lineCheckMessage(LineCheck check);
// Points of a line closer than 0.0001; with sameLines also two lines with the same ends in
// either order.
LineCheck checkLines(const LinePoints& p, bool sameLines);

// The two lines each moved by its parallel distance, a positive distance to the left of the
// line's direction (d1 for line 1, d2 for line 2): the work lines of the intersection.
struct WorkLines {
    std::array<double, 4> X{}, Y{};
};
WorkLines offsetLines(const LinePoints& p, double d1, double d2);
// The intersection of work line 0-1 with work line 2-3; nullopt for parallel lines or
// coinciding points ("Fejl i beregning").
std::optional<PlanePos> intersectWorkLines(const WorkLines& w);

// The angle between the lines in [0, π] and the difference of their slopes (radians);
// northEast: the axis order "NE" (directions reckoned from the other axis).
struct LineAngle {
    double plane = 0, slope = 0;
};
LineAngle angleBetweenLines(const LinePoints& p, bool northEast);

// Forward intersection: stations point 1 and point 3, sighting point 2 and point 4, turned by
// the angles t1 and t2 (radians) from the sight. nullopt when the rays are parallel.
std::optional<PlanePos> forwardIntersection(const LinePoints& p, double t1, double t2, bool northEast);

// The end of a work line (0 or 1) that moves onto S when the line is extended or cut to it:
// the end nearer to S; with keepShorter and S strictly inside the line, the farther end.
int endMovedTo(const PlanePos& a, const PlanePos& b, const PlanePos& s, bool keepShorter);

// The corner of the two unshifted lines, with each line turned to run from its far end
// towards the corner and, when the turn from line 1 to line 2 exceeds π, the two lines
// exchanged (swapped). Points are the lines' ends in that order.
struct Corner {
    PlanePos s;
    std::array<double, 4> X{}, Y{};
    bool swapped = false;
};
std::optional<Corner> orientCorner(const LinePoints& p);
// The arc of radius r rounding the corner: its centre, the tangent points on (oriented)
// line 1 and line 2, and the arc's middle.
struct CornerArcPoints {
    PlanePos corner, centre, t1, t2, middle;
};
std::optional<CornerArcPoints> cornerArc(const LinePoints& p, double r);
// The chamfer of length L across the corner: e1 on (oriented) line 1, e2 on line 2,
// |e1 e2| = L.
struct CornerChamferPoints {
    PlanePos corner, e1, e2;
};
std::optional<CornerChamferPoints> cornerChamfer(const LinePoints& p, double length);

// --- Changes of the drawing -----------------------------------------------------------------

// The new-point proposal: "1" in an empty drawing, else the number after the last point's;
// the code of baseCode with digit 0; the default origin (into d.curPktnr, curPkode, curOprind).
void proposeNewPoint(DrawingState& d, const QString& baseCode);

// A new point after the last one with the given number, code and position (the origin is
// d.curOprind). Never a point without a position: null, nothing stored, when x or y is the
// undefined real.
punkttype* storeConstructedPoint(DrawingState& d, const QString& number, const QString& code, double x,
                                 double y, double z);

// Appends points of one new object numbered on from `baseNumber` (which takes each new number),
// coded baseCode with the given digit, at the active height; each listed as "Nyt pkt.: ".
punkttype* addConstructionPoint(DrawingState& d, QString& baseNumber, const QString& baseCode, QChar digit,
                                double x, double y);

enum class ChangeResult { Done, LinkMissing, NoSharedVertex };

// "&Gem" of 802 (bothLines false) and 803: the end of line 1 (and of line 2) chosen by
// endMovedTo on the work lines moves onto S (its height kept). LinkMissing, nothing moved,
// when a record to move is not linked to a live point. The links follow the moved records.
ChangeResult extendToIntersection(DrawingState& d, ConstructionState& s, const WorkLines& w,
                                  const PlanePos& S, bool bothLines, bool keepShorter1, bool keepShorter2);

// "&Gem" of 810 and 811 without "Modif. objekt": a new object after the last point: the arc as
// t2 (digit 3), middle (3) and t1 (9), or t2 alone when the tangent points coincide; the
// chamfer as e1 (1) and e2 (9).
void addCornerArcObject(DrawingState& d, const CornerArcPoints& arc, const QString& baseCode);
void addCornerChamferObject(DrawingState& d, const CornerChamferPoints& cut, const QString& baseCode);
// With "Modif. objekt": the vertex shared by the two lines moves to the tangent point (chamfer
// end) nearer to its predecessor; the arc's middle and the other tangent point (the other
// chamfer end) are inserted after it. LinkMissing, nothing changed, when a line point is not
// linked to a live point; NoSharedVertex, nothing changed, when the lines share no vertex.
ChangeResult modifyCornerArc(DrawingState& d, ConstructionState& s, const CornerArcPoints& arc);
ChangeResult modifyCornerChamfer(DrawingState& d, ConstructionState& s, const CornerChamferPoints& cut);

} // namespace kvp
