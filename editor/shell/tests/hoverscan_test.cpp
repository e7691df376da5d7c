// The hover scan: the label's lines and the pop-up's entries for the points under the mouse,
// the cursors and pop-ups by state, automatic snapping, and what stops the scan.
#include "editor/procedures/tests/drawingfixture.h"
#include "editor/shell/hoverscan.h"

#include "editor/shell/commandmachine.h"

namespace kvp {
namespace {

class Hover : public test::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        axes("NE");
        codeTable({{"100", 1}, {"200", 0}});
        view(0, 0, 100, 100, 100, 100);
        d.pickTolerance = 4;
    }
    HoverContext at(QPoint mouse, int state = 100, int subState = 0) const {
        HoverContext c;
        c.state = state;
        c.subState = subState;
        c.mouseX = mouse.x();
        c.mouseY = mouse.y();
        c.autoLabel = true;
        return c;
    }
    HoverScan scan;
};

TEST_F(Hover, TwelveCoincidentPointsGiveNineLinesMoreAndNineEntries) {
    for (int i = 1; i <= 12; ++i)
        point(QByteArray::number(i).constData(), "100.0", 50, 50);
    point("99", "100.0", 80, 80); // elsewhere
    const QPoint s = worldToScreen(d, 50, 50);
    const HoverTick t = scan.tick(d, at(s));
    ASSERT_TRUE(t.found);
    const QStringList lines = scan.labelText.split(QStringLiteral("\n\r"));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("1,100.0"));
    EXPECT_EQ(lines[8], QStringLiteral("9,100.0"));
    EXPECT_EQ(lines[9], QStringLiteral("Flere ...."));
    EXPECT_EQ(scan.entries.size(), 9u);
    EXPECT_EQ(scan.entries[8]->pktnr, QStringLiteral("9"));
    EXPECT_EQ(hoverPopupEntries(scan.labelText).size(), 9);
    EXPECT_EQ(t.labelTopLeft, QPoint(s.x() + 15, s.y() - 10));
    EXPECT_TRUE(t.showLabel);
    EXPECT_EQ(t.popup, CanvasPopup::Hover);
    EXPECT_EQ(t.cursorSlot, 20);
    EXPECT_TRUE(t.snapCursorShown);
    EXPECT_TRUE(t.stopTimer);
    EXPECT_FALSE(t.movePointerTo);

    // The next scan away from the points starts anew and finds nothing.
    const HoverTick away = scan.tick(d, at(s + QPoint(20, 0)));
    EXPECT_TRUE(away.newScan);
    EXPECT_FALSE(away.found);
    EXPECT_TRUE(scan.labelText.isEmpty());
    EXPECT_TRUE(scan.entries.empty());
    EXPECT_EQ(away.popup, CanvasPopup::Rest);
    EXPECT_TRUE(away.stopTimer);
}

// Which points count: strictly inside the pick box, shown and at scale.
TEST_F(Hover, OnlyShownPointsStrictlyInsideThePickBoxCount) {
    punkttype* hidden = point("1", "100.0", 50, 50);
    hidden->vis = false;
    punkttype* offScale = point("2", "100.0", 50, 50);
    offScale->scaleOK = false;
    const QPoint s = worldToScreen(d, 50, 50);
    EXPECT_FALSE(scan.tick(d, at(s)).found);
    point("3", "100.0", 50, 50);
    struct Case {
        QPoint offset;
        bool found;
    } cases[] = {{{0, 0}, true}, {{3, -3}, true}, {{4, 0}, false}, {{0, -4}, false}, {{5, 5}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(scan.tick(d, at(s + c.offset)).found, c.found) << c.offset.x() << "," << c.offset.y();
        if (c.found) {
            EXPECT_EQ(scan.labelText, QStringLiteral("3,100.0"));
        }
    }
}

// Cursors and pop-ups by state; the zoom-window, pan and zoom-out states only stop the timer.
TEST_F(Hover, CursorAndPopupByState) {
    point("1", "100.0", 50, 50); // a snap code
    point("2", "200.0", 60, 60); // not a snap code
    const QPoint snapCode = worldToScreen(d, 50, 50), plain = worldToScreen(d, 60, 60);
    struct Case {
        int state;
        QPoint mouse;
        bool snapPoints;
        int cursor;
        std::optional<CanvasPopup> popup;
    } cases[] = {
        {100, snapCode, true, 20, CanvasPopup::Hover},
        {9999, snapCode, true, 21, CanvasPopup::Hover},
        {2, snapCode, true, 21, std::nullopt},
        {2, snapCode, false, 0, std::nullopt},
        {2, plain, true, 0, std::nullopt},
        {778, plain, true, 0, CanvasPopup::Hover},
    };
    for (const Case& c : cases) {
        HoverContext h = at(c.mouse, c.state);
        h.snapToPoints = c.snapPoints;
        const HoverTick t = scan.tick(d, h);
        EXPECT_TRUE(t.found) << c.state;
        EXPECT_EQ(t.cursorSlot, c.cursor) << c.state;
        EXPECT_EQ(t.popup, c.popup) << c.state;
    }
    EXPECT_EQ(scan.tick(d, at(plain + QPoint(30, 30), 901)).popup, CanvasPopup::None);
    for (const auto& [state, sub] : {std::pair{1, 1}, {4, 1}, {933, 0}}) {
        const HoverTick t = scan.tick(d, at(snapCode, state, sub));
        EXPECT_TRUE(t.stopTimer);
        EXPECT_FALSE(t.newScan || t.found);
    }
}

// With automatic snapping while drawing, the first point under the mouse becomes the snap
// target, the pointer goes one pixel right and below it, and panel 2 tells its number, code
// and coordinates in the user's order; the timer keeps running.
TEST_F(Hover, AutoSnapWhileDrawingCarriesThePointer) {
    suite().coordDecimals = 3;
    suite().heightDecimals = 2;
    point("7", "100.0", -51.25, 50.5, 12.345); // internal axes under "NE": xp the negated easting
    view(-100, 0, 0, 100, 100, 100);
    const QPoint s = worldToScreen(d, -51.25, 50.5);
    for (const int state : {2, 201}) {
        HoverContext c = at(s + QPoint(2, 1), state);
        c.autoSnap = true;
        const HoverTick t = scan.tick(d, c);
        ASSERT_TRUE(t.movePointerTo) << state;
        EXPECT_EQ(*t.movePointerTo, s + QPoint(1, 1));
        ASSERT_NE(scan.autoSnapPoint, nullptr);
        EXPECT_EQ(scan.autoSnapPoint->pktnr, QStringLiteral("7"));
        EXPECT_EQ(t.panel2, QStringLiteral("[7] [100.0] [50.500 , 51.250 , 12.35]"));
        EXPECT_FALSE(t.stopTimer);
    }
    // Nothing under the mouse: the snap target goes.
    HoverContext c = at(s + QPoint(40, 40), 2);
    c.autoSnap = true;
    EXPECT_FALSE(scan.tick(d, c).found);
    EXPECT_EQ(scan.autoSnapPoint, nullptr);
    // Resting, automatic snapping does nothing.
    c = at(s, 100);
    c.autoSnap = true;
    const HoverTick rest = scan.tick(d, c);
    EXPECT_FALSE(rest.movePointerTo);
    EXPECT_EQ(scan.autoSnapPoint, nullptr);
}

// Ticks between redraws reuse what the scan gathered; a new point, a changed view, a mouse off
// the canvas and a redraw (invalidate) are all seen at once.
TEST_F(Hover, FollowsNewPointsViewsAndRedraws) {
    point("1", "100.0", 50, 50);
    const auto foundAt = [&](double x, double y, QPoint offset = {}) {
        return scan.tick(d, at(worldToScreen(d, x, y) + offset)).found;
    };
    EXPECT_TRUE(foundAt(50, 50));
    EXPECT_FALSE(foundAt(20, 20));
    point("2", "100.0", 20, 20);
    EXPECT_TRUE(foundAt(20, 20));
    view(10, 10, 60, 60, 100, 100); // a closer view, no redraw
    EXPECT_TRUE(foundAt(20, 20));
    EXPECT_EQ(scan.labelText, QStringLiteral("2,100.0"));
    d.pointTail->scaleOK = false;
    EXPECT_FALSE(foundAt(20, 20));
    d.pointTail->scaleOK = true; // as a redraw at another scale leaves it
    scan.invalidate();
    EXPECT_TRUE(foundAt(20, 20));
    // Off the canvas the whole list is walked: a point beyond the left edge, the mouse too.
    point("3", "100.0", 61, 30);
    const QPoint beyond = worldToScreen(d, 61, 30);
    ASSERT_LT(beyond.x(), 0);
    EXPECT_TRUE(scan.tick(d, at(beyond + QPoint(1, 0))).found);
    EXPECT_EQ(scan.labelText, QStringLiteral("3,100.0"));
}

// A tick reads the points without counting as a change of the list: the redraw's runs of a
// large drawing would otherwise be compared with the list after every tick.
TEST_F(Hover, TicksLeaveTheListsCountOfChangesStanding) {
    point("1", "100.0", 50, 50);
    point("2", "100.0", 20, 20);
    const uint64_t before = d.pointChanges;
    for (const QPoint& at50 : {worldToScreen(d, 50, 50), worldToScreen(d, 20, 20), QPoint(5, 5)})
        scan.tick(d, at(at50));
    EXPECT_EQ(d.pointChanges, before);
}

} // namespace
} // namespace kvp
