// Catalogue to DXF: the points of a catalogue as POINT entities, runs of coded points as
// LINE or POLYLINE entities (in pieces of at most 91 vertices), arcs and circles, catalogue
// texts and the points' numbers and heights as TEXT entities, on the layers of the level
// file. Coordinates are written as group 10 = the catalogue's first coordinate and group
// 20 = the second (with the exchange option: 10 = minus the second, 20 = the first), each
// times the scale factor; arc angles in degrees counter-clockwise from the group-10 axis.
#pragma once

#include <cstdint>
#include <string>

namespace kvp::dxf {

struct DxfExportOptions {
    int32_t scale = 1;
    bool exchange = false;
    bool filter = false;
    bool header = false;
    std::string catalogue;
    std::string dxf_file;   // may end in "/APPEND" or "/OW"
    std::string code_table; // blank or "-": none
    std::string project_folder;
    std::string filter_file;
    std::string level_file;
    std::string header_file;
};

// kvp2dxf: the whole conversion.
void kvp2dxf(const DxfExportOptions& options);

} // namespace kvp::dxf
