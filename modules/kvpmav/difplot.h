// The difference plot: for each point of a catalogue that a fixed-point catalogue also
// holds, an arrow in the plane towards the fixed point (or by the differences the fixed
// catalogues hold) and an upright arrow for the height difference, each by its factor.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::mav {

struct DifferencePlotInput {
    int32_t fixed_catalogues = 0;
    std::string plane_arrows, copy_code, height_arrows, holds_differences; // "J" for yes
    std::string plane_factor, height_factor; // numbers in text
    std::string catalogue, list_file, plot_file;
};

void plot_differences(modlib::CText folder, const DifferencePlotInput& input);

} // namespace kvp::mav
