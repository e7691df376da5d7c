#pragma once
// Reference-system set-up and the transformation of single points between reference systems,
// through GDAL's spatial references (PROJ underneath).
//
// Axis order: GDAL's authority-compliant order is kept (EPSG:4326 gives latitude first,
// EPSG:25832 easting first). TransformByEpsg works in that order; TransformPointBetweenSystems
// converts explicitly between it and the suite's order, which is (northing, easting, height)
// for a plane system and (latitude, longitude, height) in radians for "geo".
//
// A system that cannot be transformed (a local system without an EPSG code, or one of the
// national systems that PROJ's EPSG data lacks: System 34 Jylland and Sjælland, System 45
// Bornholm, KK, the Faroese systems) gives a status and a Danish text to show, never a
// transformed point: the outputs are then the undefined real.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace kvp {

// --- PROJ search path ------------------------------------------------------------------------

// True once projInitF has given PROJ its search path.
bool ProjReady();

// Sets PROJ's search path to the one folder (tovr.par entry 260, "/usr/share/proj" on Linux;
// the folder that holds proj.db) through OSRSetPROJSearchPaths; gives 0.
int projInitF(const QString& folder);
// Forwards to projInitF.
int projInit(const QString& folder);
// Does nothing; gives 0 (programs that transform nothing).
int projInitStub();

// --- Status ----------------------------------------------------------------------------------

enum class TransformStatus {
    Ok,
    NoEpsgCode,       // the system name has no EPSG code (local systems such as "LOK", "SITE")
    NotSupported,     // a national system that PROJ cannot transform (S34J, S34S, S45B, KK ...)
    UnknownEpsgCode,  // PROJ does not know the code
    NoTransformation, // no transformation between the two systems
    PointFailed,      // the transformation refused the point (outside its area, for example)
};

// The Danish text a caller shows for a failed transformation of a point from source to target
// (the systems' names or codes as the user knows them); empty for Ok.
QString TransformStatusMessage(TransformStatus status, const QString& source, const QString& target);

// True for the national systems PROJ cannot transform (lower- or upper-case name): "S34J",
// "S34S", "S45B", "KK", "F54", "F89", "FÆRØ".
bool IsUnsupportedNationalSystem(const QString& systemName);

// --- The transformer (one small interface over GDAL/PROJ, replaceable in tests) --------------

class CrsTransformer {
  public:
    virtual ~CrsTransformer() = default;
    // Whether the code is known; northFirst tells that its first axis points north (latitude or
    // northing first, in GDAL's authority-compliant order).
    virtual TransformStatus describe(int epsg, bool& northFirst) = 0;
    // Transforms one point in place; x, y, z in GDAL's order of each system (degrees for
    // geographic systems, metres otherwise). With promoteTo3D both systems are promoted to 3D
    // first, so that ellipsoidal heights take part.
    virtual TransformStatus transform(int sourceEpsg, int targetEpsg, bool promoteTo3D, double& x, double& y,
                                      double& z) = 0;
    // Transforms n points in place with one set-up; ok[i] is 1 for a point transformed, 0 for
    // one refused (its values are then unspecified). The status is that of the set-up: Ok as
    // soon as the transformation exists, whatever the points. The default calls transform()
    // per point.
    virtual TransformStatus transformMany(int sourceEpsg, int targetEpsg, bool promoteTo3D, std::size_t n,
                                          double* x, double* y, double* z, std::uint8_t* ok);
};

// The transformer in use: GDAL's, until a test puts another in place.
CrsTransformer& crsTransformer();
// True while GDAL's transformer is in use: it may be called from several threads at once
// (each thread makes its own transformation). A test's transformer is called from one thread.
bool TransformerServesThreads();
// Sets the transformer (nullptr: back to GDAL's); gives the previous one. The caller keeps
// ownership.
CrsTransformer* setCrsTransformer(CrsTransformer* transformer);

// --- Point transformation --------------------------------------------------------------------

// One point from EPSG code source to EPSG code target, x, y, z in GDAL's axis order of each
// system (EPSG:4326: latitude, longitude in degrees; EPSG:25832: easting, northing in metres).
// On failure the outputs are the undefined real.
TransformStatus TransformByEpsg(int sourceEpsg, int targetEpsg, bool promoteTo3D, double x, double y,
                                double z, double& ox, double& oy, double& oz);

// One point between two of the suite's system names ("utm32", "dktm2", "geo", "kp2000j",
// "epsg:25833" ...; see EpsgCodeOf), in the suite's order: (northing, easting, height) for a
// plane system, (latitude, longitude in radians, height) for "geo". The height passes through
// the transformation as GDAL's third coordinate. On failure the outputs are the undefined real
// and TransformStatusMessage gives the text to show.
TransformStatus TransformPointBetweenSystems(const QString& sourceName, const QString& targetName, double a,
                                             double b, double h, double& o1, double& o2, double& o3);

// A system with its datum and height system ("utm32", "ed50", "dvr90"; datum and height
// system may be empty), as the transformation program names them. EpsgCodeOf gives the code:
// a datum "ed50" or a height system "dvr90" selects the code of that variant.
struct ReferenceSystem {
    QString name, datum, heightSystem;
};

// The same with datum and height system. When either code is one with a height system
// (7416, 7417, 4097 to 4100) both systems are promoted to 3D, so that the height is
// transformed between the height systems (a geoid model in PROJ's search path); otherwise the
// height passes through as GDAL's third coordinate.
TransformStatus TransformPointBetweenSystems(const ReferenceSystem& source, const ReferenceSystem& target,
                                             double a, double b, double h, double& o1, double& o2, double& o3);

// n points at once, in place, in the suite's order as above (a[i], b[i], h[i] in, o1, o2, o3
// out), with one transformation for the whole block. ok[i] tells whether point i was
// transformed; a refused point gets the undefined real. The status is that of the set-up
// (the names, the codes, the transformation); when it is not Ok no point is transformed and
// every ok[i] is 0.
TransformStatus TransformPointsBetweenSystems(const ReferenceSystem& source, const ReferenceSystem& target,
                                              std::size_t n, double* a, double* b, double* h,
                                              std::uint8_t* ok);

// The EPSG code of a system by EpsgCodeOf (names lower-cased), 0 when it has none.
int EpsgCodeOfSystem(const ReferenceSystem& system);

} // namespace kvp
