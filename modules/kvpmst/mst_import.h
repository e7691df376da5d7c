// Design file to catalogue: every element with geometry as point records (vertices of lines,
// shapes, curves, arcs and circles, cell origins) or text records, coded from the code table
// by the element's symbology; without a code table one is built as the run goes.
#pragma once

#include <cstdint>
#include <string>

namespace kvp::mst {

struct MstImportOptions {
    int32_t first_number = 1;
    bool no_code_table = false; // build the code table
    std::string prefix;         // "-" none
    std::string project_folder, design_file, catalogue, code_table, result_file;
    std::string origin_x, origin_y; // reals, subtracted; empty or unreadable: not applied
    bool cell_components = false;   // true: cells' components as ordinary elements
};

void mst2kvp(const MstImportOptions& options);

} // namespace kvp::mst
