// The profile commands of the main window: "Profil (linje)" asks its step and corridor and
// shows the clicked line's profile over the terrain grid in the window "Profil"; "Profil
// (objekt)" refuses without a selection and otherwise adds the profile drawing.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/dialogs/profilewindow.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {
// Runs the profile commands with scripted answers in place of message boxes and questions. Each
// test adds a short line of two points, triggers an entry of the profile submenu and then looks at
// one of three results: the message shown, the machine's pick state, or the profile itself in its
// window or as new points. Answers must be queued before the trigger, in the order the command
// asks for them, and the selection count has to be set together with the points' flags.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class ProfileCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .scriptedMessages = true}; }
    void prepare(DrawingState& d) override {
        d.snapToPoints = d.snapToLines = false;
        currentView(d) = view_type{0, 0, 100, 100, 0};
        // Each test starts with no message shown, so a message found later stems from its own
        // commands.
        presenter.clear();
    }
    punkttype* add(const char* number, int digit, double x, double y, double z) {
        return addPoint(number, "700", digit, x, y, z);
    }
    // Finds an entry of the profile submenu by its exact text, ampersand included, and gives null
    // when there is none.
    QAction* entry(const QString& text) {
        for (QAction* top : form->menuBar()->actions())
            if (top->menu())
                for (QAction* sub : top->menu()->actions())
                    if (sub->menu() && sub->text() == QStringLiteral("&Profiler"))
                        for (QAction* a : sub->menu()->actions())
                            if (a->text() == text) return a;
        return nullptr;
    }

};

TEST_F(ProfileCommands, LineProfileOfTheClickedLineOverTheTerrain) {
    DrawingState& d = drawing();
    auto grid = std::make_shared<TGrd>();
    // eastings and northings -100 .. 100, so internal x and y of either sign
    grid->CreateBase(200, 200, -100, -100, 1, 42);
    d.terrainGrid = grid;
    d.terrainActive = true;
    add("1", 1, 20, 50, 3);
    add("2", 9, 30.5, 50, 4);
    form->plotpunkter(0);

    QAction* line = entry(QStringLiteral("Profil (&linje)"));
    ASSERT_TRUE(line);
    ASSERT_TRUE(line->isEnabled());
    // The first answer is the step, the second the corridor.
    presenter.answerText(QStringLiteral("1")).answerText(QStringLiteral("0.5"));
    line->trigger();
    EXPECT_EQ(form->machine.State, 525);
    // Halfway along the stretch and not on a point: the line itself is picked.
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(d, 25, 50));
    ASSERT_TRUE(form->ortogonalF);
    EXPECT_TRUE(form->ortogonalF->isVisible());
    EXPECT_EQ(form->ortogonalF->windowTitle(), QStringLiteral("Profil"));
    const ProfileData& p = form->ortogonalF->profile();
    // Samples at 0, 1, up to 10 m make 11, and the line's end at 10.5 m adds the twelfth.
    EXPECT_EQ(p.samples.size(), 12u); // 10.5 m at step 1
    EXPECT_DOUBLE_EQ(p.totalLength, 10.5);
    EXPECT_EQ(form->ortogonalF->Label3->text(), QStringLiteral("Længde: 10.500 m"));
    // The terrain's height, not the 3 m of the first point.
    EXPECT_EQ(form->ortogonalF->Label1->text(), QStringLiteral("Min: 42.000 m"));
    EXPECT_EQ(form->machine.State, 525); // the next click profiles the next line

}

// The two-point profiles refuse without a selection and otherwise wait for the line's picks.
TEST_F(ProfileCommands, PointAndSectionProfilesPickTheirLine) {
    DrawingState& d = drawing();
    punkttype* a = add("1", 1, 0, 0, 1);
    add("2", 9, 10, 0, 2);
    for (const auto& [text, sub] : {std::pair{QStringLiteral("&Profil (punkter)"), 9},
                                    std::pair{QStringLiteral("Profil (interpolering)"), 13}}) {
        QAction* command = entry(text);
        ASSERT_TRUE(command && command->isEnabled()) << text.toStdString();
        // The pass before leaves the point selected, so flag and count are both reset to bring the
        // refusal about again.
        a->selected = false;
        d.selCount = 0;
        // Drops the refusal of the pass before, which would otherwise satisfy the check for this
        // command.
        presenter.clear();
        command->trigger();
        ASSERT_FALSE(presenter.shown().isEmpty());
        EXPECT_TRUE(presenter.shown().back().text.contains(QStringLiteral("Der er ikke valgt punkter !")));
        a->selected = true;
        d.selCount = 1;
        command->trigger();
        EXPECT_EQ(form->machine.State, 12);
        EXPECT_EQ(form->machine.SubState, sub);
        form->machine.InfoState();
    }
}

TEST_F(ProfileCommands, ObjectProfileNeedsASelection) {
    DrawingState& d = drawing();
    punkttype* a = add("1", 1, 0, 0, 1);
    punkttype* b = add("2", 9, 10, 0, 2);
    QAction* object = entry(QStringLiteral("Profil (&objekt)"));
    ASSERT_TRUE(object);
    object->trigger();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_TRUE(presenter.shown().back().text.contains(QStringLiteral("Der er ikke valgt punkter !")));
    // The refused command has added nothing: the second point is still the last.
    EXPECT_EQ(d.pointTail, b);

    a->selected = b->selected = true;
    d.selCount = 2;
    presenter.clear();
    presenter.answerText(QStringLiteral("1")).answer(platform::Button::Yes);
    object->trigger();
    // Stops here if nothing was drawn, since the positions below would then be those of the line's
    // own end.
    ASSERT_NE(d.pointTail, b);
    // The profile's end: the 10 m along the line are laid out towards negative x, and the second
    // point's height of 2 becomes y.
    EXPECT_DOUBLE_EQ(d.pointTail->xp, -10);
    EXPECT_DOUBLE_EQ(d.pointTail->yp, 2);
}

} // namespace
} // namespace kvp
