#include "modules/kvprun/exports.h"

namespace kvp::kvprun {

// One row per export; add a row when a module export is built.
const std::vector<ExportInfo>& export_table() {
    static const std::vector<ExportInfo> table = {
        {"KVPTEST_MSG", "kvptestmod", "it", "count outfile"},
        {"KVPTEST_ERR", "kvptestmod", "t", "text"},
        {"KVPTEST_ARGS", "kvptestmod", "irt", "integer real text"},
        {"KVPTEST_THROW", "kvptestmod", "t", "outfile"},
        {"KVPTEST_SET_STATE", "kvptestmod", "i", "value"},
        {"LEICA2KVP", "kvpconv", "itttt", "append_mode raw_file catalogue labels_file project_folder"},
        {"KVP2LEICA", "kvpconv", "ittt", "long_format project_folder catalogue gsi_file"},
        {"kvp2dxf", "kvpdxf", "iiiittttttt",
         "scale exchange filter header catalogue dxf_file code_table project_folder filter_file level_file "
         "header_file"},
        {"dxf2kvp", "kvpdxf", "iiittt", "scale exchange header dxf_file catalogue project_folder"},
        // kvpmst: design files.
        {"MST2KVP", "kvpmst", "iittttttttt",
         "first_number no_code_table prefix project_folder design_file catalogue code_table result_file "
         "origin_x origin_y cell_components"},
        {"KVP2MST", "kvpmst", "iitttttttttt",
         "append filter project_folder catalogue design_file code_table result_file cell_library seed_file "
         "origin_x origin_y filter_file"},
    };
    return table;
}

const ExportInfo* find_export(std::string_view name) {
    for (const ExportInfo& e : export_table())
        if (e.name == name) return &e;
    return nullptr;
}

} // namespace kvp::kvprun
