// The result listing: the paged text file in which a module tells what it did.
//
// The module opens the listing on `res2.listing_unit`, sets `listing_open` to 1, `page_number`
// to 0 and `line_number` to 1, and writes every line through `wrres_`, which starts a page
// (page break, header) when the line would not fit. Paging follows `header_and_page_break`:
// "JA " a full header on every page, "S1 " a full header on page 1 and a short one after,
// "NEJ" no pages. Paper widths "72 ", "80 " and "132" (any other value as 132).
#pragma once

#include <cstdint>
#include <string_view>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Writes the line (its Danish DOS letters converted in place) up to its last non-blank
// character; `spacing` 1 adds an empty line. `room` is the number of lines the page holds
// for this line: `page_length` for an ordinary line, less to keep a block together, 0 or 1
// to start a new page now. Nothing happens while `listing_open` is 0.
int32_t wrres_(Text line, int32_t spacing, int32_t room);
// answer 1 when a line written now with this room would start a new page, else 0.
int32_t chk_sideskift_(int32_t& answer, int32_t room);
// Prepares the page header lines from the settings and the administration texts.
int32_t filhead_();
// Empties the catalogue table and lets `opfile_` record the files that follow.
int32_t inikat_();
// Writes the catalogue table (" Katalog oversigt:", one line per file, a blank line).
int32_t wrkata_();
// Ends the listing with a page break when `end_with_page_break` is "JA ".
int32_t close_ref_();

// The label of a file kind 1 to 10 in the catalogue table ("Punktkatalog"), blank-padded to
// 20 characters; blanks for any other kind.
std::string_view catalogue_label(int32_t kind);

} // namespace kvp::modlib
