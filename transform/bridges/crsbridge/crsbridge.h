#pragma once
/* crsbridge: one point between two EPSG codes through GDAL's reference systems.
 *
 * Exports only the two calls below (plain C functions; Linux x86-64 has one calling
 * convention). Coordinates are in GDAL's default axis order of each EPSG definition (the
 * authority's order: EPSG:4326 latitude, longitude in degrees; EPSG:25832 easting, northing).
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(CRSBRIDGE_BUILD)
#define CRSBRIDGE_API __attribute__((visibility("default")))
#else
#define CRSBRIDGE_API
#endif

/* Transforms (x, y, z) from sourceEpsg to targetEpsg. Gives 0 and writes the three results;
 * gives 1 when a code is unknown, there is no transformation or the point fails, and then
 * leaves the results untouched. */
CRSBRIDGE_API int32_t GDALCoordTrans(double x, double y, double z, int32_t sourceEpsg, int32_t targetEpsg,
                                     double* outX, double* outY, double* outZ);

/* The major, minor and patch number of the PROJ release under GDAL; gives 0. */
CRSBRIDGE_API int32_t GetPROJVersion(int32_t* major, int32_t* minor, int32_t* patch);

#ifdef __cplusplus
}
#endif
