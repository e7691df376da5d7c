// The exports of kvpconv, for programs that link the library or bind its entries by name.
// Every scalar by pointer, each text as a pointer (Windows-1252, not terminated; a null
// pointer with length 0 is an empty text); the text lengths follow all other arguments, in
// the order of the texts. Each returns 0.
#pragma once

#include <cstdint>

#include "modules/lib/export.h"

// Leica/Wild GSI raw data to catalogue. append_mode: 2000 appends, -1 replaces the catalogue.
KVP_MODULE_EXPORT int32_t LEICA2KVP(const int32_t* append_mode, const char* raw_file, const char* catalogue,
                                    const char* labels_file, const char* project_folder,
                                    int32_t raw_file_length, int32_t catalogue_length,
                                    int32_t labels_file_length, int32_t project_folder_length);

// Catalogue to GSI. long_format: 1 the long format (24-character words), else the short one.
KVP_MODULE_EXPORT int32_t KVP2LEICA(const int32_t* long_format, const char* project_folder,
                                    const char* catalogue, const char* gsi_file,
                                    int32_t project_folder_length, int32_t catalogue_length,
                                    int32_t gsi_file_length);

// DSFL map file to catalogue (the DSFL exports).
// result_mode: 2000 appends to the listing, else it is replaced; directions, field_copy,
// control_database: non-zero is on; start_value: added to the point count for point numbers;
// link_counter: the database links made (out); new_code_table: non-zero creates the code
// table when it does not exist; text_sizes: 1 takes %TT5 as the text height; text_scale: the
// text-size scale (1000).
KVP_MODULE_EXPORT int32_t DSFL2KVP(const int32_t* result_mode, const int32_t* directions,
                                   const int32_t* field_copy, const int32_t* control_database,
                                   const int32_t* start_value, int32_t* link_counter,
                                   const int32_t* new_code_table, const int32_t* text_sizes,
                                   const int32_t* text_scale, const char* project_folder,
                                   const char* dsfl_file, const char* code_table, const char* catalogue,
                                   const char* result_file, const char* database_name,
                                   const char* point_prefix, int32_t project_folder_length,
                                   int32_t dsfl_file_length, int32_t code_table_length,
                                   int32_t catalogue_length, int32_t result_file_length,
                                   int32_t database_name_length, int32_t point_prefix_length);

// Catalogue to DSFL map file. result_mode is not used (a "/APPEND" ending of result_file
// appends to the listing); filter: 1 filters by filter_file; heights, pass_fields,
// areas_as_lines, points_as_texts, numbers_as_fields, heights_as_texts: non-zero is on;
// text_sizes: 1 writes %TT5/%TT6; text_scale: the text-size scale (1000). The shifts are
// decimal texts subtracted from the coordinates.
KVP_MODULE_EXPORT int32_t KVP2DSFL(const int32_t* result_mode, const int32_t* filter, const int32_t* heights,
                                   const int32_t* pass_fields, const int32_t* areas_as_lines,
                                   const int32_t* points_as_texts, const int32_t* numbers_as_fields,
                                   const int32_t* heights_as_texts, const int32_t* text_sizes,
                                   const int32_t* text_scale, const char* second_shift, const char* first_shift,
                                   const char* coordinate_system, const char* coordinate_order,
                                   const char* height_system, const char* project_folder, const char* dsfl_file,
                                   const char* catalogue, const char* code_table, const char* answer_file,
                                   const char* result_file, const char* filter_file, int32_t second_shift_length,
                                   int32_t first_shift_length, int32_t coordinate_system_length,
                                   int32_t coordinate_order_length, int32_t height_system_length,
                                   int32_t project_folder_length, int32_t dsfl_file_length,
                                   int32_t catalogue_length, int32_t code_table_length,
                                   int32_t answer_file_length, int32_t result_file_length,
                                   int32_t filter_file_length);

// Zeiss REC 500 / M5 raw data to catalogue. header_flag 1: seven administration lines first;
// data_type 0 observations, 1 coordinates.
KVP_MODULE_EXPORT int32_t ZEISS2KVP(const int32_t* append_mode, const int32_t* header_flag,
                                    const int32_t* data_type, const char* raw_file, const char* catalogue,
                                    const char* project_folder, int32_t raw_file_length,
                                    int32_t catalogue_length, int32_t project_folder_length);

// Catalogue to Zeiss REC 500 coordinate lines.
KVP_MODULE_EXPORT int32_t KVP2ZEISS(const char* project_folder, const char* catalogue, const char* raw_file,
                                    int32_t project_folder_length, int32_t catalogue_length,
                                    int32_t raw_file_length);

// Sokkia SDR2 / SDR33 raw data to catalogue. keep_comments 1 copies unidentified lines.
KVP_MODULE_EXPORT int32_t SOKKIA2KVP(const int32_t* append_mode, const char* raw_file, const char* catalogue,
                                     const char* project_folder, const int32_t* keep_comments,
                                     int32_t raw_file_length, int32_t catalogue_length,
                                     int32_t project_folder_length);

// Catalogue to Sokkia SDR. sdr33: 0 the SDR2 layout, any other value SDR33.
KVP_MODULE_EXPORT int32_t KVP2SOKKIA(const int32_t* sdr33, const char* project_folder, const char* catalogue,
                                     const char* raw_file, int32_t project_folder_length,
                                     int32_t catalogue_length, int32_t raw_file_length);

// Geodimeter label lines to catalogue, grouped by the entries of the labels file.
KVP_MODULE_EXPORT int32_t GEO2KVP(const int32_t* append_mode, const char* raw_file, const char* catalogue,
                                  const char* labels_file, const char* project_folder,
                                  int32_t raw_file_length, int32_t catalogue_length,
                                  int32_t labels_file_length, int32_t project_folder_length);

// Catalogue to Geodimeter label lines.
KVP_MODULE_EXPORT int32_t KVP2GEO(const char* project_folder, const char* catalogue, const char* geo_file,
                                  int32_t project_folder_length, int32_t catalogue_length,
                                  int32_t geo_file_length);

// Free-format text files to catalogue. file_count: the input files named in list_file (1 to 5);
// format_source 1: format_line is the format, else "!" lines of the files give it.
KVP_MODULE_EXPORT int32_t FRI2KVP(const int32_t* file_count, const int32_t* format_source,
                                  const char* project_folder, const char* format_line, const char* list_file,
                                  const char* catalogue, int32_t project_folder_length,
                                  int32_t format_line_length, int32_t list_file_length,
                                  int32_t catalogue_length);

// Leica SKI ASCII points to catalogue.
KVP_MODULE_EXPORT int32_t SUB3SKIA(const char* ski_file, const char* catalogue, const char* project_folder,
                                   int32_t ski_file_length, int32_t catalogue_length,
                                   int32_t project_folder_length);

// Leica SKI ASCII vectors to catalogue.
KVP_MODULE_EXPORT int32_t SUB3SKIB(const char* ski_file, const char* catalogue, const char* project_folder,
                                   int32_t ski_file_length, int32_t catalogue_length,
                                   int32_t project_folder_length);

// Catalogue to Leica SKI ASCII. ellipsoid and projection are overwritten (blank-padded) with
// the names written; coordinate_type "1" geodetic, "2" Cartesian, "3" grid.
KVP_MODULE_EXPORT int32_t SUB3SKIC(char* ellipsoid, char* projection, const char* coordinate_type,
                                   const char* ski_file, const char* catalogue, const char* project_folder,
                                   int32_t ellipsoid_length, int32_t projection_length,
                                   int32_t coordinate_type_length, int32_t ski_file_length,
                                   int32_t catalogue_length, int32_t project_folder_length);
