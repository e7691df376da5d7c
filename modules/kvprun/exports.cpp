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
        // catalogue sort, merge and observation listing
        {"SORT", "kvphelp", "iittt", "ignored kind project_folder input output"},
        {"SAMMENLAEG", "kvphelp", "iittttt",
         "listing_mode merge_mode project_folder catalogue_a catalogue_b merged listing"},
        {"PRINTOBS", "kvphelp", "ittt", "ignored project_folder catalogue listing"},
        // catalogue differences, new code table, coordinate listing and extraction
        {"DIFF", "kvphelp", "iiiitttttt",
         "listing_mode heights by_coordinates fixed_count search_distance project_folder catalogue list_file "
         "difference listing"},
        {"NYKODE", "kvphelp", "ttttt", "project_folder catalogue new_table old_table listing"},
        {"PRINTPKT", "kvphelp", "iittttt", "ignored catalogue_count project_folder columns list_file listing code_table"},
        {"UDTRAEK", "kvphelp", "itttt", "catalogue_count project_folder list_file parameter_file new_catalogue"},
        // network and difference plots
        {"kvpnetplot", "kvpmav", "iiittttt",
         "fixed_count new_count observation_count ellipse_scale mark_length project_folder list_file plot_file"},
        {"kvpdifplot", "kvpmav", "itttttttttt",
         "fixed_count plane_arrows copy_code height_arrows differences plane_factor height_factor project_folder "
         "catalogue list_file plot_file"},
    };
    return table;
}

const ExportInfo* find_export(std::string_view name) {
    for (const ExportInfo& e : export_table())
        if (e.name == name) return &e;
    return nullptr;
}

} // namespace kvp::kvprun
