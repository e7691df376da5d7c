// The reference catalogue: up to 5000 points of a second catalogue held in memory (`ref1`,
// `ref2`), each passed through the catalogue filter as it is stored. The number of entries
// in use is the caller's count. Coordinates (first, second, height) in metres as the point
// records hold them (exchanged on reading when `swap_axes` is 1), -999.999 when missing.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Appends the point records of the catalogue open on `unit` after the first `count`
// entries; count ends as the number of entries in use. A read error ("Fejl i format af
// katalog ! ") or a full table ("Der er indlæst for mange punkter !") is reported and ends
// the loading.
int32_t lref_(int32_t unit, int32_t& count);

// The first of entries 1 to count whose point number equals `point_number` (12 characters,
// blanks included): its coordinates, status 0. Not found: status 2, the coordinates left as
// they were, and "<label>, punktnr : <number>" reported unless the label begins "INGEN".
int32_t fpunkt_(CText point_number, int32_t count, CText label, double& first, double& second, double& height,
                int32_t& status);

} // namespace kvp::modlib
