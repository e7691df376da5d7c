#include "modules/lib/codepage.h"

#include "platform/cp1252.h"

namespace kvp::modlib::codepage {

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
    const bool ok = platform::isValidUtf8(utf8);
    if (valid) *valid = ok;
    if (!ok) return std::string(utf8);
    return platform::utf8ToCp1252(utf8);
}

} // namespace kvp::modlib::codepage
