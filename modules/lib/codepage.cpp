#include "modules/lib/codepage.h"

#include <array>

namespace kvp::modlib::codepage {

namespace {

// Unicode code points of Windows-1252 codes 128 to 159; 0 marks the five undefined codes.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t to_unicode(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) {
        const char32_t u = kHigh[c - 0x80];
        return u ? u : 0xFFFD;
    }
    return c;
}

void append_utf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

int from_unicode(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u && u != 0) return 0x80 + i;
    return -1;
}

} // namespace

unsigned char dos_to_windows(unsigned char c) {
    switch (c) {
    case 145:
        return ae;
    case 155:
        return oe;
    case 134:
        return aa;
    case 146:
        return AE;
    case 157:
        return OE;
    case 143:
        return AA;
    default:
        return c;
    }
}

unsigned char upper_danish(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c == aa) return AA;
    if (c == ae) return AE;
    if (c == oe) return OE;
    return c;
}

unsigned char lower_danish(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c == AA) return aa;
    if (c == AE) return ae;
    if (c == OE) return oe;
    return c;
}

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes)
        append_utf8(out, to_unicode(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8_to_cp1252(std::string_view utf8, bool* valid) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > utf8.size()) {
            if (valid) *valid = false;
            return std::string(utf8);
        }
        char32_t u = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b >> 6) != 2) {
                if (valid) *valid = false;
                return std::string(utf8);
            }
            u = (u << 6) | (b & 0x3F);
        }
        const int c = from_unicode(u);
        out += c < 0 ? '?' : static_cast<char>(c);
        i += len;
    }
    if (valid) *valid = true;
    return out;
}

} // namespace kvp::modlib::codepage
