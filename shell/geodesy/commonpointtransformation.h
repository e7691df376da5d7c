#pragma once
// Transformation of point catalogues into another coordinate system by common points: points
// of the same number in the catalogues to be transformed and in fixed-point catalogues of the
// target system. Three models: the plane similarity ("2D"), the plane affine ("2D Affin") and
// the spatial similarity ("3D"). The parameters are fitted by least squares to the active
// common points, every point is transformed and the new catalogue is written with the
// non-point lines of the input catalogues kept in place.
//
// Coordinates are (first, second, height): first the east-type, second the north-type axis,
// whatever the project's axis order of the files.
#include "common/data/undef.h"
#include "common/geometry/transformation_fits.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::geodesy {

struct TransPoint {
    QString id, code, origin;
    double k1 = undefReal, k2 = undefReal, k3 = undefReal; // as read
    // In a point entry the transformed coordinates; in a common entry the fixed point's.
    double nk1 = undefReal, nk2 = undefReal, nk3 = undefReal;
    double d1 = undefReal, d2 = undefReal, d3 = undefReal; // residuals of a common point
    double rval1 = undefReal, rval2 = undefReal, rval3 = undefReal;
    int32_t ival1 = undefInt, ival2 = undefInt;
    // Comment lines [beginKom, endKom) of CommentLines stood before this point.
    int beginKom = 0, endKom = 0;
    bool common = false; // a point entry that has a common entry
    int commonIdx = -1;  // its index in commonList (0-based)
    bool active = true;  // a common entry that takes part in the estimate
};

enum class TransModel { Plane, Affine, Spatial };

// What a new catalogue gets of the common points: nothing, the fixed catalogue's
// coordinates, or the transformed ones.
enum class FixedPointMode { Omit = 0, FixedCoordinates = 1, Transformed = 2 };

QString TransModelTitle(TransModel model); // "Plan transformation", ...

struct TransResult {
    TransModel model = TransModel::Plane;
    int commonCount = 0;     // active common points in the estimate
    double meanError = 0;    // plane/spatial mean error, affine point mean error
    double scale = 1;        // fitted scale (spatial: 1 with the fixed-scale option)
    double rotation = 0;     // plane: radians, the angle added to every bearing
    HelmertParams plane;     // on (second, first): see commonpointtransformation.cpp
    AffineParams affine;     // first = a1·first + b1·second + tX, second = a2·first + b2·second + tY
    Helmert3DParams spatial; // on (first, second, height)
};

class CommonPointTransformation {
  public:
    std::vector<TransPoint> pointList, fixList, commonList;
    QStringList commentLines;
    // Comment lines from this index on came after the last point of the catalogues.
    int trailingCommentsBegin = 0;
    TransResult result;

    // Reads the points of the catalogues to be transformed (missing files are skipped);
    // every other line goes to commentLines.
    void ReadPointFiles(const QStringList& files);
    // Reads the fixed points; non-point lines are ignored.
    void ReadFixFiles(const QStringList& files);
    static bool HasDuplicateNumbers(const std::vector<TransPoint>& list);
    // Rebuilds commonList; with heightsRequired both heights must be defined.
    void FindCommonPoints(bool heightsRequired);
    int ActiveCommonCount() const;

    // Fits the model, transforms every point, computes the residuals of the active common
    // points and writes the new catalogue. false with error set on failure: too many common
    // points, or "Fejl i beregning!" for a fit without spread or a file that cannot be
    // written (a catalogue already written stays).
    // When resultFile is not blank the result listing is written as well, naming the
    // catalogues of the run.
    bool Run(TransModel model, FixedPointMode mode, bool fixedScale, const QString& newCatalogue,
             const QString& resultFile = QString(), const QStringList& pointFiles = {},
             const QStringList& fixFiles = {});
    QString error;

    // The new catalogue's lines (headers, comments in place, point lines).
    QStringList NewCatalogueLines(FixedPointMode mode) const;

    // The result listing's lines (page headers and the catalogue overview as the settings say).
    QStringList ResultLines(FixedPointMode mode, bool fixedScale, const QString& newCatalogue,
                            const QString& resultFile, const QStringList& pointFiles,
                            const QStringList& fixFiles) const;

  private:
    bool Estimate(TransModel model, bool fixedScale);
    // The model applied to (k1, k2, k3); undefined out for undefined plane coordinates, and
    // for the spatial model the height undefined (plane coordinates kept) for an undefined
    // height.
    void Apply(double k1, double k2, double k3, double& n1, double& n2, double& n3) const;
    double spatialMeanHeight_ = 0; // source heights of the common points, for plane-only points
};

} // namespace kvp::geodesy
