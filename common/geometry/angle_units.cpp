/*
 * Converts angles between radians and the project's four units, and maps those units to and from
 * their settings texts. Gon, degrees and radians scale by the half-circle, while dd.mmss is taken
 * apart and rebuilt digit group by digit group. The overloads without a unit look up
 * CurrentAngleUnit on each call.
 */
#include "common/geometry/angle_units.h"

#include "common/geometry/geometry_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {

// Half-circle of a unit other than dd.mmss.
double HalfCircle(AngleUnit unit) {
    // Both converters handle Dms before calling this, so the final 200 is meant for Gon.
    switch (unit) {
    case AngleUnit::Degrees:
        return 180.0;
    case AngleUnit::Radians:
        return std::numbers::pi;
    case AngleUnit::Gon:
    case AngleUnit::Dms:
        break;
    }
    return 200.0;
}

} // namespace

AngleUnit ParseAngleUnit(std::string_view text) {
    if (text.find("360 GMS") != std::string_view::npos) return AngleUnit::Dms;
    if (text.find("360 GRAD") != std::string_view::npos) return AngleUnit::Degrees;
    // Must follow the "360 GRAD" test, because "GRAD" contains "RAD".
    if (text.find("RAD") != std::string_view::npos) return AngleUnit::Radians;
    return AngleUnit::Gon;
}

std::string_view AngleUnitText(AngleUnit unit) {
    switch (unit) {
    case AngleUnit::Degrees:
        return "360 GRAD";
    case AngleUnit::Dms:
        return "360 GMS";
    case AngleUnit::Radians:
        return "RAD";
    case AngleUnit::Gon:
        break;
    }
    return "400 GON";
}

double AngleToRad(double a, AngleUnit unit) {
    const double pi = std::numbers::pi;
    double r;
    if (unit == AngleUnit::Dms) {
        const bool neg = a < 0;
        const double v = std::fabs(a);
        const double d = std::trunc(v + 1e-10);
        // The small addend keeps a value stored a hair under a whole minute from losing that
        // minute. 12.3045 gives d = 12, m = 30 and s = 45, which is 12.5125 degrees.
        const double m = std::trunc((v - d + 1e-10) * 100.0);
        const double s = (100.0 * v - std::trunc(100.0 * v + 1e-10)) * 100.0;
        r = (d + (60.0 * m + s) / 3600.0) * pi / 180.0;
        if (neg) r = -r;
    } else {
        r = a * pi / HalfCircle(unit);
    }
    // -100 gon is -π/2 and comes out as 3π/2.
    if (r < 0) r += 2.0 * pi;
    return r;
}

double RadToAngle(double r, AngleUnit unit) {
    const double pi = std::numbers::pi;
    if (unit == AngleUnit::Dms) {
        // Worked on the magnitude; a negative angle gives the negated dd.mmss.
        const double d = std::fabs(r) * 180.0 / pi;
        double D = std::trunc(d + 1e-13);
        // For 12.5125 degrees, D is 12 and S is 1845, giving m = 30 and s = 45, and so 12.3045.
        const double S = (d - D) * 3600.0; // seconds within the degree
        double m = std::trunc(std::trunc(S + 1e-13) / 60.0);
        double s = S - 60.0 * m;
        // Rounding leaves S a hair below a whole minute (1799.9999999999 for 30'), which
        // would show 12.30 as 12.2960: carry such seconds into the minutes and degrees.
        constexpr double secondsCarry = 1e-8;
        if (s > 60.0 - secondsCarry) {
            s = std::max(0.0, s - 60.0);
            m += 1.0;
        }
        // The seconds carry can make 60 minutes: 12 degrees and 3599.999999995 seconds becomes
        // 13.0000, not 12.6000.
        if (m >= 60.0) {
            m -= 60.0;
            D += 1.0;
        }
        const double dms = D + (100.0 * m + s) * 1e-4;
        return r < 0 ? -dms : dms;
    }
    return r * HalfCircle(unit) / pi;
}

double AngleToRad(double a) {
    return AngleToRad(a, CurrentAngleUnit());
}
double RadToAngle(double r) {
    return RadToAngle(r, CurrentAngleUnit());
}

} // namespace kvp
