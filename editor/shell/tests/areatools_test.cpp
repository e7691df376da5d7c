// Stroking one picked object or the selection through the window "Stroke", the areas closed
// from the selected line strings ("Dan flader") and the thinning of lines ("Udtynd"): each
// through its menu entry, the answers given, the drawing read back; cancelled, nothing changes.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "editor/calc/strokeform.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

using test::Answers;
using Corners = std::initializer_list<std::pair<double, double>>;

class AreaTools : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .answeringServices = true}; }
    void prepare(DrawingState& d) override {
        d.snapToPoints = true;
        d.snapToLines = false;
        currentView(d) = view_type{-50, -50, 50, 50, 0};
        for (punkttype* p = d.pointHead; p; p = p->next)
            p->selected = false;
        d.selCount = 0;
    }
    // An object of code 8100 through the corners, the last with endDigit, inner ones with
    // innerDigit; shown, and selected when asked. Gives its first point.
    punkttype* object(Corners corners, char endDigit, bool select = false, char innerDigit = '1') {
        DrawingState& d = drawing();
        punkttype* first = nullptr;
        std::size_t i = 0;
        for (const auto& [x, y] : corners) {
            d.curPktnr = QStringLiteral("A%1").arg(++number);
            d.curPkode = MakePktnr(QStringLiteral("8100"),
                                   QLatin1Char(++i < corners.size() ? innerDigit : endDigit), u'0');
            d.curX = x;
            d.curY = y;
            d.curZ = 0;
            d.curGrp = 0;
            punkttype* after = d.pointTail;
            punkttype* p = newPoint(d, after);
            p->vis = p->scaleOK = true;
            if (p->codeTableIdx >= 0 && p->codeTableIdx < codeTableRows)
                suite().codeTable[std::size_t(p->codeTableIdx)].snapActive = 1;
            if (select) {
                p->selected = true;
                ++d.selCount;
            }
            if (!first) first = p;
        }
        return first;
    }
    QAction* entry(const QString& menu, const QString& sub, const QString& text) {
        for (QAction* top : form->menuBar()->actions())
            if (top->menu() && top->text() == menu)
                for (QAction* s : top->menu()->actions())
                    if (s->menu() && s->text() == sub)
                        for (QAction* a : s->menu()->actions())
                            if (a->text() == text) return a;
        return nullptr;
    }
    // Answers the stroke window when it opens: the check takes it and says whether to accept.
    void answerStroke(std::function<bool(TstrokeF&)> check) {
        QTimer::singleShot(0, [check] {
            auto* w = dynamic_cast<TstrokeF*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            if (check(*w))
                w->accept();
            else
                w->reject();
        });
    }
    static std::vector<punkttype*> after(punkttype* tail) {
        std::vector<punkttype*> v;
        for (punkttype* p = tail->next; p; p = p->next)
            v.push_back(p);
        return v;
    }

    int number = 0;
};

// "Stroke 3D" opens with its box checked and, cancelled, starts nothing; "Stroke objekt" with
// it clear, then a half circle of radius 5 picked is stroked every 1 into a new group, every
// point on the circle; a click on nothing is refused and the command waits for the next.
TEST_F(AreaTools, StrokeAPickedArc) {
    DrawingState& d = drawing();
    object({{5, 0}, {0, 5}, {-5, 0}}, '9', false, '3');
    form->plotpunkter(0);
    punkttype* tail = d.pointTail;
    const int levels = d.undoLevels;
    QAction* in3D = entry(QStringLiteral("&Rediger"), QStringLiteral("Ob&jekt"), QStringLiteral("Stroke 3D"));
    QAction* plain =
        entry(QStringLiteral("&Rediger"), QStringLiteral("Ob&jekt"), QStringLiteral("Stroke objekt"));
    ASSERT_TRUE(in3D && plain);
    answerStroke([](TstrokeF& w) {
        EXPECT_TRUE(w.CheckBox5->isChecked());
        return false;
    });
    in3D->trigger();
    EXPECT_EQ(form->machine.State, 100);
    EXPECT_EQ(d.pointTail, tail);
    EXPECT_EQ(d.undoLevels, levels);

    answerStroke([](TstrokeF& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Stroke objekt"));
        EXPECT_FALSE(w.CheckBox5->isChecked());
        EXPECT_DOUBLE_EQ(w.Edit1->text().toDouble(), 5.0); // the setting at start
        w.Edit1->setText(QStringLiteral("1"));
        return true;
    });
    plain->trigger();
    EXPECT_EQ(form->machine.State, 941);
    const int32_t group = getMaxGroup(d) + 1;
    click(0, 5);
    const auto stroked = after(tail);
    ASSERT_GE(stroked.size(), 16u); // half of 2π·5, every 1
    for (std::size_t i = 0; i < stroked.size(); ++i) {
        EXPECT_NEAR(std::hypot(stroked[i]->xp, stroked[i]->yp), 5, 1e-6) << i;
        EXPECT_EQ(stroked[i]->grp, group);
        if (i > 0) {
            EXPECT_LE(std::hypot(stroked[i]->xp - stroked[i - 1]->xp, stroked[i]->yp - stroked[i - 1]->yp),
                      1 + 1e-9);
        }
        EXPECT_EQ(stroked[i]->gkod, i + 1 < stroked.size() ? 1 : 9);
    }
    EXPECT_NEAR(stroked.front()->xp, 5, 1e-9);
    EXPECT_NEAR(stroked.back()->xp, -5, 1e-9);
    EXPECT_EQ(d.curGrp, group); // the new group stays the active one
    EXPECT_EQ(d.undoLevels, levels + 1);
    EXPECT_TRUE(d.drawingChanged);

    punkttype* last = d.pointTail;
    click(-30, -30);
    EXPECT_EQ(answers.errors, QStringList{QStringLiteral("Objekt ikke fundet !")});
    EXPECT_EQ(d.pointTail, last);
    EXPECT_EQ(form->machine.State, 941);
}

// Without a selection the window does not open; a selected square of 10 stroked every 2.5
// gives 17 points round it, the last closing it with 8; the distance is kept for next time.
TEST_F(AreaTools, StrokeTheSelection) {
    DrawingState& d = drawing();
    QAction* stroke = entry(QStringLiteral("&Valgte"), QStringLiteral("&Diverse"), QStringLiteral("Stroke"));
    ASSERT_TRUE(stroke);
    stroke->trigger(); // a window would block here: the test would hang, not pass
    EXPECT_EQ(answers.errors, QStringList{QStringLiteral("Der er ikke valgt punkter !")});

    object({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, '8', true);
    punkttype* tail = d.pointTail;
    answerStroke([](TstrokeF& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Stroke valgte"));
        w.Edit1->setText(QStringLiteral("2.5"));
        return true;
    });
    stroke->trigger();
    const auto stroked = after(tail);
    ASSERT_EQ(stroked.size(), 17u);
    for (std::size_t i = 0; i < stroked.size(); ++i) {
        const double x = stroked[i]->xp, y = stroked[i]->yp;
        EXPECT_NEAR(std::min({std::fabs(x), std::fabs(y), std::fabs(x - 10), std::fabs(y - 10)}), 0, 1e-9)
            << i;
        EXPECT_EQ(stroked[i]->gkod, i + 1 < stroked.size() ? 1 : 8);
    }
    EXPECT_EQ(d.curGrp, 0);
    answerStroke([](TstrokeF& w) {
        EXPECT_DOUBLE_EQ(w.Edit1->text().toDouble(), 2.5);
        return false;
    });
    punkttype* last = d.pointTail;
    stroke->trigger();
    EXPECT_EQ(d.pointTail, last);
}

// "Dan flader": a selected line string ending 5 mm from its start becomes an area ending in 8
// at the tolerance 0.01; declined or with the tolerance cancelled, nothing changes.
TEST_F(AreaTools, AreasFromClosedSequences) {
    DrawingState& d = drawing();
    punkttype* first = object({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.005}}, '9', true);
    QAction* build =
        entry(QStringLiteral("&Valgte"), QStringLiteral("&Diverse"), QStringLiteral("Dan flader"));
    ASSERT_TRUE(build);
    punkttype* tail = d.pointTail;
    const int levels = d.undoLevels;
    struct Script {
        std::vector<QString> inputs;
        std::deque<bool> yesNo;
    };
    for (const Script& s :
         {Script{{QStringLiteral("<cancel>")}, {}}, Script{{QStringLiteral("0.01")}, {false}}}) {
        answers.inputs.assign(s.inputs.begin(), s.inputs.end());
        answers.yesNo = s.yesNo;
        d.drawingChanged = false;
        build->trigger();
        EXPECT_EQ(tail->gkod, 9);
        EXPECT_EQ(d.undoLevels, levels);
        EXPECT_FALSE(d.drawingChanged);
    }
    answers.inputs = {QStringLiteral("0.01")};
    answers.yesNo = {true};
    build->trigger();
    const punkttype* end = first;
    while (end->gkod == 1)
        end = end->next;
    EXPECT_EQ(end->gkod, 8);
    EXPECT_EQ(SplitPktnrSuffix(end->pkode).geometry, QLatin1Char('8'));
    EXPECT_EQ(d.undoLevels, levels + 1);
    EXPECT_TRUE(d.drawingChanged);
}

// "Udtynd" at the default arrow height 0.5: of a line that leaves its chord by 0.1 and by 2,
// only the point 0.1 off is selected, never an end; declined at either question the
// selection stays as it was.
TEST_F(AreaTools, ThinningSelectsThePointsWithinTheArrowHeight) {
    DrawingState& d = drawing();
    punkttype* a = object({{0, 0}, {5, 0.1}, {10, 0}, {15, 2}, {20, 0}}, '9', true);
    std::vector<punkttype*> line;
    for (punkttype* p = a; p; p = p->next)
        line.push_back(p);
    QAction* thin = entry(QStringLiteral("&Valgte"), QStringLiteral("&Diverse"), QStringLiteral("Udtynd"));
    ASSERT_TRUE(thin);
    const int levels = d.undoLevels;
    struct Script {
        std::deque<bool> yesNo;
        std::vector<QString> inputs;
    };
    for (const Script& s : {Script{{false}, {}}, Script{{true}, {QStringLiteral("<cancel>")}}}) {
        answers.yesNo = s.yesNo;
        answers.inputs.assign(s.inputs.begin(), s.inputs.end());
        thin->trigger();
        for (const punkttype* p : line)
            EXPECT_TRUE(p->selected);
        EXPECT_EQ(d.selCount, 5);
        EXPECT_EQ(d.undoLevels, levels);
    }
    ASSERT_FALSE(answers.infos.isEmpty());
    EXPECT_EQ(answers.infos.back().split(QStringLiteral("\r\n")).size(), 3);
    EXPECT_TRUE(answers.questions.contains(QStringLiteral("Alle punkter fravælges, OK ?")));
    EXPECT_TRUE(answers.questions.contains(QStringLiteral(" Maks. Pilehøjde")));
    answers.yesNo.clear();
    answers.inputs.clear(); // the default
    thin->trigger();
    const bool expected[] = {false, true, false, false, false};
    for (std::size_t i = 0; i < line.size(); ++i)
        EXPECT_EQ(line[i]->selected, expected[i]) << i;
    EXPECT_EQ(d.undoLevels, levels + 1);
}

} // namespace
} // namespace kvp
