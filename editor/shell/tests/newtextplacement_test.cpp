/*
 * Checks how a new text gets its content, position, height and rotation when it is placed by typed
 * coordinates or by a click. The tests share the pending text `d.curText`: the setup fills it from
 * the drawing's current settings, and the placing functions make a text of the drawing from it. A
 * click may be moved to a nearby point or line, and the fixture's fake answers those offers from
 * lists that must be filled before the click.
 */
#include "editor/procedures/tests/drawingfixture.h"

#include "editor/procedures/search.h"
#include "editor/shell/newtextplacement.h"

namespace kvp::test {
namespace {

class NewTextPlacement : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        view(0, 0, 100, 100, 200, 200); // 2 pixels a metre
        d.activeCode = QStringLiteral("410");
        d.curTextSize = 250;
        d.curTextRot = 90;
        d.curTextJust = 4;
        // Has to follow the settings above, which it copies, and precede the text below, which it
        // would reset to a single space.
        prepareNewTextDefaults(d);
        d.curText.txt = QStringLiteral("Skel");
    }
};

TEST_F(NewTextPlacement, DefaultsOfTheCommand) {
    // A leftover coordinate, to show that preparing the next text clears it.
    d.curText.xp = 5;
    prepareNewTextDefaults(d);
    const txt_type& t = d.curText;
    EXPECT_EQ(t.txt, " ");
    EXPECT_EQ(t.pkode, "410.0");
    EXPECT_TRUE(IsUndef(t.xp) && IsUndef(t.yp) && IsUndef(t.zp));
    EXPECT_EQ(t.size, 250);
    EXPECT_EQ(t.rot, 90);
    EXPECT_EQ(t.just, 4);
}

TEST_F(NewTextPlacement, TypedTextNeedsBothPlaneCoordinates) {
    struct Case {
        double xp, yp;
        bool placed;
    };
    for (const Case& c : {Case{undefReal, 20, false}, Case{10, undefReal, false}, Case{10, 20, true}}) {
        resetDrawing();
        fake.undoLabels.clear();
        d.curText.txt = QStringLiteral("Skel");
        d.curText.xp = c.xp;
        d.curText.yp = c.yp;
        txt_type* t = placeTypedText(d);
        EXPECT_EQ(t != nullptr, c.placed) << c.xp << " " << c.yp;
        EXPECT_EQ(d.textCount, c.placed ? 1 : 0);
        EXPECT_EQ(d.drawingChanged, c.placed);
        EXPECT_EQ(fake.undoLabels, c.placed ? QStringList{"Ny tekst"} : QStringList{});
    }
}

TEST_F(NewTextPlacement, ClickSnapsToAPointAndTakesTheActiveHeight) {
    d.activeHeight = 12.5;
    punkttype* p = point("7", "100", 30, 40, 3);
    // The click is 2 pixels and 1 pixel off, or 1 m and 0.5 m, so a snapped position can be told
    // from an unsnapped one.
    const QPoint at = worldToScreen(d, 30, 40) + QPoint(2, -1);
    fake.snapPointAnswers = {true};
    const ClickedText placed = placeTextAtClick(d, at.x(), at.y());
    ASSERT_TRUE(placed.text);
    EXPECT_TRUE(placed.snapped);
    EXPECT_EQ(fake.snapPointOffers, QStringList{"7"});
    EXPECT_EQ(placed.text->xp, p->xp);
    EXPECT_EQ(placed.text->yp, p->yp);
    // Only the plane position comes from the point; its own height, 3, is not taken over.
    EXPECT_EQ(placed.text->zp, 12.5);
    EXPECT_EQ(placed.text->txt, "Skel");
    EXPECT_EQ(fake.undoLabels, QStringList{"Ny tekst"});

    // Refused: the text goes where the click is.
    fake.snapPointAnswers = {false};
    const ClickedText free = placeTextAtClick(d, at.x(), at.y());
    EXPECT_FALSE(free.snapped);
    const QPointF world = screenToWorld(d, at.x(), at.y());
    EXPECT_EQ(free.text->xp, world.x());
    EXPECT_EQ(free.text->yp, world.y());
}

TEST_F(NewTextPlacement, LineSnapOffersTheAngleAndItsTickTurnsTheText) {
    d.snapToPoints = false;
    d.snapToLines = true;
    point("1", "100.1", 10, 50);
    point("2", "100.9", 90, 50);
    const QPoint at = worldToScreen(d, 50, 50);
    for (const bool tick : {true, false}) {
        fake.snapLineAnswers = {true};
        fake.snapLineOptionsShown.clear();
        fake.onSnapLine = [tick](SnapLineOptions& o) {
            o.snapAngle = tick;
            // The line is horizontal, so 33 can only have come from the options.
            o.snapLineAngle = 33;
        };
        const ClickedText placed = placeTextAtClick(d, at.x(), at.y());
        ASSERT_TRUE(placed.text);
        ASSERT_EQ(fake.snapLineOptionsShown.size(), 1);
        EXPECT_TRUE(fake.snapLineOptionsShown[0].angleMode);
        EXPECT_EQ(placed.text->rot, tick ? 33 : 90);
        EXPECT_FALSE(d.snapAngle);
        EXPECT_FALSE(d.snapLineAngleMode);
        // Puts the rotation back so that the round without the tick starts from 90, whatever the
        // first round left.
        d.curText.rot = 90;
    }
}

} // namespace
} // namespace kvp::test
