#pragma once
// The computations of one instrument set-up of a polar detail survey: local coordinates of
// the sightings, the orientation unknown and distance scale of a known station, the station
// height, the resections of a free station from two or three fixed points, the plane fit of a
// free station, the reduction of distances and the detail points (poles with two prisms
// included).
//
// Coordinates are (first, second, height): first the east-type axis, second the north-type
// axis; a bearing is clockwise from the second axis. Directions and zenith angles are held in
// the project's angle unit; internal angles are radians. Lists are 0-based here.
#include "common/data/undef.h"

#include <QString>

#include <vector>

namespace kvp::geodesy {

// One observation: a sighting of a fixed point or a detail observation.
struct Observation {
    QString pktnr, pkode, oprind;
    double rph = undefReal;                // horizontal direction reading
    double vph = undefReal;                // zenith angle
    double shph = undefReal;               // signal height; in the second record of a double prism the pole
                                           // length from the first prism to the ground point
    double aph = undefReal;                // slope distance
    double fl = undefReal, ft = undefReal; // eccentricity along and across the line of sight
    double xp = undefReal, yp = undefReal, zp = undefReal; // project coordinates
    double xl = undefReal, yl = undefReal, zl = undefReal; // local: station at 0, orientation 0
    bool detdob = false;                                   // one of a double-prism pair
    double det_offset = undefReal;                         // added to a detail distance
    double hd_offset = undefReal; // added to a sighting's distance for local coordinates
    double jt_dybde = undefReal;
    int32_t jt_prec = undefInt;
    double rafv1 = undefReal, rafv2 = undefReal; // direction deviation (radians, and across)
    double aafv = undefReal, kafv = undefReal;   // distance and height deviation
    double vgtret = undefReal, vgtmfak = undefReal;
    double rval1 = undefReal, rval2 = undefReal, rval3 = undefReal, rval4 = undefReal;
    int32_t ival1 = undefInt, ival2 = undefInt, ival3 = undefInt;
    int fiksIdx = -1; // index in fixPoints; below 0 for a detail observation
    bool aktiv = true;
};

struct Setup {
    QString pktnr, pkode, oprind;
    double stahd = undefReal;
    double xp = undefReal, yp = undefReal, zp = undefReal;
    int arr = 1, ara = 1, arv = 0, arn = 0;
    int fiksIdx = -1;
    int obsIdx1 = 0, obsIdx2 = -1; // the set-up's observations in observations[obsIdx1..obsIdx2]
    bool stafri = false, aktiv = true, beregnet = false;
};

struct FixPoint {
    QString pktnr, pkode, oprind;
    double xp = undefReal, yp = undefReal, zp = undefReal;
    double rval1 = undefReal, rval2 = undefReal, rval3 = undefReal, rval4 = undefReal;
    int32_t ival1 = undefInt, ival2 = undefInt, ival3 = undefInt;
    bool detdob = false, used = false;
};

inline constexpr int maxFixPoints = 5000;
inline constexpr int maxObservations = 5000;
inline constexpr int maxSetups = 1000;
inline constexpr int maxSightings = 100;

// An info line of the observation file and the number of observations read before it.
struct InfoLine {
    QString text;
    int position = 0;
};

// The lists and flags of a polar detail survey: one owner, the window that runs it.
struct SetupState {
    std::vector<FixPoint> fixPoints;
    int fixCountRead = 0; // fixPoints[0..fixCountRead) came from the catalogues
    std::vector<Observation> observations;
    std::vector<Setup> setups;
    std::vector<InfoLine> infoLines;
    int currentSetup = 0;
    std::vector<Observation> sightings; // the current set-up's sightings
    int detailCount = 0;
    int numAfs = 0, numRet = 0, numFls = 0;

    double stationE = undefReal, stationN = undefReal, stationZ = undefReal;
    double instrumentHeight = undefReal;
    int saveMode = 1;          // 1 independent set-ups, 2 reuse computed points, 3 average them
    int freeStationMethod = 1; // 1 transformation, 2 adjustment
    bool noDistanceScale = false;
    double setupHelmertA = 1, setupHelmertB = 0;
};

struct FixPointMatch {
    bool found = false;
    int index = -1;
    int coordinateCount = 0;
};

// Matches by number; the last match wins and the coordinate count sums over all matches.
FixPointMatch FindFixPoint(const SetupState& s, const QString& number);
void getOpstInfo(SetupState& s);
// The polar point from a station: second, first, height (undefined where it cannot be had).
void PolarFromStation(double stationSecond, double stationFirst, double stationHeight, double d,
                      double zenith, double direction, double fl, double ft, double instrumentHeight,
                      double signalHeight, double orientation, double& second, double& first, double& height);
void calcOpstLocal(SetupState& s, double instrumentHeight);
// Whether the orientation candidates lie at zero or one unit below the project's full circle.
void calcOpstCheckAng0(const SetupState& s, double stationE, double stationN, bool& nearZero, bool& nearFull);
void calcOpstPar(SetupState& s, bool nearZero, bool nearFull, double stationE, double stationN,
                 double& orientation, double& scale);
// Station height from the sightings (stationHeight undefined on entry) or the check of a
// given one; count of sightings with heights, mean difference for a given height.
void calcOpstZMid(SetupState& s, double& stationHeight, int& count, double& meanDifference);
bool ResectTwoPoints(const double second[2], const double first[2], const double directions[2],
                     const double distances[2], double& stationN, double& stationE);
bool ResectThreePoints(const double second[3], const double first[3], const double directions[3],
                       double& stationN, double& stationE);
// The horizontal distance of a slope distance between two points, with the projection's
// scale factor (unless noScale) and, when setting 170 is yes, the mean-height reduction.
double ReduceDistance(bool noScale, double d, double zenith, double second1, double first1, double height1,
                      double second2, double first2, double height2);
// The projection's scale factor over a line whose ends have the east-type coordinates e1, e2.
double ProjectionScaleFactor(double e1, double e2);
// The plane similarity fit of the active sightings' local onto their project coordinates:
// the station and SetupHelmertA/B; false without two sightings with both coordinates. With
// fixScale the fit keeps scale 1; scale reports the fitted scale all the same.
bool FitFreeStation(SetupState& s, double& meanError, double& scale, bool fixScale = false);
void calcDetail(SetupState& s, bool free, bool viaTransformation, bool scaleIsOne, double stationE,
                double stationN, double stationZ, double instrumentHeight, double orientation, double scale);

// The change of a direction between station and point for the projection's arc-to-chord
// correction (setting 74), radians.
double ArcToChordCorrection(double direction, double pointFirst, double stationFirst, double pointSecond,
                            double stationSecond);

} // namespace kvp::geodesy
