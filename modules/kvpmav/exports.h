// The exports of kvpmav: the network plot and the difference plot. Every scalar by pointer,
// each text as a pointer (not terminated; a null pointer with length 0 is an empty text);
// the text lengths follow all other arguments, in the order of the texts. Each returns 0;
// what happened is told through the message library.
#pragma once

#include <cstdint>

#include "modules/lib/export.h"

// Draws the network of the fixed-point, new-point and observation catalogues named in the
// list file (in that order, by the three counts) into the plot file.
KVP_MODULE_EXPORT int32_t kvpnetplot(const int32_t* fixed_count, const int32_t* new_count,
                                     const int32_t* observation_count, const char* ellipse_scale,
                                     const char* mark_length, const char* project_folder, const char* list_file,
                                     const char* plot_file, int32_t ellipse_scale_length, int32_t mark_length_length,
                                     int32_t project_folder_length, int32_t list_file_length,
                                     int32_t plot_file_length);

// Draws the differences of a catalogue's points from the fixed-point catalogues named in the
// list file into the plot file; the four flags are "J" for yes.
KVP_MODULE_EXPORT int32_t kvpdifplot(const int32_t* fixed_count, const char* plane_arrows, const char* copy_code,
                                     const char* height_arrows, const char* holds_differences,
                                     const char* plane_factor, const char* height_factor,
                                     const char* project_folder, const char* catalogue, const char* list_file,
                                     const char* plot_file, int32_t plane_arrows_length, int32_t copy_code_length,
                                     int32_t height_arrows_length, int32_t holds_differences_length,
                                     int32_t plane_factor_length, int32_t height_factor_length,
                                     int32_t project_folder_length, int32_t catalogue_length,
                                     int32_t list_file_length, int32_t plot_file_length);
