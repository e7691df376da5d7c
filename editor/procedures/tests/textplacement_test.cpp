/*
 * Places texts in a drawing and checks where they land, how they are turned and what they say:
 * copied attributes, letters along a curve, dimension texts, a point list and lines below each
 * other. The tests build points, marks and defaults in the shared drawing d, call a placing
 * procedure and read the result from the text list that starts at d.textHead. New texts are added
 * at the tail, so list order is placing order and the checks can go by index. Messages and undo
 * labels end up in fake, which stands between the procedures and the user.
 */
#include "drawingfixture.h"

#include "common/geometry/angle_units.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/chainage.h"
#include "editor/procedures/textplacement.h"

#include <cmath>

namespace kvp::test {
namespace {

using TextPlacement = DrawingTest;

// Gives the linked list index access. The pointers lead to the drawing's own texts, not to copies,
// so they show later changes as well.
std::vector<txt_type*> allTexts(const DrawingState& d) {
    std::vector<txt_type*> v;
    for (txt_type* t = d.textHead; t; t = t->next)
        v.push_back(t);
    return v;
}

TEST_F(TextPlacement, TakingAndGivingAttributesMakesOneTextLookLikeAnother) {
    txt_type* first = text("Skel", "100.0", 0, 0);
    first->size = 250;
    first->rot = 45;
    first->just = 7;
    txt_type* second = text("Hus", "100.0", 5, 5);
    // The drawing's text defaults carry the attributes from one text to the other, so taking must
    // come before applying. The wording is not part of what is carried: the second text still says
    // Hus.
    takeTextDefaults(d, *first);
    applyTextDefaults(d, *second);
    EXPECT_EQ(second->size, 250);
    EXPECT_EQ(second->rot, 45);
    EXPECT_EQ(second->just, 7);
    EXPECT_EQ(second->txt, QStringLiteral("Hus"));
}

// A straight curve 0..10 along the first axis, stroked every metre.
class CurveText : public TextPlacement {
  protected:
    // Points come first, then their collection as object 1, then marks at a spacing of 1.0, since
    // placeTextAlongMarks works from the marks and not from the points. The active code, size and
    // justification set last are what the placed letters are expected to carry.
    void SetUp() override {
        TextPlacement::SetUp();
        point("1", "200.1", 0, 0);
        point("2", "200.9", 10, 0);
        d.objectCounter = 1;
        collectObjectPoints(d);
        chainageMarks(d, 1, false, 1.0);
        d.activeCode = QStringLiteral("410");
        d.curTextSize = 180;
        d.curTextJust = 3;
        d.commandName = QStringLiteral("Tekst på kurve");
    }
};

TEST_F(CurveText, CharactersFollowTheCurveOneSpacingApartInTheirGroup) {
    // A curve of length 10 with spacing 1.0 has marks at 0, 1 and so on to 10, which makes 11.
    // More are accepted, because the end of the segment can add a mark of its own.
    ASSERT_GE(d.stationMarkCount, 11);
    // The click at (2.1, 0.3) lies off the curve and picks the mark at 2. The first letter then
    // stands halfway between marks 1 and 2, at 1.5, and the fourth at 4.5. The last argument is
    // the group that ties the letters together.
    const CurveTextResult r = placeTextAlongMarks(d, QStringLiteral("SKEL"), nearestStationMark(d, 2.1, 0.3), 7);
    EXPECT_EQ(r.placed, 4);
    EXPECT_FALSE(r.cut);
    EXPECT_TRUE(fake.errors.isEmpty());
    const std::vector<txt_type*> t = allTexts(d);
    ASSERT_EQ(t.size(), 4u);
    QString word;
    for (std::size_t i = 0; i < t.size(); ++i) {
        word += t[i]->txt;
        // From the mark nearest the click (2) on, each between its mark and the one before.
        EXPECT_NEAR(t[i]->xp, 1.5 + double(i), 1e-9);
        EXPECT_NEAR(t[i]->yp, 0, 1e-9);
        // The curve is straight, so one rotation serves the whole word.
        EXPECT_EQ(t[i]->rot, t[0]->rot);
        EXPECT_EQ(t[i]->grp, 7);
        // The active code 410 is stored on the text with .0 after it.
        EXPECT_EQ(t[i]->pkode, QStringLiteral("410.0"));
        EXPECT_EQ(t[i]->size, 180);
        EXPECT_EQ(t[i]->just, 3);
        EXPECT_TRUE(IsUndef(t[i]->zp));
    }
    EXPECT_EQ(word, QStringLiteral("SKEL"));
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(fake.undoLabels, QStringList{"Tekst på kurve"}); // one undo copy for the whole text
}

TEST_F(CurveText, ATextLongerThanTheCurveIsCutAndWhatFitsStays) {
    const CurveTextResult r = placeTextAlongMarks(d, QStringLiteral("ABCDEFGHIJKLMNOP"), 7, 3);
    EXPECT_TRUE(r.cut);
    EXPECT_EQ(fake.errors, QStringList{"Teksten er afskåret"});
    // Marks 7..10 hold letters; the end mark of the segment lies on the label at 10.
    EXPECT_EQ(r.placed, 4);
    EXPECT_EQ(d.textCount, 4);
    ASSERT_TRUE(d.textTail);
    // Starting at mark 7, A to D stand at 6.5, 7.5, 8.5 and 9.5. The other twelve letters find no
    // mark and are dropped, with a message, while the four stay in the drawing.
    EXPECT_EQ(d.textTail->txt, QStringLiteral("D"));
    EXPECT_NEAR(d.textTail->xp, 9.5, 1e-9);
    for (const txt_type* t : allTexts(d))
        EXPECT_EQ(t->grp, 3);
}

TEST_F(TextPlacement, DimensionTextsLabelEachSegmentOfALineButNotTheJumpToTheNext) {
    d.activeCode = QStringLiteral("500");
    point("1", "200.1", 0, 0);
    point("2", "200.1", 3, 0);
    point("3", "200.9", 3, 4);
    point("4", "300.1", 10, 10);
    point("5", "300.9", 10, 20);
    for (punkttype* p : points())
        p->selected = true;
    // The selected flags are set directly on the points, which does not touch the count, so it has
    // to be brought into step by hand.
    d.selCount = 5;
    // The last line only from its second point: a selection of 1..4 and 5 gives all three.
    EXPECT_EQ(placeDimensionTexts(d, true), 3);
    const std::vector<txt_type*> t = allTexts(d);
    ASSERT_EQ(t.size(), 3u);
    // The text is the segment's length and stands at its midpoint: from (0, 0) to (3, 0) gives
    // 3.000 at (1.5, 0), and from (3, 0) to (3, 4) gives 4.000 at (3, 2). Point 3 ends its line
    // with .9, so nothing is written between it and point 4.
    EXPECT_EQ(t[0]->txt, QStringLiteral("3.000"));
    EXPECT_NEAR(t[0]->xp, 1.5, 1e-9);
    EXPECT_NEAR(t[0]->yp, 0, 1e-9);
    EXPECT_EQ(t[1]->txt, QStringLiteral("4.000"));
    EXPECT_NEAR(t[1]->xp, 3, 1e-9);
    EXPECT_NEAR(t[1]->yp, 2, 1e-9);
    EXPECT_EQ(t[2]->txt, QStringLiteral("10.000"));
    EXPECT_EQ(t[0]->pkode, QStringLiteral("500.0"));
    // Texts read from left to right or upwards, never upside down: a level text stands at
    // 180 degrees, so every rotation lies within 90..270.
    for (const txt_type* x : t) {
        EXPECT_GE(x->rot, 90);
        EXPECT_LE(x->rot, 270);
    }
    EXPECT_EQ(t[0]->rot, 180);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(TextPlacement, DimensionTextsOfAnglesAndWithoutSelection) {
    // A missing selection is told apart from a count of texts by -1 and a message.
    EXPECT_EQ(placeDimensionTexts(d, true), -1);
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
    suite().angleUnit = QStringLiteral("400 GON");
    point("1", "200.1", 0, 0);
    point("2", "200.1", 0, 0); // on its predecessor: no segment
    point("3", "200.9", 5, 5);
    for (punkttype* p : points())
        p->selected = true;
    d.selCount = 3;
    // Three points make two pairs, but the first pair has no length and so no direction, which
    // leaves one text.
    EXPECT_EQ(placeDimensionTexts(d, false), 1);
    ASSERT_TRUE(d.textTail);
    // The direction from point 3 back to point 2, in gon within 0..400.
    const double gon = RadToAngle(Direction(-5, -5));
    EXPECT_NEAR(d.textTail->txt.toDouble(), std::fmod(gon + 400, 400), 1e-3);
}

TEST_F(TextPlacement, PointListWritesAHeadingAndOneLineLowerPerSelectedPoint) {
    EXPECT_FALSE(insertPointListText(d));
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
    // Under NW the stored values are listed with their signs unchanged: point 12 at (1.5, 2.25)
    // shows 2.250 in the Y column and 1.500 in the X column.
    suite().axisOrder = QStringLiteral("NW");
    point("12", "100.0", 1.5, 2.25, 7.125)->selected = true;
    // This point is given no height, and its line ends in a single blank where the Z value would
    // be.
    point("13", "100.0", 3, 4)->selected = true;
    point("14", "100.0", 5, 6);
    point("15", "100.0", -7, 8, 1)->selected = true;
    d.selCount = 3;
    d.posX = 100;
    d.posY = 200;
    d.curTextSize = 200;
    d.curLineSpacing = 50;
    ASSERT_TRUE(insertPointListText(d));
    const std::vector<txt_type*> t = allTexts(d);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->txt, QStringLiteral("   Pktnr       Y          X          Z    "));
    EXPECT_EQ(t[1]->txt, QStringLiteral("12" "          " "      2.250" "      1.500" "   7.125"));
    EXPECT_EQ(t[2]->txt, QStringLiteral("13          " "      4.000" "      3.000" " "));
    // 200 * 0.0125 is 2.5 and 50 * 0.01 is 0.5, so the step is 3. The heading stands at yp 200 and
    // the three points at 197, 194 and 191.
    const double step = 200 * 0.0125 + 50 * 0.01;
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_NEAR(t[i]->xp, 100, 1e-9);
        EXPECT_NEAR(t[i]->yp, 200 - step * double(i), 1e-9);
        EXPECT_FALSE(t[i]->selected);
    }
    // Under NE the sign of the stored x is turned for the list: point 15, the last one selected,
    // has x = -7 and shows 7.000.
    suite().axisOrder = QStringLiteral("NE");
    EXPECT_TRUE(pointListLines(d).last().contains(QStringLiteral("      7.000")));
}

TEST_F(TextPlacement, TextLinesFollowEachOtherBelowTheReadingDirection) {
    d.curTextSize = 200;
    d.curLineSpacing = 50;
    const double step = 200 * 0.0125 + 50 * 0.01;
    // On screen (column right = falling xp, row down = falling yp) a text turned by r reads
    // along r counter-clockwise; its next line lies a quarter turn clockwise of that.
    struct Case {
        double rotation, column, row;
    };
    // With a step of 3 from (10, 20), rotation 0 puts the second line at (10, 17), 90 at (7, 20),
    // 180 at (10, 23) and 270 at (13, 20).
    for (const Case& c : {Case{0, 0, 1}, Case{90, 1, 0}, Case{180, 0, -1}, Case{270, -1, 0}}) {
        d.curTextRot = c.rotation;
        // The drawing is not emptied between the cases, so the count before the call finds the new
        // pair: indexes 0 and 1, then 2 and 3, and so on.
        const std::size_t before = allTexts(d).size();
        EXPECT_EQ(placeTextLines(d, {QStringLiteral("Skel"), QStringLiteral("Hegn")}, 10, 20), 2);
        const std::vector<txt_type*> t = allTexts(d);
        ASSERT_EQ(t.size(), before + 2);
        const txt_type& first = *t[before];
        const txt_type& second = *t[before + 1];
        EXPECT_NEAR(first.xp, 10, 1e-9);
        EXPECT_NEAR(first.yp, 20, 1e-9);
        EXPECT_NEAR(-(second.xp - first.xp), c.column * step, 1e-9) << c.rotation;
        EXPECT_NEAR(-(second.yp - first.yp), c.row * step, 1e-9) << c.rotation;
        EXPECT_EQ(second.rot, c.rotation);
        EXPECT_EQ(second.txt, QStringLiteral("Hegn"));
    }
    EXPECT_EQ(d.curTextRot, 270); // the default rotation is kept
    EXPECT_TRUE(d.drawingChanged);
}

} // namespace
} // namespace kvp::test
