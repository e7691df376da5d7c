// What a stand-in of an outside computation library does on every call: it computes
// nothing, says through WR_ERROR that the outside computation is not installed and, when
// KVP_OUTSIDE_LOG names a file, appends the call to it so that tests can see what the shell
// passed. The log holds, per call:
//   call <export>
//   int <value>            one line per number, in argument order
//   text <value>           one line per text, in argument order (Windows-1252 as passed)
//   INTINIT <value>
//   file <name>            for files.tmp, param.tmp, filter.tmp and filter1..3.tmp of the
//   | <line>               project folder that exist at the call, then each of their lines
//   end
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kvp::outside {

// A text argument as the module convention passes it (a null pointer with length 0 is empty).
std::string TextArg(const char* text, int32_t length);

// Reports that `library` is not installed and logs the call. project_folder is the text
// argument that names the project folder (empty when the export has none).
int32_t StandInCall(std::string_view library, std::string_view export_name,
                    std::initializer_list<const int32_t*> numbers, std::initializer_list<std::string> texts,
                    const std::string& project_folder);

} // namespace kvp::outside
