// The stand-in of kvpnet: every entry says that the network computations are not installed.
#include "modules/outside/standin.h"
#include "modules/kvpnet/exports.h"

using kvp::outside::StandInCall;
using kvp::outside::TextArg;

namespace {
constexpr const char* library = "kvpnet";
}

int32_t FIXUD(const int32_t* observation_count, const int32_t* fix_count, const char* project_folder,
              const char* files_tmp, const char* new_fix_catalogue, int32_t project_folder_length,
              int32_t files_tmp_length, int32_t new_fix_catalogue_length) {
    const std::string folder = TextArg(project_folder, project_folder_length);
    return StandInCall(
        library, "FIXUD", {observation_count, fix_count},
        {folder, TextArg(files_tmp, files_tmp_length), TextArg(new_fix_catalogue, new_fix_catalogue_length)},
        folder);
}

int32_t OBSUD(const int32_t* observation_count, const int32_t* fix_count, const char* project_folder,
              const char* files_tmp, const char* new_observation_catalogue, int32_t project_folder_length,
              int32_t files_tmp_length, int32_t new_observation_catalogue_length) {
    const std::string folder = TextArg(project_folder, project_folder_length);
    return StandInCall(library, "OBSUD", {observation_count, fix_count},
                       {folder, TextArg(files_tmp, files_tmp_length),
                        TextArg(new_observation_catalogue, new_observation_catalogue_length)},
                       folder);
}

int32_t netud(const int32_t* type, const int32_t* fix_count, const int32_t* provisional_count,
              const int32_t* observation_count, const int32_t* catalogue_append, const int32_t* result_append,
              const int32_t* polar_points, const char* project_folder, const char* files_tmp,
              const char* result_file, const char* new_catalogue, const char* fix_filter,
              const char* provisional_filter, const char* observation_filter, int32_t project_folder_length,
              int32_t files_tmp_length, int32_t result_file_length, int32_t new_catalogue_length,
              int32_t fix_filter_length, int32_t provisional_filter_length,
              int32_t observation_filter_length) {
    const std::string folder = TextArg(project_folder, project_folder_length);
    return StandInCall(library, "netud",
                       {type, fix_count, provisional_count, observation_count, catalogue_append,
                        result_append, polar_points},
                       {folder, TextArg(files_tmp, files_tmp_length),
                        TextArg(result_file, result_file_length),
                        TextArg(new_catalogue, new_catalogue_length), TextArg(fix_filter, fix_filter_length),
                        TextArg(provisional_filter, provisional_filter_length),
                        TextArg(observation_filter, observation_filter_length)},
                       folder);
}
