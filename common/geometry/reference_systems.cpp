/*
 * Moves points between coordinate systems given by suite name or EPSG code, with GDAL and PROJ
 * doing the arithmetic. A request by name is first resolved to two codes, their axis orders and
 * their unit flags; the coordinates are then put in GDAL's order, transformed and put back, or
 * replaced by the undefined real on failure. The work goes through one replaceable transformer
 * object, by default GDAL's, which keeps per thread the last transformation built and the axis
 * orders learnt. A shared counter, raised when the PROJ search path is set, tells each thread that
 * what it kept is stale.
 */
#include "common/geometry/reference_systems.h"

#include "common/data/crsnames.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/geometry/gdal_support.h"
#include "common/geometry/geometry_state.h"

#include <ogr_srs_api.h>

#include <QByteArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace kvp {

namespace {

// Set by projInitF and read by ProjReady. The transformations themselves do not test it, so a
// caller that depends on the search path has to ask first.
bool projReadyFlag = false;

// Multiply radians by this to get degrees and divide degrees by it to get radians; ToGdal does the
// first, FromGdal the second.
constexpr double degPerRad = 180.0 / std::numbers::pi;

// GDAL's transformer. It keeps the last transformation built, since callers transform many
// points between the same two systems. GDAL's transformations belong to the thread that made
// them: each thread keeps its own, so that blocks of points may go through on several threads.
class GdalCrsTransformer final : public CrsTransformer {
  public:
    // Answers from the thread's own map where it can, since building a spatial reference means a
    // lookup in PROJ's database. A failed code is not stored, so it is looked up again at the next
    // call.
    TransformStatus describe(int epsg, bool& northFirst) override {
        // Another search path may bring another proj.db, so the axis orders learnt under the old
        // one are dropped before the map is consulted.
        if (describedGeneration_ != generation_) {
            described_.clear();
            describedGeneration_ = generation_;
        }
        if (const auto it = described_.find(epsg); it != described_.end()) {
            northFirst = it->second;
            return TransformStatus::Ok;
        }
        gdal::SpatialRef srs = Import(epsg, false);
        if (!srs) return TransformStatus::UnknownEpsgCode;
        OGRAxisOrientation orientation = OAO_Other;
        // Index 0 asks for the first axis alone. If GDAL gives no orientation the value stays
        // OAO_Other, and the system is then treated as not having north first.
        OSRGetAxis(srs.get(), nullptr, 0, &orientation);
        northFirst = orientation == OAO_North;
        described_[epsg] = northFirst;
        return TransformStatus::Ok;
    }

    // GDAL writes into x, y and z directly, so after PointFailed they no longer hold the input
    // reliably. TransformByEpsg and TransformPointBetweenSystems hand over copies for this reason.
    TransformStatus transform(int sourceEpsg, int targetEpsg, bool promoteTo3D, double& x, double& y,
                              double& z) override {
        if (TransformStatus s = prepare(sourceEpsg, targetEpsg, promoteTo3D); s != TransformStatus::Ok) return s;
        int ok = FALSE;
        // The return value and the point's flag are not enough: an infinite or NaN coordinate also
        // counts as a refused point, so it cannot reach a caller as a result.
        if (!OCTTransformEx(cached_->t.get(), 1, &x, &y, &z, &ok) || !ok || !std::isfinite(x) ||
            !std::isfinite(y) || !std::isfinite(z))
            return TransformStatus::PointFailed;
        return TransformStatus::Ok;
    }

    TransformStatus transformMany(int sourceEpsg, int targetEpsg, bool promoteTo3D, std::size_t n, double* x,
                                  double* y, double* z, std::uint8_t* ok) override {
        // Cleared before the set-up, so that the early return on a failed set-up leaves every flag
        // 0.
        std::fill(ok, ok + n, std::uint8_t(0));
        if (TransformStatus s = prepare(sourceEpsg, targetEpsg, promoteTo3D); s != TransformStatus::Ok) return s;
        // GDAL counts points in an int: hand large blocks over in parts.
        constexpr std::size_t part = std::size_t(1) << 20;
        std::vector<int> success;
        // With n = 2 500 000 the parts are 1 048 576, 1 048 576 and 402 848 points. With n = 0 the
        // loop does not run, but prepare has still checked the two systems, so the status is
        // meaningful.
        for (std::size_t first = 0; first < n; first += part) {
            const std::size_t count = std::min(part, n - first);
            // The flags are reset for each part, so a success from the part before cannot be taken
            // for one of this part.
            success.assign(count, FALSE);
            // The result says only whether all points went through; each point's flag is what
            // counts.
            OCTTransformEx(cached_->t.get(), static_cast<int>(count), x + first, y + first, z + first,
                           success.data());
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t k = first + i;
                ok[k] = success[i] && std::isfinite(x[k]) && std::isfinite(y[k]) && std::isfinite(z[k]);
            }
        }
        return TransformStatus::Ok;
    }

    // A new PROJ search path makes every kept transformation stale.
    void searchPathChanged() { ++generation_; }

    // One kept transformation with the key it was built for. The generation is part of the key: it
    // is the search-path count at the time of building.
    struct Cached {
        int source, target;
        bool promote;
        unsigned generation;
        gdal::Transformation t;
    };

  private:
    // Makes the transformation from source to target the kept one.
    TransformStatus prepare(int sourceEpsg, int targetEpsg, bool promoteTo3D) {
        // The key is directional: 25832 to 4326 and 4326 to 25832 are two transformations, and
        // only one is kept. Callers that alternate between directions rebuild at each call, so
        // group points by direction where possible.
        if (cached_ && cached_->source == sourceEpsg && cached_->target == targetEpsg &&
            cached_->promote == promoteTo3D && cached_->generation == generation_)
            return TransformStatus::Ok;
        // Dropped before the new one is built. If a step below fails nothing is kept, and the next
        // call tries again instead of using a transformation for another pair.
        cached_.reset();
        gdal::SpatialRef source = Import(sourceEpsg, promoteTo3D);
        gdal::SpatialRef target = Import(targetEpsg, promoteTo3D);
        if (!source || !target) return TransformStatus::UnknownEpsgCode;
        // A ballpark operation (a datum change left out, "unknown accuracy") would be a
        // silently wrong point: refuse it.
        gdal::TransformOptions options(OCTNewCoordinateTransformationOptions());
        OCTCoordinateTransformationOptionsSetBallparkAllowed(options.get(), FALSE);
        gdal::Transformation t(OCTNewCoordinateTransformationEx(source.get(), target.get(), options.get()));
        if (!t) return TransformStatus::NoTransformation;
        cached_ = Cached{sourceEpsg, targetEpsg, promoteTo3D, generation_, std::move(t)};
        return TransformStatus::Ok;
    }

    // Gives an empty reference for a code of 0 or less, for a code PROJ does not know and for a
    // failed promotion to 3D; prepare reports all three as UnknownEpsgCode.
    static gdal::SpatialRef Import(int epsg, bool promoteTo3D) {
        gdal::EnsureGdal();
        if (epsg <= 0) return {};
        gdal::SpatialRef srs(OSRNewSpatialReference(nullptr));
        if (!srs || OSRImportFromEPSG(srs.get(), epsg) != OGRERR_NONE) return {};
        // Authority-compliant axis order is the default; set it so that no global option turns
        // it into the traditional GIS order behind our back.
        OSRSetAxisMappingStrategy(srs.get(), OAMS_AUTHORITY_COMPLIANT);
        if (promoteTo3D && OSRPromoteTo3D(srs.get(), nullptr) != OGRERR_NONE) return {};
        return srs;
    }

    // Static because thread_local members must be, so the kept values belong to the class and not
    // to an object. That works as long as gdalTransformer's object is the sole instance: a second
    // one would share them while counting its own generations. transform and transformMany may
    // dereference cached_ only after prepare has given Ok.
    static thread_local std::optional<Cached> cached_;
    static thread_local std::map<int, bool> described_; // code → first axis north
    static thread_local unsigned describedGeneration_;
    // Atomic because projInitF may raise it while other threads compare it with the number they
    // kept. Each thread then discards its own values at its next call, so no thread touches
    // another's GDAL objects.
    std::atomic<unsigned> generation_{0};
};

thread_local std::optional<GdalCrsTransformer::Cached> GdalCrsTransformer::cached_;
thread_local std::map<int, bool> GdalCrsTransformer::described_;
thread_local unsigned GdalCrsTransformer::describedGeneration_ = 0;

// A function-local static is created at the first call, and the language guarantees that this
// happens once even when several threads arrive together.
GdalCrsTransformer& gdalTransformer() {
    static GdalCrsTransformer t;
    return t;
}

// Null means GDAL's transformer. The object is not owned here, and the pointer has no lock or
// atomic access, so it must not be changed while other threads transform points.
CrsTransformer* currentTransformer = nullptr;

void SetUndefined(double& a, double& b, double& c) {
    a = b = c = undefReal;
}

} // namespace

bool ProjReady() {
    return projReadyFlag;
}

int projInitF(const QString& folder) {
    GeometryLog(">> projInitF");
    gdal::EnsureGdal();
    // GDAL takes UTF-8 paths on Linux.
    const QByteArray path = folder.toUtf8();
    // GDAL expects a list ended by a null pointer. The first entry points into path, which
    // therefore has to live until the call below has returned.
    const std::array<const char*, 2> paths = {path.constData(), nullptr};
    OSRSetPROJSearchPaths(paths.data());
    // Must come after the new path is set. Raised earlier, another thread could rebuild its
    // transformation from the old path, stamp it with the new number and keep it.
    gdalTransformer().searchPathChanged();
    projReadyFlag = true;
    GeometryLog("<< projInitF");
    return 0;
}

int projInit(const QString& folder) {
    return projInitF(folder);
}

int projInitStub() {
    return 0;
}

QString TransformStatusMessage(TransformStatus status, const QString& source, const QString& target) {
    switch (status) {
    case TransformStatus::Ok:
        return {};
    case TransformStatus::NoEpsgCode: {
        // Name the system that lacks the code, whichever side it is on.
        int sourceCode = 0;
        // The status does not tell which side lacks a code, so the source is looked up again, by
        // name alone. If it has a code, the target is the one to blame and the first text is used,
        // with the arguments exchanged so that %1 names the target.
        EpsgCodeOf(TextToLower(source), QString(), QString(), sourceCode);
        if (sourceCode > 0)
            return QStringLiteral("Koordinatsystemet %1 har ingen EPSG-kode, så %2 kan ikke transformeres til det")
                .arg(target, source);
        return QStringLiteral("Koordinatsystemet %1 har ingen EPSG-kode og kan ikke transformeres til %2")
            .arg(source, target);
    }
    case TransformStatus::NotSupported:
        return QStringLiteral(
                   "Transformation mellem %1 og %2 understøttes ikke (systemet findes ikke i PROJ)")
            .arg(source, target);
    case TransformStatus::UnknownEpsgCode:
        return QStringLiteral("Ukendt koordinatsystem: %1 eller %2 findes ikke i PROJ").arg(source, target);
    case TransformStatus::NoTransformation:
        return QStringLiteral("Der findes ingen transformation fra %1 til %2").arg(source, target);
    case TransformStatus::PointFailed:
        return QStringLiteral("Punktet kan ikke transformeres fra %1 til %2").arg(source, target);
    }
    return {};
}

// The name is trimmed and lower-cased before an exact comparison. The list is decoded as UTF-8
// because "færø" contains letters outside ASCII.
bool IsUnsupportedNationalSystem(const QString& systemName) {
    static const std::array<const char*, 7> national = {"s34j", "s34s", "s45b", "kk", "f54", "f89", "færø"};
    const QString name = TextToLower(systemName.trimmed());
    for (const char* n : national)
        if (name == QString::fromUtf8(n)) return true;
    return false;
}

CrsTransformer& crsTransformer() {
    return currentTransformer ? *currentTransformer : gdalTransformer();
}

bool TransformerServesThreads() {
    return currentTransformer == nullptr;
}

// To restore the earlier state, pass the returned pointer back; a returned null stands for GDAL's
// transformer and may be passed back as it is.
CrsTransformer* setCrsTransformer(CrsTransformer* transformer) {
    CrsTransformer* previous = currentTransformer;
    currentTransformer = transformer;
    return previous;
}

// x, y and z are copies that the transformer overwrites, and the outputs are written last, so they
// may be the same variables as the caller's inputs.
TransformStatus TransformByEpsg(int sourceEpsg, int targetEpsg, bool promoteTo3D, double x, double y,
                                double z, double& ox, double& oy, double& oz) {
    const TransformStatus status = crsTransformer().transform(sourceEpsg, targetEpsg, promoteTo3D, x, y, z);
    if (status != TransformStatus::Ok) {
        SetUndefined(ox, oy, oz);
        return status;
    }
    ox = x;
    oy = y;
    oz = z;
    return status;
}

// A refused point costs that point alone, while any other failure means the set-up is wrong for
// the whole block: the loop stops and the flags already set are cleared. Results Ok, PointFailed,
// Ok thus give flags 1, 0, 1 and status Ok. With n = 0 the systems are not checked and the status
// is Ok.
TransformStatus CrsTransformer::transformMany(int sourceEpsg, int targetEpsg, bool promoteTo3D, std::size_t n,
                                              double* x, double* y, double* z, std::uint8_t* ok) {
    TransformStatus setup = TransformStatus::Ok;
    for (std::size_t i = 0; i < n; ++i) {
        const TransformStatus s = transform(sourceEpsg, targetEpsg, promoteTo3D, x[i], y[i], z[i]);
        ok[i] = s == TransformStatus::Ok;
        if (s != TransformStatus::Ok && s != TransformStatus::PointFailed) {
            setup = s;
            std::fill(ok, ok + n, std::uint8_t(0));
            break;
        }
    }
    return setup;
}

int EpsgCodeOfSystem(const ReferenceSystem& system) {
    int code = 0;
    EpsgCodeOf(TextToLower(system.name), TextToLower(system.datum), TextToLower(system.heightSystem), code);
    return code;
}

namespace {

// What one transformation between two systems needs, found once for any number of points.
struct SystemPair {
    // Filled by PreparePair and valid only when that gives Ok. Axis order and unit are separate
    // questions: the NorthFirst flags decide an exchange of coordinates, the Geo flags a change
    // between radians and degrees.
    int sourceCode = 0, targetCode = 0;
    bool promote = false;
    bool sourceNorthFirst = false, targetNorthFirst = false;
    bool sourceGeo = false, targetGeo = false;
};

bool HasHeightSystem(int code) {
    return code == 7416 || code == 7417 || (code >= 4097 && code <= 4100);
}

// The checks run from names to codes to PROJ, and the first failure gives the status. On failure p
// may be half filled.
TransformStatus PreparePair(const ReferenceSystem& sourceSystem, const ReferenceSystem& targetSystem,
                            SystemPair& p) {
    const QString source = TextToLower(sourceSystem.name);
    const QString target = TextToLower(targetSystem.name);
    // The national systems map to codes (10160, 34003 ...) that PROJ lacks today and that a later
    // EPSG edition may give to another system: refuse them by name.
    if (IsUnsupportedNationalSystem(source) || IsUnsupportedNationalSystem(target))
        return TransformStatus::NotSupported;
    p.sourceCode = EpsgCodeOfSystem(sourceSystem);
    p.targetCode = EpsgCodeOfSystem(targetSystem);
    if (p.sourceCode <= 0 || p.targetCode <= 0) return TransformStatus::NoEpsgCode;
    p.promote = HasHeightSystem(p.sourceCode) || HasHeightSystem(p.targetCode);

    // The suite gives a plane point north first, and "geo" as latitude first: exchange the two
    // plane coordinates wherever the system's first axis is not the northern one.
    CrsTransformer& t = crsTransformer();
    if (TransformStatus s = t.describe(p.sourceCode, p.sourceNorthFirst); s != TransformStatus::Ok) return s;
    if (TransformStatus s = t.describe(p.targetCode, p.targetNorthFirst); s != TransformStatus::Ok) return s;
    // Radians go with the name "geo" alone. A geographic system named in another way, such as
    // "epsg:4326", passes through in degrees, though still latitude first.
    p.sourceGeo = source == QLatin1String("geo");
    p.targetGeo = target == QLatin1String("geo");
    return TransformStatus::Ok;
}

// Suite order (a, b) of the source to GDAL's (x, y).
void ToGdal(const SystemPair& p, double a, double b, double& x, double& y) {
    // For "geo" with latitude first, (0.9774, 0.2094) radians becomes x = 56, y = 12 degrees. For
    // a plane system with easting first, northing 6200000 and easting 500000 become x = 500000, y
    // = 6200000.
    const double north = p.sourceGeo ? a * degPerRad : a;
    const double east = p.sourceGeo ? b * degPerRad : b;
    x = p.sourceNorthFirst ? north : east;
    y = p.sourceNorthFirst ? east : north;
}

// GDAL's (x, y) of the target to the suite's order.
void FromGdal(const SystemPair& p, double x, double y, double& o1, double& o2) {
    // Undoes ToGdal for the target: the coordinates are put north first, and only then turned into
    // radians for "geo".
    const double north = p.targetNorthFirst ? x : y;
    const double east = p.targetNorthFirst ? y : x;
    o1 = p.targetGeo ? north / degPerRad : north;
    o2 = p.targetGeo ? east / degPerRad : east;
}

} // namespace

TransformStatus TransformPointBetweenSystems(const ReferenceSystem& source, const ReferenceSystem& target,
                                             double a, double b, double h, double& o1, double& o2, double& o3) {
    // Set at the start so that each early return below leaves the outputs undefined. The inputs
    // are passed by value, so this does no harm when a caller uses the same variables for both.
    SetUndefined(o1, o2, o3);
    SystemPair p;
    if (TransformStatus s = PreparePair(source, target, p); s != TransformStatus::Ok) return s;
    double x = 0, y = 0, z = h;
    ToGdal(p, a, b, x, y);
    if (TransformStatus s = crsTransformer().transform(p.sourceCode, p.targetCode, p.promote, x, y, z);
        s != TransformStatus::Ok)
        return s;
    FromGdal(p, x, y, o1, o2);
    o3 = z;
    return TransformStatus::Ok;
}

TransformStatus TransformPointBetweenSystems(const QString& sourceName, const QString& targetName, double a,
                                             double b, double h, double& o1, double& o2, double& o3) {
    return TransformPointBetweenSystems(ReferenceSystem{sourceName, {}, {}}, ReferenceSystem{targetName, {}, {}},
                                        a, b, h, o1, o2, o3);
}

TransformStatus TransformPointsBetweenSystems(const ReferenceSystem& source, const ReferenceSystem& target,
                                              std::size_t n, double* a, double* b, double* h,
                                              std::uint8_t* ok) {
    std::fill(ok, ok + n, std::uint8_t(0));
    SystemPair p;
    if (TransformStatus s = PreparePair(source, target, p); s != TransformStatus::Ok) return s;
    // a and b become GDAL's x and y in place, and back.
    for (std::size_t i = 0; i < n; ++i) {
        double x = 0, y = 0;
        ToGdal(p, a[i], b[i], x, y);
        a[i] = x;
        b[i] = y;
    }
    const TransformStatus s = crsTransformer().transformMany(p.sourceCode, p.targetCode, p.promote, n, a, b, h, ok);
    // Enforces the promise that a failed set-up leaves no point marked as transformed, whatever a
    // replacement transformer did with the flags. The loop below then makes the coordinates
    // undefined.
    if (s != TransformStatus::Ok) std::fill(ok, ok + n, std::uint8_t(0));
    for (std::size_t i = 0; i < n; ++i) {
        // Tested before FromGdal, because the values of a refused point are unspecified and must
        // not be converted as if they were coordinates.
        if (!ok[i]) {
            SetUndefined(a[i], b[i], h[i]);
            continue;
        }
        double o1 = 0, o2 = 0;
        FromGdal(p, a[i], b[i], o1, o2);
        a[i] = o1;
        b[i] = o2;
    }
    return s;
}

} // namespace kvp
