// The group routine of a picked object: the points of the object the last pick counted take
// the group; hidden points are not counted as objects.
#include "editor/shell/objectrecode.h"

#include "editor/procedures/creation.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

TEST(ObjectRecode, TheObjectOfTheLastPickTakesTheGroup) {
    resetDrawing();
    DrawingState& d = drawing();
    const auto coded = [&](int digit) {
        punkttype* p = addCodedPoint(d, QChar(u'0' + digit), QStringLiteral("100"), 0, 0, 0);
        p->vis = p->scaleOK = true;
        return p;
    };
    punkttype* l1 = coded(1);
    coded(9);
    punkttype* hidden = coded(0);
    hidden->vis = false;
    punkttype* a1 = coded(1);
    punkttype* a2 = coded(8);
    punkttype* next = coded(0);
    d.objectCounter = 2; // the area after the line
    d.drawingChanged = false;
    EXPECT_EQ(setObjectGroup(d, 6), 2);
    EXPECT_EQ(a1->grp, 6);
    EXPECT_EQ(a2->grp, 6);
    EXPECT_EQ(l1->grp, 0);
    EXPECT_EQ(hidden->grp, 0);
    EXPECT_EQ(next->grp, 0);
    EXPECT_TRUE(d.drawingChanged);
}

} // namespace
} // namespace kvp
