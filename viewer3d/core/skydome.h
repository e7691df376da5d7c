#pragma once
// The sky dome as data: two colour bands from the horizon up (band 0 lower, band 1 upper)
// and the stars of the night sky.
#include "viewer3d/core/lights.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace kvp::viewer3d {

struct SkyBand {
    LightColour startColour, stopColour;
    float startAngle = 0, stopAngle = 90; // degrees above the horizon
};

struct SkyStar {
    float azimuth = 0, elevation = 0; // degrees; elevation above the horizon
    int32_t colour = 16777215;        // Windows colour
};

struct SkyDome {
    std::array<SkyBand, 2> bands;
    std::vector<SkyStar> stars;
    bool night = false;
};

// The day look without stars.
SkyDome DaySky();
// "Nat": checked gives the night colours and adds 1000 random stars in the upper dome (700
// white, 100 each of three tints), each time it is checked; unchecked gives the day colours and
// takes every star away.
void SetNightSky(SkyDome& sky, bool night, std::mt19937& random);

} // namespace kvp::viewer3d
