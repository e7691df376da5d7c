// The main window's selection commands by window, line and polygon, the transforms of the
// selection and the object editing commands, offscreen: clicks on the map, the drawing saved
// and read back, and the undo copy each change takes.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/geometry/angle_units.h"
#include "editor/dialogs/codechoicedialog.h"
#include "editor/dialogs/groupdialog.h"
#include "editor/dialogs/projectiondialog.h"
#include "editor/dialogs/radiodialog.h"
#include "editor/dialogs/selectionmethodwindow.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"
#include "platform/messages.h"
#include "platform/tests/spatialsql.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class SelectionEditing : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .scriptedMessages = true}; }
    void prepare(DrawingState& d) override {
        d.noTextConfirm = true;
        d.snapToPoints = d.snapToLines = false;
        d.undoEnabled = true;
        currentView(d) = view_type{0, 0, 100, 100, 0};
        presenter.clear();
    }
    punkttype* add(const char* number, const char* base, int digit, double x, double y, double z = undefReal) {
        return addPoint(number, base, digit, x, y, z);
    }
    void redraw() {
        form->plotpunkter(0);
        drawing().drawingChanged = false;
    }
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

// "Rotér &3D" with both axis clicks on one spot: "Punkter er sammenfaldende", the selection
// stays where it was and the command ends.
TEST_F(SelectionEditing, Rotate3DWithCoincidingAxisPointsChangesNothing) {
    DrawingState& d = drawing();
    punkttype* p = add("1", "800", 0, 60, 50, 2);
    p->selected = true;
    d.selCount = 1;
    redraw();
    presenter.answerText(QStringLiteral("100"));
    form->Rotr3D1Click();
    ASSERT_EQ(form->machine.State, 949);
    click(30, 30);
    click(30, 30);
    EXPECT_EQ(form->machine.State, 100);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Punkter er sammenfaldende"));
    EXPECT_EQ(p->xp, 60);
    EXPECT_EQ(p->yp, 50);
    EXPECT_EQ(p->zp, 2);
}

// "&Indtast" after the first angle point of "&Rotér": the typed angle (project unit) turns the
// selection about the centre, and the command ends.
TEST_F(SelectionEditing, RotatingTheSelectionByATypedAngle) {
    DrawingState& d = drawing();
    punkttype* p = add("1", "800", 0, 60, 50);
    p->selected = true;
    d.selCount = 1;
    redraw();
    form->Rotr1Click();
    click(50, 50);
    click(80, 50);
    ASSERT_EQ(form->firstWindowPoint, 0);
    const QPointF c = onCanvas(50, 50);
    const double turn = AngleToRad(50);
    presenter.answerText(QStringLiteral("50"));
    form->Indtast1Click();
    EXPECT_EQ(form->machine.State, 100);
    const double rx = 60 - c.x(), ry = 50 - c.y();
    EXPECT_NEAR(p->xp, c.x() + rx * std::cos(turn) - ry * std::sin(turn), 1e-9);
    EXPECT_NEAR(p->yp, c.y() + rx * std::sin(turn) + ry * std::cos(turn), 1e-9);
}

// "&Ny objektkode" with "Gruppe l&ås": a pick on one object of a group recodes every point of
// the group, each keeping its geometry digit; an object outside the group keeps its code.
TEST_F(SelectionEditing, NewObjectCodeWithGroupLockRecodesTheWholeGroup) {
    const std::vector<punkttype*> grouped = {add("1", "700", 1, 10, 10), add("2", "700", 9, 30, 10),
                                             add("3", "700", 1, 10, 60), add("4", "700", 8, 30, 60)};
    for (punkttype* p : grouped)
        p->grp = 5;
    punkttype* outside = add("5", "700", 1, 60, 80);
    add("6", "700", 9, 90, 80);
    redraw();
    form->setGroupLock(true);
    QString chosen;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TSelKodeFrm*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Indtast objekt-kode: "));
        ASSERT_GT(dialog->ComboBox1->count(), 1);
        dialog->ComboBox1->setCurrentIndex(1);
        dialog->okButton->click();
    });
    form->Nyobjektkode1Click();
    ASSERT_EQ(form->machine.State, 940);
    chosen = form->chosenObjectCode;
    ASSERT_NE(chosen, QStringLiteral("700"));
    click(20, 10);
    const QStringList digits{"1", "9", "1", "8"};
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        const CodeSuffix parts = SplitPktnrSuffix(grouped[i]->pkode);
        EXPECT_EQ(PktnrBase(grouped[i]->pkode), PktnrBase(chosen)) << i;
        EXPECT_EQ(QString(parts.geometry), digits[qsizetype(i)]) << i;
    }
    EXPECT_EQ(PktnrBase(outside->pkode), QStringLiteral("700"));
    form->setGroupLock(false);
}

// "Ny &gruppe": the dialog proposes one above the largest group; a pick moves the picked
// object into it, and with "Gruppe l&ås" every point of the picked point's group.
TEST_F(SelectionEditing, NewGroupForAPickedObjectAndWithTheLockForItsGroup) {
    DrawingState& d = drawing();
    punkttype* a1 = add("1", "700", 1, 10, 10);
    punkttype* a2 = add("2", "700", 9, 30, 10);
    punkttype* b1 = add("3", "700", 1, 10, 60);
    punkttype* b2 = add("4", "700", 9, 30, 60);
    punkttype* c1 = add("5", "700", 1, 60, 80);
    punkttype* c2 = add("6", "700", 9, 90, 80);
    for (punkttype* p : {a1, a2, b1, b2})
        p->grp = 3;
    c1->grp = c2->grp = 7;
    redraw();
    QString proposed;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TselGrpF*>(modal);
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->ComboBox1->currentText();
        dialog->okButton->click();
    });
    form->Nygruppe1Click();
    EXPECT_EQ(proposed, QStringLiteral("       8"));
    ASSERT_EQ(form->machine.State, 953);
    click(75, 80);
    EXPECT_EQ(c1->grp, 8);
    EXPECT_EQ(c2->grp, 8);
    EXPECT_EQ(a1->grp, 3);
    EXPECT_TRUE(d.drawingChanged);
    // With the lock, a pick on object a takes b, of the same group, along.
    form->machine.InfoState();
    form->setGroupLock(true);
    onNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<TselGrpF*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->ComboBox1->setEditText(QStringLiteral("12"));
        dialog->okButton->click();
    });
    form->Nygruppe1Click();
    click(20, 10);
    for (const punkttype* p : {a1, a2, b1, b2})
        EXPECT_EQ(p->grp, 12) << p->pktnr.toStdString();
    EXPECT_EQ(c1->grp, 8);
    form->setGroupLock(false);
    // A cancelled dialog starts nothing.
    form->machine.InfoState();
    onNextModal([](QWidget* modal) { modal->close(); });
    form->Nygruppe1Click();
    EXPECT_EQ(form->machine.State, 100);
}

// "Op&del flade" through its command: a 20 x 10 rectangle divided by the known area 50 from
// its long lower side gets a dividing line 2.5 above that side, across the whole rectangle.
TEST_F(SelectionEditing, DividingARectangleByAKnownArea) {
    add("1", "700", 1, 40, 40);
    add("2", "700", 1, 60, 40);
    add("3", "700", 1, 60, 50);
    add("4", "700", 1, 40, 50);
    add("5", "700", 8, 40, 40);
    redraw();
    form->Opdelflade1Click();
    ASSERT_EQ(form->machine.State, 913);
    onNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<TradioFrm*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setItemIndex(0); // "Kendt areal"
        dialog->okButton->click();
    });
    presenter.answerText(QStringLiteral("50"));
    click(50, 40);
    const Saved s = saveAndRead();
    ASSERT_EQ(s.numbers.size(), 7);
    const auto& e1 = s.positions[5];
    const auto& e2 = s.positions[6];
    EXPECT_EQ(s.digits.mid(5), (QStringList{"1", "9"}));
    EXPECT_NEAR(e1[1], 42.5, 1e-3);
    EXPECT_NEAR(e2[1], 42.5, 1e-3);
    EXPECT_NEAR(std::fabs(e1[0] - e2[0]), 20, 1e-3);
    EXPECT_NEAR(std::min(e1[0], e2[0]), 40, 1e-3);
}

// "Vælg i polygon (given)" with "Indenfor": the points selected are those GEOS's ST_Within
// finds in the same polygon.
TEST_F(SelectionEditing, PolygonSelectionAgreesWithStWithin) {
    const double ring[][2] = {{20, 20}, {80, 25}, {70, 80}, {45, 50}, {25, 75}, {20, 20}};
    for (int i = 0; i < 6; ++i)
        add(QByteArray::number(i + 1).constData(), "700", i == 5 ? 8 : 1, ring[i][0], ring[i][1]);
    QStringList wkt;
    for (const auto& v : ring)
        wkt << QStringLiteral("%1 %2").arg(v[0]).arg(v[1]);
    const QString polygon = QStringLiteral("GeomFromText('POLYGON((%1))')").arg(wkt.join(u','));
    QStringList cases;
    int number = 100;
    for (double x = 10; x <= 90; x += 7.3)
        for (double y = 10; y <= 90; y += 6.1) {
            const QString n = QString::number(number++);
            add(n.toLatin1().constData(), "800", 0, x, y);
            cases << QStringLiteral("SELECT '%1' AS n, MakePoint(%2, %3) AS g").arg(n).arg(x).arg(y);
        }
    const auto within = test::spatialSql(QStringLiteral("WITH pts AS (") + cases.join(QStringLiteral(" UNION ALL ")) +
                                         QStringLiteral(") SELECT group_concat(n, ' ') AS v0 FROM pts WHERE ST_Within(g, ") +
                                         polygon + u')');
    if (!within) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    redraw();
    onNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<TradioFrm*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setItemIndex(1); // "Indenfor"
        dialog->okButton->click();
    });
    form->Vlgipolygongiven1Click();
    ASSERT_EQ(form->machine.State, 916);
    click(50, 22.5);
    QStringList selected;
    for (const QString& n : selectedNumbers())
        if (n.toInt() >= 100) selected << n;
    EXPECT_FALSE(selected.isEmpty());
    QStringList expected = within->value(0).split(u' ', Qt::SkipEmptyParts);
    selected.sort();
    expected.sort();
    EXPECT_EQ(selected, expected);
}

// The window selection's pieces through the command: the parts of a polyline kept inside the
// window equal GEOS's ST_Intersection of the same line and window.
TEST_F(SelectionEditing, WindowPiecesAgreeWithStIntersection) {
    DrawingState& d = drawing();
    redraw();
    const QPoint c1(300, 200), c2(600, 450);
    const QPointF w1 = screenToWorldSnap(d, c1.x(), c1.y()), w2 = screenToWorldSnap(d, c2.x(), c2.y());
    const double left = std::min(w1.x(), w2.x()), right = std::max(w1.x(), w2.x());
    const double bottom = std::min(w1.y(), w2.y()), top = std::max(w1.y(), w2.y());
    const double w = right - left, h = top - bottom;
    // In at the left, out at the top, in again at the top and out at the right.
    const double line[][2] = {{left - 0.3 * w, bottom + 0.2 * h}, {left + 0.3 * w, bottom + 0.6 * h},
                              {left + 0.4 * w, top + 0.5 * h},    {left + 0.6 * w, bottom + 0.5 * h},
                              {right + 0.2 * w, bottom + 0.3 * h}};
    QStringList lineWkt;
    for (int i = 0; i < 5; ++i) {
        add(QByteArray::number(i + 1).constData(), "700", i == 4 ? 9 : 1, line[i][0], line[i][1]);
        lineWkt << QString::number(line[i][0], 'g', 17) + u' ' + QString::number(line[i][1], 'g', 17);
    }
    const QString window = QStringLiteral("BuildMbr(%1, %2, %3, %4)")
                               .arg(QString::number(left, 'g', 17), QString::number(bottom, 'g', 17),
                                    QString::number(right, 'g', 17), QString::number(top, 'g', 17));
    const auto pieces = test::spatialSql(
        QStringLiteral("SELECT ST_NumGeometries(g) AS v0, ST_Length(g) AS v1, ST_NPoints(g) AS v2 FROM (SELECT "
                       "ST_Intersection(GeomFromText('LINESTRING(%1)'), %2) AS g)")
            .arg(lineWkt.join(u','), window));
    if (!pieces) GTEST_SKIP() << "ogrinfo with SpatiaLite is not available";
    redraw();
    selectInWindow(1, c1, c2);
    // The selected runs: each a piece, summed up in count, length and vertices.
    int runs = 0, vertices = 0;
    double length = 0;
    const punkttype* previous = nullptr;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->selected) {
            ++vertices;
            if (previous && previous->selected && previous->gkod != 9)
                length += std::hypot(p->xp - previous->xp, p->yp - previous->yp);
            else
                ++runs;
        }
        previous = p;
    }
    ASSERT_EQ(pieces->size(), 3);
    EXPECT_EQ(runs, pieces->value(0).toInt());
    EXPECT_NEAR(length, pieces->value(1).toDouble(), 1e-6);
    EXPECT_EQ(vertices, pieces->value(2).toInt());
}

// "Proj. &valgte på linje" with "Flyt valgte": a selected point beside a picked line moves to
// its foot on the line; the command stays for the next line.
TEST_F(SelectionEditing, ProjectingTheSelectionOntoAPickedLine) {
    DrawingState& d = drawing();
    add("1", "700", 1, 20, 30, 0);
    add("2", "700", 9, 80, 30, 0);
    punkttype* p = add("10", "800", 0, 50, 33, 4);
    p->selected = true;
    d.selCount = 1;
    redraw();
    form->Projvalgte1Click();
    ASSERT_EQ(form->machine.State, 502);
    bool defaults = false;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<TprojSelF*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Projicér valgte"));
        defaults = dialog->maxDistanceEdit->text().trimmed() == QStringLiteral("100.000") &&
                   dialog->snapDistanceEdit->text().trimmed() == QStringLiteral("0.100") &&
                   dialog->createButton->isChecked() && dialog->offLineButton->isChecked() &&
                   dialog->plane2DButton->isChecked() && !dialog->connectBox->isChecked();
        dialog->moveButton->click();
        dialog->okButton->click();
    });
    click(35, 30);
    EXPECT_TRUE(defaults);
    EXPECT_NEAR(p->xp, 50, 1e-9);
    EXPECT_NEAR(p->yp, 30, 1e-9);
    EXPECT_EQ(form->machine.State, 502);
    EXPECT_TRUE(d.drawingChanged);
    // Without a selection the command does not start.
    form->machine.InfoState();
    selectAll(d, false);
    presenter.clear();
    form->Projvalgte1Click();
    EXPECT_EQ(form->machine.State, 100);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Der er ikke valgt punkter !"));
}

// "Proj valgte til flade (3D)": a selected point lands on the plane of the picked object's first
// three points, straight across it (the move is parallel to the plane's normal).
TEST_F(SelectionEditing, ProjectingTheSelectionOntoThePlaneOfAPickedObject) {
    DrawingState& d = drawing();
    // The plane z = x / 10 + 1, drawn as a triangle.
    add("1", "700", 1, 20, 20, 3);
    add("2", "700", 1, 80, 20, 9);
    add("3", "700", 1, 50, 80, 6);
    add("4", "700", 8, 20, 20, 3);
    punkttype* p = add("10", "800", 0, 40, 60, 0);
    p->selected = true;
    d.selCount = 1;
    redraw();
    form->ProjvalgtetilPlan3D1Click();
    ASSERT_EQ(form->machine.State, 1509);
    click(50, 20);
    EXPECT_EQ(form->machine.State, 100);
    // The plane's normal is (1, 0, -10): the foot is (40, 60, 0) + t (1, 0, -10) with
    // -10 t = (40 + t) / 10 + 1.
    const double t = -50.0 / 101;
    EXPECT_NEAR(p->xp, 40 + t, 1e-9);
    EXPECT_NEAR(p->yp, 60, 1e-9);
    EXPECT_NEAR(p->zp, -10 * t, 1e-9);
    EXPECT_NEAR(p->zp, p->xp / 10 + 1, 1e-9);
}


// "Luk &huller": the selection is cleared, then the end and the next start of every gap below
// the typed distance are selected and counted.
TEST_F(SelectionEditing, CloseHolesSelectsTheEndsOfSmallGaps) {
    DrawingState& d = drawing();
    add("1", "700", 1, 10, 10);
    add("2", "700", 9, 30, 10);
    add("3", "700", 1, 30.05, 10);
    add("4", "700", 9, 50, 10);
    add("5", "700", 1, 51, 10); // a gap of 1
    add("6", "700", 9, 70, 10);
    punkttype* old = add("7", "800", 0, 80, 80);
    old->selected = true;
    d.selCount = 1;
    redraw();
    presenter.answerText(QStringLiteral("0.1"));
    form->Lukhuller1Click();
    EXPECT_EQ(selectedNumbers(), (QStringList{"2", "3"}));
    EXPECT_EQ(d.selCount, 2);
    EXPECT_NEAR(d.snapDistance, 0.1, 1e-12);
    QStringList texts;
    for (const auto& shown : presenter.shown())
        texts << shown.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("2 punkter valgt"))) << texts.join(u'|').toStdString();
}

} // namespace
} // namespace kvp
