/*
 * Computes plane constructions, the polar reduction of an observation and the angle unit
 * conversions. Nearly all constructions start from a bearing by alfa_, and intll_ supplies the
 * intersections on which projp_, cutlin_ and tancir_ are built. Constants and settings come from
 * the shared lib() state, which cutlin_, intcl_ and tancir_ also write to. Failures travel as a
 * status, and the outputs of a failed intersection keep the values they had. Several routines use
 * their array or reference arguments as working space, so a caller must not assume that its inputs
 * survive.
 */
#include "modules/lib/geometry.h"

#include <cmath>

#include "modules/lib/state.h"

namespace kvp::modlib {

namespace {

// Three routines store this value in the shared siv1.pi before they work, so the alfa_ and intll_
// calls below them read the same pi. The stored multiples such as half_pi and two_pi are not
// refreshed with it.
constexpr double kLibraryPi = 3.14159265358979;
constexpr double kInversePi = 0.318309886183791;

bool is_yes(const Fixed<3>& f) {
    return f == lib().kvc6.yes_text.view();
}

// The size of half a turn in the user's unit. Both conversions scale by it, so a new unit has to
// be added here, and in is_gms as well if it is a packed form.
double half_circle() {
    const Fixed<10>& unit = lib().siv2.angle_unit;
    if (unit == "400 GON") return 200.0;
    if (unit == "360 GRAD") return 180.0;
    if (unit == "RAD") return 1.0;
    if (unit == "360 GMS") return 180.0;
    return 200.0; // the loading stores no other unit; gon is the default
}

bool is_gms() {
    return lib().siv2.angle_unit == "360 GMS";
}

} // namespace

bool miss_real_(double value) {
    return std::fabs(value - (-999.999)) < 0.0001;
}

bool miss_int_(int32_t value) {
    return value == -999;
}

double afstan_(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double alfa_(double x1, double y1, double x2, double y2, int32_t& status) {
    const Siv1& k = lib().siv1;
    const double dx = x2 - x1, dy = y2 - y1;
    status = 0;
    // A dx this small is treated as exactly zero, which keeps the division below away from zero.
    // The bearing is then one of the two stored constants, chosen by the sign of dy.
    if (std::fabs(dx) < 1e-5) {
        if (std::fabs(dy) < 1e-5) {
            status = 1;
            return 0.0;
        }
        return dy > 0 ? k.half_pi : k.three_half_pi;
    }
    // The arctangent only covers -pi/2 to pi/2, so the quadrant is restored from the signs. With
    // dx = -1, dy = 1 it gives -pi/4, and adding pi makes 3/4 pi; with dx = 1, dy = -1 adding two
    // pi makes 7/4 pi.
    const double a = std::atan(dy / dx);
    if (dx < 0) return a + k.pi;
    return a < 0 ? a + k.two_pi : a;
}

void ortogo_(double x1, double y1, double x2, double y2, double chainage, double& offset, double& x,
             double& y) {
    int32_t status = 0;
    const double a = alfa_(x1, y1, x2, y2, status);
    double b;
    // The marker has to be replaced before the formula below, or it would be used as an offset of
    // about a thousand metres.
    if (miss_real_(offset)) {
        offset = 0.0;
        b = a + lib().siv1.half_pi;
    } else {
        // The side is carried by the bearing and the formula takes the absolute offset, so the
        // sign must not be applied a second time.
        b = offset < 0 ? a - lib().siv1.half_pi : a + lib().siv1.half_pi;
    }
    x = x1 + chainage * std::cos(a) + std::fabs(offset) * std::cos(b);
    y = y1 + chainage * std::sin(a) + std::fabs(offset) * std::sin(b);
}

void offset_(double& y, double& x, double bearing, double distance) {
    y = y + distance * std::sin(bearing);
    x = x + distance * std::cos(bearing);
}

void intll_(const double* x, const double* y, double& xs, double& ys, int32_t& status) {
    status = 0;
    const double a1 = alfa_(x[0], y[0], x[1], y[1], status);
    if (status == 1) return;
    const double a2 = alfa_(x[2], y[2], x[3], y[3], status);
    if (status == 1) return;
    // Parallel test on the bearing difference folded modulo pi, so that bearings on either
    // side of 0 (one just above 0, one just below 2*pi) are caught as well.
    const double pi = lib().siv1.pi;
    double delta = std::fmod(std::fabs(a1 - a2), pi);
    delta = std::min(delta, pi - delta);
    if (delta < 1e-6) {
        status = 2;
        return;
    }
    // t is the position along the first line as a fraction of the distance from point 1 to point
    // 2. It may lie outside 0 to 1, because both lines are taken as unbounded.
    const double t = ((x[2] - x[0]) * (y[3] - y[2]) - (y[2] - y[0]) * (x[3] - x[2])) /
                     ((x[1] - x[0]) * (y[3] - y[2]) - (x[3] - x[2]) * (y[1] - y[0]));
    xs = x[0] + t * (x[1] - x[0]);
    ys = y[0] + t * (y[1] - y[0]);
}

void projp_(double* x, double* y, double& xp, double& yp) {
    x[3] = x[2] - (y[1] - y[0]);
    y[3] = y[2] + (x[1] - x[0]);
    int32_t status = 0;
    intll_(x, y, xp, yp, status);
}

void circle_(double* x, double* y, double& xc, double& yc, double& radius, int32_t& status) {
    const double pi = lib().siv1.pi;
    const double a1 = alfa_(x[0], y[0], x[1], y[1], status);
    if (status == 1) return;
    const double a2 = alfa_(x[1], y[1], x[2], y[2], status);
    if (status == 1) return;
    double delta = std::fabs(a1 - a2);
    if (delta > pi / 2) delta = std::fabs(delta - pi);
    if (delta < static_cast<double>(1e-5f)) {
        status = 2;
        return;
    }
    status = 0;
    // The midpoints go into elements 1 and 4; points 2 and 3 stay intact, and point 2 is needed
    // again for the radius.
    x[0] = (x[0] + x[1]) / 2;
    y[0] = (y[0] + y[1]) / 2;
    x[3] = (x[1] + x[2]) / 2;
    y[3] = (y[1] + y[2]) / 2;
    // Slopes of the two perpendicular bisectors, each a quarter turn from its chord. Their
    // crossing is the centre.
    const double t1 = std::tan(a1 + pi / 2);
    const double t2 = std::tan(a2 + pi / 2);
    xc = x[3] + (t1 * (x[0] - x[3]) + (y[3] - y[0])) / (t1 - t2);
    yc = y[0] + t1 * (xc - x[0]);
    radius = afstan_(x[1], y[1], xc, yc);
}

void cutlin_(const double* y, const double* x, double cut_length, double& ya, double& xa, double& yb,
             double& xb, int32_t& status) {
    lib().siv1.pi = kLibraryPi;
    double ys = 0, xs = 0;
    intll_(y, x, ys, xs, status); // y array first: only the parallel test sees the difference
    if (status != 0) return;
    int32_t s = 0;
    const double a1 = alfa_(x[0], y[0], x[1], y[1], s);
    const double a2 = alfa_(x[2], y[2], x[3], y[3], s);
    // Two legs of length d that enclose the angle a2 - a1 span a chord of 2 * d * sin(half the
    // angle), solved here for d. For a cut of 2 and a right angle, d = 1 / sin(45 degrees) =
    // 1.414. A negative sine moves both points backwards along their lines.
    const double d = (cut_length / 2) / std::sin((a2 - a1) / 2);
    double pya = ys, pxa = xs, pyb = ys, pxb = xs;
    offset_(pya, pxa, a1, d);
    offset_(pyb, pxb, a2, d);
    ya = pya;
    xa = pxa;
    yb = pyb;
    xb = pxb;
}

void intcl_(const double* x, const double* y, double radius, double& x1, double& y1, double& x2, double& y2,
            int32_t& status) {
    lib().siv1.pi = kLibraryPi;
    status = 0;
    const double theta = alfa_(x[0], y[0], x[1], y[1], status);
    if (status == 1) return;
    const double dx = x[2] - x[0], dy = y[2] - y[0];
    // The centre in the line's own frame: p along the line from point 1, q across it. With the
    // line along x from the origin, centre (5, 3) and radius 5, p = 5, q = 3 and h = 4, giving x =
    // 9 and x = 1.
    const double p = dx * std::cos(theta) + dy * std::sin(theta);
    const double q = dy * std::cos(theta) - dx * std::sin(theta);
    // A line that only touches the circle also ends here with status 2, so success means two
    // distinct points.
    if (std::fabs(q) >= std::fabs(radius)) {
        status = 2;
        return;
    }
    const double h = std::sqrt(radius * radius - q * q);
    x1 = x[0] + (p + h) * std::cos(theta);
    y1 = y[0] + (p + h) * std::sin(theta);
    x2 = x[0] + (p - h) * std::cos(theta);
    y2 = y[0] + (p - h) * std::sin(theta);
}

void tancir_(double* y, double* x, double radius, double& t1y, double& t1x, double& t2y, double& t2x,
             double& cy, double& cx, int32_t& status) {
    double sy[4], sx[4];
    for (int i = 0; i < 4; ++i) {
        sy[i] = y[i];
        sx[i] = x[i];
    }
    lib().siv1.pi = kLibraryPi;
    const double pi = lib().siv1.pi;
    const double a1 = alfa_(x[0], y[0], x[1], y[1], status);
    if (status == 1) return;
    const double a2 = alfa_(x[2], y[2], x[3], y[3], status);
    if (status == 1) return;
    intll_(y, x, cy, cx, status);
    // The status of the original lines is what the caller gets; the intersection of the shifted
    // lines overwrites status without being reported.
    const int32_t result = status;
    if (status == 0) {
        // The centre lies at the radius from both lines, so it is where the two lines meet once
        // each is shifted by that distance. The first goes a quarter turn clockwise of its
        // bearing, the second a quarter turn the other way.
        for (int i = 0; i < 2; ++i)
            offset_(y[i], x[i], a1 + 0.5 * pi, radius);
        for (int i = 2; i < 4; ++i)
            offset_(y[i], x[i], a2 - 0.5 * pi, radius);
        intll_(y, x, cy, cx, status);
    }
    // Touching point on the first line.
    for (int i = 0; i < 2; ++i) {
        y[i] = sy[i];
        x[i] = sx[i];
    }
    y[2] = cy;
    x[2] = cx;
    projp_(y, x, t1y, t1x);
    // Touching point on the second line.
    y[0] = sy[2];
    // The second line is taken from the saved copies, since elements 3 and 4 now hold the centre
    // and the point projp_ wrote.
    x[0] = sx[2];
    y[1] = sy[3];
    x[1] = sx[3];
    y[2] = cy;
    x[2] = cx;
    projp_(y, x, t2y, t2x);
    for (int i = 0; i < 4; ++i) {
        y[i] = sy[i];
        x[i] = sx[i];
    }
    status = result;
}

void polret_(double station_x, double station_y, double station_height, double& slope_distance,
             double& zenith_angle, double horizontal_direction, double eccentricity_along,
             double eccentricity_across, double instrument_height, double target_height, double orientation,
             double& x, double& y, double& height) {
    const LibState& s = lib();
    const double missing = s.siv1.missing_value;
    if (miss_real_(slope_distance)) {
        x = y = height = missing;
        return;
    }
    const double el = miss_real_(eccentricity_along) ? 0.0 : eccentricity_along;
    const double et = miss_real_(eccentricity_across) ? 0.0 : eccentricity_across;
    const bool require_heights = is_yes(s.kvp61c.require_setup_heights);
    const bool curvature = is_yes(s.kvp61c.curvature_correction);
    const double radius = s.kvc1.earth_radius;
    const double d = slope_distance;

    double h = missing;
    if (!miss_real_(station_height) && !miss_real_(zenith_angle)) {
        // The cosine is the same for an angle and its fold about pi, so the height can be computed
        // before zenith_angle is folded below.
        h = station_height + d * std::cos(zenith_angle);
        bool present = true;
        if (!miss_real_(instrument_height)) {
            h += instrument_height;
        } else if (require_heights) {
            h = missing;
            present = false;
        }
        if (present) {
            if (!miss_real_(target_height))
                h -= target_height;
            else if (require_heights)
                h = missing;
        }
    }
    const bool h_present = !miss_real_(h);
    // Mean height of the sight over the earth radius: the relative shortening that brings the
    // distance down to the reference level. At 100 m and a radius of 6,370,000 m, 1000 m loses
    // about 0.016 m.
    const double k =
        curvature && !miss_real_(station_height) && h_present ? (station_height + h) * 0.5 / radius : 0.0;

    double hd_reduced;
    if (miss_real_(zenith_angle)) {
        hd_reduced = d;
    } else {
        // Folding a reading beyond half a turn keeps the sine, and so the horizontal distance,
        // positive.
        if (zenith_angle > s.siv1.pi) zenith_angle = s.siv1.two_pi - zenith_angle;
        const double hd = d * std::sin(zenith_angle);
        slope_distance = hd;
        hd_reduced = hd - k * hd;
    }
    // Adds the drop of the curved earth below the horizontal, distance squared over twice the
    // radius: about 0.078 m for 1000 m at a radius of 6,370,000 m.
    if (h_present && curvature) h = h + hd_reduced * hd_reduced * 0.5 / radius;
    height = h;
    if (miss_real_(horizontal_direction)) {
        x = y = missing;
        return;
    }
    const double t = orientation + horizontal_direction;
    x = station_x + (hd_reduced + el) * std::cos(t) - et * std::sin(t);
    y = station_y + (hd_reduced + el) * std::sin(t) + et * std::cos(t);
}

double frrad_(double angle) {
    if (!is_gms()) return half_circle() * angle * kInversePi;
    const double g = 180.0 * angle * kInversePi;
    // The small addition keeps a value just under a whole number from losing a unit. 12.5125
    // degrees gives d = 12, sec = 1845, m = 30 and s = 45, packed as 12.3045.
    const double d = std::trunc(g + 1e-13);
    const double sec = (g - d) * 3600.0;
    const double m = std::trunc(std::trunc(sec + 1e-13) / 60.0);
    const double s = sec - 60.0 * m;
    return d + (100.0 * m + s) * 0.0001;
}

double torad_(double angle) {
    const Siv1& k = lib().siv1;
    double r;
    if (!is_gms()) {
        r = k.pi * angle / half_circle();
    } else {
        // The packed digits are split without the sign, which is put back at the end. 12.3045
        // gives d = 12, m = 30, s = 45 and so 12.5125 degrees.
        const double u = std::fabs(angle);
        const double d = std::trunc(u + 1e-10);
        const double m = std::trunc((u - d + 1e-10) * 100.0);
        const double s = (100.0 * u - std::trunc(100.0 * u + 1e-10)) * 100.0;
        const double degrees = d + (60.0 * m + s) / 3600.0;
        r = degrees * k.pi / 180.0;
        if (angle < 0) r = -r;
    }
    if (r < 0) r += k.two_pi;
    return r;
}

} // namespace kvp::modlib
