#pragma once
// The graphic editor's command state machine: the numbered command state (State, SubState,
// ClickStep, CommandRunning, FunctionText), the status-line writers, the return to rest
// (InfoState), the canvas cursor per state, and the tables of the right mouse button, the
// keys and "&Afbryd". Plain logic: what it shows goes through a ShellView that the main
// window implements and tests fake.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kvp {

// The canvas pop-up menus.
enum class CanvasPopup { None, Rest, Drawing, Hover };

// What the machine asks of the window around it. Every member has a do-nothing default.
class ShellView {
  public:
    virtual ~ShellView() = default;
    // Status panel 0 (function), 1 (prompt or scale), 2 (coordinates, hints, errors).
    virtual void setPanel(int panel, const QString& text) { (void)panel, (void)text; }
    // The floating function window: its label and its one line.
    virtual void showFunctionWindow(const QString& label, const QString& line) { (void)label, (void)line; }
    virtual void hideNumberWindow() {}
    // Cursor slot 1..21, or cursorSystemCross.
    virtual void setCanvasCursor(int slot) { (void)slot; }
    virtual void setCanvasPopup(CanvasPopup popup) { (void)popup; }
    // Zoom in, zoom out and pan tool buttons released.
    virtual void releaseNavigationButtons() {}
    // The scale text of the current view ("1:N (WxHm)").
    virtual QString scaleText() { return QStringLiteral(" "); }
    // The full redraw.
    virtual void redraw() {}
};

inline constexpr int cursorUnchanged = 0;
inline constexpr int cursorSystemCross = -1;

// Status text of a view: "1:" N " (" W "x" H "m)", each rounded to a whole number, halves
// to even.
QString formatScaleText(double denominator, double width, double height);

// What a right click on the canvas does in a state.
enum class RightClick {
    OpenPopup,     // state 100 (and 778, 901 when a menu is set)
    InfoState,     // the command ends
    InfoAndRedraw, // state 513
    RedrawOrInfo,  // state 1: InfoState in sub-state 1, else a full redraw
    ObjectPending, // state 2: InfoState when no point is taken, else nothing
    Nothing,       // 201, 942, 943, 945, 946
    Branch,        // the state's branch treats all buttons alike (or 602, 934: its own rule)
};

// The actions of keys (FormKeyDown).
enum class KeyAction {
    None,
    ZoomWindow,   // F6
    Distance,     // Ctrl+F6
    DrawPoints,   // Alt+P
    Afbryd,       // Esc
    Save,         // Ctrl+S
    Pan,          // arrows, keypad 2 4 6 8
    ZoomIn,       // Page Down
    ZoomOut,      // Page Up
    EnterPoint,   // I while the drawing pop-up is active
    EnterDelta,   // D
    EnterPolar,   // V
    DeleteLast,   // S without Ctrl
};

// Keys as the machine sees them (independent of the toolkit).
enum class MachineKey { Other, F6, P, Escape, S, Left, Right, Up, Down, Pad2, Pad4, Pad6, Pad8, PageDown, PageUp, I, D, V };

struct KeyModifiers {
    bool shift = false, ctrl = false, alt = false;
};

// A toolkit key (Qt::Key) as the machine sees it; keypad: the key came from the numeric
// keypad (Qt::KeypadModifier), which makes 2, 4, 6 and 8 pan keys.
MachineKey machineKeyOf(int qtKey, bool keypad);
// The key code of a pan key for panViewByKey (viewtransform.h); 0 for any other key.
uint16_t panKeyCode(MachineKey key);
// The shift-state bits of panViewByKey.
uint16_t panShiftState(KeyModifiers modifiers);

// Which entries of the drawing pop-up (PopupMenu2) may be enabled, by the state of drawing.
struct DrawingPopupEntries {
    bool deleteLast = false;    // "&Slet sidste"
    bool angleDistance = false; // "Vi&nkel, afstand"
    bool enterDelta = false;    // "Indtast &dx,dy,dz"
    bool arc = false;           // "Cirkelbue"
};
// All off; then, only in state 2 drawing a line, spline, area or line string (kinds 2, 3, 5,
// 6) with the right-angle lock off: "&Slet sidste" for kinds 3, 5, 6; "Cirkelbue" for 5, 6;
// "Vi&nkel, afstand" once a point is taken; "Indtast &dx,dy,dz" always.
DrawingPopupEntries drawingPopupEntries(int state, int objectKind, bool rightAngleLock, int pointsTaken);

// The entries of the hover pop-up (PopupMenu3): the hover label's lines (split at each line
// feed followed by a carriage return), at most nine.
QStringList hoverPopupEntries(const QString& hoverLabel);
inline constexpr int hoverPopupMax = 9;

class CommandMachine {
  public:
    explicit CommandMachine(ShellView* view = nullptr) : m_view(view) {}
    void setView(ShellView* view) { m_view = view; }

    int State = 999; // 999 while the main window is created, 100 at rest
    int SubState = 0;
    int ClickStep = 0;
    bool CommandRunning = false;
    QString FunctionText = QStringLiteral("Info");
    int PointsTaken = 0;
    int MouseX = 0, MouseY = 0, DownX = 0, DownY = 0; // canvas pixels
    bool SnapCursorShown = false;
    bool CrosshairCursor = false;
    bool ShowFunctionWindow = false;
    bool RedrawBusy = false;
    int PickTolerance = 4; // half side of the pick box, pixels
    int new_type = 0;      // object kind of state 2
    // Editing switches read by the drawing and snapping commands.
    bool snapHeight = false;     // "Snap &Z": a snapped point takes the height snapped to
    bool snapOnMove = false;     // "Snap ved &flyt": coincident points move together
    bool rightAngleLock = false; // "&Retvinkel lås" while drawing
    CanvasPopup popup = CanvasPopup::Rest;

    // Stores the state (hiding the number window unless the state is 999 or 9999).
    void setState(int state, int subState);
    // False when no command runs; otherwise shows "Afbryd først [<function>] funktion
    // (højreklik)" in the error window and gives true.
    bool checkDrawing();
    // Ends whatever runs and returns to rest (state 100, "Info", the scale text, cursor 3,
    // the rest pop-up, the prompt " Udpeg for info..."). Does not redraw.
    void InfoState();

    void wr_status(const QString& text);   // panel 0, logged
    void wr_prompt(const QString& text);   // panel 1 (and the function window), logged
    void wr_status2(const QString& text);  // panel 2, logged
    void wr_err(const QString& text);      // panel 2, logged
    void wr_scr_funktion(const QString& text); // panel 2, logged
    void wr_coord(const QString& text);    // panel 2, not logged

    // The cursor slot of the state (setCursor: nothing while SnapCursorShown). With
    // mouseDownFrame the frame's variant: state 1/14 the system cross, and applied even when
    // the snap cursor is shown.
    int cursorSlot(bool mouseDownFrame = false) const;
    void setCursor();

    RightClick rightClick() const;
    KeyAction keyAction(MachineKey key, KeyModifiers modifiers) const;

    // "&Afbryd" and Esc in the states whose commands are built here: every state returns to
    // rest with a full redraw, except state 201 without points (rest only).
    void Afbryd1Click();

    // The frame of a mouse-down: the position, the cursor and the log line
    // "State Funktion:<n>". Gives false for a Shift+left drag pan (the caller pans).
    bool mouseDownFrame(int x, int y, bool left, bool shift);

  private:
    ShellView* m_view;
};

} // namespace kvp
