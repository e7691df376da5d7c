#include "modules/lib/format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace kvp::modlib {

namespace {

std::string stars(int width) {
    return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
}

// |value| with `decimals` decimals, exact ties rounded away from zero.
std::string magnitude_digits(double magnitude, int decimals) {
    // Printed with 40 more decimals, a tie shows as a 5 followed by zeros only: the decimal
    // expansion of a double near a tie differs from it well before that.
    std::vector<char> buf(400);
    int n = std::snprintf(buf.data(), buf.size(), "%.*f", decimals + 40, magnitude);
    if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) {
        buf.resize(static_cast<std::size_t>(n > 0 ? n + 1 : 1024));
        n = std::snprintf(buf.data(), buf.size(), "%.*f", decimals + 40, magnitude);
    }
    const std::string precise(buf.data(), static_cast<std::size_t>(std::max(n, 0)));
    const std::size_t point = precise.find('.');
    const std::string tail = precise.substr(point + 1 + static_cast<std::size_t>(decimals));
    const bool tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
    double rounded_magnitude = magnitude;
    if (tie) rounded_magnitude = std::nextafter(magnitude, INFINITY); // push the tie upwards
    n = std::snprintf(buf.data(), buf.size(), "%.*f", decimals, rounded_magnitude);
    return std::string(buf.data(), static_cast<std::size_t>(std::max(n, 0)));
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
