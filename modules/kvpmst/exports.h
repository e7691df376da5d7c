// The exports of kvpmst, for programs that link the library or bind its entries by name.
// Every scalar by pointer, each text as a pointer (Windows-1252, not terminated; a null
// pointer with length 0 is an empty text); the text lengths follow all other arguments, in
// the order of the texts. Each returns 0.
#pragma once

#include <cstdint>

#include "modules/lib/export.h"

// Design file to catalogue. no_code_table 1: the code table is built as the run goes;
// cell_components "1": cells' components as ordinary elements, "0": one point per cell.
KVP_MODULE_EXPORT int32_t MST2KVP(const int32_t* first_number, const int32_t* no_code_table,
                                  const char* prefix, const char* project_folder, const char* design_file,
                                  const char* catalogue, const char* code_table, const char* result_file,
                                  const char* origin_x, const char* origin_y, const char* cell_components,
                                  int32_t prefix_length, int32_t project_folder_length,
                                  int32_t design_file_length, int32_t catalogue_length,
                                  int32_t code_table_length, int32_t result_file_length,
                                  int32_t origin_x_length, int32_t origin_y_length,
                                  int32_t cell_components_length);

// Catalogue to design file(s). append is not used; filter 1 = the catalogue filter is on.
KVP_MODULE_EXPORT int32_t KVP2MST(const int32_t* append, const int32_t* filter, const char* project_folder,
                                  const char* catalogue, const char* design_file, const char* code_table,
                                  const char* result_file, const char* cell_library, const char* seed_file,
                                  const char* origin_x, const char* origin_y, const char* filter_file,
                                  int32_t project_folder_length, int32_t catalogue_length,
                                  int32_t design_file_length, int32_t code_table_length,
                                  int32_t result_file_length, int32_t cell_library_length,
                                  int32_t seed_file_length, int32_t origin_x_length, int32_t origin_y_length,
                                  int32_t filter_file_length);
