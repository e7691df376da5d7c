// The exports of kvphelp: the catalogue sort and merge and the observation listing. Every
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
