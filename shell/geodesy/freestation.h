#pragma once
// A free station refined by least squares: the measured directions and horizontal distances
// to at most 20 fixed points adjust the station's two coordinates and the orientation unknown,
// weighted by the a priori standard deviations of the project (tovr.par entries 12 to 15) and
// the set-up's repetition counts, iterated until the corrections are below a millimetre.
#include "common/data/undef.h"

#include <array>

namespace kvp::geodesy {

inline constexpr int maxFreeStationPoints = 20;

// One sighting: the fixed point's project coordinates and the observations (direction and
// zenith in the project's angle unit, slope distance in metres).
struct FreeStationSighting {
    double first = undefReal, second = undefReal, height = undefReal;
    double rph = undefReal, vph = undefReal, aph = undefReal;
};

struct FreeStationResult {
    bool failed = true;
    double unitWeightError = 0;
    double meanErrorE = 0, meanErrorN = 0; // metres
    int solves = 0;
};

using Matrix3 = std::array<std::array<double, 3>, 3>;

// Gauss-Jordan inversion with full pivoting of the n × n upper-left block; false for a
// singular matrix (a pivot column taken twice or a zero pivot).
bool MATINV(const Matrix3& matrix, Matrix3& result, int n);

// stationN, stationE: the approximate station in, the adjusted one out; orientation
// (radians) likewise, replaced on the first pass by a value from the first sighting.
FreeStationResult Friopst(double& stationN, double& stationE, double stationZ,
                          const FreeStationSighting* sightings, int count, int directionRepetitions,
                          int distanceRepetitions, double& orientation);

} // namespace kvp::geodesy
