/*
 * Stateless conversions between what the dialogs show and the values kept behind them; the two
 * selection-method functions undo each other for entries 0 to 2.
 */
#include "editor/shell/inputrules.h"

#include <cmath>

namespace kvp {

int squareOfJustification(int justification) {
    for (std::size_t i = 0; i < justificationSquares.size(); ++i)
        if (justificationSquares[i] == justification) return int(i);
    return -1;
}

int sampleLetterAngle(double angle) {
    // An angle of 90 gives -90 and so 270; at most one turn is added.
    double a = angle - 180;
    if (a < 0) a += 360;
    return int(std::lround(a));
}

std::pair<bool, bool> selectionMethodFlags(int entry) {
    switch (entry) {
    case 0: return {true, true};
    case 1: return {true, false};
    case 2: return {false, true};
    default: return {false, false};
    }
}

int selectionMethodEntry(bool first, bool second) {
    if (first && second) return 0;
    if (first) return 1;
    if (second) return 2;
    return -1;
}

} // namespace kvp
