// The DSFL map format shared by its reader and writer: cutting a line into code words and
// values, the justification and rotation mappings, and the code table rows in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/kvpconv/libcalls.h"

namespace kvp::conv::dsfl {

// Columns of a DSFL line that the reader sees.
inline constexpr int kLineWidth = 80;
// Rows a code table may hold (the writer's marks and the reader's table alike).
inline constexpr int kMaxCodeRows = 999;

// A DSFL line padded or cut to 80 columns.
std::string dsfl_line(std::string_view raw);

// The next code word of `line` from the 0-based `pos`: the characters after the next "%" (blanks
// after it skipped) up to a blank, comma, "%" or column 80. Answers false when no "%" is left;
// a "%" with only blanks after it gives an empty word. `pos` is left after the word.
bool next_code_word(const std::string& line, int& pos, std::string& word);

// What the next value token of a line is.
enum class Token { UsedUp, Number, Dash, Other };
// Skips blanks, commas and tabs from `pos` and looks at the token there without taking it.
Token peek_token(const std::string& line, int& pos);
// Takes the number (or lone dash: `value` missing) at `pos`; call after peek_token answered
// Number or Dash.
void take_number(const std::string& line, int& pos, Token kind, double& value);
// Takes a word value (up to a blank, comma or tab).
std::string take_word(const std::string& line, int& pos);
// The text of a field (%N, %R, %D): from `pos` to the next "%" or column 80, leading blanks
// removed, trailing ones kept off.
std::string field_text(const std::string& line, int pos);

// DSFL justification digit to the catalogue's justification, and back; others pass unchanged.
int32_t justification_from_dsfl(int32_t digit);
int32_t justification_to_dsfl(int32_t justification);
// %VV gon to the catalogue rotation in degrees, and the catalogue rotation to %VV.
double rotation_from_gon(double gon);
int32_t gon_from_rotation(double degrees);

// One row of a DSFL code table with the dash that marks a blank field taken off.
struct Row {
    CodeRow fields;
    std::string code, key, extra; // trimmed; "D" rows have key "D"
};
// Reads the rows of the code table open on `unit` (its layout first); answers false on a
// read error. Rows past 999 are not kept and `overflow` tells so.
bool load_rows(int32_t unit, std::vector<Row>& rows, bool& overflow);
// The trimmed text of a fixed field, a lone "-" counting as blank.
std::string field_value(std::string_view field);

} // namespace kvp::conv::dsfl
