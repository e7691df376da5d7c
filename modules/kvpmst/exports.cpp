// The exports of kvpmst. Every scalar by pointer, each text as a pointer; the text lengths
// follow all other arguments, in the order of the texts. Each returns 0; what happened is
// told through the message library.
#include "modules/kvpmst/exports.h"

#include "modules/kvpconv/frame.h"
#include "modules/kvpmst/mst_export.h"
#include "modules/kvpmst/mst_import.h"

using namespace kvp::modlib;
using kvp::conv::int_arg;
using kvp::conv::name_arg;
using kvp::conv::text_arg;

// Turns flat lists of pointers and lengths into an options object and starts a conversion, MST2KVP
// towards the catalogue and KVP2MST back to design files. Each entry unpacks its arguments and
// makes its call inside the function given to module_entry and returns what that yields, so no
// pointer is followed outside it. A text must be paired with its own length: neighbouring
// parameters share a type, so a swapped pair would still compile.
KVP_MODULE_EXPORT int32_t MST2KVP(const int32_t* first_number, const int32_t* no_code_table,
                                  const char* prefix, const char* project_folder, const char* design_file,
                                  const char* catalogue, const char* code_table, const char* result_file,
                                  const char* origin_x, const char* origin_y, const char* cell_components,
                                  int32_t prefix_length, int32_t project_folder_length,
                                  int32_t design_file_length, int32_t catalogue_length,
                                  int32_t code_table_length, int32_t result_file_length,
                                  int32_t origin_x_length, int32_t origin_y_length,
                                  int32_t cell_components_length) {
    return module_entry([&] {
        kvp::mst::MstImportOptions o;
        o.first_number = int_arg(first_number);
        // Only the value 1 switches the flag on; 0, 2 or a negative number all leave the code
        // table in use.
        o.no_code_table = int_arg(no_code_table) == 1;
        o.prefix = text_arg(prefix, prefix_length);
        o.project_folder = text_arg(project_folder, project_folder_length);
        o.design_file = name_arg(design_file, design_file_length);
        o.catalogue = name_arg(catalogue, catalogue_length);
        o.code_table = name_arg(code_table, code_table_length);
        o.result_file = name_arg(result_file, result_file_length);
        o.origin_x = text_arg(origin_x, origin_x_length);
        o.origin_y = text_arg(origin_y, origin_y_length);
        // This flag arrives as a text, not a number, and has to equal "1" exactly; another text
        // gives one point per cell.
        o.cell_components = name_arg(cell_components, cell_components_length) == "1";
        kvp::mst::mst2kvp(o);
    });
}

// The order of the texts differs from MST2KVP: here the catalogue comes before the design file,
// and the lengths follow that same order. A caller that reuses the other entry's argument order
// would hand over the two names exchanged, and the types would not reveal it.
KVP_MODULE_EXPORT int32_t KVP2MST(const int32_t* append, const int32_t* filter, const char* project_folder,
                                  const char* catalogue, const char* design_file, const char* code_table,
                                  const char* result_file, const char* cell_library, const char* seed_file,
                                  const char* origin_x, const char* origin_y, const char* filter_file,
                                  int32_t project_folder_length, int32_t catalogue_length,
                                  int32_t design_file_length, int32_t code_table_length,
                                  int32_t result_file_length, int32_t cell_library_length,
                                  int32_t seed_file_length, int32_t origin_x_length, int32_t origin_y_length,
                                  int32_t filter_file_length) {
    (void)append; // the shell's append choice changes nothing here
    return module_entry([&] {
        kvp::mst::MstExportOptions o;
        // As with the flags above, only 1 turns the filter on; filter_file is passed on either way
        // and is read only when the filter is on.
        o.filter = int_arg(filter) == 1;
        o.project_folder = text_arg(project_folder, project_folder_length);
        o.catalogue = name_arg(catalogue, catalogue_length);
        o.design_file = name_arg(design_file, design_file_length);
        o.code_table = name_arg(code_table, code_table_length);
        o.result_file = name_arg(result_file, result_file_length);
        o.cell_library = name_arg(cell_library, cell_library_length);
        o.seed_file = name_arg(seed_file, seed_file_length);
        o.origin_x = text_arg(origin_x, origin_x_length);
        o.origin_y = text_arg(origin_y, origin_y_length);
        o.filter_file = name_arg(filter_file, filter_file_length);
        kvp::mst::kvp2mst(o);
    });
}
