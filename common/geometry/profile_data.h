#pragma once
// A height profile along a line as the profile window draws it: the line's vertices with their
// heights and chainages, the terrain samples in order of chainage, the marks where the line
// crosses other lines or passes near points, and the height range shown. The editor's profile
// command fills it; the window (common/dialogs/profilewindow.h) only draws it.
//
// Positions are internal axes (x = xp westward, y = yp northward), heights and chainages metres.
#include <cstdint>
#include <vector>

namespace kvp {

// The most samples, and the most marks, of one profile.
inline constexpr int profileTableCapacity = 1000000;
// The colour values of the marks (red, green, blue in the low three bytes, red lowest).
inline constexpr uint32_t profileCrossingColour = 255;     // red: another line crosses
inline constexpr uint32_t profileNearPointColour = 16711680; // blue: a single point nearby

struct ProfileVertex {
    double x = 0, y = 0, z = 0;
    double dist = 0; // chainage from the line's first vertex
};
struct ProfileSample {
    double x = 0, y = 0, z = 0;
    double vertexDist = 0; // chainage of the segment's first vertex
    double dist = 0;       // chainage of the sample
};
struct ProfileMark {
    double dist = 0;
    uint32_t colour = 0;
    double z = 0;
};

struct ProfileData {
    std::vector<ProfileVertex> vertices;
    double totalLength = 0;
    float minHeight = 9999999;
    float maxHeight = -9999999;
    float heightFactor = 1; // divisor of the sample and mark heights in the drawing
    std::vector<ProfileSample> samples;
    std::vector<ProfileMark> marks;

    void widen(double z) {
        if (z < minHeight) minHeight = float(z);
        if (z > maxHeight) maxHeight = float(z);
    }
};

// The spacing of the horizontal grid lines for a height range (max − min): a round value near a
// tenth of the range, 0.1 … 1000.
double profileHeightStep(double range);
// The spacing of the vertical grid lines for a line length: 1 … 10000.
double profileChainageStep(double length);
// The height of the first horizontal grid line: min rounded towards zero to a multiple of step.
double profileGridStart(double min, double step);

} // namespace kvp
