#pragma once
// Working values the geometry routines read: the project's angle unit, the suite tolerance
// and the debug-log hook. One object for the whole program, set from the project settings
// after they are read; tests start from a fresh one with ResetGeometryState().
#include "common/geometry/angle_units.h"

#include <functional>
#include <string>

namespace kvp {

struct GeometryState {
    // Unit in which angles are typed and shown (tovr.par entry 1); default "400 GON".
    AngleUnit angleUnit = AngleUnit::Gon;
    // Tolerance of the containment tests and of the space routines (coordinate units).
    double suiteTolerance = 1e-6;
    // Where the routines' debug-log lines go; empty means the program's debug log.
    std::function<void(const std::string&)> logWrite;
};

// The program's one geometry state.
GeometryState& geometryState();

// Back to the built-in values (gon, 1e-6, the program's debug log).
void ResetGeometryState();

// Writes one line to the state's log sink, else to the program's debug log (written only when
// the log is enabled).
void GeometryLog(const std::string& text);

} // namespace kvp
