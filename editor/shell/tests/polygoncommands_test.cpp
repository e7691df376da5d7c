// The area and polygon commands of the main window: the operation between two picked objects
// (state 932), the polygon window's code picks, and the filling of the selected areas, which a
// cancelled question leaves untouched.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "editor/calc/matrixform.h"
#include "editor/calc/polygonform.h"
#include "editor/calc/polyoprform.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {
// Runs menu commands against a real main window and judges them by what they leave in the drawing.
// Where new points are expected, a test remembers the tail of the point list, triggers the action
// and reads what follows that tail, so earlier points stay out of the result. Picks are clicks at
// map positions, followed through the machine's state and step. Answers must be in place before
// the trigger: a zero timer operates a modal dialog from inside its own event loop, and input
// questions read a prepared list.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

using test::Answers;

class PolygonCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .answeringServices = true}; }
    void prepare(DrawingState& d) override {
        d.snapToPoints = true;
        d.snapToLines = false;
        currentView(d) = view_type{-50, -50, 50, 50, 0};
    }
    // A closed ring of code `code` (its first point repeated with digit 8), shown.
    void ring(const char* code, std::initializer_list<std::pair<double, double>> corners) {
        DrawingState& d = drawing();
        std::vector<std::pair<double, double>> v(corners);
        // Four corners become five points: the last lies on the first and carries digit 8, the
        // others digit 1, so the ring reads 11118.
        v.push_back(v.front());
        for (std::size_t i = 0; i < v.size(); ++i) {
            d.curPktnr = QStringLiteral("P%1").arg(++number);
            d.curPkode = MakePktnr(QString::fromLatin1(code), QLatin1Char(i + 1 < v.size() ? '1' : '8'), u'0');
            d.curX = v[i].first;
            d.curY = v[i].second;
            d.curZ = undefReal;
            d.curGrp = 0;
            // The tail is read again for each point, so the points stand in corner order at the
            // end of the list.
            punkttype* after = d.pointTail;
            punkttype* p = newPoint(d, after);
            p->vis = p->scaleOK = true;
            if (p->codeTableIdx >= 0 && p->codeTableIdx < codeTableRows)
                suite().codeTable[std::size_t(p->codeTableIdx)].snapActive = 1;
        }
    }
    // Looks two levels down, in the submenus of the menu bar's menus. Both texts must match
    // exactly, ampersands included; without a match the result is null, which the callers assert
    // against before triggering.
    QAction* entry(const QString& menu, const QString& text) {
        for (QAction* top : form->menuBar()->actions())
            if (top->menu())
                for (QAction* sub : top->menu()->actions())
                    if (sub->menu() && sub->text() == menu)
                        for (QAction* a : sub->menu()->actions())
                            if (a->text() == text) return a;
        return nullptr;
    }
    // Joins the geometry digits of the points behind the given one, in list order. The given point
    // must be non-null and still in the list; if nothing was appended the result is empty.
    QString digitsAfter(const punkttype* tail) const {
        QString s;
        for (const punkttype* p = tail->next; p; p = p->next)
            s += QString::number(p->gkod);
        return s;
    }

    // Counts on across all rings and lines of one test, so two objects do not share a point
    // number.
    int number = 0;
};

// The squares overlap between (5, 5) and (10, 10), so the common area has four corners and comes
// out as five points. The digits also tell the operations apart: the union of these squares has
// eight corners and would give a longer string.
TEST_F(PolygonCommands, PickedObjectsGiveTheChosenOperation) {
    DrawingState& d = drawing();
    ring("8100", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ring("8200", {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    form->plotpunkter(0);
    punkttype* tail = d.pointTail;
    QAction* pick = entry(QStringLiteral("&Polygon operationer"), QStringLiteral("Valg ved &Udpeg"));
    ASSERT_TRUE(pick);
    // Queued before the trigger, because the modal chooser blocks there until it is closed; the
    // timer fires inside the chooser's event loop.
    QTimer::singleShot(0, [] {
        auto* chooser = dynamic_cast<TPolyOprF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Polygon-operationer"));
        chooser->RadioButton2->setChecked(true); // "Fælles"
        chooser->accept();
    });
    pick->trigger();
    EXPECT_EQ(form->machine.State, 932);
    EXPECT_EQ(form->PolygonOperation, 1);
    // Each click lies on an edge of one square and away from the other, so the pick is
    // unambiguous: (10, 3) is below the second square, (15, 12) is to the side of the first.
    click(10, 3); // on the first square's edge
    EXPECT_EQ(form->machine.ClickStep, 2);
    click(15, 12); // on the second square's edge
    EXPECT_EQ(form->machine.ClickStep, 1);
    EXPECT_EQ(digitsAfter(tail), QStringLiteral("11118"));
    // The new area carries the active code, whatever the codes of the two picked squares.
    EXPECT_EQ(PktnrBase(d.pointTail->pkode), d.activeCode);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(PolygonCommands, PolygonWindowTakesTheCodeOfAPickedPoint) {
    DrawingState& d = drawing();
    ring("8200", {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    form->plotpunkter(0);
    QAction* codes = entry(QStringLiteral("&Polygon operationer"), QStringLiteral("Valg ved &Koder"));
    ASSERT_TRUE(codes);
    codes->trigger();
    ASSERT_TRUE(form->polygonFrm1);
    EXPECT_TRUE(form->polygonFrm1->isVisible());
    EXPECT_EQ(form->polygonFrm1->windowTitle(), QStringLiteral("Polygon operationer"));
    form->polygonFrm1->SpeedButton2->click();
    EXPECT_EQ(form->machine.State, 12);
    EXPECT_EQ(form->machine.SubState, 34);
    // A corner of the ring, so there is a point to take the code from.
    click(15, 15);
    EXPECT_EQ(form->polygonFrm1->ComboBox2->currentText(), QStringLiteral("8200"));
    EXPECT_EQ(form->machine.SubState, 34); // the next click may replace it
    (void)d;
}

// A diamond filled on a grid of 2: the twelve grid positions strictly inside (none lies on an
// edge); a cancelled question at either step changes nothing.
TEST_F(PolygonCommands, FillSelectedAreaUnlessAQuestionIsCancelled) {
    DrawingState& d = drawing();
    ring("8100", {{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    // The selection flags are written directly, so the count has to be rebuilt with them: each
    // point is set or cleared and the sum starts at zero.
    d.selCount = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        p->selected = PktnrBase(p->pkode) == QStringLiteral("8100");
        d.selCount += p->selected;
    }
    QAction* fill = entry(QStringLiteral("&Diverse"), QStringLiteral("Udfyld"));
    ASSERT_TRUE(fill);
    punkttype* tail = d.pointTail;
    const int levels = d.undoLevels;
    // The first script cancels the first question, the second answers it and cancels the next one.
    for (const auto& script : {std::vector<QString>{QStringLiteral("<cancel>")},
                               std::vector<QString>{QStringLiteral("10"), QStringLiteral("<cancel>")}}) {
        answers.inputs.assign(script.begin(), script.end());
        // Cleared in each pass, since building the ring or an earlier step may have set it;
        // afterwards it speaks for this trigger alone.
        d.drawingChanged = false;
        fill->trigger();
        EXPECT_EQ(d.pointTail, tail);
        EXPECT_EQ(d.undoLevels, levels);
        EXPECT_FALSE(d.drawingChanged);
    }
    answers.inputs = {QStringLiteral("10"), QStringLiteral("2")};
    fill->trigger();
    int made = 0;
    for (const punkttype* p = tail->next; p; p = p->next) {
        ++made;
        EXPECT_EQ(p->gkod, 0);
        // The diamond is the set of positions whose x and y distances from (5, 5) add up to less
        // than 5; on its edge the sum is exactly 5, so the strict comparison also rejects edge
        // points.
        EXPECT_LT(std::fabs(p->xp - 5) + std::fabs(p->yp - 5), 5);
    }
    // On even coordinates, 2, 4, 6 and 8 in each direction give 16 positions; the four outer ones,
    // such as (2, 2) with 3 + 3 = 6, fall outside, which leaves 12.
    EXPECT_EQ(made, 12);
    EXPECT_TRUE(d.drawingChanged);
}

// A cancelled "Matrix" copies nothing; OK copies the selection to every other grid position.
TEST_F(PolygonCommands, MatrixCopiesOnlyAfterOk) {
    DrawingState& d = drawing();
    ring("8100", {{0, 0}, {1, 0}, {1, 1}});
    d.selCount = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        p->selected = PktnrBase(p->pkode) == QStringLiteral("8100");
        d.selCount += p->selected;
    }
    QAction* matrix = entry(QStringLiteral("&Redigér"), QStringLiteral("Matrix"));
    ASSERT_TRUE(matrix);
    punkttype* tail = d.pointTail;
    const int levels = d.undoLevels;
    d.drawingChanged = false;
    // One timer serves one dialog, so the cancelled and the accepted run each queue their own.
    QTimer::singleShot(0, [] {
        auto* w = dynamic_cast<TMatrixF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        w->reject();
    });
    matrix->trigger();
    EXPECT_EQ(d.pointTail, tail);
    EXPECT_EQ(d.undoLevels, levels);
    EXPECT_FALSE(d.drawingChanged);
    QTimer::singleShot(0, [] {
        auto* w = dynamic_cast<TMatrixF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Matrix"));
        w->RzSpinEdit2->setValue(2);
        w->RzSpinEdit3->setValue(3);
        w->accept();
    });
    matrix->trigger();
    int made = 0;
    for (const punkttype* p = tail->next; p; p = p->next)
        ++made;
    // Three corners plus the closing point make four selected points. A 2 by 3 grid has six
    // places, one of them held by the original, so 5 * 4 = 20 points are new.
    EXPECT_EQ(made, (2 * 3 - 1) * 4);
    EXPECT_TRUE(d.drawingChanged);
}

// "Konstr. flade": three picked lines, counted in the prompt, joined into one area at
// "&Afbryd".
TEST_F(PolygonCommands, PickedChainsBecomeOneAreaAtAfbryd) {
    DrawingState& d = drawing();
    // Unlike a ring, a line does not repeat its first point: the last point given carries digit 9,
    // the ones before it digit 1.
    const auto line = [&](std::initializer_list<std::pair<double, double>> pts) {
        std::size_t i = 0;
        for (const auto& [x, y] : pts) {
            d.curPktnr = QStringLiteral("L%1").arg(++number);
            d.curPkode = MakePktnr(QStringLiteral("8100"), QLatin1Char(++i < pts.size() ? '1' : '9'), u'0');
            d.curX = x;
            d.curY = y;
            d.curZ = undefReal;
            punkttype* after = d.pointTail;
            punkttype* p = newPoint(d, after);
            p->vis = p->scaleOK = true;
        }
    };
    line({{0, 0}, {20, 0}});
    // Runs against the first line, which also ends at (20, 0), so the joining has to turn a chain
    // round and cannot rely on the drawn direction.
    line({{20, 20}, {20, 0}});
    line({{20, 20}, {0, 20}, {0, 0}});
    form->plotpunkter(0);
    punkttype* tail = d.pointTail;
    QAction* build = entry(QStringLiteral("&Diverse"), QStringLiteral("Konstr. flade"));
    ASSERT_TRUE(build);
    build->trigger();
    EXPECT_EQ(form->machine.State, 928);
    click(10, 0);
    click(20, 10);
    click(10, 20);
    EXPECT_EQ(form->pickedChains.size(), 3u);
    form->Afbryd1Click();
    // The seven picked points become five: the joints at (20, 0) and (20, 20) are kept once, while
    // (0, 0) stays as both start and closing point.
    EXPECT_EQ(digitsAfter(tail), QStringLiteral("11118"));
    EXPECT_EQ(d.pointTail->xp, 0);
    EXPECT_EQ(d.pointTail->yp, 0);
    EXPECT_EQ(form->machine.State, 100);
}

// "Fix geometri-koder" repairs the digits in place: a line left open before a single point
// ends in 9.
TEST_F(PolygonCommands, FixGeometryCodesClosesAnOpenLine) {
    DrawingState& d = drawing();
    // Searched for by hand because this entry sits directly in its top menu, where entry() does
    // not look.
    QAction* fix = nullptr;
    for (QAction* top : form->menuBar()->actions())
        if (top->menu() && top->text() == QStringLiteral("&Konstruktion"))
            for (QAction* a : top->menu()->actions())
                if (a->text() == QStringLiteral("Fix geometri-koder")) fix = a;
    ASSERT_TRUE(fix);
    QAction* hatch = entry(QStringLiteral("&Grafik"), QStringLiteral("Skravér flade"));
    ASSERT_TRUE(hatch);
    // The demo drawing is repaired first, so that only the line below is left to repair.
    fix->trigger();
    const auto add = [&](const char* nr, char digit, double x) {
        d.curPktnr = QString::fromLatin1(nr);
        d.curPkode = MakePktnr(QStringLiteral("8100"), QLatin1Char(digit), u'0');
        d.curX = x;
        d.curY = 0;
        punkttype* after = d.pointTail;
        return newPoint(d, after);
    };
    add("F1", '1', 0);
    // F3 has digit 0 and is a point of its own, so the line F1 to F2 lacks an end. The pointer is
    // kept to show that this same point is changed from 1 to 9, not replaced.
    punkttype* open = add("F2", '1', 1);
    add("F3", '0', 2);
    fix->trigger();
    EXPECT_EQ(open->gkod, 9);
}

} // namespace
} // namespace kvp
