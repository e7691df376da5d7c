// DSFL map file to catalogue: points, lines, areas and texts of a DSFL file become catalogue
// records, their codes translated through the DSFL code table.
#pragma once

#include <cstdint>

#include "modules/lib/modlib.h"

namespace kvp::conv::dsfl {

struct ImportOptions {
    int32_t result_mode = -1;   // 2000 appends to the listing
    bool directions = false;    // a direction point after each point with a rotation
    bool field_copy = false;    // %N, %R and %D fields into the catalogue
    bool control_database = false;
    int32_t start_value = 0;    // added to the running point count
    bool new_code_table = false;
    bool text_sizes = false;    // %TT5 gives the text height
    int32_t text_scale = 1000;
};

// Answers the number of database links made.
int32_t dsfl2kvp(const ImportOptions& options, modlib::CText folder, modlib::CText dsfl_file,
                 modlib::CText code_table, modlib::CText catalogue, modlib::CText result_file,
                 modlib::CText database_name, modlib::CText prefix);

} // namespace kvp::conv::dsfl
