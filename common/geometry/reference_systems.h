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
};

// The transformer in use: GDAL's, until a test puts another in place.
CrsTransformer& crsTransformer();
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

} // namespace kvp
