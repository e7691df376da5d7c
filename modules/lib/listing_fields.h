// Helpers of the listing line formatters: fields of point numbers, codes and numbers placed
// by column in a line of fixed width, a missing number leaving its columns blank.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "modules/lib/text.h"
#include "modules/lib/writer_line.h"

namespace kvp::modlib::detail {

// The three tests of a missing listing value.
enum class Missing {
    C, // |v + 999.999| <= 0.01 with single-precision constants
    V, // |v - missing_value| <= 0.01 (single precision)
    M, // miss_real_: within 0.0001 of -999.999
};
bool listing_missing(double v, Missing test);

// Decimals of a listing field: an entry of `listing_decimals` (a DecimalKind) or a fixed count.
struct Decimals {
    int value;
    bool fixed;
};
inline constexpr Decimals kSetupDec{0, false}, kAngleDec{1, false}, kDistanceDec{2, false},
    kCoordinateDec{3, false}, kHeightDec{4, false};
inline constexpr Decimals fixed_decimals(int n) {
    return {n, true};
}
int decimals_of(Decimals d);

class ListingLine {
  public:
    explicit ListingLine(std::size_t width) : line_(width) {}
    // A point number or code in columns first..last (cut or blank-padded), right-aligned
    // within them when `right_aligned_ids` is yes and `align` is set.
    void id(int first, int last, std::string_view text, bool align = true);
    // A number in columns first..last, blank when missing by `test`.
    void number(int first, int last, double v, Decimals d, Missing test);
    // A number written whatever it holds.
    void number(int first, int last, double v, Decimals d);
    // An integer, blank when it is -999.
    void integer(int first, int last, int32_t v);
    void put(int first, int last, std::string_view text) { line_.put(first, last, text); }
    const std::string& str() const { return line_.str(); }

  private:
    Line line_;
};

// Sets the first min(width, caller's) columns of the caller's line to the built line.
void store_fixed(Text out, const std::string& line);
// Blanks the caller's whole line, then copies the built line's columns into it (cut there).
void store_over_blanks(Text out, const std::string& line);

} // namespace kvp::modlib::detail
