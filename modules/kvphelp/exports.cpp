#include "modules/kvphelp/exports.h"

#include "modules/kvpconv/frame.h"
#include "modules/kvphelp/merge.h"
#include "modules/kvphelp/obslist.h"
#include "modules/kvphelp/sort.h"

using namespace kvp::modlib;
using kvp::conv::int_arg;
using kvp::conv::name_arg;
using kvp::conv::text_arg;

KVP_MODULE_EXPORT int32_t SORT(const int32_t* /*ignored*/, const int32_t* kind, const char* project_folder,
                               const char* input, const char* output, int32_t project_folder_length,
                               int32_t input_length, int32_t output_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        kvp::help::sort_catalogue(int_arg(kind), CText(folder), name_arg(input, input_length),
                                  name_arg(output, output_length));
    });
}

KVP_MODULE_EXPORT int32_t SAMMENLAEG(const int32_t* listing_mode, const int32_t* merge_mode,
                                     const char* project_folder, const char* catalogue_a, const char* catalogue_b,
                                     const char* merged, const char* listing, int32_t project_folder_length,
                                     int32_t catalogue_a_length, int32_t catalogue_b_length, int32_t merged_length,
                                     int32_t listing_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        kvp::help::MergeFiles files{name_arg(catalogue_a, catalogue_a_length),
                                    name_arg(catalogue_b, catalogue_b_length), name_arg(merged, merged_length),
                                    name_arg(listing, listing_length)};
        kvp::help::merge_catalogues(int_arg(listing_mode), int_arg(merge_mode), CText(folder), files);
    });
}

KVP_MODULE_EXPORT int32_t PRINTOBS(const int32_t* /*ignored*/, const char* project_folder, const char* catalogue,
                                   const char* listing, int32_t project_folder_length, int32_t catalogue_length,
                                   int32_t listing_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        kvp::help::list_observations(CText(folder), name_arg(catalogue, catalogue_length),
                                     name_arg(listing, listing_length));
    });
}
