// The routines of the module library's settings, file, filter, code and listing layer as the
// conversion modules call them, one small function each, so that the modules read the same
// whichever way the library provides them.
#pragma once

#include <cstdint>

#include "modules/lib/modlib.h"

namespace kvp::conv {

using modlib::CText;
using modlib::Text;

// getpar_: every setting to its default, then the project's tovr.par and tovr.adm from
// `folder`; clears the error silence and the point's additional values.
void load_settings(CText folder);

// opfile_: opens `name` on `unit` by the open mode (1 existing, 0 new, -1 old or new from its
// start, 2000 append; a "/OW" or "/APPEND" suffix of the name is cut, "/APPEND" appends) and
// the file kind. Answers the status: 0 open (or a name "-": nothing opened), 1 a new file
// exists, 2 already open, 3 missing, 4 not usable or the open failed.
int32_t open_file(int32_t unit, CText name, int32_t mode, int32_t kind);

// setfil_: the point filter of a run without criteria (every point passes).
void filter_without_criteria();
// setfil2_: the point filter from the filter file the shell wrote; answers its status
// (0 loaded, 1 not opened: the filter is off, 2 faulty).
int32_t load_filter_file(CText name);
// filter_: true when the point is filtered out. `code` may be left-aligned in place.
bool filtered_out(CText point_number, Text code);

// findkod_: splits a point code (10) into its base code (10) and geometry digit by the code
// system; answers 0 when split, 1 when the code does not fit. `code` is left-aligned in place.
int32_t split_code(Text code, Text base, int32_t& digit);
// dankod_: forms the point code (10) of a base code and a geometry digit; in a code system
// that forms no codes, `code` is left as it was.
void form_code(Text code, CText base, int32_t digit);

// One row of a code table.
struct CodeRow {
    char code[10];
    char dsfl_key[2];
    char dsfl_extra[7];
    int32_t accuracy = 0, level = 0, colour = 0, line_style = 0, line_weight = 0, font = 0;
    char cell[6];
    int32_t text_height = 100, text_width = 100; // hundredths
    char description[40];
    char theme[3];
    CodeRow();
};
// init_code_tab_: finds the layout of the code table open on `unit` and rewinds it.
void init_code_table(int32_t unit);
// rcode_: one line (132) of the code table; answers 0 for a code row, 1 for any other line.
int32_t read_code_row(CText line, CodeRow& row);

// wrres_: one line of the module's result listing, when a listing is open.
void listing_line(CText text);

} // namespace kvp::conv
