#pragma once
/* geoproj: coordinate transformation between two classic "+proj=..." definitions.
 *
 * The library links the system's PROJ and exports only the three calls below (it is not a
 * build of PROJ itself, so PROJ's own interface is not exported from it). On Linux x86-64
 * there is one calling convention; the calls are plain C functions.
 *
 * The classic meaning is kept: geographic values are radians, and the coordinate order is
 * PROJ's (y, x, z) in and out: for a projection the northing first, then the easting; for
 * "+proj=longlat" the latitude first, then the longitude. Each call works in a PROJ context
 * of its own and keeps nothing between calls except the search folder of Proj_SetProjPath.
 */
#ifdef __cplusplus
extern "C" {
#endif

#if defined(GEOPROJ_BUILD)
#define GEOPROJ_API __attribute__((visibility("default")))
#else
#define GEOPROJ_API
#endif

/* Size of the buffer Proj_GetVersionID fills: at most this many bytes, the zero included. */
#define GEOPROJ_VERSION_BUFFER 80

/* Transforms one point from the source to the target definition. Gives 0 and writes the
 * three results; gives 1 when either definition cannot be read or the point cannot be
 * transformed, and then leaves the results unwritten. */
GEOPROJ_API int Proj_Transform(const char* source, const char* target, double y, double x, double z,
                               double* outY, double* outX, double* outZ);

/* Copies PROJ's release text ("Rel. 9.1.1, December 1st, 2022") with its terminating zero
 * into buffer, cut to GEOPROJ_VERSION_BUFFER bytes in all. */
GEOPROJ_API void Proj_GetVersionID(char* buffer);

/* Makes folder the one search folder of PROJ's resource files (proj.db, grids, init files)
 * for the following Proj_Transform calls; a null or empty folder goes back to PROJ's own. */
GEOPROJ_API void Proj_SetProjPath(const char* folder);

#ifdef __cplusplus
}
#endif
