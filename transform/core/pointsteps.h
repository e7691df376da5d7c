#pragma once
// How the transformation program prepares one coordinate pair for the transformation between
// two systems and how it turns the result back into the pair of an output line.
//
// A pair (c1, c2) stands as in a catalogue line or in the input fields: northing first for the
// plane systems, easting first for "DKTM1".."DKTM4", latitude first for "GEO". The steps turn
// it into the suite's order of TransformPointBetweenSystems and back; on the way they apply
// the angle format of "GEO", the two "Ombyt X/Y-koordinater" boxes, the sign of the System 34
// coordinates and the height mode.
#include "common/geometry/reference_systems.h"

#include <QString>

namespace kvp::trans {

// One transformation as the window's lists and boxes give it.
struct TransformRequest {
    // Names as shown in the lists ("UTM32N", "GEO", "DKTM2", a typed "EPSG:25833" ...);
    // datum and height system as listed ("ETRS89", "DVR90", "ELLIPSOIDE" or empty).
    ReferenceSystem from, to;
    bool heightMode = false; // "Højde" checked; else "Plan"
    bool inputSwap = false;  // "Ombyt X/Y-koordinater" of the input catalogue
    bool outputSwap = false; // ... of the output catalogue
    QString angleFormat = QStringLiteral("GMS"); // "GMS", "GM" or "G"
    QString projDataFolder;
};

bool IsGeoSystem(const QString& name);  // the list text "GEO"
bool IsDktmSystem(const QString& name); // begins with "DKTM"
bool IsS34System(const QString& name);  // contains "s34", compared in lower case

// The pair on its way in: the first and second value and the height handed to
// TransformPointBetweenSystems.
struct StepsIn {
    double first = 0, second = 0, height = 0;
};

// What the steps do for a kind of record.
struct StepOptions {
    bool swaps = true;           // the swap boxes count (the catalogue; not the single point)
    bool angleConversion = true; // "GEO" values go through the angle format (not for texts)
    bool heightRules = true;     // plan mode and undefined heights (not for texts: height 0)
};

// What the steps test of the two system names, found once for any number of points.
struct StepPlan {
    explicit StepPlan(const TransformRequest& r);
    const TransformRequest& request;
    bool fromGeo, fromDktm, fromS34, toGeo, toDktm, toS34;
};

// Steps before the transformation.
StepsIn PointStepsIn(const TransformRequest& r, double c1, double c2, double h, const StepOptions& o);
StepsIn PointStepsIn(const StepPlan& p, double c1, double c2, double h, const StepOptions& o);

// Steps after it: o1, o2, oz as TransformPointBetweenSystems gave them, h the input height.
// Gives the output pair in line order (first, second) and the output height; for a "GEO"
// target the pair is in radians when toAngleFormat is false, else in the angle format.
struct StepsOut {
    double first = 0, second = 0, height = 0;
};
StepsOut PointStepsOut(const TransformRequest& r, double o1, double o2, double oz, double h,
                       const StepOptions& o, bool toAngleFormat = true);
StepsOut PointStepsOut(const StepPlan& p, double o1, double o2, double oz, double h, const StepOptions& o,
                       bool toAngleFormat = true);

// The whole way for one pair (the steps, the transformation, the steps back).
TransformStatus TransformPair(const TransformRequest& r, double c1, double c2, double h, const StepOptions& o,
                              StepsOut& out, bool toAngleFormat = true);

} // namespace kvp::trans
