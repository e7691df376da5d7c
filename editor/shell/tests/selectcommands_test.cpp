// The main window's selection commands and snap switches, offscreen: clicks of the object and
// point (de)selection, the active code taken from a picked point, the switches with their
// check marks and button images, "Snap" of the selection, and the picked object forgotten when
// the drawing is replaced or undone.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "editor/dialogs/acceptpointdialog.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/dialogs/toolwindow.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/undostore.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QMouseEvent>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {
// Checks the selection commands by sending mouse clicks to the main window and reading back the
// drawing, the state machine and the scripted messages. The fixture puts a small drawing in a 100
// x 100 view and draws it, after which a test starts a command, clicks at world coordinates and
// compares selection flags, counts and message texts. Points and texts carry their own selected
// flag while the drawing keeps a separate count, so the tests look at both. The drawing and the
// code table are shared through drawing() and suite(), and dialogs are answered by handlers that
// must be registered before the click that opens them.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class SelectCommands : public test::MainWindowFixture {
  protected:
    // With autoAccept on, a pick is taken without the accept dialog; the test of refused lines
    // switches it off again.
    test::MainWindowSetup windowSetup() const override { return {.autoAccept = true, .scriptedMessages = true}; }
    // Digit 1 starts or continues a line and 9 ends it, so points 1 to 3 form one object along y =
    // 50, while digit 0 makes point 4 stand alone. The flag and the messages are reset last, so
    // that a test sees just what it causes itself.
    void prepare(DrawingState& d) override {
        // A line of three points, a lone point and a text in a 100 x 100 m window.
        add("1", "900", 1, 20, 50);
        add("2", "900", 1, 50, 50);
        add("3", "900", 9, 80, 50);
        add("4", "901", 0, 50, 20);
        // newText makes its record from the fields of curText, so these have to be filled in
        // before the call.
        d.curText.txt = QStringLiteral("Skur");
        d.curText.pkode = QStringLiteral("902");
        d.curText.xp = 80;
        d.curText.yp = 80;
        newText(d)->scaleOK = true;
        d.noTextConfirm = true;
        currentView(d) = view_type{0, 0, 100, 100, 0};
        form->plotpunkter(0);
        d.drawingChanged = false;
        presenter.clear();
    }
    punkttype* add(const char* number, const char* base, int digit, double x, double y) {
        return addPoint(number, base, digit, x, y);
    }
    // The texts come in the order shown and pile up until presenter.clear(), which is why tests
    // either compare the whole list or look at the last entry.
    QStringList messages() const {
        QStringList out;
        for (const auto& s : presenter.shown())
            out << s.text;
        return out;
    }
    // Panel 0 as the mouse over the status bar shows it.
    QString selectedPanel() {
        // The panel text is refreshed by mouse movement, so a move near the left end of the bar
        // has to be sent before reading. Reading panelText(0) alone could give an older count.
        QStatusBar* bar = form->statusBar();
        const QPoint at(20, bar->height() / 2);
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
        return form->panelText(0);
    }
    // Lists points in drawing order and leaves texts out. A selected text therefore shows up in
    // selCount but not here.
    QStringList selected() const {
        QStringList out;
        for (punkttype* p = drawing().pointHead; p; p = p->next)
            if (p->selected) out << p->pktnr;
        return out;
    }
};

TEST_F(SelectCommands, VaelgObjektSelectsTheObjectUnderTheClickOrSaysNothingIsThere) {
    form->Vlgobjekt1Click();
    EXPECT_EQ(form->machine.State, 901);
    click(35, 80); // empty ground
    EXPECT_EQ(messages(), QStringList{"Objekt ikke fundet !"});
    EXPECT_TRUE(selected().isEmpty());
    // One click on the segment from x = 20 to x = 50 takes the whole object, so point 3 outside
    // that segment is selected too.
    click(35, 50); // on the line between points 1 and 2
    EXPECT_EQ(selected(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(drawing().selCount, 3);
    EXPECT_EQ(messages().size(), 1);
    click(35, 80, Qt::RightButton); // the canvas menu at rest is there: the state stays
    EXPECT_EQ(form->machine.State, 901);
    form->PopupMenu1->close();
    // With the popup marked as gone, the next right click ends the command instead of being taken
    // up by the menu.
    form->machine.popup = CanvasPopup::None; // the hover label took it away
    click(35, 80, Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
}

// Through the accept dialog: the refused line's object is not selected, the next one is; the
// dialog's "&Afbryd" ends the pick without the not-found message.
TEST_F(SelectCommands, ARefusedLineOffersTheNextAndAbortEndsThePick) {
    // Without this the pick would be accepted silently and no dialog would offer the candidates.
    form->mavKeys.autoAccept = false;
    add("5", "903", 1, 35, 30);
    add("6", "903", 9, 35, 70); // crosses the first line at (35, 50)
    form->plotpunkter(0);
    form->Vlgobjekt1Click();
    QStringList offered;
    // Builds a handler for one dialog. The answer is copied into the inner lambda because it runs
    // after this call has returned, while the list of offered texts is shared by reference across
    // the dialogs.
    const auto answer = [&offered](bool yes) {
        return [&offered, yes](QWidget* modal) {
            auto* dialog = dynamic_cast<TacceptPForm*>(modal);
            ASSERT_NE(dialog, nullptr);
            offered << dialog->Label1->text();
            (yes ? dialog->yesButton : dialog->noButton)->click();
        };
    };
    // Both dialogs open within the same click, the second as soon as the first line is refused.
    // The second handler is therefore registered from inside the first; after click() it would be
    // too late.
    onNextModal([&](QWidget* modal) {
        answer(false)(modal);
        onNextModal(answer(true));
    });
    click(35.1, 50.1);
    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(selected(), (QStringList{"5", "6"}));

    // The count and the flags are stored separately, so both must be reset before the abort case
    // is tried.
    drawing().selCount = 0;
    for (punkttype* p = drawing().pointHead; p; p = p->next)
        p->selected = false;
    onNextModal([](QWidget* modal) { dynamic_cast<TacceptPForm*>(modal)->abortButton->click(); });
    click(35.1, 50.1);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SelectCommands, PointsAndTextsAreSelectedAndDeselectedOneByOne) {
    ToolWindow* udv = form->toolWindowForms[6];
    ASSERT_NE(udv, nullptr);
    for (const char* hint : {"Vis", "Vælg punkt", "Fravælg punkt", "Vælg Alle", "Fravælg Alle", "Vælg i vindue",
                             "Vælg Objekt", "Vælg kode", "Flyt", "Kopiér"})
        EXPECT_TRUE(udv->button(QString::fromUtf8(hint))->isEnabled()) << hint;

    udv->button(QStringLiteral("Vælg punkt"))->click();
    EXPECT_EQ(form->machine.State, 778);
    EXPECT_EQ(form->panelText(1), QStringLiteral(" Udpeg punkt ..."));
    click(50, 20);
    click(50, 20); // already selected: counted once
    click(80, 80); // the text
    EXPECT_EQ(selected(), QStringList{"4"});
    // Point 4 and the text make two; the repeated click on the point added nothing.
    EXPECT_EQ(drawing().selCount, 2);

    udv->button(QStringLiteral("Fravælg punkt"))->click();
    EXPECT_EQ(form->machine.State, 779);
    EXPECT_EQ(selectedPanel(), QStringLiteral("Valgte: 2"));
    click(80, 80);
    EXPECT_EQ(selectedPanel(), QStringLiteral("Valgte: 1"));
    // A second deselection of the same text must not lower the count again, which would let it
    // drift away from the flags.
    click(80, 80); // no longer selected: the count stays
    EXPECT_EQ(selectedPanel(), QStringLiteral("Valgte: 1"));
    EXPECT_FALSE(drawing().textHead->selected);
    click(80, 80, Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
}

TEST_F(SelectCommands, TheActiveCodeIsTakenFromAPickedPointAndAFullTableRefusesIt) {
    SuiteTables& s = suite();
    bool found = false;
    // The test needs a code that the drawing uses but the table lacks, otherwise the pick would
    // add no row.
    FindCode(QStringLiteral("901"), found);
    ASSERT_FALSE(found);
    const int before = s.codeCount;
    form->Vlg1Click();
    EXPECT_EQ(form->machine.State, 907);
    click(50, 20);
    EXPECT_EQ(drawing().activeCode, QStringLiteral("901"));
    // Rows are numbered from 1, so a found code has an index above 0.
    EXPECT_GT(FindCode(QStringLiteral("901"), found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(s.codeCount, before + 1);
    EXPECT_EQ(messages(), QStringList{codeAddedMessage});

    // A full table (500 codes) refuses the text's code and writes nothing past its rows.
    for (int i = s.codeCount + 1; i < codeTableRows; ++i) {
        s.codeTable[std::size_t(i)] = DefaultCodeRow();
        // The number is padded to four digits, so row 37 gets "Z0037". The filler codes differ
        // from each other and from the text's code 902, which therefore still needs a row of its
        // own.
        s.codeTable[std::size_t(i)].kode = QStringLiteral("Z%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    // Row 0 holds no code, so the last usable index and the largest count are both codeTableRows -
    // 1.
    s.codeCount = codeTableRows - 1;
    SortCodeTable(1, s.codeCount);
    presenter.clear();
    click(80, 80);
    EXPECT_EQ(messages(), QStringList{codeTableFullMessage});
    EXPECT_EQ(s.codeCount, codeTableRows - 1);
    // The refused code leaves the active code from the earlier pick in place.
    EXPECT_EQ(drawing().activeCode, QStringLiteral("901"));
}

TEST_F(SelectCommands, TheSnapSwitchesKeepFlagCheckAndImageTogether) {
    DrawingState& d = drawing();
    // The flag is a function, not a value, so that it is read afresh after each trigger.
    struct Switch {
        QAction* menu;
        QAction* button;
        std::function<bool()> flag;
    };
    const Switch switches[] = {
        {form->Snappunkt1, form->ToolButton14, [&] { return d.snapToPoints; }},
        {form->Snaplinie1, form->ToolButton18, [&] { return d.snapToLines; }},
    };
    // The starting value is read instead of assumed, so the test works whichever way the switch
    // stands. Menu and button are each triggered twice, which also leaves the switch as it was
    // found.
    for (const Switch& s : switches) {
        const bool was = s.flag();
        const int image = TMavMainForm::snapButtonImage(s.button);
        EXPECT_EQ(image, was ? TMavMainForm::snapImageOn : TMavMainForm::snapImageOff);
        s.menu->trigger();
        EXPECT_NE(s.flag(), was);
        EXPECT_EQ(s.menu->isChecked(), !was);
        EXPECT_NE(TMavMainForm::snapButtonImage(s.button), image);
        s.menu->trigger();
        EXPECT_EQ(s.flag(), was) << "twice leaves it as it was";
        EXPECT_EQ(TMavMainForm::snapButtonImage(s.button), image);
        s.button->trigger();
        EXPECT_NE(s.flag(), was);
        EXPECT_EQ(s.menu->isChecked(), !was) << "the button checks the menu entry";
        s.button->trigger();
        EXPECT_EQ(s.flag(), was);
        EXPECT_EQ(TMavMainForm::snapButtonImage(s.button), image);
    }
    // These entries are tested for flag and check mark alone, hence the null button, which the
    // loop below does not touch. Note that the order of keyActions is accept, snap, label.
    const Switch others[] = {
        {form->SnapZ1, nullptr, [&] { return form->machine.snapHeight; }},
        {form->Snapvedflyt1, nullptr, [&] { return form->machine.snapOnMove; }},
        {form->Retvinkells1, nullptr, [&] { return form->machine.rightAngleLock; }},
        {form->keyActions[1], nullptr, [&] { return form->mavKeys.autoSnap; }},
        {form->keyActions[0], nullptr, [&] { return form->mavKeys.autoAccept; }},
        {form->keyActions[2], nullptr, [&] { return form->mavKeys.autoLabel; }},
    };
    for (const Switch& s : others) {
        ASSERT_TRUE(s.menu->isEnabled()) << s.menu->text().toStdString();
        const bool was = s.flag();
        s.menu->trigger();
        EXPECT_NE(s.flag(), was) << s.menu->text().toStdString();
        EXPECT_EQ(s.menu->isChecked(), !was) << s.menu->text().toStdString();
    }
}

TEST_F(SelectCommands, SnapOfTheSelectionAsksForSnappingAndASelectionFirst) {
    DrawingState& d = drawing();
    // The information window starts a new line at each "#".
    const QStringList notes{" Snap funktion ", "Snap skal være aktiv.", "Udvalgte punkter snappes.",
                            "Der snappes linie-ender og enkelt-punkter.", "Slå evt. blokke fra."};
    // With both switches off the command stops at its first condition, after showing its notes.
    d.snapToPoints = d.snapToLines = false;
    form->Snap1Click();
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.back(), QStringLiteral("Snap skal være aktiv !"));
    // Joining the messages with "#" lets a note be found whether it was reported as a message of
    // its own or as part of a longer one.
    for (const QString& line : notes)
        EXPECT_TRUE(shown.join(u'#').contains(line)) << line.toStdString();
    presenter.clear();
    // One of the two switches is enough to pass the first condition. Nothing is selected in the
    // fresh drawing, so the second refusal follows.
    d.snapToPoints = true;
    form->Snap1Click();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().back(), QStringLiteral("Der er ikke valgt punkter !"));
}

// The snap search ends in the window's line pick: a line of a code that cannot be snapped to
// is still found there, with the position on the line.
TEST_F(SelectCommands, TheSnapSearchFallsBackOnTheLinePick) {
    DrawingState& d = drawing();
    // Snapping is switched off for the codes of all points in the list, and snapping to points is
    // off as well, which leaves the line pick as the way to a result.
    for (punkttype* p = d.pointHead; p; p = p->next)
        suite().codeTable[std::size_t(p->codeTableIdx)].snapActive = 0;
    d.snapToPoints = false;
    d.snapToLines = true;
    // The position is rounded to a whole pixel here and converted back on the next line, so the
    // expected x is that of the pixel and not exactly 65.
    const QPoint click = worldToScreen(d, 65, 50.2);
    const QPointF at = screenToWorld(d, click.x(), click.y());
    const SnapResult r = snapPosition(d, click.x(), click.y(), at.x(), at.y());
    ASSERT_TRUE(r.found);
    ASSERT_NE(r.point, nullptr);
    EXPECT_EQ(r.point->pktnr, QStringLiteral("3")); // the segment's end
    // The line is horizontal, so the nearest position keeps the x of the click and drops from
    // about 50.2 to the line's 50.
    EXPECT_NEAR(r.y, 50, 1e-9);
    EXPECT_NEAR(r.x, at.x(), 1e-9);
    EXPECT_FALSE(form->closingSegmentPicked());
}

TEST_F(SelectCommands, ThePickedObjectIsForgottenAfterUndoNewAndOpen) {
    DrawingState& d = drawing();
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"undo",
         [&] {
             copyUndoData(d, QStringLiteral("Test"));
             // The answer is queued before the command asks. No pending answer afterwards proves
             // that the question was put.
             presenter.answer(platform::Button::Yes); // "Fortryd: Test"
             form->Undo2Click();
             EXPECT_EQ(presenter.pending(), 0);
         }},
        {"new", [&] { form->New1Click(); }},
        {"drop", [&] { form->loadDroppedOrRecent(project.path() + QStringLiteral("/demo.pkt"), true); }},
    };
    for (const auto& [name, replace] : replacements) {
        // The "new" case leaves the drawing without points, so a line is put back for the next
        // round with its point 1 at the same spot.
        if (!d.pointHead) add("1", "900", 1, 20, 50), add("2", "900", 9, 80, 50), form->plotpunkter(0);
        form->VlgPunktClick();
        click(20, 50); // a point of the line: the line stays in the pick buffer
        // The pick buffer must be filled at this stage, otherwise the zero checks after the
        // replacement would pass without proving anything.
        ASSERT_GT(d.auxCount, 0) << name;
        ASSERT_GT(d.objectCounter, 0) << name;
        form->machine.InfoState();
        // The drawing counts as unchanged when it is replaced; an answer is scripted for the undo
        // case alone.
        d.drawingChanged = false;
        replace();
        EXPECT_EQ(d.auxCount, 0) << name;
        EXPECT_EQ(d.auxHead, nullptr) << name;
        EXPECT_EQ(d.objectCounter, 0) << name;
        EXPECT_FALSE(form->picker.closingSegmentPicked) << name;
    }
}

} // namespace
} // namespace kvp
