/*
 * Relates plane coordinates of the project's system to ground distances and to latitude and
 * longitude. System name, axis order and local scale are read from suite() during each call, so a
 * changed setting counts at once. Constants come from two tables searched by system name;
 * LineScaleFactor and GroundDistance share them and the same point scale. GridToGeo and GeoToGrid
 * wrap the general transformation with the change between radians and degrees, and
 * HaversineDistance builds on GridToGeo.
 */
#include "common/geometry/projection_scale.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "common/geometry/geometry_state.h"
#include "common/geometry/plane_geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

// Gaussian mean radius √(ρν) of GRS80 at 56° N (the middle of Denmark), metres.
constexpr double utmGaussRadius = 6386135.0;

struct TMRow {
    const char* name;
    double k0, FE;
};
constexpr std::array<TMRow, 12> tmRows = {{
    {"UTM", 0.9996, 500000},
    {"SBF", 0.999999, 500000},
    {"KP2000J", 0.99995, 200000},
    {"KP2000S", 0.99995, 500000},
    {"KP2000B", 1.0, 900000},
    {"DKTM1", 0.99998, 200000},
    {"DKTM2", 0.99998, 400000},
    {"DKTM3", 0.99998, 600000},
    {"DKTM4", 1.0, 800000},
    {"NTM", 1.0, 100000},
    {"SWEREF99", 1.0, 150000},
    {"SBBKP", 1.0, 0},
}};

// Coefficients of the scale 1 − c0 + k2·Δ², with Δ the distance from the easting x0. k2 must not
// be 0 in a row, because GroundDistance takes 0 to mean that the system has none.
struct PolyRow {
    const char* name;
    double x0, k2, c0;
};
constexpr std::array<PolyRow, 12> polyRows = {{
    {"UTM", 500000, 1.225e-14, 0.0004},
    {"SBF", 500000, 1.226e-14, 1e-6},
    {"S34J", 265000, 1.226e-14, 5e-5},
    {"S34S", 119000, 1.226e-14, 2.2e-5},
    {"S45B", 50000, 1.226e-14, 0},
    {"KP2000J", 200000, 1.226e-14, 5e-5},
    {"KP2000S", 500000, 1.226e-14, 5e-5},
    {"KP2000B", 900000, 1.226e-14, 0},
    {"DKTM1", 200000, 1.226e-14, 2e-5},
    {"DKTM2", 400000, 1.226e-14, 2e-5},
    {"DKTM3", 600000, 1.226e-14, 2e-5},
    {"DKTM4", 800000, 1.226e-14, 0},
}};

// The match is exact, including case and spaces, unlike FirstLetterIsS, which trims and ignores
// case.
bool SystemIs(const char* name) {
    return suite().coordSystem == QLatin1String(name);
}

// −1 when the first internal coordinate holds the negated easting.
double EastingSign() {
    const QString& order = suite().axisOrder;
    return order == QLatin1String("NE") || order == QLatin1String("EN") ? -1.0 : 1.0;
}

double LocalScaleFactor() {
    QString text = suite().tovrPar[71].value.trimmed();
    if (text.isEmpty()) text = TovrParDefault(71);
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 1.0;
}

bool FirstLetterIsS() {
    const QString name = suite().coordSystem.trimmed();
    return !name.isEmpty() && UpCaseChar(name.front()) == QLatin1Char('S');
}

// The tolerance is relative: about 6e-6 for coordinates near 6,000,000. Two zeros are equal.
bool NearlyEqual(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
}

} // namespace

bool TMParameters(double& k0, double& R, double& FE) {
    for (const TMRow& row : tmRows)
        if (SystemIs(row.name)) {
            k0 = row.k0;
            R = 6378137.0;
            FE = row.FE;
            return true;
        }
    k0 = R = FE = 0;
    return false;
}

void ScalePolynomialOf(double& x0, double& k2, double& c0) {
    for (const PolyRow& row : polyRows)
        if (SystemIs(row.name)) {
            x0 = row.x0;
            k2 = row.k2;
            c0 = row.c0;
            return;
        }
    x0 = k2 = c0 = 0;
}

namespace {

// Transverse Mercator point scale k0·cosh(Δe/(k0·Rg)) at the distance Δe from the central
// meridian, with the Gaussian radius of the middle of Denmark.
double TMPointScale(double k0, double de) {
    // With k0 = 0.9996 this is 0.9996 on the central meridian and about 0.999997 at 180 km from
    // it.
    return k0 * std::cosh(de / (k0 * utmGaussRadius));
}

} // namespace

double LineScaleFactor(double x1, double x2) {
    const double r = EastingSign();
    const double e = r * (x1 + x2) / 2;
    if (SystemIs("F54") || SystemIs("F89")) {
        const double m = SystemIs("F89") ? e - 200000 : e;
        const double g = m * 1e-4;
        // The bracket is the deviation from 1 in millionths: at m = 500000 it is 3100 − 6220 +
        // 3120 = 0, so the factor is 1.
        return 1 + (1.24 * g * g - 0.01244 * m + 3120) * 1e-6;
    }
    if (SystemIs("LOK")) return LocalScaleFactor();
    if (SystemIs("SITE")) return 1.0;
    if (SystemIs("UTM")) {
        // The quadratic 0.9996 + 4e-4·(Δe/180000)² of older versions was up to 4e-6 too large
        // at 230 km from the central meridian (Copenhagen in zone 32).
        const auto k = [](double easting) { return TMPointScale(0.9996, easting - 500000); };
        // Simpson's rule over both ends and the middle gives the mean scale along the line.
        return (k(r * x1) + 4 * k(e) + k(r * x2)) / 6;
    }
    double x0, k2, c0;
    ScalePolynomialOf(x0, k2, c0);
    const double f = x0 - r * x2;
    const double g = x0 - r * x1;
    // This is the exact mean of Δ² along the line, as Δ runs evenly from g to f: 30000 and 0 give
    // 3e8. A system without a row has zeros throughout and ends with the factor 1.
    const double h = (f * f + g * g + f * g) / 3;
    return 1 - c0 + k2 * h;
}

double GroundDistance(double x1, double y1, double x2, double y2) {
    const double d = Dist2D(x1, y1, x2, y2);
    if (SystemIs("LOK") || SystemIs("LOKXY")) return d;
    // The systems with a line scale of their own (UTM and those of the scale polynomial) reduce
    // by it, so that a ground distance and a line scale factor always agree.
    double x0, k2, c0;
    ScalePolynomialOf(x0, k2, c0);
    // For UTM the row serves only to pass this test, since LineScaleFactor has its own UTM branch.
    // A scale below 1 lengthens the distance: 1000 at 0.9996 becomes 1000.4.
    if (k2 != 0) return d / LineScaleFactor(x1, x2);
    double k0, R, FE;
    if (!TMParameters(k0, R, FE)) return d; // no projection constants: the plane distance
    // The other transverse Mercator systems: the Simpson mean of the same point scale.
    const double r = EastingSign();
    const auto k = [&](double x) { return TMPointScale(k0, r * x - FE); };
    return 6 * d / (4 * k((x1 + x2) / 2) + k(x1) + k(x2));
}

QString ProjectSystemName() {
    const QString& system = suite().coordSystem;
    // UTM needs its zone in the name: zone 32 gives "utm32".
    if (system == QLatin1String("UTM")) return QStringLiteral("utm") + suite().utmZone.trimmed();
    return TextToLower(system);
}

TransformStatus GridToGeo(double& lat, double& lon, double& h, double a, double b, double c) {
    double o1, o2, o3;
    const TransformStatus s =
        TransformPointBetweenSystems(ProjectSystemName(), QStringLiteral("geo"), a, b, c, o1, o2, o3);
    if (s != TransformStatus::Ok) {
        // Overwrites all three outputs, so a failed conversion cannot pass for a position.
        lat = lon = h = undefReal;
        return s;
    }
    lat = o1 * 180 / pi;
    lon = o2 * 180 / pi;
    h = o3;
    return s;
}

TransformStatus GeoToGrid(double& o1, double& o2, double& o3, double lat, double lon, double h) {
    // Unlike GridToGeo, this sets no undefined values on failure, so the status has to be checked
    // before the outputs are used.
    return TransformPointBetweenSystems(QStringLiteral("geo"), ProjectSystemName(), lat * pi / 180,
                                        lon * pi / 180, h, o1, o2, o3);
}

double HaversineDistance(double x1, double y1, double x2, double y2) {
    if (NearlyEqual(x1, x2) && NearlyEqual(y1, y2)) return 0;
    // Systems whose name does not begin with S have the first coordinate negated before the
    // conversion, which then takes y ahead of x.
    if (!FirstLetterIsS()) {
        x1 = -x1;
        x2 = -x2;
    }
    double lat1, lon1, lat2, lon2, h;
    const TransformStatus s1 = GridToGeo(lat1, lon1, h, y1, x1, 0);
    const TransformStatus s2 = GridToGeo(lat2, lon2, h, y2, x2, 0);
    const auto text = [](double v) { return QString::number(v, 'f', 6).toStdString(); };
    // Logged before the status test, so that a failed conversion leaves its input in the log too.
    GeometryLog("HaversineDistance " + text(x1) + " " + text(y1) + " " + text(x2) + " " + text(y2));
    GeometryLog("HaversineDistance " + text(lat1) + " " + text(lon1) + " " + text(lat2) + " " + text(lon2));
    if (s1 != TransformStatus::Ok || s2 != TransformStatus::Ok) return undefReal;
    const double dPhi = (lat2 - lat1) * pi / 180;
    const double dLambda = (lon2 - lon1) * pi / 180;
    const double sPhi = std::sin(dPhi / 2), sLambda = std::sin(dLambda / 2);
    const double a = sPhi * sPhi + std::cos(lat1 * pi / 180) * std::cos(lat2 * pi / 180) * sLambda * sLambda;
    // The quadrant form also holds at a = 1, where the second root is 0: the angle is π/2 and c is
    // π, half a turn.
    const double c = 2 * QuadrantAngle(std::sqrt(a), std::sqrt(1 - a));
    // The radius is in kilometres and so is the result: one degree along a meridian gives about
    // 111.319.
    return 6378.137 * c;
}

} // namespace kvp
