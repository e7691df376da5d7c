// The table of module exports that kvprun can call, with their argument kinds.
#pragma once

#include <string_view>
#include <vector>

namespace kvp::kvprun {

// Argument kinds, one letter per argument in the export's order:
//   i  32-bit integer, passed by pointer
//   r  64-bit float, passed by pointer
//   t  text (Windows-1252), passed as a pointer; its length is appended as int32_t by value
//      after all other arguments, in the order of the texts
struct ExportInfo {
    std::string_view name;
    std::string_view library; // module library name, as kvprun looks it up
    std::string_view kinds;
    std::string_view arguments; // the arguments' names, for --list
};

const std::vector<ExportInfo>& export_table();
const ExportInfo* find_export(std::string_view name);

} // namespace kvp::kvprun
