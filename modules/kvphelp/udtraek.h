// The extraction of points: the point records of up to five catalogues that lie inside a
// coordinate window and match point-number and code ranges, copied into a new catalogue
// with an optional number prefix, coordinate shift and new origin.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::help {

// Whether `value` lies in the range `from`>`to` by the rule of the extraction (lengths first,
// then character order); both sides equal ask for the value itself.
bool in_extraction_range(std::string_view value, std::string_view from, std::string_view to);

void extract_points(int32_t catalogue_count, modlib::CText folder, const std::string& list_file,
                    const std::string& parameter_file, const std::string& new_catalogue);

} // namespace kvp::help
