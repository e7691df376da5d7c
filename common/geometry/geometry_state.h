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
    // Debug-log line sink; empty means no log. The program wires it to its debug log.
    std::function<void(const std::string&)> logWrite;
};

// The program's one geometry state.
GeometryState& geometryState();

// Back to the built-in values (gon, 1e-6, no log).
void ResetGeometryState();

// Writes one line to the debug log when a sink is set.
void GeometryLog(const std::string& text);

} // namespace kvp
