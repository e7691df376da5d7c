/*
 * Fills a SkyDome for day or night. setLook sets the angles and colours of both bands, and
 * SetNightSky then adds stars or clears them.
 */
#include "viewer3d/core/skydome.h"

#include <cmath>

namespace kvp::viewer3d {

namespace {

constexpr LightColour blue{0, 0, 1, 1};
constexpr LightColour dusk{0.137255f, 0.137255f, 0.556863f, 1};

void setLook(SkyDome& sky, bool night) {
    SkyBand& lower = sky.bands[0];
    SkyBand& upper = sky.bands[1];
    const float joint = night ? 5.f : 15.f;
    lower.startAngle = 0;
    // Both bands share this angle, and the lower one's stop colour equals the upper one's start
    // colour, so no edge shows where they meet.
    lower.stopAngle = upper.startAngle = joint;
    upper.stopAngle = 90;
    if (night) {
        upper.startColour = dusk;
        upper.stopColour = {0, 0, 0.61f, 1};
        lower.startColour = {0.752941f, 0.752941f, 0.752941f, 1};
        lower.stopColour = dusk;
    } else {
        upper.startColour = blue;
        upper.stopColour = dusk;
        lower.startColour = {1, 1, 1, 1};
        lower.stopColour = blue;
    }
    sky.night = night;
}

void addStars(SkyDome& sky, int count, int32_t colour, std::mt19937& random) {
    std::uniform_real_distribution<float> azimuth(0, 360), height(0, 1);
    // For example, a height of 0.5 gives asin 0.5 = 30 degrees, so about half of the stars lie
    // below 30 degrees.
    for (int i = 0; i < count; ++i) {
        // Evenly over the upper half of the sphere: the sine of the elevation is uniform.
        const float elevation = float(std::asin(double(height(random))) * 180 / M_PI);
        sky.stars.push_back({azimuth(random), elevation, colour});
    }
}

} // namespace

SkyDome DaySky() {
    SkyDome sky;
    setLook(sky, false);
    return sky;
}

void SetNightSky(SkyDome& sky, bool night, std::mt19937& random) {
    setLook(sky, night);
    if (!night) {
        sky.stars.clear();
        return;
    }
    // addStars appends, so stars already in the sky stay.
    addStars(sky, 700, 16777215, random);
    for (int32_t tint : {13158655, 16763080, 13172735})
        addStars(sky, 100, tint, random);
}

} // namespace kvp::viewer3d
