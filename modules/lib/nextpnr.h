// The point number that follows a given one: its text prefix kept, its trailing whole number
// increased by 1.
#pragma once

#include "modules/lib/text.h"

namespace kvp::modlib {

// Uses the first 12 characters of `previous` and writes 12 characters of `next` (as many as
// it holds). A number that begins with digits gives the next whole number (12.5 gives 13); a
// prefix keeps what precedes the trailing digits, a sign included (K-5 gives K-6, P7 gives
// P8); without trailing digits 1 is appended (A gives A1, blank gives 1). When the result
// does not fit 12 characters the number comes back unchanged.
void nextpnr_(CText previous, Text next);

} // namespace kvp::modlib
