// Record splitters: one routine per record type turns a line left by `rdrec_` into the
// record's fields, one field reader call per field in the record's order, statuses ignored.
// An absent or malformed field arrives as blanks, -999.999 or -999. Each takes the field
// position (in/out) and leaves it after the last field read.
//
// Coordinates are (first, second) in the order of the line; `rpkt_` and `rtext_` exchange
// them when `swap_axes` is 1. Angles are as written in the file (the user's angle unit).
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Type 1: each text at the width of its variable.
void radm_(CText line, int32_t& position, Text job_number, Text operator_name, Text date, Text time,
           int32_t& temperature, int32_t& pressure, Text instrument);
// Type 2 (scan length 80): point number (12), code (10), instrument height, four integers.
void rsta_(CText line, int32_t& position, Text point_number, Text code, double& instrument_height,
           int32_t& i1, int32_t& i2, int32_t& i3, int32_t& i4);
// Type 3 (scan length 80).
void rken_(CText line, int32_t& position, Text point_number, Text code, double& horizontal_direction,
           double& zenith_angle, double& target_height, double& distance);
// Type 4: six observation values, then the point's three reals and two integers (`poi2`).
void rdet_(CText line, int32_t& position, Text point_number, Text code, double& horizontal_direction,
           double& zenith_angle, double& target_height, double& distance, double& eccentricity_along,
           double& eccentricity_across);
// Type 5 (scan length 80).
void rort_(CText line, int32_t& position, Text point_number, Text code, double& d1, double& d2, double& d3);
// Type 6: then the point's three reals and two integers (`poi2`); coordinates exchanged when
// `swap_axes` is 1.
void rpkt_(CText line, int32_t& position, Text point_number, Text code, double& first, double& second,
           double& height, Text origin);
// As `rpkt_` up to the height, for a pass that needs no more of the record: the origin and
// the extras are not read (`poi2` keeps its values).
void rpkt_coordinates_(CText line, int32_t& position, Text point_number, Text code, double& first,
                       double& second, double& height);
// Type 7 (scan length 80).
void rniv_(CText line, int32_t& position, Text point_number, Text code, double& height_difference,
           double& distance);
// Type 8: the first 80 characters of the line, unchanged (`position` is not used).
void rkom_(CText line, int32_t& position, Text comment);
// Type 9 (scan length 80): seven standard errors.
void rmidf_(CText line, int32_t& position, double& s1, double& s2, double& s3, double& s4, double& s5,
            double& s6, double& s7);
// Type 10 (scan length 132): then the text taken raw from the column after the separator
// that ended the justification to column 132 (80 characters, case and blanks kept);
// coordinates exchanged when `swap_axes` is 1.
void rtext_(CText line, int32_t& position, Text code, double& first, double& second, double& angle,
            double& size, int32_t& justification, Text text);
// Type 11 (scan length 80): point number, five values, a text of 10.
void rna2000_(CText line, int32_t& position, Text point_number, double& v1, double& v2, double& v3,
              double& v4, double& v5, Text text);
// Type 60.
void rvector_(CText line, int32_t& position, Text from_point, Text to_point, double& c1, double& c2,
              double& c3, double& e1, double& e2, double& e3);

} // namespace kvp::modlib
