// The main window's "&Ny tekst" and "&Auto beregn" on the demo project: a text with both
// coordinates typed is placed at once, one without waits for a click on the map (or a right
// click that gives it up); the draw tool window's "Tekst" opens the same window; the
// automatic computation expands coded points and Undo takes it back.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "common/dialogs/regcombobox.h"
#include "editor/dialogs/newtextdialog.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Works the text window and the automatic computation through the real main window, with a
// temporary copy of the demo project loaded afresh for each test. The tests fill in fields,
// trigger menu entries and send mouse presses to the canvas, then compare the drawing's counts and
// its last text or point with values noted beforehand. The form's state machine shows where a
// command stands: 100 at rest, 602 while a text waits for its place. Questions are answered by a
// scripted presenter, whose answers must be queued before the command that asks.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// The fixture holds what the tests share: the project copy, the presenter and the form. The
// drawing and the suite tables are reached through drawing() and suite() instead, so SetUp has to
// load them again for each test.
class TextAndExpansion : public ::testing::Test {
  protected:
    void SetUp() override {
        // Loading comes first because the render settings below are read from the suite tables it
        // fills.
        loadProject(copyDemo(project));
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->resize(1000, 700);
        form->show();
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(project.path() + QStringLiteral("/demo.pkt"));
    }
    void TearDown() override {
        // The tests leave this flag set, so it is cleared before close() to let the form close on
        // a drawing marked as unchanged.
        drawing().drawingChanged = false;
        if (form) form->close();
        form.reset();
    }
    // Both captions must match exactly, ampersands included. A menu with the right title but
    // without the entry does not end the search; null means that no menu had it.
    QAction* menuEntry(const QString& menu, const QString& text) const {
        for (QAction* m : form->menuBar()->actions())
            if (m->text() == menu && m->menu())
                for (QAction* a : m->menu()->actions())
                    if (a->text() == text) return a;
        return nullptr;
    }
    // Sends the press without a release, which is enough for the commands tested here. sendEvent
    // delivers at once, so the caller can check the result on its next line.
    void click(QPoint at, Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(form->Image1->mapToGlobal(at)),
                          button, button, Qt::NoModifier);
        QApplication::sendEvent(form->Image1, &press);
    }
    // A canvas position with no point or text within the pick box.
    QPoint emptySpot() const {
        // Tries canvas positions in steps of 17 pixels and takes the first whose horizontal plus
        // vertical distance to each point and text position is at least 40. With a single point at
        // (50, 40), the spot (20, 20) is free, as 30 + 20 = 50, while (20, 37) is not, as 30 + 3 =
        // 33.
        const DrawingState& d = drawing();
        for (int y = 20; y < form->Image1->height() - 20; y += 17)
            for (int x = 20; x < form->Image1->width() - 20; x += 17) {
                bool near = false;
                for (const punkttype* p = d.pointHead; p && !near; p = p->next)
                    near = (worldToScreen(d, p->xp, p->yp) - QPoint(x, y)).manhattanLength() < 40;
                for (const txt_type* t = d.textHead; t && !near; t = t->next)
                    near = (worldToScreen(d, t->xp, t->yp) - QPoint(x, y)).manhattanLength() < 40;
                if (!near) return {x, y};
            }
        // A null point means that no spot was free. It cannot be mistaken for a hit, because the
        // scan starts at 20, 20.
        return {};
    }
    // Uses EXPECT because gtest's fatal assertions cannot be used in a function that returns a
    // value; the callers assert the pointer instead.
    TnyTextF* openNewText() {
        QAction* entry = menuEntry(QStringLiteral("&Tekst"), QStringLiteral("&Ny tekst"));
        EXPECT_TRUE(entry && entry->isEnabled());
        if (entry) entry->trigger();
        return form->nyTextF;
    }

    // Declared first and so destroyed last: the folder is deleted only after the members below are
    // gone.
    QTemporaryDir project;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    std::unique_ptr<TMavMainForm> form;
};

TEST_F(TextAndExpansion, TypedPositionPlacesTheTextAtOnce) {
    DrawingState& d = drawing();
    // Set before the window opens, which takes its code field from it: 410 appears as "410.0".
    d.activeCode = QStringLiteral("410");
    TnyTextF* w = openNewText();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ny tekst"));
    EXPECT_EQ(w->ComboBox1->currentText(), QString()); // the blank default
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("410.0"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("-----------"));

    // The demo has texts of its own, so the checks compare with the counts from before.
    const int texts = d.textCount, levels = d.undoLevels;
    d.drawingChanged = false;
    const view_type& v = currentView(d);
    const double xp = (v.xmin + v.xmax) / 2, yp = (v.ymin + v.ymax) / 2;
    // The trailing blanks are there to be cut off: the stored text and the list entry are both
    // "Skel".
    w->ComboBox1->setEditText(QStringLiteral("Skel  "));
    w->Edit3->setText(formatCoordinate(1, yp));
    w->Edit4->setText(formatCoordinate(2, xp));
    // The two fields follow the suite's axis order. The first takes y and the second x, except
    // with "EN", where they change places.
    if (suite().axisOrder == QLatin1String("EN")) {
        w->Edit3->setText(formatCoordinate(2, xp));
        w->Edit4->setText(formatCoordinate(1, yp));
    }
    w->PlaceButton->click();
    EXPECT_EQ(d.textCount, texts + 1);
    EXPECT_EQ(d.textTail->txt, QStringLiteral("Skel"));
    // The position went through formatted text and back, so it is compared less strictly than a
    // clicked one.
    EXPECT_NEAR(d.textTail->xp, xp, 0.01);
    EXPECT_NEAR(d.textTail->yp, yp, 0.01);
    EXPECT_EQ(form->machine.State, 100);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(d.undoLevels, levels + 1);
    EXPECT_TRUE(w->isVisible()); // open for the next text
    EXPECT_EQ(w->ComboBox1->items().value(0), QStringLiteral("Skel"));
}

TEST_F(TextAndExpansion, MissingCoordinateWaitsForAClick) {
    DrawingState& d = drawing();
    TnyTextF* w = openNewText();
    ASSERT_TRUE(w);
    w->ComboBox1->setEditText(QStringLiteral("Hus"));
    w->Edit3->setText(QStringLiteral("100.000")); // the other one stays dashes
    const int texts = d.textCount;
    w->PlaceButton->click();
    EXPECT_EQ(d.textCount, texts);
    EXPECT_EQ(form->machine.State, 602);
    EXPECT_EQ(form->panelText(1), QStringLiteral("Udpeg placering"));

    // A right click gives the text up.
    click(emptySpot(), Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
    EXPECT_FALSE(form->machine.CommandRunning);
    EXPECT_EQ(d.textCount, texts);

    // The window still holds the text and the single coordinate after the right click, so the same
    // button starts the wait again.
    w->PlaceButton->click();
    ASSERT_EQ(form->machine.State, 602);
    const QPoint at = emptySpot();
    ASSERT_FALSE(at.isNull());
    // Worked out before the click as the expected place. Both coordinates must come from it, so
    // the typed 100.000 counts for neither.
    const QPointF world = screenToWorldSnap(d, at.x(), at.y());
    click(at, Qt::LeftButton);
    ASSERT_EQ(d.textCount, texts + 1);
    EXPECT_EQ(d.textTail->txt, QStringLiteral("Hus"));
    EXPECT_NEAR(d.textTail->xp, world.x(), 1e-6);
    EXPECT_NEAR(d.textTail->yp, world.y(), 1e-6);
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(TextAndExpansion, DrawToolWindowsTekstOpensTheWindow) {
    const std::function<void()> command = form->toolCommand(QStringLiteral("Nytekst1Click"));
    ASSERT_TRUE(command);
    command();
    ASSERT_TRUE(form->nyTextF);
    EXPECT_TRUE(form->nyTextF->isVisible());
}

TEST_F(TextAndExpansion, AutoBeregnExpandsAndUndoTakesItBack) {
    DrawingState& d = drawing();
    QAction* entry = menuEntry(QStringLiteral("&Editér"), QStringLiteral("&Auto beregn"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isEnabled());
    d.undoEnabled = true;
    const int points = d.pointCount;
    d.activeCode = QStringLiteral("100");
    // The points (0, 0), (10, 0) and (10, 5) form a right angle. Each code is overwritten after
    // the call, because the expansion is to find "900.12" on all three.
    addCodedPoint(d, QLatin1Char('1'), QStringLiteral("900"), 0, 0, undefReal);
    d.pointTail->pkode = QStringLiteral("900.12");
    addCodedPoint(d, QLatin1Char('1'), QStringLiteral("900"), 10, 0, undefReal);
    d.pointTail->pkode = QStringLiteral("900.12");
    addCodedPoint(d, QLatin1Char('1'), QStringLiteral("900"), 10, 5, undefReal);
    d.pointTail->pkode = QStringLiteral("900.12");
    presenter.answer(platform::Button::No); // the numbers of orthogonal points stay
    entry->trigger();
    // Three points entered and one computed. The new one closes the rectangle: (0, 0) + (10, 5) -
    // (10, 0) = (0, 5).
    EXPECT_EQ(d.pointCount, points + 4);
    EXPECT_EQ(d.pointTail->pkode, QStringLiteral("900.8"));
    EXPECT_NEAR(d.pointTail->xp, 0, 1e-9);
    EXPECT_NEAR(d.pointTail->yp, 5, 1e-9);
    EXPECT_TRUE(d.drawingChanged);
    presenter.answer(platform::Button::Yes);
    form->Undo2Click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    // The question from the computation is still in the list, so the one from Undo is read from
    // its end.
    EXPECT_EQ(presenter.shown().last().text, QStringLiteral("Fortryd: Auto beregn"));
    // Undo removes the computed point alone; the three entered by hand stay, and the last of them
    // is the tail again.
    EXPECT_EQ(d.pointCount, points + 3);
    EXPECT_EQ(d.pointTail->pkode, QStringLiteral("900.12"));
}

} // namespace
} // namespace kvp
