/*
 * Splits point codes into a base code and a geometry digit and joins them again, as the code
 * system type in the shared library state directs. findkod_ left-justifies the caller's code and
 * cuts the parts from a local copy; dankod_ rebuilds codes for types 1, 3 and 4, and StyleTwoCodes
 * writes the dotted ones of type 2. Type 2 depends on order both ways: findkod_ keeps a flag in
 * the library state and StyleTwoCodes one of its own, so a figure's points must pass in sequence.
 * findit_ stands apart and scans the reference numbers.
 */
#include "modules/lib/codes.h"

#include <algorithm>
#include <string>

#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

// One character read as a one-digit number: a digit its value, a blank or a sign 0; any
// other character fails.
bool one_digit(char c, int32_t& value) {
    if (c >= '0' && c <= '9') {
        value = c - '0';
        return true;
    }
    if (c == ' ' || c == '+' || c == '-') {
        value = 0;
        return true;
    }
    // `value` is not written on this path, so a caller sets its own fallback.
    return false;
}

// The first 10 columns of a text (columns beyond are not part of a code).
Text first10(Text t) {
    return t.sub(1, 10);
}

// Characters from..to (1-based, inclusive) of a 10-character code.
std::string part(const std::string& code, int32_t from, int32_t to) {
    // Limits outside the code are pulled in and a reversed range gives an empty text, so substr
    // never gets a start beyond the end.
    if (from < 1) from = 1;
    if (to > static_cast<int32_t>(code.size())) to = static_cast<int32_t>(code.size());
    if (to < from) return {};
    return code.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

} // namespace

int32_t findit_(CText point_number, int32_t count, int32_t& index) {
    index = 0;
    const std::string number = padded(point_number.view(), 12);
    if (count <= 0 || trim_right(number).empty()) return 0;
    const Ref2& r = lib().ref2;
    // The caller's count is cut to the size of the array, so a count that is too large cannot read
    // past it.
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(r.ref_number.size()));
    for (int32_t i = 0; i < n; ++i)
        if (r.ref_number[static_cast<std::size_t>(i)].view() == number) {
            index = i + 1;
            return 0;
        }
    return 0;
}

int32_t findkod_(Text code_in, Text base_out, int32_t& digit, int32_t& status) {
    LibState& s = lib();
    int32_t length = 0;
    if (!one_digit(s.siv2.code_length.c[0], length)) length = 0;
    status = 0;
    digit = 0;

    // The code left-justified in 10 columns, on the stack: every point record's code comes
    // through here.
    char justified[10];
    Text(justified).assign(code_in.view());
    stgbln_(Text(justified));
    const std::string_view code_view(justified, sizeof justified);
    first10(code_in).assign(code_view);
    const int32_t n = last_nonblank(CText(justified));
    const Text base = first10(base_out);
    const char type = s.res6.code_system_type.c[0];
    // Columns 1..to of the code (none when `to` < 1).
    const auto leading = [&](int32_t to) { return code_view.substr(0, static_cast<std::size_t>(std::clamp(to, 0, 10))); };

    if (type == '1') {
        if (n == length) {
            base.assign(leading(n));
        } else if (n == length + 1 || n == length + 2) {
            // With one or two characters beyond the base, the digit is the first of them and a
            // second is ignored: for length 3, "1234" and "12345" both give base "123" and digit
            // 4.
            const int32_t at = n == length + 1 ? n : n - 1;
            if (!one_digit(justified[at - 1], digit)) {
                digit = 0;
                status = 1;
                return 0;
            }
            base.assign(leading(at - 1));
        } else {
            // A code shorter than `length` or more than two characters longer is refused, and the
            // caller's base text stays as it was.
            status = 1;
        }
        return 0;
    }

    const std::string code(code_view);

    const std::size_t dot = code.find('.');
    if (type == '2') {
        if (dot == std::string::npos) {
            base.assign(code);
            return 0;
        }
        const int32_t p = static_cast<int32_t>(dot) + 1;
        const std::string suffix = padded(part(code, p + 1, std::min(n, p + 5)), 5);
        std::string b = padded(part(code, 1, p - 1), 10);
        // The line number goes into columns 8 to 10 of the base, so each line of a code gets a
        // base of its own: "123.3016" gives "123    301", and its fourth suffix character "6"
        // gives digit 8.
        b.replace(7, 3, suffix.substr(0, 3));
        base.assign(b);
        if (trim_right(suffix).empty()) return 0;
        const int32_t m = last_nonblank(suffix);
        // Three characters are a line number alone, digit 1; a suffix of one, two or five
        // characters leaves the digit 0.
        if (m == 3) {
            digit = 1;
        } else if (m == 4) {
            switch (suffix[3]) {
            case '4':
                digit = 1;
                break;
            case '6':
                digit = 8;
                break;
            case '9':
                digit = 2;
                s.siv3.pending_nine = 1;
                break;
            case '8':
                // An "8" is ambiguous: after a "9" it is the straight vertex that follows the
                // curve (digit 1), otherwise a curve vertex (digit 2). The flag outlives the call,
                // so the result depends on the codes split before.
                if (s.siv3.pending_nine == 1) {
                    digit = 1;
                    s.siv3.pending_nine = 0;
                } else {
                    digit = 2;
                }
                break;
            default:
                digit = 0;
            }
        }
        return 0;
    }

    if (type == '3' || type == '4') {
        if (dot == std::string::npos) {
            base.assign(code);
            return 0;
        }
        const int32_t p = static_cast<int32_t>(dot) + 1;
        base.assign(part(code, 1, p - 1));
        const std::string suffix = padded(part(code, p + 1, std::min(n, p + 5)), 5);
        if (trim_right(suffix).empty()) return 0;
        // The base has already been written when a bad digit sets status 1.
        if (!one_digit(suffix[0], digit)) {
            digit = 0;
            status = 1;
            return 0;
        }
        // dankod_ writes digit 8 as ".89" and digit 9 as ".98"; ".99" is taken as 8 as well.
        if (type == '4' && digit == 9 && last_nonblank(suffix) == 2 && suffix[1] == '9') digit = 8;
    }
    return 0;
}

int32_t dankod_(Text code_out, CText base_in, int32_t digit, int32_t& status) {
    status = 0;
    const char d = digit >= 0 && digit <= 9 ? static_cast<char>('0' + digit) : '*';
    const std::string base = padded(base_in.view(), 10);
    int32_t f = 1, l = 1;
    chrnbl_(base, f, l);
    const std::string b = part(base, f, l);
    const Text code = first10(code_out);
    switch (lib().res6.code_system_type.c[0]) {
    case '1':
        code.assign(b + d);
        break;
    case '3':
        code.assign(b + "." + d);
        break;
    case '4': {
        const char e = d == '8' ? '9' : d == '9' ? '8' : '0';
        code.assign(b + "." + d + e);
        break;
    }
    default: // type "2" forms no codes: the caller's text stays
        break;
    }
    return 0;
}

std::string StyleTwoCodes::code(std::string_view base, int32_t digit) {
    const std::string b(trim_right(base));
    // These points return before `curve_` is touched, so one in the middle of a curve does not end
    // it.
    if (digit == 0 || digit == 7) return b;
    std::string suffix;
    if (digit == 8) {
        suffix = "6";
        curve_ = false;
    } else if (digit == 2) {
        // Digits 2, 2, 1 in a row give the suffixes "8", "9", "8", which findkod_ turns back into
        // 2, 2, 1.
        suffix = curve_ ? "9" : "8";
        curve_ = true;
    } else if (curve_ && (digit == 1 || digit == 9)) {
        suffix = "8";
        curve_ = false;
    } else {
        curve_ = false;
    }
    const std::string c = b + "." + std::to_string(line_) + suffix;
    // A base of five characters, the dot, three digits and the suffix just fill the 10 columns.
    return c.substr(0, std::min<std::size_t>(c.size(), 10));
}

} // namespace kvp::modlib
