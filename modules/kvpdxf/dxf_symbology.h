// Symbology of the catalogue-to-DXF writer: the code rows loaded from the project's code
// table (level, colour, line style, font, text sizes per base code, with the special rows
// "***" for unknown codes, "PKT" for point-number texts and "KOT" for height texts), and the
// level file that names the layers.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kvp::dxf {

struct Symbology {
    int32_t level = 1;
    int32_t colour = 7;
    int32_t line_style = 0;
    int32_t weight = 0;
    int32_t font = 0;
    int32_t text_height = 100; // hundredths, times the settings' text-size factor
    int32_t text_width = 100;
};

// Row numbers of the special codes.
inline constexpr int32_t kUnknownRow = 999;     // "***"
inline constexpr int32_t kPointNumberRow = 998; // "PKT"
inline constexpr int32_t kHeightRow = 997;      // "KOT"

class CodeRows {
  public:
    // Loads the code table open on `unit`. Ordinary rows are kept when their code passes the
    // catalogue filter under the name "IGRTABEL"; at most 994 of them.
    void load(int32_t unit);
    // The defaults when no code table is named: every code level 1, colour 7, style 0;
    // point-number texts level 2.
    void defaults();

    bool has_table() const { return has_table_; }
    bool has_row(int32_t number) const;
    // The row of a base code (10 characters); the "***" row, or the defaults, for a code that
    // is not in the table.
    Symbology of_code(const std::string& base_code) const;
    Symbology row(int32_t number) const;

  private:
    bool has_table_ = false;
    std::unordered_map<std::string, int32_t> numbers_; // base code -> row number
    std::unordered_map<int32_t, Symbology> rows_;
};

// Level numbers and their layer names, in file order (at most 63).
class LevelTable {
  public:
    // Reads the level file open on `unit`: an integer and a 10-character name per line; a line
    // where either is missing is skipped.
    void load(int32_t unit);
    // The layer name of a level: its name in the table, else the level number.
    std::string layer(int32_t level) const;
    // The layers of the layer table: the file's entries, or "1" to "63" without a file.
    std::vector<std::string> layers() const;
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
    std::vector<std::pair<int32_t, std::string>> entries_;
};

// The DXF line type of a line style 0 to 8 ("CONTINUOUS" for any other).
const char* line_type(int32_t line_style);

} // namespace kvp::dxf
