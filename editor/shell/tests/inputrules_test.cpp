// The small input dialogs' plain rules: justification squares, the turned sample letter and
// the selection method's two flags.
#include "editor/shell/inputrules.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

TEST(InputRules, JustificationSquares) {
    // Seven justification values have a square. The gaps 3 to 5 and 9 to 11, and 16 past the end,
    // have none and must give -1.
    const struct {
        int justification, square;
    } cases[] = {{0, 0}, {2, 2}, {6, 3}, {8, 5}, {12, 6}, {14, 8}, {15, 9},
                 {3, -1}, {4, -1}, {5, -1}, {9, -1}, {10, -1}, {11, -1}, {16, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(squareOfJustification(c.justification), c.square) << c.justification;
}

TEST(InputRules, SampleLetterTurn) {
    const struct {
        double angle;
        int turn;
    } cases[] = {{180, 0}, {270, 90}, {0, 180}, {90, 270}, {360, 180}, {179.6, 360}, {10.4, 190}};
    for (const auto& c : cases)
        EXPECT_EQ(sampleLetterAngle(c.angle), c.turn) << c.angle;
}

TEST(InputRules, SelectionMethodFlagsRoundTrip) {
    for (int entry = 0; entry < 3; ++entry) {
        const auto [first, second] = selectionMethodFlags(entry);
        EXPECT_EQ(selectionMethodEntry(first, second), entry);
    }
    // The round trip alone would also pass with two entries' flags swapped in both functions, so
    // the pairs are pinned here.
    EXPECT_EQ(selectionMethodFlags(0), std::make_pair(true, true));
    EXPECT_EQ(selectionMethodFlags(1), std::make_pair(true, false));
    EXPECT_EQ(selectionMethodFlags(2), std::make_pair(false, true));
    // Both flags off matches no entry.
    EXPECT_EQ(selectionMethodEntry(false, false), -1);
}

} // namespace
} // namespace kvp
