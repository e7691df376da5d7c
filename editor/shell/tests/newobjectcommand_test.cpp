// Drawing new objects by clicks and by typed values, without a window: the geometry digits of
// each kind, the numbering of new points, Afbryd and Slet sidste, the Ctrl axis lock, the
// right-angle lock, the insertion of a point into a line, and the typed entries under each
// axis order (confirming the pre-filled values places the point under the pointer).
#include "editor/shell/newobjectcommand.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/commandmachine.h"
#include "editor/shell/typedentry.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cmath>

namespace kvp {
namespace {

// Confirms the typed-value dialog as it comes, or with the values of `answer`; records what
// it showed.
class ScriptedFeedback : public DrawingFeedback {
  public:
    // Notes the pre-filled values before `answer` overwrites them, so `shown` holds what the
    // command offered. The values are overwritten even when `confirm` is false, so a cancelled
    // entry also shows that the command leaves them unused.
    bool askValues(const QString& caption, const std::array<QString, 3>& labels,
                   std::array<double, 3>& values) override {
        captions << caption;
        shownLabels = labels;
        shown = values;
        if (answer) values = *answer;
        return confirm;
    }
    bool confirm = true;
    // Empty leaves the values as the command filled them in.
    std::optional<std::array<double, 3>> answer;
    QStringList captions;
    std::array<QString, 3> shownLabels;
    std::array<double, 3> shown{};
};

// Runs the command on a drawing: a test starts a kind, feeds it pixels by click or typed entry,
// and reads the result back from the point list. `machine` tells which step the command waits in:
// 100 as set up before a start, 2 while points are taken, 503 while the line end for an insertion
// is to be picked.
class NewObjects : public test::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // 1 pixel = 0.1 m on a canvas of 800 x 600.
        view(0, 0, 80, 60, 800, 600);
        // With snapping on, a click near an existing point could land on that point instead of at
        // its own pixel.
        d.snapToPoints = false;
        machine.State = 100;
    }

    // The points that are not deleted.
    std::vector<punkttype*> live() const {
        // A removed point can stay in the list with slettet set, so counts and indexes taken from
        // this vector are those of the points still in use.
        std::vector<punkttype*> v;
        for (punkttype* p : points())
            if (p->slettet == 0) v.push_back(p);
        return v;
    }
    QString digits() const {
        QString s;
        for (const punkttype* p : live())
            s += SplitPktnrSuffix(p->pkode).geometry;
        return s;
    }
    QStringList liveNumbers() const {
        QStringList n;
        for (const punkttype* p : live())
            n << p->pktnr;
        return n;
    }
    // Gives the expected world position of a pixel under the current view, so it has to be called
    // before the view or the drawing is replaced.
    QPointF at(QPoint pixel) const { return screenToWorldSnap(d, pixel.x(), pixel.y()); }
    void clicks(std::initializer_list<QPoint> pixels, bool ctrl = false) {
        for (QPoint p : pixels)
            c.click(p, true, ctrl);
    }

    CommandMachine machine;
    ScriptedFeedback feedback;
    // Declared after `machine` and `feedback` because members are built in declaration order and
    // the command is handed both.
    NewObjectCommand c{machine, d, &feedback};
};

// `clicks` tells how many of the test's pixels are used, from the first on, and `finish` whether
// the object is then ended by hand. Kinds with a fixed number of points end by themselves at the
// last click, so finishing them earlier cancels them.
struct KindCase {
    const char* name;
    DrawCommand command;
    int clicks;
    bool finish;
    const char* digits;
};

TEST_F(NewObjects, EachKindGivesItsGeometryDigits) {
    // Points and clicks can differ in number: an area of 4 clicks gets a fifth, closing point
    // (11118), a split sequence of 3 clicks repeats its middle one (1919), and a rotated point
    // uses 2 clicks for 1 point. An object ended with too few points leaves nothing, hence the
    // empty strings.
    const KindCase cases[] = {
        {"points", DrawCommand::Point, 3, false, "000"},
        {"line", DrawCommand::Line, 2, false, "19"},
        {"line sequence", DrawCommand::LineSequence, 3, true, "119"},
        {"split sequence", DrawCommand::SplitSequence, 3, true, "1919"},
        {"spline", DrawCommand::Spline, 3, true, "229"},
        {"area", DrawCommand::Area, 4, true, "11118"},
        {"circle", DrawCommand::Circle, 3, false, "338"},
        {"arc", DrawCommand::Arc, 3, false, "339"},
        {"circle cancelled after two", DrawCommand::Circle, 2, true, ""},
        {"area cancelled after two", DrawCommand::Area, 2, true, ""},
        {"line cancelled after one", DrawCommand::Line, 1, true, ""},
        {"arrow with its closed head", DrawCommand::Arrow, 2, false, "19118"},
        {"rotated point", DrawCommand::RotatedPoint, 2, false, "0"},
    };
    const QPoint pixels[] = {{100, 100}, {300, 120}, {320, 300}, {150, 350}, {60, 200}};
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case begins with an empty drawing and the same view and state, so its result does
        // not depend on the case before it.
        resetDrawing();
        view(0, 0, 80, 60, 800, 600);
        d.snapToPoints = false;
        machine.State = 100;
        machine.CommandRunning = false;
        c.start(k.command);
        ASSERT_EQ(machine.State, 2);
        for (int i = 0; i < k.clicks; ++i)
            c.click(pixels[i], true, false);
        if (k.finish) c.finish();
        EXPECT_EQ(digits(), QString::fromLatin1(k.digits));
        // The editor waits for the next object of the same kind.
        EXPECT_EQ(machine.State, 2);
        // The counter belongs to the object in hand, so it is back at zero although a finished
        // object's points remain in the drawing.
        EXPECT_EQ(machine.PointsTaken, 0);
        EXPECT_FALSE(machine.CommandRunning);
    }
}

TEST_F(NewObjects, AreaClosesAtItsFirstPointAndSplitSequenceRepeatsItsJoints) {
    const QPoint p1(100, 100), p2(300, 120), p3(320, 300);
    c.start(DrawCommand::Area);
    clicks({p1, p2, p3});
    c.finish();
    std::vector<punkttype*> v = live();
    ASSERT_EQ(v.size(), 4u);
    // Compared exactly: the closing point must carry the very coordinates of the first point, not
    // nearly equal ones.
    EXPECT_EQ(v[3]->xp, v[0]->xp);
    EXPECT_EQ(v[3]->yp, v[0]->yp);
    // The closing point has a number of its own.
    EXPECT_EQ(liveNumbers(), (QStringList{"1", "2", "3", "4"}));
    // One label for four points: the whole area is recorded as a single undo entry.
    EXPECT_EQ(fake.undoLabels, QStringList{"Flade"});

    resetDrawing();
    view(0, 0, 80, 60, 800, 600);
    d.snapToPoints = false;
    c.start(DrawCommand::SplitSequence);
    clicks({p1, p2, p3});
    c.finish();
    v = live();
    ASSERT_EQ(v.size(), 4u);
    // Three clicks make two separate lines, p1 to p2 and p2 to p3, so p2 is expected twice.
    const QPointF expected[] = {at(p1), at(p2), at(p2), at(p3)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i]->xp, expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(v[i]->yp, expected[i].y(), 1e-9) << i;
    }
    EXPECT_EQ(digits(), QStringLiteral("1919"));
    // The two points at p2 share a position but not a number; a shared number would leave fewer
    // than 4 entries here.
    QStringList n = liveNumbers();
    n.removeDuplicates();
    EXPECT_EQ(n.size(), 4);
}

TEST_F(NewObjects, NewPointsNumberOnFromTheLastPointAndNeverRepeatANumber) {
    struct Case {
        const char* name;
        std::vector<const char*> existing; // in list order, the last is the tail
        // The number the first new point must get. The tail's number is counted up, 17 giving 18;
        // when 18 is taken, .1 is appended to it. A number ending in a letter gets .1 at once, so
        // 12A with 12A.1 taken leads to 12A.1.1.
        const char* first;
    } cases[] = {
        {"empty drawing", {}, "1"},
        {"after 17", {"17"}, "18"},
        {"after 17 with 18 taken", {"18", "17"}, "18.1"},
        {"after 12A with 12A.1 taken", {"12A.1", "12A"}, "12A.1.1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetDrawing();
        view(0, 0, 80, 60, 800, 600);
        d.snapToPoints = false;
        machine.CommandRunning = false;
        for (const char* n : k.existing)
            point(n, "1000", 5, 5);
        c.start(DrawCommand::Line);
        clicks({{100, 100}, {200, 200}});
        const std::vector<punkttype*> v = live();
        ASSERT_EQ(v.size(), k.existing.size() + 2);
        // New points are appended to the list, so the line's first point stands right after the
        // existing ones.
        EXPECT_EQ(v[k.existing.size()]->pktnr, QString::fromLatin1(k.first));
        // A typed point is numbered as a clicked one.
        c.start(DrawCommand::Point);
        enterTypedPoint(c, {300, 300});
        QStringList all = numbers();
        // removeDuplicates returns how many entries it took out, so 0 means that all numbers
        // differ.
        EXPECT_EQ(all.removeDuplicates(), 0) << all.join(u' ').toStdString();
    }
}

TEST_F(NewObjects, CtrlPutsAClickWithin39PixelsOnTheLastPointsColumnOrRow) {
    // The second click is measured from the first at (100, 100). At x = 139 it is 39 pixels off
    // and takes the first point's column; at x = 140 it is 40 off and stays free. Upwards the same
    // limit lies between y = 61 and y = 60.
    struct Case {
        QPoint second;
        bool sameColumn, sameRow;
    } cases[] = {
        {{139, 300}, true, false},
        {{140, 300}, false, false},
        {{300, 61}, false, true},
        {{300, 60}, false, false},
    };
    for (const Case& k : cases) {
        resetDrawing();
        view(0, 0, 80, 60, 800, 600);
        d.snapToPoints = false;
        machine.CommandRunning = false;
        c.start(DrawCommand::Line);
        c.click({100, 100}, true, true);
        c.click(k.second, true, true);
        const std::vector<punkttype*> v = live();
        ASSERT_EQ(v.size(), 2u);
        // Exact equality is meant: a locked coordinate is taken over from the last point, while an
        // unlocked one in these cases is at least 4 m away.
        EXPECT_EQ(v[1]->xp == v[0]->xp, k.sameColumn) << k.second.x();
        EXPECT_EQ(v[1]->yp == v[0]->yp, k.sameRow) << k.second.y();
    }
}

TEST_F(NewObjects, RightAngleLockBuildsSquareCornersAndRefusesAnOddArea) {
    machine.rightAngleLock = true;
    c.start(DrawCommand::Area);
    // The first side runs along pixel row 500. The third click lies 200 pixels, or 20 m, from that
    // row and 30 pixels to the side of the second corner; the lock drops the sideways part, so the
    // second side is 20 m long and square to the first.
    clicks({{100, 500}, {400, 500}, {430, 300}});
    std::vector<punkttype*> v = live();
    ASSERT_EQ(v.size(), 3u);
    // The third corner leaves the second square to the first side, as far as the click lay
    // from that side's line.
    const double ax = v[1]->xp - v[0]->xp, ay = v[1]->yp - v[0]->yp;
    const double bx = v[2]->xp - v[1]->xp, by = v[2]->yp - v[1]->yp;
    EXPECT_NEAR(ax * bx + ay * by, 0, 1e-9);
    EXPECT_NEAR(std::hypot(bx, by), std::fabs(at({430, 300}).y() - at({400, 500}).y()), 1e-9);

    clicks({{150, 250}, {120, 240}});
    c.finish();
    // Sides that turn a right angle at each corner alternate between two directions, so five
    // corners cannot close. The refusal keeps all five points and the drawing state, and the user
    // can go on clicking.
    EXPECT_EQ(fake.errors, QStringList{"Flade kan ikke lukkes - udpeg næste punkt..."});
    EXPECT_EQ(machine.PointsTaken, 5);
    EXPECT_EQ(machine.State, 2);

    // Six corners close: the last one is replaced by the foot from the first corner.
    c.click({110, 260}, true, false);
    c.finish();
    v = live();
    // Six clicks give six points here, not seven as in an unlocked area: the closing point takes
    // the place of the sixth corner instead of being added on top of the first.
    EXPECT_EQ(digits(), QStringLiteral("111118"));
    const punkttype* closing = v.back();
    const punkttype* before = v[v.size() - 2];
    const double cx = closing->xp - before->xp, cy = closing->yp - before->yp;
    const double fx = v[0]->xp - closing->xp, fy = v[0]->yp - closing->yp;
    // A zero product means that the last side and the closing side meet at a right angle.
    EXPECT_NEAR(cx * fx + cy * fy, 0, 1e-6);
}

TEST_F(NewObjects, DeleteLastTakesBackOnePointAndKeepsTheObjectGoing) {
    c.start(DrawCommand::Area);
    clicks({{100, 100}, {300, 100}, {300, 300}});
    c.deleteLast();
    EXPECT_EQ(machine.PointsTaken, 2);
    EXPECT_EQ(live().size(), 2u);
    c.click({200, 400}, true, false);
    c.finish();
    const std::vector<punkttype*> v = live();
    // Three corners and the closing point. The corner taken back has left no trace, and the click
    // after it stands in its place as the third point.
    EXPECT_EQ(digits(), QStringLiteral("1118"));
    EXPECT_NEAR(v[2]->yp, at({200, 400}).y(), 1e-9);
}

TEST_F(NewObjects, AnInsertedPointTakesTheEndOfTheLineOnlyWhenItIsPlaced) {
    // The line has code 200 while the active code is 100, so the checks at the end can tell which
    // code the new point took and whether the active one was put back.
    punkttype* a = point("1", "", 10, 50);
    punkttype* b = point("2", "", 30, 50);
    const QString lineEnd = MakePktnr(QStringLiteral("200"), QLatin1Char('9'), QLatin1Char('0'));
    a->pkode = MakePktnr(QStringLiteral("200"), QLatin1Char('1'), QLatin1Char('0'));
    b->pkode = lineEnd;
    const QPoint endPixel = worldToScreen(d, b->xp, b->yp);
    c.startInsert();
    EXPECT_EQ(machine.State, 503);
    c.insertPick(endPixel);
    ASSERT_EQ(machine.State, 2);
    EXPECT_EQ(machine.new_type, kindInsertPoint);
    // Cancelled before the point is placed: the line is as it was, the active code too.
    c.finish();
    EXPECT_EQ(b->pkode, lineEnd);
    EXPECT_EQ(d.activeCode, QStringLiteral("100"));

    c.startInsert();
    c.insertPick(endPixel);
    c.click({500, 100}, true, false);
    // Back to picking rather than to placing: each inserted point needs a line end of its own.
    EXPECT_EQ(machine.State, 503);
    const std::vector<punkttype*> v = live();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], a);
    EXPECT_EQ(v[1], b);
    // The picked end has changed from 9 to 1, since the line now goes on to the new point, which
    // carries the 9.
    EXPECT_EQ(digits(), QStringLiteral("119"));
    EXPECT_EQ(PktnrBase(v[2]->pkode), QStringLiteral("200"));
    EXPECT_EQ(v[2]->pktnr, QStringLiteral("3"));
    EXPECT_EQ(d.activeCode, QStringLiteral("100"));
}

TEST_F(NewObjects, ReplacedListsLeaveNoReferenceBehind) {
    point("1", "", 10, 50)->pkode = MakePktnr(QStringLiteral("200"), QLatin1Char('1'), QLatin1Char('0'));
    punkttype* b = point("2", "", 30, 50);
    b->pkode = MakePktnr(QStringLiteral("200"), QLatin1Char('9'), QLatin1Char('0'));
    c.startInsert();
    c.insertPick(worldToScreen(d, b->xp, b->yp));
    ASSERT_EQ(machine.State, 2);
    // As after undo or opening another catalogue: the picked point is gone.
    c.forgetReferences();
    // The references are dropped before the lists are replaced; in the other order they would for
    // a while point at records that no longer belong to the drawing.
    resetDrawing();
    view(0, 0, 80, 60, 800, 600);
    EXPECT_EQ(machine.State, 503);
    EXPECT_EQ(c.insertPicked, nullptr);
    EXPECT_EQ(c.insertAfter, nullptr);
    EXPECT_TRUE(c.objectRecords.empty());
    c.insertPick({400, 300}); // nothing there: nothing happens
    EXPECT_EQ(machine.State, 503);
}

TEST_F(NewObjects, ConfirmingThePrefilledValuesPlacesThePointUnderThePointer) {
    const QPoint pointer(420, 170);
    for (const char* order : {"NE", "EN", "NW"}) {
        // `feedback.answer` is empty here, so the dialog returns what it was given. The pointer is
        // turned into offsets or angle and distance and back again, and the two conversions must
        // cancel out under each axis order, both with one point placed and with two, where a
        // previous segment exists.
        for (const RelativeEntry entry : {RelativeEntry::Offsets, RelativeEntry::AngleDistance}) {
            for (int placed : {1, 2}) {
                SCOPED_TRACE(std::string(order) + " entry " + std::to_string(int(entry)) + " after " +
                             std::to_string(placed));
                resetDrawing();
                axes(order);
                view(0, 0, 80, 60, 800, 600);
                d.snapToPoints = false;
                machine.CommandRunning = false;
                c.start(DrawCommand::LineSequence);
                c.click({100, 100}, true, false);
                if (placed == 2) c.click({200, 300}, true, false);
                enterRelativePoint(c, entry, pointer);
                const std::vector<punkttype*> v = live();
                ASSERT_EQ(int(v.size()), placed + 1);
                EXPECT_NEAR(v.back()->xp, at(pointer).x(), 1e-6);
                EXPECT_NEAR(v.back()->yp, at(pointer).y(), 1e-6);
            }
        }
        // The first point of an object has nothing to be relative to, so it is typed as plain
        // coordinates.
        resetDrawing();
        axes(order);
        view(0, 0, 80, 60, 800, 600);
        c.start(DrawCommand::Line);
        enterTypedPoint(c, pointer);
        ASSERT_EQ(live().size(), 1u);
        EXPECT_NEAR(live().back()->xp, at(pointer).x(), 1e-9) << order;
        EXPECT_NEAR(live().back()->yp, at(pointer).y(), 1e-9) << order;
    }
}

TEST_F(NewObjects, TypedCoordinatesAreShownInTheAxisOrder) {
    axes("NE");
    view(-80, 0, 0, 60, 800, 600); // xp is the negated easting
    c.start(DrawCommand::Line);
    feedback.answer = std::array<double, 3>{6100000.0, 500000.0, 12.5}; // northing, easting, height
    enterTypedPoint(c, {10, 10});
    ASSERT_EQ(live().size(), 1u);
    EXPECT_EQ(feedback.captions, QStringList{"Indtast"});
    // `shown` was noted before the answer replaced the values, so these are the coordinates of the
    // pointer: the northing is yp as it is, the easting is xp with its sign turned.
    EXPECT_NEAR(feedback.shown[0], at({10, 10}).y(), 1e-9);
    EXPECT_NEAR(feedback.shown[1], -at({10, 10}).x(), 1e-9);
    // Typed values reach the point exactly, without a detour through pixels, which are 0.1 m apart
    // in this view.
    EXPECT_EQ(live()[0]->yp, 6100000.0);
    EXPECT_EQ(live()[0]->xp, -500000.0);
    EXPECT_EQ(live()[0]->zp, 12.5);

    // A second typed point ends the line as by clicks; a cancelled dialog changes nothing.
    feedback.answer = std::array<double, 3>{6100010.0, 500000.0, 12.5};
    feedback.confirm = false;
    enterTypedPoint(c, {20, 20});
    EXPECT_EQ(live().size(), 1u);
    EXPECT_EQ(machine.PointsTaken, 1);
    feedback.confirm = true;
    enterTypedPoint(c, {20, 20});
    EXPECT_EQ(digits(), QStringLiteral("19"));
    EXPECT_EQ(machine.PointsTaken, 0);
}

TEST_F(NewObjects, TypedEntryOutsideDrawingIsRefused) {
    // No start has been called, so there is no object for a typed point to belong to: the entry
    // reports an error and adds nothing.
    machine.State = 100;
    enterTypedPoint(c, {10, 10});
    EXPECT_EQ(fake.errors, QStringList{"Indtastning ikke understøttet"});
    EXPECT_TRUE(live().empty());
}

TEST_F(NewObjects, TheDateOriginIsTodayAsDatePrintsIt) {
    // The system's own date program supplies the expected text, so the format is checked against a
    // source outside the editor. Its output ends in a newline, which trimmed() removes.
    QProcess date;
    date.start(QStringLiteral("date"), {QStringLiteral("+%Y.%m.%d")});
    ASSERT_TRUE(date.waitForFinished(5000));
    const QString today = QString::fromLatin1(date.readAllStandardOutput()).trimmed();
    d.originMode = 2;
    c.start(DrawCommand::Point);
    c.click({100, 100}, true, false);
    // Typed and clicked points must get the same origin, so one of each is placed.
    enterTypedPoint(c, {200, 100});
    ASSERT_EQ(live().size(), 2u);
    EXPECT_EQ(live()[0]->oprind, today);
    EXPECT_EQ(live()[1]->oprind, today);
}

} // namespace
} // namespace kvp
