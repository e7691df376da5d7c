// A code table made from a point catalogue: every distinct code of its point and text
// records with its count, the lines of an older table kept for the codes it has, and a
// listing of the codes.
#pragma once

#include <string>

#include "modules/lib/modlib.h"

namespace kvp::help {

struct NewCodeTableFiles {
    std::string catalogue;
    std::string new_table;
    std::string old_table; // "-" for none
    std::string listing;
};

void make_code_table(modlib::CText folder, const NewCodeTableFiles& files);

} // namespace kvp::help
