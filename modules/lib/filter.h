// The catalogue filter: ranges of point numbers and of base codes that a point must lie in
// (both with "OG", one of them with "ELLER"; setting 145), while `filter_on_read` is yes.
//
// Point numbers and codes compare as the suite writes them, left-aligned digit strings of
// varying length: a longer text is the larger, texts of one length compare character by
// character, so 150 lies in 100>200 and 1500 does not. The ranges (20 of each kind) are kept
// from one module call to the next until `setfil_` or `setfil2_` changes them.
//
// Filter files: record lines "47 " with a point number or "first>last", "48 " with a code
// or a code range; lines of other types are skipped.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// rejected -1 when the point is filtered out, 0 when it passes. The code is split by the
// code system (and left-aligned in place) when there are code ranges.
int32_t filter_(CText point_number, Text code, int32_t& rejected);

// The filter dialogue on the console; with the console of the module libraries it clears the
// ranges (when the filter is on) and answers status 0, so every point passes.
int32_t setfil_(int32_t& status);

// Loads the ranges of a filter file and switches the filter on. status 0 loaded (or the name
// is "-": nothing changes), 1 the file could not be opened (the filter is then off and no
// file is made), 2 the file is faulty (a read error, or more than 20 ranges of a kind; the
// ranges read before stay).
int32_t setfil2_(CText file_name, int32_t& status);

// Writes the ranges to the open unit as a filter file; status 0 written, 1 a write failed.
// Nothing is written while the filter is off.
int32_t wr_filter_(int32_t unit, int32_t& status);

} // namespace kvp::modlib
