// The catalogue sort: a point catalogue's points in one of five orders, its other records
// first in their own order.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::help {

// kind 1 number as a number, 2 number by length, 3 code by the code system, 4 code by length,
// 5 coordinates; any other kind copies the points unsorted.
void sort_catalogue(int32_t kind, modlib::CText folder, const std::string& input, const std::string& output);

} // namespace kvp::help
