// Listing column layouts: lines of a point number, often a code, and a row of numbers in
// fixed columns for 132- and 80-column paper, filled into the caller's line, which the caller
// then writes with `wrres_`. Each number takes the decimals of its kind from
// `listing_decimals` (or a fixed count); a missing number leaves its columns blank; a number
// too wide for its columns fills them with asterisks. Point numbers and codes are
// right-aligned in their columns when `right_aligned_ids` is yes. The line's first 132 (or 80)
// columns are set. Angles are in the user's unit, distances and coordinates in metres.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// 132 columns: two coordinates, angles and distances; the point number again at the end.
int32_t wa132_(Text line, CText point_number, CText code, double c1, double c2, double a1, double d1,
               double a2, double d2, double d3, double d4, double d5);
// 132 columns: three coordinates, angles and distances.
int32_t wa132z_(Text line, CText point_number, CText code, double c1, double c2, double h, double a1,
                double a2, double d1, double a3, double a4, double d2);
// 132 columns: three coordinates and three distances.
int32_t wa132oz_(Text line, CText point_number, CText code, double c1, double c2, double h, double d1,
                 double d2, double d3);
// 80 columns: angles and distances without a code.
int32_t wa80_(Text line, CText point_number, double a1, double d1, double a2, double d2, double d3, double d4,
              double d5);
int32_t wa80z_(Text line, CText point_number, CText code, double a1, double a2, double d1, double a3,
               double a4, double d2);
int32_t wa80oz_(Text line, CText point_number, CText code, double d1, double d2, double d3);
// 132 columns of observations; `text` (11 characters used) and the point number at the end.
int32_t whu132_(Text line, CText point_number, CText code, double setup, double a1, double v0, double v1a,
                double d1, double v1b, double v1c, double d2, CText text);
int32_t wnu132_(Text line, CText point_number, CText code, double a1, double v1a, double v1b, double a2,
                double d1, double d2, double v1c, double v1d, CText text);
int32_t whu80_(Text line, CText point_number, double setup, double a1, double v0, double v1a, double d1,
               double v1b, double v1c);
int32_t wnu80_(Text line, CText point_number, double a1, double v1a, double v1b, double a2, double d1,
               double v1c, double v1d);
// 80 columns: a point with its coordinates (first, second, height) and a fourth value; the
// coordinates exchanged when `swap_axes` is 1. The point number is never aligned.
int32_t whpkt_(Text line, CText point_number, double first, double second, double height, double fourth);
// 80 columns: a point, its coordinates and standard errors (m); the position standard error
// is written only when both other standard errors are there.
int32_t wnpkt_(Text line, CText point_number, double first, double second, double se_first, double se_second,
               double se_position);
// The heading of `wnpkt_`'s lines.
int32_t wnyhed_(Text line);
// Headings of the console: no visible effect with the console of the module libraries.
int32_t w3dhea_();
int32_t wtrhea_();

} // namespace kvp::modlib
