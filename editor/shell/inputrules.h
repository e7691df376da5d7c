#pragma once
// Plain rules of the editor's small input dialogs, window-free: the justification squares of
// the text parameters, the turned sample letter, and the two flags of the window-selection
// method.
#include <array>
#include <utility>

namespace kvp {

// The justifications of the ten squares: a three-by-three grid 0, 1, 2 / 6, 7, 8 / 12, 13,
// 14, and 15 (raised letters).
inline constexpr std::array<int, 10> justificationSquares{0, 1, 2, 6, 7, 8, 12, 13, 14, 15};
// The square (0..9) of a justification; -1 for those without one (3, 4, 5, 9, 10, 11 ...).
int squareOfJustification(int justification);

// The sample letter's turn for a text angle in degrees: angle - 180, plus 360 when negative,
// rounded.
int sampleLetterAngle(double angle);

// The window-selection method as the main window keeps it, two flags: "Overlap" sets both,
// "Indenfor" only the first, "Helt indenfor" only the second (entries 0, 1, 2).
std::pair<bool, bool> selectionMethodFlags(int entry);
// The entry the flags select; -1 when both are clear.
int selectionMethodEntry(bool first, bool second);

} // namespace kvp
