// "Hent og placér" in the main window: the demo catalogue chosen, factors 2, 2, 1 and angle 0
// typed, a click on the map: the added copy is the demo doubled about its centre, with that
// centre at the click, in a group of its own.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/dialogs/scaledialog.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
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
#include <vector>

namespace {
// Registered during static initialisation, so the application exists before a fixture creates a
// widget. GoogleTest owns and deletes the environment.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class LoadAndPlace : public ::testing::Test {
  protected:
    // The project is loaded before the form is made, because the renderer settings are taken from
    // the loaded suite. Working on a copy keeps the shared demo folder unchanged.
    void SetUp() override {
        loadProject(copyDemo(project));
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        catalogue = project.path() + QStringLiteral("/demo.pkt");
        form->kvpplot(catalogue);
    }
    void TearDown() override {
        // Cleared first, or closing would ask whether to save and the scripted presenter has no
        // answer queued for that.
        drawing().drawingChanged = false;
        if (form) form->close();
        form.reset();
    }
    // Texts are compared with their ampersands, and only direct entries of a top-level menu are
    // searched, not submenus. Without a match the result is null, which the caller must check.
    QAction* menuEntry(const QString& menu, const QString& text) const {
        for (QAction* m : form->menuBar()->actions())
            if (m->text() == menu && m->menu())
                for (QAction* a : m->menu()->actions())
                    if (a->text() == text) return a;
        return nullptr;
    }
    // sendEvent is synchronous, so the dialogs opened by the press run inside this call. Their
    // answers must be queued before it.
    void click(QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(form->Image1->mapToGlobal(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->Image1, &press);
    }

    QTemporaryDir project;
    QString catalogue;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    // Declared last so that it is destroyed first, while the presenter it may still call is alive.
    std::unique_ptr<TMavMainForm> form;
};

TEST_F(LoadAndPlace, FactorsTwoTwoOneDoubleTheLoadedDataAboutItsCentreAtTheClick) {
    DrawingState& d = drawing();
    // With snapping off, the placement lands on the clicked position itself and not on a nearby
    // point or line. The undefined active height leaves the loaded heights alone.
    d.snapToPoints = d.snapToLines = false;
    d.activeHeight = undefReal;
    std::vector<punkttype*> originals;
    double xmin = 1e18, xmax = -1e18, ymin = 1e18, ymax = -1e18;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        originals.push_back(p);
        // These points are left out of the bounds, and so do not move the centre; the position
        // check below skips them too.
        if (p->orto) continue;
        xmin = std::min(xmin, p->xp), xmax = std::max(xmax, p->xp);
        ymin = std::min(ymin, p->yp), ymax = std::max(ymax, p->yp);
    }
    for (const txt_type* t = d.textHead; t; t = t->next) {
        xmin = std::min(xmin, t->xp), xmax = std::max(xmax, t->xp);
        ymin = std::min(ymin, t->yp), ymax = std::max(ymax, t->yp);
    }
    ASSERT_GE(originals.size(), 3u);
    // Read before the placement, since the copy must get the next number after the highest
    // existing one.
    const int groups = getMaxGroup(d);

    QAction* entry = menuEntry(QStringLiteral("&Editér"), QStringLiteral("Hent og &placér"));
    ASSERT_TRUE(entry && entry->isEnabled());
    // The catalogue already open is loaded again, so each added point has an original to be
    // compared with.
    presenter.answerFiles(platform::FileChoice{{catalogue}, 1});
    entry->trigger();
    EXPECT_EQ(form->machine.State, 505);
    EXPECT_EQ(form->panelText(1), QStringLiteral(" Udpeg placering"));

    bool scaleShown = false;
    onNextModal([&](QWidget* modal) {
        auto* scale = dynamic_cast<TScaleFrm*>(modal);
        if (!scale) return;
        scaleShown = scale->windowTitle() == QStringLiteral("Skalering");
        scale->edits[0]->setText(QStringLiteral("2"));
        scale->edits[1]->setText(QStringLiteral("2"));
        scale->edits[2]->setText(QStringLiteral("1"));
        scale->okButton->click();
    });
    presenter.answerText(QStringLiteral("0"));
    const QPoint at(form->Image1->width() / 3, form->Image1->height() / 2);
    // Worked out before the click, while the view is still the one the click is made in.
    const QPointF target = screenToWorldSnap(d, at.x(), at.y());
    click(at);
    EXPECT_TRUE(scaleShown);
    EXPECT_EQ(form->machine.State, 100);

    // The added points follow the originals in the list, in the same order.
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    // Both lists are walked in step. With a centre at 100 and a target at 500, an original at 103
    // must land at 500 + 2 * 3 = 506.
    std::size_t i = 0;
    int added = 0;
    for (punkttype* p = originals.back()->next; p; p = p->next, ++i) {
        ASSERT_LT(i, originals.size());
        const punkttype* o = originals[i];
        EXPECT_EQ(p->pktnr, o->pktnr);
        // The loop header still advances the index here, so the pairing stays aligned.
        if (o->orto) continue;
        EXPECT_NEAR(p->xp, target.x() + 2 * (o->xp - cx), 1e-6) << p->pktnr.toStdString();
        EXPECT_NEAR(p->yp, target.y() + 2 * (o->yp - cy), 1e-6) << p->pktnr.toStdString();
        // Height factor 1 and no active height: the heights as they were.
        if (IsUndef(o->zp))
            EXPECT_TRUE(IsUndef(p->zp));
        else
            EXPECT_NEAR(p->zp, o->zp, 1e-9);
        EXPECT_EQ(p->grp, groups + 1);
        ++added;
    }
    // Each original has exactly one copy, the skipped ones included; the other counter holds only
    // those whose position was checked.
    EXPECT_EQ(i, originals.size());
    EXPECT_GT(added, 0);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(d.curGrp, groups + 1);
}

TEST_F(LoadAndPlace, ACancelledAngleWaitsForAnotherClick) {
    DrawingState& d = drawing();
    d.snapToPoints = d.snapToLines = false;
    const int points = d.pointCount;
    presenter.answerFiles(platform::FileChoice{{catalogue}, 1});
    form->Hentogplacr1Click();
    onNextModal([](QWidget*) {}); // the scale dialog closed: 1, 1, 1
    // An empty answer stands for Cancel in the angle question. The command must then add nothing
    // and stay in state 505, ready for a new click.
    presenter.answerText(std::nullopt);
    click(QPoint(100, 100));
    EXPECT_EQ(form->machine.State, 505);
    EXPECT_EQ(d.pointCount, points);
}

} // namespace
} // namespace kvp
