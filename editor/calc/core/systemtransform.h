#pragma once
// Moving the whole drawing from one reference system to another ("System transformationer"):
// every point (orthogonal construction points excepted) and every text goes through the
// suite's point transformation by system names. Stored coordinates relate to the systems'
// axes as xp = -easting, yp = northing for a projected system and xp = -longitude,
// yp = latitude (degrees) for "geo".
//
// Every position is computed before the first one is written, so a system without EPSG code,
// a national system PROJ cannot transform, or a point PROJ refuses leaves the drawing as it
// was.
#include <QString>

namespace kvp {

struct DrawingState;

// The message shown when the source system does not fit the project's axis order, empty
// when it fits. The tests run "utm", "kp2000", "dktm", "s34" in that order; the first
// contained name decides; other names ("geo", "s45b") fit any order.
QString systemAxisMismatch(const QString& source, const QString& axisOrder);

enum class SystemTransformOutcome {
    NoTarget,      // the target field is empty: nothing happens
    AxisMismatch,  // the source does not fit the axis order (message)
    Failed,        // the transformation cannot be done (message); nothing changed
    Done,
};

struct SystemTransformResult {
    SystemTransformOutcome outcome = SystemTransformOutcome::NoTarget;
    QString message;
    int points = 0, texts = 0; // moved
};

// Transforms d from source to target (names as the dialog offers them, any case). With
// heights, a point's height enters the transformation (its stored height stays either way);
// without, every point enters at height 0. Takes the undo copy before the first change and
// marks the drawing changed. Shows no message itself.
SystemTransformResult transformDrawingBetweenSystems(DrawingState& d, const QString& source,
                                                     const QString& target, bool heights);

// Switches the project's coordinate system to the target: "utm32"/"utm33" give "UTM" with
// zone "32"/"33", any other name its upper-cased self with the zone kept. The working values
// (axis order included) follow; tovr.par is written when it can be.
void switchProjectSystem(const QString& target);

// The selection between UTM and the national systems (zone 1: S34J and UTM32, 2: S34S and
// UTM32, 3: S45B and UTM33; direction -1 national to UTM, 1 UTM to national). After the
// command's own checks (a selection, the axis order of the source side) it gives the
// not-supported message: no conversion for those systems is available, and the drawing is
// never changed. Gives the message to show.
QString convertSelectionNational(const DrawingState& d, int zone, int direction);

// The source field's preset: "UTM32"/"UTM33" for UTM in zone 32/33, else the system name.
QString presetSourceSystem();

} // namespace kvp
