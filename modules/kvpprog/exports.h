// The exports of the outside office-computation library kvpprog (direction sets, levelling,
// setting-out, traverse, polar detail). The suite ships a stand-in (standin.cpp); an installed
// library replaces it with the same entries. Every number by pointer, each text as a pointer
// (Windows-1252, not terminated), the text lengths after all other arguments in the order of
// the texts. The project folder is passed without a trailing separator; "files.tmp" is the
// project folder's list of fixed-point catalogues, one a line; "-" stands for no filter file.
#pragma once

#include <cstdint>

#include "modules/lib/export.h"

// Direction-set adjustment. append 2000 or 1; full printout, fixed repetitions and averaging of double
// sightings 1 or 0.
KVP_MODULE_EXPORT int32_t HORUD(const int32_t* append_mode, const int32_t* full_printout,
                                const int32_t* fixed_repetitions, const int32_t* average_double_sightings,
                                const char* project_folder, const char* observation_catalogue,
                                const char* new_observation_catalogue, const char* result_file,
                                int32_t project_folder_length, int32_t observation_catalogue_length,
                                int32_t new_observation_catalogue_length, int32_t result_file_length);

// Levelling reduction. append 2000 or 1; minimum length of the main-point number 2 to 12.
KVP_MODULE_EXPORT int32_t NIVRED(const int32_t* append_mode, const int32_t* main_point_length,
                                 const char* height_system, const char* project_folder,
                                 const char* observation_catalogue, const char* new_catalogue,
                                 const char* result_file, int32_t height_system_length,
                                 int32_t project_folder_length, int32_t observation_catalogue_length,
                                 int32_t new_catalogue_length, int32_t result_file_length);

// Setting-out with an observation file. append 2000 or -1; param.tmp names the project folder's parameter
// list.
KVP_MODULE_EXPORT int32_t SUB9B(const int32_t* append_mode, const int32_t* fix_count, const char* param_tmp,
                                const char* files_tmp, const char* point_catalogue, const char* code_table,
                                const char* result_file, const char* observation_file,
                                const char* project_folder, int32_t param_tmp_length,
                                int32_t files_tmp_length, int32_t point_catalogue_length,
                                int32_t code_table_length, int32_t result_file_length,
                                int32_t observation_file_length, int32_t project_folder_length);

// Setting-out, mode 2: as SUB9B without the observation file.
KVP_MODULE_EXPORT int32_t SUB9C(const int32_t* append_mode, const int32_t* fix_count, const char* param_tmp,
                                const char* files_tmp, const char* point_catalogue, const char* code_table,
                                const char* result_file, const char* project_folder, int32_t param_tmp_length,
                                int32_t files_tmp_length, int32_t point_catalogue_length,
                                int32_t code_table_length, int32_t result_file_length,
                                int32_t project_folder_length);

// Setting-out, mode 3: as SUB9C.
KVP_MODULE_EXPORT int32_t SUB9D(const int32_t* append_mode, const int32_t* fix_count, const char* param_tmp,
                                const char* files_tmp, const char* point_catalogue, const char* code_table,
                                const char* result_file, const char* project_folder, int32_t param_tmp_length,
                                int32_t files_tmp_length, int32_t point_catalogue_length,
                                int32_t code_table_length, int32_t result_file_length,
                                int32_t project_folder_length);

// Traverse computed by transformation.
KVP_MODULE_EXPORT int32_t POLYTRANS(const int32_t* fix_count, const char* project_folder,
                                    const char* files_tmp, const char* observation_catalogue,
                                    const char* new_catalogue, const char* result_file,
                                    int32_t project_folder_length, int32_t files_tmp_length,
                                    int32_t observation_catalogue_length, int32_t new_catalogue_length,
                                    int32_t result_file_length);

// Traverse computed the ordinary way.
KVP_MODULE_EXPORT int32_t POLYALM(const int32_t* fix_count, const char* project_folder, const char* files_tmp,
                                  const char* observation_catalogue, const char* new_catalogue,
                                  const char* result_file, int32_t project_folder_length,
                                  int32_t files_tmp_length, int32_t observation_catalogue_length,
                                  int32_t new_catalogue_length, int32_t result_file_length);

// Polar detail survey in one go. append modes 2000 or -1; adjust instrument heights 1 or 0; double points 1
// to 4 (change number, drop first, drop last, average); free stationing 1 transformation, 2 adjustment. The
// set-ups and the local start coordinates are a single blank for all and none.
KVP_MODULE_EXPORT int32_t POLDET(const int32_t* fix_count, const int32_t* catalogue_append,
                                 const int32_t* result_append, const int32_t* adjust_instrument_heights,
                                 const int32_t* double_points, const int32_t* free_stationing,
                                 const char* project_folder, const char* files_tmp, const char* result_file,
                                 const char* new_catalogue, const char* observation_catalogue,
                                 const char* fix_filter, const char* observation_filter, const char* setups,
                                 const char* local_start, int32_t project_folder_length,
                                 int32_t files_tmp_length, int32_t result_file_length,
                                 int32_t new_catalogue_length, int32_t observation_catalogue_length,
                                 int32_t fix_filter_length, int32_t observation_filter_length,
                                 int32_t setups_length, int32_t local_start_length);
