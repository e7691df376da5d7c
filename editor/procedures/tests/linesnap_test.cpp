// Snapping selected line ends onto their neighbours: the end moves onto the nearby point once,
// the other end is then already there, and points beyond the distance or not selected stay.
#include "editor/procedures/selectionrework.h"

#include "drawingfixture.h"

namespace kvp {
namespace {

class LineSnap : public test::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        codeTable({{"100"}});
        view(-10, -10, 30, 30, 400, 400);
        d.snapDistance = 0.1;
    }
};

TEST_F(LineSnap, AGapWithinTheDistanceIsClosedOnce) {
    punkttype* a1 = point("1", "100.1", 0, 0, 1);
    punkttype* a2 = point("2", "100.9", 10, 0, 2);
    punkttype* b1 = point("3", "100.1", 10.05, 0.02, 5);
    punkttype* b2 = point("4", "100.9", 20, 0, 6);
    punkttype* far = point("5", "100.0", 20.5, 0); // 0.5 from b2
    for (punkttype* p : {a1, a2, b1, b2, far})
        p->selected = true;
    d.drawingChanged = false;
    EXPECT_EQ(snapSelectedLineEnds(d), 1);
    EXPECT_DOUBLE_EQ(a2->xp, 10.05);
    EXPECT_DOUBLE_EQ(a2->yp, 0.02);
    EXPECT_DOUBLE_EQ(a2->zp, 5);
    EXPECT_DOUBLE_EQ(b1->xp, 10.05);
    EXPECT_DOUBLE_EQ(far->xp, 20.5);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_DOUBLE_EQ(d.constructTolerance2, 1e-4) << "the construction tolerance is kept";
}

TEST_F(LineSnap, OnlySelectedEndsMove) {
    point("1", "100.1", 0, 0);
    punkttype* a2 = point("2", "100.9", 10, 0);
    point("3", "100.1", 10.05, 0)->selected = true; // moves onto the unselected end
    point("4", "100.9", 20, 0);
    d.drawingChanged = false;
    EXPECT_EQ(snapSelectedLineEnds(d), 1);
    EXPECT_DOUBLE_EQ(a2->xp, 10);
    EXPECT_DOUBLE_EQ(points()[2]->xp, 10);
    EXPECT_EQ(snapSelectedLineEnds(d), 0);
}

} // namespace
} // namespace kvp
