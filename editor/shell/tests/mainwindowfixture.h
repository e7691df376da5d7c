#pragma once
// The main window of the command tests: the demo project loaded, the window shown on an empty
// drawing (or the demo drawing), and the clicks, menu look-ups and point counts the tests share.
// A fixture says how its window differs through windowSetup() and sets the drawing up in prepare().
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"

#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

namespace kvp::test {

// How a fixture's main window differs from the plain one.
struct MainWindowSetup {
    // The demo drawing opened from the demo folder itself, drawn with the suite's render
    // settings (its state asserted at rest); otherwise an empty drawing in a copy of the project.
    // The demo window is not closed at the end, since closing saves the settings into the folder.
    bool demoDrawing = false;
    QSize size{900, 700};
    // Every candidate is taken without the dialog.
    bool autoAccept = false;
    // Messages go to `presenter` instead of the application's presenter.
    bool scriptedMessages = false;
    // The drawing and command services answer from `answers`; the command machine is put back
    // at rest before they go.
    bool answeringServices = false;
};

class MainWindowFixture : public ::testing::Test {
  protected:
    virtual MainWindowSetup windowSetup() const { return {}; }
    // The drawing's settings and objects once the window is shown, before the services come.
    virtual void prepare(DrawingState&) {}
    // Anything of the fixture's own to undo before the window closes.
    virtual void cleanUp() {}

    void SetUp() override {
        const MainWindowSetup s = windowSetup();
        if (s.scriptedMessages) scoped.emplace(presenter);
        withServices = s.answeringServices;
        closeAtEnd = !s.demoDrawing;
        loadProject(s.demoDrawing ? demoFolder : copyDemo(project));
        form = std::make_unique<TMavMainForm>();
        if (s.demoDrawing) form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->resize(s.size);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        if (s.demoDrawing) {
            form->kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
            ASSERT_EQ(form->machine.State, 100);
        } else {
            form->kvpplot(QString());
        }
        if (s.autoAccept) form->mavKeys.autoAccept = true;
        prepare(drawing());
        if (withServices) {
            services = std::make_unique<ScopedDrawingServices>(
                DrawingServices{form.get(), form.get(), form.get(), &answers});
            commands = std::make_unique<ScopedCommandServices>(answers);
        }
        before = count();
    }
    void TearDown() override {
        if (withServices && form) form->machine.InfoState();
        drawing().drawingChanged = false;
        commands.reset();
        services.reset();
        cleanUp();
        if (form && closeAtEnd) form->close();
        form.reset();
    }

    void clickPixel(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->Image1, button, Qt::NoModifier, at);
    }
    void click(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        clickPixel(worldToScreen(drawing(), x, y), button);
    }

    // A shown point of code base + digit at (x, y, z) in group; with snapping, its code takes
    // part in the snapping.
    static punkttype* addPoint(const char* number, const char* base, int digit, double x, double y,
                               double z = undefReal, int group = 0, bool snapping = false) {
        DrawingState& d = drawing();
        d.curPktnr = QString::fromLatin1(number);
        d.curPkode = MakePktnr(QString::fromLatin1(base), QChar(u'0' + digit), u'0');
        d.curX = x;
        d.curY = y;
        d.curZ = z;
        d.curGrp = group;
        punkttype* after = d.pointTail;
        punkttype* p = newPoint(d, after);
        p->gkod = digit;
        p->vis = p->scaleOK = true;
        if (snapping && p->codeTableIdx >= 0 && p->codeTableIdx < codeTableRows)
            suite().codeTable[std::size_t(p->codeTableIdx)].snapActive = 1;
        d.curGrp = 0;
        return p;
    }

    // The entry of that caption (without "&") anywhere in the menus.
    QAction* menuEntry(const QString& text) const { return findEntry(form->menuBar()->actions(), text); }

    static int count() {
        int n = 0;
        for (const punkttype* p = drawing().pointHead; p; p = p->next)
            ++n;
        return n;
    }
    // The points added since the test began.
    std::vector<const punkttype*> added() const {
        std::vector<const punkttype*> out;
        int i = 0;
        for (const punkttype* p = drawing().pointHead; p; p = p->next)
            if (i++ >= before) out.push_back(p);
        return out;
    }

    QTemporaryDir project;
    platform::ScriptedPresenter presenter;
    Answers answers;
    std::unique_ptr<ScopedDrawingServices> services;
    std::unique_ptr<ScopedCommandServices> commands;
    std::unique_ptr<TMavMainForm> form;
    // The points the drawing had when the test began.
    int before = 0;

  private:
    static QAction* findEntry(const QList<QAction*>& actions, const QString& text) {
        for (QAction* a : actions) {
            if (a->menu()) {
                if (QAction* hit = findEntry(a->menu()->actions(), text)) return hit;
            } else if (QString(a->text()).remove(QLatin1Char('&')) == text) {
                return a;
            }
        }
        return nullptr;
    }

    std::optional<platform::ScopedPresenter> scoped;
    bool withServices = false;
    bool closeAtEnd = true;
};

} // namespace kvp::test
