/*
 * Holds the rows that tie codes to symbology and looks them up by code, by symbology or by font
 * character. Either load or defaults must run before of_code, which relies on a default row being
 * present; create then appends rows made during a run. The rows sit in one growing vector, so the
 * default and special rows are remembered by index, and a row pointer handed out holds only until
 * the next row is added. convert_letters stands apart and exchanges single bytes of a text.
 */
#include "modules/kvpmst/mst_codes.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "modules/kvpconv/libcalls.h"
#include "modules/lib/modlib.h"

namespace kvp::mst {

using namespace kvp::modlib;

namespace {

bool is_special(const std::string& code) {
    for (const char* s : {"PKT", "KOT", "KOD", "OPR"})
        if (code == padded(s, 10)) return true;
    return false;
}

// The table's sizes come in hundredths; a row holds them whole (centimetres, or percent of a
// cell's library size).
int32_t scaled(int32_t hundredths, double factor) {
    // The integer division drops the fraction, and a size below one whole unit counts as 100. With
    // factor 1.5, 250 becomes 2 and then 3, while 50 becomes 0, is taken as 100 and gives 150. A
    // result of 0 is lifted to 1, so 150 with factor 0.5 gives 1.
    const int32_t size = hundredths / 100;
    const int32_t v = static_cast<int32_t>(std::trunc((size == 0 ? 100 : size) * factor));
    return v == 0 ? 1 : v;
}

// Blank names and a padded "-" both become the bare "-", which lets the other methods test for "no
// cell" with one plain comparison. Other names keep their six characters, blanks included.
std::string cell_of(const char* c) {
    const std::string s(c, 6);
    const std::string_view t = trim_right(s);
    return t.empty() || t == "-" ? std::string("-") : s;
}

} // namespace

void CodeTable::defaults() {
    rows_.clear();
    special_.clear();
    themes_ = {"DGN"};
    CodeRow d;
    d.code = std::string(10, ' ');
    d.font = 1;
    rows_.push_back(d);
    default_ = 0;
}

void CodeTable::load(int32_t unit, bool themes) {
    rows_.clear();
    special_.clear();
    default_.reset();
    themes_ = {"DGN"};
    conv::init_code_table(unit);
    const Igr1& factors = lib().igr1;
    bool too_many_themes = false;
    std::string line;
    for (;;) {
        const ReadStatus rs = lib().units.read_line(unit, line);
        if (rs == ReadStatus::End) break;
        if (rs == ReadStatus::Error) continue;
        line = padded(line, 132);
        conv::CodeRow r;
        if (conv::read_code_row(CText(line), r) != 0) continue;
        std::string code(r.code, 10);
        if (code == padded("999", 10)) continue;
        const bool dflt = code == padded("***", 10);
        if (!dflt && !is_special(code)) {
            // The filter works on a copy, so the row keeps the code as it was read whatever
            // happens to this buffer.
            char c[10];
            Text(c).assign(code);
            if (conv::filtered_out(CText("IGRTABEL    "), Text(c))) continue;
        }
        if (rows_.size() >= kMaxCodeRows) {
            if (!full_reported_)
                wrerr_("NB: Kodetabellen har mere end 999 koder, resten er sprunget over", 2);
            full_reported_ = true;
            break;
        }
        CodeRow row;
        row.code = code;
        row.level = r.level;
        row.colour = r.colour;
        row.weight = r.line_weight;
        row.style = r.line_style;
        row.font = r.font;
        row.cell = cell_of(r.cell);
        // Rows with a font hold text sizes and rows without one hold cell sizes, so each sort has
        // its own factor.
        const double factor = r.font != 0 ? factors.setting_90 : factors.setting_89;
        row.text_height = scaled(r.text_height, factor);
        row.text_width = scaled(r.text_width, factor);
        std::string theme = std::string(trim_right(std::string_view(r.theme, 3)));
        row.theme = theme.empty() ? "DGN" : padded(theme, 3);
        // The default and special rows add no theme. If no ordinary row shares theirs, theme_of
        // returns -1 for them.
        if (themes && !dflt && !is_special(code)) {
            bool known = false;
            for (const auto& t : themes_)
                known = known || t == row.theme;
            if (!known) {
                if (themes_.size() < kMaxThemes) {
                    themes_.push_back(row.theme);
                } else if (!too_many_themes) {
                    wrerr_("Der er angivet for mange tema filer i kodetabel!", 1);
                    too_many_themes = true;
                }
            }
        }
        // The first "***" row wins; later ones stay in the table as plain rows.
        if (dflt && !default_) default_ = rows_.size();
        if (is_special(code)) special_.emplace_back(code, rows_.size());
        rows_.push_back(row);
    }
    // This also runs after the loop stopped at a full table, so 999 rows without a "***" row end
    // as 1000.
    if (!default_) {
        CodeRow d;
        d.code = std::string(10, ' ');
        d.font = 1;
        default_ = rows_.size();
        rows_.push_back(d);
    }
}

const CodeRow& CodeTable::of_code(const std::string& base) const {
    const std::string key = padded(base, 10);
    for (const CodeRow& r : rows_)
        if (r.code == key) return r;
    return rows_[*default_];
}

const CodeRow* CodeTable::special(const std::string& name) const {
    for (const auto& [code, index] : special_)
        if (code == padded(name, 10)) return &rows_[index];
    return nullptr;
}

const CodeRow* CodeTable::match(int32_t level, int32_t colour, int32_t weight, int32_t style, int32_t font,
                                const std::string& cell) const {
    const std::string want = padded(cell, 6);
    for (const CodeRow& r : rows_) {
        // The default row is passed over so that an element without a row of its own yields null
        // and the caller can tell the two cases apart. Among the rest the first hit wins, so a row
        // with cell "-" placed early hides a later row that names the cell.
        if (default_ && &r == &rows_[*default_]) continue;
        if (r.level == level && r.colour == colour && r.weight == weight && r.style == style &&
            r.font == font && (r.cell == "-" || padded(r.cell, 6) == want))
            return &r;
    }
    return nullptr;
}

const CodeRow* CodeTable::font_symbol(int32_t font, char symbol) const {
    // The character must stand alone in the cell name: "A" followed by blanks matches 'A', "AB"
    // does not. Font 0 matches nothing.
    for (const CodeRow& r : rows_)
        if (r.font == font && font != 0 && r.cell != "-" && r.cell[0] == symbol &&
            trim_right(r.cell.substr(1)).empty())
            return &r;
    return nullptr;
}

const CodeRow* CodeTable::create(const CodeRow& symbology, int32_t code_length) {
    if (rows_.size() >= kMaxCodeRows) {
        if (!full_reported_) wrerr_("NB: Kodetabellen har mere end 999 koder, der dannes ikke flere", 2);
        full_reported_ = true;
        return nullptr;
    }
    // Numbered among the rows made in this run (the default row is not one of them).
    int32_t n = static_cast<int32_t>(rows_.size()) + (default_ ? 0 : 1);
    // The base gives the number as many digits as the code length asks for. With only the default
    // row present n is 1, so length 1 gives 1, length 2 gives 11 and other lengths give 101.
    const int32_t base = code_length == 1 ? 0 : code_length == 2 ? 10 : 100;
    CodeRow r = symbology;
    char number[16];
    std::snprintf(number, sizeof number, "%3d", n + base);
    r.code = padded(number, 10);
    rows_.push_back(r);
    return &rows_.back();
}

int32_t CodeTable::theme_of(const CodeRow& row) const {
    for (std::size_t k = 0; k < themes_.size(); ++k)
        if (themes_[k] == row.theme) return static_cast<int32_t>(k);
    return -1;
}

// The three tables run in parallel: position k is the same letter in each, so an entry may only be
// moved in all of them together. A setting other than '1', '2' or '3' leaves the text as it is.
void convert_letters(std::string& text, char setting, bool to_design) {
    static constexpr std::array<unsigned char, 6> kDos = {145, 155, 134, 146, 157, 143};
    static constexpr std::array<unsigned char, 6> kWin = {230, 248, 229, 198, 216, 197};
    static constexpr std::array<unsigned char, 6> kSeven = {123, 124, 125, 91, 92, 93};
    const std::array<unsigned char, 6>*from = nullptr, *to = nullptr;
    switch (setting) {
    case '1':
        from = &kDos, to = &kWin;
        break;
    case '2':
        from = &kDos, to = &kSeven;
        break;
    case '3':
        from = &kWin, to = &kSeven;
        break;
    default:
        return;
    }
    // The pairs above are written for the way to the design file; the way back uses the same pair
    // exchanged.
    if (!to_design) std::swap(from, to);
    for (char& c : text)
        for (std::size_t k = 0; k < 6; ++k)
            if (static_cast<unsigned char>(c) == (*from)[k]) {
                c = static_cast<char>((*to)[k]);
                break;
            }
}

} // namespace kvp::mst
