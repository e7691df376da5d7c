#pragma once
// Working values the geometry routines read: the suite tolerance and the debug-log hook. One
// object for the whole program; tests start from a fresh one with ResetGeometryState().
//
// The project's angle unit is not kept here: its one owner is suite().angleUnit (tovr.par
// entry 1, filled by ApplyTovrSettings); CurrentAngleUnit() reads it.
#include "common/geometry/angle_units.h"

#include <functional>
#include <string>

namespace kvp {

struct GeometryState {
    // Tolerance of the containment tests and of the space routines (coordinate units).
    double suiteTolerance = 1e-6;
    // Where the routines' debug-log lines go; empty means the program's debug log.
    std::function<void(const std::string&)> logWrite;
};

// The program's one geometry state.
GeometryState& geometryState();

// Back to the built-in values (1e-6, the program's debug log).
void ResetGeometryState();

// Writes one line to the state's log sink, else to the program's debug log (written only when
// the log is enabled).
void GeometryLog(const std::string& text);

// The project's angle unit: suite().angleUnit parsed with ParseAngleUnit. The parse is kept
// for as long as the text stays the same, so a change of the setting is seen at the next call.
AngleUnit CurrentAngleUnit();

} // namespace kvp
