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
        // DSFL map files
        {"DSFL2KVP", "kvpconv", "iiiiiiiiittttttt",
         "result_mode directions field_copy control_database start_value link_counter new_code_table "
         "text_sizes text_scale project_folder dsfl_file code_table catalogue result_file database_name "
         "point_prefix"},
        {"KVP2DSFL", "kvpconv", "iiiiiiiiiitttttttttttt",
         "result_mode filter heights pass_fields areas_as_lines points_as_texts numbers_as_fields "
         "heights_as_texts text_sizes text_scale second_shift first_shift coordinate_system coordinate_order "
         "height_system project_folder dsfl_file catalogue code_table answer_file result_file filter_file"},
        // Instrument raw data both ways (Zeiss, Sokkia, Geodimeter).
        {"ZEISS2KVP", "kvpconv", "iiittt", "append_mode header_flag data_type raw_file catalogue project_folder"},
        {"KVP2ZEISS", "kvpconv", "ttt", "project_folder catalogue raw_file"},
        {"SOKKIA2KVP", "kvpconv", "ittti", "append_mode raw_file catalogue project_folder keep_comments"},
        {"KVP2SOKKIA", "kvpconv", "ittt", "sdr33 project_folder catalogue raw_file"},
        {"GEO2KVP", "kvpconv", "itttt", "append_mode raw_file catalogue labels_file project_folder"},
        {"KVP2GEO", "kvpconv", "ttt", "project_folder catalogue geo_file"},
        // raw31b: free-format text and Leica SKI ASCII.
        {"FRI2KVP", "kvpconv", "iitttt", "file_count format_source project_folder format_line list_file catalogue"},
        {"SUB3SKIA", "kvpconv", "ttt", "ski_file catalogue project_folder"},
        {"SUB3SKIB", "kvpconv", "ttt", "ski_file catalogue project_folder"},
        {"SUB3SKIC", "kvpconv", "tttttt", "ellipsoid projection coordinate_type ski_file catalogue project_folder"},
        {"kvp2dxf", "kvpdxf", "iiiittttttt",
         "scale exchange filter header catalogue dxf_file code_table project_folder filter_file level_file "
         "header_file"},
        {"dxf2kvp", "kvpdxf", "iiittt", "scale exchange header dxf_file catalogue project_folder"},
        // catalogue sort, merge and observation listing
        {"SORT", "kvphelp", "iittt", "ignored kind project_folder input output"},
        {"SAMMENLAEG", "kvphelp", "iittttt",
         "listing_mode merge_mode project_folder catalogue_a catalogue_b merged listing"},
        {"PRINTOBS", "kvphelp", "ittt", "ignored project_folder catalogue listing"},
        // free33: the outside computation libraries (stand-ins unless installed).
        {"FIXUD", "kvpnet", "iittt", "observation_count fix_count project_folder files_tmp new_fix_catalogue"},
        {"OBSUD", "kvpnet", "iittt", "observation_count fix_count project_folder files_tmp new_observation_catalogue"},
        {"netud", "kvpnet", "iiiiiiittttttt",
         "type fix_count provisional_count observation_count catalogue_append result_append polar_points "
         "project_folder files_tmp result_file new_catalogue fix_filter provisional_filter observation_filter"},
        {"HORUD", "kvpprog", "iiiitttt",
         "append_mode full_printout fixed_repetitions average_double_sightings project_folder "
         "observation_catalogue new_observation_catalogue result_file"},
        {"NIVRED", "kvpprog", "iittttt",
         "append_mode main_point_length height_system project_folder observation_catalogue new_catalogue result_file"},
        {"SUB9B", "kvpprog", "iittttttt",
         "append_mode fix_count param_tmp files_tmp point_catalogue code_table result_file observation_file "
         "project_folder"},
        {"SUB9C", "kvpprog", "iitttttt",
         "append_mode fix_count param_tmp files_tmp point_catalogue code_table result_file project_folder"},
        {"SUB9D", "kvpprog", "iitttttt",
         "append_mode fix_count param_tmp files_tmp point_catalogue code_table result_file project_folder"},
        {"POLYTRANS", "kvpprog", "ittttt", "fix_count project_folder files_tmp observation_catalogue new_catalogue result_file"},
        {"POLYALM", "kvpprog", "ittttt", "fix_count project_folder files_tmp observation_catalogue new_catalogue result_file"},
        {"POLDET", "kvpprog", "iiiiiittttttttt",
         "fix_count catalogue_append result_append adjust_instrument_heights double_points free_stationing "
         "project_folder files_tmp result_file new_catalogue observation_catalogue fix_filter observation_filter "
         "setups local_start"},
        // kvpmst: design files.
        {"MST2KVP", "kvpmst", "iittttttttt",
         "first_number no_code_table prefix project_folder design_file catalogue code_table result_file "
         "origin_x origin_y cell_components"},
        {"KVP2MST", "kvpmst", "iitttttttttt",
         "append filter project_folder catalogue design_file code_table result_file cell_library seed_file "
         "origin_x origin_y filter_file"},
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
