// Group operations over the drawing's points and texts.
#include "editor/procedures/tests/drawingfixture.h"
#include "editor/render/groups.h"

namespace kvp::test {
namespace {

class Groups : public DrawingTest {
  protected:
    punkttype* point(int group, int digit, bool deleted = false) {
        punkttype* p = addCodedPoint(d, QChar(u'0' + digit), QStringLiteral("100"), 0, 0, 0);
        p->grp = group;
        p->vis = p->scaleOK = true;
        if (deleted) p->slettet = 1;
        return p;
    }
    txt_type* text(int group) {
        txt_type* t = newText(d);
        t->grp = group;
        return t;
    }
};

TEST_F(Groups, CountedSortedWithoutDeletedRecords) {
    point(7, 0);
    point(3, 0);
    point(7, 0);
    point(9, 0, true);
    text(3);
    text(0);
    const QList<GroupCount> table = countGroups(d);
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{table[0].group, table[0].count},
                                                {table[1].group, table[1].count},
                                                {table[2].group, table[2].count}}),
              (std::vector<std::pair<int, int>>{{0, 1}, {3, 2}, {7, 2}}));
    EXPECT_EQ(getMaxGroup(d), 7);
}

TEST_F(Groups, SelectAndAssign) {
    punkttype* a = point(4, 0);
    punkttype* b = point(5, 0);
    point(4, 0, true);
    txt_type* t = text(4);
    EXPECT_EQ(selectGroup(d, 0), 0);
    EXPECT_EQ(d.selCount, 0);
    EXPECT_EQ(selectGroup(d, 4), 4);
    EXPECT_EQ(selectGroup(d, 4), 4);
    EXPECT_EQ(d.selCount, 2) << "each selected once, the deleted point not";
    EXPECT_TRUE(a->selected && t->selected);
    EXPECT_FALSE(b->selected);
    setSelectedGroup(d, 11);
    EXPECT_EQ(a->grp, 11);
    EXPECT_EQ(t->grp, 11);
    EXPECT_EQ(b->grp, 5);
}

// Object 2 is the area after the line; hidden points are not counted.
TEST_F(Groups, ObjectOfTheLastPick) {
    punkttype* l1 = point(0, 1);
    point(0, 9);
    punkttype* hidden = point(0, 0);
    hidden->vis = false;
    punkttype* a1 = point(0, 1);
    punkttype* a2 = point(0, 8);
    punkttype* next = point(0, 0);
    d.objectCounter = 2;
    setObjectGroup(d, 6);
    EXPECT_EQ(a1->grp, 6);
    EXPECT_EQ(a2->grp, 6);
    EXPECT_EQ(l1->grp, 0);
    EXPECT_EQ(hidden->grp, 0);
    EXPECT_EQ(next->grp, 0);
}

} // namespace
} // namespace kvp::test
