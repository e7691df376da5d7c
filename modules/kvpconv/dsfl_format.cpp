/*
 * Cuts DSFL lines into code words, numbers, words and field texts, and maps justification,
 * rotation and code table rows between the two formats. The cutting functions share one
 * convention: a 0-based position into a line of exactly 80 characters, where -1 means the line is
 * used up. A caller finds a code word, then peeks at each value and takes it according to the
 * token answered. The mappings come in pairs meant to be used in opposite directions by reader and
 * writer.
 */
#include "modules/kvpconv/dsfl_format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace kvp::conv::dsfl {

using namespace kvp::modlib;

namespace {

bool separator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

// A star or slash ends a number but not a word: "12.5*" gives 12.5 and leaves the position on the
// star, which then peeks as Other.
bool number_end(char c) {
    return separator(c) || c == '*' || c == '/';
}

} // namespace

std::string dsfl_line(std::string_view raw) {
    std::string line(raw.substr(0, std::min<std::size_t>(raw.size(), kLineWidth)));
    // The fixed width is what lets the functions below index any column under 80 without asking
    // for the line's size.
    line.resize(kLineWidth, ' ');
    return line;
}

bool next_code_word(const std::string& line, int& pos, std::string& word) {
    word.clear();
    if (pos < 0) return false;
    int p = pos;
    while (p < kLineWidth && line[static_cast<std::size_t>(p)] != '%')
        ++p;
    if (p >= kLineWidth) {
        pos = -1;
        return false;
    }
    ++p;
    while (p < kLineWidth && line[static_cast<std::size_t>(p)] == ' ')
        ++p;
    while (p < kLineWidth) {
        const char c = line[static_cast<std::size_t>(p)];
        // The percent sign is left in place, so "%K%U" gives K and then U on the next call.
        if (c == ' ' || c == ',' || c == '%') break;
        word += c;
        ++p;
    }
    // A word reaching column 80 is still answered with true; the used-up position shows at the
    // next call.
    pos = p >= kLineWidth ? -1 : p;
    return true;
}

// The position does move past separators, and becomes -1 when nothing but separators is left.
// "-5", "5." and ".5" are numbers; "1E5" and a lone "." are Other.
Token peek_token(const std::string& line, int& pos) {
    if (pos < 0) return Token::UsedUp;
    while (pos < kLineWidth && separator(line[static_cast<std::size_t>(pos)]))
        ++pos;
    if (pos >= kLineWidth) {
        pos = -1;
        return Token::UsedUp;
    }
    // Columns past the end read as blanks, so a number that fills column 80 still ends properly.
    const auto at = [&](int p) { return p < kLineWidth ? line[static_cast<std::size_t>(p)] : ' '; };
    int p = pos;
    const char first = at(p);
    // Must be tested before the sign is skipped, or a lone dash would have no digits and become
    // Other.
    if (first == '-' && number_end(at(p + 1))) return Token::Dash;
    if (first == '+' || first == '-') ++p;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(at(p))))
        ++p, ++digits;
    if (at(p) == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(at(p))))
            ++p, ++digits;
    }
    return digits > 0 && number_end(at(p)) ? Token::Number : Token::Other;
}

void take_number(const std::string& line, int& pos, Token kind, double& value) {
    int p = pos;
    while (p < kLineWidth && !number_end(line[static_cast<std::size_t>(p)]))
        ++p;
    if (kind == Token::Dash) {
        value = -999.999;
    } else {
        // The number read in place (locale-free and correctly rounded, as strtod in the C
        // locale reads it); strtod only for what from_chars leaves out: a value out of range.
        const char* first = line.data() + pos;
        const char* last = line.data() + p;
        // from_chars does not accept a leading plus, which peek_token lets through.
        if (first != last && *first == '+') ++first;
        const auto r = std::from_chars(first, last, value);
        if (r.ec != std::errc() || r.ptr != last)
            value = std::strtod(line.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(p - pos)).c_str(),
                                nullptr);
    }
    pos = p >= kLineWidth ? -1 : p;
}

// A percent sign does not end the word, unlike in next_code_word.
std::string take_word(const std::string& line, int& pos) {
    std::string w;
    if (pos < 0) return w;
    while (pos < kLineWidth && separator(line[static_cast<std::size_t>(pos)]))
        ++pos;
    while (pos < kLineWidth && !separator(line[static_cast<std::size_t>(pos)]))
        w += line[static_cast<std::size_t>(pos++)];
    if (pos >= kLineWidth) pos = -1;
    return w;
}

// The position is passed by value, so the caller's scan still stands before the text and goes on
// to the next percent sign.
std::string field_text(const std::string& line, int pos) {
    if (pos < 0) return {};
    std::size_t end = line.find('%', static_cast<std::size_t>(pos));
    if (end == std::string::npos || end > kLineWidth) end = kLineWidth;
    std::string t = line.substr(static_cast<std::size_t>(pos), end - static_cast<std::size_t>(pos));
    const std::size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    t.erase(0, first);
    return std::string(trim_right(t));
}

int32_t justification_from_dsfl(int32_t digit) {
    // Digits 1 to 3, 4 to 6 and 7 to 9 become 0, 6, 12, then 1, 7, 13, then 2, 8, 14. Digit 5
    // gives 7, and justification_to_dsfl turns 7 back into 5.
    static const int32_t map[10] = {0, 0, 6, 12, 1, 7, 13, 2, 8, 14};
    return digit >= 1 && digit <= 9 ? map[digit] : digit;
}

int32_t justification_to_dsfl(int32_t j) {
    switch (j) {
    case 0: return 1;
    case 1: return 4;
    case 2: return 7;
    case 6: return 2;
    case 7: return 5;
    case 8: return 8;
    case 12: return 3;
    case 13: return 6;
    case 14: return 9;
    default: return j;
    }
}

// Reverses the direction of turning: 100 gon is a quarter turn and gives 270 degrees, 0 gon gives
// 360. The small tolerance keeps rounding noise just below zero from adding a full turn.
double rotation_from_gon(double gon) {
    const double pi = lib().siv1.pi, two_pi = lib().siv1.two_pi;
    double a = gon * pi / 200.0;
    if (a < -0.0001) a += two_pi;
    double r = two_pi - a;
    double deg = r * 180.0 / pi;
    if (r < -0.0001) deg += 360.0;
    return deg;
}

int32_t gon_from_rotation(double degrees) {
    // Rounded to whole gon: 270 degrees is 300 gon and gives 100. Above 400 a further turn is
    // added, so 450 degrees gives 500, then -100, then 300. An angle of 0 gives 400, and 360 gives
    // 0.
    const auto r = static_cast<int32_t>(std::lround(degrees * 200.0 * (1.0 / 180.0)));
    int32_t vv = 400 - r;
    if (r > 400) vv += 400;
    return vv;
}

std::string field_value(std::string_view field) {
    std::string v(trim_right(field));
    const std::size_t first = v.find_first_not_of(' ');
    v = first == std::string::npos ? std::string() : v.substr(first);
    return v == "-" ? std::string() : v;
}

bool load_rows(int32_t unit, std::vector<Row>& rows, bool& overflow) {
    overflow = false;
    init_code_table(unit);
    std::string raw;
    for (;;) {
        const ReadStatus st = lib().units.read_line(unit, raw);
        if (st == ReadStatus::End) return true;
        if (st != ReadStatus::Ok) return false;
        Row row;
        // Lines that are not code rows are skipped and do not count towards the limit below.
        if (read_code_row(CText(padded(raw, 132)), row.fields) != 0) continue;
        if (static_cast<int>(rows.size()) >= kMaxCodeRows) {
            // Reading goes on after the limit, so a read error further down still makes the answer
            // false.
            overflow = true;
            continue;
        }
        row.code = field_value(std::string_view(row.fields.code, 10));
        row.key = field_value(std::string_view(row.fields.dsfl_key, 2));
        row.extra = field_value(std::string_view(row.fields.dsfl_extra, 7));
        // A blank description is kept as a dash in the table's columns.
        if (field_value(std::string_view(row.fields.description, 40)).empty())
            std::fill(row.fields.description, row.fields.description + 40, ' ');
        rows.push_back(std::move(row));
    }
}

} // namespace kvp::conv::dsfl
