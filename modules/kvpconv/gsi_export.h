// Catalogue to GSI: the points of a catalogue as GSI lines of the words 11 (point number),
// 81 (easting), 82 (northing) and 83 (height), all in metres, in the short format
// (16-character words; easting and northing reduced modulo 100000 m to fit 8 digits of mm)
// or the long one (24-character words after a leading "*").
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::conv::gsi {

using modlib::CText;
using modlib::Text;

// The measured-word builders keep the scaled value of their last call, each its own, for a
// unit digit without a multiplier.
struct BuilderMemory {
    double last_short = 0.0;
    double last_long = 0.0;
};

// Word builders. Error codes: 0 built, 1 the word is not 16 (short) or 24 (long) characters
// wide, 2 word index outside 1-99, 3 block number or unit digit outside 0-9999; on an error
// the word is left as it was.
//
// Point word: index, block number, "+", the point number right-aligned in the data field
// (its last 8 or 16 characters when longer), blanks as "0".
int32_t wgrw_1_(Text word, int32_t index, int32_t block, CText point_number, int32_t& error);
int32_t wgrw_1_24_(Text word, int32_t index, int32_t block, CText point_number, int32_t& error);
// Measured word: index, unit digit (columns 3-6 with "." where unused), the sign ("-" for
// zero) and the magnitude of value times the unit's multiplier, rounded, zero-filled.
int32_t wgr_word_(BuilderMemory& memory, Text word, int32_t index, int32_t unit_digit, double value,
                  int32_t& error);
int32_t wgr_word_24_(BuilderMemory& memory, Text word, int32_t index, int32_t unit_digit, double value,
                     int32_t& error);

// KVP2LEICA: writes the catalogue's points as a GSI file; long format when `long_format` is 1.
void kvp2leica(int32_t long_format, CText folder, const std::string& catalogue, const std::string& gsi_file);

} // namespace kvp::conv::gsi
