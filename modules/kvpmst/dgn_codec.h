// The codings of a V7 design file: 16-bit words low byte first; 32-bit integers as two words,
// the high word first; range values as 32-bit integers with the sign bit inverted; reals as
// VAX D-floating numbers of four words; names in Radix-50, three characters a word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvp::mst {

// The two words (high, low) of a 32-bit integer: the value truncated toward zero, clamped
// to the 32-bit range.
std::array<uint16_t, 2> int32_words(double value);
// The value of the two words (high, low) as a signed 32-bit integer.
int32_t int32_of(uint16_t high, uint16_t low);

// The two words of a range value (value + 2^31 as unsigned).
std::array<uint16_t, 2> range_words(double value);
double range_of(uint16_t high, uint16_t low);

// The four words of the VAX D-float of the value rounded to the nearest whole number.
std::array<uint16_t, 4> vax_words(double value);
// The IEEE value of a VAX D-float (the last 3 fraction bits dropped; exponent 0 gives 0).
double vax_of(const uint16_t* words);

// The Radix-50 word of three characters (anything outside blank, A-Z, $, ., 0-9 is blank).
uint16_t radix50(std::string_view three);
// The three characters of a Radix-50 word ('_' for 29 and for codes above 39).
std::string radix50_text(uint16_t word);

// quattro_: the rotation of a 3D element's plane from its quaternion (w, x, y, z as 32-bit
// integers, 2^31 standing for 1; the sign of the whole is free). Rows of the matrix that
// turns a vector of the element's plane into design coordinates; a zero quaternion is no
// turn.
using Rotation = std::array<std::array<double, 3>, 3>;
Rotation quaternion_rotation(const std::array<int32_t, 4>& q);

} // namespace kvp::mst
