// Helpers of the record writers: a blank line of fixed width with fields placed by column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modules/lib/format.h"
#include "modules/lib/state.h"
#include "modules/lib/text.h"

namespace kvp::modlib::detail {

// Missing-value tests of the writers.
bool missing_library(double v); // within 0.0001 of -999.999
bool missing_single(double v);  // |v + 999.999f| <= 0.01f, the constants in single precision
bool missing_vector(double v);  // |v - missing_value| <= 0.0001f

// Decimals of a catalogue field (a digit of `catalogue_decimals`).
int catalogue_decimals(int kind);

class Line {
  public:
    explicit Line(std::size_t width) : s_(width, ' ') {}
    // Puts `text` into columns first..last, cut or blank-padded.
    void put(int first, int last, std::string_view text);
    // A real in columns first..last with `decimals`, or the missing text when `missing`.
    void real(int first, int last, double v, int decimals, bool missing);
    // As `real`, but a missing value gives `missing_chars` characters of the missing text
    // followed by blanks.
    void real_short_missing(int first, int last, double v, int decimals, bool missing, int missing_chars);
    // An integer in columns first..last, or the missing text when `missing`.
    void integer(int first, int last, int64_t v, bool missing);
    bool has_stars(int first, int last) const;
    const std::string& str() const { return s_; }
    // The line up to its last non-blank character (one blank for an all-blank line).
    std::string_view trimmed() const;

  private:
    void real_in_place(int first, int last, double v, int decimals);
    std::string s_;
};

// The first `n` characters of `missing_text`.
std::string missing_chars(int n);
bool is_blank(std::string_view s);

// The too-wide warning, given once until the next catalogue header.
void too_wide_check(const Line& line, int first, int last, std::string_view message);

} // namespace kvp::modlib::detail
