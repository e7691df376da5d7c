/*
 * Reads code tables in two passes: init_code_tab_ runs through the whole file once to settle the
 * layout, then rcode_ takes one row at a time by it. The layout lives in the shared library state
 * as a first and last column and a presence flag for each field, filled either from a fixed set or
 * by get_col_ from the keyword lines. rcode_ cuts each present field out as a text of its own
 * before reading it, so init_code_tab_ must have run on the same table first.
 */
#include "modules/lib/codetable.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "modules/lib/readers.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

// Lines are padded to this width before anything is cut from them; piece() relies on it for its
// column arithmetic.
constexpr int32_t kWidth = 132;
constexpr int kFields = 13;

using Columns = std::array<std::pair<int32_t, int32_t>, kFields>;
// Columns of fields 1 to 13 in the two fixed layouts.
constexpr Columns kLayout1 = {{{1, 3},
                               {5, 14},
                               {17, 19},
                               {21, 22},
                               {24, 26},
                               {28, 28},
                               {30, 31},
                               {33, 35},
                               {37, 42},
                               {44, 50},
                               {52, 58},
                               {60, 78},
                               {80, 82}}};
// The first field is three columns wider here, so every later field lies three columns further
// right than in kLayout1, such as field 13 at 83 to 85 instead of 80 to 82.
constexpr Columns kLayout6 = {{{1, 6},
                               {8, 17},
                               {20, 22},
                               {24, 25},
                               {27, 29},
                               {31, 31},
                               {33, 34},
                               {36, 38},
                               {40, 45},
                               {47, 53},
                               {55, 61},
                               {63, 81},
                               {83, 85}}};

// The keyword of each field that has one.
int32_t keyword_field(std::string_view keyword) {
    // Fields 3 and 11 have no keyword. In a keyword table the accuracy therefore stays as the
    // caller had it and the text width follows the height.
    static constexpr std::pair<std::string_view, int32_t> kKeywords[] = {
        {"TYP", 1}, {"DSF", 2}, {"LVL", 4},  {"COL", 5},  {"STY", 6}, {"WGT", 7},
        {"FON", 8}, {"CEL", 9}, {"TXT", 10}, {"BEM", 12}, {"TEM", 13}};
    for (const auto& [word, field] : kKeywords)
        if (keyword == word) return field;
    // 0 means an unknown word; init_code_tab_ then skips the line's columns but still counts the
    // table as a keyword table.
    return 0;
}

bool present(int32_t field) {
    return lib().igr4.column_present[static_cast<std::size_t>(field - 1)] == 1;
}

// The columns of a field as a text of their own; empty when they lie outside the line.
std::string piece(const std::string& line, int32_t field) {
    const Cod1& c = lib().cod1;
    const int32_t first = c.column_start[static_cast<std::size_t>(field - 1)];
    int32_t last = c.column_end[static_cast<std::size_t>(field - 1)];
    // A first column that is missing, outside the line or after the last one gives an empty piece,
    // so bad numbers in a keyword line cannot make substr fail.
    if (first < 1 || first > kWidth || first > last) return {};
    last = std::min(last, kWidth);
    return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::string text_field(const std::string& line, int32_t field, int32_t width) {
    std::string out(static_cast<std::size_t>(width), ' ');
    int32_t position = 1, status = 0;
    rdatas_(piece(line, field), Text(out), position, status);
    return out;
}

int32_t int_field(const std::string& line, int32_t field) {
    int32_t value = 0, position = 1, status = 0;
    // The reader sees only the field's own columns, so a blank field cannot pick up a number from
    // its neighbour.
    rditas_(piece(line, field), value, position, status);
    return value;
}

// A text size in hundredths, truncated toward zero; 100 when the field holds no usable number.
int32_t size_field(const std::string& line, int32_t field) {
    double value = 0.0;
    int32_t position = 1, status = 0;
    rdrtas_(piece(line, field), value, position, status);
    const double hundredths = value * 100.0;
    // The range is tested before the cast because converting a double that does not fit int32_t is
    // undefined. A field with 2.5 gives 250.
    if (status != kFieldTaken || !std::isfinite(hundredths) || std::fabs(hundredths) >= 2147483647.0)
        return 100;
    return static_cast<int32_t>(std::trunc(hundredths));
}

// Writes `value` into the first `width` columns of the caller's text (fewer if it is shorter).
void put(Text out, std::string_view value, int32_t width) {
    out.sub(1, width).assign(padded(value, static_cast<std::size_t>(width)));
}

} // namespace

int32_t get_col_(int32_t field, CText keyword_line) {
    // The state has room for 15 fields, though only 13 are in use.
    if (field < 1 || field > 15) return 0;
    LibState& s = lib();
    const std::string line = padded(keyword_line.view(), 12);
    int32_t position = 1, status = 0;
    // In "!TYP 001 010" columns 6 to 8 give 1 and columns 10 to 12 give 10. Each number is read
    // from a piece of its own, which is why `position` goes back to 1 in between.
    rditas_(line.substr(5, 3), s.cod1.column_start[static_cast<std::size_t>(field - 1)], position, status);
    position = 1;
    rditas_(line.substr(9, 3), s.cod1.column_end[static_cast<std::size_t>(field - 1)], position, status);
    s.igr4.column_present[static_cast<std::size_t>(field - 1)] = 1;
    return 0;
}

int32_t init_code_tab_(int32_t unit) {
    LibState& s = lib();
    s.cod1.keyword_layout = 0;
    s.cod1.layout_version = 1;
    // Flags left by an earlier table would otherwise let rcode_ read fields that this one does not
    // define.
    for (int j = 0; j < kFields; ++j)
        s.igr4.column_present[static_cast<std::size_t>(j)] = 0;
    std::string line;
    // The loop does not stop at the first match, so the marks may stand anywhere in the file, and
    // a keyword given twice keeps its last columns.
    while (s.units.read_line(unit, line) == ReadStatus::Ok) {
        line = padded(line, kWidth);
        if (line.find("V6") != std::string::npos) s.cod1.layout_version = 6;
        if (line[0] == '!') {
            s.cod1.keyword_layout = 1;
            if (const int32_t field = keyword_field(std::string_view(line).substr(1, 3)); field > 0)
                get_col_(field, line);
        }
    }
    s.units.rewind(unit);
    // Keyword lines win: the fixed columns are used only when no line began with "!", whatever
    // version was found.
    if (s.cod1.keyword_layout == 0) {
        const Columns& columns = s.cod1.layout_version == 6 ? kLayout6 : kLayout1;
        for (int j = 0; j < kFields; ++j) {
            const auto i = static_cast<std::size_t>(j);
            s.cod1.column_start[i] = columns[i].first;
            s.cod1.column_end[i] = columns[i].second;
            s.igr4.column_present[i] = 1;
        }
    }
    return 0;
}

int32_t rcode_(CText line_in, Text code, Text dsfl_key, Text dsfl_extra, int32_t& accuracy, int32_t& level,
               int32_t& colour, int32_t& line_style, int32_t& line_weight, int32_t& font, Text cell,
               int32_t& text_height, int32_t& text_width, Text description, Text theme, int32_t& status) {
    const Cod1& c = lib().cod1;
    const std::string line = padded(line_in.view(), kWidth);
    status = 0;
    // A keyword table marks its code rows with "*"; a fixed table takes every line except those
    // beginning with "999".
    if (c.keyword_layout == 1 ? line[0] != '*' : line.compare(0, 3, "999") == 0) {
        status = 1;
        return 0;
    }
    if (present(1)) {
        const std::string value = text_field(line, 1, 10);
        // The code is handed over before it is checked, so a row refused for a blank or "0" code
        // has still overwritten the caller's text.
        put(code, value, 10);
        if (trim_right(value).empty() || same_text(value, "0")) {
            status = 1;
            return 0;
        }
    }
    if (present(2)) {
        if (c.keyword_layout == 1) {
            const std::string t = text_field(line, 2, 10);
            // With "%K" in the field the key is its characters 3 and 4 and the extra part
            // characters 7 to 10; without it the key is character 2 and the extra part characters
            // 3 to 9.
            if (t.find("%K") != std::string::npos) {
                put(dsfl_key, t.substr(2, 2), 2);
                put(dsfl_extra, t.substr(6, 4), 7);
            } else {
                put(dsfl_key, t.substr(1, 1), 2);
                put(dsfl_extra, t.substr(2, 7), 7);
            }
        } else if (c.layout_version == 6) {
            // These positions are written out rather than taken from the layout tables, so a
            // change to field 2 there must be repeated here. The column between key and extra part
            // is passed over.
            put(dsfl_key, line.substr(7, 2), 2);
            put(dsfl_extra, line.substr(10, 7), 7);
        } else {
            put(dsfl_key, line.substr(4, 2), 2);
            put(dsfl_extra, line.substr(7, 7), 7);
        }
    }
    int32_t* numbers[6] = {&accuracy, &level, &colour, &line_style, &line_weight, &font};
    for (int32_t field = 3; field <= 8; ++field) {
        if (!present(field)) continue;
        int32_t v = int_field(line, field);
        // -999 stands for a field without a number.
        if (v == -999 && field != 7) v = 0; // a blank line weight stays missing
        *numbers[field - 3] = v;
    }
    if (present(9)) put(cell, text_field(line, 9, 6), 6);
    if (present(10)) text_height = size_field(line, 10);
    // Without a width field the text is as wide as it is high. The height must be set first; if
    // its field is absent too, the caller's own height is copied.
    text_width = present(11) ? size_field(line, 11) : text_height;
    // The description is copied column by column instead of through the field reader, then padded
    // to 40.
    if (present(12)) put(description, piece(line, 12), 40);
    if (present(13)) put(theme, text_field(line, 13, 3), 3);
    return 0;
}

} // namespace kvp::modlib
