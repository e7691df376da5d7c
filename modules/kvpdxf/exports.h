// The exports of kvpdxf (lower-case names), for programs that link the library or bind its
// entries by name. Every scalar by pointer, each text as a pointer (Windows-1252, not
// terminated; a null pointer with length 0 is an empty text); the text lengths follow all
// other arguments, in the order of the texts. Each returns 0.
#pragma once

#include <cstdint>

#include "modules/lib/export.h"

// Catalogue to DXF. scale 1, 10, 100 or 1000; exchange, filter and header 1 = yes.
KVP_MODULE_EXPORT int32_t kvp2dxf(const int32_t* scale, const int32_t* exchange, const int32_t* filter,
                                  const int32_t* header, const char* catalogue, const char* dxf_file,
                                  const char* code_table, const char* project_folder, const char* filter_file,
                                  const char* level_file, const char* header_file, int32_t catalogue_length,
                                  int32_t dxf_file_length, int32_t code_table_length,
                                  int32_t project_folder_length, int32_t filter_file_length,
                                  int32_t level_file_length, int32_t header_file_length);

// DXF to catalogue. scale 1, 10, 100 or 1000 (coordinates are divided by it); exchange and
// header 1 = yes.
KVP_MODULE_EXPORT int32_t dxf2kvp(const int32_t* scale, const int32_t* exchange, const int32_t* header,
                                  const char* dxf_file, const char* catalogue, const char* project_folder,
                                  int32_t dxf_file_length, int32_t catalogue_length,
                                  int32_t project_folder_length);
