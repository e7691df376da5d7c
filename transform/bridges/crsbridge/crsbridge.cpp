/*
 * Gives callers a C interface to GDAL for transforming one point between two EPSG systems and for
 * reading the PROJ version. The GDAL handles are held by unique_ptr with deleters of their own, so
 * an early return frees what was created.
 */
#include "transform/bridges/crsbridge/crsbridge.h"

#include <cpl_error.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <memory>
#include <type_traits>

namespace {

struct SrsFree {
    void operator()(OGRSpatialReferenceH h) const noexcept { OSRDestroySpatialReference(h); }
};
struct CtFree {
    void operator()(OGRCoordinateTransformationH h) const noexcept { OCTDestroyCoordinateTransformation(h); }
};
using Srs = std::unique_ptr<std::remove_pointer_t<OGRSpatialReferenceH>, SrsFree>;
using Ct = std::unique_ptr<std::remove_pointer_t<OGRCoordinateTransformationH>, CtFree>;

// Null when GDAL cannot import the code. No axis order is set, so the default of GDAL 3 applies,
// the EPSG order: latitude first for 4326.
Srs Import(int32_t code) {
    Srs srs(OSRNewSpatialReference(nullptr));
    if (!srs || OSRImportFromEPSG(srs.get(), code) != OGRERR_NONE) return nullptr;
    return srs;
}

// GDAL's messages would go to standard error of the calling program: the result code says it.
struct QuietErrors {
    QuietErrors() { CPLPushErrorHandler(CPLQuietErrorHandler); }
    ~QuietErrors() { CPLPopErrorHandler(); }
};

} // namespace

extern "C" int32_t GDALCoordTrans(double x, double y, double z, int32_t sourceEpsg, int32_t targetEpsg,
                                  double* outX, double* outY, double* outZ) {
    if (!outX || !outY || !outZ) return 1;
    QuietErrors quiet;
    Srs source = Import(sourceEpsg);
    if (!source) return 1;
    Srs target = Import(targetEpsg);
    if (!target) return 1;
    Ct ct(OCTNewCoordinateTransformation(source.get(), target.get()));
    if (!ct) return 1;
    int ok = 0;
    // x, y and z are this function's own copies and are transformed in place; the outputs are
    // written only after these tests pass, so a failure leaves the caller's values unchanged.
    if (!OCTTransformEx(ct.get(), 1, &x, &y, &z, &ok) || !ok || !std::isfinite(x) || !std::isfinite(y) ||
        !std::isfinite(z))
        return 1;
    *outX = x;
    *outY = y;
    *outZ = z;
    return 0;
}

extern "C" int32_t GetPROJVersion(int32_t* major, int32_t* minor, int32_t* patch) {
    int a = 0, b = 0, c = 0;
    OSRGetPROJVersion(&a, &b, &c);
    if (major) *major = a;
    if (minor) *minor = b;
    if (patch) *patch = c;
    return 0;
}
