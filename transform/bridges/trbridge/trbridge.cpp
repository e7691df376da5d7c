/*
 * Passes the KMSTR_ calls on to trlib behind one process-wide flag. Both set-up calls store
 * trlib's result in the flag, so a failed repeat shuts the library again; while it is false, the
 * calls that need the set-up return before reaching trlib. The transform and geometry calls open a
 * handle, use it for one point and close it, so none outlives a call.
 */
#include "transform/bridges/trbridge/trbridge.h"

#include "transform/bridges/trlib/trlib.h"

#include <atomic>

namespace {

// Between KMSTR_InitLibrary and KMSTR_TerminateLibrary.
std::atomic<bool> ready{false};

// trlib's code for a failed open (its own, or "not initialised" when it gives none).
int32_t OpenFailure() {
    const int code = TR_LastError();
    // A failed open must not come back as 0, which callers read as success.
    return code != TR_OK ? code : TR_ERROR;
}

} // namespace

extern "C" int32_t KMSTR_InitLibrary(void) {
    const int r = TR_InitLibrary(nullptr);
    ready = r == TR_OK;
    return r;
}

extern "C" int32_t KMSTR_InitLibrary2(const char* folder) {
    const int r = TR_InitLibrary(folder);
    ready = r == TR_OK;
    return r;
}

extern "C" int32_t KMSTR_InitialiseGeoidLibrary(const char* folder) {
    if (!ready) return KMSTR_NOT_INITIALISED;
    return TR_SetGeoidDir(folder);
}

extern "C" int32_t KMSTR_GetVersionID(char* buffer, int32_t size) {
    if (!ready) return KMSTR_NOT_INITIALISED;
    return TR_GetVersion(buffer, size);
}

extern "C" int32_t KMSTR_Transform(const char* sourceLabel, const char* targetLabel, double x, double y, double z,
                                   double* outX, double* outY, double* outZ) {
    if (!ready) return KMSTR_NOT_INITIALISED;
    // Needed before TR_Open, which takes a null second label as a request for the first system
    // alone.
    if (!sourceLabel || !targetLabel) return TR_LABEL_ERROR;
    TR* tr = TR_Open(sourceLabel, targetLabel, nullptr);
    if (!tr) return OpenFailure();
    const int r = TR_TransformPoint(tr, x, y, z, outX, outY, outZ);
    TR_Close(tr);
    return r;
}

extern "C" int32_t KMSTR_GetLocalGeometry(const char* label, double x, double y, double* first, double* second) {
    if (!ready) return KMSTR_NOT_INITIALISED;
    if (!label) return TR_LABEL_ERROR;
    TR* tr = TR_Open(label, nullptr, nullptr);
    if (!tr) return OpenFailure();
    const int r = TR_GetLocalGeometry(tr, x, y, first, second, 0);
    TR_Close(tr);
    return r;
}

extern "C" void KMSTR_TerminateLibrary(void) {
    // Cleared first, so new calls are refused before trlib goes down.
    ready = false;
    TR_TerminateLibrary();
}
