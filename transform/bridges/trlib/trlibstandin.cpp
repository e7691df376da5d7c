// The stand-in of trlib on PROJ: labels are the suite's system names, looked up as the suite
// looks up its EPSG codes.
#include "transform/bridges/trlib/trlib.h"

#include <proj.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

// One opened transformation. The handle owns all three pointers and Free releases them. The PROJ
// objects belong to ctx, so it must outlive them.
struct TR_Transformation {
    PJ_CONTEXT* ctx = nullptr;
    PJ* op = nullptr;     // source → target, normalised to (east, north); null for a system alone
    PJ* system = nullptr; // the source system
};

namespace {

std::atomic<bool> initialised{false};
// Guards both folder strings; initialised is atomic and is read without it.
std::mutex folderMutex;
std::string resourceFolder, geoidFolder;
// Kept per thread, so a failed open in one thread does not change the code another is about to
// read.
thread_local int lastError = TR_OK;

std::string Lower(const char* s) {
    std::string r(s);
    // The unsigned char matters: tolower on a negative char, as in UTF-8 text, is undefined.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return r;
}

// The EPSG code of a label, 0 when it is not supported.
int CodeOf(const char* label) {
    if (!label) return 0;
    const std::string l = Lower(label);
    struct Name {
        const char* label;
        int code;
    };
    static const Name names[] = {
        {"geo", 4258},       {"crt", 4936},       {"utm31", 25831},    {"utm32", 25832},    {"utm32n", 25832},
        {"utm33", 25833},    {"utm33n", 25833},   {"dktm1", 4093},     {"dktm2", 4094},     {"dktm3", 4095},
        {"dktm4", 4096},     {"kp2000j", 2196},   {"kp2000s", 2197},   {"kp2000b", 2198},   {"web-3857", 3857},
    };
    for (const Name& n : names)
        if (l == n.label) return n.code;
    // rfind from position 0 tests for the prefix only, and the size test asks for something after
    // the colon.
    if (l.rfind("epsg:", 0) == 0 && l.size() > 5) {
        char* end = nullptr;
        const long code = std::strtol(l.c_str() + 5, &end, 10);
        // The whole rest must be a number: "epsg:25832" gives 25832, while "epsg:25832x" stops at
        // the x and gives 0.
        if (end && *end == '\0' && code > 0 && code < 1000000) return int(code);
    }
    return 0;
}

// Gives a context that the caller must destroy, or null. The folders are read here, so a later
// change of folder affects only transformations opened after it.
PJ_CONTEXT* NewContext() {
    PJ_CONTEXT* ctx = proj_context_create();
    if (!ctx) return nullptr;
    proj_log_level(ctx, PJ_LOG_NONE);
    std::lock_guard<std::mutex> lock(folderMutex);
    const char* paths[2];
    int n = 0;
    // PROJ searches the paths in order, so the geoid folder comes before the resource folder. With
    // neither set, PROJ keeps its own search path.
    if (!geoidFolder.empty()) paths[n++] = geoidFolder.c_str();
    if (!resourceFolder.empty()) paths[n++] = resourceFolder.c_str();
    if (n > 0) proj_context_set_search_paths(ctx, n, paths);
    return ctx;
}

PJ* Crs(PJ_CONTEXT* ctx, int code) {
    const std::string def = "EPSG:" + std::to_string(code);
    PJ* crs = proj_create(ctx, def.c_str());
    // An EPSG code can also name something other than a reference system, such as an ellipsoid;
    // that counts as not found.
    if (crs && !proj_is_crs(crs)) {
        proj_destroy(crs);
        return nullptr;
    }
    return crs;
}

void Free(TR* tr) {
    if (!tr) return;
    // The context goes last because the other two were made in it. A half-built handle from a
    // failed TR_Open comes through here too, with null members.
    proj_destroy(tr->op);
    proj_destroy(tr->system);
    proj_context_destroy(tr->ctx);
    delete tr;
}

// Frees whatever was built so far, records the code for TR_LastError and gives null, so TR_Open
// can leave with one return.
TR* Fail(TR* tr, int code) {
    Free(tr);
    lastError = code;
    return nullptr;
}

// (east, north) operation between two reference systems.
PJ* Operation(PJ_CONTEXT* ctx, PJ* source, PJ* target) {
    PJ* op = proj_create_crs_to_crs_from_pj(ctx, source, target, nullptr, nullptr);
    if (!op) return nullptr;
    // Normalising makes a new object, so the first operation is destroyed whether or not this
    // succeeds. The caller owns the result.
    PJ* normalised = proj_normalize_for_visualization(ctx, op);
    proj_destroy(op);
    return normalised;
}

} // namespace

extern "C" int TR_InitLibrary(const char* folder) {
    std::lock_guard<std::mutex> lock(folderMutex);
    resourceFolder = folder ? folder : "";
    initialised = true;
    return TR_OK;
}

extern "C" int TR_SetGeoidDir(const char* folder) {
    if (!initialised) return TR_NOT_INITIALISED;
    std::lock_guard<std::mutex> lock(folderMutex);
    geoidFolder = folder ? folder : "";
    return TR_OK;
}

extern "C" int TR_GetVersion(char* buffer, int size) {
    if (!initialised) return TR_NOT_INITIALISED;
    if (!buffer || size <= 0) return TR_ARGUMENT_ERROR;
    const std::string text = std::string("trlib stand-in 1.0 (PROJ ") + proj_info().version + ")";
    // One byte is kept for the zero: size 4 copies three characters, size 1 none.
    const std::size_t n = std::min<std::size_t>(text.size(), std::size_t(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return TR_OK;
}

extern "C" TR* TR_Open(const char* label1, const char* label2, const char* label3) {
    (void)label3;
    lastError = TR_OK;
    if (!initialised) return Fail(nullptr, TR_NOT_INITIALISED);
    const int source = CodeOf(label1);
    // Zero stands both for no second label and for an unsupported one, so the next test looks at
    // label2 again.
    const int target = label2 ? CodeOf(label2) : 0;
    if (source == 0 || (label2 && target == 0)) return Fail(nullptr, TR_LABEL_ERROR);
    TR* tr = new TR_Transformation;
    tr->ctx = NewContext();
    if (!tr->ctx) return Fail(tr, TR_ERROR);
    tr->system = Crs(tr->ctx, source);
    // A supported label also ends here when PROJ cannot find its code, for example without its
    // database.
    if (!tr->system) return Fail(tr, TR_LABEL_ERROR);
    if (label2) {
        PJ* targetCrs = Crs(tr->ctx, target);
        if (!targetCrs) return Fail(tr, TR_LABEL_ERROR);
        tr->op = Operation(tr->ctx, tr->system, targetCrs);
        // Only needed to build the operation.
        proj_destroy(targetCrs);
        if (!tr->op) return Fail(tr, TR_LABEL_ERROR);
    }
    return tr;
}

extern "C" int TR_LastError(void) {
    return lastError;
}

extern "C" int TR_TransformPoint(TR* tr, double x, double y, double z, double* outX, double* outY, double* outZ) {
    if (!initialised) return TR_NOT_INITIALISED;
    // A handle opened with one label has no operation and is refused here; it serves
    // TR_GetLocalGeometry only.
    if (!tr || !tr->op || !outX || !outY || !outZ) return TR_ARGUMENT_ERROR;
    // The error number stays on the object between calls, so an earlier failed point would
    // otherwise fail this one.
    proj_errno_reset(tr->op);
    const PJ_COORD r = proj_trans(tr->op, PJ_FWD, proj_coord(x, y, z, 0));
    if (proj_errno(tr->op) != 0 || !std::isfinite(r.xyz.x) || !std::isfinite(r.xyz.y) || r.xyz.x == HUGE_VAL)
        return TR_ERROR;
    *outX = r.xyz.x;
    *outY = r.xyz.y;
    *outZ = r.xyz.z;
    return TR_OK;
}

extern "C" int TR_GetLocalGeometry(TR* tr, double x, double y, double* scale, double* convergence, int direction) {
    if (!initialised) return TR_NOT_INITIALISED;
    if (!tr || !tr->system || !scale || !convergence || direction != 0) return TR_ARGUMENT_ERROR;
    // Scale and convergence are given for projected systems only; "geo" or "crt" ends here.
    if (proj_get_type(tr->system) != PJ_TYPE_PROJECTED_CRS) return TR_LABEL_ERROR;
    // The point's geographic position on the system's own datum, then PROJ's factors there.
    PJ* base = proj_crs_get_geodetic_crs(tr->ctx, tr->system);
    if (!base) return TR_ERROR;
    PJ* toGeo = Operation(tr->ctx, tr->system, base);
    proj_destroy(base);
    if (!toGeo) return TR_ERROR;
    // Operation normalises the axes, so lam is the longitude and phi the latitude, both in
    // degrees.
    const PJ_COORD g = proj_trans(toGeo, PJ_FWD, proj_coord(x, y, 0, 0));
    proj_destroy(toGeo);
    if (!std::isfinite(g.lp.lam) || g.lp.lam == HUGE_VAL) return TR_ERROR;
    // proj_factors expects longitude and latitude in radians, hence the conversion.
    const PJ_FACTORS f = proj_factors(tr->system, proj_coord(proj_torad(g.lp.lam), proj_torad(g.lp.phi), 0, 0));
    if (proj_errno(tr->system) != 0 || !std::isfinite(f.meridional_scale)) {
        // Clears the error so that the handle can be used for another point.
        proj_errno_reset(tr->system);
        return TR_ERROR;
    }
    *scale = f.meridional_scale;
    *convergence = proj_todeg(f.meridian_convergence);
    return TR_OK;
}

extern "C" void TR_Close(TR* tr) {
    Free(tr);
}

extern "C" void TR_TerminateLibrary(void) {
    // TR_Close does not test this flag, so handles still open can be closed afterwards.
    initialised = false;
}
