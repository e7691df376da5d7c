// Catalogue to DSFL map file: a range pass for the header's extent, the header answer file,
// the main pass of texts, points, lines and areas, and the listing of the codes used.
#pragma once

#include <cstdint>

#include "modules/lib/modlib.h"

namespace kvp::conv::dsfl {

struct ExportOptions {
    bool filter = false;
    bool heights = false;
    bool pass_fields = false;    // DSFL field records (types 90 to 92) copied through
    bool areas_as_lines = false;
    bool data_fields = false;    // point numbers into DSFL data fields
    bool text_sizes = false;     // %TT5 and %TT6
    int32_t text_scale = 1000;
};

struct ExportTexts {
    modlib::CText second_shift, first_shift, coordinate_system, coordinate_order, height_system, folder,
        dsfl_file, catalogue, code_table, answer_file, result_file, filter_file;
};

void kvp2dsfl(const ExportOptions& options, const ExportTexts& texts);

// The %H3 letters that match what is written: the caller's order with a height letter added
// when heights are written (XY gives XYZ, EN gives ENH) and taken off when they are not.
std::string coordinate_order_letters(std::string_view order, bool heights);

} // namespace kvp::conv::dsfl
