/*
 * Lays out one record line in memory: text, reals and integers are written over a blank-filled
 * string at one-based, inclusive columns, with the missing text in place of a number the caller
 * marks as missing. The field methods end in `put` or `real_in_place`, which fill the whole field
 * and widen the line when a field ends beyond it. `too_wide_check` looks for asterisks in finished
 * fields, so it has to follow the calls that place them; its once-only flag lives in the shared
 * library state.
 */
#include "modules/lib/writer_line.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "modules/lib/messages.h"

namespace kvp::modlib::detail {

bool missing_library(double v) {
    return std::fabs(v - (-999.999)) < 0.0001;
}

bool missing_single(double v) {
    return std::fabs(v + static_cast<double>(999.999f)) <= static_cast<double>(0.01f);
}

bool missing_vector(double v) {
    return std::fabs(v - lib().siv1.missing_value) <= static_cast<double>(0.0001f);
}

int catalogue_decimals(int kind) {
    // A character other than 0-9 counts as no decimals: '3' gives 3, a blank gives 0.
    const char c = lib().res4.catalogue_decimals[static_cast<std::size_t>(kind)].c[0];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string missing_chars(int n) {
    return std::string(lib().adm3.missing_text.view().substr(0, static_cast<std::size_t>(std::min(n, 20))));
}

bool is_blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

void Line::put(int first, int last, std::string_view text) {
    // In place: the line keeps its width, so a field costs no allocation.
    const auto at = static_cast<std::size_t>(first - 1);
    const auto width = static_cast<std::size_t>(last - first + 1);
    // Five characters for columns 4..15: `at` is 3 and `width` 12, so 5 are copied and 7 blanked,
    // which also clears what the field held before.
    const std::size_t n = std::min(text.size(), width);
    if (at + width > s_.size()) s_.resize(at + width, ' ');
    std::memcpy(s_.data() + at, text.data(), n);
    std::memset(s_.data() + at + n, ' ', width - n);
}

void Line::real_in_place(int first, int last, double v, int decimals) {
    // Straight into the line: the field is exactly `width` characters.
    const auto at = static_cast<std::size_t>(first - 1);
    const int width = last - first + 1;
    if (width <= 0) return;
    if (at + static_cast<std::size_t>(width) > s_.size()) s_.resize(at + static_cast<std::size_t>(width), ' ');
    format_real_to(s_.data() + at, v, width, decimals);
}

void Line::real(int first, int last, double v, int decimals, bool missing) {
    const int width = last - first + 1;
    if (missing)
        put(first, last, missing_chars(width));
    else
        real_in_place(first, last, v, decimals);
}

void Line::real_short_missing(int first, int last, double v, int decimals, bool missing, int chars) {
    if (missing)
        put(first, last, missing_chars(chars));
    else
        real_in_place(first, last, v, decimals);
}

void Line::integer(int first, int last, int64_t v, bool missing) {
    const int width = last - first + 1;
    put(first, last, missing ? missing_chars(width) : format_int(v, width));
}

bool Line::has_stars(int first, int last) const {
    return std::string_view(s_)
               .substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1))
               .find("***") != std::string_view::npos;
}

std::string_view Line::trimmed() const {
    // Most of a record line's tail is blank: eight columns at a time, then one by one.
    const char* d = s_.data();
    std::size_t n = s_.size();
    constexpr uint64_t kBlanks = 0x2020202020202020ULL;
    // `kBlanks` is eight equal bytes, so byte order plays no part. With the last character in
    // column 61 of 80, `n` goes 80, 72, 64, stops at block 57..64, and the byte loop takes the
    // last three steps.
    for (uint64_t w = 0; n >= 8; n -= 8) {
        std::memcpy(&w, d + n - 8, 8);
        if (w != kBlanks) break;
    }
    while (n > 0 && d[n - 1] == ' ')
        --n;
    return n == 0 ? std::string_view(s_).substr(0, 1) : std::string_view(d, n);
}

void too_wide_check(const Line& line, int first, int last, std::string_view message) {
    Kvc10& k = lib().kvc10;
    // Three adjacent asterisks anywhere in the range count, so one call can cover several fields.
    if (line.has_stars(first, last) && k.too_wide_reported == 0) {
        k.too_wide_reported = 1;
        wrerr_(message, 2);
    }
}

} // namespace kvp::modlib::detail
