/*
 * Converts between C++ numbers or characters and the 16-bit words of a design file, mostly in
 * pairs of functions that undo each other within the precision the words keep. Both integer
 * writers go through one truncation step, so their casts cannot overflow. Nothing here holds state
 * or reports an error: input that cannot be coded becomes zero, a blank or the nearest limit.
 */
#include "modules/kvpmst/dgn_codec.h"

#include <cmath>
#include <cstring>

namespace kvp::mst {

namespace {

// The limits are tested on the double, because converting an out-of-range double to an integer is
// undefined. 3e9 gives 2147483647, -1.9 gives -1, and NaN or an infinity gives 0.
int64_t truncated(double value) {
    if (!std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    if (t > 2147483647.0) return 2147483647;
    if (t < -2147483648.0) return -2147483648LL;
    return static_cast<int64_t>(t);
}

} // namespace

std::array<uint16_t, 2> int32_words(double value) {
    const uint32_t u = static_cast<uint32_t>(static_cast<int32_t>(truncated(value)));
    return {static_cast<uint16_t>(u >> 16), static_cast<uint16_t>(u & 0xFFFF)};
}

int32_t int32_of(uint16_t high, uint16_t low) {
    return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) | low);
}

// Flipping the sign bit makes unsigned order match signed order: -1 becomes 7FFF FFFF and 0
// becomes 8000 0000.
std::array<uint16_t, 2> range_words(double value) {
    const uint32_t u = static_cast<uint32_t>(static_cast<int32_t>(truncated(value))) ^ 0x80000000u;
    return {static_cast<uint16_t>(u >> 16), static_cast<uint16_t>(u & 0xFFFF)};
}

double range_of(uint16_t high, uint16_t low) {
    const uint32_t u = ((static_cast<uint32_t>(high) << 16) | low) ^ 0x80000000u;
    return static_cast<int32_t>(u);
}

std::array<uint16_t, 4> vax_words(double value) {
    const double v = std::isfinite(value) ? std::nearbyint(value) : 0.0;
    if (v == 0.0) return {0, 0, 0, 0};
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const uint64_t sign = bits >> 63;
    // IEEE holds 1.f with bias 1023 and D-float 0.1f with bias 128, so the exponent is E - 1023 +
    // 1 + 128 = E - 894. For 1.0 that is 129, and the first word becomes 0x4080.
    const int64_t exponent = static_cast<int64_t>((bits >> 52) & 0x7FF) - 894;
    if (exponent <= 0) return {0, 0, 0, 0};
    if (exponent > 255) // beyond the D-float range: the largest value of that sign
        return {static_cast<uint16_t>((sign << 15) | 0x7FFF), 0xFFFF, 0xFFFF, 0xFFFF};
    // Widening 52 bits to 55 loses nothing. The top 7 go into the first word, the other 48 into
    // the next three.
    const uint64_t fraction = (bits & ((uint64_t{1} << 52) - 1)) << 3; // 55 bits
    return {static_cast<uint16_t>((sign << 15) | (static_cast<uint64_t>(exponent) << 7) | (fraction >> 48)),
            static_cast<uint16_t>((fraction >> 32) & 0xFFFF),
            static_cast<uint16_t>((fraction >> 16) & 0xFFFF), static_cast<uint16_t>(fraction & 0xFFFF)};
}

double vax_of(const uint16_t* w) {
    const uint64_t exponent = (w[0] >> 7) & 0xFF;
    if (exponent == 0) return 0.0;
    const uint64_t fraction = (static_cast<uint64_t>(w[0] & 0x7F) << 48) |
                              (static_cast<uint64_t>(w[1]) << 32) | (static_cast<uint64_t>(w[2]) << 16) |
                              w[3];
    // An exponent of 1 to 255 becomes 895 to 1149, so the result is a normal double and needs no
    // overflow check.
    const uint64_t bits =
        (static_cast<uint64_t>(w[0] >> 15) << 63) | ((exponent + 894) << 52) | (fraction >> 3);
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

namespace {

uint16_t radix_code(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<uint16_t>(c - 'A' + 1);
    if (c == '$') return 27;
    if (c == '.') return 28;
    if (c >= '0' && c <= '9') return static_cast<uint16_t>(c - '0' + 30);
    return 0;
}

char radix_char(uint16_t code) {
    if (code == 0) return ' ';
    if (code <= 26) return static_cast<char>('A' + code - 1);
    if (code == 27) return '$';
    if (code == 28) return '.';
    if (code >= 30 && code <= 39) return static_cast<char>('0' + code - 30);
    return '_';
}

} // namespace

// Three base-40 digits, the first the most significant: "AB" is padded with a blank and gives 1 *
// 1600 + 2 * 40 + 0 = 1680. The largest result is 63999, so the word cannot overflow.
uint16_t radix50(std::string_view three) {
    uint16_t w = 0;
    for (std::size_t i = 0; i < 3; ++i)
        w = static_cast<uint16_t>(w * 40 + radix_code(i < three.size() ? three[i] : ' '));
    return w;
}

std::string radix50_text(uint16_t word) {
    return {radix_char(word / 1600), radix_char((word % 1600) / 40), radix_char(word % 40)};
}

// Dividing by the length cancels the integer scale. Each term multiplies two components, so
// negating all four changes nothing: w stored as -2147483648, the bit pattern of 1, still gives
// the identity.
Rotation quaternion_rotation(const std::array<int32_t, 4>& q) {
    double n = 0;
    for (int32_t c : q)
        n += static_cast<double>(c) * c;
    if (n <= 0) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    n = std::sqrt(n);
    const double w = q[0] / n, x = q[1] / n, y = q[2] / n, z = q[3] / n;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
             {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
             {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

} // namespace kvp::mst
