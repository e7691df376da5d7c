/*
 * Turns calls made with bare pointers and separate lengths into calls of the catalogue functions
 * in kvp::help. Each export takes the same path: module_entry runs a lambda that converts the
 * arguments, makes one kvp::help call and leaves the return value to module_entry. These bodies
 * check no ranges and keep no state between calls, so limits and file handling belong to the
 * called functions. The parameter lists are a binary contract: order, types and the places of the
 * lengths have to agree with exports.h and with the callers.
 */
#include "modules/kvphelp/exports.h"

#include "modules/kvpconv/frame.h"
#include "modules/kvphelp/diff.h"
#include "modules/kvphelp/merge.h"
#include "modules/kvphelp/nykode.h"
#include "modules/kvphelp/obslist.h"
#include "modules/kvphelp/printpkt.h"
#include "modules/kvphelp/sort.h"
#include "modules/kvphelp/udtraek.h"

using namespace kvp::modlib;
using kvp::conv::int_arg;
using kvp::conv::name_arg;
using kvp::conv::text_arg;

// The unnamed first parameter must keep its place although it is not read, since callers pass by
// position and dropping it would shift all the others. A kind outside 1 to 5 is passed on as it
// came.
KVP_MODULE_EXPORT int32_t SORT(const int32_t* /*ignored*/, const int32_t* kind, const char* project_folder,
                               const char* input, const char* output, int32_t project_folder_length,
                               int32_t input_length, int32_t output_length) {
    // The lambda captures the parameters by reference, so its body has to run before the export
    // returns.
    return module_entry([&] {
        // A named local rather than a temporary, so the characters stay alive for the whole call
        // that receives CText(folder).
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
        // The braces fill the members by position and all four are names of files, so two swapped
        // entries would still compile and could send the output to an input file.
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

// Six texts are followed by six lengths in the same order, with search_distance first in both
// although it names no file. A length out of step would be applied to its neighbour's text.
KVP_MODULE_EXPORT int32_t DIFF(const int32_t* listing_mode, const int32_t* heights, const int32_t* by_coordinates,
                               const int32_t* fixed_count, const char* search_distance, const char* project_folder,
                               const char* catalogue, const char* list_file, const char* difference,
                               const char* listing, int32_t search_distance_length, int32_t project_folder_length,
                               int32_t catalogue_length, int32_t list_file_length, int32_t difference_length,
                               int32_t listing_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        kvp::help::DiffOptions options;
        options.listing_mode = int_arg(listing_mode);
        // Any nonzero value switches the option on, so callers may send 1 or -1 for true.
        options.heights = int_arg(heights) != 0;
        options.by_coordinates = int_arg(by_coordinates) != 0;
        options.fixed_catalogues = int_arg(fixed_count);
        // Taken with text_arg, not name_arg, because it is a number in text and not a file name;
        // compare_catalogues gets it unconverted.
        options.search_distance = text_arg(search_distance, search_distance_length);
        kvp::help::DiffFiles files{name_arg(catalogue, catalogue_length), name_arg(list_file, list_file_length),
                                   name_arg(difference, difference_length), name_arg(listing, listing_length)};
        kvp::help::compare_catalogues(options, CText(folder), files);
    });
}

KVP_MODULE_EXPORT int32_t NYKODE(const char* project_folder, const char* catalogue, const char* new_table,
                                 const char* old_table, const char* listing, int32_t project_folder_length,
                                 int32_t catalogue_length, int32_t new_table_length, int32_t old_table_length,
                                 int32_t listing_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        // The new table stands before the old one in the signature, the lengths and these braces
        // alike; changing the order in one place alone would exchange the table read and the table
        // written.
        kvp::help::NewCodeTableFiles files{name_arg(catalogue, catalogue_length), name_arg(new_table, new_table_length),
                                           name_arg(old_table, old_table_length), name_arg(listing, listing_length)};
        kvp::help::make_code_table(CText(folder), files);
    });
}

KVP_MODULE_EXPORT int32_t PRINTPKT(const int32_t* /*ignored*/, const int32_t* catalogue_count,
                                   const char* project_folder, const char* columns, const char* list_file,
                                   const char* listing, const char* code_table, int32_t project_folder_length,
                                   int32_t columns_length, int32_t list_file_length, int32_t listing_length,
                                   int32_t code_table_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        // Here the listing is not the last member as in the other file structs: the code table
        // follows it.
        kvp::help::PrintPointsFiles files{name_arg(columns, columns_length), name_arg(list_file, list_file_length),
                                          name_arg(listing, listing_length), name_arg(code_table, code_table_length)};
        kvp::help::print_points(int_arg(catalogue_count), CText(folder), files);
    });
}

KVP_MODULE_EXPORT int32_t UDTRAEK(const int32_t* catalogue_count, const char* project_folder, const char* list_file,
                                  const char* parameter_file, const char* new_catalogue,
                                  int32_t project_folder_length, int32_t list_file_length,
                                  int32_t parameter_file_length, int32_t new_catalogue_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        // The count is passed on unclamped; the limit of five catalogues is not applied here.
        kvp::help::extract_points(int_arg(catalogue_count), CText(folder), name_arg(list_file, list_file_length),
                                  name_arg(parameter_file, parameter_file_length),
                                  name_arg(new_catalogue, new_catalogue_length));
    });
}
