#pragma once
// Spectrum colours of the height pictures: a wavelength, or a fraction of a colour scale,
// to red, green and blue bytes.
#include <cstdint>

namespace kvp {

struct SpectrumRGB {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const SpectrumRGB&) const = default;
};

// One byte of a spectrum colour: 0 when the base component is 0, else
// round(255 * (component * factor)^0.8).
uint8_t SpectrumComponent(double component, double factor);

// The colour of light of wavelength lambda (nanometres); black outside 380..780 nm.
SpectrumRGB WavelengthToRGB(double lambda);

// The spectrum range that SpectrumColor spreads a scale over (nanometres; 380..700 until a
// height picture sets its own).
struct SpectrumRange {
    double low = 380.0;
    double high = 700.0;
};
SpectrumRange& spectrumRange();

// The colour at fraction t of the scale: lambda = low + (high - low) * t, kept within
// [low, high].
SpectrumRGB SpectrumColor(double t);

} // namespace kvp
