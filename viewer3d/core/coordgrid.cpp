/*
 * Works out the grid's frame, its lines and the snapped target by plain arithmetic; a step that is
 * not above zero gives a zero frame, no lines or the value unchanged.
 */
#include "viewer3d/core/coordgrid.h"

#include <cmath>

namespace kvp::viewer3d {

GridFrame GridWorldFrame(double t1, double t2, double step) {
    const double h = step * gridIntervals * 0.5, m = 10 * step;
    GridFrame f;
    if (!(m > 0)) return f;
    // For t1 = 1234 and step 1, h is 25 and m is 10: low1 = 120 × 10 − 10 = 1190, high1 = 10 +
    // 1250 = 1260.
    f.low1 = std::trunc((t1 - h) / m) * m - m;
    f.low2 = std::trunc((t2 - h) / m) * m - m;
    f.high1 = m + m * std::trunc((t1 + h) / m);
    f.high2 = m + m * std::trunc((t2 + h) / m);
    return f;
}

std::vector<GridLine> GridLineFamily(double low, double high, double step, int& budget) {
    std::vector<GridLine> lines;
    if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high)) return lines;
    for (int k = 0; budget > 0; ++k) {
        const double at = low + k * step;
        lines.push_back({at, k % 10 == 0});
        --budget;
        // The half step absorbs rounding in low + k × step, which could otherwise add a line past
        // high.
        if (at > high - step / 2) break;
    }
    return lines;
}

double SnapToGrid(double value, double step) {
    if (!(step > 0)) return value;
    return std::nearbyint(value / step) * step;
}

} // namespace kvp::viewer3d
