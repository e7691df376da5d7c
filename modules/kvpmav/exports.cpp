/*
 * Turns the raw arguments of the two exported plot calls into input structures and runs the plots.
 * Numbers come through pointers and texts as pointer and length, and both kinds are converted
 * before any plotting starts. The work happens inside a callable given to module_entry, whose
 * result is what the caller gets back.
 */
#include "modules/kvpmav/exports.h"

#include "modules/kvpconv/frame.h"
#include "modules/kvpmav/difplot.h"
#include "modules/kvpmav/netplot.h"

using namespace kvp::modlib;
using kvp::conv::int_arg;
using kvp::conv::name_arg;
using kvp::conv::text_arg;

// The parameter order is the calling contract: callers pass by position, and the five lengths
// follow the order of the five texts. A length moved out of step would be applied to another text.
KVP_MODULE_EXPORT int32_t kvpnetplot(const int32_t* fixed_count, const int32_t* new_count,
                                     const int32_t* observation_count, const char* ellipse_scale,
                                     const char* mark_length, const char* project_folder, const char* list_file,
                                     const char* plot_file, int32_t ellipse_scale_length, int32_t mark_length_length,
                                     int32_t project_folder_length, int32_t list_file_length,
                                     int32_t plot_file_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        // The network plot keeps a reference to this structure while it runs, so it has to live
        // until plot_network returns.
        kvp::mav::NetworkPlotInput in;
        in.fixed_catalogues = int_arg(fixed_count);
        in.new_catalogues = int_arg(new_count);
        in.observation_catalogues = int_arg(observation_count);
        // The scale and the mark length stay text here; plot_network turns them into numbers and
        // supplies the defaults, 100 and 1.
        in.ellipse_scale = text_arg(ellipse_scale, ellipse_scale_length);
        in.mark_length = text_arg(mark_length, mark_length_length);
        in.list_file = name_arg(list_file, list_file_length);
        in.plot_file = name_arg(plot_file, plot_file_length);
        kvp::mav::plot_network(CText(folder), in);
    });
}

// Ten texts and ten lengths: the first length belongs to plane_arrows, the last to plot_file. Most
// parameters share a type, so the compiler would not notice two of them swapped.
KVP_MODULE_EXPORT int32_t kvpdifplot(const int32_t* fixed_count, const char* plane_arrows, const char* copy_code,
                                     const char* height_arrows, const char* holds_differences,
                                     const char* plane_factor, const char* height_factor,
                                     const char* project_folder, const char* catalogue, const char* list_file,
                                     const char* plot_file, int32_t plane_arrows_length, int32_t copy_code_length,
                                     int32_t height_arrows_length, int32_t holds_differences_length,
                                     int32_t plane_factor_length, int32_t height_factor_length,
                                     int32_t project_folder_length, int32_t catalogue_length,
                                     int32_t list_file_length, int32_t plot_file_length) {
    return module_entry([&] {
        const std::string folder = text_arg(project_folder, project_folder_length);
        kvp::mav::DifferencePlotInput in;
        in.fixed_catalogues = int_arg(fixed_count);
        // Flags and factors are passed on unchecked; plot_differences decides what counts as yes
        // and which factor replaces a text without a number.
        in.plane_arrows = text_arg(plane_arrows, plane_arrows_length);
        in.copy_code = text_arg(copy_code, copy_code_length);
        in.height_arrows = text_arg(height_arrows, height_arrows_length);
        in.holds_differences = text_arg(holds_differences, holds_differences_length);
        in.plane_factor = text_arg(plane_factor, plane_factor_length);
        in.height_factor = text_arg(height_factor, height_factor_length);
        in.catalogue = name_arg(catalogue, catalogue_length);
        in.list_file = name_arg(list_file, list_file_length);
        in.plot_file = name_arg(plot_file, plot_file_length);
        kvp::mav::plot_differences(CText(folder), in);
    });
}
