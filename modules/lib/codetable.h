// Code tables: one row per point or line code with its symbology, DSFL key, description and
// theme, in one of three layouts: the older fixed columns (3-column codes), the current fixed
// columns (6-column codes, marked by "V6" in a line of the file) and a keyword layout whose
// lines "!KEY first last" give the columns of each field (code rows then begin with "*").
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Scans the code table open on `unit` for its layout (`cod1`, `column_present`) and rewinds it.
int32_t init_code_tab_(int32_t unit);

// Takes the columns of field `field` (1 to 13) from a keyword line: its columns 6-8 the first
// column, 10-12 the last; the field is then read.
int32_t get_col_(int32_t field, CText keyword_line);

// Takes the fields of one code-table line (132 columns) by the layout of the last
// `init_code_tab_`. status 0: a code row was read; 1: the line is no code row (the outputs
// are then partly set or left). Texts are written at their fixed widths (code 10, DSFL key 2,
// DSFL extra 7, cell 6, description 40, theme 3), cut to the caller's where it is shorter;
// text sizes are in hundredths. A field the layout does not hold leaves its output as it was.
int32_t rcode_(CText line, Text code, Text dsfl_key, Text dsfl_extra, int32_t& accuracy, int32_t& level,
               int32_t& colour, int32_t& line_style, int32_t& line_weight, int32_t& font, Text cell,
               int32_t& text_height, int32_t& text_width, Text description, Text theme, int32_t& status);

} // namespace kvp::modlib
