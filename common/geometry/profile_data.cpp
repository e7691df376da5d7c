/*
 * Picks round grid spacings for a height profile and the height where its horizontal lines begin.
 * Both step functions look up a tenth of their argument through stepFor, in tables of rising
 * bounds with a fixed largest step beyond them. profileGridStart needs a step that is already
 * chosen.
 */
#include "common/geometry/profile_data.h"

#include <array>
#include <cmath>
#include <utility>

namespace kvp {

namespace {

// (bound, step) pairs: the first bound above v gives the step. The bound of step 20 is 20, not
// 25, so that a tenth of 20..25 gets 50: files and screens made before rely on that picture.
template <std::size_t N>
double stepFor(double v, const std::array<std::pair<double, double>, N>& table, double last) {
    // The bounds must rise, since the first hit wins. A value equal to a bound goes on to the next
    // row: 15 gives 20, not 10.
    for (const auto& [bound, step] : table)
        if (v < bound) return step;
    return last;
}

} // namespace

double profileHeightStep(double range) {
    static const std::array<std::pair<double, double>, 12> table{{{0.15, 0.1},
                                                                  {0.25, 0.2},
                                                                  {0.75, 0.5},
                                                                  {1.5, 1},
                                                                  {2.5, 2},
                                                                  {7.5, 5},
                                                                  {15, 10},
                                                                  {20, 20},
                                                                  {75, 50},
                                                                  {150, 100},
                                                                  {250, 200},
                                                                  {750, 500}}};
    // A range of 37 gives 3.7, below 7.5, so the step is 5. A range of 0 still gives 0.1, never a
    // zero step.
    return stepFor(range * 0.1, table, 1000);
}

double profileChainageStep(double length) {
    static const std::array<std::pair<double, double>, 12> table{{{1.5, 1},
                                                                  {2.5, 2},
                                                                  {7.5, 5},
                                                                  {15, 10},
                                                                  {20, 20},
                                                                  {75, 50},
                                                                  {150, 100},
                                                                  {250, 200},
                                                                  {750, 500},
                                                                  {1500, 1000},
                                                                  {2500, 2000},
                                                                  {7500, 5000}}};
    return stepFor(length * 0.1, table, 10000);
}

// Takes the remainder off min, so step must not be 0. 12.7 with step 5 gives 12.7 − 2.7 = 10; −3
// gives 0, which lies above min.
double profileGridStart(double min, double step) { return min - (min - step * std::trunc(min / step)); }

} // namespace kvp
