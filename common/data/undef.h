#pragma once
// Marker values of the suite: set before any file is read, never changed.
#include <cmath>
#include <cstdint>

namespace kvp {

// A real that has no value (missing height, missing measurement, failed read).
inline constexpr double undefReal = -999.999;
// An integer that has no value.
inline constexpr int32_t undefInt = -999;
// The suite's geometric tolerance; also the tolerance of IsUndef.
inline constexpr double epsilon = 1e-6;

// True when x is the undefined real; -999.999 written with three decimals and read back still is.
inline bool IsUndef(double x) { return std::fabs(x - undefReal) < 1e-6; }
inline bool IsUndefInt(int32_t n) { return n == undefInt; }
inline bool IsZero(double x) { return std::fabs(x) < 1e-6; }

} // namespace kvp
