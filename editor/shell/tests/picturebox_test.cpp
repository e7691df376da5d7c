// Picture rectangle editing on the main window, offscreen: with the active picture's frame
// shown, the box lies over the picture after each redraw; pulling a handle or dragging the box
// gives the picture the rectangle the box now covers, a box that only repaints changes nothing,
// and hiding the frame hides the box; the picture manager's "&Ramme" switches it on and off.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/dialogs/picturemanager.h"
#include "editor/dialogs/rectbox2.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/pictureboxedit.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class PictureBox : public ::testing::Test {
  protected:
    void SetUp() override {
        loadProject(demoFolder);
        form = std::make_unique<TMavMainForm>();
        form->resize(700, 500);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
        // A picture over the middle of the view: canvas pixels (200, 100) to (400, 300).
        DrawingState& d = drawing();
        const QPointF a = screenToWorld(d, 200, 100), b = screenToWorld(d, 400, 300);
        Picture_type& p = d.pictures[1];
        p = Picture_type{};
        p.Used = p.Vis = true;
        p.FileName = QStringLiteral("kort.png");
        p.Bitmap = std::make_shared<QImage>(40, 40, QImage::Format_RGB32);
        p.Bitmap->fill(Qt::green);
        p.Rect = view_type{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                           std::max(a.y(), b.y()), 0};
        if (d.pictureCount < 1) d.pictureCount = 1;
        d.activePict = 1;
        d.showPictFrame = true;
        form->plotpunkter(0);
    }
    void TearDown() override {
        DrawingState& d = drawing();
        d.showPictFrame = false;
        d.activePict = -1;
        d.pictures[1] = Picture_type{};
        d.drawingChanged = false;
        form.reset();
    }
    // The picture's rectangle as canvas pixels.
    QRect onScreen() const { return pictureScreenRect(drawing(), drawing().pictures[1].Rect); }
    // A left-button pull of the box from one client position to another; the box then paints.
    void pull(QPoint from, QPoint to) {
        TRectBox2* box = form->RectBox2;
        box->boxMouseMove(from, false);
        box->leftButtonDown(from);
        box->boxMouseMove(to, true);
        box->leftButtonUp();
        box->repaint();
    }
    std::unique_ptr<TMavMainForm> form;
};

TEST_F(PictureBox, TheBoxLiesOverThePictureAndARepaintChangesNothing) {
    ASSERT_NE(form->RectBox2, nullptr);
    EXPECT_TRUE(form->RectBox2->isVisible());
    EXPECT_EQ(form->RectBox2->parentWidget(), form->Image1);
    EXPECT_EQ(form->RectBox2->geometry(), QRect(200, 100, 200, 200));
    const view_type before = drawing().pictures[1].Rect;
    drawing().drawingChanged = false;
    form->RectBox2->repaint();
    const view_type after = drawing().pictures[1].Rect;
    EXPECT_EQ(after.xmin, before.xmin);
    EXPECT_EQ(after.xmax, before.xmax);
    EXPECT_EQ(after.ymin, before.ymin);
    EXPECT_EQ(after.ymax, before.ymax);
    EXPECT_FALSE(drawing().drawingChanged);
    EXPECT_NE(form->machine.State, 9999);
}

TEST_F(PictureBox, APullOrADragBecomesThePicturesRectangle) {
    struct Case {
        const char* what;
        QPoint from, to; // box client positions
        QRect expected;  // canvas pixels
    };
    const Case cases[] = {
        {"bottom-right handle", {198, 198}, {238, 158}, QRect(200, 100, 238, 158)},
        {"top-left handle", {2, 2}, {12, 7}, QRect(212, 107, 188, 193)},
        // Only the bottom edge moves: the write-back must see it.
        {"bottom handle", {100, 198}, {100, 230}, QRect(200, 100, 200, 230)},
        {"drag", {60, 60}, {90, 40}, QRect(230, 80, 200, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        drawing().drawingChanged = false;
        pull(c.from, c.to);
        EXPECT_EQ(form->RectBox2->geometry(), c.expected);
        const QRect got = onScreen();
        EXPECT_NEAR(got.left(), c.expected.left(), 1);
        EXPECT_NEAR(got.top(), c.expected.top(), 1);
        EXPECT_NEAR(got.right(), c.expected.right(), 1);
        EXPECT_NEAR(got.bottom(), c.expected.bottom(), 1);
        EXPECT_TRUE(drawing().drawingChanged);
        EXPECT_EQ(form->machine.State, 9999);
        // The redraw that ends the state keeps the box where it was pulled to.
        form->finishRecordEdit();
        EXPECT_NE(form->machine.State, 9999);
        EXPECT_NEAR(form->RectBox2->geometry().left(), c.expected.left(), 1);
        EXPECT_NEAR(form->RectBox2->geometry().bottom(), c.expected.bottom(), 1);
        TearDown();
    }
    SetUp();
}

TEST_F(PictureBox, APullUnderThreeHandleSizesIsIgnored) {
    pull({198, 198}, {10, 10});
    EXPECT_EQ(form->RectBox2->geometry(), QRect(200, 100, 200, 200));
    EXPECT_EQ(onScreen(), QRect(200, 100, 200, 200));
}

TEST_F(PictureBox, HidingTheFrameHidesTheBoxAndNoPullReachesThePicture) {
    drawing().showPictFrame = false;
    form->plotpunkter(0);
    EXPECT_FALSE(form->RectBox2->isVisible());
    EXPECT_EQ(form->RectBox2->geometry().size(), QSize(0, 0));
    form->RectBox2->setGeometry(10, 10, 50, 50);
    form->RectBox2->repaint();
    EXPECT_EQ(onScreen(), QRect(200, 100, 200, 200));
}

// The picture manager's "&Ramme" with the picture chosen in its list lays the box over it;
// pressed again, the box is gone and a pull no longer reaches the picture.
TEST_F(PictureBox, TheManagersFrameCommandLaysAndRemovesTheBox) {
    drawing().showPictFrame = false;
    form->plotpunkter(0);
    EXPECT_FALSE(form->RectBox2->isVisible());
    form->Billede2Click();
    ASSERT_NE(form->PictF, nullptr);
    QListWidget* list = form->PictF->CheckListBox1;
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center() + QPoint(20, 0));
    ASSERT_EQ(drawing().activePict, 1);
    QAction* frame = form->PictF->action(QStringLiteral("Vis"), QStringLiteral("&Ramme"));
    ASSERT_NE(frame, nullptr);
    frame->trigger();
    EXPECT_TRUE(form->RectBox2->isVisible());
    EXPECT_EQ(form->RectBox2->geometry(), QRect(200, 100, 200, 200));
    pull({198, 198}, {238, 158});
    EXPECT_EQ(onScreen(), QRect(200, 100, 238, 158));
    form->finishRecordEdit();
    frame->trigger();
    EXPECT_FALSE(form->RectBox2->isVisible());
    form->RectBox2->setGeometry(0, 0, 60, 60);
    form->RectBox2->repaint();
    EXPECT_EQ(onScreen(), QRect(200, 100, 238, 158));
}

} // namespace
} // namespace kvp
