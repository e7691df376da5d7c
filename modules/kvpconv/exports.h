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
