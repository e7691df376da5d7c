// Record line reading and field parsing.
//
// `rdrec_` reads the next line of a unit and takes its record type off; the field readers
// take one field at a time from a field position (a 1-based column) that each call moves on,
// so successive calls walk through a line. Fields are separated by blanks, commas and tabs
// (the integer reader also stops at "/"); double quotes mean nothing. The readers never
// report: a missing or malformed field is a status with the missing marker as its value.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Field statuses.
inline constexpr int32_t kFieldTaken = 0;
inline constexpr int32_t kFieldNone = -1;
inline constexpr int32_t kFieldBad = 1;

// Reads the next line of `unit` into `line` (blank-padded or cut to its width), sets the
// record type from its first field (8 when that is not a whole number) and blanks that field
// and the separator after it. `status`: 0 read, 1 read error, 2 end of file.
int32_t rdrec_(int32_t unit, Text line, int32_t& record_type, int32_t& status);

// The next text field, upper-cased (a to z and the Danish letters), cut or blank-padded to
// the width of `field`. A lone first character of `missing_text` gives status 1 (still taken).
int32_t rdatas_(CText line, Text field, int32_t& position, int32_t& status);

// The next field as a 32-bit integer; -999 when there is none (status -1) or it is not a
// whole number or does not fit 32 bits (status 1).
int32_t rditas_(CText line, int32_t& value, int32_t& position, int32_t& status);

// The next field as a 64-bit float, with 1e-13 added to the magnitude of every number read;
// "." "*" or "/" after the whole part is the decimal mark. -999.999 when there is none
// (status -1) or the field is not a number (status 1).
int32_t rdrtas_(CText line, double& value, int32_t& position, int32_t& status);

} // namespace kvp::modlib
