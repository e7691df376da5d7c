/*
 * Runs one point through PROJ between two text definitions, building everything anew for each
 * call: a context, both reference systems, then the operation between them. The unique_ptr types
 * free these in reverse order, so the context goes last, on early returns too. Only projPath
 * outlives a call, and pathMutex guards it. The interface takes y before x and radians, while PROJ
 * gets x first, and degrees where the operation asks for them.
 */
#include "transform/bridges/geoproj/geoproj.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace {

std::mutex pathMutex;
std::string projPath; // empty: PROJ's own search path

struct ContextFree {
    void operator()(PJ_CONTEXT* c) const noexcept { proj_context_destroy(c); }
};
struct PjFree {
    void operator()(PJ* p) const noexcept { proj_destroy(p); }
};
using Context = std::unique_ptr<PJ_CONTEXT, ContextFree>;
using Pj = std::unique_ptr<PJ, PjFree>;

// A classic definition as a reference system of today's interface.
Pj Definition(PJ_CONTEXT* ctx, const char* text) {
    if (!text || !*text) return nullptr;
    std::string def(text);
    // Without +type=crs, proj_create reads a "+proj=..." text as a bare operation, which the
    // proj_is_crs test below would refuse.
    if (def.find("+type=crs") == std::string::npos) def += " +type=crs";
    Pj crs(proj_create(ctx, def.c_str()));
    if (!crs || !proj_is_crs(crs.get())) return nullptr;
    return crs;
}

} // namespace

extern "C" int Proj_Transform(const char* source, const char* target, double y, double x, double z, double* outY,
                              double* outX, double* outZ) {
    if (!outY || !outX || !outZ) return 1;
    Context ctx(proj_context_create());
    if (!ctx) return 1;
    proj_log_level(ctx.get(), PJ_LOG_NONE);
    {
        std::lock_guard<std::mutex> lock(pathMutex);
        if (!projPath.empty()) {
            // c_str() points into projPath, so the lock has to last until PROJ has been given the
            // path.
            const char* paths[] = {projPath.c_str()};
            proj_context_set_search_paths(ctx.get(), 1, paths);
        }
    }
    Pj src = Definition(ctx.get(), source);
    if (!src) return 1;
    Pj dst = Definition(ctx.get(), target);
    if (!dst) return 1;
    Pj op(proj_create_crs_to_crs_from_pj(ctx.get(), src.get(), dst.get(), nullptr, nullptr));
    if (!op) return 1;
    // Definitions given as "+proj=..." keep PROJ's classic (x, y) order; today's interface
    // takes geographic values in degrees where the classic one took radians.
    PJ_COORD c = proj_coord(x, y, z, 0);
    const bool degreesIn = proj_degree_input(op.get(), PJ_FWD);
    const bool degreesOut = proj_degree_output(op.get(), PJ_FWD);
    if (degreesIn) {
        c.xyzt.x = proj_todeg(c.xyzt.x);
        c.xyzt.y = proj_todeg(c.xyzt.y);
    }
    proj_errno_reset(op.get());
    const PJ_COORD r = proj_trans(op.get(), PJ_FWD, c);
    // proj_trans marks a failed point with HUGE_VAL. The results are written only after this test,
    // so a failure leaves them as they were.
    if (proj_errno(op.get()) != 0 || !std::isfinite(r.xyzt.x) || !std::isfinite(r.xyzt.y) ||
        !std::isfinite(r.xyzt.z) || r.xyzt.x == HUGE_VAL)
        return 1;
    double rx = r.xyzt.x, ry = r.xyzt.y;
    if (degreesOut) {
        rx = proj_torad(rx);
        ry = proj_torad(ry);
    }
    *outY = ry;
    *outX = rx;
    *outZ = r.xyzt.z;
    return 0;
}

extern "C" void Proj_GetVersionID(char* buffer) {
    if (!buffer) return;
    const char* release = proj_info().release;
    if (!release) release = "";
    // Leaves room for the zero: at most 79 characters are copied.
    const std::size_t n = std::min<std::size_t>(std::strlen(release), GEOPROJ_VERSION_BUFFER - 1);
    std::memcpy(buffer, release, n);
    buffer[n] = '\0';
}

extern "C" void Proj_SetProjPath(const char* folder) {
    std::lock_guard<std::mutex> lock(pathMutex);
    projPath = folder ? folder : "";
}
