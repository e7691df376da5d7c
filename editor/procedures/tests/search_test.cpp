#include "drawingfixture.h"

#include "editor/procedures/codeattributes.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"

namespace kvp::test {
namespace {

// A 100 x 100 m view on a 1000 x 1000 pixel canvas: 10 pixels a metre, pick box 5 pixels.
class Search : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        codeTable({{"100"}, {"200", 0}, {"300"}});
        view(0, 0, 100, 100, 1000, 1000);
        d.pickTolerance = 5;
    }
    QPoint screen(double x, double y) const { return worldToScreen(d, x, y); }
    void select(punkttype* p) {
        p->selected = true;
        ++d.selCount;
    }
};

TEST_F(Search, PointSnapOffersCandidatesInListOrderUntilOneIsAccepted) {
    point("1", "100.0", 50, 50, 10);
    point("2", "100.0", 50.2, 50.2, 20);
    const QPoint s = screen(50.1, 50.1);
    fake.snapPointAnswers = {false, true};
    const SnapResult r = snapPosition(d, s.x(), s.y(), 50.1, 50.1);
    EXPECT_EQ(fake.snapPointOffers, (QStringList{"1", "2"}));
    ASSERT_TRUE(r.found && r.pointFound);
    EXPECT_EQ(r.point->pktnr, QStringLiteral("2"));
    EXPECT_EQ(r.x, 50.2);
    EXPECT_EQ(r.z, undefReal); // no height without snap3D
    EXPECT_EQ(d.objectCounter, 2);
}

TEST_F(Search, PointsOfACodeThatIsNotSnapActiveAreNeverOffered) {
    point("1", "200.0", 50, 50);
    const QPoint s = screen(50, 50);
    fake.snapPointAnswers = {true};
    EXPECT_FALSE(snapPosition(d, s.x(), s.y(), 50, 50).found);
    EXPECT_TRUE(fake.snapPointOffers.isEmpty());
}

// A code switched off hides its points, lines and texts from every search; a point outside
// its scale range likewise.
TEST_F(Search, SwitchedOffCodesAreNotFound) {
    d.snapToLines = true;
    point("1", "300.1", 40, 50);
    point("2", "300.9", 60, 50);
    punkttype* single = point("3", "300.0", 50, 50);
    txt_type* t = text("T", "300", 50, 50);
    showCode(d, QStringLiteral("300"), false);
    const QPoint s = screen(50, 50.2);
    fake.snapPointAnswers = {true};
    fake.snapLineAnswers = {true};
    d.noTextConfirm = true;
    d.mouseX = s.x();
    d.mouseY = s.y();
    EXPECT_FALSE(snapPosition(d, s.x(), s.y(), 50, 50.2).found);
    EXPECT_TRUE(fake.snapPointOffers.isEmpty() && fake.snapLineOffers.isEmpty());
    EXPECT_EQ(findPointAtScreen(d, s.x(), s.y(), d.pointHead), nullptr);
    EXPECT_EQ(findTextAtScreen(d), nullptr);
    EXPECT_FALSE(snapToPoint(d, SnapReference{50, 50.001, undefReal, 0, nullptr}).found);
    showCode(d, QStringLiteral("300"), true);
    EXPECT_EQ(findPointAtScreen(d, s.x(), s.y(), d.pointHead), single);
    EXPECT_EQ(findTextAtScreen(d), t);
    single->scaleOK = false;
    EXPECT_EQ(findPointAtScreen(d, s.x(), s.y(), d.pointHead), nullptr);
}

// The dialog's east offset moves the easting east under every axis order that stores the
// negated easting in xp ("NE" and "EN"); "NW" adds it as it stands.
TEST_F(Search, PointSnapOffsetMovesEastUnderBothNorthEastAndEastNorth) {
    for (const auto& [order, dx] : {std::pair{"NE", -2.0}, std::pair{"EN", -2.0}, std::pair{"NW", 2.0}}) {
        SCOPED_TRACE(order);
        axes(order);
        resetDrawing();
        view(0, 0, 100, 100, 1000, 1000);
        point("1", "100.0", 50, 50, 10);
        fake.snapPointAnswers = {true};
        fake.onSnapPoint = [](SnapPointOptions& o) {
            o.snap3D = true;
            o.snapOffset = true;
            o.snapOffsetE = 2;
            o.snapOffsetN = 3;
            o.snapOffsetZ = 0.5;
        };
        const QPoint s = screen(50, 50);
        const SnapResult r = snapPosition(d, s.x(), s.y(), 50, 50);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.x, 50 + dx);
        EXPECT_EQ(r.y, 53);
        EXPECT_EQ(r.z, 10.5);
        EXPECT_TRUE(d.snapOffset && d.snap3D);
    }
}

TEST_F(Search, LineSnapGivesTheFootWithInterpolatedHeight) {
    d.snapToLines = true;
    point("1", "100.1", 40, 50, 10);
    point("2", "100.9", 60, 50, 20);
    fake.snapLineAnswers = {true};
    fake.onSnapLine = [](SnapLineOptions& o) { o.snap3D = true; };
    const QPoint s = screen(45, 50.3);
    const SnapResult r = snapPosition(d, s.x(), s.y(), 45, 50.3);
    ASSERT_TRUE(r.found);
    EXPECT_FALSE(r.pointFound);
    EXPECT_EQ(fake.snapLineOffers, QStringList{"1-2"});
    EXPECT_NEAR(r.x, 45, 1e-9);
    EXPECT_NEAR(r.y, 50, 1e-9);
    EXPECT_NEAR(r.z, 12.5, 1e-9);
    EXPECT_EQ(d.snapLineAngle, 180); // a segment along xp reads from left to right
    EXPECT_EQ(fake.selectLineCalls, 0);
}

// A point under the cursor is offered before any line, even one earlier in the list; when
// the points are declined the lines follow in list order, each with its own object count.
TEST_F(Search, PointsBeforeLinesWhereverTheyStandInTheList) {
    d.snapToLines = true;
    point("1", "100.1", 40, 50);
    point("2", "100.9", 60, 50); // object 1, under the cursor
    point("3", "100.0", 45, 50.3); // object 2, a lone point under the cursor
    point("4", "100.1", 44, 49);
    point("5", "100.9", 46, 52); // object 3, crossing under the cursor
    const QPoint s = screen(45, 50.3);
    struct Case {
        std::deque<bool> points, lines;
        QStringList pointOffers, lineOffers;
        const char* taken;
        int objects;
    } cases[] = {
        {{true}, {}, {"3"}, {}, "3", 2},
        {{false}, {true}, {"3"}, {"1-2"}, "1", 1},
        {{false}, {false, true}, {"3"}, {"1-2", "4-5"}, "4", 3},
        {{false}, {false, false}, {"3"}, {"1-2", "4-5"}, nullptr, 3},
    };
    for (const Case& c : cases) {
        fake.snapPointOffers.clear();
        fake.snapLineOffers.clear();
        fake.snapPointAnswers = c.points;
        fake.snapLineAnswers = c.lines;
        const SnapResult r = snapPosition(d, s.x(), s.y(), 45, 50.3);
        EXPECT_EQ(fake.snapPointOffers, c.pointOffers);
        EXPECT_EQ(fake.snapLineOffers, c.lineOffers);
        EXPECT_EQ(r.found, c.taken != nullptr);
        if (c.taken) {
            ASSERT_NE(r.point, nullptr);
            EXPECT_EQ(r.point->pktnr, QString::fromLatin1(c.taken));
        }
        EXPECT_EQ(d.objectCounter, c.objects) << (c.taken ? c.taken : "none");
    }
}

TEST_F(Search, SnapDialogsKeepTheirRequestsAndSettings) {
    d.snapToLines = true;
    point("1", "100.1", 40, 50);
    point("2", "100.9", 60, 50);
    const QPoint s = screen(45, 50.3);
    // A declined line keeps the angle the rotate button turned, and the text placement's
    // angle request lasts for that one dialog.
    d.snapLineAngleMode = true;
    fake.snapLineAnswers = {false};
    fake.onSnapLineShown = [](SnapLineOptions& o) {
        EXPECT_TRUE(o.angleMode);
        o.snapLineAngle = 270;
    };
    EXPECT_FALSE(snapPosition(d, s.x(), s.y(), 45, 50.3).found);
    EXPECT_EQ(d.snapLineAngle, 270);
    EXPECT_FALSE(d.snapLineAngleMode);
    // An accepted line stores the angle switch; an accepted point the number switch.
    fake.onSnapLineShown = {};
    fake.snapLineAnswers = {true};
    fake.onSnapLine = [](SnapLineOptions& o) { o.snapAngle = true; };
    ASSERT_TRUE(snapPosition(d, s.x(), s.y(), 45, 50.3).found);
    EXPECT_TRUE(d.snapAngle);
    d.snapToLines = false;
    fake.snapPointAnswers = {true};
    fake.onSnapPoint = [](SnapPointOptions& o) {
        EXPECT_FALSE(o.samePointNumber);
        o.samePointNumber = true;
    };
    const QPoint p = screen(40, 50);
    ASSERT_TRUE(snapPosition(d, p.x(), p.y(), 40, 50).pointFound);
    EXPECT_TRUE(d.snapSamePktnr);
}

TEST_F(Search, TheClosingSideOfAnAreaSnapsButNotThatOfACircle) {
    d.snapToLines = true;
    point("1", "100.1", 40, 40);
    point("2", "100.1", 60, 40);
    point("3", "100.8", 60, 60); // closes back to point 1
    const QPoint s = screen(50.2, 50.2);
    fake.snapLineAnswers = {true};
    EXPECT_TRUE(snapPosition(d, s.x(), s.y(), 50.2, 50.2).found);
    EXPECT_EQ(fake.snapLineOffers, QStringList{"3-1"});

    resetDrawing();
    d.snapToLines = true;
    view(0, 0, 100, 100, 1000, 1000);
    fake.snapLineOffers.clear();
    point("1", "100.3", 40, 40);
    point("2", "100.3", 60, 40);
    point("3", "100.8", 60, 60);
    fake.snapLineAnswers = {true};
    EXPECT_FALSE(snapPosition(d, s.x(), s.y(), 50.2, 50.2).found);
    EXPECT_TRUE(fake.snapLineOffers.isEmpty());
}

// Inserting into the closing side of an area keeps one area: the new point becomes its last.
TEST_F(Search, InsertingIntoLinesKeepsTheirObjects) {
    d.snapToLines = true;
    point("1", "100.1", 40, 40);
    point("2", "100.9", 60, 40);
    fake.snapLineAnswers = {true};
    fake.onSnapLine = [](SnapLineOptions& o) { o.snapInsert = true; };
    QPoint s = screen(50, 40.2);
    ASSERT_TRUE(snapPosition(d, s.x(), s.y(), 50, 40.2).found);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "2"})); // numbered on from the segment's first point
    EXPECT_EQ(codes(), (QStringList{"100.1", "100.1", "100.9"}));
    EXPECT_NEAR(d.pointHead->next->xp, 50, 1e-9);

    resetDrawing();
    d.snapToLines = true;
    view(0, 0, 100, 100, 1000, 1000);
    point("1", "100.1", 40, 40);
    point("2", "100.1", 60, 40);
    point("3", "100.8", 60, 60);
    fake.snapLineAnswers = {true};
    s = screen(50.2, 50.2);
    ASSERT_TRUE(snapPosition(d, s.x(), s.y(), 50.2, 50.2).found);
    EXPECT_EQ(codes(), (QStringList{"100.1", "100.1", "100.1", "100.8"}));
    EXPECT_NEAR(d.pointTail->xp, 50.2, 1e-9);
}

TEST_F(Search, MidpointAndPerpendicularOffset) {
    d.snapToLines = true;
    point("1", "100.1", 40, 50);
    point("2", "100.9", 60, 50);
    fake.snapLineAnswers = {true};
    fake.onSnapLine = [](SnapLineOptions& o) {
        o.snapMidpoint = true;
        o.snapPerp = true;
        o.snapPerpDist = 2;
    };
    const QPoint s = screen(45, 50.3);
    const SnapResult r = snapPosition(d, s.x(), s.y(), 45, 50.3);
    EXPECT_NEAR(r.x, 50, 1e-9);
    EXPECT_NEAR(std::fabs(r.y - 50), 2, 1e-9);
    EXPECT_EQ(r.z, undefReal);
}

TEST_F(Search, ShellLineSelectionRunsOnlyAfterAWalkWithoutADeclinedLastHit) {
    d.snapToLines = true;
    fake.selectLineFound = true;
    fake.selectLineX = 1;
    point("1", "100.1", 40, 50);
    point("2", "100.9", 60, 50);
    QPoint s = screen(10, 10);
    EXPECT_TRUE(snapPosition(d, s.x(), s.y(), 10, 10).found);
    EXPECT_EQ(fake.selectLineCalls, 1);
    s = screen(45, 50.3);
    fake.snapLineAnswers = {false};
    EXPECT_FALSE(snapPosition(d, s.x(), s.y(), 45, 50.3).found);
    EXPECT_EQ(fake.selectLineCalls, 1);
}

TEST_F(Search, ConstructionSnapTakesTheLastPointWithinTolerance) {
    point("1", "100.0", 50.004, 50);
    point("2", "100.0", 50.008, 50);
    point("too close", "100.0", 50.001, 50);
    point("3", "100.0", 50.5, 50);
    SnapReference ref{50, 50, 7, 0, nullptr};
    SnapResult r = snapForConstruction(d, ref, false, false);
    ASSERT_TRUE(r.pointFound);
    EXPECT_EQ(r.point->pktnr, QStringLiteral("2"));
    // A point at the reference itself counts only for points-only snaps.
    point("4", "100.0", 50.5, 50);
    ref = SnapReference{50.5, 50, 7, 0, d.pointTail};
    EXPECT_FALSE(snapForConstruction(d, ref, false, false).found);
    EXPECT_EQ(snapForConstruction(d, ref, false, true).point->pktnr, QStringLiteral("3"));
    EXPECT_EQ(snapToPoint(d, ref).point->pktnr, QStringLiteral("3"));
    EXPECT_FALSE(snapToCodedPoint(d, ref, QStringLiteral("300")).found);
}

TEST_F(Search, ConstructionSnapOntoALineInsertsAtTheFoot) {
    d.snapToLines = true;
    point("1", "100.1", 40, 50, 1);
    point("2", "100.9", 60, 50, 2);
    const SnapReference ref{45, 50.005, 9, 0, nullptr};
    const SnapResult r = snapForConstruction(d, ref, true, false);
    ASSERT_TRUE(r.found);
    EXPECT_FALSE(r.pointFound);
    EXPECT_NEAR(r.y, 50, 1e-9);
    EXPECT_EQ(r.z, 9);
    EXPECT_EQ(d.pointCount, 3);
    EXPECT_EQ(d.pointHead->next->zp, 9);
}

TEST_F(Search, PickingPointsAndTexts) {
    point("1", "100.0", 20, 20);
    punkttype* b = point("2", "100.0", 50, 50);
    const QPoint s = screen(50.3, 50.3);
    EXPECT_EQ(findPointAtScreen(d, s.x(), s.y(), d.pointHead), b);
    EXPECT_EQ(findPointAtScreen(d, s.x() + 10, s.y(), d.pointHead), nullptr);

    txt_type* t = text("Skel", "100", 70, 70);
    t->txtExtend = {QPoint(100, 100), QPoint(200, 100), QPoint(200, 150), QPoint(100, 150)};
    d.mouseX = 150;
    d.mouseY = 120;
    fake.acceptAnswers = {true};
    EXPECT_EQ(findTextAtScreen(d), t);
    EXPECT_EQ(fake.questions, QStringList{" Kode: 100| Tekst: Skel| Acceptér J/N ?"});
    fake.acceptAnswers = {false};
    EXPECT_EQ(findTextAtScreen(d), nullptr);
    d.noTextConfirm = true;
    const QPoint anchor = screen(70, 70);
    d.mouseX = anchor.x() + 2;
    d.mouseY = anchor.y();
    EXPECT_EQ(findTextAtScreen(d), t);
}

TEST_F(Search, FindTextGoesOnWithABlankAnswer) {
    text("A", "100", 10, 10);
    text("B", "100", 20, 20);
    text(" A ", "100", 30, 30);
    fake.textAnswers = {QStringLiteral("A"), QStringLiteral(""), QStringLiteral("")};
    findText(d);
    EXPECT_DOUBLE_EQ((d.viewTable[1].xmin + d.viewTable[1].xmax) / 2, 10);
    EXPECT_DOUBLE_EQ(d.viewTable[1].xmax - d.viewTable[1].xmin, 100);
    findText(d);
    EXPECT_DOUBLE_EQ((d.viewTable[1].xmin + d.viewTable[1].xmax) / 2, 30);
    findText(d);
    EXPECT_EQ(fake.errors, QStringList{"Tekst ikke fundet i data !"});
    EXPECT_EQ(fake.prompts.front(), QStringLiteral("Tekst (blank for samme): "));
}

TEST_F(Search, FindPointNumberCentresAndMarksOrHides) {
    point("7", "100.0", 30, 40);
    point("7", "100.0", 60, 80);
    d.searchText = QStringLiteral(" 7");
    d.pointCursor = d.pointHead;
    findPointNumber(d);
    EXPECT_EQ(d.pickX1, 30);
    EXPECT_TRUE(fake.shapeShown);
    findPointNumber(d);
    EXPECT_EQ(d.pickY1, 80);
    findPointNumber(d);
    EXPECT_FALSE(fake.shapeShown);
    EXPECT_EQ(fake.errors, QStringList{"Punktnr. ikke fundet i data !"});
    EXPECT_EQ(d.viewTable[6].xmin, -20); // the view before the last hit, centred on the first
}

TEST_F(Search, CentreOnTheThirdSelectedAfterTwoPointsIsTheThirdText) {
    select(point("1", "100.0", 1, 1));
    select(point("2", "100.0", 2, 2));
    for (double x : {10.0, 20.0, 30.0}) {
        txt_type* t = text("T", "100", x, x);
        t->selected = true;
        ++d.selCount;
    }
    centreOnSelected(d, 3);
    EXPECT_DOUBLE_EQ((d.viewTable[1].xmin + d.viewTable[1].xmax) / 2, 30);
    centreOnSelected(d, 2);
    EXPECT_DOUBLE_EQ((d.viewTable[1].xmin + d.viewTable[1].xmax) / 2, 2);
    d.selCount = 0;
    centreOnSelected(d, 1);
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt punkter !"});
}

TEST_F(Search, GotoInfoPointFindsTheOwnerOfTheCurrentInfoLines) {
    point("1", "100.0", 5, 5);
    newInfoLine(d, 8, QStringLiteral("x"));
    point("2", "100.0", 25, 35);
    gotoInfoPoint(d);
    EXPECT_DOUBLE_EQ((d.viewTable[1].ymin + d.viewTable[1].ymax) / 2, 35);
}

// ---- Objects --------------------------------------------------------------------------------

TEST_F(Search, ReversingALineKeepsItsDigits) {
    point("0", "100.0", 0, 0);
    point("1", "100.1", 1, 0);
    point("2", "100.1", 2, 0);
    point("3", "100.9", 3, 0);
    point("4", "100.0", 4, 0);
    d.objectCounter = 2;
    reverseObject(d);
    EXPECT_EQ(numbers(), (QStringList{"0", "3", "2", "1", "4"}));
    EXPECT_EQ(codes(), (QStringList{"100.0", "100.1", "100.1", "100.9", "100.0"}));
    // Both links were rebuilt.
    QStringList backwards;
    for (punkttype* p = d.pointTail; p; p = p->prev)
        backwards << p->pktnr;
    EXPECT_EQ(backwards, (QStringList{"4", "1", "2", "3", "0"}));
    // A line at the head and tail of the list.
    resetDrawing();
    point("1", "100.1", 1, 0);
    point("2", "100.9", 2, 0);
    d.objectCounter = 1;
    reverseObject(d);
    EXPECT_EQ(numbers(), (QStringList{"2", "1"}));
    EXPECT_EQ(d.pointHead->prev, nullptr);
    EXPECT_EQ(d.pointTail->next, nullptr);
}

TEST_F(Search, CopyingAClosedAreaAppendsItsFirstPoint) {
    point("0", "100.0", 9, 9);
    punkttype* a = point("1", "100.1", 0, 0);
    punkttype* b = point("2", "100.1", 1, 0);
    point("3", "100.8", 1, 1);
    EXPECT_EQ(objectIndexOf(d, b), 2);
    d.objectCounter = objectIndexOf(d, b);
    EXPECT_TRUE(getSelectObject(d, b));
    EXPECT_EQ(d.auxCount, 4);
    EXPECT_EQ(d.auxPicked->pktnr, QStringLiteral("2"));
    EXPECT_NE(d.auxPicked, b);
    EXPECT_EQ(d.auxTail->pktnr, QStringLiteral("1"));
    EXPECT_EQ(d.auxTail->gkod, 8);
    EXPECT_EQ(d.auxLastCopy.pktnr, QStringLiteral("3"));
    EXPECT_EQ(d.auxFirstCopy.pktnr, QStringLiteral("1"));
    EXPECT_TRUE(followsInObject(b, a));
    EXPECT_FALSE(followsInObject(a, b));
    EXPECT_EQ(closedPolygonVertexCount(a), 3);
    EXPECT_TRUE(nearPointInObject(d, SnapReference{1.001, 1, undefReal, 0, nullptr}, a));
    EXPECT_FALSE(nearPointInObject(d, SnapReference{9, 9, undefReal, 0, nullptr}, a));
}

TEST_F(Search, ClosedPolygonCornersDoNotCountARepeatedFirstPoint) {
    punkttype* a = point("1", "100.1", 0, 0);
    point("2", "100.1", 1, 0);
    point("3", "100.1", 1, 1);
    point("4", "100.8", 0, 0.005);
    EXPECT_EQ(closedPolygonVertexCount(a), 3);
    d.pointTail->pkode = QStringLiteral("100.9");
    d.pointTail->gkod = 9;
    EXPECT_EQ(closedPolygonVertexCount(a), 0);
}

TEST_F(Search, LineGapCutsAGapAroundTheMiddle) {
    point("1", "100.1", 40, 50);
    point("2", "100.9", 60, 50);
    const QPoint s = screen(45, 50.2);
    d.mouseX = s.x();
    d.mouseY = s.y();
    d.snapInsert = true;
    fake.snapLineAnswers = {true};
    const LineGapResult r = snapLineGap(d, 45, 50.2, QStringLiteral("1"), 4);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.first->pktnr, QStringLiteral("1"));
    EXPECT_EQ(codes(), (QStringList{"100.1", "100.9", "100.1", "100.9"}));
    const auto pts = points();
    EXPECT_NEAR(pts[1]->xp, 48, 1e-9);
    EXPECT_NEAR(pts[2]->xp, 52, 1e-9);
    EXPECT_FALSE(fake.snapLineOptionsShown.front().questionOnly);

    fake.snapLineAnswers = {true};
    const QPoint s2 = screen(59, 50.2);
    d.mouseX = s2.x();
    d.mouseY = s2.y();
    EXPECT_TRUE(snapLineGap(d, 59, 50.2, QStringLiteral("0"), 4).found);
    EXPECT_TRUE(fake.snapLineOptionsShown.back().questionOnly);
    EXPECT_EQ(d.pointCount, 4);
}

} // namespace
} // namespace kvp::test
