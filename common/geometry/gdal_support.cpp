#include "common/geometry/gdal_support.h"

#include "common/geometry/geometry_state.h"

#include <cpl_error.h>
#include <proj.h>

#include <mutex>
#include <string>

namespace kvp::gdal {

namespace {

const char* ErrorClassText(CPLErr c) {
    switch (c) {
    case CE_None:
        return "info";
    case CE_Debug:
        return "debug";
    case CE_Warning:
        return "warning";
    case CE_Failure:
        return "error";
    case CE_Fatal:
        return "fatal";
    }
    return "?";
}

// GDAL's messages (its own and those PROJ gives GDAL's contexts) become debug-log lines instead of
// lines on standard error.
void CPL_STDCALL GdalErrorToLog(CPLErr errorClass, CPLErrorNum number, const char* message) {
    GeometryLog("GDAL " + std::string(ErrorClassText(errorClass)) + " " + std::to_string(number) + ": " +
                (message ? message : ""));
}

// Messages of PROJ's default context (direct PROJ users; GDAL's own contexts report through
// GDAL's error handler).
void ProjLogToLog(void*, int level, const char* message) {
    const char* kind = level == PJ_LOG_ERROR ? "error" : level == PJ_LOG_DEBUG ? "debug" : "trace";
    GeometryLog("PROJ " + std::string(kind) + ": " + (message ? message : ""));
}

} // namespace

void EnsureGdal() {
    static std::once_flag once;
    std::call_once(once, [] {
        CPLSetErrorHandler(GdalErrorToLog);
        proj_log_func(PJ_DEFAULT_CTX, nullptr, ProjLogToLog);
        GDALAllRegister();
    });
}

Dataset OpenRaster(const char* path, GDALAccess access) {
    EnsureGdal();
    return Dataset(GDALOpen(path, access));
}

} // namespace kvp::gdal
