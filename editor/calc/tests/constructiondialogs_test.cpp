// The construction dialogs driven as the main window drives them (picks, typed numbers,
// buttons): what they show, what they store, and what they refuse.
#include "editor/calc/constructionpointsform.h"
#include "editor/calc/distanceform.h"
#include "editor/calc/newpointform.h"
#include "editor/calc/radiusform.h"
#include "editor/calc/trilaterationform.h"

#include "common/data/codes.h"
#include "editor/calc/core/lineconstructions.h"
#include "editor/calc/tests/fakehost.h"
#include "editor/dialogs/dimensiondialog.h"
#include "editor/procedures/tests/drawingfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <QApplication>
#include <QTimer>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/testmain/appenvironment.h"

namespace {
// Registered while the statics are initialised, so it is set up before the first test runs.
// Widgets need a QApplication, not just a core application. googletest takes over the pointer and
// deletes it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::test {
namespace {

// Acts on the modal dialog that the next call opens, once it runs.
void whenModal(std::function<void(QWidget*)> act) {
    // A timer of zero fires once an event loop runs, here the one of the modal dialog, so this
    // must be called before the call that opens the dialog. The function is copied into the timer
    // because whenModal returns first. With no modal window active act is not called, and any
    // expectations inside it are not checked.
    QTimer::singleShot(0, [act] {
        if (QWidget* w = QApplication::activeModalWidget()) act(w);
    });
}

class ConstructionDialogs : public DrawingTest {
  protected:
    // The construction state is shared by the dialogs and outlives the single test, so it is reset
    // on both sides. The order mirrors the base class: its setup runs first and its teardown last.
    void SetUp() override {
        DrawingTest::SetUp();
        resetConstructionState();
    }
    void TearDown() override {
        resetConstructionState();
        DrawingTest::TearDown();
    }
    FakeHost host;
    // Refers to the same state the dialogs write to, so a test can read results and links
    // directly.
    ConstructionState& s = constructionState();

    static QString code(char digit) {
        return MakePktnr(QStringLiteral("100"), QLatin1Char(digit), QLatin1Char('0'));
    }
    // An L of two segments 1-2-3 with the corner at (0, 0) and a separate line 4-5.
    void corner() {
        // Point 2 is the corner of a right angle with legs of length 10, and digit 9 on point 3
        // ends the line. The three records thus form one object.
        point("1", "", -10, 0)->pkode = code('1');
        point("2", "", 0, 0)->pkode = code('1');
        point("3", "", 0, 10)->pkode = code('9');
    }
    punkttype* record(const char* number) {
        // Gives the first record with the number, or null. Tests look records up again through it
        // after the drawing has changed, instead of keeping pointers.
        for (punkttype* p = d.pointHead; p; p = p->next)
            if (p->pktnr == QLatin1String(number)) return p;
        return nullptr;
    }
};

TEST_F(ConstructionDialogs, EachFunctionSetsItsCaptionAndControls) {
    // One form goes through all the functions, so each row also shows that the settings of the row
    // before it are undone.
    TKonsPktForm f(host);
    struct Case {
        ConstructionKind kind;
        const char* caption;
        bool newPoint, angles, parallels, modify, shorter1, shorter2, gem;
    };
    const Case cases[] = {
        {ConstructionKind::LineLine, "Skæring: linie/linie", true, false, true, false, false, false, false},
        {ConstructionKind::Extend1, "Forlæng til skæring 1", true, false, true, false, true, false, false},
        {ConstructionKind::Extend2, "Forlæng til skæring 2", true, false, true, false, true, true, false},
        {ConstructionKind::LineAngle, "Vinkel mellem 2 linier", false, true, false, false, false, false,
         false},
        {ConstructionKind::CornerArc, "Hjørne Afskæring: Cirkelbue", false, true, false, true, false, false,
         true},
        {ConstructionKind::CornerLine, "Hjørne Afskæring: Linie", false, true, false, true, false, false,
         true},
        {ConstructionKind::ForwardIntersection, "Fremskæring", true, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        f.setFunction(c.kind);
        const QString what = QString::fromUtf8(c.caption);
        EXPECT_EQ(f.windowTitle(), what);
        EXPECT_EQ(int(s.konsFunction), int(c.kind));
        // isHidden is asked instead of isVisible because the form is never shown here, and a child
        // of a window that is not shown counts as not visible whatever its own setting.
        EXPECT_EQ(!f.GroupBox3->isHidden(), c.newPoint) << c.caption;
        EXPECT_EQ(!f.GroupBox4->isHidden(), c.angles) << c.caption;
        EXPECT_EQ(!f.paralEdit1->isHidden(), c.parallels) << c.caption;
        EXPECT_EQ(!f.CheckBox1->isHidden(), c.modify) << c.caption;
        EXPECT_EQ(!f.CheckBox2->isHidden(), c.shorter1) << c.caption;
        EXPECT_EQ(!f.CheckBox3->isHidden(), c.shorter2) << c.caption;
        // Without any picks only the two corner functions offer the button; the others have to
        // compute something first.
        EXPECT_EQ(f.Button1->isEnabled(), c.gem) << c.caption;
    }
    // The captions inside the form are checked by switching back and forth, which also covers the
    // return from special texts to the ordinary "1. linie".
    f.setFunction(ConstructionKind::ForwardIntersection);
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("1. opstilling"));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Vinkel"));
    EXPECT_TRUE(f.PngSpeedButton1->isHidden());
    f.setFunction(ConstructionKind::CornerArc);
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Radius:"));
    EXPECT_EQ(f.VinkelEdit1->text(), QStringLiteral("1.0"));
    f.setFunction(ConstructionKind::LineLine);
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("1. linie"));
    EXPECT_EQ(host.function, QStringLiteral("Skæring: linie/linie"));
}

TEST_F(ConstructionDialogs, TwoLinePicksProposeTheIntersectionAndGemStoresIt) {
    punkttype* a = point("1", "", 0, 0);
    punkttype* b = point("2", "", 10, 0);
    punkttype* c = point("3", "", 5, -5);
    punkttype* e = point("4", "", 5, 5);
    TKonsPktForm f(host);
    f.setFunction(ConstructionKind::LineLine);
    f.show();
    ASSERT_EQ(host.states.back(), std::pair(13, 1));
    // Typed before the picks, so that the offset is already there when the second line completes
    // the input.
    f.paralEdit1->setText(QStringLiteral("1"));
    f.linePicked(1, a, b);
    EXPECT_EQ(host.prompts.back(), QStringLiteral("Udpeg 2. linie"));
    f.linePicked(2, c, e);
    EXPECT_EQ(f.PnXEdit->text(), QStringLiteral("5.000"));
    EXPECT_EQ(f.PnYEdit->text(), QStringLiteral("1.000"));
    // The four points were created without a height, so the new point gets none and the field
    // shows dashes.
    EXPECT_EQ(f.PnZEdit->text(), QString(12, QLatin1Char('-')));
    // The proposed number follows the last point of the drawing, which is 4.
    EXPECT_EQ(f.PnPnrEdit->text(), QStringLiteral("5"));
    ASSERT_TRUE(f.Button1->isEnabled());
    f.Button1Click();
    punkttype* n = d.pointTail;
    EXPECT_EQ(n->pktnr, QStringLiteral("5"));
    EXPECT_NEAR(n->xp, 5, 1e-9);
    EXPECT_NEAR(n->yp, 1, 1e-12);
    // A whole list is compared, so a second undo copy for the same store would fail here.
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Skæring: linie/linie")});
    EXPECT_EQ(f.PnPnrEdit->text(), QStringLiteral("6")); // the next "&Gem" stores the next point
    EXPECT_FALSE(fake.redraws.empty());
    // Closed by its frame as by "&Luk": the markers go and the command is no longer running.
    ASSERT_TRUE(host.markerShown[1]);
    f.close();
    EXPECT_FALSE(host.markerShown[1]);
    EXPECT_FALSE(host.inProgress);
}

TEST_F(ConstructionDialogs, TypedCoordinatesInTheProjectsAxisOrder) {
    axes("NE");
    TKonsPktForm f(host);
    f.setFunction(ConstructionKind::LineLine);
    // Display (first, second) under "NE": stored (−first, second).
    const double shown[4][2] = {{0, 0}, {-10, 0}, {-5, -5}, {-5, 5}};
    // Turned into stored coordinates, the shown values are (0, 0), (10, 0), (5, -5) and (5, 5),
    // the same two lines as in the test with picked lines.
    QLineEdit* nr[4] = {f.P1PnrEdit, f.P2PnrEdit, f.P3PnrEdit, f.P4PnrEdit};
    QLineEdit* xs[4] = {f.P1XEdit, f.P2XEdit, f.P3XEdit, f.P4XEdit};
    QLineEdit* ys[4] = {f.P1YEdit, f.P2YEdit, f.P3YEdit, f.P4YEdit};
    for (int i = 0; i < 4; ++i) {
        // P1 to P4 name no points in the drawing; the calculation has to work from the typed
        // coordinates alone.
        nr[i]->setText(QStringLiteral("P%1").arg(i + 1));
        xs[i]->setText(QString::number(shown[i][0]));
        ys[i]->setText(QString::number(shown[i][1]));
    }
    f.paralEdit1->setText(QStringLiteral("1"));
    f.Button3Click();
    EXPECT_TRUE(fake.errors.isEmpty()) << fake.errors.join(QLatin1Char('|')).toStdString();
    // The stored result is (5, 1), and the first axis is negated for display, giving -5.000. Both
    // forms are checked, so a sign lost in one direction cannot hide behind the other.
    EXPECT_EQ(f.PnXEdit->text(), QStringLiteral("-5.000"));
    EXPECT_EQ(f.PnYEdit->text(), QStringLiteral("1.000"));
    EXPECT_NEAR(s.konsResultX, 5, 1e-12);
    EXPECT_NEAR(s.konsResultY, 1, 1e-12);
}

TEST_F(ConstructionDialogs, ParallelLinesGiveAnErrorAndNothingToStore) {
    // The lines lie along y = 0 and y = 5 and never meet.
    punkttype* a = point("1", "", 0, 0);
    punkttype* b = point("2", "", 10, 0);
    punkttype* c = point("3", "", 0, 5);
    punkttype* e = point("4", "", 10, 5);
    TKonsPktForm f(host);
    f.setFunction(ConstructionKind::LineLine);
    f.linePicked(1, a, b);
    f.linePicked(2, c, e);
    // The complete list is compared, so the error must be reported once and not once for each
    // pick.
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Fejl i beregning")});
    EXPECT_FALSE(f.Button1->isEnabled());
    // Empty number fields.
    f.P1PnrEdit->clear();
    f.Button3Click();
    EXPECT_EQ(fake.errors.back(), QStringLiteral("Udpeg først udgangs-punkter"));
}

TEST_F(ConstructionDialogs, AFreePickForgetsTheEarlierPointSoNothingElseMoves) {
    punkttype* a = point("1", "", 0, 0);
    punkttype* b = point("2", "", 10, 0);
    punkttype* c = point("3", "", 14, -5);
    punkttype* e = point("4", "", 14, 5);
    TKonsPktForm f(host);
    f.setFunction(ConstructionKind::Extend1);
    f.linePicked(1, a, b);
    f.linePicked(2, c, e);
    ASSERT_TRUE(f.Button1->isEnabled());
    // Point 2 picked again at a free position beside the old point.
    f.pickPoint(2);
    // The null record marks a free position: the form names the point P2 itself, and the link to
    // the old record has to go.
    f.pointPicked(10, 0.5, undefReal, nullptr);
    EXPECT_EQ(f.P2PnrEdit->text(), QStringLiteral("P2"));
    EXPECT_FALSE(s.konsPoints[2].link.isSet());
    f.Button3Click();
    f.Button1Click();
    EXPECT_EQ(fake.errors.back(), linkMissingMessage);
    // No undo copy was made either, so the refusal comes before the drawing is touched.
    EXPECT_TRUE(fake.undoLabels.isEmpty());
    // Compared exactly, because the point must not have been written at all, not even with a
    // nearly equal value.
    EXPECT_EQ(b->xp, 10);
    EXPECT_EQ(b->yp, 0);
    // A typed number that names no point does the same.
    f.linePicked(1, a, b);
    f.linePicked(2, c, e);
    // The link is dropped as soon as the text changes, without any button being pressed.
    f.P2PnrEdit->setText(QStringLiteral("99"));
    EXPECT_FALSE(s.konsPoints[2].link.isSet());
    // Picked again: point 2 moves onto the intersection (14, 0).
    f.linePicked(1, a, b);
    f.linePicked(2, c, e);
    f.Button1Click();
    // With both lines picked again the links are set anew, and only the far end of the first line
    // moves.
    EXPECT_NEAR(b->xp, 14, 1e-9);
    EXPECT_NEAR(b->yp, 0, 1e-9);
    EXPECT_EQ(a->xp, 0);
}

TEST_F(ConstructionDialogs, LinksDoNotOutliveTheDrawing) {
    corner();
    TKonsPktForm f(host);
    f.setFunction(ConstructionKind::CornerArc);
    // With this box ticked the store would change the picked line itself, so it depends on the
    // links to the old records.
    f.CheckBox1->setChecked(true);
    f.linePicked(1, record("1"), record("2"));
    f.linePicked(2, record("3"), record("2"));
    // Another drawing (or an undo) replaces every record.
    resetDrawing();
    // The new records have the same numbers, but point 2 lies at y = 1. If a link were found again
    // by number alone, the store would go through and change this drawing.
    point("1", "", -10, 0);
    point("2", "", 0, 1);
    point("3", "", 0, 10);
    f.Button1Click();
    EXPECT_EQ(fake.errors.back(), linkMissingMessage);
    // Neither a new record nor a moved one: the numbers are unchanged, and point 2 is still at y =
    // 1.
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(record("2")->yp, 1);
}

TEST_F(ConstructionDialogs, CornerArcAsANewObjectAndBuiltIntoTheLine) {
    corner();
    TKonsPktForm f(host);
    f.setFunction(ConstructionKind::CornerArc);
    // In a right angle the arc touches the legs at the radius from the corner, here at (-2, 0) and
    // (0, 2), with its centre at (-2, 2).
    f.VinkelEdit1->setText(QStringLiteral("2"));
    f.linePicked(1, record("1"), record("2"));
    f.linePicked(2, record("3"), record("2"));
    f.Button1Click();
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3", "4", "5", "6"}));
    // The first three records belong to the picked line. The new object has two points with digit
    // 3 and ends with digit 9.
    EXPECT_EQ(codes().mid(3),
              QStringList({MakePktnr(QStringLiteral("100"), QLatin1Char('3'), QLatin1Char('0')),
                           MakePktnr(QStringLiteral("100"), QLatin1Char('3'), QLatin1Char('0')),
                           MakePktnr(QStringLiteral("100"), QLatin1Char('9'), QLatin1Char('0'))}));
    // The middle of the arc lies from the centre towards the corner: -2 + 2 × cos 45° = -0.586,
    // and 2 - 1.414 = 0.586 for y.
    EXPECT_NEAR(record("5")->xp, -0.586, 0.0005);
    EXPECT_NEAR(record("5")->yp, 0.586, 0.0005);
    EXPECT_EQ(fake.resultHeadings.back(), QStringLiteral("Hjørne Afskæring: Cirkelbue"));

    // With "Modif. objekt" the corner of the line itself is rounded.
    f.CheckBox1->setChecked(true);
    // The first store added a separate object, so the line still has its sharp corner and can be
    // picked again.
    f.linePicked(1, record("1"), record("2"));
    f.linePicked(2, record("3"), record("2"));
    f.Button1Click();
    // Point 2 moves to the first touching point, and two records with suffixes are inserted before
    // point 3. Only the first five numbers are compared, because the separate arc from above
    // follows them.
    EXPECT_EQ(numbers().mid(0, 5), QStringList({"1", "2", "2.1", "2.2", "3"}));
    EXPECT_NEAR(record("2")->xp, -2, 1e-9);
    EXPECT_NEAR(record("2.2")->yp, 2, 1e-9);

    // A radius that is not a number is asked for; cancelling stores nothing.
    const int before = int(points().size());
    f.CheckBox1->setChecked(false);
    f.VinkelEdit1->setText(QStringLiteral("x"));
    f.Button1Click();
    EXPECT_EQ(fake.prompts.back(), QStringLiteral(" Radius : "));
    EXPECT_EQ(int(points().size()), before);
}

TEST_F(ConstructionDialogs, AngleBetweenTwoLines) {
    point("1", "", 0, 0);
    // Point 3 lies on point 1, and point 4 is 10 away in the direction of 45°.
    point("2", "", 10, 0);
    point("3", "", 0, 0);
    point("4", "", 10 * std::cos(std::numbers::pi / 4), 10 * std::sin(std::numbers::pi / 4));
    TKonsPktForm f(host);
    f.setFunction(ConstructionKind::LineAngle);
    f.linePicked(1, record("1"), record("2"));
    // The second line was created last, so it is found at the tail of the list and the record
    // before it.
    f.linePicked(2, d.pointTail->prev, d.pointTail);
    // Angles are in gon, with 400 to the full circle, so 45° reads 50.
    EXPECT_EQ(f.VinkelEdit1->text(), QStringLiteral("50.0000"));
    EXPECT_TRUE(fake.resultLines.contains(QStringLiteral("Vinkel = 50.0000")));
    // An angle gives no point, so there is nothing to store.
    EXPECT_FALSE(f.Button1->isEnabled());
}

TEST_F(ConstructionDialogs, CircleIntersectionFromTypedPointsAndMeasures) {
    point("1", "", 0, 0, 2);
    point("2", "", 10, 0, 2);
    TaddPktFrm f(host);
    f.setFunction(ConstructionKind::CircleCircle);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cirkelskæring"));
    f.show();
    EXPECT_EQ(host.states.back(), std::pair(12, 15));
    EXPECT_FALSE(f.Button1->isEnabled());
    f.P1PnrEdit->setText(QStringLiteral("1"));
    f.P2PnrEdit->setText(QStringLiteral("2"));
    // Two circles meet in two points, and the mouse position below the line decides for the lower
    // one. It has to be set before the measures are typed, because typing them already computes
    // the point.
    host.mouse = {6, -3};
    f.P1AEdit->setText(QStringLiteral("6.5"));
    f.P2AEdit->setText(QStringLiteral("6.5"));
    EXPECT_EQ(f.PnXEdit->text(), QStringLiteral("5.000"));
    // Half the distance is 5, so y is sqrt(6.5² - 5²) = sqrt(17.25) = 4.153, with the minus sign
    // from the mouse side.
    EXPECT_EQ(f.PnYEdit->text(), QStringLiteral("-4.153"));
    EXPECT_TRUE(f.Button1->isEnabled());
    // A measure that is no number: dashes, and nothing to store.
    f.P2AEdit->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.PnXEdit->text(), QString(12, QLatin1Char('-')));
    EXPECT_FALSE(f.Button1->isEnabled());
    f.Button1Click(); // as if pressed all the same
    EXPECT_EQ(points().size(), 2u);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
    // Circles that do not meet: no point, and the old one is not offered for storing.
    f.P2AEdit->setText(QStringLiteral("6.5"));
    ASSERT_TRUE(f.Button1->isEnabled());
    // 6.5 + 3.4 = 9.9 is just less than the distance of 10 between the centres.
    f.P2AEdit->setText(QStringLiteral("3.4"));
    EXPECT_FALSE(f.Button1->isEnabled());
}

TEST_F(ConstructionDialogs, ANumberStoredTwiceGetsASuffix) {
    point("1", "", 0, 0);
    point("2", "", 10, 0);
    TaddPktFrm f(host);
    f.setFunction(ConstructionKind::Orthogonal);
    f.show();
    f.P1PnrEdit->setText(QStringLiteral("1"));
    f.P2PnrEdit->setText(QStringLiteral("2"));
    // Three along the line from point 1 and two to its side, with the sign choosing the side,
    // gives (3, -2).
    f.P1AEdit->setText(QStringLiteral("3"));
    f.P2AEdit->setText(QStringLiteral("-2"));
    EXPECT_EQ(f.PnYEdit->text(), QStringLiteral("-2.000"));
    for (const char* expected : {"17", "17.1"}) {
        // Typed again in each round, so that the second store meets the number left by the first
        // and has to become 17.1.
        f.PnPnrEdit->setText(QStringLiteral("17"));
        ASSERT_TRUE(f.Button1->isEnabled()) << expected;
        f.Button1Click();
        EXPECT_EQ(d.pointTail->pktnr, QLatin1String(expected));
        // The suffix changes the number only; the second point lies at the same place as the
        // first.
        EXPECT_NEAR(d.pointTail->xp, 3, 1e-9);
        EXPECT_NEAR(d.pointTail->yp, -2, 1e-9);
    }
    EXPECT_EQ(fake.resultHeadings, QStringList({"Ortogonal konstruktion", "Ortogonal konstruktion"}));
    EXPECT_TRUE(fake.resultLines.contains(QStringLiteral("Fodp. = 3.000")));
}

TEST_F(ConstructionDialogs, PickedNewPointFillsTheMeasures) {
    axes("NE");
    punkttype* a = point("1", "", 0, 0);
    punkttype* b = point("2", "", 10, 0);
    TaddPktFrm f(host);
    f.setFunction(ConstructionKind::Polar);
    f.show();
    f.pointPicked(0, 0, undefReal, a);
    EXPECT_EQ(host.prompts.back(), QStringLiteral("Udpeg 2. punkt"));
    f.pointPicked(10, 0, undefReal, b);
    EXPECT_EQ(host.prompts.back(), QStringLiteral("Udpeg nyt punkt"));
    // The third pick is the new point itself, so the form works backwards here and fills in
    // distance and angle from the position.
    f.pointPicked(0, 5, undefReal, nullptr);
    EXPECT_EQ(f.P1AEdit->text(), QStringLiteral("5.000"));
    // The new point lies at a right angle to the line from point 1 to point 2, which is 100 gon.
    EXPECT_EQ(f.P2AEdit->text(), QStringLiteral("100.0000"));
    EXPECT_TRUE(f.Button1->isEnabled());
    f.Button1Click();
    // Storing computes the position again from the two measures, so this checks the way there and
    // back.
    EXPECT_NEAR(d.pointTail->xp, 0, 1e-9);
    EXPECT_NEAR(d.pointTail->yp, 5, 1e-9);
}

TEST_F(ConstructionDialogs, TrilaterationChoosesBySecondPointAndRefusesWithoutASolution) {
    point("1", "", 0, 0, 0);
    point("2", "", 10, 0, 0);
    point("3", "", 0, 10, 0);
    // The first three spheres meet at (5, 5, 5) and (5, 5, -5), since 25 + 25 + 25 = 75. Point 4
    // at z = -9 is 4 away from the lower one and 14 from the upper one, so the typed 4 selects z =
    // -5.
    point("4", "", 5, 5, -9);
    TaddPkt4Frm f(host);
    f.start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Trilateration"));
    f.show();
    for (int i = 1; i <= 4; ++i)
        f.pnrEdits[std::size_t(i)]->setText(QString::number(i));
    const QString r = QString::number(std::sqrt(75.0), 'f', 6);
    for (int i = 1; i <= 4; ++i)
        f.distanceEdits[std::size_t(i)]->setText(i < 4 ? r : QStringLiteral("4"));
    f.P1AEditChange();
    EXPECT_EQ(f.PnXEdit->text(), QStringLiteral("5.000"));
    EXPECT_EQ(f.PnZEdit->text(), QStringLiteral("-5.000"));
    ASSERT_TRUE(f.Button1->isEnabled());
    f.Button1Click();
    EXPECT_EQ(d.pointTail->pktnr, QStringLiteral("5"));
    // The tolerance is wider than elsewhere because the distances were typed with six decimals.
    EXPECT_NEAR(d.pointTail->zp, -5, 1e-3);
    EXPECT_EQ(f.PnPnrEdit->text(), QStringLiteral("6"));
    // An existing number is refused.
    f.PnPnrEdit->setText(QStringLiteral("5"));
    // Computes the point again so that there is something to store; the refusal then comes from
    // the number alone.
    f.P1AEditChange();
    f.Button1Click();
    EXPECT_EQ(fake.errors.back(), QStringLiteral("Punktnr 5 findes allerede. Indtast et nyt"));
    // Four reference points and the one stored above.
    EXPECT_EQ(points().size(), 5u);
    // Spheres that do not meet.
    for (int i = 1; i <= 3; ++i)
        f.distanceEdits[std::size_t(i)]->setText(QStringLiteral("1"));
    f.P1AEditChange();
    EXPECT_EQ(fake.errors.back(), QStringLiteral("Ingen skæring fundet"));
    EXPECT_FALSE(f.Button1->isEnabled());
    // A reference number that names no point blanks the new point.
    f.pnrEdits[1]->setText(QStringLiteral("77"));
    EXPECT_EQ(f.PnXEdit->text(), QString(12, QLatin1Char('-')));
    EXPECT_FALSE(f.Button1->isEnabled());
}

TEST_F(ConstructionDialogs, PickedNewPointOfTheTrilaterationShowsItsDistances) {
    TaddPkt4Frm f(host);
    f.start();
    f.show();
    const double at[4][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 10}};
    // No records are given, so all four reference points are free positions and get names such as
    // P3.
    for (int i = 1; i <= 4; ++i)
        f.pointPicked(i, at[i - 1][0], at[i - 1][1], at[i - 1][2], nullptr);
    EXPECT_EQ(host.states.back(), std::pair(14, 4));
    EXPECT_EQ(f.pnrEdits[3]->text(), QStringLiteral("P3"));
    // Moves the pick on from the fourth reference point to the new point; the fifth pick below
    // depends on it.
    f.Button3Click();
    EXPECT_EQ(host.states.back(), std::pair(14, 5));
    f.pointPicked(5, 5, 5, 5, nullptr);
    // The new point (5, 5, 5) is sqrt(75) = 8.660 from the first reference point and straight
    // below the fourth at z = 10, which is 5 away.
    EXPECT_EQ(f.distanceEdits[1]->text(), QString::number(std::sqrt(75.0), 'f', 3));
    EXPECT_EQ(f.distanceEdits[4]->text(), QStringLiteral("5.000"));
    // The fields hold rounded distances. With 8.660 the height becomes sqrt(8.660² - 50) = 4.9996,
    // which still shows as 5.000.
    f.P1AEditChange();
    EXPECT_EQ(f.PnZEdit->text(), QStringLiteral("5.000"));
}

TEST_F(ConstructionDialogs, RadiusWindowFinishesTheCircleFromTheTypedRadius) {
    s.konsPoints[1] = {100, 200, 3, {}};
    // The window takes the undo label from the running function, as the check further down shows.
    host.function = QStringLiteral("Cirkel centrum/radius");
    TradFrm f(host);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Radius"));
    // Stands for the radius that follows the mouse; the typed value afterwards replaces it.
    f.setLiveRadius(7.25);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("7.250"));
    f.Edit1->setText(QStringLiteral("5"));
    f.Button1Click();
    // The second point is placed at the radius from the centre (100, 200) along x, which gives
    // (105, 200).
    EXPECT_NEAR(s.konsPoints[2].x, 105, 1e-9);
    EXPECT_EQ(s.konsPoints[2].y, 200);
    EXPECT_EQ(host.circles, 1);
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Cirkel centrum/radius")});
    EXPECT_EQ(host.states.back(), std::pair(9999, 0));
    // Empty, not a number, negative and zero: in each case no circle is drawn and no undo copy is
    // made, so both counts stay at the one valid store.
    for (const char* bad : {"", "abc", "-2", "0"}) {
        f.Edit1->setText(QString::fromLatin1(bad));
        f.Button1Click();
    }
    EXPECT_EQ(host.circles, 1);
    EXPECT_EQ(fake.undoLabels.size(), 1);
}

TEST_F(ConstructionDialogs, DistanceWindowPagesAndDimensionSettings) {
    TafstFrm f(host);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Afstand"));
    QStringList pages;
    for (int i = 0; i < f.PageControl1->count(); ++i)
        pages << f.PageControl1->tabText(i);
    EXPECT_EQ(pages, QStringList({"2D", "3D", "Sand", "Ellip"}));
    // Left-over text and another page are set up first, so that the checks after show prove it
    // resets them.
    f.Edit1->setText(QStringLiteral("50.000"));
    f.Memo1->appendPlainText(QStringLiteral("1 - 2"));
    f.PageControl1->setCurrentIndex(2);
    f.show();
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);
    // The button for the dimension settings follows the checkbox in both states.
    EXPECT_FALSE(f.Button2->isEnabled());
    f.CheckBox1->setChecked(true);
    EXPECT_TRUE(f.Button2->isEnabled());
    f.Button1Click();
    EXPECT_EQ(host.restarts, 1);
    EXPECT_FALSE(host.inProgress);

    // "&OK" with a length that does not read keeps the length and takes the rest.
    host.dims.dimArrowLength = 2.5;
    host.dims.dimArrowWidth = 0.8;
    // Queued before the button is pressed, because Button2Click does not return until the dialog
    // has closed. The cast is not checked, so it relies on this button opening a TdimenF.
    whenModal([](QWidget* w) {
        auto* dialog = static_cast<TdimenF*>(w);
        EXPECT_EQ(dialog->lengthEdit->text(), QStringLiteral("2.500"));
        dialog->lengthEdit->setText(QStringLiteral("abc"));
        dialog->widthEdit->setText(QStringLiteral("1.2"));
        dialog->doubleBox->setChecked(true);
        dialog->accept();
    });
    f.Button2Click();
    // Compared exactly: the value must be the old one and not one read back from the rounded text.
    EXPECT_EQ(host.dims.dimArrowLength, 2.5);
    EXPECT_NEAR(host.dims.dimArrowWidth, 1.2, 1e-9);
    EXPECT_TRUE(host.dims.dimDoubleArrow);
    // "&Afbryd" changes nothing.
    whenModal([](QWidget* w) {
        auto* dialog = static_cast<TdimenF*>(w);
        dialog->widthEdit->setText(QStringLiteral("9"));
        dialog->parallelBox->setChecked(true);
        dialog->reject();
    });
    // The dialog opens a second time with the width changed above, so 1.2 shows that the typed 9
    // was dropped.
    f.Button2Click();
    EXPECT_NEAR(host.dims.dimArrowWidth, 1.2, 1e-9);
    EXPECT_FALSE(host.dims.dimParallel);
}

} // namespace
} // namespace kvp::test
