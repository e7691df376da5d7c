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
        // Instrument raw data both ways (Zeiss, Sokkia, Geodimeter).
        {"ZEISS2KVP", "kvpconv", "iiittt", "append_mode header_flag data_type raw_file catalogue project_folder"},
        {"KVP2ZEISS", "kvpconv", "ttt", "project_folder catalogue raw_file"},
        {"SOKKIA2KVP", "kvpconv", "ittti", "append_mode raw_file catalogue project_folder keep_comments"},
        {"KVP2SOKKIA", "kvpconv", "ittt", "sdr33 project_folder catalogue raw_file"},
        {"GEO2KVP", "kvpconv", "itttt", "append_mode raw_file catalogue labels_file project_folder"},
        {"KVP2GEO", "kvpconv", "ttt", "project_folder catalogue geo_file"},
        {"kvp2dxf", "kvpdxf", "iiiittttttt",
         "scale exchange filter header catalogue dxf_file code_table project_folder filter_file level_file "
         "header_file"},
        {"dxf2kvp", "kvpdxf", "iiittt", "scale exchange header dxf_file catalogue project_folder"},
    };
    return table;
}

const ExportInfo* find_export(std::string_view name) {
    for (const ExportInfo& e : export_table())
        if (e.name == name) return &e;
    return nullptr;
}

} // namespace kvp::kvprun
