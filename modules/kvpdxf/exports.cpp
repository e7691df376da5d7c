// The exports of kvpdxf (their names are lower case). Every scalar by pointer, each text as
// a pointer; the text lengths follow all other arguments, in the order of the texts. Each
// returns 0; what happened is told through the message library.
#include "modules/kvpdxf/exports.h"
#include "modules/kvpconv/frame.h"
#include "modules/kvpdxf/dxf_export.h"
#include "modules/kvpdxf/dxf_import.h"

using namespace kvp::modlib;
using kvp::conv::int_arg;
using kvp::conv::name_arg;
using kvp::conv::text_arg;

// Catalogue to DXF. scale 1, 10, 100 or 1000; exchange, filter and header 1 = yes. The level
// and header file names are used up to 60 characters.
KVP_MODULE_EXPORT int32_t kvp2dxf(const int32_t* scale, const int32_t* exchange, const int32_t* filter,
                                  const int32_t* header, const char* catalogue, const char* dxf_file,
                                  const char* code_table, const char* project_folder, const char* filter_file,
                                  const char* level_file, const char* header_file, int32_t catalogue_length,
                                  int32_t dxf_file_length, int32_t code_table_length,
                                  int32_t project_folder_length, int32_t filter_file_length,
                                  int32_t level_file_length, int32_t header_file_length) {
    return module_entry([&] {
        kvp::dxf::DxfExportOptions o;
        o.scale = int_arg(scale);
        o.exchange = int_arg(exchange) == 1;
        o.filter = int_arg(filter) == 1;
        o.header = int_arg(header) == 1;
        o.catalogue = name_arg(catalogue, catalogue_length);
        o.dxf_file = name_arg(dxf_file, dxf_file_length);
        o.code_table = name_arg(code_table, code_table_length);
        o.project_folder = text_arg(project_folder, project_folder_length);
        o.filter_file = name_arg(filter_file, filter_file_length);
        o.level_file = name_arg(level_file, std::min<int32_t>(level_file_length, 60));
        o.header_file = name_arg(header_file, std::min<int32_t>(header_file_length, 60));
        kvp::dxf::kvp2dxf(o);
    });
}

// DXF to catalogue. scale 1, 10, 100 or 1000 (coordinates are divided by it); exchange and
// header 1 = yes.
KVP_MODULE_EXPORT int32_t dxf2kvp(const int32_t* scale, const int32_t* exchange, const int32_t* header,
                                  const char* dxf_file, const char* catalogue, const char* project_folder,
                                  int32_t dxf_file_length, int32_t catalogue_length,
                                  int32_t project_folder_length) {
    return module_entry([&] {
        kvp::dxf::DxfImportOptions o;
        o.scale = int_arg(scale);
        o.exchange = int_arg(exchange) == 1;
        o.header = int_arg(header) == 1;
        o.dxf_file = name_arg(dxf_file, dxf_file_length);
        o.catalogue = name_arg(catalogue, catalogue_length);
        o.project_folder = text_arg(project_folder, project_folder_length);
        kvp::dxf::dxf2kvp(o);
    });
}
