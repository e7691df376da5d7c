// The exports of kvphelp: the catalogue sort, merge, differences, new code table, coordinate
// listing and extraction, and the observation listing. Every
// scalar by pointer, each text as a pointer (Windows-1252, not terminated; a null pointer
// with length 0 is an empty text); the text lengths follow all other arguments, in the order
// of the texts. Each returns 0; what happened is told through the message library.
#pragma once

#include <cstdint>

#include "modules/lib/export.h"

// Sorts a point catalogue. kind 1 number as a number, 2 number by length, 3 code by the code
// system, 4 code by length, 5 coordinates; the first argument is not read.
KVP_MODULE_EXPORT int32_t SORT(const int32_t* ignored, const int32_t* kind, const char* project_folder,
                               const char* input, const char* output, int32_t project_folder_length,
                               int32_t input_length, int32_t output_length);

// Merges catalogues A and B (a B name beginning with "-": none) into a new catalogue, the
// combined points listed. listing_mode is the listing's open mode (2000, 1 or -1);
// merge_mode 2 at the means, 3 the first value of A before B.
KVP_MODULE_EXPORT int32_t SAMMENLAEG(const int32_t* listing_mode, const int32_t* merge_mode,
                                     const char* project_folder, const char* catalogue_a, const char* catalogue_b,
                                     const char* merged, const char* listing, int32_t project_folder_length,
                                     int32_t catalogue_a_length, int32_t catalogue_b_length, int32_t merged_length,
                                     int32_t listing_length);

// Lists an observation catalogue; the first argument is not read.
KVP_MODULE_EXPORT int32_t PRINTOBS(const int32_t* ignored, const char* project_folder, const char* catalogue,
                                   const char* listing, int32_t project_folder_length, int32_t catalogue_length,
                                   int32_t listing_length);

// Compares a catalogue with the fixed-point catalogues named in the list file (deleted after
// use): by number, or by the nearest fixed point when by_coordinates is nonzero; the
// differences listed, summed up and written as a difference catalogue.
KVP_MODULE_EXPORT int32_t DIFF(const int32_t* listing_mode, const int32_t* heights, const int32_t* by_coordinates,
                               const int32_t* fixed_count, const char* search_distance, const char* project_folder,
                               const char* catalogue, const char* list_file, const char* difference,
                               const char* listing, int32_t search_distance_length, int32_t project_folder_length,
                               int32_t catalogue_length, int32_t list_file_length, int32_t difference_length,
                               int32_t listing_length);

// Makes a code table of the codes a catalogue uses, keeping the lines of an old table ("-":
// none), and lists the codes with their counts.
KVP_MODULE_EXPORT int32_t NYKODE(const char* project_folder, const char* catalogue, const char* new_table,
                                 const char* old_table, const char* listing, int32_t project_folder_length,
                                 int32_t catalogue_length, int32_t new_table_length, int32_t old_table_length,
                                 int32_t listing_length);

// Lists the points of the catalogues named in the list file in the columns of the column
// file, with the code texts of a code table; the first argument is not read.
KVP_MODULE_EXPORT int32_t PRINTPKT(const int32_t* ignored, const int32_t* catalogue_count,
                                   const char* project_folder, const char* columns, const char* list_file,
                                   const char* listing, const char* code_table, int32_t project_folder_length,
                                   int32_t columns_length, int32_t list_file_length, int32_t listing_length,
                                   int32_t code_table_length);

// Copies the points of up to five catalogues named in the list file that pass the window and
// ranges of the parameter file into a new catalogue.
KVP_MODULE_EXPORT int32_t UDTRAEK(const int32_t* catalogue_count, const char* project_folder, const char* list_file,
                                  const char* parameter_file, const char* new_catalogue,
                                  int32_t project_folder_length, int32_t list_file_length,
                                  int32_t parameter_file_length, int32_t new_catalogue_length);
