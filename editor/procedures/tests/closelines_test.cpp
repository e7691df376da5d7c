// Closing lines into areas, opening areas into lines and breaking lines.
#include "commandfake.h"

#include "editor/procedures/closelines.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvp::test {
namespace {

// Each test builds its lines with point() and square(), runs one operation and compares the
// geometry digits left in the list. The digit after the "." carries the structure: 1 goes on, 9
// ends an open line, 8 ends an area and 0 is a single point.
class CloseLines : public CommandTest {
  protected:
    // A four-point object from (0,0) over (10,0), (10,10) to (gap, 0) with the end digit,
    // selected; a single point "9" follows it, unselected.
    void square(double gap, char endDigit) {
        // The end code is put together from the digit, so one helper builds both an open line
        // ('9') and an area ('8').
        const char end[] = {'2', '0', '0', '.', endDigit, 0};
        point("1", "200.1", 0, 0, 5)->selected = true;
        point("2", "200.1", 10, 0)->selected = true;
        point("3", "200.1", 10, 10)->selected = true;
        point("4", end, gap, 0)->selected = true;
        point("9", "300.0", 50, 50);
        // Setting selected directly bypasses any counting, so selCount has to be set by hand to
        // match the four flags.
        d.selCount = 4;
    }
    // Follows next from the head, so the vector shows list order, and an inserted point appears
    // exactly where it was linked in.
    std::vector<int32_t> digits() const {
        std::vector<int32_t> v;
        for (const punkttype* p = d.pointHead; p; p = p->next) v.push_back(p->gkod);
        return v;
    }
};

TEST_F(CloseLines, LinesNearTheirStartBecomeAreas) {
    struct Case {
        double gap;
        const char* tolerance;
        std::vector<int32_t> digits;
        int closed;
    };
    const Case cases[] = {
        {0.005, "0.01", {1, 1, 1, 8, 0}, 1},   // the end lies on the start: it takes digit 8
        {0.5, "1", {1, 1, 1, 1, 8, 0}, 1},     // a closing point at the start follows it
        {0.5, "0.1", {1, 1, 1, 9, 0}, 0},      // farther than the tolerance: stays open
    };
    for (const Case& c : cases) {
        resetDrawing();
        // Without this the labels of earlier cases would pile up and the check for exactly one
        // undo copy would fail from the second case on.
        fake.undoLabels.clear();
        d.commandName = QStringLiteral("Dan flader");
        square(c.gap, '9');
        fake.textAnswers = {QString::fromLatin1(c.tolerance)};
        fake.acceptAnswers = {true};
        EXPECT_EQ(closeLinesToAreas(d), c.closed) << c.gap;
        EXPECT_EQ(digits(), c.digits) << c.gap;
        // Holds for the third case too: once the user has agreed, the undo copy is taken and the
        // drawing flagged even when the result is 0 closed lines.
        EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Dan flader")});
        EXPECT_TRUE(d.drawingChanged);
        // Six digits mean that a closing point was added. It takes place and height from the start
        // (0, 0, 5) and number 5, one on from the end point 4, while the old end drops from digit
        // 9 to 1.
        if (c.digits.size() == 6) {
            const punkttype* closing = points()[4];
            EXPECT_EQ(closing->pkode, QStringLiteral("100.8"));
            EXPECT_EQ(closing->pktnr, QStringLiteral("5"));
            EXPECT_DOUBLE_EQ(closing->xp, 0);
            EXPECT_DOUBLE_EQ(closing->yp, 0);
            EXPECT_DOUBLE_EQ(closing->zp, 5);
            EXPECT_EQ(points()[3]->pkode, QStringLiteral("200.1"));
        }
    }
    // The questions are kept across the cases, so the first one belongs to tolerance 0.01, printed
    // with three decimals.
    EXPECT_EQ(fake.questions.first(), QStringLiteral(" Tolerence : 0.010 m|| Opret flader J/N ?"));
}

// A refusal is -1, distinct from 0 for "agreed, but nothing closed", and it comes before any undo
// copy is taken.
TEST_F(CloseLines, NothingHappensWithoutSelectionOrConsent) {
    EXPECT_EQ(closeLinesToAreas(d), -1);
    EXPECT_EQ(areasToLineChains(d), -1);
    EXPECT_EQ(fake.errors, QStringList(2, QStringLiteral("Der er ikke valgt punkter !")));
    square(0.005, '9');
    fake.textAnswers = {QStringLiteral("0.01")};
    fake.acceptAnswers = {false};
    EXPECT_EQ(closeLinesToAreas(d), -1);
    EXPECT_EQ(digits(), (std::vector<int32_t>{1, 1, 1, 9, 0}));
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

TEST_F(CloseLines, AreasBecomeLinesEndingAtTheirStart) {
    struct Case {
        double gap;
        std::vector<int32_t> digits;
    };
    // At a gap of 0.005 the end just changes from 8 to 9; at 0.5 it becomes 1 and a new end point
    // with digit 9 is added at the start.
    for (const Case& c : {Case{0.005, {1, 1, 1, 9, 0}}, Case{0.5, {1, 1, 1, 1, 9, 0}}}) {
        resetDrawing();
        square(c.gap, '8');
        EXPECT_EQ(areasToLineChains(d), 1);
        EXPECT_EQ(digits(), c.digits) << c.gap;
    }
    EXPECT_EQ(points()[4]->pkode, QStringLiteral("100.9"));
    EXPECT_DOUBLE_EQ(points()[4]->yp, 0);
}

TEST_F(CloseLines, TwoSelectedLinesAreClosedEachFromItsOwnStart) {
    square(0.5, '9');
    point("11", "200.1", 100, 0)->selected = true;
    point("12", "200.1", 110, 0)->selected = true;
    // The distance to the second line's start is sqrt(0.3² + 0.4²) = 0.5, within the tolerance of
    // 1. Measured from the first line's start it would be about 100.
    point("13", "200.9", 100.3, 0.4)->selected = true;
    d.selCount = 7;
    fake.textAnswers = {QStringLiteral("1")};
    fake.acceptAnswers = {true};
    EXPECT_EQ(closeLinesToAreas(d), 2);
    EXPECT_EQ(digits(), (std::vector<int32_t>{1, 1, 1, 1, 8, 0, 1, 1, 1, 8}));
    EXPECT_DOUBLE_EQ(d.pointTail->xp, 100);
}

TEST_F(CloseLines, BreakingALine) {
    point("1", "200.1", 0, 0);
    punkttype* two = point("2", "200.1", 5, 0, 3);
    point("3", "200.9", 10, 0);
    // The first and the last point are no inner points.
    EXPECT_EQ(breakLineAtPoint(d, *d.pointHead), nullptr);
    EXPECT_EQ(breakLineAtPoint(d, *d.pointTail), nullptr);
    EXPECT_EQ(digits(), (std::vector<int32_t>{1, 1, 9}));

    // The broken point becomes the end of the first part (digit 9), and a new point at the same
    // place and height starts the second part with digit 1.
    const punkttype* added = breakLineAtPoint(d, *two);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(digits(), (std::vector<int32_t>{1, 9, 1, 9}));
    EXPECT_EQ(codes(), (QStringList{"200.1", "200.9", "200.1", "200.9"}));
    EXPECT_EQ(points()[2], added);
    EXPECT_DOUBLE_EQ(added->xp, 5);
    EXPECT_DOUBLE_EQ(added->zp, 3);
    // The second part's start goes on under the number of the point that was broken, not under a
    // next free one.
    EXPECT_EQ(d.lastNewPktnr, QStringLiteral("2"));
    // The second part's start is no inner point either.
    EXPECT_EQ(breakLineAtPoint(d, *points()[2]), nullptr);
}

} // namespace
} // namespace kvp::test
