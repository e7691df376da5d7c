/*
 * Splits a point number of up to 12 characters into a text prefix and a whole number, adds 1 and
 * joins the two again. The whole text is tried as a number first; when that fails, later start
 * columns are tried from the left and the first that reads wins. The result is built in local
 * buffers and reaches `next` last.
 */
#include "modules/lib/nextpnr.h"

#include <cstdint>
#include <limits>
#include <string>

#include "modules/lib/readers.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

bool separator(char c) {
    return c == ' ' || c == ',' || c == '/' || c == '\t';
}

} // namespace

void nextpnr_(CText previous, Text next) {
    char q[12];
    Text(q, 12).assign(previous.view().substr(0, std::min<std::size_t>(previous.view().size(), 12)));
    int32_t first = 1, last = 1;
    chrnbl_(CText(q, 12), first, last);

    std::string prefix;
    int32_t value = -999;
    int32_t position = 1, status = 0;
    rditas_(CText(q, 12), value, position, status);
    if (status != 0) {
        value = -999;
        bool read = false;
        // A12B3 fails at columns 2 to 4, where a letter breaks the number, and reads 3 at column
        // 5, so the prefix is A12B and the result A12B4.
        for (int32_t k = 2; k <= last && !read; ++k) {
            // A sign after a prefix belongs to the prefix, not to the number.
            int32_t p = k;
            while (p <= 12 && separator(q[p - 1]))
                ++p;
            if (p <= 12 && (q[p - 1] == '-' || q[p - 1] == '+')) continue;
            position = k;
            rditas_(CText(q, 12), value, position, status);
            if (status == 0) {
                prefix.assign(q, static_cast<std::size_t>(k - 1));
                read = true;
            }
        }
        if (!read) {
            prefix.assign(q, static_cast<std::size_t>(last));
            value = -999;
        }
    }
    // Without a number the count starts from 0, so that A becomes A1.
    if (value == -999) value = 0;

    std::string result(12, ' ');
    Text(result).assign(previous.view().substr(0, std::min<std::size_t>(previous.view().size(), 12)));
    const std::string_view trimmed_prefix = [&] {
        const std::size_t b = prefix.find_first_not_of(' ');
        if (b == std::string::npos) return std::string_view();
        return std::string_view(prefix).substr(b, prefix.find_last_not_of(' ') - b + 1);
    }();
    // The largest 32-bit value has no successor, and adding 1 would overflow.
    if (value < std::numeric_limits<int32_t>::max()) {
        const std::string joined = std::string(trimmed_prefix) + std::to_string(value + 1);
        if (joined.size() <= 12) result = joined; // otherwise the number stays as it was
    }
    char out[12];
    Text(out, 12).assign(result);
    stgbln_(Text(out, 12));
    Text(next.data(), std::min<int32_t>(next.width(), 12)).assign(std::string_view(out, 12));
}

} // namespace kvp::modlib
