#pragma once
// The waypoints, tracks and routes of a GPX file into the drawing. Positions go from
// latitude and longitude through the transformation to systemName (stored xp = -easting,
// yp = northing; a geographic drawing keeps degrees, xp = -longitude).
//
// A waypoint gives one point (geometry digit 0) with the origin "WPT"; track and route
// points give lines (digit 1, origin "TRKPT" or "RTEPT"), and the last point of each track
// segment, track and route gets 9. A point's number is its name, else the number after the
// last point; its height is its ele, else none. A sym names the code of the points that
// follow it (the drawing's active code until then).
//
// Malformed XML or a latitude or longitude that is not a number ends the reading there;
// what was read stays and the result says why.
#include <QByteArrayView>
#include <QString>

namespace kvp {

struct DrawingState;

struct GpxReadResult {
    int points = 0;
    bool ok = true;
    QString error;
};

GpxReadResult readGPXBytes(DrawingState& d, QByteArrayView bytes, const QString& systemName);
GpxReadResult readGPX(DrawingState& d, const QString& fileName, const QString& systemName);

} // namespace kvp
