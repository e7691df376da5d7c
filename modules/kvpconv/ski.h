// Leica SKI ASCII text files both ways: "@#" point lines (with their "@1"/"@4" code and "@&"
// accuracy lines) and "@+"/"@-"/"@=" vectors to a catalogue, and a catalogue's points as SKI
// point lines in the geodetic, Cartesian or grid layout. A geographic coordinate of the
// catalogue is packed: degrees x 10000 + minutes x 100 + seconds.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::conv::ski {

using modlib::CText;
using modlib::Text;

// SUB3SKIA: the points of an SKI file to a catalogue.
void ski2kvp_points(const std::string& ski_file, const std::string& catalogue, CText folder);
// SUB3SKIB: the vectors of an SKI file to a catalogue.
void ski2kvp_vectors(const std::string& ski_file, const std::string& catalogue, CText folder);
// SUB3SKIC: the points of a catalogue to an SKI file. `ellipsoid` and `projection` are
// overwritten with the names the file is written with; `coordinate_type` "1" geodetic,
// "2" Cartesian, "3" grid, anything else geodetic lines without a position.
void kvp2ski(Text ellipsoid, Text projection, CText coordinate_type, const std::string& ski_file,
             const std::string& catalogue, CText folder);

// conv_gms_: a packed angle split into whole degrees, whole minutes and seconds.
void split_packed_angle(double packed, int32_t& degrees, int32_t& minutes, double& seconds);

} // namespace kvp::conv::ski
