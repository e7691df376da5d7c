#pragma once
/* trbridge: coordinate transformation between systems named by text labels, through the
 * national transformation library trlib (transform/bridges/trlib/trlib.h; the suite ships a
 * stand-in on PROJ that a real trlib can replace).
 *
 * Exports only the seven calls below (plain C functions; Linux x86-64 has one calling
 * convention). Calling order: KMSTR_InitLibrary or KMSTR_InitLibrary2 first, optionally
 * KMSTR_InitialiseGeoidLibrary, then any number of the other calls, KMSTR_TerminateLibrary
 * last. A call outside that order gives KMSTR_NOT_INITIALISED. The set-up is process-wide
 * and the calls carry no locking of their own.
 *
 * Results are trlib's codes (0 is success), passed on unchanged.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(TRBRIDGE_BUILD)
#define TRBRIDGE_API __attribute__((visibility("default")))
#else
#define TRBRIDGE_API
#endif

#define KMSTR_OK 0
#define KMSTR_NOT_INITIALISED 3 /* trlib's TR_NOT_INITIALISED */

TRBRIDGE_API int32_t KMSTR_InitLibrary(void);
TRBRIDGE_API int32_t KMSTR_InitLibrary2(const char* folder);
TRBRIDGE_API int32_t KMSTR_InitialiseGeoidLibrary(const char* folder);
/* trlib's version text into buffer, at most size bytes with the zero. */
TRBRIDGE_API int32_t KMSTR_GetVersionID(char* buffer, int32_t size);
/* Opens the transformation between the two labels, transforms (x, y, z), closes. When the
 * transformation cannot be opened, gives trlib's code of that failure and leaves the results
 * unwritten. */
TRBRIDGE_API int32_t KMSTR_Transform(const char* sourceLabel, const char* targetLabel, double x, double y, double z,
                                     double* outX, double* outY, double* outZ);
/* The local geometry (scale factor, meridian convergence) of the system at (x, y). */
TRBRIDGE_API int32_t KMSTR_GetLocalGeometry(const char* label, double x, double y, double* first, double* second);
TRBRIDGE_API void KMSTR_TerminateLibrary(void);

#ifdef __cplusplus
}
#endif
