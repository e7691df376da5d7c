// The code table as the design-file conversions use it: a row ties a code to a level,
// colour, weight, line style, font, cell (or font symbol) name, text size and theme. The
// special rows "***" (the default), "PKT", "KOT", "KOD" and "OPR" (point texts) are kept
// apart; the themes name the design files a run writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvp::mst {

struct CodeRow {
    std::string code; // 10, blank-padded
    int32_t level = 63, colour = 0, weight = 0, style = 0, font = 0;
    std::string cell = "-";                      // 6; "-" none
    int32_t text_height = 100, text_width = 100; // scaled by the settings' size factors
    std::string theme = "DGN";
};

inline constexpr std::size_t kMaxCodeRows = 999;
inline constexpr std::size_t kMaxThemes = 10;

class CodeTable {
  public:
    // read_tab_: loads the table open on `unit` (rows of code "999" skipped, ordinary codes
    // offered to the catalogue filter under "IGRTABEL"); with `themes` the theme list is
    // built. A default row is added when the table has no "***" row.
    void load(int32_t unit, bool themes);
    // Only the default row (no code table).
    void defaults();

    // The first row of a base code (10), or the default row.
    const CodeRow& of_code(const std::string& base) const;
    // A special row ("PKT", "KOT", "KOD", "OPR"), when the table has it.
    const CodeRow* special(const std::string& name) const;
    // get_code_: the first row whose symbology equals the element's and whose cell name
    // equals `cell` (or is "-").
    const CodeRow* match(int32_t level, int32_t colour, int32_t weight, int32_t style, int32_t font,
                         const std::string& cell) const;
    // The first row of a font symbol: the font and the character as cell name.
    const CodeRow* font_symbol(int32_t font, char symbol) const;
    // Appends a row made for an element (no code table): its code numbered by the code length
    // (setting 11). Empty when the table is full.
    const CodeRow* create(const CodeRow& symbology, int32_t code_length);

    // The theme index of a row (0 = the main file); -1 when its theme got no file.
    int32_t theme_of(const CodeRow& row) const;
    const std::vector<std::string>& themes() const { return themes_; }
    std::size_t size() const { return rows_.size(); }

  private:
    std::vector<CodeRow> rows_;
    std::optional<std::size_t> default_;
    std::vector<std::pair<std::string, std::size_t>> special_;
    std::vector<std::string> themes_{"DGN"};
    bool full_reported_ = false;
};

// Danish letters of a text by setting 115: towards the design file (`to_design`) or back.
void convert_letters(std::string& text, char setting, bool to_design);

} // namespace kvp::mst
