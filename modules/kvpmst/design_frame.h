// What both design-file conversions set up alike: the whole of a file open on a unit, the
// placement of design coordinates from the project's settings and the options, and the
// refusal of a file that is no design file.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace kvp::mst {

// How catalogue coordinates and design coordinates relate.
struct DesignPlacement {
    double uor = 1000;         // design units per metre
    bool three_d = false;      // a 3D design file
    double ox = NAN, oy = NAN; // the origin; NaN where not applied
};

// The placement from the loaded settings (working resolution, dimension) and the origin
// options (reals; empty or unreadable: not applied).
DesignPlacement design_placement(const std::string& origin_x, const std::string& origin_y);

// The bytes of the whole file open on `unit`.
std::string unit_bytes(int32_t unit);

// The refusal of a file that is no V7 design file.
std::string not_design_file(const std::string& name);

} // namespace kvp::mst
