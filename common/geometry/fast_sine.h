#pragma once
// A table-driven sine and cosine for drawing code where speed matters more than the last digits
// (about 3e-3 near the table's steps). Angles in radians.
//
// The table has 513 entries, entry i = sin((2i + 1)·π/1024), the sine in the middle of the i-th
// step of π/512. It is built on the first call of either sine pointer and kept for the run.
#include <array>

namespace kvp {

using SineFunction = double (*)(double);

// At start each points at a routine that builds the table and then calls the pointer again;
// after that fastSin is FastSinLookup and fastSinPlain is FastSinTable.
extern SineFunction fastSin;
extern SineFunction fastSinPlain;

// The table and the number of steps near 0 and π within which the sine is taken as the reduced
// angle itself (41 in double precision).
const std::array<double, 513>& sinTable();
int sinSmallLimit();

// Builds the table and sets the pointers; does nothing once done.
void InitSinTable();
// Back to the start state (pointers at the set-up routine), for tests.
void ResetSinTable();

// Table sine with the reduced angle itself near 0 and π; odd in x, sign flipping every π.
double FastSinLookup(double x);
// Table sine only.
double FastSinTable(double x);
// fastSin(x + π/2).
double FastCos(double x);

} // namespace kvp
