// The stand-in of kvpprog: every entry says that the office computations are not installed.
#include "modules/outside/standin.h"
#include "modules/kvpprog/exports.h"

using kvp::outside::StandInCall;
using kvp::outside::TextArg;

namespace {
constexpr const char* library = "kvpprog";
}

int32_t HORUD(const int32_t* append_mode, const int32_t* full_printout, const int32_t* fixed_repetitions,
              const int32_t* average_double_sightings, const char* project_folder,
              const char* observation_catalogue, const char* new_observation_catalogue,
              const char* result_file, int32_t project_folder_length, int32_t observation_catalogue_length,
              int32_t new_observation_catalogue_length, int32_t result_file_length) {
    return StandInCall(library, "HORUD",
                       {append_mode, full_printout, fixed_repetitions, average_double_sightings},
                       {TextArg(project_folder, project_folder_length),
                        TextArg(observation_catalogue, observation_catalogue_length),
                        TextArg(new_observation_catalogue, new_observation_catalogue_length),
                        TextArg(result_file, result_file_length)},
                       TextArg(project_folder, project_folder_length));
}

int32_t NIVRED(const int32_t* append_mode, const int32_t* main_point_length, const char* height_system,
               const char* project_folder, const char* observation_catalogue, const char* new_catalogue,
               const char* result_file, int32_t height_system_length, int32_t project_folder_length,
               int32_t observation_catalogue_length, int32_t new_catalogue_length,
               int32_t result_file_length) {
    return StandInCall(
        library, "NIVRED", {append_mode, main_point_length},
        {TextArg(height_system, height_system_length), TextArg(project_folder, project_folder_length),
         TextArg(observation_catalogue, observation_catalogue_length),
         TextArg(new_catalogue, new_catalogue_length), TextArg(result_file, result_file_length)},
        TextArg(project_folder, project_folder_length));
}

int32_t SUB9B(const int32_t* append_mode, const int32_t* fix_count, const char* param_tmp,
              const char* files_tmp, const char* point_catalogue, const char* code_table,
              const char* result_file, const char* observation_file, const char* project_folder,
              int32_t param_tmp_length, int32_t files_tmp_length, int32_t point_catalogue_length,
              int32_t code_table_length, int32_t result_file_length, int32_t observation_file_length,
              int32_t project_folder_length) {
    return StandInCall(library, "SUB9B", {append_mode, fix_count},
                       {TextArg(param_tmp, param_tmp_length), TextArg(files_tmp, files_tmp_length),
                        TextArg(point_catalogue, point_catalogue_length),
                        TextArg(code_table, code_table_length), TextArg(result_file, result_file_length),
                        TextArg(observation_file, observation_file_length),
                        TextArg(project_folder, project_folder_length)},
                       TextArg(project_folder, project_folder_length));
}

namespace {
// SUB9C and SUB9D take the same arguments (no observation file); only the export differs.
int32_t sub9WithoutObservations(const char* exportName, const int32_t* append_mode, const int32_t* fix_count,
                                const char* param_tmp, const char* files_tmp, const char* point_catalogue,
                                const char* code_table, const char* result_file, const char* project_folder,
                                int32_t param_tmp_length, int32_t files_tmp_length, int32_t point_catalogue_length,
                                int32_t code_table_length, int32_t result_file_length, int32_t project_folder_length) {
    return StandInCall(library, exportName, {append_mode, fix_count},
                       {TextArg(param_tmp, param_tmp_length), TextArg(files_tmp, files_tmp_length),
                        TextArg(point_catalogue, point_catalogue_length),
                        TextArg(code_table, code_table_length), TextArg(result_file, result_file_length),
                        TextArg(project_folder, project_folder_length)},
                       TextArg(project_folder, project_folder_length));
}
} // namespace

int32_t SUB9C(const int32_t* append_mode, const int32_t* fix_count, const char* param_tmp,
              const char* files_tmp, const char* point_catalogue, const char* code_table,
              const char* result_file, const char* project_folder, int32_t param_tmp_length,
              int32_t files_tmp_length, int32_t point_catalogue_length, int32_t code_table_length,
              int32_t result_file_length, int32_t project_folder_length) {
    return sub9WithoutObservations("SUB9C", append_mode, fix_count, param_tmp, files_tmp, point_catalogue, code_table,
                                   result_file, project_folder, param_tmp_length, files_tmp_length,
                                   point_catalogue_length, code_table_length, result_file_length,
                                   project_folder_length);
}

int32_t SUB9D(const int32_t* append_mode, const int32_t* fix_count, const char* param_tmp,
              const char* files_tmp, const char* point_catalogue, const char* code_table,
              const char* result_file, const char* project_folder, int32_t param_tmp_length,
              int32_t files_tmp_length, int32_t point_catalogue_length, int32_t code_table_length,
              int32_t result_file_length, int32_t project_folder_length) {
    return sub9WithoutObservations("SUB9D", append_mode, fix_count, param_tmp, files_tmp, point_catalogue, code_table,
                                   result_file, project_folder, param_tmp_length, files_tmp_length,
                                   point_catalogue_length, code_table_length, result_file_length,
                                   project_folder_length);
}

int32_t POLYTRANS(const int32_t* fix_count, const char* project_folder, const char* files_tmp,
                  const char* observation_catalogue, const char* new_catalogue, const char* result_file,
                  int32_t project_folder_length, int32_t files_tmp_length,
                  int32_t observation_catalogue_length, int32_t new_catalogue_length,
                  int32_t result_file_length) {
    return StandInCall(library, "POLYTRANS", {fix_count},
                       {TextArg(project_folder, project_folder_length), TextArg(files_tmp, files_tmp_length),
                        TextArg(observation_catalogue, observation_catalogue_length),
                        TextArg(new_catalogue, new_catalogue_length),
                        TextArg(result_file, result_file_length)},
                       TextArg(project_folder, project_folder_length));
}

int32_t POLYALM(const int32_t* fix_count, const char* project_folder, const char* files_tmp,
                const char* observation_catalogue, const char* new_catalogue, const char* result_file,
                int32_t project_folder_length, int32_t files_tmp_length, int32_t observation_catalogue_length,
                int32_t new_catalogue_length, int32_t result_file_length) {
    return StandInCall(library, "POLYALM", {fix_count},
                       {TextArg(project_folder, project_folder_length), TextArg(files_tmp, files_tmp_length),
                        TextArg(observation_catalogue, observation_catalogue_length),
                        TextArg(new_catalogue, new_catalogue_length),
                        TextArg(result_file, result_file_length)},
                       TextArg(project_folder, project_folder_length));
}

int32_t POLDET(const int32_t* fix_count, const int32_t* catalogue_append, const int32_t* result_append,
               const int32_t* adjust_instrument_heights, const int32_t* double_points,
               const int32_t* free_stationing, const char* project_folder, const char* files_tmp,
               const char* result_file, const char* new_catalogue, const char* observation_catalogue,
               const char* fix_filter, const char* observation_filter, const char* setups,
               const char* local_start, int32_t project_folder_length, int32_t files_tmp_length,
               int32_t result_file_length, int32_t new_catalogue_length, int32_t observation_catalogue_length,
               int32_t fix_filter_length, int32_t observation_filter_length, int32_t setups_length,
               int32_t local_start_length) {
    return StandInCall(
        library, "POLDET",
        {fix_count, catalogue_append, result_append, adjust_instrument_heights, double_points,
         free_stationing},
        {TextArg(project_folder, project_folder_length), TextArg(files_tmp, files_tmp_length),
         TextArg(result_file, result_file_length), TextArg(new_catalogue, new_catalogue_length),
         TextArg(observation_catalogue, observation_catalogue_length), TextArg(fix_filter, fix_filter_length),
         TextArg(observation_filter, observation_filter_length), TextArg(setups, setups_length),
         TextArg(local_start, local_start_length)},
        TextArg(project_folder, project_folder_length));
}
