// The clicks of the text and placement commands: the position a click gives, and the curve
// text from a picked line with its questions, its cut and its new group.
#include "editor/shell/placementclicks.h"

#include "editor/procedures/tests/drawingfixture.h"

#include <cmath>

namespace kvp {
namespace {

// Accepts every point offered.
class AcceptingHost : public PickHost {
  public:
    int offers = 0;
    Answer acceptPoint(const punkttype&, const QString&, const QString&, QPoint) override {
        ++offers;
        return Answer::Accepted;
    }
};

class PlacementClicks : public test::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        codeTable({{"100"}, {"200"}});
        view(0, 0, 100, 100, 1000, 1000); // 10 pixels a metre; (x, y) at pixel (1000 - 10x, 1000 - 10y)
        d.pickTolerance = 4;
        d.snapToPoints = false;
        d.snapToLines = false;
        d.activeCode = QStringLiteral("200");
        d.commandName = QStringLiteral("Tekst på kurve");
    }
    static QPoint px(double x, double y) { return {int(std::lround(1000 - 10 * x)), int(std::lround(1000 - 10 * y))}; }
    QStringList texts() const {
        QStringList t;
        for (const txt_type* x = d.textHead; x; x = x->next)
            t << x->txt;
        return t;
    }
    ObjectPicker picker;
    AcceptingHost host;
};

TEST_F(PlacementClicks, ClickPositionIsTheMapPositionOrThePointSnappedTo) {
    d.activeHeight = 12.5;
    ClickedPosition at = clickedPosition(d, px(30, 40).x(), px(30, 40).y(), true);
    EXPECT_FALSE(at.snapped);
    EXPECT_NEAR(at.x, 30, 0.05);
    EXPECT_NEAR(at.y, 40, 0.05);
    EXPECT_EQ(at.z, 12.5);
    point("7", "100.0", 30.2, 40.1, 3.25);
    d.snapToPoints = true;
    fake.snapPointAnswers = {true, true};
    fake.onSnapPoint = [](SnapPointOptions& o) { o.snap3D = true; }; // the dialog takes the height
    at = clickedPosition(d, px(30, 40).x(), px(30, 40).y(), true);
    EXPECT_TRUE(at.snapped);
    EXPECT_DOUBLE_EQ(at.x, 30.2);
    EXPECT_DOUBLE_EQ(at.y, 40.1);
    EXPECT_EQ(at.z, 3.25); // the snapped height with snapHeight
    at = clickedPosition(d, px(30, 40).x(), px(30, 40).y(), false);
    EXPECT_EQ(at.z, 12.5);
}

TEST_F(PlacementClicks, CurveTextLongerThanTheCurveIsCutInANewGroup) {
    point("1", "100.1", 10, 50);
    point("2", "100.9", 20, 50); // a 10 m line
    d.curTextSize = 125;         // letter spacing offered: 1.000
    fake.textAnswers = {QStringLiteral("2.5"), QStringLiteral("Skelsten ved hjørnet")};
    const CurveTextOutcome r = curveTextAt(d, picker, px(10.4, 50.1), host, 9);
    EXPECT_EQ(r, CurveTextOutcome::Cut);
    EXPECT_EQ(fake.prompts, (QStringList{"Bogstav afstand", "Indtast tekst"}));
    EXPECT_EQ(fake.errors, QStringList{"Teksten er afskåret"});
    // Marks at 0, 2.5, 5, 7.5 and 10 m: four letters from the start.
    EXPECT_EQ(texts(), (QStringList{"S", "k", "e", "l"}));
    EXPECT_EQ(d.curGrp, 9);
    for (const txt_type* t = d.textHead; t; t = t->next) {
        EXPECT_EQ(t->grp, 9);
        EXPECT_NEAR(t->yp, 50, 1e-9);
    }
    EXPECT_NEAR(d.textHead->xp, 11.25, 1e-9);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(PlacementClicks, CurveTextAskedWithTheSpacingAndTheNearestVertex) {
    point("1", "100.1", 10, 50);
    point("2", "100.9", 20, 50);
    d.curTextSize = 125;
    fake.textAnswers = {QStringLiteral("1"), QStringLiteral("AB")};
    EXPECT_EQ(curveTextAt(d, picker, px(15.1, 50), host, 2), CurveTextOutcome::Placed);
    EXPECT_EQ(texts(), (QStringList{"A", "B"}));
    EXPECT_NEAR(d.textHead->xp, 14.5, 1e-9); // before the vertex at 15 m, nearest the click
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST_F(PlacementClicks, CurveTextEndsWithoutACurveOrAText) {
    EXPECT_EQ(curveTextAt(d, picker, px(50, 50), host, 1), CurveTextOutcome::NotFound);
    EXPECT_EQ(fake.errors, QStringList{"Objekt ikke fundet !"});
    point("1", "100.1", 10, 50);
    point("2", "100.9", 20, 50);
    fake.errors.clear();
    d.drawingChanged = false;
    fake.textAnswers = {QStringLiteral("1"), QString()}; // the text cancelled
    EXPECT_EQ(curveTextAt(d, picker, px(12, 50), host, 1), CurveTextOutcome::Cancelled);
    EXPECT_EQ(fake.errors, QStringList{"Brugerafbrydelse"});
    EXPECT_EQ(d.textCount, 0);
    EXPECT_EQ(d.curGrp, 0);
    EXPECT_FALSE(d.drawingChanged);
}

} // namespace
} // namespace kvp
