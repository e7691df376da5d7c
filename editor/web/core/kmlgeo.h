#pragma once
// Plane coordinates of the drawing to geographic degrees and back, as KML wants them.
//
// A drawing stores a point as (X, Y) = (xp, yp). The plane point handed to the transformation
// is (Y, signFactor * X): under the national systems whose name begins with "S" xp already is
// the easting, elsewhere xp is the negated easting. A system whose name begins with "G" is a
// geographic drawing: latitude Y, longitude -X, no transformation.
#include "common/geometry/reference_systems.h"

#include <QString>

namespace kvp {

struct GeoPoint {
    double lat = 0, lon = 0; // degrees
};

// The box of converted points, degrees; empty until a point widens it.
struct GeoBox {
    double north = -90, south = 90, east = -180, west = 180;
    bool isEmpty() const { return north < south; }
    void widen(const GeoPoint& p);
};

double kmlSignFactor(const QString& systemName);
bool isGeographicSystem(const QString& systemName);

// One stored point (X, Y) to degrees; the status of the transformation.
TransformStatus kmlToGeo(const QString& systemName, double x, double y, GeoPoint& out);
// Degrees to stored (X, Y) and height (the reader's way).
TransformStatus kmlFromGeo(const QString& systemName, double lat, double lon, double height, double& x, double& y,
                           double& z);

// The corners (x1, y1), (x2, y2) in stored coordinates to the box they span.
TransformStatus kmlCornersToGeo(double& north, double& south, double& east, double x1, double y1, double x2,
                                double y2, double& west, const QString& systemName);
// The centre of two corners whose first coordinates the caller has already negated: stored
// (-(x1 + x2) / 2, (y1 + y2) / 2).
TransformStatus kmlCentreToGeo(double& lat, double& lon, const QString& systemName, double x1, double y1, double x2,
                               double y2);

} // namespace kvp
