/*
 * Builds the lookups that turn a base code into its symbology and a level into a layer name. A
 * code leads first to a row number and then to the row, so the special rows can also be fetched
 * directly by their fixed numbers. Each load or defaults call replaces what was held before, and
 * lookups that find nothing fall back to default values instead of failing.
 */
#include "modules/kvpdxf/dxf_symbology.h"

#include <cmath>

#include "modules/kvpconv/libcalls.h"
#include "modules/kvpdxf/dxf_groups.h"
#include "modules/lib/modlib.h"

namespace kvp::dxf {

using namespace kvp::modlib;

namespace {

// Ordinary rows take numbers 1 to 994, which keeps them clear of the special numbers 995 to 999.
constexpr int32_t kMaxOrdinaryRows = 994;
constexpr std::size_t kMaxLevels = 63;

int32_t special_number(const std::string& code) {
    if (code == padded("***", 10)) return kUnknownRow;
    if (code == padded("PKT", 10)) return kPointNumberRow;
    if (code == padded("KOT", 10)) return kHeightRow;
    if (code == padded("KOD", 10)) return 996;
    if (code == padded("OPR", 10)) return 995;
    return 0;
}

// Rounds to the nearest whole hundredth: 125 at factor 1.5 is 187.5 and gives 188.
int32_t scaled_size(int32_t hundredths, double factor) {
    return static_cast<int32_t>(std::lround(hundredths * factor));
}

} // namespace

void CodeRows::defaults() {
    has_table_ = false;
    numbers_.clear();
    rows_.clear();
    Symbology point_numbers;
    point_numbers.level = 2;
    // Reached only through row(kPointNumberRow), since of_code answers without looking at the rows
    // when there is no table.
    rows_[kPointNumberRow] = point_numbers;
}

void CodeRows::load(int32_t unit) {
    has_table_ = true;
    numbers_.clear();
    rows_.clear();
    conv::init_code_table(unit);
    const Igr1& factors = lib().igr1;
    int32_t ordinary = 0;
    bool reported = false;
    std::string line;
    for (;;) {
        const ReadStatus rs = lib().units.read_line(unit, line);
        if (rs == ReadStatus::End) break;
        if (rs == ReadStatus::Error) continue; // a line that cannot be read is skipped
        line = padded(line, 132);
        conv::CodeRow row;
        if (conv::read_code_row(CText(line), row) != 0) continue;
        std::string code(row.code, 10);
        if (code == padded("999", 10)) continue;
        int32_t number = special_number(code);
        // Special rows pass neither the filter nor the limit.
        if (number == 0) {
            char c[10];
            Text(c).assign(code);
            if (conv::filtered_out(CText("IGRTABEL    "), Text(c))) continue;
            if (ordinary >= kMaxOrdinaryRows) {
                if (!reported) wrerr_("NB: Kodetabellen har mere end 994 koder, resten er sprunget over", 2);
                reported = true;
                // Reading goes on past the limit, because special rows may still follow.
                continue;
            }
            number = ++ordinary;
        }
        Symbology s;
        s.level = row.level;
        s.colour = row.colour;
        s.line_style = row.line_style;
        s.weight = row.line_weight;
        s.font = row.font;
        const double factor = row.font == 0 ? factors.setting_89 : factors.setting_90;
        s.text_height = scaled_size(row.text_height, factor);
        s.text_width = scaled_size(row.text_width, factor);
        // A repeated ordinary code has already used up a new number, but lookups keep leading to
        // its first row.
        numbers_.emplace(code, number); // the first row of a code counts
        rows_.emplace(number, s);
    }
}

bool CodeRows::has_row(int32_t number) const {
    return rows_.count(number) != 0;
}

Symbology CodeRows::row(int32_t number) const {
    const auto it = rows_.find(number);
    return it == rows_.end() ? Symbology{} : it->second;
}

Symbology CodeRows::of_code(const std::string& base_code) const {
    if (!has_table_) return Symbology{};
    const auto it = numbers_.find(padded(base_code, 10));
    // Without a "***" row the unknown number is not found either, and row() returns the defaults.
    return row(it == numbers_.end() ? kUnknownRow : it->second);
}

void LevelTable::load(int32_t unit) {
    loaded_ = true;
    entries_.clear();
    char line[80];
    while (lib().units.read_line(unit, Text(line)) == ReadStatus::Ok) {
        int32_t level = 0, position = 1, status = 0;
        rditas_(CText(line), level, position, status);
        if (status != kFieldTaken) continue;
        char name[10];
        // Continues at the position where the integer ended.
        rdatas_(CText(line), Text(name), position, status);
        if (status == kFieldNone) continue;
        // Tested only once a further valid entry is read, so a file with exactly 63 gives no
        // message.
        if (entries_.size() >= kMaxLevels) {
            wrerr_("NB: Niveaufilen har mere end 63 niveauer, resten er sprunget over", 2);
            break;
        }
        entries_.emplace_back(level, std::string(trim_right(std::string_view(name, 10))));
    }
}

std::string LevelTable::layer(int32_t level) const {
    // The first entry wins when a level is listed twice.
    for (const auto& [number, name] : entries_)
        if (number == level) return name;
    return left_int(level, 10);
}

std::vector<std::string> LevelTable::layers() const {
    std::vector<std::string> out;
    // A loaded file without valid entries gives an empty list, not the numbered layers.
    if (loaded_) {
        for (const auto& e : entries_)
            out.push_back(e.second);
    } else {
        for (int32_t level = 1; level <= 63; ++level)
            out.push_back(std::to_string(level));
    }
    return out;
}

const char* line_type(int32_t line_style) {
    static const char* kTypes[9] = {"CONTINUOUS", "DOT",    "HIDDEN", "DASHED", "DASHDOT",
                                    "PHANTOM",    "DIVIDE", "CENTER", "BORDER"};
    return line_style >= 0 && line_style <= 8 ? kTypes[line_style] : "CONTINUOUS";
}

} // namespace kvp::dxf
