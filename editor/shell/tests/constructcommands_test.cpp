// The main window's constructions, point picks and measurements, offscreen: clicks on the map
// with the questions answered by doubles, the drawing read back.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "editor/dialogs/toolwindow.h"
#include "editor/calc/constructionpointsform.h"
#include "editor/calc/distanceform.h"
#include "editor/calc/newpointform.h"
#include "editor/calc/trilaterationform.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/textprocs.h"
#include "editor/procedures/viewtransform.h"
#include "editor/dialogs/scaledialog.h"
#include "editor/render/groups.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace {
// The variable is there for its initializer: it registers the environment before the tests start,
// so that its setup runs ahead of the first one. GoogleTest takes ownership of the object, so it
// must not be deleted here.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

using test::Answers;

// Runs the real main window. A test starts a command through its menu handler, clicks at map
// coordinates and reads the result back from the drawing's lists. Questions are answered from
// queues in answers, which must be filled before the click or call that asks. With snapping on a
// pick takes the exact point; with it off the click lands on a whole pixel, which is why such
// results are compared with a tolerance of 0.2.
class ConstructCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .scriptedMessages = true, .answeringServices = true}; }
    // Sets the common start: picks snap to points but not to lines, new points get no height, and
    // the view covers -50 to 50 both ways. Tests that need free positions turn snapping off
    // themselves.
    void prepare(DrawingState& d) override {
        d.snapToPoints = true;
        d.snapToLines = false;
        d.activeHeight = undefReal;
        currentView(d) = view_type{-50, -50, 50, 50, 0};
        form->plotpunkter(0);
    }
    // The digit tells how the point joins its neighbours in the list: 0 stands alone, 1 continues
    // a line, 9 ends an open line, 3 runs along a circle and 8 closes a figure. Points of one
    // object must therefore be added one after the other.
    punkttype* add(const char* number, int digit, double x, double y, double z = undefReal) {
        return addPoint(number, "6000", digit, x, y, z, 0, true);
    }
    void redraw() {
        form->plotpunkter(0);
        // Clears the mark left by the setup, so the drawing counts as unchanged when the command
        // starts.
        drawing().drawingChanged = false;
    }
    // Returns the points in list order without those marked as deleted, which can still be linked
    // in. The tests index into the result, counting on their own points coming first.
    std::vector<const punkttype*> points() const {
        std::vector<const punkttype*> out;
        for (const punkttype* p = drawing().pointHead; p; p = p->next)
            if (!p->slettet) out.push_back(p);
        return out;
    }
    // Matches a whole line, so the padding before the colon in the expected texts has to be exact.
    bool logged(const QString& line) const { return answers.results.contains(line); }
    // The flag and selCount must change together. Call it only for a point that is not yet
    // selected, or that point is counted twice.
    void select(punkttype* p) {
        p->selected = true;
        ++drawing().selCount;
    }
    std::vector<const txt_type*> texts() const {
        std::vector<const txt_type*> out;
        for (const txt_type* t = drawing().textHead; t; t = t->next)
            if (!t->slettet) out.push_back(t);
        return out;
    }

};

TEST_F(ConstructCommands, CircleCentreOfThreePicksOnARadiusFiveCircleIsAddedAndTheCommandStartsOver) {
    add("1", 0, 5, 0);
    add("2", 0, 0, 5);
    // The third point is at about (-4.777, -1.478), also 5 from the origin. All three picks thus
    // lie on one circle about (0, 0), and the centre becomes the fourth point.
    add("3", 0, -5 * std::cos(0.3), -5 * std::sin(0.3));
    redraw();
    form->Centrum1Click();
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg 1. punkt på cirkel"));
    click(5, 0);
    click(0, 5);
    click(-5 * std::cos(0.3), -5 * std::sin(0.3));
    const auto all = points();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_NEAR(all.back()->xp, 0, 0.001);
    EXPECT_NEAR(all.back()->yp, 0, 0.001);
    EXPECT_EQ(form->machine.State, 12);
    EXPECT_EQ(form->machine.ClickStep, 1);
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg 1. punkt på cirkel"));
}

TEST_F(ConstructCommands, BoxOfThreePicksIsSixClosedFacesInOneNewGroup) {
    DrawingState& d = drawing();
    // Read before the command so that the new group can be expected as exactly one higher.
    const int32_t before = getMaxGroup(d);
    d.snapToPoints = false;
    d.activeHeight = 2;
    form->Kasse3pkt1Click();
    click(10, 10);
    click(20, 30);
    // The height is changed between the picks: the base is picked at height 2 and the last point
    // at 7, so every corner must have one of these two heights.
    d.activeHeight = 7;
    click(40, 40);
    const auto all = points();
    // Thirty points with six closing digits make five points for each face.
    ASSERT_EQ(all.size(), 30u);
    std::set<int32_t> groups;
    int closings = 0;
    for (const punkttype* p : all) {
        groups.insert(p->grp);
        if (p->gkod == 8) ++closings;
        EXPECT_TRUE(p->zp == 2 || p->zp == 7) << p->zp;
    }
    EXPECT_EQ(closings, 6);
    EXPECT_EQ(groups, std::set<int32_t>{before + 1});
    // The box's group must not stay the current one after the command.
    EXPECT_EQ(d.curGrp, 0);
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg 1 punkt på base")); // ready for the next box
}

TEST_F(ConstructCommands, RandomPointsWithACancelledCountAddNothing) {
    drawing().snapToPoints = false;
    form->Tilfldigepunkter1Click();
    click(0, 0);
    click(10, 10);
    // This text makes the double answer the question as cancelled. The count is asked at the third
    // click, so it is enough to queue it just before that one.
    answers.inputs = {QStringLiteral("<cancel>")};
    click(20, 20);
    EXPECT_TRUE(points().empty());
    answers.inputs = {QStringLiteral("25")};
    // The command is not started again: after the cancel it waits for a new first click.
    click(0, 0);
    click(10, 10);
    click(20, 20);
    EXPECT_EQ(points().size(), 25u);
}

TEST_F(ConstructCommands, TrimLineRefusesAMiddleVertexAndMovesTheEndPicked) {
    add("1", 1, 0, 0);
    add("2", 1, 10, 0);
    add("3", 9, 20, 0);
    redraw();
    form->rimLinje1Click();
    // The point at x = 10 belongs to two segments, so the pick cannot tell which one is meant. The
    // command reports it and stays at the first step.
    click(10, 0);
    EXPECT_TRUE(answers.errors.contains(QStringLiteral("Peg før eller efter punkt, for at identificere linje")));
    EXPECT_EQ(form->machine.ClickStep, 1);
    // The end point (digit 9) names the last segment; the second click lengthens it.
    click(20, 0);
    ASSERT_EQ(form->machine.ClickStep, 2);
    // Off from here so that the target is a free position and not an existing point.
    drawing().snapToPoints = false;
    click(30, 4);
    const auto all = points();
    ASSERT_EQ(all.size(), 3u);
    // The click at (30, 4) is projected onto the line y = 0. The x value carries the pixel
    // rounding of the click, but y must be exact because the end moves along its own line.
    EXPECT_NEAR(all[2]->xp, 30, 0.2);
    EXPECT_NEAR(all[2]->yp, 0, 1e-9); // on the line
    EXPECT_EQ(all[1]->xp, 10);
}

TEST_F(ConstructCommands, ParallelCopyAsBufferIsOneClosedAreaAndThreeParallelsLieAtMultiplesOfTheDistance) {
    add("1", 1, 0, 0);
    add("2", 9, 20, 0);
    redraw();
    form->Kopirparallel1Click();
    answers.inputs = {QStringLiteral("2")};
    // Yes asks for the buffer, so only the distance is needed; with no the number of copies is
    // asked as well.
    answers.yesNo = {true};
    click(0, 0);
    auto all = points();
    ASSERT_GT(all.size(), 2u);
    EXPECT_EQ(all.back()->gkod, 8);
    int ends = 0;
    // Starts after the two points of the source line, so only the end digits of the new object are
    // counted.
    for (std::size_t i = 2; i < all.size(); ++i)
        if (all[i]->gkod == 8 || all[i]->gkod == 9 || all[i]->gkod == 0) ++ends;
    EXPECT_EQ(ends, 1); // one object

    const std::size_t before = all.size();
    answers.inputs = {QStringLiteral("2"), QStringLiteral("3")};
    answers.yesNo = {false};
    click(0, 0);
    all = points();
    std::set<long> offsets;
    // The source line lies along y = 0, so y is the signed offset of a copy. Rounding to
    // thousandths makes the points of one copy fall together in the set.
    for (std::size_t i = before; i < all.size(); ++i) offsets.insert(std::lround(all[i]->yp * 1000));
    ASSERT_EQ(offsets.size(), 3u);
    // The set is sorted, so the sign of its first value tells which side the copies are on. Either
    // side is accepted, but not a mix.
    const long d1 = *offsets.begin(), d3 = *offsets.rbegin();
    // All on one side: 2, 4, 6 (or -6, -4, -2).
    if (d1 > 0)
        EXPECT_EQ(offsets, (std::set<long>{2000, 4000, 6000}));
    else
        EXPECT_EQ(offsets, (std::set<long>{-6000, -4000, -2000})) << d3;
}

TEST_F(ConstructCommands, DistanceBetweenTwoPointsIsLoggedAndShownAndAfbrydEnds) {
    suite().coordSystem = QStringLiteral("LOK");
    add("10", 0, 0, 0);
    add("11", 0, 30, 40);
    redraw();
    form->Afstand1Click();
    ASSERT_NE(form->afstFrm, nullptr);
    EXPECT_TRUE(form->afstFrm->isVisible());
    click(0, 0);
    // The leg from (0, 0) to (30, 40) is 50 long. With one leg measured the distance and the sum
    // are equal.
    click(30, 40);
    EXPECT_TRUE(logged(QStringLiteral("Afstand           : 50.000"))) << answers.results.join('|').toStdString();
    EXPECT_TRUE(logged(QStringLiteral("Sum afstand       : 50.000")));
    EXPECT_EQ(form->afstFrm->Edit1->text(), QStringLiteral("50.000"));
    EXPECT_EQ(form->afstFrm->Edit2->text(), QStringLiteral("50.000"));
    EXPECT_TRUE(form->afstFrm->Edit6->text().isEmpty()); // no heights, no 3D
    EXPECT_FALSE(form->afstFrm->Edit3->text().isEmpty());
    EXPECT_TRUE(form->afstFrm->Memo1->toPlainText().contains(QStringLiteral("11,50.000,50.000")));
    form->Afbryd1Click();
    EXPECT_EQ(form->machine.State, 100);
    // Measuring alone leaves the drawing as it was, with just the two points.
    EXPECT_EQ(points().size(), 2u);
}

TEST_F(ConstructCommands, DistanceWithDimensioningAddsTheLineBesideWithExtensionLinesArrowsAndText) {
    suite().coordSystem = QStringLiteral("LOK");
    add("10", 0, 0, 0);
    add("11", 0, 30, 40);
    redraw();
    form->Afstand1Click();
    // The form is there only after Afstand1Click has opened it, so the box is ticked between that
    // call and the first pick.
    form->afstFrm->CheckBox1->setChecked(true);
    DimensionSettings& dims = form->dimensions;
    dims.dimParallel = dims.dimHelpLines = dims.dimLengthText = true;
    dims.dimParallelDist = 2;
    click(0, 0);
    click(30, 40);
    const auto all = points();
    // The two measured points are followed by 2 for the dimension line, 4 for the two extension
    // lines and 6 for the two arrows, 14 in all.
    ASSERT_EQ(all.size(), 2u + 2 + 4 + 6);
    // The dimension line lies 2 beside the measured one and is as long.
    const punkttype* a = all[2];
    const punkttype* b = all[3];
    EXPECT_EQ(a->gkod, 1);
    EXPECT_EQ(b->gkod, 9);
    // The measured line has direction (0.6, 0.8) and passes through the origin, so this is the
    // distance from it. A point at (1.6, -1.2) gives 1.28 + 0.72 = 2. The absolute value allows
    // either side.
    const auto beside = [](const punkttype* p) { return std::fabs(0.8 * p->xp - 0.6 * p->yp); };
    EXPECT_NEAR(beside(a), 2, 1e-9);
    EXPECT_NEAR(beside(b), 2, 1e-9);
    EXPECT_NEAR(std::hypot(b->xp - a->xp, b->yp - a->yp), 50, 1e-9);
    ASSERT_NE(drawing().textHead, nullptr);
    // The length is expected in the last text of the list, so the loop walks to the tail.
    const txt_type* t = drawing().textHead;
    while (t->next) t = t->next;
    EXPECT_EQ(t->txt, QStringLiteral("50.000"));
    form->Afbryd1Click();
}

TEST_F(ConstructCommands, AreaOfFourPicksOfATenMetreSquare) {
    add("1", 0, 0, 0);
    add("2", 0, 10, 0);
    add("3", 0, 10, 10);
    add("4", 0, 0, 10);
    redraw();
    form->Arealpunkter1Click();
    click(0, 0);
    click(10, 0);
    click(10, 10);
    click(0, 10);
    // Queued before Afbryd, because ending the command is what completes the area and writes the
    // result.
    answers.yesNo = {false};
    form->Afbryd1Click();
    // Accepts the exact line, or a single line that has the area with other text around it.
    EXPECT_TRUE(logged(QStringLiteral("Areal = 100.000 m2")) || answers.results.filter(QStringLiteral("Areal = 100.000")).size() == 1)
        << answers.results.join('|').toStdString();
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(ConstructCommands, SelectWithinADistanceTakesThePointsStrictlyNearer) {
    punkttype* centre = add("1", 0, 0, 0);
    punkttype* nearer = add("2", 0, 99.9, 0);
    // At exactly 100 the point stays out, while 99.9 is taken and so is the centre itself at
    // distance 0. Both outer points lie beyond the view's edge at 50, so the selection does not
    // depend on what is on screen.
    punkttype* atLimit = add("3", 0, 0, -100.0);
    redraw();
    form->Afstand2D1Click();
    answers.inputs = {QStringLiteral("100")};
    click(0, 0);
    EXPECT_TRUE(centre->selected);
    EXPECT_TRUE(nearer->selected);
    EXPECT_FALSE(atLimit->selected);
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(ConstructCommands, PointCoordinatesShowTheGridCells) {
    suite().coordSystem = QStringLiteral("S34J");
    DrawingState& d = drawing();
    // The view is moved around the point first, since it lies far outside the start view and the
    // click has to hit it.
    currentView(d) = view_type{-725400, 6171100, -725200, 6171300, 0};
    add("1", 0, -725300.0, 6171200.0, 3);
    redraw();
    form->Punkt2Click();
    click(-725300.0, 6171200.0);
    ASSERT_EQ(answers.infos.size(), 1);
    // The message uses # between its lines.
    const QStringList lines = answers.infos[0].split(u'#');
    ASSERT_EQ(lines.size(), 4);
    // The cell names come from whole divisions of the coordinates without the sign of x: 6171200
    // and 725300 give 6171 and 725 for 1 km, and 617 and 72 for 10 km.
    EXPECT_EQ(lines[2], QStringLiteral("1km_6171_725"));
    EXPECT_EQ(lines[3], QStringLiteral("10km_617_72"));
    EXPECT_EQ(form->machine.State, 520); // ready for the next point
}

TEST_F(ConstructCommands, LinePickOfTheConstructionDialogFillsItsFirstLine) {
    add("21", 1, -10, 0);
    add("22", 9, 10, 0);
    redraw();
    form->LinieLinie1Click();
    ASSERT_NE(form->KonsPktForm, nullptr);
    EXPECT_EQ(form->KonsPktForm->windowTitle(), QStringLiteral("Skæring: linie/linie"));
    EXPECT_EQ(form->machine.FunctionText, QStringLiteral("Skæring: linie/linie"));
    // Hands the pick over from the dialog to the map: the machine goes to state 13 and the next
    // click is read as a line.
    form->KonsPktForm->L1UdpegClick();
    EXPECT_EQ(form->machine.State, 13);
    // The click is near the middle of the line and far from both ends, so the two numbers come
    // from the segment found and not from a snapped point.
    click(0, 0.1);
    EXPECT_EQ(form->KonsPktForm->P1PnrEdit->text(), QStringLiteral("21"));
    EXPECT_EQ(form->KonsPktForm->P2PnrEdit->text(), QStringLiteral("22"));
    EXPECT_EQ(form->machine.SubState, 2); // the dialog asks for line 2
    form->KonsPktForm->close();
}

TEST_F(ConstructCommands, PasteOfACatalogueLinePresetsThePointFormatAndImportsIt) {
    QClipboard* clip = QApplication::clipboard();
    clip->setText(QStringLiteral("6,501,K1,6224000.0,575000.0\r\n"));
    form->Paste1Click();
    ASSERT_EQ(answers.offered.size(), 1);
    EXPECT_EQ(answers.offered[0].first.value(0), QStringLiteral("Hent som KVP punkt-format"));
    // The second value is the preset choice. No choice is queued here, so the preset is what gets
    // imported.
    EXPECT_EQ(answers.offered[0].second, 0);
    const auto all = points();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->pktnr.trimmed(), QStringLiteral("501"));

    // A cancelled choice imports nothing; a word first presets the geographic choice.
    clip->setText(QStringLiteral("Aarhus 56.1 10.2\r\n"));
    // A choice of -1 is a cancelled question.
    answers.choices = {-1};
    form->Paste1Click();
    EXPECT_EQ(answers.offered.back().second, 2);
    EXPECT_EQ(points().size(), 1u);

    // An empty clipboard is reported as an error before any format is offered.
    clip->clear();
    form->Paste1Click();
    EXPECT_TRUE(answers.errors.contains(QStringLiteral("Ingen data i udklipsholder")));

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clip->setImage(picture);
    // Cancels the file dialog. The picture still takes its own path, seen by the message with the
    // two steps.
    presenter.answerFiles(std::nullopt);
    form->Paste1Click();
    EXPECT_TRUE(answers.infos.contains(QStringLiteral("1. Gem billede #2. Udpeg område")));
}

TEST_F(ConstructCommands, OrthogonalPicksFillStationAndOffsetAndEndTheCommand) {
    add("1", 0, 0, 0);
    add("2", 0, 10, 0);
    redraw();
    form->Ortogonal2Click();
    ASSERT_NE(form->addPktFrm, nullptr);
    EXPECT_EQ(form->addPktFrm->windowTitle(), QStringLiteral("Ortogonal konstruktion"));
    // The button in the dialog starts the picks; opening the dialog is not enough.
    form->addPktFrm->SpeedButton1Click();
    ASSERT_EQ(form->machine.State, 12);
    EXPECT_EQ(form->machine.SubState, 16);
    click(0, 0);
    click(10, 0);
    EXPECT_EQ(form->machine.ClickStep, 3); // the dialog asks for the new point
    // The first two picks set the base line from existing points. The third is a free position, so
    // snapping is turned off before it.
    drawing().snapToPoints = false;
    click(4, -3);
    // The base line runs along x from the origin, so (4, -3) has station 4 and offset 3. The sign
    // of the offset is left open by the absolute value.
    EXPECT_NEAR(form->addPktFrm->P1AEdit->text().toDouble(), 4, 0.2);
    EXPECT_NEAR(std::fabs(form->addPktFrm->P2AEdit->text().toDouble()), 3, 0.2);
    EXPECT_TRUE(form->addPktFrm->Button1->isEnabled());
    EXPECT_EQ(form->machine.State, 100);
    form->addPktFrm->close();
}

// Points 1 to 3 give a circle about (0, 0) and points 4 to 6 one about (6, 0), both with radius 5.
// They meet where x = 3 and y is plus or minus the root of 25 - 9, so at 4 and -4. Points 7 and 8
// are a line that must not be accepted as a pick.
TEST_F(ConstructCommands, CircleIntersectionTakesOnlyCirclePoints) {
    add("1", 3, 5, 0);
    add("2", 3, 0, 5);
    add("3", 8, -5, 0);
    add("4", 3, 11, 0);
    add("5", 3, 6, 5);
    add("6", 8, 1, 0);
    add("7", 1, 20, 20);
    add("8", 9, 30, 20);
    redraw();
    form->CirkCirk21Click();
    click(20, 20); // a line point: ignored
    EXPECT_EQ(form->machine.ClickStep, 1);
    // Any point of a circle names it, so the two picks use a middle point here and a closing point
    // next.
    click(0, 5);
    ASSERT_EQ(form->machine.ClickStep, 2);
    click(1, 0); // the closing point of the second circle
    const auto all = points();
    // The eight given points come first, so the two intersections are at index 8 and 9.
    ASSERT_EQ(all.size(), 10u);
    std::set<long> ys;
    for (std::size_t i = 8; i < 10; ++i) {
        EXPECT_NEAR(all[i]->xp, 3, 1e-6);
        // The order of the two solutions is not fixed, so they are rounded and compared as a set.
        ys.insert(std::lround(all[i]->yp * 1e6));
    }
    EXPECT_EQ(ys, (std::set<long>{-4000000, 4000000}));
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(ConstructCommands, SelectInAPolygonTakesThePointsInsideAtAfbryd) {
    punkttype* inside = add("1", 0, 5, 5);
    punkttype* outside = add("2", 0, 25, 5);
    redraw();
    drawing().snapToPoints = false;
    form->Vlgipolygon1Click();
    click(0, 0);
    click(10, 0);
    click(10, 10);
    click(0, 10);
    EXPECT_TRUE(form->machine.CommandRunning);
    // For this command Afbryd finishes the polygon and makes the selection; it does not throw the
    // picks away.
    form->Afbryd1Click();
    EXPECT_TRUE(inside->selected);
    EXPECT_FALSE(outside->selected);
    EXPECT_EQ(form->machine.State, 100);
    // The picked corners are held in the auxiliary list, which must be empty again once the
    // selection is made.
    EXPECT_EQ(drawing().auxHead, nullptr);
}

TEST_F(ConstructCommands, TerrainHeightNeedsATerrainAndReadsTheSelectedTriangles) {
    // Nothing is loaded or selected yet, so the command refuses and goes back to rest.
    form->Viskote1Click();
    EXPECT_TRUE(answers.errors.contains(QStringLiteral("Der er ikke indlæst datagrundlag for kote-beregning !")));
    EXPECT_EQ(form->machine.State, 100);
    // A selected triangle sloping 1 in 10 along x.
    punkttype* a = add("1", 1, 0, 0, 10);
    punkttype* b = add("2", 1, 20, 0, 12);
    punkttype* c = add("3", 8, 0, 20, 10);
    // With no terrain loaded the selected triangle serves as one. The corner heights 10, 12 and 10
    // make the plane 10 + x / 10.
    for (punkttype* p : {a, b, c}) p->selected = true;
    drawing().selCount = 3;
    redraw();
    drawing().snapToPoints = false;
    form->Viskote1Click();
    ASSERT_EQ(form->machine.State, 1005);
    click(5, 5);
    ASSERT_EQ(answers.infos.size(), 1);
    EXPECT_TRUE(answers.infos[0].startsWith(QStringLiteral("Kote: "))) << answers.infos[0].toStdString();
    // The click hits a whole pixel, not exactly (5, 5). The same rounding is done here to get the
    // position the form used, and the expected height is worked out from that.
    const QPointF at = screenToWorldSnap(drawing(), worldToScreen(drawing(), 5, 5).x(), worldToScreen(drawing(), 5, 5).y());
    // Skips the six characters of the prefix to read the number. The small tolerance covers the
    // rounding of the printed height.
    EXPECT_NEAR(answers.infos[0].mid(6).toDouble(), 10 + at.x() / 10, 0.002);
}

TEST_F(ConstructCommands, SquareNetOverAPickedRectangleAndCancelledSizeChangesNothing) {
    DrawingState& d = drawing();
    d.snapToPoints = false;
    // Widened so that the rectangle and the 1 km cells around it fit in the view.
    currentView(d) = view_type{-1500, -1500, 1500, 1500, 0};
    // The size is asked when the command starts, so a cancel ends it before any pick.
    answers.choices = {-1};
    form->Kvadratnet1Click();
    EXPECT_EQ(form->machine.State, 100);
    answers.choices = {2}; // 1 km
    answers.yesNo = {true, false}; // make the cells, no list
    form->Kvadratnet1Click();
    ASSERT_EQ(form->machine.SubState, 22);
    // The corners are chosen off the net on purpose. Coordinates in whole thousands then show that
    // the cells follow the net and not the clicks.
    click(-900, -900);
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg 2. punkt"));
    click(900, 900);
    EXPECT_FALSE(points().empty());
    for (const punkttype* p : points()) {
        EXPECT_EQ(std::fmod(std::fabs(p->xp), 1000.0), 0.0);
        EXPECT_EQ(std::fmod(std::fabs(p->yp), 1000.0), 0.0);
    }
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(ConstructCommands, FourPointDialogTakesItsReferencePointsAndTheNewPointFromTheMap) {
    add("1", 0, 0, 0, 0);
    add("2", 0, 10, 0, 0);
    add("3", 0, 0, 10, 0);
    add("4", 0, 10, 10, 0);
    redraw();
    form->Kuglekuglekugle1Click();
    ASSERT_NE(form->addPkt4Frm, nullptr);
    EXPECT_EQ(form->machine.FunctionText, QStringLiteral("Trilateration"));
    // Starts at the first reference point. The four clicks then fill fields 1 to 4 in turn,
    // without a new call for each.
    form->addPkt4Frm->pickPoint(1);
    ASSERT_EQ(form->machine.State, 14);
    click(0, 0);
    click(10, 0);
    click(0, 10);
    click(10, 10);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(form->addPkt4Frm->pnrEdits[std::size_t(i)]->text(), QString::number(i));
    // Asks for the new point itself, which is picked like the others but fills the distances.
    form->addPkt4Frm->Button3Click();
    ASSERT_EQ(form->machine.SubState, 5);
    drawing().snapToPoints = false;
    // Height 0 equals that of the reference points, so the distances are the plane ones: from (3,
    // 4) it is 5 to the first point and about 9.22 to the fourth.
    drawing().activeHeight = 0;
    click(3, 4);
    EXPECT_NEAR(form->addPkt4Frm->distanceEdits[1]->text().toDouble(), 5, 0.2);
    EXPECT_NEAR(form->addPkt4Frm->distanceEdits[4]->text().toDouble(), std::hypot(7, 6), 0.2);
    EXPECT_TRUE(form->addPkt4Frm->Button1->isEnabled());
    EXPECT_EQ(form->machine.State, 100);
    form->addPkt4Frm->close();
}

TEST_F(ConstructCommands, CtrlKeepsADigitizedClickToTheAxesOfTheLastPick) {
    drawing().snapToPoints = false;
    form->Vlgipolygon1Click();
    // Works in pixels here, since the test is about the exact offset between two clicks and needs
    // a modifier key.
    const QPoint first = worldToScreen(drawing(), 0, 0);
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, first);
    // The offset is 39 across and 60 down. The longer one wins, so the pick keeps the x of the
    // first and moves only 60 pixels down.
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::ControlModifier, first + QPoint(39, 60));
    const punkttype* last = drawing().auxHead;
    ASSERT_NE(last, nullptr);
    while (last->next) last = last->next;
    // Converted from the pixel the pick should end on, which allows an exact comparison with no
    // tolerance for the click.
    const QPointF expected = screenToWorldSnap(drawing(), first.x(), first.y() + 60);
    EXPECT_DOUBLE_EQ(last->xp, expected.x());
    EXPECT_DOUBLE_EQ(last->yp, expected.y());
    form->Afbryd1Click();
}

TEST_F(ConstructCommands, TheConstructionToolWindowsButtonsAreEnabled) {
    for (int window : {1, 11}) {
        ToolWindow* w = form->toolWindowForms.at(window);
        ASSERT_NE(w, nullptr);
        // The tooltip is printed on failure so that the button can be told from the others.
        for (const QToolButton* b : w->buttons()) EXPECT_TRUE(b->isEnabled()) << b->toolTip().toStdString();
    }
}


TEST_F(ConstructCommands, MirrorAndScaleOfTheSelectionRefuseWithoutOneAndChangeOnlyTheSelected) {
    DrawingState& d = drawing();
    d.snapToPoints = false;
    form->Spejling1Click();
    form->Skalering1Click();
    // Both commands give the same message, so the count of 2 shows that each of them refused.
    EXPECT_EQ(answers.errors.count(QStringLiteral("Der er ikke valgt punkter !")), 2);
    EXPECT_NE(form->machine.State, 12);

    punkttype* moved = add("1", 0, 3, 4, 1);
    const punkttype* kept = add("2", 0, 6, 7, 1);
    select(moved);
    redraw();
    // Mirror in the line y = 0.
    form->Spejling1Click();
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg 1. punkt på linie"));
    // Snapping is off, so the mirror line may be off y = 0 by the rounding to a pixel. That is why
    // the mirrored point is checked to 0.2.
    click(0, 0);
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg 2. punkt på linie"));
    click(10, 0);
    EXPECT_NEAR(moved->xp, 3, 0.2);
    EXPECT_NEAR(moved->yp, -4, 0.2);
    EXPECT_EQ(kept->yp, 7);
    EXPECT_NE(form->machine.State, 12);

    // Scaling about a picked centre: factors 2, 2 and 3 in the dialog.
    const double x0 = moved->xp, y0 = moved->yp;
    form->Skalering1Click();
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg punkt"));
    bool shown = false;
    // Must be set up before the click: the dialog is modal, so the click does not return until it
    // has been closed.
    onNextModal([&](QWidget* modal) {
        auto* scale = dynamic_cast<TScaleFrm*>(modal);
        if (!scale) return;
        shown = scale->windowTitle() == QStringLiteral("Skalering");
        // The lock is released so that the third factor can differ from the first two.
        scale->lockBox->setChecked(false);
        scale->edits[0]->setText(QStringLiteral("2"));
        scale->edits[1]->setText(QStringLiteral("2"));
        scale->edits[2]->setText(QStringLiteral("3"));
        scale->okButton->click();
    });
    // Gives the centre height 0, so the factor 3 takes the point's height from 1 to 3.
    d.activeHeight = 0;
    const QPoint centre = worldToScreen(d, 0, 0);
    // The centre the form gets is the pixel's position, not exactly the origin. Using it here lets
    // the scaled coordinates be checked to 1e-9.
    const QPointF c = screenToWorldSnap(d, centre.x(), centre.y());
    click(0, 0);
    EXPECT_TRUE(shown);
    EXPECT_NEAR(moved->xp, c.x() + 2 * (x0 - c.x()), 1e-9);
    EXPECT_NEAR(moved->yp, c.y() + 2 * (y0 - c.y()), 1e-9);
    EXPECT_NEAR(moved->zp, 3, 1e-9);
    EXPECT_EQ(kept->xp, 6);
    EXPECT_NE(form->machine.State, 12);

    // A closed dialog ends the command without a change.
    form->Skalering1Click();
    // The handler is used for one dialog only, so a new one is needed for the second run.
    onNextModal([](QWidget* modal) { modal->close(); });
    const double before = moved->xp;
    click(1, 1);
    EXPECT_EQ(moved->xp, before);
    EXPECT_NE(form->machine.State, 12);
}

TEST_F(ConstructCommands, TextFileLinesArePlacedDownwardsAtEachClickAndTheClipboardTextLikewise) {
    DrawingState& d = drawing();
    d.snapToPoints = false;
    d.curTextRot = 0;
    const QString file = project.filePath(QStringLiteral("liste.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Skel\r\n\r\nHegn 2\r\n");
    }
    form->Indlstekstfil1Click();
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg placering"));
    // The file is asked for at the click, not when the command starts, so the answer can be given
    // after the prompt is checked.
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    click(10, 10);
    auto placed = texts();
    ASSERT_EQ(placed.size(), 2u); // the empty line keeps its place and makes no text
    EXPECT_EQ(placed[0]->txt, QStringLiteral("Skel"));
    EXPECT_EQ(placed[1]->txt, QStringLiteral("Hegn 2"));
    // The distance from one line to the next is made of the text size and the line spacing. The
    // two texts are two steps apart because of the empty line between them.
    const double step = d.curTextSize * 0.0125 + d.curLineSpacing * 0.01;
    EXPECT_NEAR(placed[1]->xp, placed[0]->xp, 1e-9);
    EXPECT_NEAR(placed[0]->yp - placed[1]->yp, 2 * step, 1e-9);
    // The command waits for the next click; a file that cannot be read is reported.
    EXPECT_EQ(form->machine.State, 12);
    // The command asks for a file again at each click, so the second one can be given a file that
    // does not exist.
    presenter.answerFiles(platform::FileChoice{{project.filePath(QStringLiteral("mangler.txt"))}, 1});
    click(20, 20);
    EXPECT_TRUE(answers.errors.contains(QStringLiteral("Fejl ved filen: ") + project.filePath(QStringLiteral("mangler.txt"))));
    EXPECT_EQ(texts().size(), 2u);
    form->machine.InfoState();

    // "Hent som tekst og placér" places the clipboard's lines at each click.
    QApplication::clipboard()->setText(QStringLiteral("Hus\nGarage\n"));
    answers.choices = {3};
    form->Paste1Click();
    EXPECT_EQ(answers.offered.back().first.value(3), QStringLiteral("Hent som tekst og placér"));
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg placering"));
    // The paste itself places nothing and imports no points; it only starts the command.
    EXPECT_TRUE(texts().size() == 2u && points().empty());
    click(-10, -10);
    click(-20, -20);
    placed = texts();
    // The two texts from the file plus two lines at each of two clicks make six. The line feed at
    // the end of the clipboard text adds no empty one.
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_EQ(placed[2]->txt, QStringLiteral("Hus"));
    EXPECT_EQ(placed[5]->txt, QStringLiteral("Garage"));
    EXPECT_TRUE(points().empty());
}

TEST_F(ConstructCommands, AreasFromSelectedLinesWithAndWithoutIdentifiers) {
    DrawingState& d = drawing();
    // Two parcels sharing the boundary x = 10, drawn as two-point lines.
    const double lines[][4] = {{0, 0, 10, 0}, {10, 0, 20, 0}, {20, 0, 20, 10}, {20, 10, 10, 10},
                               {10, 10, 0, 10}, {0, 10, 0, 0}, {10, 0, 10, 10}};
    int n = 0;
    for (const auto& l : lines) {
        // The temporary byte array lives until the whole statement is done, so the pointer to the
        // number is valid during the call. Every line is two points, the first with digit 1 and
        // the second with 9.
        select(add(QByteArray::number(++n).constData(), 1, l[0], l[1]));
        select(add(QByteArray::number(++n).constData(), 9, l[2], l[3]));
    }
    // placeText uses the current position, so this puts the identifier inside the left parcel.
    d.curX = 5;
    d.curY = 5;
    placeText(d, QStringLiteral("7a"), true);
    // The text is part of the selection too, so the count is raised for it by hand.
    ++d.selCount;
    redraw();
    const std::size_t before = points().size();
    QAction* automatic = menuEntry(QStringLiteral("Areal (auto)"));
    ASSERT_TRUE(automatic && automatic->isEnabled());
    automatic->trigger();
    // One identifier: the left parcel, closed, with its area of 100 m².
    auto all = points();
    // The parcel's four corners are added and the fourth carries the closing digit. An x range of
    // 0 to 10 shows that the shared boundary was used and the right parcel left out.
    ASSERT_EQ(all.size(), before + 4);
    EXPECT_EQ(all.back()->gkod, 8);
    double minX = 1e9, maxX = -1e9;
    for (std::size_t i = before; i < all.size(); ++i) {
        minX = std::min(minX, all[i]->xp);
        maxX = std::max(maxX, all[i]->xp);
    }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 10);
    QStringList labels;
    for (const txt_type* t : texts()) labels << t->txt;
    // The identifier and the new area label, and nothing for the parcel without an identifier.
    EXPECT_EQ(labels.size(), 2) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(labels.join(QLatin1Char('|')).contains(QStringLiteral("100"))) << labels.join(QLatin1Char('|')).toStdString();

    // Without identifiers every face once, the centroids declined.
    answers.yesNo = {false};
    QAction* faces = menuEntry(QStringLiteral("Dan flader/Centroider (fra linjer)"));
    ASSERT_TRUE(faces && faces->isEnabled());
    faces->trigger();
    all = points();
    int closings = 0;
    for (const punkttype* p : all) closings += p->gkod == 8;
    // Counts over the whole drawing: one closing point from the area made above and one for each
    // of the two faces.
    EXPECT_EQ(closings, 3);
}

TEST_F(ConstructCommands, DirectionPointsAskTheirDistancesAndACancelMakesNone) {
    DrawingState& d = drawing();
    d.snapToPoints = true;
    add("1", 1, -10, 0);
    add("2", 9, 10, 0);
    punkttype* single = add("50", 0, 2, 1);
    select(single);
    redraw();
    answers.inputs = {QStringLiteral("<cancel>")};
    form->Danretningspunkt1Click();
    // The three points added above and no more, since the cancel comes at the first question.
    EXPECT_EQ(points().size(), 3u);
    EXPECT_TRUE(answers.questions.contains(QStringLiteral(" Maks. afstand til linie: ")));

    // Parallel: beside the point along the line, at the distance asked.
    answers.inputs = {QStringLiteral("2"), QStringLiteral("3")};
    answers.choices = {0};
    form->Danretningspunkt1Click();
    EXPECT_TRUE(answers.infos.contains(QStringLiteral("1 retningspunkter dannet !")));
    // The direction point is linked in right after the point it belongs to and not at the end of
    // the list. It has digit 7 and takes that point's number with .1 added.
    const punkttype* made = single->next;
    ASSERT_TRUE(made && made->gkod == 7);
    EXPECT_EQ(made->pktnr.trimmed(), QStringLiteral("50.1"));
    // Parallel to the line y stays at 1 and x moves by 3. Which way along the line is left open,
    // so -1 and 5 both pass.
    EXPECT_NEAR(std::abs(made->xp - 2), 3, 1e-6);
    EXPECT_NEAR(made->yp, 1, 1e-6);

    // Perpendicular: on the point's far side from the line.
    single->selected = false;
    --d.selCount;
    punkttype* other = add("60", 0, 5, 1);
    select(other);
    redraw();
    answers.inputs = {QStringLiteral("2"), QStringLiteral("3")};
    answers.choices = {1};
    form->Danretningspunkt1Click();
    made = other->next;
    ASSERT_TRUE(made && made->gkod == 7);
    EXPECT_NEAR(made->xp, 5, 1e-6);
    // Point 60 is 1 above the line and the new point goes 3 further away from it, so y is 1 + 3 =
    // 4 with x unchanged.
    EXPECT_NEAR(made->yp, 4, 1e-6);
    EXPECT_EQ(answers.offered.back().first,
              (QStringList{QStringLiteral("Retning parallel med linie"), QStringLiteral("Retning vinkelret på linie")}));
}

} // namespace
} // namespace kvp
