// Midpoints of the line segments that end in a selected point.
#include "drawingfixture.h"

#include "editor/procedures/segmentmidpoints.h"

#include <gtest/gtest.h>

namespace kvp::test {
namespace {

class SegmentMidpoints : public DrawingTest {};

TEST_F(SegmentMidpoints, OneMidpointPerSegmentEndingInASelectedPointTurnedAlongIt) {
    d.activeCode = QStringLiteral("500");
    punkttype* a = point("11", "6001", 0, 0, 2);
    punkttype* b = point("12", "6009", 10, 10, 4);
    punkttype* single = point("13", "6000", 20, 0);
    punkttype* c = point("14", "6001", 30, 0);
    punkttype* e = point("15", "6009", 30, 0); // coincides with its predecessor
    a->gkod = c->gkod = 1;
    b->gkod = e->gkod = 9;
    single->gkod = 0;
    a->selected = b->selected = single->selected = c->selected = e->selected = true;
    ASSERT_EQ(addSegmentMidpoints(d), 1);
    const punkttype* m = d.pointTail;
    EXPECT_EQ(m->pktnr, QStringLiteral("12.1"));
    EXPECT_EQ(m->xp, 5);
    EXPECT_EQ(m->yp, 5);
    EXPECT_EQ(m->zp, 3);
    EXPECT_EQ(m->gkod, 0);
    EXPECT_TRUE(m->pkode.startsWith(QStringLiteral("500")));
    // The direction from 12 back to 11 is 225°: the reading angle 180 - 225 brought into
    // 0..360 and turned by 180 gives 495°, the symbol half a turn more, less a full turn: 315°.
    EXPECT_EQ(m->iRot, 3150);
    // An unselected end gives none.
    b->selected = false;
    EXPECT_EQ(addSegmentMidpoints(d), 0);
}

} // namespace
} // namespace kvp::test
