// The command machine: state changes, the running-command guard, the return to rest, the
// cursor, right-button and key tables, and the debug-log lines.
#include "editor/shell/commandmachine.h"

#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>

namespace kvp {
namespace {

// Takes the place of the window: it keeps the last panel texts, cursor and popup it was given and
// counts the calls that leave nothing else to read, so a test can tell one redraw from two.
class RecordingView : public ShellView {
  public:
    std::array<QString, 3> panels;
    int cursor = 0, numberWindowHidden = 0, redraws = 0;
    CanvasPopup popup = CanvasPopup::None;
    void setPanel(int panel, const QString& text) override { panels[std::size_t(panel)] = text; }
    void hideNumberWindow() override { ++numberWindowHidden; }
    void setCanvasCursor(int slot) override { cursor = slot; }
    void setCanvasPopup(CanvasPopup p) override { popup = p; }
    // Runs the real formatter on fixed numbers that end in halves, so the scale text does not
    // depend on a drawing.
    QString scaleText() override { return formatScaleText(1234.5, 200.5, 100.4); }
    void redraw() override { ++redraws; }
};

// Declines every question and drops all result output, so that the error messages are the one
// thing a test can find here.
class ErrorsOnly : public DialogServices {
  public:
    QStringList errors;
    bool accept_win(const QString&) override { return false; }
    bool accept_2(const QString&, const QString&, const QString&) override { return false; }
    void ShowError(const QString& t) override { errors << t; }
    std::optional<QString> InputText(const QString&, const QString&) override { return std::nullopt; }
    bool acceptSnapPkt(const QString&, const QString&, double, int, int, SnapPointOptions&) override { return false; }
    bool acceptSnapLin(const QString&, const QString&, int, int, SnapLineOptions&) override { return false; }
    void writeResultHeading(const QString&) override {}
    void writeResultLine(const QString&, int) override {}
    void writeResultPoint(const QString&, const QString&, double, double, double) override {}
};

class Machine : public ::testing::Test {
  protected:
    // The order of these members matters. The machine holds the address of view and the services
    // hold that of dialogs, and members are destroyed in reverse, so both users go before what
    // they point at.
    RecordingView view;
    CommandMachine m{&view};
    ErrorsOnly dialogs;
    ScopedDrawingServices services{DrawingServices{nullptr, nullptr, nullptr, &dialogs}};
};

TEST_F(Machine, InfoStateReturnsToRest) {
    // Starts from a running command with a substate, so the checks below show that InfoState
    // resets each of them.
    m.setState(201, 3);
    m.FunctionText = QStringLiteral("Afstand");
    m.CommandRunning = true;
    m.InfoState();
    EXPECT_EQ(m.State, 100);
    EXPECT_EQ(m.SubState, 0);
    EXPECT_FALSE(m.CommandRunning);
    EXPECT_EQ(view.panels[0], QStringLiteral("Info"));
    // Halves round to even: 1234.5 -> 1234, 200.5 -> 200.
    EXPECT_EQ(view.panels[1], QStringLiteral(" Udpeg for info..."));
    // Slot 3 is the one the cursor table gives for state 100, so InfoState also updates the cursor
    // after changing the state.
    EXPECT_EQ(view.cursor, 3);
    EXPECT_EQ(view.popup, CanvasPopup::Rest);
    EXPECT_EQ(formatScaleText(1234.5, 200.5, 100.4), QStringLiteral("1:1234 (200x100m)"));
    // Both directions of rounding to even are needed to tell it from plain truncation: 1235.5 goes
    // up to 1236 and 1.5 to 2, while 0.5 goes down to 0.
    EXPECT_EQ(formatScaleText(1235.5, 0.5, 1.5), QStringLiteral("1:1236 (0x2m)"));
}

TEST_F(Machine, CheckDrawingNamesTheRunningFunction) {
    EXPECT_FALSE(m.checkDrawing());
    EXPECT_TRUE(dialogs.errors.isEmpty());
    m.CommandRunning = true;
    m.FunctionText = QStringLiteral("  Linje ");
    // A result of true means the caller must stop, since a command is still running. The message
    // trims the function text, so the blanks around Linje do not show up inside the brackets.
    EXPECT_TRUE(m.checkDrawing());
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Afbryd først [Linje] funktion (højreklik)")});
}

TEST_F(Machine, SetStateHidesTheNumberWindowExceptDuringStartAndRedraw) {
    // States 999 and 9999 are the exceptions that leave the number window alone. State 2 then
    // hides it once, which shows that the count of 0 was not just a hide that never works.
    m.setState(999, 0);
    m.setState(9999, 0);
    EXPECT_EQ(view.numberWindowHidden, 0);
    m.setState(2, 0);
    EXPECT_EQ(view.numberWindowHidden, 1);
    EXPECT_EQ(m.State, 2);
}

TEST_F(Machine, CursorTable) {
    struct Row {
        int state, sub, kind, slot, frameSlot;
    };
    // Each row gives state, substate and object kind, then the slot for a normal cursor update and
    // the slot inside a mouse-down frame. The two differ only for state 1 with substate 14. In
    // state 2 the kind decides: 1 and 9 share slot 18, 2 and 8 share 19, and kind 11 asks for no
    // change. State 505 shows the general cursor, slot 2.
    const Row rows[] = {
        {4, 1, 0, 1, 1},      {4, 3, 0, 2, 2},     {100, 7, 0, 3, 3},    {1, 1, 0, 4, 4},
        {1, 2, 0, 7, 7},      {1, 5, 0, 17, 17},   {1, 14, 0, 2, cursorSystemCross},
        {933, 0, 0, 5, 5},    {602, 1, 0, 11, 11}, {201, 3, 0, 9, 9},    {201, 1, 0, 2, 2},
        {901, 0, 0, 6, 6},    {932, 0, 0, 6, 6},   {2, 0, 1, 18, 18},    {2, 0, 9, 18, 18},
        {2, 0, 2, 19, 19},    {2, 0, 8, 19, 19},   {2, 0, 3, 14, 14},    {2, 0, 4, 16, 16},
        {2, 0, 5, 12, 12},    {2, 0, 6, 15, 15},   {2, 0, 7, 13, 13},
        {2, 0, 11, cursorUnchanged, cursorUnchanged}, {505, 0, 0, 2, 2},
    };
    for (const Row& r : rows) {
        m.State = r.state;
        m.SubState = r.sub;
        m.new_type = r.kind;
        // All three inputs are set afresh for each row, so the order of the rows does not matter.
        EXPECT_EQ(m.cursorSlot(false), r.slot) << r.state << "/" << r.sub << " kind " << r.kind;
        EXPECT_EQ(m.cursorSlot(true), r.frameSlot) << r.state << "/" << r.sub;
    }
    // setCursor leaves the snap cursor alone; the mouse-down frame does not.
    m.State = 100;
    m.SnapCursorShown = true;
    // Slot 21 appears in no row of the table above, so finding it again proves that setCursor
    // wrote nothing.
    view.cursor = 21;
    m.setCursor();
    EXPECT_EQ(view.cursor, 21);
    // True means the press goes on to the command. The frame has then stored the press position
    // and set the cursor for state 100, even though the snap cursor was showing.
    EXPECT_TRUE(m.mouseDownFrame(5, 6, true, false));
    EXPECT_EQ(view.cursor, 3);
    EXPECT_EQ(m.DownX, 5);
    EXPECT_EQ(m.MouseY, 6);
    EXPECT_FALSE(m.mouseDownFrame(1, 1, true, true)); // Shift+left: the drag pan
}

TEST_F(Machine, RightButtonTable) {
    struct Row {
        int state;
        RightClick action;
    };
    // Only State is changed between rows, so the action here follows from the state alone. States
    // such as 4 and 1509 lead straight back to rest, while 13 and 928 are left to a branch of
    // their own.
    const Row rows[] = {{100, RightClick::OpenPopup},    {1, RightClick::RedrawOrInfo},
                        {2, RightClick::ObjectPending},  {201, RightClick::Nothing},
                        {513, RightClick::InfoAndRedraw}, {945, RightClick::Nothing},
                        {4, RightClick::InfoState},      {1509, RightClick::InfoState},
                        {13, RightClick::Branch},        {928, RightClick::Branch},
                        {9999, RightClick::Nothing}};
    for (const Row& r : rows) {
        m.State = r.state;
        EXPECT_EQ(m.rightClick(), r.action) << r.state;
    }
}

TEST_F(Machine, KeysIDVSOnlyWhileTheDrawingMenuIsActive) {
    // The modifiers are given in the order Shift, Ctrl, Alt.
    const KeyModifiers none, ctrl{false, true, false}, alt{false, false, true};
    // The letters depend on the active popup, the other keys here do not. Outside the drawing menu
    // a plain S does nothing, inside it deletes the last point, and Ctrl+S saves in both cases.
    m.popup = CanvasPopup::Rest;
    EXPECT_EQ(m.keyAction(MachineKey::I, none), KeyAction::None);
    EXPECT_EQ(m.keyAction(MachineKey::S, none), KeyAction::None);
    EXPECT_EQ(m.keyAction(MachineKey::S, ctrl), KeyAction::Save);
    EXPECT_EQ(m.keyAction(MachineKey::Escape, ctrl), KeyAction::Afbryd);
    EXPECT_EQ(m.keyAction(MachineKey::F6, none), KeyAction::ZoomWindow);
    EXPECT_EQ(m.keyAction(MachineKey::F6, ctrl), KeyAction::Distance);
    EXPECT_EQ(m.keyAction(MachineKey::P, alt), KeyAction::DrawPoints);
    EXPECT_EQ(m.keyAction(MachineKey::Pad4, none), KeyAction::Pan);
    EXPECT_EQ(m.keyAction(MachineKey::PageDown, none), KeyAction::ZoomIn);
    EXPECT_EQ(m.keyAction(MachineKey::PageUp, none), KeyAction::ZoomOut);
    m.popup = CanvasPopup::Drawing;
    EXPECT_EQ(m.keyAction(MachineKey::I, none), KeyAction::EnterPoint);
    EXPECT_EQ(m.keyAction(MachineKey::D, none), KeyAction::EnterDelta);
    EXPECT_EQ(m.keyAction(MachineKey::V, none), KeyAction::EnterPolar);
    EXPECT_EQ(m.keyAction(MachineKey::S, none), KeyAction::DeleteLast);
    EXPECT_EQ(m.keyAction(MachineKey::S, ctrl), KeyAction::Save);
}

TEST_F(Machine, EscAtRestRedrawsWithoutMessage) {
    m.InfoState();
    // At rest there is no command to end, so Esc turns into a single redraw.
    m.Afbryd1Click();
    EXPECT_EQ(m.State, 100);
    EXPECT_EQ(view.redraws, 1);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // State 201 without points: rest only.
    m.setState(201, 1);
    // From state 201 the same key only goes back to rest. The redraw count stays at 1 from the
    // first half of the test.
    m.Afbryd1Click();
    EXPECT_EQ(m.State, 100);
    EXPECT_EQ(view.redraws, 1);
}

TEST(DrawingPopup, EntriesByObjectKindLockAndPoints) {
    struct Row {
        int state, kind;
        bool lock;
        int points;
        DrawingPopupEntries e; // delete last, angle/distance, dx dy dz, arc
    };
    // The number of points matters for the angle and distance entry, which needs a point to
    // measure from: the line and the line string have none and lack it, the spline with one point
    // has it. Rows with empty braces expect all four entries off.
    const Row rows[] = {
        {2, 2, false, 0, {false, false, true, false}}, // line
        {2, 3, false, 1, {true, true, true, false}},   // spline
        {2, 5, false, 2, {true, true, true, true}},    // area
        {2, 6, false, 0, {true, false, true, true}},   // line string
        {2, 5, true, 2, {}},                           // right-angle lock
        {2, 4, false, 2, {}},                          // circle
        {201, 5, false, 2, {}},                        // not drawing
    };
    for (const Row& r : rows) {
        const DrawingPopupEntries e = drawingPopupEntries(r.state, r.kind, r.lock, r.points);
        EXPECT_EQ(e.deleteLast, r.e.deleteLast) << r.state << "/" << r.kind;
        EXPECT_EQ(e.angleDistance, r.e.angleDistance) << r.state << "/" << r.kind;
        EXPECT_EQ(e.enterDelta, r.e.enterDelta) << r.state << "/" << r.kind;
        EXPECT_EQ(e.arc, r.e.arc) << r.state << "/" << r.kind;
    }
}

TEST(HoverPopup, AtMostNineLinesOfTheLabel) {
    QStringList lines;
    // Twelve lines go in, so P10 to P12 must be dropped. The separator is a line feed followed by
    // a carriage return, and the pair has to count as one break or blank entries would use up some
    // of the nine places.
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("P%1,1000").arg(i);
    const QStringList entries = hoverPopupEntries(lines.join(QStringLiteral("\n\r")));
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries.front(), QStringLiteral("P1,1000"));
    EXPECT_EQ(entries.back(), QStringLiteral("P9,1000"));
    // An empty label gives no entries at all, not one blank entry.
    EXPECT_TRUE(hoverPopupEntries(QString()).isEmpty());
}

TEST(Keys, KeypadDigitsPanAndOtherDigitsDoNot) {
    // The second argument tells whether the key came from the keypad. It separates the digits that
    // pan from those of the main row; 5 has no direction and is Other even on the keypad.
    EXPECT_EQ(machineKeyOf(Qt::Key_8, true), MachineKey::Pad8);
    EXPECT_EQ(machineKeyOf(Qt::Key_2, true), MachineKey::Pad2);
    EXPECT_EQ(machineKeyOf(Qt::Key_8, false), MachineKey::Other);
    EXPECT_EQ(machineKeyOf(Qt::Key_5, true), MachineKey::Other);
    EXPECT_EQ(machineKeyOf(Qt::Key_Up, true), MachineKey::Up); // keypad without Num Lock
    EXPECT_EQ(panKeyCode(MachineKey::Pad4), keyPad4);
    EXPECT_EQ(panKeyCode(MachineKey::Left), keyLeft);
    // Zero stands for a key that does not pan.
    EXPECT_EQ(panKeyCode(MachineKey::Escape), 0);
    // The shift state is a set of flags, so Shift and Alt together give both bits.
    EXPECT_EQ(panShiftState({false, true, false}), shiftCtrl);
    EXPECT_EQ(panShiftState({true, false, true}), shiftShift | shiftAlt);
}

} // namespace
} // namespace kvp
