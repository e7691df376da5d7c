/*
 * Converts between radians and angles packed into one number: "GMS" holds degrees, minutes and
 * seconds as DDMMSS, "GM" degrees and minutes as DDMM, both with decimals. Any other format name
 * means plain decimal degrees. The last two functions give the parts separately.
 */
#include "transform/core/angleformats.h"

#include <cmath>
#include <numbers>

namespace kvp::trans {

namespace {

// Added before cutting, so that 29.99999999999999 from rounding counts as 30 and not 29.
constexpr double cutGuard = 1e-10;

double Int(double x) {
    return std::trunc(x);
}

double Frac(double x) {
    return x - std::trunc(x);
}

double ToDegrees(double rad) {
    return rad * 180.0 / std::numbers::pi;
}

} // namespace

double AngleFormatToRad(double x, const QString& format) {
    double degrees = x;
    if (format == QLatin1String("GMS")) {
        // 123045 gives t = 12.3045, d = 12, r = 30.45, m = 30 and s = 45, so 12.5125 degrees.
        const double t = x * 0.0001;
        const double d = Int(t + cutGuard);
        const double r = (t - d) * 100;
        const double m = Int(r + cutGuard);
        const double s = (r - m) * 100;
        degrees = d + m / 60 + s / 3600;
    } else if (format == QLatin1String("GM")) {
        const double t = x * 0.01;
        const double d = Int(t + cutGuard);
        degrees = d + (t - d) * 100 / 60;
    }
    return degrees * std::numbers::pi / 180.0;
}

double RadToAngleFormat(double x, const QString& format) {
    const double D = ToDegrees(x);
    if (format == QLatin1String("GMS")) {
        // 12.5125 degrees gives m = 30.75, then 120000 + 3000 + 45 = 123045.
        const double m = Frac(D) * 60 + cutGuard;
        return Int(D + cutGuard) * 10000 + Int(m + cutGuard) * 100 + Frac(m) * 60;
    }
    if (format == QLatin1String("GM")) return Int(D + cutGuard) * 100 + Frac(D) * 60;
    return D;
}

DegMinSec RadToDegMinSec(double x) {
    const double D = ToDegrees(x);
    DegMinSec r;
    r.degrees = Int(D + cutGuard);
    const double m = (D - r.degrees) * 60 + cutGuard;
    r.minutes = Int(m);
    r.seconds = Frac(m) * 60;
    return r;
}

DegMinSec RadToDegMin(double x) {
    const double D = ToDegrees(x);
    DegMinSec r;
    r.degrees = Int(D + cutGuard);
    r.minutes = (D - r.degrees) * 60 + cutGuard;
    return r;
}

} // namespace kvp::trans
