// Geodimeter raw data: label lines ("5=1001", "4=K1", "7=123.4560") grouped into records by
// the label entries of a labels file, converted to a catalogue, and a catalogue's points
// written back as label lines. The label texts of GEOLAB.TXT name the labels of lines that
// form no record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/lib/modlib.h"

namespace kvp::conv::geo {

using modlib::CText;

inline constexpr std::size_t kMaxLabelEntries = 50;
inline constexpr std::size_t kMaxLabelsPerEntry = 20;

// One line of a labels file: the label type and its run of labels (1 or 2 characters each).
struct LabelEntry {
    int32_t type = -999;
    std::vector<std::string> labels;
};

// Loads the labels file open on `unit`; reports a label type over 100 and every entry past
// the 50th, and goes on.
std::vector<LabelEntry> load_label_entries(int32_t unit);

// Values of a label in a record text (the label with its "=", e.g. "5="). A label is found only
// where a label line begins (the text's start or after a blank), so "5=" never reads the end
// of "15=". Marks: 0 found, 1 absent or empty, 2 unknown ("?", reals only).
std::string text_value(std::string_view record, std::string_view label, int32_t width, int32_t& mark);
int32_t whole_value(std::string_view record, std::string_view label, int32_t& mark);
double real_value(std::string_view record, std::string_view label, int32_t& mark);

// GEO2KVP: the raw-data file through the labels file into the catalogue; the work file
// KVP3.TMP of the project folder never outlives the call.
void geo2kvp(int32_t append_mode, const std::string& raw_file, const std::string& catalogue,
             const std::string& labels_file, CText folder);

// KVP2GEO: for each point the lines 5=, 4=, 38=, 37=, 39= and a closing ">".
void kvp2geo(CText folder, const std::string& catalogue, const std::string& geo_file);

} // namespace kvp::conv::geo
