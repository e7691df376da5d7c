// The exports of kvpconv. Every scalar by pointer, each text as a pointer; the text lengths
// follow all other arguments, in the order of the texts. Each returns 0; what happened is
// told through the message library.
#include "modules/kvpconv/exports.h"
#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/geodimeter.h"
#include "modules/kvpconv/gsi_export.h"
#include "modules/kvpconv/gsi_import.h"
#include "modules/kvpconv/sokkia.h"
#include "modules/kvpconv/zeiss.h"

using namespace kvp::modlib;
using kvp::conv::int_arg;
using kvp::conv::name_arg;
using kvp::conv::text_arg;

// Leica/Wild GSI raw data to catalogue. append_mode: 2000 appends to the catalogue, -1
// replaces it.
KVP_MODULE_EXPORT int32_t LEICA2KVP(const int32_t* append_mode, const char* raw_file, const char* catalogue,
                                    const char* labels_file, const char* folder, int32_t raw_file_length,
                                    int32_t catalogue_length, int32_t labels_file_length,
                                    int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::gsi::leica2kvp(int_arg(append_mode), name_arg(raw_file, raw_file_length),
                                  name_arg(catalogue, catalogue_length),
                                  name_arg(labels_file, labels_file_length), CText(f));
    });
}

// Catalogue to GSI. long_format: 1 the long format (24-character words), else the short one.
KVP_MODULE_EXPORT int32_t KVP2LEICA(const int32_t* long_format, const char* folder, const char* catalogue,
                                    const char* gsi_file, int32_t folder_length, int32_t catalogue_length,
                                    int32_t gsi_file_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::gsi::kvp2leica(int_arg(long_format), CText(f), name_arg(catalogue, catalogue_length),
                                  name_arg(gsi_file, gsi_file_length));
    });
}

KVP_MODULE_EXPORT int32_t ZEISS2KVP(const int32_t* append_mode, const int32_t* header_flag,
                                    const int32_t* data_type, const char* raw_file, const char* catalogue,
                                    const char* folder, int32_t raw_file_length, int32_t catalogue_length,
                                    int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::zeiss::zeiss2kvp(int_arg(append_mode), int_arg(header_flag), int_arg(data_type),
                                    name_arg(raw_file, raw_file_length),
                                    name_arg(catalogue, catalogue_length), CText(f));
    });
}

KVP_MODULE_EXPORT int32_t KVP2ZEISS(const char* folder, const char* catalogue, const char* raw_file,
                                    int32_t folder_length, int32_t catalogue_length,
                                    int32_t raw_file_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::zeiss::kvp2zeiss(CText(f), name_arg(catalogue, catalogue_length),
                                    name_arg(raw_file, raw_file_length));
    });
}

KVP_MODULE_EXPORT int32_t SOKKIA2KVP(const int32_t* append_mode, const char* raw_file, const char* catalogue,
                                     const char* folder, const int32_t* keep_comments,
                                     int32_t raw_file_length, int32_t catalogue_length,
                                     int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::sokkia::sokkia2kvp(int_arg(append_mode), name_arg(raw_file, raw_file_length),
                                      name_arg(catalogue, catalogue_length), CText(f),
                                      int_arg(keep_comments));
    });
}

KVP_MODULE_EXPORT int32_t KVP2SOKKIA(const int32_t* sdr33, const char* folder, const char* catalogue,
                                     const char* raw_file, int32_t folder_length, int32_t catalogue_length,
                                     int32_t raw_file_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::sokkia::kvp2sokkia(int_arg(sdr33), CText(f), name_arg(catalogue, catalogue_length),
                                      name_arg(raw_file, raw_file_length));
    });
}

KVP_MODULE_EXPORT int32_t GEO2KVP(const int32_t* append_mode, const char* raw_file, const char* catalogue,
                                  const char* labels_file, const char* folder, int32_t raw_file_length,
                                  int32_t catalogue_length, int32_t labels_file_length,
                                  int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::geo::geo2kvp(int_arg(append_mode), name_arg(raw_file, raw_file_length),
                                name_arg(catalogue, catalogue_length),
                                name_arg(labels_file, labels_file_length), CText(f));
    });
}

KVP_MODULE_EXPORT int32_t KVP2GEO(const char* folder, const char* catalogue, const char* geo_file,
                                  int32_t folder_length, int32_t catalogue_length, int32_t geo_file_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::geo::kvp2geo(CText(f), name_arg(catalogue, catalogue_length),
                                name_arg(geo_file, geo_file_length));
    });
}
