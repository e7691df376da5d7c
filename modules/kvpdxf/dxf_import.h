// DXF to catalogue: the ENTITIES section of an ASCII DXF drawing as point and text records.
// Every POINT, INSERT, LINE end, polyline VERTEX (not the face records of a polyface mesh),
// LWPOLYLINE vertex and 3DFACE corner becomes a point record, numbered 1, 2, 3 ... and coded
// from the entity's layer name and a geometry digit (an LWPOLYLINE as the same line written
// as POLYLINE and VERTEX, turned from its own plane into the world); a polyline segment with
// a bulge is an arc: its start, its middle point (both digit 3) and its end. Every TEXT
// becomes a text record. Coordinates are divided by the scale factor; the exchange option
// turns (group 10, group 20) into (group 20, minus group 10). A binary DXF file is refused.
#pragma once

#include <cstdint>
#include <string>

namespace kvp::dxf {

struct DxfImportOptions {
    int32_t scale = 1;
    bool exchange = false;
    bool header = false; // kept; it changes nothing in this direction
    std::string dxf_file;
    std::string catalogue; // may end in "/APPEND" or "/OW"
    std::string project_folder;
};

// dxf2kvp: the whole conversion.
void dxf2kvp(const DxfImportOptions& options);

} // namespace kvp::dxf
