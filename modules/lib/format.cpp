#include "modules/lib/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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
    char small[160];
    std::vector<char> large;
    char* buf = small;
    std::size_t size = sizeof small;
    if (decimals > 80) { // the integer part of the values written here has at most 61 digits
        large.resize(static_cast<std::size_t>(decimals) + 80);
        buf = large.data();
        size = large.size();
    }
    const auto r = std::to_chars(buf, buf + size, value, std::chars_format::fixed, decimals);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

// True when `magnitude` (finite, not negative) lies exactly halfway between two numbers of
// `decimals` decimals, that is when 2 * 10^decimals * magnitude is an odd integer. With
// magnitude = m * 2^e for an odd integer m, that number is m * 5^decimals * 2^(e + decimals + 1),
// an odd integer exactly when e = -(decimals + 1).
bool exact_tie(double magnitude, int decimals) {
    if (magnitude == 0) return false;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // magnitude = fraction * 2^exponent
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int lowest_bit = exponent - 53 + std::countr_zero(mantissa);
    return lowest_bit == -(decimals + 1);
}

// The common case of a record field, without the general printer: `magnitude` (finite, not
// negative) times 10^decimals rounded to a whole number, halves up, worked out exactly on the
// double's bits. False when that number might not fit 64 bits.
bool rounded_scaled(double magnitude, int decimals, uint64_t& scaled) {
    static constexpr uint64_t kPowers[] = {1,      10,      100,      1000,      10000,
                                           100000, 1000000, 10000000, 100000000, 1000000000};
    if (decimals > 9 || magnitude >= 1e9) return false; // then scaled < 10^18 < 2^63
    scaled = 0;
    if (magnitude == 0) return true;
    // The double's own fields (no frexp/ldexp calls): magnitude = mantissa * 2^-shift, with the
    // hidden bit set for a normal number. A subnormal is far below half a unit: zero.
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return true;
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    // shift > 0 since magnitude < 2^30.
    const int shift = 1075 - biased;
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kPowers[decimals]; // < 2^83
    if (shift > 100) return true; // below half a unit: zero
    const unsigned __int128 one = 1;
    const unsigned __int128 remainder = product & ((one << shift) - 1);
    scaled = static_cast<uint64_t>(product >> shift) + (remainder >= (one << (shift - 1)) ? 1 : 0);
    return true;
}

// |value| with `decimals` decimals, exact ties rounded away from zero.
std::string magnitude_digits(double magnitude, int decimals) {
    uint64_t scaled = 0;
    if (rounded_scaled(magnitude, decimals, scaled)) {
        // The digits of the whole number with the point `decimals` places from its end, and
        // at least one digit before it (as the fixed notation has).
        char buf[32];
        const char* end = std::to_chars(buf, buf + sizeof buf, scaled).ptr;
        const auto n = static_cast<std::size_t>(end - buf);
        const auto d = static_cast<std::size_t>(decimals);
        std::string digits(n <= d ? d + 1 - n : 0, '0');
        digits.append(buf, n);
        if (d > 0) digits.insert(digits.size() - d, 1, '.');
        return digits;
    }
    return fixed(exact_tie(magnitude, decimals) ? std::nextafter(magnitude, INFINITY) : magnitude, decimals);
}

// The field of a value that `rounded_scaled` took (`scaled` is |value| * 10^decimals,
// rounded), laid out straight into the `width` characters at `field`: what the general path
// below makes of the same digits, without its intermediate strings. Every record field is
// written through here.
void scaled_field_to(char* field, uint64_t scaled, bool negative_value, int width, int decimals) {
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, scaled).ptr;
    const int n = static_cast<int>(end - buf);
    const bool zero_whole = n <= decimals || scaled == 0; // "0" before the point
    const bool negative = negative_value && scaled != 0;
    int whole = zero_whole ? 1 : n - decimals;
    int length = whole + 1 + decimals + (negative ? 1 : 0);
    if (length > width && zero_whole) { // the leading "0" goes when only that makes it fit
        whole = 0;
        --length;
    }
    if (length > width) {
        std::memset(field, '*', static_cast<std::size_t>(width));
        return;
    }
    std::memset(field, ' ', static_cast<std::size_t>(width - length));
    char* p = field + (width - length);
    if (negative) *p++ = '-';
    if (whole > 0) {
        if (zero_whole)
            *p++ = '0';
        else
            for (int i = 0; i < whole; ++i)
                *p++ = buf[i];
    }
    *p++ = '.';
    // The decimals: the last `decimals` digits, zero-filled in front.
    for (int i = 0; i < decimals; ++i) {
        const int from = n - decimals + i;
        *p++ = from >= 0 ? buf[from] : '0';
    }
}

std::string scaled_field(uint64_t scaled, bool negative_value, int width, int decimals) {
    std::string out(static_cast<std::size_t>(width), ' ');
    scaled_field_to(out.data(), scaled, negative_value, width, decimals);
    return out;
}

} // namespace

std::string format_real(double value, int width, int decimals) {
    if (width <= 0) return {};
    if (!std::isfinite(value) || decimals < 0) return stars(width);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e60) return stars(width);
    uint64_t scaled = 0;
    if (rounded_scaled(magnitude, decimals, scaled)) return scaled_field(scaled, value < 0, width, decimals);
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

void format_real_to(char* field, double value, int width, int decimals) {
    if (width <= 0) return;
    const double magnitude = std::fabs(value);
    uint64_t scaled = 0;
    if (std::isfinite(value) && decimals >= 0 && magnitude < 1e60 && rounded_scaled(magnitude, decimals, scaled))
        return scaled_field_to(field, scaled, value < 0, width, decimals);
    const std::string s = format_real(value, width, decimals);
    std::memcpy(field, s.data(), std::min(s.size(), static_cast<std::size_t>(width)));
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
