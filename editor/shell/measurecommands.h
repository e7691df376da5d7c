#pragma once
// The values the measurement commands of the map show: the coordinate information of a
// clicked position (its plane and geographic coordinates and the names of its 1 km and 10 km
// grid cells), and the legs of the distance command (plane, ground, space and ellipsoidal
// distances, their running sums and the bearing). Positions are internal axes (metres).
#include "common/data/undef.h"
#include "editor/calc/core/dimensionsettings.h"

#include <QString>
#include <QStringList>

namespace kvp {

// "<size in km>km_" + |trunc(y / size)| + "_" + |trunc(x / size)| (size in metres).
QString gridCellName(double size, double x, double y);

// The information window's text of a position: "<system>: <Y>,<-X>,<Z>#Geo: <lat>,<lon>,<Z>#
// <1 km cell>#<10 km cell>", each value trimmed. The easting is the negated first coordinate
// unless the system's name begins with "S".
QString coordinateInfoText(double x, double y, double z);

// One leg of the distance command from (x1, y1, z1) to (x2, y2, z2).
struct DistanceLeg {
    double plane = 0;
    double ground = 0;             // the plane distance reduced by the system's scale
    double space = undefReal;      // only when both heights are defined
    double ellipsoid = undefReal;  // metres on the sphere of the geographic conversion
    double bearing = 0;            // in the angle unit
};
struct DistanceSums {
    double plane = 0, ground = 0, space = 0;
};
DistanceLeg measureLeg(double x1, double y1, double z1, double x2, double y2, double z2);
// The sums after the leg (the space sum only when the leg has a space distance).
void addLeg(DistanceSums& sums, const DistanceLeg& leg);
// A value as the distance window and the result log write it: width 11, 3 decimals, trimmed.
QString legValue(double value);
// The result-log lines of a leg after addLeg, in the order the command writes them.
QStringList distanceLogLines(const DistanceLeg& leg, const DistanceSums& sums);

struct DrawingState;

// The dimension line of a leg: a line (digits 1, 9) from P1 to P2, or with dimParallel at the
// parallel distance beside them (joined to P1 and P2 by extension lines with dimHelpLines),
// arrow heads at both ends, and with dimLengthText a text of the length at its middle, turned
// to read from the left or from below. Gives the number of points added.
int addDimensionLine(DrawingState& d, double x1, double y1, double z1, double x2, double y2, double z2,
                     const DimensionSettings& settings);

} // namespace kvp
