// The plane Helmert transformation of the point list's common points: the four-parameter
// similarity (scale, rotation, two shifts) that carries the local pairs (`local_y`,
// `local_x`) onto the system pairs (`point_y`, `point_x`) by least squares, the residuals,
// the mean error and the console dialogue that changes the set of points.
//
//   system x = shift x + a * local x - b * local y
//   system y = shift y + b * local x + a * local y
#pragma once

#include <cstdint>

namespace kvp::modlib {

// n: point-list entries (in; out: those in use after the dialogue, at most 500); mode in:
// 5 computes without listing and dialogue, any other lists and opens the dialogue; mode out:
// 0 done, 1 too few points (fewer than two complete points, or all at one local position,
// or more than 500 entries): a, b, the shifts, the rotation and the scale are then missing
// values and nothing is computed.
void planh_(int32_t& n, double& a, double& b, double& shift_x, double& shift_y, double& third_shift,
            double& rotation, double& mean_error, double& scale, int32_t& mode);

} // namespace kvp::modlib
