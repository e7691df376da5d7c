#pragma once
// What a computed set-up leaves behind: its block of the result listing, the catalogue lines
// of its detail points (or, when computed points are reused, new fixed points), and the order
// of the new fixed points by code.
#include "shell/geodesy/resultlisting.h"
#include "shell/geodesy/setupcomputations.h"

#include <QStringList>

namespace kvp::geodesy {

// The results of the current set-up that the windows set while computing it.
struct SetupResult {
    bool freeStation = false;       // computed as a free station (transformation or adjustment)
    bool viaTransformation = false; // a free station's detail points go through its plane fit
    double orientation = undefReal; // radians
    double computedScale = undefReal, usedScale = undefReal;
    double helmertMeanError = undefReal, helmertScale = undefReal;
    double sigmaDirection = undefReal, sigmaCentringDirection = undefReal; // cc, cm
    double sigmaDistance = undefReal, sigmaCentringDistance = undefReal;   // ppm, cm
    double unitWeightError = undefReal, meanErrorE = undefReal, meanErrorN = undefReal;
    bool heightAdjusted = false;
};

// The largest fixed-point list that still takes computed points.
inline constexpr int fixPointListLimit = 4999;

// Appends the current set-up's block to the started listing.
void WriteSetupResult(const SetupState& s, const SetupResult& r, ResultListing& listing);

// SaveMode 1: the current set-up's detail point lines with their info lines go to output;
// SaveMode 2 or 3: its new detail points go to the fixed-point list.
void CollectDetailOutput(SetupState& s, QStringList& output);

// Orders fixPoints[first..last) (0-based: the entries after the first `first`) by the point
// number's second suffix digit and base; equal keys keep their order.
void SortNewFixPoints(SetupState& s, int first, int last);

} // namespace kvp::geodesy
