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
    // The lambda captures by reference, so the caller's pointers and lengths are read inside
    // module_entry, and they need to hold only for the length of this call.
    return module_entry([&] {
        // The folder gets a local string of its own, so that the CText made from it has storage
        // that lasts through the whole conversion.
        const std::string f = text_arg(folder, folder_length);
        // The strings from name_arg are temporaries. They live until the end of this full
        // expression, that is until leica2kvp has returned, so nothing may keep a view of them
        // longer.
        kvp::conv::gsi::leica2kvp(int_arg(append_mode), name_arg(raw_file, raw_file_length),
                                  name_arg(catalogue, catalogue_length),
                                  name_arg(labels_file, labels_file_length), CText(f));
    });
}

// Catalogue to GSI. long_format: 1 the long format (24-character words), else the short one.
KVP_MODULE_EXPORT int32_t KVP2LEICA(const int32_t* long_format, const char* folder, const char* catalogue,
                                    const char* gsi_file, int32_t folder_length, int32_t catalogue_length,
                                    int32_t gsi_file_length) {
    // The texts come in another order than in LEICA2KVP: folder first, then the catalogue that is
    // read, then the file that is written. The lengths follow that same order.
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        // long_format is passed on as it comes; the choice between the two word lengths is left to
        // kvp2leica.
        kvp::conv::gsi::kvp2leica(int_arg(long_format), CText(f), name_arg(catalogue, catalogue_length),
                                  name_arg(gsi_file, gsi_file_length));
    });
}

// DSFL map file to catalogue (the DSFL exports).
#include "modules/kvpconv/dsfl_import.h"

// The one export here that answers through a scalar pointer: link_counter is not const and sits
// among the input scalars. Callers pass by position, so it must keep its place between start_value
// and new_code_table.
KVP_MODULE_EXPORT int32_t DSFL2KVP(const int32_t* result_mode, const int32_t* directions,
                                   const int32_t* field_copy, const int32_t* control_database,
                                   const int32_t* start_value, int32_t* link_counter,
                                   const int32_t* new_code_table, const int32_t* text_sizes,
                                   const int32_t* text_scale, const char* folder, const char* dsfl_file,
                                   const char* code_table, const char* catalogue, const char* result_file,
                                   const char* database_name, const char* point_prefix, int32_t folder_length,
                                   int32_t dsfl_file_length, int32_t code_table_length,
                                   int32_t catalogue_length, int32_t result_file_length,
                                   int32_t database_name_length, int32_t point_prefix_length) {
    // Set before the conversion starts, so that a run that does not reach its end leaves 0 and not
    // an old count. A null pointer is accepted and simply gets no answer.
    if (link_counter) *link_counter = 0;
    return module_entry([&] {
        kvp::conv::dsfl::ImportOptions o;
        // Reduced to the two values in use: 2000 stays 2000, and anything else, such as 0 or 1,
        // becomes -1.
        o.result_mode = int_arg(result_mode) == 2000 ? 2000 : -1;
        o.directions = int_arg(directions) != 0;
        o.field_copy = int_arg(field_copy) != 0;
        o.control_database = int_arg(control_database) != 0;
        o.start_value = int_arg(start_value);
        o.new_code_table = int_arg(new_code_table) != 0;
        // Needs exactly 1, unlike the switches above, which take any value but zero as on. A 2
        // would turn directions on but leave text sizes off.
        o.text_sizes = int_arg(text_sizes) == 1;
        // Always overwrites the 1000 that ImportOptions starts with, so that default has no effect
        // for callers of this export.
        o.text_scale = int_arg(text_scale);
        // These three texts are read with text_arg and held in locals, while the file names below
        // go through name_arg as temporaries of the call.
        const std::string f = text_arg(folder, folder_length);
        const std::string db = text_arg(database_name, database_name_length);
        const std::string prefix = text_arg(point_prefix, point_prefix_length);
        // The order here is that of dsfl2kvp, with the code table before the catalogue. The file
        // names have the same type, so an exchange of two would compile without a word.
        const int32_t links = kvp::conv::dsfl::dsfl2kvp(
            o, CText(f), name_arg(dsfl_file, dsfl_file_length), name_arg(code_table, code_table_length),
            name_arg(catalogue, catalogue_length), name_arg(result_file, result_file_length), CText(db),
            CText(prefix));
        // Reached only when dsfl2kvp has returned normally; until then the caller's counter holds
        // the 0 from above.
        if (link_counter) *link_counter = links;
    });
}

#include "modules/kvpconv/dsfl_export.h"

// Three scalars are unnamed because nothing reads them. They still hold their places in the list,
// since taking one out would shift all later arguments for callers that pass by position. Note
// also that second_shift comes before first_shift, and their lengths likewise.
KVP_MODULE_EXPORT int32_t KVP2DSFL(const int32_t* /*result_mode*/, const int32_t* filter, const int32_t* heights,
                                   const int32_t* pass_fields, const int32_t* areas_as_lines,
                                   const int32_t* /*points_as_texts*/, const int32_t* numbers_as_fields,
                                   const int32_t* /*heights_as_texts*/, const int32_t* text_sizes,
                                   const int32_t* text_scale, const char* second_shift, const char* first_shift,
                                   const char* coordinate_system, const char* coordinate_order,
                                   const char* height_system, const char* folder, const char* dsfl_file,
                                   const char* catalogue, const char* code_table, const char* answer_file,
                                   const char* result_file, const char* filter_file, int32_t second_shift_length,
                                   int32_t first_shift_length, int32_t coordinate_system_length,
                                   int32_t coordinate_order_length, int32_t height_system_length,
                                   int32_t folder_length, int32_t dsfl_file_length, int32_t catalogue_length,
                                   int32_t code_table_length, int32_t answer_file_length,
                                   int32_t result_file_length, int32_t filter_file_length) {
    return module_entry([&] {
        kvp::conv::dsfl::ExportOptions o;
        // Filter and text_sizes must be exactly 1 to be on. The other four switches are on for any
        // value but zero.
        o.filter = int_arg(filter) == 1;
        o.heights = int_arg(heights) != 0;
        o.pass_fields = int_arg(pass_fields) != 0;
        o.areas_as_lines = int_arg(areas_as_lines) != 0;
        // The argument has another name than the option it sets: numbers_as_fields turns on
        // data_fields.
        o.data_fields = int_arg(numbers_as_fields) != 0;
        o.text_sizes = int_arg(text_sizes) == 1;
        o.text_scale = int_arg(text_scale);
        // Holds the twelve texts in the order of the export's own arguments, the first six read
        // with text_arg and the last six with name_arg. The array owns the strings, so the views
        // made below stay valid until the lambda ends.
        const std::string t[12] = {
            text_arg(second_shift, second_shift_length),
            text_arg(first_shift, first_shift_length),
            text_arg(coordinate_system, coordinate_system_length),
            text_arg(coordinate_order, coordinate_order_length),
            text_arg(height_system, height_system_length),
            text_arg(folder, folder_length),
            name_arg(dsfl_file, dsfl_file_length),
            name_arg(catalogue, catalogue_length),
            name_arg(code_table, code_table_length),
            name_arg(answer_file, answer_file_length),
            name_arg(result_file, result_file_length),
            name_arg(filter_file, filter_file_length),
        };
        // The braces are filled by position, not by name: t[0] is the second shift, t[1] the
        // first, t[6] the DSFL file and t[11] the filter file. A change in the order of the array
        // above has to be followed here and in the type that receives it.
        kvp::conv::dsfl::kvp2dsfl(o, {CText(t[0]), CText(t[1]), CText(t[2]), CText(t[3]), CText(t[4]),
                                      CText(t[5]), CText(t[6]), CText(t[7]), CText(t[8]), CText(t[9]),
                                      CText(t[10]), CText(t[11])});
    });
}

KVP_MODULE_EXPORT int32_t ZEISS2KVP(const int32_t* append_mode, const int32_t* header_flag,
                                    const int32_t* data_type, const char* raw_file, const char* catalogue,
                                    const char* folder, int32_t raw_file_length, int32_t catalogue_length,
                                    int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        // The three scalars are handed on unchanged, with no narrowing to known values as DSFL2KVP
        // does for its result mode. The folder goes last, as in the other raw-data imports with a
        // file to read.
        kvp::conv::zeiss::zeiss2kvp(int_arg(append_mode), int_arg(header_flag), int_arg(data_type),
                                    name_arg(raw_file, raw_file_length),
                                    name_arg(catalogue, catalogue_length), CText(f));
    });
}

// Has no scalars, so the list begins with the texts and the lengths follow directly. The catalogue
// is the input here and raw_file the output, the reverse of ZEISS2KVP.
KVP_MODULE_EXPORT int32_t KVP2ZEISS(const char* folder, const char* catalogue, const char* raw_file,
                                    int32_t folder_length, int32_t catalogue_length,
                                    int32_t raw_file_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        kvp::conv::zeiss::kvp2zeiss(CText(f), name_arg(catalogue, catalogue_length),
                                    name_arg(raw_file, raw_file_length));
    });
}

// keep_comments is a scalar that stands after the texts, yet before the lengths, which remain the
// tail of the list. Moving it up to append_mode would break callers that pass by position.
KVP_MODULE_EXPORT int32_t SOKKIA2KVP(const int32_t* append_mode, const char* raw_file, const char* catalogue,
                                     const char* folder, const int32_t* keep_comments,
                                     int32_t raw_file_length, int32_t catalogue_length,
                                     int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        // The order follows the export's, so keep_comments comes last here too.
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
        // The sdr33 value is passed on as it is, and what it selects is settled in kvp2sokkia.
        kvp::conv::sokkia::kvp2sokkia(int_arg(sdr33), CText(f), name_arg(catalogue, catalogue_length),
                                      name_arg(raw_file, raw_file_length));
    });
}

// The argument list has the same types and order as that of LEICA2KVP, so a caller that mixes up
// the two names gets no error from the call itself, but the other converter.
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
        // The folder leads and the output file ends the list, the same pattern as kvp2zeiss.
        kvp::conv::geo::kvp2geo(CText(f), name_arg(catalogue, catalogue_length),
                                name_arg(geo_file, geo_file_length));
    });
}

#include "modules/kvpconv/freeformat.h"
#include "modules/kvpconv/ski.h"

// There is no raw file among the arguments: the input is given by list_file together with
// file_count, and the layout by format_line and format_source.
KVP_MODULE_EXPORT int32_t FRI2KVP(const int32_t* file_count, const int32_t* format_source, const char* folder,
                                  const char* format_line, const char* list_file, const char* catalogue,
                                  int32_t folder_length, int32_t format_line_length, int32_t list_file_length,
                                  int32_t catalogue_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        // format_line is read with text_arg, like the folder, but is passed as a temporary string,
        // which lasts until fri2kvp returns.
        kvp::conv::freeformat::fri2kvp(int_arg(file_count), int_arg(format_source), CText(f),
                                       text_arg(format_line, format_line_length),
                                       name_arg(list_file, list_file_length), name_arg(catalogue, catalogue_length));
    });
}

KVP_MODULE_EXPORT int32_t SUB3SKIA(const char* ski_file, const char* catalogue, const char* folder,
                                   int32_t ski_file_length, int32_t catalogue_length, int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        // The difference from SUB3SKIB lies in this call alone: the arguments are the same, but
        // that one runs ski2kvp_vectors.
        kvp::conv::ski::ski2kvp_points(name_arg(ski_file, ski_file_length), name_arg(catalogue, catalogue_length),
                                       CText(f));
    });
}

KVP_MODULE_EXPORT int32_t SUB3SKIB(const char* ski_file, const char* catalogue, const char* folder,
                                   int32_t ski_file_length, int32_t catalogue_length, int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length);
        // The folder is given last, after both file names, in the order in which the export
        // receives them.
        kvp::conv::ski::ski2kvp_vectors(name_arg(ski_file, ski_file_length), name_arg(catalogue, catalogue_length),
                                        CText(f));
    });
}

// Ellipsoid and projection are not const, unlike the other texts of these exports, so the
// converter can write into them. Their lengths tell how much of the caller's storage may be used
// and must not be larger than it.
KVP_MODULE_EXPORT int32_t SUB3SKIC(char* ellipsoid, char* projection, const char* coordinate_type,
                                   const char* ski_file, const char* catalogue, const char* folder,
                                   int32_t ellipsoid_length, int32_t projection_length,
                                   int32_t coordinate_type_length, int32_t ski_file_length,
                                   int32_t catalogue_length, int32_t folder_length) {
    return module_entry([&] {
        const std::string f = text_arg(folder, folder_length), type = text_arg(coordinate_type, coordinate_type_length);
        // The two Text arguments lie directly over the caller's memory, without a copy, so that
        // what kvp2ski writes there is seen by the caller. The coordinate type and the folder are
        // local copies, and changes to those would be lost.
        kvp::conv::ski::kvp2ski(Text(ellipsoid, ellipsoid_length), Text(projection, projection_length), CText(type),
                                name_arg(ski_file, ski_file_length), name_arg(catalogue, catalogue_length), CText(f));
    });
}
