// Point codes and point numbers: the split of a point code into its base code (the key of
// the code table) and geometry digit by the code system of the settings, the reverse, and
// the lookup of a point number in the reference catalogue's numbers.
//
// Code system types (setting 70) with b the base code and d the digit: "1" b then d, b of
// `code_length` characters; "2" b "." and a suffix of three or four characters whose fourth
// gives the digit; "3" b "." d; "4" b "." d e, e being "9" for d "8", "8" for d "9", else "0".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modules/lib/text.h"

namespace kvp::modlib {

// index: the first of entries 1 to count of `ref_number` equal to the point number (its first
// 12 characters, blank-padded), 0 when none is or the number is blank.
int32_t findit_(CText point_number, int32_t count, int32_t& index);

// Splits the point code (its first 10 characters, left-aligned in place) into base code (10)
// and geometry digit 0 to 9; status 0 split, 1 the code does not fit the code system.
int32_t findkod_(Text code, Text base, int32_t& digit, int32_t& status);

// Forms the point code (10) of a base code and a geometry digit (a digit outside 0 to 9 is
// "*"); in code system "2" the code is left as it was. status is always 0.
int32_t dankod_(Text code, CText base, int32_t digit, int32_t& status);

// The codes that code system "2" gives the points of lines and areas read from a map file,
// where dankod_ forms none: the base code, a dot, the figure's line number (301 to 399, then
// 301 again) and a suffix by the point's digit that findkod_ reads back: "6" the end of an
// area, "8" then "9" the vertices of a curve, "8" the straight vertex after a curve. Single
// points and direction points (digits 0 and 7) keep the base code. At most 10 characters.
class StyleTwoCodes {
  public:
    std::string code(std::string_view base, int32_t digit);
    // The next figure's line number.
    void next_line() { line_ = line_ >= 399 ? 301 : line_ + 1; }
    // A figure ends: the next vertex is no curve's.
    void end_curve() { curve_ = false; }
    bool in_curve() const { return curve_; }

  private:
    int32_t line_ = 300;
    bool curve_ = false;
};

} // namespace kvp::modlib
