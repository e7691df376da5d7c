/*
 * Gathers what a conversion needs before it handles elements: the placement values from the shared
 * settings and the option texts, a unit's bytes in one string, and the refusal message.
 */
#include "modules/kvpmst/design_frame.h"

#include <cstdlib>

#include "modules/lib/modlib.h"

namespace kvp::mst {

using namespace kvp::modlib;

namespace {

// The whole text must be a finite number: "12x", "inf" and blanks all give NaN.
double real_or_nan(const std::string& t) {
    const std::string s(trim_right(t));
    if (s.empty()) return NAN;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v) ? v : NAN;
}

} // namespace

DesignPlacement design_placement(const std::string& origin_x, const std::string& origin_y) {
    const LibState& s = lib();
    DesignPlacement p;
    p.ox = real_or_nan(origin_x);
    p.oy = real_or_nan(origin_y);
    p.uor = s.igr1.ig_resolution > 0 ? s.igr1.ig_resolution : 1000;
    p.three_d = s.igr2.ig_dimension.trimmed() == "3D";
    return p;
}

std::string unit_bytes(int32_t unit) {
    std::string out;
    char buffer[65536];
    for (int64_t at = 1;;) {
        const int64_t n = lib().units.read_bytes(unit, at, buffer, sizeof buffer);
        // Zero or a negative count ends the loop, and what was gathered so far is returned. A full
        // first read moves `at` from 1 to 65537.
        if (n <= 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return out;
}

std::string not_design_file(const std::string& name) {
    return std::string(trim_right(name)) + " er ikke en Microstation design-fil !";
}

} // namespace kvp::mst
