// The coordinate-system names the settings may hold, and the map corrections of the
// transverse Mercator systems among them: the line scale factor between two points and the
// arc-to-chord correction of a direction.
//
// The plot module library (kvpmav) links an older copy of these routines, in which "SBBKP",
// "NTM" and "SWEREF99" are unknown and one further name is known; that copy is this library
// built with KVP_MODLIB_MAV (CMake: kvp_add_module(... OLDER_COORDINATE_SYSTEMS ...)).
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// 0 when the name (column 1 on, then blanks only, case-sensitive) is a known name, else 1.
int32_t cksys_(CText name);
// The projection constants of `coordinate_system`: false easting (m, the cross coordinate of
// the central line), curvature coefficient 1/(2R^2) (1/m^2) and scale reduction (1 - the
// scale factor on the central line); zeros for a system without them.
int32_t getmkpar_(double& false_easting, double& curvature, double& scale_reduction);
// The mean scale factor of the projection along the line between two points, from their
// cross coordinates e1 and e2 in metres.
int32_t mkorr_(double e1, double e2, double& line_scale_factor);
// The direction (radians) from point 1 to point 2 corrected for the curvature of the
// projected line, when `direction_correction` is yes. p1, p2 are the points' first and q1, q2
// their second coordinates (metres, the order of the point records).
int32_t rmkorr_(double p1, double p2, double q1, double q2, double direction, double& corrected);

// Both copies of the routines, for the tests and for a caller that must choose.
namespace systems {

enum class Variant { Current, Older };

int32_t check(CText name, Variant v);
void constants(CText system, Variant v, double& false_easting, double& curvature, double& scale_reduction);
double line_scale_factor(CText system, Variant v, double local_scale_factor, double e1, double e2);
double corrected_direction(CText system, Variant v, bool correct, double p1, double p2, double q1, double q2,
                           double direction);

} // namespace systems

} // namespace kvp::modlib
