// Leica/Wild GSI data words as the converter reads them: a raw line of up to 255 characters
// holds up to 10 words, 16 characters wide (short format) or 24 wide after a leading "*"
// (long format). A word is a two-digit index, an information field (block number, or a third
// index digit and the unit digit), a sign, a data field of 8 or 16 characters and a blank.
//
// The labels file tells which sequence of word ids makes which kind of line (label type).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/lib/modlib.h"

namespace kvp::conv::gsi {

using modlib::CText;
using modlib::Text;

inline constexpr int32_t kLineWidth = 255;
inline constexpr int32_t kWords = 10;

// Start columns of the words in each format, and the format of the current line.
struct Leicai {
    std::array<std::array<int32_t, kWords>, 2> start{}; // [0] short, [1] long
    int32_t format = 1;                                 // 1 short, 2 long
};
struct Leical {
    bool long_line = false;
};

// The word layer's state for one conversion: the word columns, the current line's format
// and the divisor of the last measured word (kept from word to word, started at 1 for a
// measured word whose unit is not known).
struct WordFormat {
    Leicai leicai;
    Leical leical;
    double divisor = 1.0;

    WordFormat();
    void set_line_format(bool long_line);
    // Width of the data field: 8 (short) or 16 (long).
    int32_t data_width() const { return leical.long_line ? 16 : 8; }
    // Start column of word `slot` (1 to 10) in the current format.
    int32_t start(int32_t slot) const { return leicai.start[leicai.format - 1][slot - 1]; }
};

// The line from the first column of word `slot` on (the word readers' view of a word).
CText word_at(const WordFormat& f, CText line, int32_t slot);

// A word id: three characters, blank-padded, compared byte by byte.
struct WordId {
    std::array<char, 3> c{' ', ' ', ' '};

    constexpr WordId() = default;
    // `key` cut or blank-padded to three characters.
    constexpr explicit WordId(std::string_view key) {
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = i < key.size() ? key[i] : ' ';
    }
    std::string_view view() const { return {c.data(), c.size()}; }
    friend bool operator==(const WordId&, const WordId&) = default;
    friend bool operator==(const WordId& id, std::string_view s) { return id.view() == s; }
};
// The ids of a line's ten words, slot 1 first.
using WordIds = std::array<WordId, kWords>;

// The three-character id of word `slot`: "   " for an absent word ("00 "), a "." in the
// third place becomes a blank, and in the first word the third place is always blank.
WordId word_id(const WordFormat& f, CText line, int32_t slot);
// The ten word ids of a line.
WordIds word_ids(const WordFormat& f, CText line);

// The slot (1-10) of the last of `ids` that equals `key`; 0 when none does.
int32_t find_word(const WordIds& ids, WordId key);
// The slot (1-10) of the last word whose id equals `wanted` (2 or 3 characters, blank
// padded); 0 when none does.
int32_t findwi_(const WordFormat& f, CText line, CText wanted);

// The word's text value (data field, leading zeros dropped, "-" for all zeros), cut or
// blank-padded to the width of `text`.
int32_t rdaord_(const WordFormat& f, CText word, Text text);
// The word's sign and data field as a whole number (-999 when it is not one).
int32_t rdiord_(const WordFormat& f, CText word, int32_t& value);
// kind 1: the measured value (data divided by the divisor of the word's unit digit; a digit
// outside 0-8 keeps the last divisor); any other kind: the raw value, where a "-" anywhere in
// the field is the sign. A data field that is not a number gives the missing value -999.999.
int32_t rdrord_(WordFormat& f, CText word, double& value, int32_t kind);

// Station line: 11 station number, 84/85/86 easting, northing, height, 88 instrument
// height. Texts are set to the missing text first; reals keep the caller's value when their
// word is absent.
int32_t rdstaw_(WordFormat& f, CText line, Text station, Text text, double& easting, double& northing,
                double& height, double& instrument_height);
// Measurement line: 11 point number, 21 Hz, 22 V, 31 slope distance, 71-74 remarks 1-4,
// 87 reflector height (metres, missing when recorded as -1), 51 ppm and mm constant,
// 58 mm constant in 1/10 mm (replaces that of 51).
int32_t rddetw_(WordFormat& f, CText line, Text point_number, Text remark1, double& hz, double& v,
                double& slope_distance, double& ppm, double& mm_constant, double& reflector_height,
                Text remark2, Text remark3, Text remark4);
// Coordinate line: 11 point number, 81/82/83 easting, northing, height, 37 value 37
// (missing when absent), 71-74 remarks.
int32_t rdpktw_(WordFormat& f, CText line, Text point_number, Text remark1, double& easting, double& northing,
                double& height, double& value37, Text remark2, Text remark3, Text remark4);

// One entry of the labels file: a label type and ten word-index keys of three characters.
struct Label {
    int32_t type = 0;
    WordIds keys;
};

// Reads the labels file open on `unit` (lines of 80 characters) into `labels`: at most 50
// entries; a type above 100 and every entry after the 50th are reported and skipped.
void load_labels(int32_t unit, std::vector<Label>& labels);
// The label type of a line with these word ids: the type of the first entry whose ten keys
// equal them position by position; 0 when none does.
int32_t label_type(const std::vector<Label>& labels, const WordIds& ids);

} // namespace kvp::conv::gsi
