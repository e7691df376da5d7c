#include "common/geometry/reference_systems.h"

#include "common/data/crsnames.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/geometry/gdal_support.h"
#include "common/geometry/geometry_state.h"

#include <ogr_srs_api.h>

#include <QByteArray>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace kvp {

namespace {

bool projReadyFlag = false;

constexpr double degPerRad = 180.0 / std::numbers::pi;

// GDAL's transformer. It keeps the last transformation built, since callers transform many
// points between the same two systems (main thread only, like GDAL's transformations).
class GdalCrsTransformer final : public CrsTransformer {
  public:
    TransformStatus describe(int epsg, bool& northFirst) override {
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
        OSRGetAxis(srs.get(), nullptr, 0, &orientation);
        northFirst = orientation == OAO_North;
        described_[epsg] = northFirst;
        return TransformStatus::Ok;
    }

    TransformStatus transform(int sourceEpsg, int targetEpsg, bool promoteTo3D, double& x, double& y,
                              double& z) override {
        if (!cached_ || cached_->source != sourceEpsg || cached_->target != targetEpsg ||
            cached_->promote != promoteTo3D || cached_->generation != generation_) {
            cached_.reset();
            gdal::SpatialRef source = Import(sourceEpsg, promoteTo3D);
            gdal::SpatialRef target = Import(targetEpsg, promoteTo3D);
            if (!source || !target) return TransformStatus::UnknownEpsgCode;
            // A ballpark operation (a datum change left out, "unknown accuracy") would be a
            // silently wrong point: refuse it.
            gdal::TransformOptions options(OCTNewCoordinateTransformationOptions());
            OCTCoordinateTransformationOptionsSetBallparkAllowed(options.get(), FALSE);
            gdal::Transformation t(
                OCTNewCoordinateTransformationEx(source.get(), target.get(), options.get()));
            if (!t) return TransformStatus::NoTransformation;
            cached_ = Cached{sourceEpsg, targetEpsg, promoteTo3D, generation_, std::move(t)};
        }
        int ok = FALSE;
        if (!OCTTransformEx(cached_->t.get(), 1, &x, &y, &z, &ok) || !ok || !std::isfinite(x) ||
            !std::isfinite(y) || !std::isfinite(z))
            return TransformStatus::PointFailed;
        return TransformStatus::Ok;
    }

    // A new PROJ search path makes every kept transformation stale.
    void searchPathChanged() { ++generation_; }

  private:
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

    struct Cached {
        int source, target;
        bool promote;
        unsigned generation;
        gdal::Transformation t;
    };
    std::optional<Cached> cached_;
    std::map<int, bool> described_; // code → first axis north
    unsigned describedGeneration_ = 0;
    unsigned generation_ = 0;
};

GdalCrsTransformer& gdalTransformer() {
    static GdalCrsTransformer t;
    return t;
}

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
    const std::array<const char*, 2> paths = {path.constData(), nullptr};
    OSRSetPROJSearchPaths(paths.data());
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

CrsTransformer* setCrsTransformer(CrsTransformer* transformer) {
    CrsTransformer* previous = currentTransformer;
    currentTransformer = transformer;
    return previous;
}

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

TransformStatus TransformPointBetweenSystems(const QString& sourceName, const QString& targetName, double a,
                                             double b, double h, double& o1, double& o2, double& o3) {
    SetUndefined(o1, o2, o3);
    const QString source = TextToLower(sourceName);
    const QString target = TextToLower(targetName);
    // The national systems map to codes (10160, 34003 ...) that PROJ lacks today and that a later
    // EPSG edition may give to another system: refuse them by name.
    if (IsUnsupportedNationalSystem(source) || IsUnsupportedNationalSystem(target))
        return TransformStatus::NotSupported;
    int sourceCode = 0, targetCode = 0;
    EpsgCodeOf(source, QString(), QString(), sourceCode);
    EpsgCodeOf(target, QString(), QString(), targetCode);
    if (sourceCode <= 0 || targetCode <= 0) return TransformStatus::NoEpsgCode;

    // The suite gives a plane point north first, and "geo" as latitude first: exchange the two
    // plane coordinates wherever the system's first axis is not the northern one.
    CrsTransformer& t = crsTransformer();
    bool sourceNorthFirst = false, targetNorthFirst = false;
    if (TransformStatus s = t.describe(sourceCode, sourceNorthFirst); s != TransformStatus::Ok) return s;
    if (TransformStatus s = t.describe(targetCode, targetNorthFirst); s != TransformStatus::Ok) return s;

    const bool sourceGeo = source == QLatin1String("geo");
    const bool targetGeo = target == QLatin1String("geo");
    double north = sourceGeo ? a * degPerRad : a;
    double east = sourceGeo ? b * degPerRad : b;
    double x = sourceNorthFirst ? north : east;
    double y = sourceNorthFirst ? east : north;
    double z = h;
    if (TransformStatus s = t.transform(sourceCode, targetCode, false, x, y, z); s != TransformStatus::Ok)
        return s;
    north = targetNorthFirst ? x : y;
    east = targetNorthFirst ? y : x;
    o1 = targetGeo ? north / degPerRad : north;
    o2 = targetGeo ? east / degPerRad : east;
    o3 = z;
    return TransformStatus::Ok;
}

} // namespace kvp
