// Sokkia SDR raw data in the SDR2 and SDR33 layouts: record-coded lines to a catalogue
// (stations, details, points, administration and comments, with the field-book notes that
// correct or extend the last observation), and a catalogue's points as coordinate records.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::conv::sokkia {

using modlib::CText;

// SOKKIA2KVP: keep_comments 1 copies unidentified lines and other notes into comments.
void sokkia2kvp(int32_t append_mode, const std::string& raw_file, const std::string& catalogue, CText folder,
                int32_t keep_comments);

// KVP2SOKKIA: sdr33 0 writes the SDR2 layout, any other value the SDR33 layout.
void kvp2sokkia(int32_t sdr33, CText folder, const std::string& catalogue, const std::string& raw_file);

} // namespace kvp::conv::sokkia
