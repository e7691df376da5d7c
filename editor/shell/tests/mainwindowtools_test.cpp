// The main window's floating windows on the demo project: the tool windows and the menus key
// over a restart, a stored position on a monitor that is gone, the "Menuer" dialog, the
// active-height window with its Ctrl+C and its map pick through the "Snap Punkt" dialog.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"
#include "editor/dialogs/magnifierwindow.h"
#include "editor/shell/app/menuselectdialog.h"

#include "common/dialogs/widgetpresenter.h"
#include "editor/dialogs/activeheightwindow.h"
#include "editor/dialogs/snappointdialog.h"
#include "editor/dialogs/toolwindow.h"
#include "editor/shell/floatingrules.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"
#include "editor/shell/menulayout.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
// The initializer registers the suite's environment before main runs, so googletest sets it up
// ahead of the first test. googletest takes ownership of the object, and the variable is there
// only to make the call happen.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Each test runs on its own temporary copy of the demo project, with real dialogs that onNextModal
// answers. State that must outlive a window lies in the registry and in the project folder, and
// restart() goes through both.
class MainWindowTools : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both keys go before the first window opens, because a layout stored by an earlier run
        // would otherwise bring tool windows up. open() leaves the keys alone, so a test can store
        // values and open again to see them used.
        platform::Registry::user().deleteKey(menusKeyPath);
        platform::Registry::user().deleteKey(mavWinStateKeyPath);
        loadProject(copyDemo(project));
        open();
    }
    void TearDown() override {
        // The form is null when a test has dropped it and not reached open() again.
        if (form) form->close();
        form.reset();
    }
    // The editor as the program starts it.
    void open() {
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(project.path() + QStringLiteral("/demo.pkt"));
        // Runs last, on a shown window with its drawing open, and brings back the tool windows
        // from the registry values.
        form->restoreToolWindowLayout();
    }
    // Closing and starting again (the drawing unchanged, so nothing is asked).
    void restart() {
        drawing().drawingChanged = false;
        // The old window has to be closed and destroyed before the new one is built, since the new
        // one reads back what the old one stored.
        ASSERT_TRUE(form->close());
        form.reset();
        // The same folder is loaded again instead of a fresh copy, so whatever the last run saved
        // there is kept.
        loadProject(project.path());
        open();
    }
    // Reads the windows themselves, where checkedEntries() reads the menu's check marks. Tests
    // compare both with the same set of numbers to show that the two stay in step.
    QSet<int> shownWindows() const {
        QSet<int> shown;
        for (const auto& [n, w] : form->toolWindowForms)
            if (w->isVisible()) shown.insert(n);
        return shown;
    }
    QSet<int> checkedEntries() const {
        QSet<int> on;
        for (const auto& [n, a] : form->toolWindowActions)
            if (a->isChecked()) on.insert(n);
        return on;
    }

    QTemporaryDir project;
    WidgetPresenter widgets;
    // Declared after the presenter it refers to and before the form, so on destruction the form
    // goes first, then this registration, then the presenter.
    platform::ScopedPresenter scoped{widgets};
    std::unique_ptr<TMavMainForm> form;
};

TEST_F(MainWindowTools, ToolWindowsAndTheirPlacesSurviveARestart) {
    EXPECT_TRUE(shownWindows().isEmpty());
    // The entries are keyed by window number and the numbers have gaps: 13 is in use although
    // there are only 11 entries.
    ASSERT_EQ(form->toolWindowActions.size(), 11u);
    form->menuLayout.KeepMenuPlacements = false; // the windows stay where they are put
    for (int n : {1, 3, 13})
        form->toolWindowActions[n]->trigger();
    EXPECT_EQ(shownWindows(), (QSet<int>{1, 3, 13}));
    EXPECT_EQ(checkedEntries(), (QSet<int>{1, 3, 13}));
    form->toolWindowForms[3]->move(150, 160);
    form->toolWindowForms[13]->close(); // its close box clears its check mark
    EXPECT_EQ(checkedEntries(), (QSet<int>{1, 3}));

    restart();
    EXPECT_EQ(shownWindows(), (QSet<int>{1, 3}));
    EXPECT_EQ(checkedEntries(), (QSet<int>{1, 3}));
    EXPECT_EQ(form->toolWindowForms[3]->frameGeometry().topLeft(), QPoint(150, 160));
    const platform::Registry& r = platform::Registry::user();
    QStringList values;
    // Twenty values are read although there are eleven windows, so unused numbers must be stored
    // as 0 too. A missing value would show as "?". With windows 1 and 3 open, the first and third
    // digits are 1, and the closed window 13 gives 0.
    for (int n = 1; n <= 20; ++n)
        values << r.readText(menusKeyPath, QStringLiteral("menu%1").arg(n)).value_or("?");
    EXPECT_EQ(values.join(""), QStringLiteral("10100000000000000000"));
    EXPECT_EQ(r.readText(menusKeyPath, QStringLiteral("KeepMenuPlacements")), QStringLiteral("0"));
}

TEST_F(MainWindowTools, APlaceOnAMissingMonitorComesBackInsideThePrimaryScreen) {
    // The window is closed before the values are written, so that its closing can't store its own
    // layout over them.
    drawing().drawingChanged = false;
    form->close();
    form.reset();
    // Left on a second monitor in the last run.
    platform::Registry& r = platform::Registry::user();
    const QString key = mavWinStateKeyPath + QStringLiteral("\\menunav1");
    // 5000 has to lie beyond the right edge of the primary screen for the correction to happen,
    // while 300 is an ordinary height that should be kept.
    r.writeInteger(key, QStringLiteral("Left"), 5000);
    r.writeInteger(key, QStringLiteral("Top"), 300);
    r.writeText(menusKeyPath, QStringLiteral("menu13"), QStringLiteral("1"));
    // Not arranged along the main window, which would move it anyway.
    r.writeText(menusKeyPath, QStringLiteral("KeepMenuPlacements"), QStringLiteral("0"));
    loadProject(project.path());
    open();
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    ToolWindow* nav = form->toolWindowForms[13];
    ASSERT_TRUE(nav->isVisible());
    const QRect at = nav->frameGeometry();
    // Only the left edge is corrected, to 2 pixels short of the screen's right edge. On a screen
    // 1920 wide, a window 100 wide comes to 1920 - 100 - 2 = 1818.
    EXPECT_EQ(at.left(), primary.width() - at.width() - 2);
    EXPECT_EQ(at.top(), 300);
}

// The navigation window's buttons start the main window's view commands, and "Zoom vindue"
// shows the magnifier.
TEST_F(MainWindowTools, NavigationButtonsStartTheViewCommands) {
    // The window is recognised by two of its button hints, so the test doesn't depend on its
    // number.
    ToolWindow* navigation = nullptr;
    for (const auto& [n, w] : form->toolWindowForms)
        if (w->button(QStringLiteral("Zoom ind")) && w->button(QStringLiteral("Næste vindue"))) navigation = w;
    ASSERT_NE(navigation, nullptr);
    for (const char* hint : {"Zoom ind", "Zoom ud", "Panorér", "Forrige vindue", "Næste vindue"})
        EXPECT_TRUE(navigation->button(QString::fromUtf8(hint))->isEnabled()) << hint;
    navigation->button(QStringLiteral("Zoom ind"))->click();
    EXPECT_EQ(form->machine.State, 1);
    // Ends the zoom command, so the next button starts from a machine without a command under way.
    form->Afbryd1Click();
    navigation->button(QStringLiteral("Zoom ud"))->click();
    EXPECT_EQ(form->machine.State, 933);
    form->Afbryd1Click();

    QAction* magnifier = nullptr;
    for (QAction* a : form->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Zoom vindue")) magnifier = a;
    ASSERT_NE(magnifier, nullptr);
    magnifier->trigger();
    EXPECT_TRUE(form->zoomF->isVisible());
    form->zoomF->hide();
}

TEST_F(MainWindowTools, MenuerDialogShowsAndHidesTheWindows) {
    form->toolWindowActions[6]->trigger();
    // "<+>" then "&Afbryd" changes nothing.
    QStringList ticked;
    // Both flags start as the opposite of what is expected, so a dialog that never opened would
    // fail the checks below.
    bool keep = false, arrange = true;
    onNextModal([&](QWidget* w) {
        auto* d = dynamic_cast<TselMenuF*>(w);
        ASSERT_TRUE(d);
        for (int i = 0; i < d->CheckListBox1->count(); ++i)
            if (d->CheckListBox1->item(i)->checkState() == Qt::Checked) ticked << d->CheckListBox1->item(i)->text();
        keep = d->keepBox->isChecked();
        arrange = d->arrangeBox->isChecked();
        // Every box is ticked before the cancel, so any tick that took effect would show up as
        // extra windows.
        d->allOnButton->click();
        d->cancelButton->click();
    });
    form->Menu21Click();
    EXPECT_EQ(ticked, QStringList{"Udvælg"});
    EXPECT_TRUE(keep);
    EXPECT_FALSE(arrange);
    EXPECT_EQ(shownWindows(), QSet<int>{6});
    // OK shows the ticked windows, hides the others, arranges them and keeps the placements
    // switch.
    onNextModal([](QWidget* w) {
        auto* d = dynamic_cast<TselMenuF*>(w);
        ASSERT_TRUE(d);
        // Clearing all ticks also unticks window 6, which is still open and must be hidden by OK.
        d->allOffButton->click();
        for (int i = 0; i < d->CheckListBox1->count(); ++i)
            if (d->CheckListBox1->item(i)->text() == "Tegn" || d->CheckListBox1->item(i)->text() == "Konstruktion")
                d->CheckListBox1->item(i)->setCheckState(Qt::Checked);
        d->arrangeBox->setChecked(true);
        d->keepBox->setChecked(false);
        d->okButton->click();
    });
    form->Menu21Click();
    EXPECT_EQ(shownWindows(), (QSet<int>{3, 11}));
    EXPECT_EQ(checkedEntries(), (QSet<int>{3, 11}));
    EXPECT_FALSE(form->menuLayout.KeepMenuPlacements);
    // Arranged: right edges on the client's right edge, "Konstruktion" two steps below "Tegn".
    const QRect tegn = form->toolWindowForms[3]->frameGeometry();
    const QRect konstru = form->toolWindowForms[11]->frameGeometry();
    const int right = form->frameGeometry().left() + form->geometry().width();
    EXPECT_EQ(tegn.left() + tegn.width(), right);
    EXPECT_EQ(konstru.left() + konstru.width(), right);
    // A step is the window's height plus 12, so at a height of 40 the distance is 2 * 52 = 104.
    // The step between the two is left free although no window is shown there.
    EXPECT_EQ(konstru.top() - tegn.top(), 2 * (tegn.height() + 12));
}

TEST_F(MainWindowTools, KoteFieldCopiesItsTextWhileFocusedElseTheMap) {
    form->Aktivkote1Click();
    TKoteFrm* kote = form->KoteFrm;
    ASSERT_TRUE(kote->isVisible());
    EXPECT_EQ(kote->windowTitle(), QStringLiteral("Kote"));
    EXPECT_EQ(kote->Edit1->text(), QStringLiteral("-")); // no active height at start
    kote->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(kote));
    kote->Edit1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // While the field has the focus the map's copy action gives up Ctrl+C, otherwise the shortcut
    // would take the key before the field sees it.
    EXPECT_EQ(form->copyAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    kote->Edit1->setText(QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(drawing().activeHeight, 12.5);
    kote->Edit1->selectAll();
    // Emptied first, so the text found afterwards can only come from the key press.
    QApplication::clipboard()->clear();
    QTest::keyClick(kote->Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.5"));

    // Back in the main window, Ctrl+C copies the map picture.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Image1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->copyAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    // The field keeps the text as typed while it is edited and shows three decimals once the focus
    // has left: 12.5 becomes 12.500.
    EXPECT_EQ(kote->Edit1->text(), QStringLiteral("12.500"));
    QTest::keyClick(form->Image1, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), form->Image1->Bitmap.size());
}

TEST_F(MainWindowTools, PegIKortTakesTheSnappedPointsHeight) {
    DrawingState& d = drawing();
    punkttype* target = nullptr;
    for (punkttype* p = d.pointHead; p && !target; p = p->next) {
        const QPoint s = worldToScreen(d, p->xp, p->yp);
        // The point must have a defined height that is clearly not zero, so a height left at zero
        // can't pass for the picked one, and it must lie on the canvas to be clicked.
        if (!IsUndef(p->zp) && std::fabs(p->zp) > 0.001 && form->Image1->rect().contains(s)) target = p;
    }
    ASSERT_TRUE(target) << "the demo has a point with a height on the map";
    form->Aktivkote1Click();
    form->KoteFrm->pickButton->click();
    EXPECT_EQ(form->machine.State, 1006);
    bool markerWhileOpen = false;
    QString shownNumber;
    // Set up before the click, because the dialog runs inside the sendEvent call, which returns
    // only after the dialog is closed. The marker is read in here since it is hidden again by
    // then.
    onNextModal([&](QWidget* w) {
        auto* snap = dynamic_cast<TaccSPfrm*>(w);
        ASSERT_TRUE(snap);
        markerWhileOpen = form->Shape1->isVisible();
        shownNumber = snap->Edit1->text();
        snap->snapZBox->setChecked(true);
        snap->yesButton->click();
    });
    const QPoint at = worldToScreen(d, target->xp, target->yp);
    // The press alone makes the pick, so no release is sent.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(form->Image1->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Image1, &press);
    EXPECT_TRUE(markerWhileOpen);
    EXPECT_FALSE(form->Shape1->isVisible());
    EXPECT_EQ(shownNumber, target->pktnr.trimmed());
    EXPECT_DOUBLE_EQ(d.activeHeight, target->zp);
    EXPECT_EQ(form->KoteFrm->Edit1->text(), activeHeightText(target->zp));
    // The tick set in the dialog carries over to the main window's own height snapping entry.
    EXPECT_TRUE(form->SnapZ1->isChecked());
    EXPECT_EQ(form->machine.State, 1006); // further clicks set it again
}

} // namespace
} // namespace kvp
