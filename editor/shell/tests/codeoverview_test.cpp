// The code overview's rows and commands without its window.
#include "editor/procedures/tests/drawingfixture.h"

#include "editor/shell/codeoverview.h"

namespace kvp::test {
namespace {

// Gives the tests a way to read the overview one column at a time and to change the shared code
// table behind it. Grid rows count from 0 while the slots of codeTable count from 1, so tableRowOf
// can return 0 for a code the table lacks.
class Overview : public DrawingTest {
  protected:
    static QStringList column(const CodeOverview& o, int c) {
        QStringList out;
        for (const CodeGridRow& r : o.rows())
            out << r.cells[std::size_t(c)];
        return out;
    }
    // Finds each slot by its code, not by its position. The found flag is not looked at, so every
    // code listed must already be in the table.
    static void priorities(std::initializer_list<std::pair<const char*, int>> codes) {
        for (const auto& [code, priority] : codes) {
            bool found = false;
            suite().codeTable[std::size_t(FindCode(QLatin1String(code), found))].priority = priority;
        }
    }
};

TEST_F(Overview, CellsCompareAsNumbersWhenBothAreNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {{"2", "10", -1}, {"10", "2", 1}, {"2.5", "2.50", 0}, {"-1", "0", -1},
                 {"abc", "abd", -1}, {"10", "9a", -1}}; // "9a" is a text: "1" before "9"
    for (const Case& c : cases) {
        const int got = compareGridCells(QLatin1String(c.a), QLatin1String(c.b));
        // Folds the result to -1, 0 or 1, so only the sign of compareGridCells is tested and not
        // its size.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " " << c.b;
    }
}

TEST_F(Overview, SortingByCodePutsTwoBeforeTenAndLeavesTheTable) {
    codeTable({{"10"}, {"2"}, {"100"}, {"9"}});
    CodeOverview o(false);
    o.fill(d);
    EXPECT_EQ(column(o, codeColCode), (QStringList{"10", "100", "2", "9"})); // table order
    o.sortBy(codeColCode);
    EXPECT_EQ(column(o, codeColCode), (QStringList{"2", "9", "10", "100"}));
    // Slot 1 still holds 10 although the grid now starts with 2: the sort moves the grid rows
    // alone.
    EXPECT_EQ(suite().codeTable[1].kode, QStringLiteral("10"));
    o.sortBy(codeColDescription); // other headings do nothing
    EXPECT_EQ(column(o, codeColCode), (QStringList{"2", "9", "10", "100"}));
}

// After sorting by priority (highest first), deleting a grid row removes the code that row
// shows, whatever its place in the table.
TEST_F(Overview, DeletingAfterAPrioritySortRemovesTheCodeShownInThatRow) {
    codeTable({{"100"}, {"200"}, {"300"}, {"400"}});
    priorities({{"100", 1}, {"200", 7}, {"300", 3}, {"400", 5}});
    CodeOverview o(false);
    o.fill(d);
    o.sortBy(codeColPriority);
    ASSERT_EQ(column(o, codeColCode), (QStringList{"200", "400", "300", "100"}));
    // The code is copied before the delete because the rows are rebuilt by it. Row 1 shows 400,
    // which is last in the table, so a delete that took the grid row for a table position would
    // remove another code.
    const QString shown = o.rows()[1].code();
    ASSERT_TRUE(o.deleteCode(d, 1));
    EXPECT_EQ(suite().codeCount, 3);
    // Starts as true so that the check below passes only if FindCode itself clears it.
    bool found = true;
    FindCode(shown, found);
    EXPECT_FALSE(found) << shown.toStdString();
    // The rebuilt grid is back in table order; the priority sort is not kept.
    EXPECT_EQ(column(o, codeColCode), (QStringList{"100", "200", "300"}));
    EXPECT_TRUE(suite().codeTableChanged);
}

TEST_F(Overview, UsedCodesWithCountsAndInsertingOneTheTableLacks) {
    codeTable({{"100", 1, true, 5, 2, 1, 1, "Skel"}});
    point("1", "100.1", 0, 0);
    point("2", "100.9", 0, 0);
    point("3", "250.0", 0, 0);
    text("T", "100", 0, 0);
    CodeOverview o(true);
    o.fill(d);
    EXPECT_TRUE(o.caption().startsWith(QStringLiteral("Koder i data - ")));
    EXPECT_EQ(column(o, codeColCode), (QStringList{"100", "250"}));
    // Codes are counted by their whole part, and texts count too: 100.1, 100.9 and the text with
    // 100 make 3, while 250.0 makes 1 under 250.
    EXPECT_EQ(column(o, codeColCount), (QStringList{"3", "1"}));
    EXPECT_EQ(column(o, codeColDescription), (QStringList{"Skel", "Ikke i kodetabel !"}));
    EXPECT_EQ(o.tableRowOf(1), 0);
    EXPECT_FALSE(o.toggleShown(d, 1)); // not in the table: nothing changes
    EXPECT_FALSE(o.toggleSnap(1));

    int added = -1;
    // A source row of -1 means there is no row to copy, so the new row takes its colour from
    // DefaultCodeRow.
    EXPECT_EQ(o.addCode(d, o.rows()[1].code(), -1, added), CodeOverview::AddResult::Added);
    EXPECT_EQ(added, 1);
    const table_type& row = o.symbologyOf(1);
    EXPECT_EQ(row.kode, QStringLiteral("250"));
    EXPECT_EQ(row.color, DefaultCodeRow().color);
    EXPECT_TRUE(row.vis);
    // The last point made is the one with 250.0. Its stored table index must follow the insertion,
    // or it would still count as lacking a row.
    EXPECT_EQ(d.pointTail->codeTableIdx, o.tableRowOf(1)); // the point finds its new row
    EXPECT_EQ(o.addCode(d, QStringLiteral("250"), -1, added), CodeOverview::AddResult::Exists);
    EXPECT_EQ(suite().codeCount, 2);
    o.close(d);
    EXPECT_TRUE(d.usedCodes.empty());
}

TEST_F(Overview, SwitchingACodeSwitchesItsPointsAndTheSnapMarkFollows) {
    codeTable({{"100"}, {"200"}});
    punkttype* p = point("1", "200.1", 0, 0);
    // The flag and selCount are set together by hand, since hiding the code is expected to
    // deselect the point.
    p->selected = true;
    d.selCount = 1;
    CodeOverview o(false);
    o.fill(d);
    EXPECT_EQ(column(o, codeColShown), (QStringList{codeMark, codeMark}));
    ASSERT_TRUE(o.toggleShown(d, 1));
    EXPECT_FALSE(p->vis);
    EXPECT_FALSE(p->selected);
    EXPECT_EQ(column(o, codeColShown), (QStringList{codeMark, ""}));
    ASSERT_TRUE(o.toggleSnap(0));
    // Grid row 0 is table slot 1, so the mark of code 100 goes and that of 200 stays.
    EXPECT_EQ(suite().codeTable[1].snapActive, 0);
    EXPECT_EQ(column(o, codeColSnap), (QStringList{"", codeMark}));
    o.showAllCodes(d, true);
    EXPECT_TRUE(p->vis);
    EXPECT_EQ(column(o, codeColShown), (QStringList{codeMark, codeMark}));
}

TEST_F(Overview, CopyTakesTheSourceRowAndAFullTableRefuses) {
    codeTable({{"100", 1, true, 9, 4, 2, 2, "Vej"}});
    CodeOverview o(false);
    o.fill(d);
    int added = -1;
    ASSERT_EQ(o.addCode(d, QStringLiteral("150"), 0, added), CodeOverview::AddResult::Added);
    EXPECT_EQ(o.symbologyOf(added).color, 9);
    EXPECT_EQ(o.symbologyOf(added).beskriv, QStringLiteral("Vej"));
    EXPECT_EQ(o.addCode(d, QStringLiteral(" "), 0, added), CodeOverview::AddResult::NoCode);

    SuiteTables& s = suite();
    // Fills every slot directly with the codes 1001 and up, then sets codeCount to match. The grid
    // must be filled again afterwards, because it does not see changes made straight in the table.
    for (int i = 1; i <= maxCodes; ++i) {
        table_type t = DefaultCodeRow();
        t.kode = QString::number(1000 + i);
        s.codeTable[std::size_t(i)] = t;
    }
    s.codeCount = maxCodes;
    o.fill(d);
    // 0999 is not among the codes, so the refusal comes from the full table and not from a
    // duplicate.
    EXPECT_EQ(o.addCode(d, QStringLiteral("0999"), 0, added), CodeOverview::AddResult::Full);
    EXPECT_EQ(s.codeCount, maxCodes);
    EXPECT_EQ(added, -1);
}

} // namespace
} // namespace kvp::test
