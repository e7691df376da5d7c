// The conversions' calls into the module library's settings, file, filter, code, code-table
// and listing routines.
#include "modules/kvpconv/libcalls.h"

#include <cstring>
#include <string>

namespace kvp::conv {

using namespace kvp::modlib;

void load_settings(CText folder) {
    getpar_(folder);
}

int32_t open_file(int32_t unit, CText name, int32_t mode, int32_t kind) {
    // The one variable carries the file kind into the call and the result out of it, so it must be
    // set before each open.
    int32_t status = kind;
    opfile_(unit, name, mode, status);
    return status;
}

void filter_without_criteria() {
    int32_t status = 0;
    // The status is dropped, so callers get no sign of a failure here.
    setfil_(status);
}

int32_t load_filter_file(CText name) {
    int32_t status = 0;
    setfil2_(name, status);
    return status;
}

bool filtered_out(CText point_number, Text code) {
    int32_t rejected = 0;
    filter_(point_number, code, rejected);
    // Any status other than 0 counts as rejected.
    return rejected != 0;
}

int32_t split_code(Text code, Text base, int32_t& digit) {
    int32_t status = 0;
    findkod_(code, base, digit, status);
    return status;
}

void form_code(Text code, CText base, int32_t digit) {
    int32_t status = 0;
    // The status is not passed on; a caller can judge the outcome only by what code holds
    // afterwards.
    dankod_(code, base, digit, status);
}

CodeRow::CodeRow() {
    // The texts are fixed-width and blank-filled with no terminating null, so they must be read by
    // their size and not as C strings. The numbers get their defaults in the class definition.
    std::memset(code, ' ', sizeof code);
    std::memset(dsfl_key, ' ', sizeof dsfl_key);
    std::memset(dsfl_extra, ' ', sizeof dsfl_extra);
    std::memset(cell, ' ', sizeof cell);
    std::memset(description, ' ', sizeof description);
    std::memset(theme, ' ', sizeof theme);
}

void init_code_table(int32_t unit) {
    init_code_tab_(unit);
}

int32_t read_code_row(CText line, CodeRow& row) {
    int32_t status = 0;
    rcode_(line, Text(row.code), Text(row.dsfl_key), Text(row.dsfl_extra), row.accuracy, row.level,
           row.colour, row.line_style, row.line_weight, row.font, Text(row.cell), row.text_height,
           row.text_width, Text(row.description), Text(row.theme), status);
    return status;
}

void listing_line(CText text) {
    // wrres_ takes a writable text, so it is given a copy and the caller's read-only text is left
    // untouched.
    std::string line(text.view());
    wrres_(Text(line), 0, lib().res2.page_length);
}

} // namespace kvp::conv
