/*
 * Holds the known coordinate systems in one table and derives the map corrections from it. Each
 * row carries the projection constants and names which scale formula and which direction formula
 * apply, so the functions in `systems` look a name up with find() and then branch on the row. The
 * exported routines at the end add what the caller does not pass: the system name, the local scale
 * factor and the yes/no setting come from the shared library state, and the copy of the table is
 * fixed when the library is built.
 */
#include "modules/lib/coordsys.h"

#include <cmath>
#include <string_view>

#include "modules/lib/state.h"

namespace kvp::modlib {

namespace systems {

namespace {

// General is the quadratic formula below the switch in line_scale_factor; a row with zero
// constants gets exactly 1 from it.
enum class Scale { General, TransverseMercator, Faroe, FaroeShifted, Local, One };
// FormA takes the second coordinate (q) as the distance across the central line, FormB the first
// (p), counted the opposite way. With a curvature of 0 both leave the direction unchanged.
enum class Direction { FormA, FormB, Unchanged };

struct System {
    std::string_view name;
    double false_easting;
    double curvature;
    double reduction;
    Scale scale;
    Direction direction;
    bool current; // known to the current copy
    bool older;   // known to the older copy
};

// "FÆRØ" in the library's character set; the older copy also knows the bytes 8B 8E 8A.
constexpr System kSystems[] = {
    {"UTM", 500000, 1.225e-14, 0.0004, Scale::TransverseMercator, Direction::FormA, true, true},
    {"SBF", 500000, 1.226e-14, 0.000001, Scale::General, Direction::FormA, true, true},
    {"S34J", 265000, 1.226e-14, 0.00005, Scale::General, Direction::FormB, true, true},
    {"S34S", 119000, 1.226e-14, 0.000022, Scale::General, Direction::FormB, true, true},
    {"S45B", 50000, 1.226e-14, 0, Scale::General, Direction::FormB, true, true},
    {"KP2000J", 200000, 1.226e-14, 0.00005, Scale::General, Direction::FormA, true, true},
    {"KP2000S", 500000, 1.226e-14, 0.00005, Scale::General, Direction::FormA, true, true},
    {"KP2000B", 900000, 1.226e-14, 0, Scale::General, Direction::FormA, true, true},
    {"DKTM1", 200000, 1.226e-14, 0.00002, Scale::General, Direction::FormA, true, true},
    {"DKTM2", 400000, 1.226e-14, 0.00002, Scale::General, Direction::FormA, true, true},
    {"DKTM3", 600000, 1.226e-14, 0.00002, Scale::General, Direction::FormA, true, true},
    {"DKTM4", 800000, 1.226e-14, 0, Scale::General, Direction::FormA, true, true},
    {"SBBKP", 40000, 1.226e-14, 0, Scale::General, Direction::Unchanged, true, false},
    {"NTM", 100000, 0, 0, Scale::One, Direction::FormA, true, false},
    {"SWEREF99", 150000, 0, 0, Scale::One, Direction::FormA, true, false},
    {"F\xc6R\xd8", 0, 0, 0, Scale::Faroe, Direction::Unchanged, true, true},
    {"F54", 0, 0, 0, Scale::Faroe, Direction::Unchanged, true, true},
    {"F89", 0, 0, 0, Scale::FaroeShifted, Direction::Unchanged, true, true},
    {"LOK", 0, 0, 0, Scale::Local, Direction::Unchanged, true, true},
    {"SITE", 0, 0, 0, Scale::One, Direction::Unchanged, true, true},
    {"KK", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"DKS", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"\x8b\x8e\x8a", 0, 0, 0, Scale::General, Direction::FormB, false, true},
    {"NW", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"NE", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"WN", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"EN", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"SW", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"SE", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"ES", 0, 0, 0, Scale::General, Direction::FormB, true, true},
    {"WS", 0, 0, 0, Scale::General, Direction::FormB, true, true},
};

// An unknown name: no constants, the general formula (giving 1) and form B (no change).
constexpr System kUnknown = {"", 0, 0, 0, Scale::General, Direction::FormB, false, false};

const System& find(CText name, Variant v) {
    // A row hidden from the chosen copy is treated as unknown: "NTM" is found in the current copy
    // but falls through to kUnknown in the older one.
    for (const System& s : kSystems)
        if ((v == Variant::Current ? s.current : s.older) && same_text(name.view(), s.name)) return s;
    return kUnknown;
}

constexpr double kThird = 0.3333333333333333;

// Gaussian mean radius sqrt(rho nu) of GRS80 at 56 deg N, the middle of Denmark (m).
constexpr double kGaussRadius = 6386135.0;

// The mean along the line of the transverse Mercator point scale k0 cosh(d / (k0 R)), d the
// distance from the central line (Simpson's rule). The quadratic of the general formula with
// the coefficient 1.225e-14 is too small for UTM's k0 of 0.9996 (1/(2 R^2 k0) = 1.2265e-14):
// it gave scale factors up to 3e-6 too small 400 km from the central meridian (Bornholm in
// zone 32), 1e-6 already at Copenhagen.
double transverse_mercator_line_scale(double k0, double false_easting, double e1, double e2) {
    // On the central line cosh is 1 and the scale is `k0` itself, 0.9996 for UTM; it grows equally
    // to both sides.
    const auto k = [&](double e) { return k0 * std::cosh((e - false_easting) / (k0 * kGaussRadius)); };
    return (k(e1) + 4.0 * k((e1 + e2) * 0.5) + k(e2)) / 6.0;
}

} // namespace

int32_t check(CText name, Variant v) {
    // Only kUnknown has an empty name, so a new table row must never have one.
    return find(name, v).name.empty() ? 1 : 0;
}

void constants(CText system, Variant v, double& false_easting, double& curvature, double& scale_reduction) {
    const System& s = find(system, v);
    // An unknown system is not reported here; it simply gives three zeros. Use check() to tell it
    // from a system without constants.
    false_easting = s.false_easting;
    curvature = s.curvature;
    scale_reduction = s.reduction;
}

double line_scale_factor(CText system, Variant v, double local_scale_factor, double e1, double e2) {
    const System& s = find(system, v);
    switch (s.scale) {
    case Scale::Faroe:
    case Scale::FaroeShifted: {
        // The formula takes the mean cross coordinate of the two points. FaroeShifted first
        // removes 200000 m, so a mean of 400000 there gives the same factor as 200000 under Faroe:
        // 3120 - 2488 + 496 = 1128 millionths, or 1.001128.
        const double m = (e2 + e1) * 0.5 - (s.scale == Scale::FaroeShifted ? 200000.0 : 0.0);
        const double q = m * 0.0001;
        return 1.0 + 1e-6 * (3120.0 - 0.01244 * m + 1.24 * q * q);
    }
    case Scale::Local:
        return local_scale_factor;
    case Scale::One:
        return 1.0;
    case Scale::TransverseMercator:
        // Only the reduction and the false easting of the row are used here; its curvature still
        // serves constants() and corrected_direction().
        return transverse_mercator_line_scale(1.0 - s.reduction, s.false_easting, e1, e2);
    case Scale::General:
        break;
    }
    const double u = s.false_easting - e1;
    const double w = s.false_easting - e2;
    // (u² + w² + uw) / 3 is the exact mean of the squared distance from the central line between
    // the two points. For "KP2000J" with both points at 300000, 100 km out, the curvature adds
    // 0.0001226 and the reduction takes off 0.00005, giving 1.0000726.
    return 1.0 - (s.reduction - s.curvature * (u * u + w * w + u * w) * kThird);
}

double corrected_direction(CText system, Variant v, bool correct, double p1, double p2, double q1, double q2,
                           double direction) {
    const System& s = find(system, v);
    // The input comes back untouched when the setting is off or the system has no correction.
    if (s.direction == Direction::Unchanged || !correct) return direction;
    const double e0 = s.false_easting, c = s.curvature;
    // Point 1 counts double because the correction belongs to the direction at that end, so the
    // points must not be swapped. With a curvature of 1.226e-14, both points 100 km beyond the
    // central line and 10 km between them along it, 0.00001226 radians are subtracted.
    if (s.direction == Direction::FormA)
        return direction - c * (p2 - p1) * (2.0 * (q1 - e0) + (q2 - e0)) * kThird;
    // The roles of p and q are exchanged and the distances are taken as e0 minus the coordinate,
    // since this form's cross coordinate grows the other way.
    return direction - c * (q2 - q1) * (2.0 * (e0 - p1) + (e0 - p2)) * kThird;
}

} // namespace systems

namespace {
#ifdef KVP_MODLIB_MAV
// The choice is made for the whole library at build time; code that needs the other copy calls the
// functions in `systems` with a Variant.
constexpr systems::Variant kVariant = systems::Variant::Older;
#else
constexpr systems::Variant kVariant = systems::Variant::Current;
#endif
} // namespace

int32_t cksys_(CText name) {
    return systems::check(name, kVariant);
}

int32_t getmkpar_(double& false_easting, double& curvature, double& scale_reduction) {
    systems::constants(lib().res1.coordinate_system, kVariant, false_easting, curvature, scale_reduction);
    return 0;
}

int32_t mkorr_(double e1, double e2, double& line_scale_factor) {
    const LibState& s = lib();
    // The local scale factor is passed along for every system but has an effect only for "LOK".
    line_scale_factor =
        systems::line_scale_factor(s.res1.coordinate_system, kVariant, s.kvc1.local_scale_factor, e1, e2);
    return 0;
}

int32_t rmkorr_(double p1, double p2, double q1, double q2, double direction, double& corrected) {
    const LibState& s = lib();
    // The setting is compared with the yes text held in the state, not with a fixed word; anything
    // else, a blank included, counts as no unless the yes text matches it.
    const bool correct = same_text(s.res6.direction_correction.view(), s.kvc6.yes_text.view());
    corrected =
        systems::corrected_direction(s.res1.coordinate_system, kVariant, correct, p1, p2, q1, q2, direction);
    return 0;
}

} // namespace kvp::modlib
