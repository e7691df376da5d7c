#pragma once
// The coordinate grid around the target ("Grid-net"): its frame at round multiples of ten
// intervals, the lines of each family with every tenth one major, and the snap of the target to
// the nearest grid crossing. World coordinates throughout; the scene is a linear image of them,
// so the lines and their count are the same there.
#include <vector>

namespace kvp::viewer3d {

// Intervals across the grid, centred on the target.
inline constexpr int gridIntervals = 50;
// The most lines the grid holds.
inline constexpr int maxGridLines = 2100;

struct GridFrame {
    double low1 = 0, low2 = 0;   // lower corner: first and second world coordinate
    double high1 = 0, high2 = 0; // upper corner
};
// With h = step × 50 / 2 and M = 10 × step: lower Int((t − h) / M) × M − M, upper
// M + M × Int((t + h) / M), for each of the target's two coordinates (Int toward zero).
GridFrame GridWorldFrame(double target1, double target2, double step);

struct GridLine {
    double at = 0;     // the coordinate the line keeps
    bool major = false; // every tenth from the first
};
// The lines from low to high at step intervals, the last at high; budget counts down the lines
// left and ends the family when it reaches 0.
std::vector<GridLine> GridLineFamily(double low, double high, double step, int& budget);

// A coordinate snapped to the nearest multiple of step, halves to the even multiple.
double SnapToGrid(double value, double step);

} // namespace kvp::viewer3d
