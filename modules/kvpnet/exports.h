// The exports of the outside network library kvpnet (network adjustment and extraction from
// catalogues). The suite ships a stand-in (standin.cpp); an installed library replaces it with
// the same entries. Every number by pointer, each text as a pointer (Windows-1252, not
// terminated), the text lengths after all other arguments in the order of the texts. The
// project folder is passed without a trailing separator; "files.tmp" is the project folder's
// list of catalogues, one a line; "-" stands for no filter file.
#pragma once

#include <cstdint>

#include "modules/lib/export.h"

// Fixed points extracted from observation catalogues: files.tmp holds the observation
// catalogues first, then the fixed-point catalogues.
KVP_MODULE_EXPORT int32_t FIXUD(const int32_t* observation_count, const int32_t* fix_count,
                                const char* project_folder, const char* files_tmp,
                                const char* new_fix_catalogue, int32_t project_folder_length,
                                int32_t files_tmp_length, int32_t new_fix_catalogue_length);

// Observations extracted: files.tmp holds the fixed-point catalogues first.
KVP_MODULE_EXPORT int32_t OBSUD(const int32_t* observation_count, const int32_t* fix_count,
                                const char* project_folder, const char* files_tmp,
                                const char* new_observation_catalogue, int32_t project_folder_length,
                                int32_t files_tmp_length, int32_t new_observation_catalogue_length);

// Network adjustment. type 0 plane, 1 height; append modes 2000 (append) or -1 (new);
// polar_points 1 or 0. files.tmp: fixed-point, provisional-coordinate, observation catalogues.
KVP_MODULE_EXPORT int32_t netud(const int32_t* type, const int32_t* fix_count,
                                const int32_t* provisional_count, const int32_t* observation_count,
                                const int32_t* catalogue_append, const int32_t* result_append,
                                const int32_t* polar_points, const char* project_folder,
                                const char* files_tmp, const char* result_file, const char* new_catalogue,
                                const char* fix_filter, const char* provisional_filter,
                                const char* observation_filter, int32_t project_folder_length,
                                int32_t files_tmp_length, int32_t result_file_length,
                                int32_t new_catalogue_length, int32_t fix_filter_length,
                                int32_t provisional_filter_length, int32_t observation_filter_length);
