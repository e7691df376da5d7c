#pragma once
// The computations of the new-point dialogs: a point from two reference points and two
// measures (circle intersection, orthogonal, polar), the measures of a given position, and the
// point in space from its distances to three reference points (trilateration) with a fourth
// point choosing between the two solutions. Internal axes, metres, angles in radians.
#include "common/geometry/space_geometry.h"
#include "editor/calc/core/lineconstructions.h"

#include <QString>

#include <optional>

namespace kvp {

struct DrawingState;
struct punkttype;

inline const QString basePointsSameMessage = QStringLiteral("Udgangs-punkter kan ikke være ens");
inline const QString noIntersectionMessage = QStringLiteral("Ingen skæring fundet");

// 701: the point at distance a from P1 and b from P2, of the two the one strictly nearer to
// the mouse position m (the right-hand one on a tie); nullopt unless |a − b| < |P1P2| < a + b.
std::optional<PlanePos> circleIntersection(const PlanePos& p1, const PlanePos& p2, double a, double b,
                                           const PlanePos& m);
// 702: station a along P1→P2 and offset b, a positive offset to the left.
PlanePos orthogonalPoint(const PlanePos& p1, const PlanePos& p2, double a, double b);
// 703: distance a from P1 at the angle t (radians) from the direction towards P2;
// eastNorth: the axis order "EN" (the sight turned back a quarter).
PlanePos polarPoint(const PlanePos& p1, const PlanePos& p2, double a, double t, bool eastNorth);

// The measures of a position P for the kind: 701 the distances from P1 and P2; 702 the
// station and the offset (signed as orthogonalPoint takes them); 703 the distance and the
// angle (radians in [0, 2π], as polarPoint takes it).
struct Measures {
    double first = 0, second = 0;
};
Measures circleMeasures(const PlanePos& p1, const PlanePos& p2, const PlanePos& p);
Measures orthogonalMeasures(const PlanePos& p1, const PlanePos& p2, const PlanePos& p);
Measures polarMeasures(const PlanePos& p1, const PlanePos& p2, const PlanePos& p, bool eastNorth);

// Trilateration: the points at distances d1, d2, d3 from P1, P2, P3 (tolerance 1e-6); of the
// two the one strictly nearer to P4 in space, else the other. nullopt when there is none
// ("Ingen skæring fundet").
std::optional<Vec3D> trilaterate(const LinePoints& p, double d1, double d2, double d3);

// The number a new point of the two-point dialog is stored under: the typed number, or while
// a point (deleted ones too) has it, the typed number followed by ".1", ".2", ...
QString freePointNumber(const DrawingState& d, const QString& typed);
// True when an undeleted point has exactly this number.
bool livePointNumberExists(const DrawingState& d, const QString& number);
// The first undeleted point whose number is exactly `number`, from the head of the list.
punkttype* findLivePoint(DrawingState& d, const QString& number);

} // namespace kvp
