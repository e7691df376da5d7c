// Fixed-column number fields of record lines.
#pragma once

#include <cstdint>
#include <string>

namespace kvp::modlib {

// A real in fixed-point notation, right-aligned in `width` columns with `decimals` decimals
// (with 0 decimals the number still ends in "."), rounded to nearest with exact ties away
// from zero. A leading "0" before the point is dropped when only that makes the number fit;
// a value that rounds to zero has no sign. A value that does not fit (or is not finite)
// fills the field with asterisks.
std::string format_real(double value, int width, int decimals);
// As `format_real`, written into the `width` characters at `field` (no string on the common
// path).
void format_real_to(char* field, double value, int width, int decimals);

// An integer right-aligned in `width` columns; asterisks when it does not fit.
std::string format_int(int64_t value, int width);

// The integer nearest to `value`, halves away from zero, right-aligned in `width` columns;
// asterisks when it does not fit.
std::string format_rounded(double value, int width);

} // namespace kvp::modlib
