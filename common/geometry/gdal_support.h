#pragma once
// The geometry's boundary to GDAL (and to PROJ underneath it): one-time set-up, the routing of
// GDAL's error messages and PROJ's log into the suite's debug log, and owning handles that close
// what they hold.
#include <gdal.h>
#include <ogr_srs_api.h>

#include <memory>
#include <type_traits>

namespace kvp::gdal {

// Registers GDAL's drivers and routes GDAL's error handler (CPLSetErrorHandler) and the log of
// PROJ's default context into GeometryLog. Runs once; every GDAL user of the geometry calls it
// first.
void EnsureGdal();

namespace detail {
struct DatasetCloser {
    void operator()(GDALDatasetH h) const noexcept { GDALClose(h); }
};
struct SpatialRefReleaser {
    void operator()(OGRSpatialReferenceH h) const noexcept { OSRDestroySpatialReference(h); }
};
struct TransformationDestroyer {
    void operator()(OGRCoordinateTransformationH h) const noexcept { OCTDestroyCoordinateTransformation(h); }
};
struct TransformOptionsDestroyer {
    void operator()(OGRCoordinateTransformationOptionsH h) const noexcept {
        OCTDestroyCoordinateTransformationOptions(h);
    }
};
} // namespace detail

using Dataset = std::unique_ptr<std::remove_pointer_t<GDALDatasetH>, detail::DatasetCloser>;
using SpatialRef = std::unique_ptr<std::remove_pointer_t<OGRSpatialReferenceH>, detail::SpatialRefReleaser>;
using Transformation =
    std::unique_ptr<std::remove_pointer_t<OGRCoordinateTransformationH>, detail::TransformationDestroyer>;
using TransformOptions = std::unique_ptr<std::remove_pointer_t<OGRCoordinateTransformationOptionsH>,
                                         detail::TransformOptionsDestroyer>;

// Opens a raster (UTF-8 path, GDAL virtual paths such as /vsizip/ included); null on failure,
// after GDAL's message has gone to the log.
Dataset OpenRaster(const char* path, GDALAccess access);

} // namespace kvp::gdal
