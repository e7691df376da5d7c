/*
 * Converts between stored drawing coordinates and geographic degrees through the shared
 * transformation function. kmlToGeo is the basic step, and the corner and centre functions build
 * on it; kmlFromGeo runs the other way. The first letter of the system name decides the sign of X
 * and whether a transformation is needed at all.
 */
#include "editor/web/core/kmlgeo.h"

#include <algorithm>
#include <cmath>

namespace kvp {

namespace {
// The transformation counts geographic coordinates in radians, the rest of this code in degrees.
constexpr double degPerRad = 180.0 / M_PI;

QChar firstUpper(const QString& s) {
    return s.isEmpty() ? QChar() : s.at(0).toUpper();
}
} // namespace

// The inverted starting limits let the first point set all four sides; with one point north equals
// south, which does not count as empty.
void GeoBox::widen(const GeoPoint& p) {
    north = std::max(north, p.lat);
    south = std::min(south, p.lat);
    east = std::max(east, p.lon);
    west = std::min(west, p.lon);
}

double kmlSignFactor(const QString& systemName) {
    return firstUpper(systemName) == QLatin1Char('S') ? 1.0 : -1.0;
}

bool isGeographicSystem(const QString& systemName) {
    return firstUpper(systemName) == QLatin1Char('G');
}

TransformStatus kmlToGeo(const QString& systemName, double x, double y, GeoPoint& out) {
    if (isGeographicSystem(systemName)) {
        // X = -9.5 and Y = 56 become latitude 56, longitude 9.5.
        out = {y, -x};
        return TransformStatus::Ok;
    }
    double lat = 0, lon = 0, h = 0;
    const TransformStatus s =
        TransformPointBetweenSystems(systemName, QStringLiteral("geo"), y, kmlSignFactor(systemName) * x, 0, lat, lon, h);
    out = {lat * degPerRad, lon * degPerRad};
    return s;
}

TransformStatus kmlFromGeo(const QString& systemName, double lat, double lon, double height, double& x, double& y,
                           double& z) {
    if (isGeographicSystem(systemName)) {
        x = -lon;
        y = lat;
        z = height;
        return TransformStatus::Ok;
    }
    double north = 0, east = 0;
    const TransformStatus s = TransformPointBetweenSystems(QStringLiteral("geo"), systemName, lat / degPerRad,
                                                           lon / degPerRad, height, north, east, z);
    // The factor is 1 or -1, so multiplying by it again undoes the sign given in kmlToGeo.
    x = kmlSignFactor(systemName) * east;
    y = north;
    return s;
}

TransformStatus kmlCornersToGeo(double& north, double& south, double& east, double x1, double y1, double x2,
                                double y2, double& west, const QString& systemName) {
    GeoPoint a, b;
    TransformStatus s = kmlToGeo(systemName, x1, y1, a);
    if (s == TransformStatus::Ok) s = kmlToGeo(systemName, x2, y2, b);
    // The box is set even after a failure, so the status has to be checked before it is used.
    north = std::max(a.lat, b.lat);
    south = std::min(a.lat, b.lat);
    east = std::max(a.lon, b.lon);
    west = std::min(a.lon, b.lon);
    return s;
}

TransformStatus kmlCentreToGeo(double& lat, double& lon, const QString& systemName, double x1, double y1, double x2,
                               double y2) {
    GeoPoint c;
    const TransformStatus s = kmlToGeo(systemName, -(x1 + x2) / 2, (y1 + y2) / 2, c);
    lat = c.lat;
    lon = c.lon;
    return s;
}

} // namespace kvp
