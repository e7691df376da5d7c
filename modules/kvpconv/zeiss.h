// Zeiss raw data: REC 500 fixed-column lines and M5 "M5|" lines to a catalogue (stations and
// details, or points), and a catalogue's points as REC 500 coordinate lines. Angles are in
// gon as the instrument records them; a horizontal sight has the zenith angle 100.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::conv::zeiss {

using modlib::CText;

// Buffered M5 observations before the first M5 station, at most.
inline constexpr std::size_t kMaxBufferedObservations = 5000;

// ZEISS2KVP: header_flag 1 reads seven administration lines first; data_type 0 writes
// stations and details, 1 points, any other only comments and administration.
void zeiss2kvp(int32_t append_mode, int32_t header_flag, int32_t data_type, const std::string& raw_file,
               const std::string& catalogue, CText folder);

// KVP2ZEISS: one 80-column coordinate line per point with both plane coordinates.
void kvp2zeiss(CText folder, const std::string& catalogue, const std::string& raw_file);

// The zenith angle (gon) of a horizontal distance and a height difference; 100 when the
// distance is 0 or either value is missing.
double zenith_angle(double horizontal, double height_difference);

} // namespace kvp::conv::zeiss
