// The catalogue differences: each point of a catalogue against its fixed point (same number
// or nearest), listed with both sets of coordinates, written as a difference catalogue and
// summed up per axis; distances between named point pairs compared in both catalogues.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::help {

struct DiffFiles {
    std::string catalogue;  // the points to compare
    std::string list_file;  // the fixed-point catalogues' names, one a line; deleted after use
    std::string difference; // the difference catalogue written
    std::string listing;    // the result listing
};

struct DiffOptions {
    int32_t listing_mode = -1; // open mode of the listing (-1 new, 2000 append)
    bool heights = false;      // list and compare heights (132 columns, 3D distances)
    bool by_coordinates = false; // pair with the nearest fixed point, else the same number
    int32_t fixed_catalogues = 0; // names to read from the list file
    std::string search_distance; // a number in text
};

void compare_catalogues(const DiffOptions& options, modlib::CText folder, const DiffFiles& files);

} // namespace kvp::help
