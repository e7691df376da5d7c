/*
 * Turns transverse Mercator plane coordinates into latitude and longitude with a truncated series.
 * The projection parameters and the values derived from them are one shared set, so
 * SetTransverseMercator has to run before the arc, radius and inverse functions, and a later
 * set-up changes the results of them all. UtmToGeodetic checks its input, does the set-up for the
 * zone and then calls the inverse.
 */
#include "viewer3d/core/tmerc.h"

#include <cmath>

namespace kvp::viewer3d {

namespace {

struct Params {
    double a = 6378137.0, f = 1 / 298.257223563, lat0 = 0, lon0 = 0, fe = 0, fn = 0, k0 = 1;
    // Derived values: the squares of the first and second eccentricity, then the coefficients of
    // the meridian arc series. They belong to a and f and must be renewed with them.
    double es = 0, ebs = 0, ap = 0, bp = 0, cp = 0, dp = 0, ep = 0;
};

// Main thread only.
Params p;

} // namespace

void SetTransverseMercator(double a, double f, double lat0, double lon0, double falseEasting,
                           double falseNorthing, double scale) {
    p.a = a;
    p.f = f;
    p.lat0 = lat0;
    // Takes off one turn at most: 357 degrees, the centre of UTM zone 30, becomes -3.
    if (lon0 > M_PI) lon0 -= 2 * M_PI;
    p.lon0 = lon0;
    p.fe = falseEasting;
    p.fn = falseNorthing;
    p.k0 = scale;
    p.es = 2 * f - f * f;
    p.ebs = 1 / (1 - p.es) - 1;
    const double b = a * (1 - f);
    // The arc coefficients are power series in n, the third flattening, cut off after the fifth
    // power.
    const double n = (a - b) / (a + b);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n;
    p.ap = a * (1 - n + 5 * (n2 - n3) / 4 + 81 * (n4 - n5) / 64);
    p.bp = 3 * a * (n - n2 + 7 * (n3 - n4) / 8 + 55 * n5 / 64) / 2;
    p.cp = 15 * a * (n2 - n3 + 3 * (n4 - n5) / 4) / 16;
    p.dp = 35 * a * (n3 - n4 + 11 * n5 / 16) / 48;
    p.ep = 315 * a * (n4 - n5) / 512;
}

// Length along the meridian from the equator to lat, negative to the south.
double MeridianArc(double lat) {
    return p.ap * lat - p.bp * std::sin(2 * lat) + p.cp * std::sin(4 * lat) - p.dp * std::sin(6 * lat) +
           p.ep * std::sin(8 * lat);
}

double PrimeVerticalRadius(double lat) {
    const double s = std::sin(lat);
    return p.a / std::sqrt(1 - p.es * s * s);
}

double MeridianRadius(double lat) {
    const double s = std::sin(lat);
    const double d = std::sqrt(1 - p.es * s * s);
    return p.a * (1 - p.es) / (d * d * d);
}

void TransverseMercatorToGeodetic(double easting, double northing, double& lat, double& lon) {
    const double k0 = p.k0;
    // Undoes the false northing and the scale and adds the arc to the origin, which gives the true
    // distance from the equator.
    const double tmd = MeridianArc(p.lat0) + (northing - p.fn) / k0;
    // Newton's method for the latitude whose arc is tmd. The meridian radius is the derivative of
    // the arc, so it divides the remaining error. Five rounds are always run, with no test for
    // convergence.
    double phi = tmd / MeridianRadius(0);
    for (int i = 0; i < 5; ++i) phi += (tmd - MeridianArc(phi)) / MeridianRadius(phi);

    const double sr = MeridianRadius(phi);
    const double sn = PrimeVerticalRadius(phi);
    const double c = std::cos(phi);
    const double t = std::tan(phi);
    const double T = t * t;
    const double t6 = T * T * T;
    const double eta = p.ebs * c * c;
    const double eta2 = eta * eta, eta3 = eta2 * eta, eta4 = eta3 * eta;
    double de = easting - p.fe;
    // Closer than 0.1 mm to the central meridian counts as on it, and the longitude is then
    // exactly lon0.
    if (std::fabs(de) < 0.0001) de = 0;
    const double sn3 = sn * sn * sn, sn5 = sn3 * sn * sn, sn7 = sn5 * sn * sn;
    const double k2 = k0 * k0, k3 = k2 * k0, k4 = k3 * k0, k5 = k4 * k0, k6 = k5 * k0, k7 = k6 * k0,
                 k8 = k7 * k0;

    const double t10 = t / (2 * sr * sn * k2);
    const double t11 = t * (5 + 3 * T + eta - 4 * eta2 - 9 * T * eta) / (24 * sr * sn3 * k4);
    const double t12 = t *
                       (61 + 90 * T + 46 * eta + 45 * T * T - 252 * T * eta - 3 * eta2 + 100 * eta3 -
                        66 * T * eta2 - 90 * T * T * eta + 88 * eta4 + 225 * T * T * eta2 +
                        84 * T * eta3 - 192 * T * eta4) /
                       (720 * sr * sn5 * k6);
    const double t13 = t * (1385 + 3633 * T + 4095 * T * T + 1575 * t6) / (40320 * sr * sn7 * k8);
    const double de2 = de * de, de3 = de2 * de, de4 = de3 * de, de5 = de4 * de, de6 = de5 * de,
                 de7 = de6 * de, de8 = de7 * de;
    // Only even powers of de occur, so points equally far east and west of the central meridian
    // get the same latitude.
    lat = phi - de2 * t10 + de4 * t11 - de6 * t12 + de8 * t13;

    const double t14 = 1 / (sn * c * k0);
    const double t15 = (1 + 2 * T + eta) / (6 * sn3 * c * k3);
    const double t16 = (5 + 6 * eta + 28 * T - 3 * eta2 + 8 * T * eta + 24 * T * T - 4 * eta3 +
                        4 * T * eta2 + 24 * T * eta3) /
                       (120 * sn5 * c * k5);
    const double t17 = (61 + 662 * T + 1320 * T * T + 720 * t6) / (5040 * sn7 * c * k7);
    // Only odd powers occur, so the sign of de decides the side of the central meridian.
    lon = p.lon0 + de * t14 - de3 * t15 + de5 * t16 - de7 * t17;
    if (lon > M_PI)
        lon -= 2 * M_PI;
    else if (lon < -M_PI)
        lon += 2 * M_PI;
}

// The checks overwrite each other's code: zone 61 with easting 50000 returns utmEastingError. On
// those failures lat and lon are left untouched.
int UtmToGeodetic(int zone, const QString& hemisphere, double easting, double northing, double& lat,
                  double& lon) {
    int code = utmOk;
    if (zone < 1 || zone > 60) code = utmZoneError;
    const bool north = hemisphere == u"N";
    const bool south = hemisphere == u"S";
    if (!north && !south) code = utmHemisphereError;
    // The range test is negated as a whole so that a NaN, which fails every comparison, is
    // rejected too.
    if (!(easting >= 100000 && easting <= 900000)) code = utmEastingError;
    if (!(northing >= 0 && northing <= 10000000)) code = utmNorthingError;
    if (code != utmOk) return code;

    // Zone 32 gives 6 * 32 - 183 = 9 degrees. Zones up to 30 come out as 183 to 357 and are
    // brought below zero by the set-up.
    const double lon0 = (zone <= 30 ? 6.0 * zone + 177 : 6.0 * zone - 183) * M_PI / 180;
    SetTransverseMercator(6378137.0, 1 / 298.257223563, 0, lon0, 500000, south ? 10000000 : 0, 0.9996);
    TransverseMercatorToGeodetic(easting, northing, lat, lon);
    if (lat < -1.4049900478554354 || lat > 1.4748032179352084) return utmNorthingError;
    return utmOk;
}

} // namespace kvp::viewer3d
