/*
 * Turns a wavelength into colour bytes in two steps: linear ramps pick the base colour, then a
 * factor dims it towards both ends of the visible range. SpectrumColor maps a scale fraction to a
 * wavelength through a range shared by the whole program.
 */
#include "common/dialogs/wavelengthcolours.h"

#include <algorithm>
#include <cmath>

namespace kvp {

uint8_t SpectrumComponent(double component, double factor) {
    if (component == 0.0) return 0;
    return static_cast<uint8_t>(std::lround(255.0 * std::pow(component * factor, 0.8)));
}

// For example, 400 gives red 40/60 and blue 1 with factor 0.65, hence the bytes 131, 0, 181.
SpectrumRGB WavelengthToRGB(double lambda) {
    const double w = std::trunc(lambda);
    double r = 0, g = 0, b = 0;
    if (w >= 380 && w < 440) {
        r = (440 - lambda) / 60;
        b = 1;
    } else if (w >= 440 && w < 490) {
        g = (lambda - 440) / 50;
        b = 1;
    } else if (w >= 490 && w < 510) {
        g = 1;
        b = (510 - lambda) / 20;
    } else if (w >= 510 && w < 580) {
        r = (lambda - 510) / 70;
        g = 1;
    } else if (w >= 580 && w < 645) {
        r = 1;
        g = (645 - lambda) / 65;
    } else if (w >= 645 && w <= 780) {
        r = 1;
    }
    double factor = 0;
    // The tests use the truncated w, so 700.5 counts as 700 and cannot fall between the last two
    // branches.
    if (w >= 380 && w < 420)
        factor = 0.3 + 0.7 * (lambda - 380) / 40;
    else if (w >= 420 && w <= 700)
        factor = 1;
    else if (w >= 701 && w <= 780)
        factor = 0.3 + 0.7 * (780 - lambda) / 80;
    return {SpectrumComponent(r, factor), SpectrumComponent(g, factor), SpectrumComponent(b, factor)};
}

SpectrumRange& spectrumRange() {
    static SpectrumRange range;
    return range;
}

SpectrumRGB SpectrumColor(double t) {
    const SpectrumRange& range = spectrumRange();
    // The range may run backwards, but std::clamp needs its lower bound first.
    const double lo = std::min(range.low, range.high), hi = std::max(range.low, range.high);
    const double lambda = std::clamp(range.low + (range.high - range.low) * t, lo, hi);
    return WavelengthToRGB(lambda);
}

} // namespace kvp
