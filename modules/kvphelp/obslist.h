// The observation listing: an observation catalogue's set-ups and their polar observations
// in the result listing, with each observation's horizontal distance and height difference.
#pragma once

#include <string>

#include "modules/lib/modlib.h"

namespace kvp::help {

// The listing name may end in "/APPEND" (grow the listing) or "/OW" (replace it).
void list_observations(modlib::CText folder, const std::string& catalogue, const std::string& listing);

} // namespace kvp::help
