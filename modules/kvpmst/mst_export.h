// Catalogue to design file: each output starts as a copy of a seed design file; catalogue
// points become symbols (cells of a cell library, font characters, or a line of no length),
// lines, shapes, curves, complex chains and shapes, circles and arcs by the geometry digit of
// their codes, with the symbology of their code rows; texts become text elements. With
// theme sorting each theme of the code table gets a design file of its own.
#pragma once

#include <cstdint>
#include <string>

namespace kvp::mst {

struct MstExportOptions {
    bool filter = false;
    std::string project_folder, catalogue, design_file, code_table, result_file, cell_library, seed_file;
    std::string origin_x, origin_y; // reals, added; empty or unreadable: not applied
    std::string filter_file;
};

void kvp2mst(const MstExportOptions& options);

// The design file of theme `theme` (index 0: the main file itself).
std::string theme_file(const std::string& main, const std::string& theme, std::size_t index);

} // namespace kvp::mst
