// Free-format text files to a catalogue: lines whose fields (or column ranges) a format line
// names as point number, code, the two plane coordinates, height and origin. Lines before the
// first format line are the suite's own records and are copied through.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::conv::freeformat {

using modlib::CText;

// Input files one call reads, at most.
inline constexpr int32_t kMaxInputFiles = 5;

// FRI2KVP: `file_count` names are read from `list_file` (which is deleted); `format_source`
// 1 makes `format_line` the format from the start, otherwise "!" lines of the files give it.
void fri2kvp(int32_t file_count, int32_t format_source, CText folder, const std::string& format_line,
             const std::string& list_file, const std::string& catalogue);

// decran_: a column range "(from-to)" at the start of `text`; from and to are left as they
// were when the text does not begin with "(".
void column_range(std::string_view text, int32_t& from, int32_t& to);

} // namespace kvp::conv::freeformat
