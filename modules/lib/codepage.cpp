#include "modules/lib/codepage.h"

#include "platform/cp1252.h"

namespace kvp::modlib::codepage {

namespace {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
        } else {
            return false;
        }
        if (i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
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
    return platform::cp1252ToUtf8(bytes);
}

std::string utf8_to_cp1252(std::string_view utf8, bool* valid) {
    const bool ok = valid_utf8(utf8);
    if (valid) *valid = ok;
    if (!ok) return std::string(utf8);
    return platform::utf8ToCp1252(utf8);
}

} // namespace kvp::modlib::codepage
