/*
 * Holds the running command as two numbers, State and SubState, and derives from them the cursor
 * and the meaning of a right click, while keys depend on the open popup. Those lookups change
 * nothing; setState, InfoState and Afbryd1Click move the machine, with InfoState (state 100) as
 * the rest it returns to. Prompts and status texts go to the view's panels and the log. The view
 * may be null, and the machine then still keeps its state and writes the log.
 */
#include "editor/shell/commandmachine.h"

#include "common/data/projectfolder.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"

#include <cmath>

namespace kvp {

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint64 roundEven(double v) { return qint64(std::nearbyint(v)); }

// Takes the calls when no view is attached, so that InfoState and Afbryd1Click need no null test
// before each one.
ShellView& nullView() {
    static ShellView v;
    return v;
}
} // namespace

// For example 1000, 250.4 and 179.6 give "1:1000 (250x180m)".
QString formatScaleText(double denominator, double width, double height) {
    return QStringLiteral("1:%1 (%2x%3m)").arg(roundEven(denominator)).arg(roundEven(width)).arg(roundEven(height));
}

// Qt reports the same key value for a digit on the main row and on the keypad, so the flag
// decides: 4 from the keypad becomes Pad4 and pans, 4 from the main row becomes Other and does
// nothing.
MachineKey machineKeyOf(int qtKey, bool keypad) {
    switch (qtKey) {
    case Qt::Key_F6: return MachineKey::F6;
    case Qt::Key_P: return MachineKey::P;
    case Qt::Key_Escape: return MachineKey::Escape;
    case Qt::Key_S: return MachineKey::S;
    case Qt::Key_I: return MachineKey::I;
    case Qt::Key_D: return MachineKey::D;
    case Qt::Key_V: return MachineKey::V;
    case Qt::Key_Left: return MachineKey::Left;
    case Qt::Key_Right: return MachineKey::Right;
    case Qt::Key_Up: return MachineKey::Up;
    case Qt::Key_Down: return MachineKey::Down;
    case Qt::Key_PageDown: return MachineKey::PageDown;
    case Qt::Key_PageUp: return MachineKey::PageUp;
    case Qt::Key_2: return keypad ? MachineKey::Pad2 : MachineKey::Other;
    case Qt::Key_4: return keypad ? MachineKey::Pad4 : MachineKey::Other;
    case Qt::Key_6: return keypad ? MachineKey::Pad6 : MachineKey::Other;
    case Qt::Key_8: return keypad ? MachineKey::Pad8 : MachineKey::Other;
    default: return MachineKey::Other;
    }
}

// The keys with a code here are the same eight that keyAction answers with Pan; a new pan key must
// be added in both places. 0 means the key does not pan.
uint16_t panKeyCode(MachineKey key) {
    switch (key) {
    case MachineKey::Left: return keyLeft;
    case MachineKey::Right: return keyRight;
    case MachineKey::Up: return keyUp;
    case MachineKey::Down: return keyDown;
    case MachineKey::Pad2: return keyPad2;
    case MachineKey::Pad4: return keyPad4;
    case MachineKey::Pad6: return keyPad6;
    case MachineKey::Pad8: return keyPad8;
    default: return 0;
    }
}

uint16_t panShiftState(KeyModifiers m) {
    return uint16_t((m.shift ? shiftShift : 0) | (m.alt ? shiftAlt : 0) | (m.ctrl ? shiftCtrl : 0));
}

// Offers entries only in state 2, without the right-angle lock and for kinds 2, 3, 5 and 6;
// otherwise the default entries go back. Kind 5 with no point taken gets delete last, arc and
// delta, but angle and distance need an earlier point to start from.
DrawingPopupEntries drawingPopupEntries(int state, int kind, bool rightAngleLock, int pointsTaken) {
    DrawingPopupEntries e;
    if (state != 2 || rightAngleLock) return e;
    if (kind != 2 && kind != 3 && kind != 5 && kind != 6) return e;
    e.deleteLast = kind != 2;
    e.arc = kind == 5 || kind == 6;
    e.angleDistance = pointsTaken >= 1;
    e.enterDelta = true;
    return e;
}

QStringList hoverPopupEntries(const QString& hoverLabel) {
    // Splitting an empty text would give one empty line, hence the early return.
    if (hoverLabel.isEmpty()) return {};
    QStringList lines = hoverLabel.split(QStringLiteral("\n\r"));
    if (lines.size() > hoverPopupMax) lines.resize(hoverPopupMax);
    return lines;
}

void CommandMachine::setState(int state, int subState) {
    // States 999 and 9999 leave the number window open; entering another state closes it.
    if (state != 999 && state != 9999 && m_view) m_view->hideNumberWindow();
    State = state;
    SubState = subState;
}

// True means that a command is running and the caller must not start its own work; the user has
// then already been told.
bool CommandMachine::checkDrawing() {
    if (!CommandRunning) return false;
    dialogServices().ShowErrorUnsilenced(QStringLiteral("Afbryd først [") + FunctionText.trimmed() +
                                         QStringLiteral("] funktion (højreklik)"));
    return true;
}

void CommandMachine::InfoState() {
    ShellView& v = m_view ? *m_view : nullView();
    setState(100, 0);
    // Set before wr_prompt runs, because the function window shows FunctionText together with the
    // prompt.
    FunctionText = QStringLiteral("Info");
    wr_status(FunctionText);
    v.setPanel(1, v.scaleText());
    v.releaseNavigationButtons();
    v.setCanvasCursor(3);
    popup = CanvasPopup::Rest;
    v.setCanvasPopup(popup);
    wr_prompt(QStringLiteral(" Udpeg for info..."));
    // Clears what checkDrawing and Afbryd1Click test, so the next command can start.
    CommandRunning = false;
    PointsTaken = 0;
}

void CommandMachine::wr_status(const QString& text) {
    if (m_view) m_view->setPanel(0, text);
    LogWrite(text);
}

void CommandMachine::wr_prompt(const QString& text) {
    if (m_view) {
        if (ShowFunctionWindow) m_view->showFunctionWindow(FunctionText, text);
        m_view->setPanel(1, text);
    }
    LogWrite(text);
}

void CommandMachine::wr_status2(const QString& text) {
    if (m_view) m_view->setPanel(2, text);
    LogWrite(text);
}
void CommandMachine::wr_err(const QString& text) { wr_status2(text); }
void CommandMachine::wr_scr_funktion(const QString& text) { wr_status2(text); }
// Shares panel 2 with wr_status2, so the later text replaces the earlier one, but coordinates are
// kept out of the log.
void CommandMachine::wr_coord(const QString& text) {
    if (m_view) m_view->setPanel(2, text);
}

// Gives a cursor slot for the present state, or cursorUnchanged, which is no slot and must be
// tested for before setting the cursor. State 4 with SubState 3 fails the first test, finds no
// case further down and ends at slot 2. The mouse-down flag matters only in state 1 with SubState
// 14.
int CommandMachine::cursorSlot(bool mouseDownFrame) const {
    if (State == 4 && SubState != 3) return 1;
    if (State == 100) return 3;
    if (State == 1) {
        switch (SubState) {
        case 1: return 4;
        case 2: return 7;
        case 5: return 17;
        case 14:
            if (mouseDownFrame) return cursorSystemCross;
            return 2;
        default: return 2;
        }
    }
    switch (State) {
    case 933: return 5;
    case 602: return 11;
    case 201: return SubState == 3 ? 9 : 2;
    case 901:
    case 932: return 6;
    // In state 2 the cursor follows the type of object being made, and an unlisted type leaves the
    // present cursor alone.
    case 2:
        switch (new_type) {
        case 1:
        case 9: return 18;
        case 2:
        case 8: return 19;
        case 3: return 14;
        case 4: return 16;
        case 5: return 12;
        case 6: return 15;
        case 7: return 13;
        default: return cursorUnchanged;
        }
    default: return 2;
    }
}

void CommandMachine::setCursor() {
    // While the snap cursor is shown it must not be replaced by the state's own.
    if (SnapCursorShown || !m_view) return;
    const int slot = cursorSlot(false);
    if (slot != cursorUnchanged) m_view->setCanvasCursor(slot);
}

// Only classifies the click; carrying it out is up to the caller. A state not listed falls back to
// InfoState, so a new state that needs its own handling must be added here.
RightClick CommandMachine::rightClick() const {
    switch (State) {
    case 1: return RightClick::RedrawOrInfo;
    case 2: return RightClick::ObjectPending;
    case 100:
    case 778:
    case 901: return RightClick::OpenPopup;
    case 201:
    case 942:
    case 943:
    case 945:
    case 946: return RightClick::Nothing;
    case 513: return RightClick::InfoAndRedraw;
    case 602:
    case 934:
    case 13:
    case 500:
    case 501:
    case 503:
    case 505:
    case 506:
    case 511:
    case 601:
    case 903:
    case 905:
    case 906:
    case 908:
    case 911:
    case 912:
    case 915:
    case 925:
    case 927:
    case 928:
    case 932:
    case 935: return RightClick::Branch;
    case 999:
    case 9999: return RightClick::Nothing;
    default: return RightClick::InfoState;
    }
}

// F6 and P need exactly the modifiers tested, while pan, zoom and Escape ignore them. Ctrl+S alone
// saves; S without Ctrl deletes the last point when the drawing popup is set, even with Alt or
// Shift held, and Ctrl+Alt+S does nothing.
KeyAction CommandMachine::keyAction(MachineKey key, KeyModifiers m) const {
    const bool drawingPopup = popup == CanvasPopup::Drawing;
    switch (key) {
    case MachineKey::F6:
        if (!m.ctrl && !m.alt && !m.shift) return KeyAction::ZoomWindow;
        if (m.ctrl && !m.alt && !m.shift) return KeyAction::Distance;
        return KeyAction::None;
    case MachineKey::P:
        if (m.alt && !m.ctrl && !m.shift) return KeyAction::DrawPoints;
        return KeyAction::None;
    case MachineKey::Escape: return KeyAction::Afbryd;
    case MachineKey::S:
        if (m.ctrl && !m.alt && !m.shift) return KeyAction::Save;
        if (drawingPopup && !m.ctrl) return KeyAction::DeleteLast;
        return KeyAction::None;
    case MachineKey::Left:
    case MachineKey::Right:
    case MachineKey::Up:
    case MachineKey::Down:
    case MachineKey::Pad2:
    case MachineKey::Pad4:
    case MachineKey::Pad6:
    case MachineKey::Pad8: return KeyAction::Pan;
    case MachineKey::PageDown: return KeyAction::ZoomIn;
    case MachineKey::PageUp: return KeyAction::ZoomOut;
    case MachineKey::I: return drawingPopup ? KeyAction::EnterPoint : KeyAction::None;
    case MachineKey::D: return drawingPopup ? KeyAction::EnterDelta : KeyAction::None;
    case MachineKey::V: return drawingPopup ? KeyAction::EnterPolar : KeyAction::None;
    case MachineKey::Other: return KeyAction::None;
    }
    return KeyAction::None;
}

void CommandMachine::Afbryd1Click() {
    ShellView& v = m_view ? *m_view : nullView();
    // State and PointsTaken must be read before InfoState resets them. State 201 with no point
    // taken goes back to rest without a redraw.
    if (State == 201 && PointsTaken == 0) {
        InfoState();
        return;
    }
    CommandRunning = false;
    InfoState();
    v.redraw();
}

bool CommandMachine::mouseDownFrame(int x, int y, bool left, bool shift) {
    // Shift with the left button gives false and leaves the cursor and the stored positions as
    // they were.
    if (left && shift) return false;
    if (!CrosshairCursor && m_view) {
        const int slot = cursorSlot(true);
        if (slot != cursorUnchanged) m_view->setCanvasCursor(slot);
    }
    // Both pairs start at the pressed point.
    MouseX = DownX = x;
    MouseY = DownY = y;
    LogWrite(QStringLiteral("State Funktion:%1").arg(State));
    return true;
}

} // namespace kvp
