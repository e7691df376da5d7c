// The coordinate listing of point catalogues: one line per point, the columns placed as a
// column-parameter file says, with the code's text from a code table.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::help {

struct PrintPointsFiles {
    std::string columns;    // 24 lines: print flag, first and last column of each of 8 columns
    std::string list_file;  // catalogue names, one a line
    std::string listing;
    std::string code_table; // may name a missing file
};

void print_points(int32_t catalogue_count, modlib::CText folder, const PrintPointsFiles& files);

} // namespace kvp::help
