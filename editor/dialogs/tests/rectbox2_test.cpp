// The resizable box: handle sizes, which handle lies under the mouse, what each pull does to
// the bounds (nothing below three handle sizes), and the picture rectangle the box writes back
// (every edge compared, the bottom one too).
#include "editor/dialogs/rectbox2.h"

#include "common/dialogs/tests/dialogtest.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/pictureboxedit.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace kvp {
namespace {

TEST(RectBox2, BoxSizeIsStoredOddAndOutOfRangeRefused) {
    TRectBox2 box;
    const std::pair<int, int> cases[] = {{6, 7}, {1, 7}, {51, 7}, {2, 3}, {9, 9}, {50, 51}, {0, 51}};
    for (const auto& [given, stored] : cases) {
        box.setBoxSize(given);
        EXPECT_EQ(box.boxSize(), stored) << given;
    }
}

// A 500 x 500 canvas showing map 0..500 both ways: one metre a pixel, north up, the first
// internal axis (westward) growing to the left.
class PictureBox : public ::testing::Test {
  protected:
    void SetUp() override {
        resetDrawing();
        DrawingState& d = drawing();
        view_type& v = currentView(d);
        v.xmin = 0, v.xmax = 500, v.ymin = 0, v.ymax = 500;
        d.canvasWidth = d.canvasHeight = 500;
        setupViewTransform(d);
        owner.resize(500, 500);
        box = new TRectBox2(&owner);
        box->setGeometry(pictureScreenRect(drawing(), picture));
    }
    void TearDown() override { resetDrawing(); }
    void pull(QPoint from, QPoint to) {
        box->boxMouseMove(from, false);
        box->leftButtonDown(from);
        box->boxMouseMove(to, true);
        box->leftButtonUp();
    }
    view_type picture{200, 200, 400, 300, 0}; // xmin, ymin, xmax, ymax
    QWidget owner;
    TRectBox2* box = nullptr;
};

TEST_F(PictureBox, EachHandleChangesItsEdgesAndThePicturesRect) {
    ASSERT_EQ(box->geometry(), QRect(100, 200, 200, 100));
    struct Case {
        QPoint from, to;
        TDragBox handle;
        QRect bounds;
    };
    const Case cases[] = {
        {{2, 2}, {12, 7}, TDragBox::dbTopLeft, {112, 207, 188, 93}},
        {{99, 2}, {99, 7}, TDragBox::dbTopMid, {100, 207, 200, 93}},
        {{197, 2}, {150, 7}, TDragBox::dbTopRight, {100, 207, 150, 93}},
        {{2, 49}, {12, 49}, TDragBox::dbMidLeft, {112, 200, 188, 100}},
        {{197, 49}, {150, 49}, TDragBox::dbMidRight, {100, 200, 150, 100}},
        {{2, 97}, {12, 60}, TDragBox::dbBottomLeft, {112, 200, 188, 60}},
        {{99, 97}, {99, 60}, TDragBox::dbBottomMid, {100, 200, 200, 60}},
        {{197, 97}, {150, 60}, TDragBox::dbBottomRight, {100, 200, 150, 60}},
        {{50, 50}, {60, 40}, TDragBox::dbDrag, {110, 190, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.handle));
        box->setGeometry(100, 200, 200, 100);
        box->boxMouseMove(c.from, false);
        EXPECT_EQ(box->dragBox(), c.handle);
        pull(c.from, c.to);
        EXPECT_EQ(box->geometry(), c.bounds);
        view_type rect = picture;
        ASSERT_TRUE(writeBoxToPictureRect(drawing(), box->geometry(), rect));
        // One metre a pixel, x from the canvas's right edge, y up from its bottom.
        EXPECT_DOUBLE_EQ(rect.xmax, 500 - c.bounds.left());
        EXPECT_DOUBLE_EQ(rect.xmin, 500 - (c.bounds.left() + c.bounds.width()));
        EXPECT_DOUBLE_EQ(rect.ymax, 500 - c.bounds.top());
        EXPECT_DOUBLE_EQ(rect.ymin, 500 - (c.bounds.top() + c.bounds.height()));
    }
}

TEST_F(PictureBox, TooSmallResizesAndStillBoxesChangeNothing) {
    pull({197, 97}, {14, 80}); // 14 < 3 x 5
    EXPECT_EQ(box->geometry(), QRect(100, 200, 200, 100));
    pull({99, 97}, {99, 14});
    EXPECT_EQ(box->geometry(), QRect(100, 200, 200, 100));
    view_type rect = picture;
    EXPECT_FALSE(writeBoxToPictureRect(drawing(), box->geometry(), rect));
    EXPECT_DOUBLE_EQ(rect.ymin, 200);
    // Within two pixels on every edge counts as unmoved.
    EXPECT_FALSE(writeBoxToPictureRect(drawing(), QRect(102, 198, 199, 102), rect));
    // A handle column outside its handle rows is no handle; outside the box nothing changes.
    box->boxMouseMove({2, 30}, false);
    EXPECT_EQ(box->dragBox(), TDragBox::dbNone);
    box->boxMouseMove({300, 30}, false);
    EXPECT_EQ(box->dragBox(), TDragBox::dbNone);
    box->boxMouseMove({50, 30}, false);
    EXPECT_EQ(box->dragBox(), TDragBox::dbDrag);
}

TEST_F(PictureBox, APressFocusesThisBoxOnlyAndShowsTheHandles) {
    auto* other = new TRectBox2(&owner);
    other->setGeometry(10, 10, 60, 60);
    other->leftButtonDown({30, 30});
    other->leftButtonUp();
    box->leftButtonDown({50, 50});
    box->leftButtonUp();
    EXPECT_TRUE(box->focused());
    EXPECT_FALSE(other->focused());
    owner.show();
    const QImage shot = box->grab().toImage();
    // The handles are black squares at the corners and edge middles.
    for (const QPoint at : {QPoint(2, 2), QPoint(99, 2), QPoint(197, 97), QPoint(2, 49)})
        EXPECT_EQ(QColor(shot.pixel(at)), QColor(Qt::black)) << at.x() << "," << at.y();
    EXPECT_NE(QColor(shot.pixel(50, 50)), QColor(Qt::black));
}

} // namespace
} // namespace kvp
