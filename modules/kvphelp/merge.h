// The catalogue merge: two point catalogues into one, the points whose numbers occur more
// than once combined into one point and listed.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::help {

struct MergeFiles {
    std::string a, b, merged, listing; // b "-..." for no second catalogue
};

// listing_mode is the listing's open mode (2000 append, 1 rewrite an existing file, -1 create
// or replace); merge_mode 1 and 2 combine at the means, 3 takes each value from the first
// member that has it.
void merge_catalogues(int32_t listing_mode, int32_t merge_mode, modlib::CText folder, const MergeFiles& files);

} // namespace kvp::help
