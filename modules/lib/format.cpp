#include "modules/lib/format.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace kvp::modlib {

namespace {

std::string stars(int width) {
    return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
}

// `value` in fixed notation with `decimals` decimals, correctly rounded. std::to_chars does
// not depend on the locale: a host program that set a locale with a decimal comma still gets
// "." in the record lines.
std::string fixed(double value, int decimals) {
    std::vector<char> buf(static_cast<std::size_t>(decimals) + 400);
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    return r.ec == std::errc() ? std::string(buf.data(), r.ptr) : std::string();
}

// |value| with `decimals` decimals, exact ties rounded away from zero.
std::string magnitude_digits(double magnitude, int decimals) {
    // Printed with 40 more decimals, a tie shows as a 5 followed by zeros only: the decimal
    // expansion of a double near a tie differs from it well before that.
    const std::string precise = fixed(magnitude, decimals + 40);
    const std::size_t point = precise.find('.');
    const std::string tail =
        point == std::string::npos ? "" : precise.substr(point + 1 + static_cast<std::size_t>(decimals));
    const bool tie = !tail.empty() && tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
    return fixed(tie ? std::nextafter(magnitude, INFINITY) : magnitude, decimals); // a tie rounds up
}

} // namespace

std::string format_real(double value, int width, int decimals) {
    if (width <= 0) return {};
    if (!std::isfinite(value) || decimals < 0) return stars(width);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e60) return stars(width);
    std::string digits = magnitude_digits(magnitude, decimals);
    if (decimals == 0) digits += '.';
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    const bool negative = value < 0 && !zero;
    std::size_t length = digits.size() + (negative ? 1 : 0);
    if (length > static_cast<std::size_t>(width) && digits.size() > 1 && digits[0] == '0' &&
        digits[1] == '.') {
        digits.erase(0, 1);
        --length;
    }
    if (length > static_cast<std::size_t>(width)) return stars(width);
    std::string out(static_cast<std::size_t>(width) - length, ' ');
    if (negative) out += '-';
    return out + digits;
}

std::string format_int(int64_t value, int width) {
    if (width <= 0) return {};
    const std::string digits = std::to_string(value);
    if (digits.size() > static_cast<std::size_t>(width)) return stars(width);
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

std::string format_rounded(double value, int width) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return stars(width);
    return format_int(static_cast<int64_t>(std::round(value)), width);
}

} // namespace kvp::modlib
