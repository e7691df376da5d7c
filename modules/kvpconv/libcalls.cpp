// Stand-ins for the library routines of its second part (settings loading, file opening,
// filter, code split, code table, listing) until the library provides them; each follows
// the library's rules for what the conversion modules use.
#include "modules/kvpconv/libcalls.h"

#include <array>
#include <cstring>
#include <string>

namespace kvp::conv {

using namespace kvp::modlib;

namespace {

// The point filter of the run: ranges of point numbers and base codes.
struct FilterRanges {
    std::vector<std::pair<std::string, std::string>> numbers; // 12 characters each
    std::vector<std::pair<std::string, std::string>> codes;   // 10 characters each
};
FilterRanges& ranges() {
    static FilterRanges r;
    return r;
}

int32_t significant_length(std::string_view s) {
    return last_nonblank(CText(s));
}

// Digit strings compare like the numbers they spell: a longer text is larger.
bool range_holds(const std::pair<std::string, std::string>& r, const std::string& v) {
    const int32_t lf = significant_length(r.first), lt = significant_length(r.second),
                  lv = significant_length(v);
    if (lf < lv && lv < lt) return true;
    if (lv == lf && lf == lt) return r.first <= v && v <= r.second;
    if (lv == lf && lf != lt) return v >= r.first;
    if (lv == lt && lf != lt) return v <= r.second;
    return false;
}

bool in_ranges(const std::vector<std::pair<std::string, std::string>>& list, const std::string& v) {
    for (const auto& r : list)
        if (range_holds(r, v)) return true;
    return false;
}

int digit_value(char c, bool& ok) {
    ok = true;
    if (c >= '0' && c <= '9') return c - '0';
    if (c == ' ') return 0;
    ok = false;
    return 0;
}

// Code-table columns by field 1 to 13.
struct CodeLayout {
    std::array<int32_t, 14> start{}, end{};
    std::array<bool, 14> present{};
    bool keywords = false;
    int32_t version = 1;
};
CodeLayout& layout() {
    static CodeLayout l;
    return l;
}

} // namespace

void load_settings(CText folder) {
    getpar_(folder);
}

int32_t open_file(int32_t unit, CText name, int32_t mode, int32_t kind) {
    int32_t status = kind;
    opfile_(unit, name, mode, status);
    return status;
}

void filter_without_criteria() {
    ranges() = FilterRanges{};
}

int32_t load_filter_file(CText name) {
    if (same_text(name.view(), "-")) return 0;
    FilterRanges& r = ranges();
    r = FilterRanges{};
    LibState& s = lib();
    constexpr int32_t kUnit = 14;
    if (open_file(kUnit, name, -1, 0) != 0) {
        s.res7.filter_on_read.set(s.kvc6.no_text.view());
        return 1;
    }
    s.res7.filter_on_read.set(s.kvc6.yes_text.view());
    char line[80];
    int32_t status = 0;
    for (;;) {
        int32_t type = 0;
        rdrec_(kUnit, line, type, status);
        if (status == 2) break;
        if (status == 1) {
            wrerr_("Fejl i format af katalog ", 1);
            s.units.close(kUnit);
            return 2;
        }
        if (type != 47 && type != 48) continue;
        auto& list = type == 47 ? r.numbers : r.codes;
        const std::size_t width = type == 47 ? 12 : 10;
        if (list.size() >= 20) {
            wrerr_("FEJL: For mange punkter i katalog (max.    20 punkter i alt)", 1);
            s.units.close(kUnit);
            return 2;
        }
        Text t(line);
        stgbln_(t);
        const std::string v(t.view());
        const std::size_t gt = v.find('>');
        const std::string first = gt == std::string::npos ? v : v.substr(0, gt);
        const std::string last = gt == std::string::npos ? v : v.substr(gt + 1);
        list.emplace_back(padded(first, width), padded(last, width));
    }
    s.units.close(kUnit);
    return 0;
}

bool filtered_out(CText point_number, Text code) {
    LibState& s = lib();
    if (same_text(s.res7.filter_on_read.view(), s.kvc6.no_text.view())) return false;
    const FilterRanges& r = ranges();
    const bool both = same_text(s.filt.filter_combination.view(), s.kvc6.and_word.view());
    const bool either = same_text(s.filt.filter_combination.view(), s.kvc6.or_word.view());
    const std::string number = padded(point_number.view(), 12);
    bool number_ok = true, code_ok = true;
    if (!r.numbers.empty() && !same_text(number, "IGRTABEL")) number_ok = in_ranges(r.numbers, number);
    if (!(both && !number_ok) && !r.codes.empty()) {
        char base[10];
        std::memset(base, ' ', sizeof base);
        int32_t digit = 0;
        split_code(code, base, digit);
        code_ok = in_ranges(r.codes, std::string(base, 10));
    }
    if (both) return !(number_ok && code_ok);
    if (either) return !number_ok && !code_ok;
    return false;
}

int32_t split_code(Text code_in, Text base_out, int32_t& digit) {
    char code[10];
    Text c(code);
    c.assign(code_in.view());
    stgbln_(c);
    code_in.assign(c.view());
    char base[10];
    Text b(base);
    b.assign(base_out.view());
    digit = 0;
    int32_t status = 0;
    const int32_t n = last_nonblank(c);
    const char type = lib().res6.code_system_type.c[0];
    bool ok = true;
    const std::string_view v = c.view();
    if (type == '1') {
        const int32_t length = digit_value(lib().siv2.code_length.c[0], ok);
        if (n == length) {
            b.assign(v.substr(0, n));
        } else if (n == length + 1 || n == length + 2) {
            const int32_t at = n == length + 1 ? n : n - 1;
            const int d = digit_value(v[at - 1], ok);
            if (ok) {
                digit = d;
                b.assign(v.substr(0, at - 1));
            } else {
                status = 1;
            }
        } else {
            status = 1;
        }
    } else if (type == '3' || type == '4' || type == '2') {
        const std::size_t p = v.find('.');
        if (p == std::string_view::npos) {
            b.assign(v);
        } else {
            const std::string suffix = padded(v.substr(p + 1, std::min<std::size_t>(5, n - p - 1)), 5);
            b.assign(v.substr(0, p));
            if (type == '2') {
                for (int k = 0; k < 3; ++k)
                    b.col(8 + k) = suffix[k];
                const int32_t m = last_nonblank(CText(suffix));
                if (suffix.find_first_not_of(' ') != std::string::npos) {
                    if (m == 3) digit = 1;
                    if (m == 4)
                        digit = suffix[3] == '4'   ? 1
                                : suffix[3] == '6' ? 8
                                : suffix[3] == '9' ? 2
                                : suffix[3] == '8' ? 2
                                                   : 0;
                }
            } else if (suffix.find_first_not_of(' ') != std::string::npos) {
                const int d = digit_value(suffix[0], ok);
                if (!ok) {
                    status = 1;
                } else {
                    digit = d;
                    if (type == '4' && d == 9 && last_nonblank(CText(suffix)) == 2 && suffix[1] == '9')
                        digit = 8;
                }
            }
        }
    }
    base_out.assign(b.view());
    return status;
}

void form_code(Text code, CText base, int32_t digit) {
    const char type = lib().res6.code_system_type.c[0];
    const char d = digit >= 0 && digit <= 9 ? static_cast<char>('0' + digit) : '*';
    int32_t f = 1, l = 1;
    chrnbl_(base, f, l);
    const std::string b(
        base.view().substr(static_cast<std::size_t>(f - 1), static_cast<std::size_t>(l - f + 1)));
    if (type == '1') {
        code.assign(padded(b + d, 10));
    } else if (type == '3') {
        code.assign(padded(b + "." + d, 10));
    } else if (type == '4') {
        const char e = d == '8' ? '9' : d == '9' ? '8' : '0';
        code.assign(padded(b + "." + d + e, 10));
    }
}

CodeRow::CodeRow() {
    std::memset(code, ' ', sizeof code);
    std::memset(dsfl_key, ' ', sizeof dsfl_key);
    std::memset(dsfl_extra, ' ', sizeof dsfl_extra);
    std::memset(cell, ' ', sizeof cell);
    std::memset(description, ' ', sizeof description);
    std::memset(theme, ' ', sizeof theme);
}

void init_code_table(int32_t unit) {
    static const char* kKeywords[14] = {"",    "TYP", "DSF", "",    "LVL", "COL", "STY",
                                        "WGT", "FON", "CEL", "TXT", "",    "BEM", "TEM"};
    static const int32_t kLayout1[14][2] = {{0, 0},   {1, 3},   {5, 14},  {17, 19}, {21, 22},
                                            {24, 26}, {28, 28}, {30, 31}, {33, 35}, {37, 42},
                                            {44, 50}, {52, 58}, {60, 78}, {80, 82}};
    static const int32_t kLayout6[14][2] = {{0, 0},   {1, 6},   {8, 17},  {20, 22}, {24, 25},
                                            {27, 29}, {31, 31}, {33, 34}, {36, 38}, {40, 45},
                                            {47, 53}, {55, 61}, {63, 81}, {83, 85}};
    CodeLayout& l = layout();
    l = CodeLayout{};
    std::string line;
    while (lib().units.read_line(unit, line) == ReadStatus::Ok) {
        line = padded(line, 132);
        if (line.find("V6") != std::string::npos) l.version = 6;
        if (line[0] != '!') continue;
        l.keywords = true;
        for (int j = 1; j <= 13; ++j) {
            if (!*kKeywords[j] || line.compare(1, 3, kKeywords[j]) != 0) continue;
            int32_t v = 0, p = 1, st = 0;
            rditas_(CText(line.substr(5, 3)), v, p, st);
            l.start[j] = v;
            p = 1;
            rditas_(CText(line.substr(9, 3)), v, p, st);
            l.end[j] = v;
            l.present[j] = true;
        }
    }
    lib().units.rewind(unit);
    if (!l.keywords) {
        for (int j = 1; j <= 13; ++j) {
            l.start[j] = l.version == 6 ? kLayout6[j][0] : kLayout1[j][0];
            l.end[j] = l.version == 6 ? kLayout6[j][1] : kLayout1[j][1];
            l.present[j] = true;
        }
    }
}

int32_t read_code_row(CText line_in, CodeRow& row) {
    const CodeLayout& l = layout();
    const std::string line = padded(line_in.view(), 132);
    auto piece = [&](int j) -> std::string {
        const int32_t a = l.start[j], b = l.end[j];
        if (a < 1 || b > 132 || a > b) return {};
        return line.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
    };
    auto text_field = [&](int j, char* out, int32_t width) {
        const std::string p = piece(j);
        int32_t pos = 1, st = 0;
        rdatas_(CText(p), Text(out, width), pos, st);
    };
    auto int_field = [&](int j, int32_t keep_missing) {
        const std::string p = piece(j);
        int32_t v = 0, pos = 1, st = 0;
        rditas_(CText(p), v, pos, st);
        return v == -999 ? keep_missing : v;
    };
    auto size_field = [&](int j) {
        const std::string p = piece(j);
        double v = 0;
        int32_t pos = 1, st = 0;
        rdrtas_(CText(p), v, pos, st);
        return st == 0 ? static_cast<int32_t>(v * 100) : 100;
    };
    if (l.keywords ? line[0] != '*' : line.compare(0, 3, "999") == 0) return 1;
    if (l.present[1]) {
        text_field(1, row.code, 10);
        const std::string_view c(row.code, 10);
        if (same_text(c, "") || same_text(c, "0")) return 1;
    }
    if (l.present[2]) {
        if (l.keywords) {
            char t[10];
            text_field(2, t, 10);
            const std::string_view v(t, 10);
            if (v.find("%K") != std::string_view::npos) {
                Text(row.dsfl_key, 2).assign(v.substr(2, 2));
                Text(row.dsfl_extra, 7).assign(v.substr(6, 4));
            } else {
                Text(row.dsfl_key, 2).assign(std::string(1, t[1]));
                Text(row.dsfl_extra, 7).assign(v.substr(2, 7));
            }
        } else {
            const std::size_t k = l.version == 6 ? 7 : 4;
            Text(row.dsfl_key, 2).assign(std::string_view(line).substr(k, 2));
            Text(row.dsfl_extra, 7).assign(std::string_view(line).substr(k + 3, 7));
        }
    }
    int32_t* ints[6] = {&row.accuracy, &row.level, &row.colour, &row.line_style, &row.line_weight, &row.font};
    for (int j = 3; j <= 8; ++j)
        if (l.present[j]) *ints[j - 3] = int_field(j, j == 7 ? -999 : 0);
    if (l.present[9]) text_field(9, row.cell, 6);
    if (l.present[10]) row.text_height = size_field(10);
    row.text_width = l.present[11] ? size_field(11) : row.text_height;
    if (l.present[12]) Text(row.description, 40).assign(piece(12));
    if (l.present[13]) text_field(13, row.theme, 3);
    return 0;
}

void listing_line(CText text) {
    std::string line(text.view());
    wrres_(Text(line), 0, lib().res2.page_length);
}

} // namespace kvp::conv
