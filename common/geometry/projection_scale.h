#pragma once
// Reduction of grid distances to ground distances in the project's projection, conversion of a
// project point to geographic latitude and longitude and back, and the great-circle distance
// between two project points.
//
// The routines read the project's working values in suite(): coordSystem (the system name,
// compared exactly: "UTM", "DKTM2", "S34J", "LOK" ...), utmZone, axisOrder and tovr.par entry 71
// (the local scale factor, default "1.0000000000").
//
// Internal coordinates: the first internal coordinate holds the negated easting when axisOrder is
// "NE" or "EN" (r = −1 below), else it is used as it stands (r = +1); the second internal
// coordinate is the northing. Distances in metres unless said otherwise.
#include "common/geometry/reference_systems.h"

#include <QString>

namespace kvp {

// Transverse Mercator constants of coordSystem: scale on the central meridian k0, earth radius R
// (6378137 m) and false easting FE. False, with all three 0, for a system without them.
bool TMParameters(double& k0, double& R, double& FE);

// Scale polynomial of coordSystem: central easting x0, quadratic coefficient k2 (per m²) and the
// reduction c0 on the central easting; all 0 for a system without one.
void ScalePolynomialOf(double& x0, double& k2, double& c0);

// Mean scale factor of a line whose ends have the first internal coordinates x1 and x2.
// "UTM": the mean along the line (Simpson's rule) of the transverse Mercator point scale
// k0·cosh(Δe/(k0·Rg)), Δe the distance from the central meridian and Rg = 6386135 m the Gaussian
// radius of GRS80 at 56° N, which agrees with the ellipsoidal point scale within 1e-6 over
// Denmark; 0.9996 on the central meridian. "F54", "F89": the Faroese formulas; "LOK": entry 71;
// "SITE": 1; any other system: 1 − c0 + k2·(mean squared distance from x0 along the line).
double LineScaleFactor(double x1, double x2);

// Grid distance between two points (internal coordinates) reduced to the ground: unchanged for
// "LOK", "LOKXY"; divided by LineScaleFactor for "UTM" and the systems of the scale polynomial;
// for the other systems with transverse Mercator constants divided by the Simpson mean over the
// line of the point scale k0·cosh((r·x − FE)/(k0·Rg)) that "UTM" uses; unchanged for the rest.
double GroundDistance(double x1, double y1, double x2, double y2);

// The name of the project's system for the transformations: "utm" + trimmed utmZone under "UTM",
// else coordSystem in lower case ("dktm2").
QString ProjectSystemName();

// Project point (a, b, c) to geographic: latitude and longitude in degrees, h the height. Callers
// pass a = the second internal coordinate (northing), b = the first internal coordinate negated
// (the easting) unless coordSystem begins with "S", c = the height (0 when there is none).
// On failure lat, lon, h are the undefined real.
TransformStatus GridToGeo(double& lat, double& lon, double& h, double a, double b, double c);

// Geographic point (latitude, longitude in degrees, height) to the project's system: o1 northing,
// o2 easting (the suite's order of a plane system), o3 the height. On failure the undefined real.
TransformStatus GeoToGrid(double& o1, double& o2, double& o3, double lat, double lon, double h);

// Great-circle distance in kilometres (sphere of radius 6378.137 km) between two points given by
// internal coordinates; 0 for the same point without a transformation; the undefined real when a
// point cannot be transformed.
double HaversineDistance(double x1, double y1, double x2, double y2);

} // namespace kvp
