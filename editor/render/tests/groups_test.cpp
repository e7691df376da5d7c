// The group table of the points and texts in use, and selecting and assigning groups.
#include "editor/render/groups.h"

#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

// Appends a point to the end of the drawing, numbered one past the present count. The number and
// code are set as the current ones before newPoint runs, and the group is put on the finished
// point.
punkttype* point(DrawingState& d, int group) {
    d.curPktnr = QString::number(d.pointCount + 1);
    d.curPkode = QStringLiteral("10000");
    punkttype* after = d.pointTail;
    punkttype* p = newPoint(d, after);
    p->grp = group;
    return p;
}

TEST(Groups, TheGroupTableAndGroupSelection) {
    resetDrawing();
    DrawingState& d = drawing();
    point(d, 7);
    point(d, 3);
    point(d, 7);
    // Deleted, so group 5 must be missing from the table.
    point(d, 5)->slettet = 1;
    point(d, 0);
    d.curText.txt = QStringLiteral("Skur");
    newText(d)->grp = 3;
    const std::vector<GroupCount> table = countGroups(d);
    ASSERT_EQ(table.size(), 3u);
    // Ascending by group; group 3 counts one point and one text.
    const std::pair<int, int> expected[] = {{0, 1}, {3, 2}, {7, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table[i].group, expected[i].first);
        EXPECT_EQ(table[i].count, expected[i].second);
    }
    // Group 0 can't be selected, although one point carries it.
    EXPECT_EQ(selectGroup(d, 0), 0);
    EXPECT_EQ(d.selCount, 0);
    EXPECT_EQ(selectGroup(d, 3), 3);
    EXPECT_EQ(d.selCount, 2);
    EXPECT_EQ(selectGroup(d, 3), 3); // already selected: counted once
    EXPECT_EQ(d.selCount, 2);
    // Returns how many elements were moved, here the selected point and text.
    EXPECT_EQ(setSelectedGroup(d, 9), 2);
    EXPECT_EQ(getMaxGroup(d), 9);
    resetDrawing();
}

} // namespace
} // namespace kvp
