// The main window's timers, offscreen: the hover label and pop-up over coincident points,
// mouse moves that never redraw, the hover references dropped when the lists are replaced, and
// the watch of the open catalogue for changes made by other programs.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"
#include "editor/dialogs/pointeditdialog.h"
#include "editor/shell/tests/demoproject.h"

#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/filewatch.h"
#include "editor/shell/undostore.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class Timers : public ::testing::Test {
  protected:
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};

    static void moveMouse(TMavMainForm& form, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), form.Image1->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.Image1, &move);
    }
    QStringList infoTexts() const {
        QStringList out;
        for (const auto& s : presenter.shown())
            if (s.text.startsWith(QStringLiteral("Filen blev ændret af et andet program!\n")) &&
                s.text.endsWith(
                    QStringLiteral("Genindlæs evt. filen, hvis aktuelle rettelser ikke ønskes gemt.")))
                out << s.text;
        return out;
    }
};

// Twelve points at one place and one apart: resting on them shows nine lines and "Flere ....",
// the hover pop-up offers nine entries; a hundred mouse moves never run the full redraw.
TEST_F(Timers, HoverLabelOverTwelvePointsAndMovesWithoutRedraw) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.mavKeys.autoLabel = true;
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    DrawingState& d = drawing();
    const punkttype* tree = nullptr;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->pkode.startsWith(QLatin1String("4000"))) tree = p;
    ASSERT_NE(tree, nullptr);
    punkttype* after = d.pointTail;
    for (int i = 0; i < 12; ++i) {
        d.curPktnr = QStringLiteral("H%1").arg(i + 1);
        d.curPkode = tree->pkode;
        d.curX = tree->xp, d.curY = tree->yp, d.curZ = 40;
        newPoint(d, after);
    }
    form.plotpunkter(0);
    const QPoint at = worldToScreen(d, tree->xp, tree->yp);

    moveMouse(form, at + QPoint(1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Label1->isVisible(); }, 2000));
    const QStringList lines = form.Label1->text().split(u'\n');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[1], QStringLiteral("H1,") + tree->pkode.trimmed());
    EXPECT_EQ(lines[9], QStringLiteral("Flere ...."));
    EXPECT_EQ(form.Label1->pos(), at + QPoint(15, -10));
    EXPECT_EQ(form.currentCanvasPopup(), form.PopupMenu3);
    emit form.PopupMenu3->aboutToShow();
    EXPECT_EQ(form.PopupMenu3->actions().size(), 9);
    EXPECT_EQ(form.PopupMenu3->actions()[0]->text(), lines[0]);
    // An entry opens the point dialog on the point of its line.
    QString title, number;
    onNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* dialog = dynamic_cast<TredPunkt*>(modal)) number = dialog->Edit1->text().trimmed();
    });
    ASSERT_TRUE(form.PopupMenu3->actions()[1]->isEnabled());
    form.PopupMenu3->actions()[1]->trigger();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Punkt info"))) << title.toStdString();
    EXPECT_EQ(number, QStringLiteral("H1"));

    // Moving away hides the label and brings back the rest pop-up.
    QPoint empty(0, 0);
    for (bool near = true; near; empty += QPoint(7, 5)) {
        near = false;
        for (const punkttype* p = d.pointHead; p && !near; p = p->next)
            near = (worldToScreen(d, p->xp, p->yp) - empty).manhattanLength() < 12;
    }
    moveMouse(form, empty);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Label1->isVisible(); }, 2000));
    EXPECT_EQ(form.currentCanvasPopup(), form.PopupMenu1);

    const qint64 drawn = form.Image1->Bitmap.cacheKey();
    for (int i = 0; i < 100; ++i) {
        moveMouse(form, at + QPoint(i % 9, i % 7));
        if (i % 10 == 0) QTest::qWait(120); // let the hover scans run
    }
    QTest::qWait(150);
    EXPECT_EQ(form.Image1->Bitmap.cacheKey(), drawn);
    form.plotpunkter(0);
    EXPECT_NE(form.Image1->Bitmap.cacheKey(), drawn); // a redraw would have shown
}

// With "&Snap auto" while drawing, resting near a point carries the pointer onto it and panel
// 2 tells the point.
TEST_F(Timers, AutoSnapCarriesThePointerOntoThePoint) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    form.mavKeys.autoSnap = true;
    form.machine.setState(2, 1);
    const punkttype* p = drawing().pointHead;
    const QPoint at = worldToScreen(drawing(), p->xp, p->yp);
    moveMouse(form, at + QPoint(2, -2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.panelText(2).startsWith(u'['); }, 2000));
    EXPECT_TRUE(form.panelText(2).startsWith(QStringLiteral("[") + p->pktnr.trimmed() +
                                             QStringLiteral("] [") + p->pkode.trimmed() +
                                             QStringLiteral("] [")));
    EXPECT_EQ(form.hover.autoSnapPoint, p);
    EXPECT_EQ(QCursor::pos(), form.Image1->mapToGlobal(at + QPoint(1, 1)));
    form.machine.InfoState();
}

// Undo, "Ny" and a dropped catalogue replace the lists: the hover entries, the snap target
// and the label go with them, so no tick or pop-up reaches a freed point.
TEST_F(Timers, ReplacedListsDropTheHoverReferences) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.mavKeys.autoLabel = true;
    const QString file = demoFolder + QStringLiteral("/demo.pkt");
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"undo",
         [&] {
             presenter.answer(platform::Button::Yes);
             copyUndoData(drawing(), QStringLiteral("Flyt"));
             drawing().pointHead->xp += 1;
             form.Undo2Click();
         }},
        {"drop", [&] { form.loadDroppedOrRecent(file, true); }},
        {"new", [&] { form.New1Click(); }},
    };
    for (const auto& [name, replace] : replacements) {
        form.kvpplot(file);
        const punkttype* p = drawing().pointHead;
        const QPoint at = worldToScreen(drawing(), p->xp, p->yp);
        moveMouse(form, at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Label1->isVisible(); }, 2000)) << name;
        form.hover.autoSnapPoint = form.hover.entries.front(); // as automatic snapping leaves it
        replace();
        EXPECT_TRUE(form.hover.entries.empty()) << name;
        EXPECT_EQ(form.hover.autoSnapPoint, nullptr) << name;
        EXPECT_FALSE(form.Label1->isVisible()) << name;
        emit form.PopupMenu3->aboutToShow();
        EXPECT_TRUE(form.PopupMenu3->actions().isEmpty()) << name;
        form.Timer1Timer(); // a tick after the replacement scans the new lists
    }
    drawing().drawingChanged = false;
}

// A resize is redrawn once by the next tick of Timer2, not at each size on the way.
TEST_F(Timers, AResizeIsRedrawnByTheNextTick) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    const QSize before = form.Image1->Bitmap.size();
    ASSERT_EQ(before, form.Image1->size());
    for (int w = 700; w >= 500; w -= 50)
        form.resize(w, 500);
    QApplication::processEvents();
    EXPECT_EQ(form.Image1->Bitmap.size(), before);
    EXPECT_TRUE(form.formResized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Image1->Bitmap.size() == form.Image1->size(); }, 2000));
    EXPECT_FALSE(form.formResized);
}

// A catalogue rewritten by another program is told once per change; the editor's own save and
// the unnamed drawing never.
TEST_F(Timers, TheOpenCatalogueIsWatched) {
    QTemporaryDir tmp;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    const QString file = folder + QStringLiteral("/demo.pkt");
    TMavMainForm form;
    form.show();
    form.kvpplot(file);
    const auto touch = [&](int seconds) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(drawing().fileTimeStamp.addSecs(seconds), QFileDevice::FileModificationTime));
    };
    QTest::qWait(450);
    EXPECT_TRUE(infoTexts().isEmpty());
    touch(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return infoTexts().size() == 1; }, 2000));
    QTest::qWait(450);
    EXPECT_EQ(infoTexts().size(), 1);
    touch(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return infoTexts().size() == 2; }, 2000));

    drawing().drawingChanged = true;
    form.Save1Click();
    QTest::qWait(450);
    EXPECT_EQ(infoTexts().size(), 2);

    form.New1Click();
    ASSERT_EQ(QFileInfo(drawing().drawingFileName).fileName(), QStringLiteral("uden_navn.pkt"));
    QDateTime age;
    EXPECT_FALSE(catalogueChangedOnDisk(folder + QStringLiteral("/uden_navn.pkt"), age));
    touch(30);
    QTest::qWait(450);
    EXPECT_EQ(infoTexts().size(), 2);
}

} // namespace
} // namespace kvp
