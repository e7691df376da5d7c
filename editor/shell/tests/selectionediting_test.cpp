// The main window's selection commands by window, line and polygon, the transforms of the
// selection and the object editing commands, offscreen: clicks on the map, the drawing saved
// and read back, and the undo copy each change takes.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/geometry/angle_units.h"
#include "editor/dialogs/selectionmethodwindow.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QAbstractButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class SelectionEditing : public ::testing::Test {
  protected:
    void SetUp() override {
        loadProject(copyDemo(project));
        form = std::make_unique<TMavMainForm>();
        form->resize(900, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(QString());
        form->mavKeys.autoAccept = true;
        DrawingState& d = drawing();
        d.noTextConfirm = true;
        d.snapToPoints = d.snapToLines = false;
        d.undoEnabled = true;
        currentView(d) = view_type{0, 0, 100, 100, 0};
        presenter.clear();
    }
    void TearDown() override {
        drawing().drawingChanged = false;
        form->close();
        form.reset();
    }
    punkttype* add(const char* number, const char* base, int digit, double x, double y, double z = undefReal) {
        DrawingState& d = drawing();
        d.curPktnr = QString::fromLatin1(number);
        d.curPkode = MakePktnr(QString::fromLatin1(base), QChar(u'0' + digit), u'0');
        d.curX = x;
        d.curY = y;
        d.curZ = z;
        punkttype* after = d.pointTail;
        punkttype* p = newPoint(d, after);
        p->gkod = digit;
        p->vis = p->scaleOK = true;
        return p;
    }
    void redraw() {
        form->plotpunkter(0);
        drawing().drawingChanged = false;
    }
    void clickPixel(QPoint at) { QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, at); }
    void click(double x, double y) { clickPixel(worldToScreen(drawing(), x, y)); }
    // Where a click at (x, y) lands on the canvas.
    QPointF onCanvas(double x, double y) {
        const QPoint s = worldToScreen(drawing(), x, y);
        return screenToWorld(drawing(), s.x(), s.y());
    }
    struct Saved {
        QStringList numbers, digits;
        std::vector<std::array<double, 3>> positions;
        std::vector<double> textRotations;
    };
    Saved saveAndRead() {
        DrawingState& d = drawing();
        d.drawingFileName = project.path() + QStringLiteral("/edited.pkt");
        EXPECT_TRUE(form->saveDrawing(saveToDrawingFile));
        DrawingState back;
        back.loadFileName = d.drawingFileName;
        EXPECT_TRUE(get_data(back, false, catalogueList, false));
        Saved s;
        for (const punkttype* p = back.pointHead; p; p = p->next) {
            s.numbers << p->pktnr.trimmed();
            s.digits << QString(SplitPktnrSuffix(p->pkode).geometry);
            s.positions.push_back({p->xp, p->yp, p->zp});
        }
        for (const txt_type* t = back.textHead; t; t = t->next)
            s.textRotations.push_back(t->rot);
        return s;
    }
    QStringList selectedNumbers() const {
        QStringList out;
        for (const punkttype* p = drawing().pointHead; p; p = p->next)
            if (p->selected) out << p->pktnr.trimmed();
        return out;
    }
    // The window selection by two corners with the method entry of "Udvælg-metode".
    void selectInWindow(int method, QPoint corner1, QPoint corner2) {
        form->Vlgivindue1Click();
        ASSERT_TRUE(form->selectionMethodForm->isVisible());
        form->selectionMethodForm->RadioGroup1->button(method)->click();
        clickPixel(corner1);
        clickPixel(corner2);
        EXPECT_FALSE(form->selectionMethodForm->isVisible());
        EXPECT_EQ(form->machine.State, 100);
    }

    QTemporaryDir project;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    std::unique_ptr<TMavMainForm> form;
};

// "Indenfor": a point on the window's edge stays unselected, one inside is selected, and a
// segment that crosses the window with both ends outside is cut at both borders (four new
// points), the piece inside selected; the cut is undone by one undo.
TEST_F(SelectionEditing, WindowSelectionInsideCutsCrossingSegmentsAtBothBorders) {
    DrawingState& d = drawing();
    redraw();
    const QPoint c1(300, 200), c2(600, 450);
    // The window is made of the corners as the grid-snapping conversion gives them.
    const QPointF w1 = screenToWorldSnap(d, c1.x(), c1.y()), w2 = screenToWorldSnap(d, c2.x(), c2.y());
    const double left = std::min(w1.x(), w2.x()), right = std::max(w1.x(), w2.x());
    const double mid = (w1.y() + w2.y()) / 2;
    add("1", "700", 1, left - 10, mid);
    add("2", "700", 9, right + 10, mid);
    add("100", "800", 0, (left + right) / 2, mid + 1);
    add("200", "800", 0, w1.x(), mid - 1); // on the window's edge
    redraw();
    selectInWindow(1, c1, c2);
    EXPECT_TRUE(d.drawingChanged);
    const Saved s = saveAndRead();
    ASSERT_EQ(s.numbers.size(), 8);
    EXPECT_EQ(s.digits.mid(0, 6), (QStringList{"1", "9", "1", "9", "1", "9"}));
    // The line runs from left to right: cut at the left border, then at the right one.
    EXPECT_NEAR(s.positions[1][0], left, 1e-3); // the catalogue keeps three decimals
    EXPECT_NEAR(s.positions[3][0], right, 1e-3);
    QStringList selected = selectedNumbers();
    EXPECT_EQ(selected.size(), 3) << selected.join(u' ').toStdString(); // the inner piece and point 100
    EXPECT_TRUE(selected.contains(QStringLiteral("100")));
    EXPECT_FALSE(selected.contains(QStringLiteral("200")));
    presenter.answer(platform::Button::Yes);
    form->Undo2Click();
    int count = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        ++count;
    EXPECT_EQ(count, 4);
}

// "Helt indenfor": an object with one point outside the window ends wholly unselected, one
// wholly inside stays selected.
TEST_F(SelectionEditing, WindowSelectionWhollyInsideDropsObjectsReachingOut) {
    add("1", "700", 1, 40, 40);
    add("2", "700", 9, 60, 40);
    add("3", "700", 1, 40, 60);
    add("4", "700", 9, 95, 60);
    redraw();
    selectInWindow(2, worldToScreen(drawing(), 30, 30), worldToScreen(drawing(), 70, 70));
    EXPECT_EQ(selectedNumbers(), (QStringList{"1", "2"}));
    EXPECT_FALSE(drawing().drawingChanged);
}

// "Vælg langs linje (given)" with "Indtast max. afstand" 1: a point 0.99 from the line is
// selected, one 1.01 away is not.
TEST_F(SelectionEditing, SelectAlongALineTakesPointsWithinTheTypedDistance) {
    add("1", "700", 1, 20, 50, 0);
    add("2", "700", 9, 80, 50, 0);
    add("3", "800", 0, 50, 50.99, 0);
    add("4", "800", 0, 50, 49.01, 0);
    add("5", "800", 0, 60, 51.01, 0);
    redraw();
    form->Vlglangslinjegiven1Click();
    EXPECT_EQ(form->machine.State, 512);
    presenter.answer(platform::Button::No).answerText(QStringLiteral("1"));
    click(20, 50);
    const QStringList selected = selectedNumbers();
    EXPECT_TRUE(selected.contains(QStringLiteral("3")));
    EXPECT_TRUE(selected.contains(QStringLiteral("4")));
    EXPECT_FALSE(selected.contains(QStringLiteral("5")));
}

// Reversing a line 1-1-1-9 gives the opposite order with the digits 1, 1, 1, 9; undo brings
// the old order back.
TEST_F(SelectionEditing, ReversingALineKeepsItsStartAndEndDigits) {
    add("1", "700", 1, 10, 10);
    add("2", "700", 1, 20, 10);
    add("3", "700", 1, 30, 10);
    add("4", "700", 9, 40, 10);
    redraw();
    form->Vendlinieflge1Click();
    click(20, 10);
    EXPECT_TRUE(drawing().drawingChanged);
    const Saved s = saveAndRead();
    EXPECT_EQ(s.numbers, (QStringList{"4", "3", "2", "1"}));
    EXPECT_EQ(s.digits, (QStringList{"1", "1", "1", "9"}));
    form->machine.InfoState();
    presenter.answer(platform::Button::Yes);
    form->Undo2Click();
    EXPECT_EQ(drawing().pointHead->pktnr.trimmed(), QStringLiteral("1"));
}

// "Spl&it" of the selection: a four-point polyline becomes three two-point lines.
TEST_F(SelectionEditing, SplittingAFourPointPolylineGivesThreeTwoPointLines) {
    for (punkttype* p : {add("1", "700", 1, 10, 10), add("2", "700", 1, 20, 10), add("3", "700", 1, 30, 20),
                         add("4", "700", 9, 40, 20)}) {
        p->selected = true;
        ++drawing().selCount;
    }
    redraw();
    form->Split1Click();
    const Saved s = saveAndRead();
    EXPECT_EQ(s.numbers, (QStringList{"1", "2", "2", "3", "3", "4"}));
    EXPECT_EQ(s.digits, (QStringList{"1", "9", "1", "9", "1", "9"}));
}

// "Flyt øverst": the selected record moves to the end of the list, its content kept.
TEST_F(SelectionEditing, MoveToTopKeepsTheRecordsContent) {
    punkttype* p = add("7", "800", 0, 11.5, 22.25, 3.125);
    p->oprind = QStringLiteral("GPS");
    add("8", "800", 0, 40, 40);
    p->selected = true;
    drawing().selCount = 1;
    redraw();
    form->Flytverst1Click();
    const punkttype* last = drawing().pointTail;
    EXPECT_EQ(last->pktnr.trimmed(), QStringLiteral("7"));
    EXPECT_EQ(last->oprind.trimmed(), QStringLiteral("GPS"));
    EXPECT_EQ(last->xp, 11.5);
    EXPECT_EQ(last->yp, 22.25);
    EXPECT_EQ(last->zp, 3.125);
    EXPECT_FALSE(last->selected);
    EXPECT_EQ(drawing().pointHead->pktnr.trimmed(), QStringLiteral("8"));
}

// "&Rotér": centre, then angle points along +x and +y: the selection turns by a right angle
// about the centre and a selected text's rotation goes the other way.
TEST_F(SelectionEditing, RotatingTheSelectionTurnsAboutThePickedCentre) {
    DrawingState& d = drawing();
    punkttype* p = add("1", "800", 0, 60, 50, 2);
    p->selected = true;
    d.curText.txt = QStringLiteral("Hus");
    d.curText.pkode = QStringLiteral("90200");
    d.curText.xp = 50;
    d.curText.yp = 40;
    d.curText.rot = 10;
    txt_type* t = newText(d);
    t->scaleOK = t->vis = t->selected = true;
    d.selCount = 2;
    redraw();
    form->Rotr1Click();
    ASSERT_EQ(form->machine.State, 501);
    click(50, 50);
    click(80, 50);
    click(50, 80);
    EXPECT_EQ(form->machine.State, 100);
    const QPointF c = onCanvas(50, 50), a1 = onCanvas(80, 50), a2 = onCanvas(50, 80);
    const double turn = std::atan2(a2.y() - c.y(), a2.x() - c.x()) - std::atan2(a1.y() - c.y(), a1.x() - c.x());
    const Saved s = saveAndRead();
    const double rx = 60 - c.x(), ry = 50 - c.y();
    EXPECT_NEAR(s.positions[0][0], c.x() + rx * std::cos(turn) - ry * std::sin(turn), 1e-3);
    EXPECT_NEAR(s.positions[0][1], c.y() + rx * std::sin(turn) + ry * std::cos(turn), 1e-3);
    EXPECT_NEAR(s.positions[0][2], 2, 1e-9);
    EXPECT_NEAR(std::remainder(t->rot - (10 - RadToAngle(turn)), 400), 0, 1e-3);
}

// "&Flyt" and "&Kopiér " of the selection: the offset between the two clicks; the copy is
// appended and takes the selection, the original stays.
TEST_F(SelectionEditing, MovingAndCopyingTheSelectionByTwoClicks) {
    DrawingState& d = drawing();
    punkttype* p = add("1", "800", 0, 20, 20);
    add("2", "800", 0, 90, 90);
    p->selected = true;
    d.selCount = 1;
    redraw();
    const QPointF from = onCanvas(10, 10), to = onCanvas(40, 30);
    form->Flyt2Click();
    click(10, 10);
    click(40, 30);
    EXPECT_NEAR(p->xp, 20 + to.x() - from.x(), 1e-9);
    EXPECT_NEAR(p->yp, 20 + to.y() - from.y(), 1e-9);
    EXPECT_TRUE(d.drawingChanged);
    form->machine.InfoState();
    form->Kopir1Click();
    click(10, 10);
    click(40, 30);
    const Saved s = saveAndRead();
    ASSERT_EQ(s.numbers, (QStringList{"1", "2", "1"}));
    EXPECT_NEAR(s.positions[2][0], p->xp + to.x() - from.x(), 1e-3);
    EXPECT_FALSE(p->selected);
    EXPECT_TRUE(d.pointTail->selected);
    // Without a selection both refuse.
    form->machine.InfoState();
    selectAll(d, false);
    presenter.clear();
    form->Flyt2Click();
    EXPECT_EQ(form->machine.State, 100);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Der er ikke valgt punkter !"));
}

} // namespace
} // namespace kvp
