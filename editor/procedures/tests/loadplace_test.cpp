/*
 * Checks that placeSelection scales, turns and moves the selected points and texts about the
 * centre of the selection, shifts their heights, and leaves what is not selected alone. Each test
 * starts from the same drawing: four selected points on a 2 by 4 rectangle, one selected text
 * inside it and one unselected point far away. The tests fill a SelectionPlacement, call
 * placeSelection and read the outcome from the drawing itself, since the objects are changed in
 * place. The last argument becomes the group of what was placed.
 */
#include "drawingfixture.h"

#include "common/geometry/plane_geometry.h"
#include "editor/procedures/loadplace.h"

#include <cmath>
#include <numbers>

namespace kvp::test {
namespace {

class LoadPlace : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        suite().angleUnit = QStringLiteral("400 GON");
        point("1", "100.1", 0, 0, 10);
        point("2", "100.1", 2, 0, 20);
        point("3", "100.1", 2, 4);
        point("4", "100.8", 0, 4, 30);
        txt_type* t = text("Hus", "100.0", 1, 1);
        t->size = 150;
        t->rot = 180;
        for (punkttype* p : points())
            p->selected = true;
        t->selected = true;
        d.selCount = 5;
        // Made after the loop that selects the points, so it stays unselected.
        other = point("9", "100.0", 50, 50, 5); // not selected
        // Cleared last, so that a true value in a test comes from placeSelection and not from
        // building the drawing.
        d.drawingChanged = false;
    }
    punkttype* other = nullptr;
};

TEST_F(LoadPlace, FactorsTwoTwoOneDoubleThePlaneAboutTheCentreAndPutItAtTheTarget) {
    SelectionPlacement at;
    at.x = 100;
    at.y = 50;
    at.factors = {2, 2, 1};
    ASSERT_TRUE(placeSelection(d, at, 4));
    const std::vector<punkttype*> p = points();
    // The centre (1, 2) lands on (100, 50); every offset from it is twice as long.
    const double want[4][2] = {{98, 46}, {102, 46}, {102, 54}, {98, 54}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p[std::size_t(i)]->xp, want[i][0], 1e-9);
        EXPECT_NEAR(p[std::size_t(i)]->yp, want[i][1], 1e-9);
        EXPECT_EQ(p[std::size_t(i)]->grp, 4);
    }
    // Heights keep factor 1 and no target height: as they were, the missing one missing.
    EXPECT_EQ(p[0]->zp, 10);
    EXPECT_EQ(p[1]->zp, 20);
    EXPECT_TRUE(IsUndef(p[2]->zp));
    EXPECT_NEAR(d.textHead->xp, 100, 1e-9);
    EXPECT_NEAR(d.textHead->yp, 48, 1e-9);
    EXPECT_EQ(d.textHead->size, 300);
    EXPECT_EQ(d.textHead->rot, 180);
    EXPECT_EQ(d.textHead->grp, 4);
    EXPECT_EQ(other->xp, 50);
    EXPECT_EQ(other->grp, 0);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(LoadPlace, AQuarterTurnAndATargetHeight) {
    SelectionPlacement at;
    at.x = 1;
    at.y = 2;
    at.z = 100; // the centre of the heights 10..30 goes to 100; point 3 has none
    at.angle = 100;
    const std::vector<punkttype*> p = points();
    // The directions must be taken before the call, because p points at the very points that are
    // moved.
    std::vector<double> before;
    for (int i = 0; i < 4; ++i)
        before.push_back(Direction(p[std::size_t(i)]->xp - 1, p[std::size_t(i)]->yp - 2));
    ASSERT_TRUE(placeSelection(d, at, 1));
    for (int i = 0; i < 4; ++i) {
        const punkttype& q = *p[std::size_t(i)];
        EXPECT_NEAR(Dist2D(q.xp, q.yp, 1, 2), std::sqrt(5.0), 1e-9);
        // Adding a quarter turn can pass a full one; fmod brings the sum back below 2π, where
        // Direction is expected to give it.
        const double turned = std::fmod(before[std::size_t(i)] + std::numbers::pi / 2, 2 * std::numbers::pi);
        EXPECT_NEAR(Direction(q.xp - 1, q.yp - 2), turned, 1e-9) << i;
    }
    // The heights' centre is (10 + 30) / 2 = 20 and goes to 100, so every known height rises by
    // 80.
    EXPECT_NEAR(p[0]->zp, 90, 1e-9);
    EXPECT_NEAR(p[3]->zp, 110, 1e-9);
    // A text's rotation is kept in the project's unit: it turns with its position, by 100 gon.
    EXPECT_NEAR(d.textHead->rot, 80, 1e-9);
}

TEST_F(LoadPlace, NothingSelectedChangesNothing) {
    for (punkttype* p : points())
        p->selected = false;
    d.textHead->selected = false;
    d.selCount = 0;
    EXPECT_FALSE(placeSelection(d, SelectionPlacement{}, 2));
    EXPECT_EQ(d.pointHead->xp, 0);
    EXPECT_FALSE(d.drawingChanged);
}

} // namespace
} // namespace kvp::test
