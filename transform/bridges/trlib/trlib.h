#pragma once
/* The interface of the national transformation library trlib as trbridge calls it: systems
 * are named by text labels, a transformation is opened between two labels, points go
 * through it, and it is closed again. The library is set up once per process.
 *
 * The library is not part of Debian; the suite builds a stand-in of the same name on PROJ
 * (trlibstandin.cpp) that a real trlib can replace. The stand-in's labels are the suite's
 * system names, in any case: "geo", "utm32" ("utm32n", "utm33", ...), "dktm1".."dktm4",
 * "kp2000j", "kp2000s", "kp2000b", "crt", "web-3857" and "epsg:<code>". Its coordinates are
 * (x, y, z) = (easting, northing, height) in metres, or (longitude, latitude, height) in
 * degrees for a geographic system.
 */
#ifdef __cplusplus
extern "C" {
#endif

#if defined(TRLIB_BUILD)
#define TRLIB_API __attribute__((visibility("default")))
#else
#define TRLIB_API
#endif

/* Result codes. */
#define TR_OK 0
#define TR_ERROR 1            /* the point could not be transformed */
#define TR_LABEL_ERROR 2      /* a label that is not supported */
#define TR_NOT_INITIALISED 3  /* a call before TR_InitLibrary or after TR_TerminateLibrary */
#define TR_ARGUMENT_ERROR 4   /* a null handle, buffer or result address */

typedef struct TR_Transformation TR;

/* Sets the library up; folder (may be null) holds its resource files. */
TRLIB_API int TR_InitLibrary(const char* folder);
/* The folder of geoid models. */
TRLIB_API int TR_SetGeoidDir(const char* folder);
/* The library's version text, cut to size bytes with its zero. */
TRLIB_API int TR_GetVersion(char* buffer, int size);
/* Opens a transformation from label1 to label2 (label2 null: the system of label1 alone);
 * label3 is reserved (null). Gives null when a label is not supported or the library is not
 * set up; TR_LastError then says which. */
TRLIB_API TR* TR_Open(const char* label1, const char* label2, const char* label3);
/* The code of the last failed TR_Open of this thread. */
TRLIB_API int TR_LastError(void);
TRLIB_API int TR_TransformPoint(TR* tr, double x, double y, double z, double* outX, double* outY, double* outZ);
/* The point scale factor and the meridian convergence (degrees) of a projected system at
 * (x, y); direction 0 means (x, y) are coordinates of the system. */
TRLIB_API int TR_GetLocalGeometry(TR* tr, double x, double y, double* scale, double* convergence, int direction);
TRLIB_API void TR_Close(TR* tr);
TRLIB_API void TR_TerminateLibrary(void);

#ifdef __cplusplus
}
#endif
