#pragma once
// The points, lines and areas of a KML file into the drawing. Every <coordinates> text is
// split into tuples "longitude,latitude[,height]" first, so that tuples without heights keep
// their places. A Point gives one point (geometry digit 0); a LineString one line (digits 1,
// the last 9); the rings of one Polygon one area: digit 1 inside a ring, each ring but the
// last ending in 6 and the last in 8 (KML repeats a ring's first vertex at its end; that
// vertex is kept as a point of its own). A tuple that does not read ends its line or ring.
// Degrees go through the transformation to systemName (a system beginning with "G" keeps
// them: X = -longitude, Y = latitude).
//
// Any bytes are fine: malformed XML ends the reading where it fails (what was read stays,
// and the result says so).
#include <QByteArrayView>
#include <QString>

namespace kvp {

struct DrawingState;

struct KmlReadResult {
    int points = 0;   // points made
    bool ok = true;   // the whole file was read
    QString error;    // why not (file, XML or transformation)
};

KmlReadResult readKMLBytes(DrawingState& d, QByteArrayView bytes, const QString& systemName);
KmlReadResult readKML(DrawingState& d, const QString& kmlFileName, const QString& systemName);

} // namespace kvp
