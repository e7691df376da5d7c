#pragma once
// Time in the transfers is counted in the instruments' ticks: 18.2 a second.
#include <cstdint>

namespace kvp::comm {

// Whole seconds as ticks, in integer arithmetic (10 s = 182 ticks).
constexpr int TicksFromSeconds(int seconds) {
    return static_cast<int>(static_cast<int64_t>(seconds) * 1675 / 92);
}
// Ticks as milliseconds (182 ticks = 10000 ms).
constexpr int TicksToMs(int ticks) {
    return static_cast<int>(static_cast<int64_t>(ticks) * 10000 / 182);
}

static_assert(TicksFromSeconds(10) == 182);
static_assert(TicksToMs(182) == 10000);

} // namespace kvp::comm
