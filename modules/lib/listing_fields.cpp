/*
 * Places ids and numbers in fixed columns of one line and copies the finished line into the
 * caller's text. The `number` with a missing test skips such a value, so its columns keep what the
 * line already holds there.
 */
#include "modules/lib/listing_fields.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "modules/lib/format.h"
#include "modules/lib/geometry.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib::detail {

bool listing_missing(double v, Missing test) {
    switch (test) {
    case Missing::C:
        return missing_single(v);
    case Missing::V:
        return std::fabs(v - lib().siv1.missing_value) <= static_cast<double>(0.01f);
    case Missing::M:
        return miss_real_(v);
    }
    return false;
}

int decimals_of(Decimals d) {
    if (d.fixed) return d.value;
    const char c = lib().res3.listing_decimals[static_cast<std::size_t>(d.value)].c[0];
    // A setting that is not a digit, such as a blank, counts as 0 decimals.
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void ListingLine::id(int first, int last, std::string_view text, bool align) {
    std::string field = padded(text, static_cast<std::size_t>(last - first + 1));
    // Justified within the padded field, so the text moves only inside its own columns.
    if (align && same_text(lib().res1.right_aligned_ids.view(), lib().kvc6.yes_text.view()))
        hjuster_(Text(field));
    line_.put(first, last, field);
}

void ListingLine::number(int first, int last, double v, Decimals d, Missing test) {
    if (listing_missing(v, test)) return;
    number(first, last, v, d);
}

void ListingLine::number(int first, int last, double v, Decimals d) {
    // The columns are inclusive: 10 to 19 give a width of 10.
    line_.put(first, last, format_real(v, last - first + 1, decimals_of(d)));
}

void ListingLine::integer(int first, int last, int32_t v) {
    if (v == -999) return;
    line_.put(first, last, format_int(v, last - first + 1));
}

void store_fixed(Text out, const std::string& line) {
    // The shorter width limits the copy; the caller's columns past it keep what they held.
    const auto n = std::min<std::size_t>(line.size(), static_cast<std::size_t>(out.width()));
    if (n) std::memcpy(out.data(), line.data(), n);
}

void store_over_blanks(Text out, const std::string& line) {
    out.blank();
    store_fixed(out, line);
}

} // namespace kvp::modlib::detail
