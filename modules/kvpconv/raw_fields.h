// Fixed-column fields of instrument raw-data lines: a column range taken as a number, a
// whole number or an item, read by the library's field readers within that range only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modules/lib/modlib.h"

namespace kvp::conv {

inline constexpr double kMissingReal = -999.999;

// Columns first..last (from 1) of `line`; the part past the line's end is left out.
std::string_view columns(std::string_view line, int32_t first, int32_t last);
// The first number in the columns; the missing value when there is none or it is no number.
double number_at(std::string_view line, int32_t first, int32_t last);
// The first whole number in the columns; -999 when there is none or it is no whole number.
int32_t whole_at(std::string_view line, int32_t first, int32_t last);
// The first item in the columns, upper-cased, cut or blank-padded to `width`.
std::string item_at(std::string_view line, int32_t first, int32_t last, int32_t width);
// The number that follows the first `key` in the columns (the search and the number both
// stay within them); the missing value when there is no such key or no number after it.
double number_after(std::string_view line, std::string_view key, int32_t first, int32_t last);
// True when `key` stands anywhere within the columns.
bool holds(std::string_view line, std::string_view key, int32_t first, int32_t last);

// The missing text of the settings at `width` characters.
std::string missing_text_of(int32_t width);
// `text` blank-padded to `width`, or the missing text when it is all blank.
std::string or_missing(std::string_view text, int32_t width);

} // namespace kvp::conv
