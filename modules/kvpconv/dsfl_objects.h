// The DSFL writer's objects: catalogue points become %P, %L and %F objects by the geometry
// digits of their codes, each preceded by the code records of its DSFL code, the coordinates
// gathered and written as coordinate lines of six values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/kvpconv/dsfl_format.h"

namespace kvp::conv::dsfl {

// A code-table row with the marks of one conversion.
struct WriterRow {
    Row row;
    bool used = false, text = false;
};

struct WriterSettings {
    int32_t dsfl_unit = 12, catalogue_unit = 13;
    bool heights = false, areas_as_lines = false, data_fields = false;
    double first_shift = 0.0, second_shift = 0.0;
    int decimals = 3;
    // The order names the second plane coordinate first ("XY", "EN", ...): each point's two
    // plane numbers are written in that order, so that %H3 says what follows.
    bool second_first = false;
};

// The end digits (8 area, 9 line) of the catalogue's point records by record number, so that
// an object's kind is known when it starts.
struct ObjectEnds {
    std::vector<int64_t> record;
    std::vector<char> digit;
    // The digit of the first end at or after `index`; 9 when none follows.
    char at_or_after(int64_t index) const;
};

class ObjectWriter {
  public:
    ObjectWriter(const WriterSettings& s, std::vector<WriterRow>& rows, const ObjectEnds& ends);

    // A point record (type 6) of the main pass, `index` its record number in the catalogue.
    // Answers false when the main pass ends after it (end digit 5 or the end of the file).
    bool point(std::string_view line, int64_t& index, int32_t record_number);
    // Before a text or a DSFL field record: the buffered object is written and the next
    // point starts afresh.
    void interrupt();
    // A text's code row has written its own code record.
    void set_last_code(const std::string& code) { last_code_ = code; }
    void flush(); // skrst_
    int32_t converted() const { return converted_; }

  private:
    void add(); // addko_
    void code_records(); // dankl_
    void choose_prefix(); // danst_
    void error(const std::string& text, bool twice = false);
    void data_field_open(const WriterRow& r);

    WriterSettings s_;
    std::vector<WriterRow>& rows_;
    const ObjectEnds& ends_;
    std::vector<double> buffer_;
    std::string line_; // the coordinate line being laid out
    // The point record read ahead and stepped back over, split: it is the next one read, and
    // is not split twice.
    bool ahead_valid_ = false;
    char ahead_line_[80] = {};
    std::string ahead_number_, ahead_code_;
    double ahead_c_[3] = {0, 0, 0};
    std::string prefix_ = "      ";
    int32_t prefix_number_ = 0;
    int current_row_ = -1;
    std::string last_code_, previous_base_;
    bool have_last_code_ = false;
    int32_t last_level_ = 0;
    bool field_open_ = false;
    std::string open_field_, held_number_;
    bool area_ = false;
    double start_[3] = {0, 0, 0};
    bool object_start_ = true;
    int64_t object_count_ = 0;
    bool eof_ = false;
    int32_t state_ = 6;
    double cur_[3] = {0, 0, 0};
    int32_t converted_ = 0;
};

} // namespace kvp::conv::dsfl
