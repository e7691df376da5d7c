// The DHM menu's triangle entries: present and enabled, and their commands refuse a
// selection they cannot work on with the Danish messages, before any window opens.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

namespace {
// Triggers the terrain menu's actions as a user would, finding each by its exact caption, and
// judges the commands by the messages a scripted presenter records and by the points in the
// drawing. One test gives the triangle commands selections they must turn down; the other answers
// the questions of a projection and checks the height it computes. Both reset the drawing first,
// since drawing() is shared state that does not belong to the form. Answers have to be queued
// before an action is triggered, because the command runs to its end inside trigger().
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Looks one level deep and compares the whole caption, ampersand included, so "Konstruktion" would
// not find "&Konstruktion". Without a match the result is null, which the caller must test before
// going deeper.
QMenu* childMenu(const QList<QAction*>& actions, const QString& title) {
    for (QAction* a : actions)
        if (a->menu() && a->text() == title) return a->menu();
    return nullptr;
}

TEST(TerrainMenu, TriangleEntriesAreEnabledAndRefuseWhatTheyCannotUse) {
    resetDrawing();
    platform::ScriptedPresenter presenter;
    // Set up before the form and therefore destroyed after it, so the presenter is in place for
    // the form's whole life.
    platform::ScopedPresenter scoped{presenter};
    TMavMainForm form;
    QMenu* dhm = childMenu(form.menuBar()->actions(), QStringLiteral("DHM"));
    ASSERT_TRUE(dhm);
    QMenu* triangles = childMenu(dhm->actions(), QStringLiteral("DHM - Trekanter"));
    ASSERT_TRUE(triangles);
    // The captions are narrow literals with Danish letters and must be decoded as UTF-8, or
    // "&Højdekurver" would not match.
    const auto entry = [&](const char* text) -> QAction* {
        for (QAction* a : triangles->actions())
            if (a->text() == QString::fromUtf8(text)) return a;
        return nullptr;
    };
    const struct {
        const char* entry;
        const char* hint;
        const char* refusal; // with nothing selected
    } cases[] = {
        {"&Dan trekanter", "Dan 3-kanter ud fra valgte punkter", "Der er ikke valgt punkter !"},
        {"Dan &net", "Dan kvadrat-net med Z interpoleret ud fra valgte 3-kanter", "Der er ikke valgt trekanter !"},
        {"&Højdekurver", "Dan højdekurver ud fra valgte 3-kanter", "Der er ikke valgt trekanter!"},
    };
    for (const auto& c : cases) {
        QAction* a = entry(c.entry);
        ASSERT_TRUE(a) << c.entry;
        EXPECT_TRUE(a->isEnabled()) << c.entry;
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(c.hint));
        // Messages pile up from round to round; clearing them makes the count of one, and the text
        // at index 0, belong to this entry alone.
        presenter.clear();
        a->trigger();
        ASSERT_EQ(presenter.shown().size(), 1u) << c.entry;
        EXPECT_EQ(presenter.shown()[0].text, QString::fromUtf8(c.refusal));
    }

    // Five digit-1 points before a digit-8 point are no triangle for the contours.
    DrawingState& d = drawing();
    punkttype* after = nullptr;
    for (int i = 0; i < 6; ++i) {
        d.curPktnr = QString::number(i + 1);
        d.curPkode = MakePktnr(QStringLiteral("TRK"), QLatin1Char(i < 5 ? '1' : '8'), QLatin1Char('0'));
        d.curX = i;
        d.curY = i * i;
        d.curZ = 1;
        // The pointer is passed by reference and holds the new point afterwards, which is why the
        // next line can select that point through it.
        newPoint(d, after);
        after->selected = true;
        // The selected flag is set directly on the point, so the count has to be raised by hand to
        // agree with it.
        ++d.selCount;
    }
    presenter.clear();
    entry("&Højdekurver")->trigger();
    ASSERT_EQ(presenter.shown().size(), 1u);
    EXPECT_EQ(presenter.shown()[0].text, QStringLiteral("Der må kun vælges trekanter!"));
}

// The entries of the terrain leftovers are where their hints say; "&Projicér koter" without a
// selection works by inverse distance after saying so, asking its three questions in turn.
TEST(TerrainMenu, ProjectionEntryByInverseDistance) {
    resetDrawing();
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    TMavMainForm form;
    QMenu* dhm = childMenu(form.menuBar()->actions(), QStringLiteral("DHM"));
    ASSERT_TRUE(dhm);
    const auto entry = [](QMenu* menu, const char* text) -> QAction* {
        // A missing menu gives a null action, so it fails the assertion in the loop below instead
        // of crashing here.
        if (!menu) return nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8(text)) return a;
        return nullptr;
    };
    QMenu* triangles = childMenu(dhm->actions(), QStringLiteral("DHM - Trekanter"));
    QMenu* grid = childMenu(dhm->actions(), QStringLiteral("DHM - Grid"));
    QMenu* kons = childMenu(form.menuBar()->actions(), QStringLiteral("&Konstruktion"));
    QMenu* misc = kons ? childMenu(kons->actions(), QStringLiteral("&Diverse")) : nullptr;
    for (QAction* a : {entry(triangles, "&Projicér koter"), entry(triangles, "Volumen&beregning"),
                       entry(grid, "&Trekanter"), entry(grid, "Grid-fil (Pla&cering)"), entry(misc, "Simplificér")}) {
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_EQ(entry(triangles, "&Projicér koter")->statusTip(), QStringLiteral("Tildel Z ud fra valgte 3-kanter"));

    DrawingState& d = drawing();
    punkttype* after = nullptr;
    const struct {
        const char* code;
        double x, y, z;
    } pts[] = {{"K", 0, 0, 10}, {"K", 4, 0, 20}, {"K", 0, 3, 30}, {"P", 1, 1, undefReal}};
    for (const auto& p : pts) {
        d.curPktnr = QString::number(d.pointCount + 1);
        d.curPkode = QString::fromLatin1(p.code);
        d.curX = p.x;
        d.curY = p.y;
        d.curZ = p.z;
        newPoint(d, after);
    }
    // One answer for each question, in the order asked: the code of the points to project, the
    // search distance, and the code for the results. The point P at (1, 1) lies about 1.41, 3.16
    // and 2.24 from the three K points, so a distance of 5 takes in all of them.
    presenter.answerText(QStringLiteral("P")).answerText(QStringLiteral("5")).answerText(QStringLiteral("Q"));
    entry(triangles, "&Projicér koter")->trigger();
    QStringList shown;
    for (const auto& m : presenter.shown())
        shown << m.text;
    // The notice comes first and the three questions after it; the size is asserted because index
    // 0 is read next.
    ASSERT_GE(shown.size(), 4) << shown.join('|').toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Der er ikke valgt 3-kanter!")));
    EXPECT_EQ(shown.mid(1, 3), (QStringList{"Indtast kode for punkter", "Max. søgeafstand fra kote-punkter",
                                           "Indtast kode for projicerede punkter"}));
    // Four points were entered and the projected one is added as a fifth; P itself is not
    // replaced.
    ASSERT_EQ(d.pointCount, 5);
    EXPECT_EQ(PktnrBase(d.pointTail->pkode), QStringLiteral("Q"));
    // The weights are one over the squared distance: 1/2, 1/10 and 1/5 for squared distances 2, 10
    // and 5. That gives (5 + 2 + 6) / 0.8 = 16.25.
    EXPECT_NEAR(d.pointTail->zp, (0.5 * 10 + 0.1 * 20 + 0.2 * 30) / 0.8, 1e-9);
}

} // namespace
} // namespace kvp
