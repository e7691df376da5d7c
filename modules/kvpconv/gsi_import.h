// GSI raw data to catalogue: the conversion state of one call and its line handlers.
//
// Every raw line is classified by its word ids against the labels file and handled by its
// label type: stations (2), measurements (3, 4), coordinates (6), code blocks (10),
// levelling lines (11), the shifted horizontal circle (12) and additional-word lines (13 to
// 19); every other line is written as two comment records. Coordinates are (easting,
// northing) as the words 81/82 and 84/85 hold them; angles are in the project's angle unit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/gsi_words.h"

namespace kvp::conv::gsi {

inline constexpr double kMissing = -999.999;
inline constexpr int32_t kRawUnit = 12;
inline constexpr int32_t kCatalogueUnit = 13;
inline constexpr int32_t kLabelsUnit = 14;

// The measurement that a correction writes again.
struct LastDetail {
    bool present = false;
    std::string point_number; // 12
    double hz = kMissing, v = kMissing, reflector_height = kMissing, slope_distance = kMissing;
    double eccentricity_along = kMissing, eccentricity_across = kMissing;
};

// The last levelling record written, which later lines complete with a height.
struct LastLevelling {
    std::string point_number; // 12
    double back = kMissing, fore = kMissing, intermediate = kMissing, distance = kMissing;
    std::string text; // 10
};

// Everything a conversion call keeps from line to line; made fresh at every call.
struct ImportState {
    ImportState();

    WordFormat words;
    std::vector<Label> labels;
    std::string line;    // the current raw line, 255 characters
    WordIds ids;         // of the current line
    int32_t counter = 0; // lines that produced output or changed state
    bool end = false;    // the reading ends after this line (a failed write)

    std::string point_number;           // 12
    std::array<std::string, 4> remarks; // 10 each
    std::string current_code;           // 10
    std::vector<std::string> list_b;    // starts with the current code
    std::vector<std::string> list_a;
    bool list_a_on = false;
    double hz = kMissing, v = kMissing, slope_distance = kMissing, ppm = kMissing, mm_constant = kMissing;
    double reflector_height = kMissing;
    double easting = kMissing, northing = kMissing, height = kMissing;
    double instrument_height = kMissing;
    double hz_offset = 0.0;
    bool shift_pending = false;
    double shift_reference = kMissing;
    double distance_scale = 1.0;
    double pending_second_real = kMissing;
    LastDetail last_detail;

    // Code blocks: the station text, the job texts and integers of the administration record.
    std::string station_text;             // 10
    std::array<std::string, 3> job_texts; // 10, 10, 12
    std::array<int32_t, 2> job_integers{-999, -999};

    // Levelling.
    bool method_announced = false;
    bool intermediate_sight = false;
    LastLevelling last_levelling;

    WrittenRecords records{kCatalogueUnit};
};

// The missing text cut to `width` characters.
std::string missing_text(int32_t width);
// A point number or code counts as missing when its first character is "-".
bool is_missing_text(std::string_view s);

// The current code, also the first code of list B.
void set_current_code(ImportState& st, const std::string& code);
// Writes the last measurement again over the last detail record, with the current code.
void rewrite_last_detail(ImportState& st);

// Writers of the conversion: each notes the record it wrote.
void write_comment(ImportState& st, std::string_view text);
void write_detail(ImportState& st, std::string_view code);
void write_point(ImportState& st, std::string_view point_number, std::string_view code, double easting,
                 double northing, double height);
// Writes a raw line directly on the catalogue (records 20 to 26 of the code blocks).
void write_raw_record(ImportState& st, std::string_view text);
// The measured value (kind 1) or raw value (any other kind) of the line's word `slot`.
double word_value(ImportState& st, int32_t slot, int32_t kind);
// The value of the word with `index`, or the missing value when the line has none.
double indexed_value(ImportState& st, const char* index, int32_t kind);
// The text value of the line's word `slot` at `width` characters.
std::string word_text(ImportState& st, int32_t slot, int32_t width);

// Line handlers.
void unidentified_line(ImportState& st);
void code_block(ImportState& st);                         // label type 10
void levelling_line(ImportState& st);                     // label type 11
void additional_word_line(ImportState& st, int32_t type); // label types 13 to 19

// LEICA2KVP: the whole conversion of one raw-data file into a catalogue.
void leica2kvp(int32_t append_mode, const std::string& raw_file, const std::string& catalogue,
               const std::string& labels_file, CText folder);

} // namespace kvp::conv::gsi
