// The network plot: fixed points, new points with their error ellipses, one line for each
// pair of points joined by observations (drawn so that the kind of observation shows) and
// the GNSS vectors, written as a plot file of point, base-line and orthogonal records.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::mav {

struct NetworkPlotInput {
    int32_t fixed_catalogues = 0, new_catalogues = 0, observation_catalogues = 0;
    std::string ellipse_scale; // a number in text (default 100)
    std::string mark_length;   // a number in text (default 1)
    std::string list_file;     // catalogue names: fixed, then new, then observations
    std::string plot_file;
};

void plot_network(modlib::CText folder, const NetworkPlotInput& input);

} // namespace kvp::mav
