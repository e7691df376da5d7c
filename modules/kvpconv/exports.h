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
