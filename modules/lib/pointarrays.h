// The network point table's reordering: an entry copied into another slot, the table sorted
// by point number in its two groups, and the two groups exchanged. An entry is every field
// of its index in `ref1`, `ref2`, the point-list coordinates of `ph1`, `netr8` and the two
// per-entry fields of `neti1`.
#pragma once

#include <cstdint>

namespace kvp::modlib {

// Copies entry `from` into slot `to` (1-based); `unused` is not read. Slots outside the table
// are left alone.
void movpkt_(int32_t& to, int32_t& from, int32_t& unused);

// Sorts entries 1 to N (`first_group_count`) and N + 1 to M (`entry_count`) each by number
// length, then number; the first group's entries flagged 1 in `move_to_end` go to its end
// (flag 2) and `first_group_kept` counts the others. Slot M + 1 is scratch, so M may be at
// most 4999: a larger M, or N outside 0 to M, is refused with a message and nothing moves.
void sortp_(int32_t& passed_on);

// Puts entries a + 1 to a + b in front of entries 1 to a, each group in its order. Counts that
// do not fit the table are refused with a message.
void ofasny_(int32_t& a, int32_t& b);

} // namespace kvp::modlib
