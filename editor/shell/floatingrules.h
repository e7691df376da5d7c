#pragma once
// Plain rules of the editor's small floating windows, window-free: where an accept dialog
// opens beside the object it asks about, how a tool window is kept on the desktop when it is
// shown, how large a tool window makes itself, which commands its buttons start, and how the
// fields of the accept dialogs and of the active-height and symbol-rotation windows read
// their texts. Positions and sizes are screen pixels.
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace kvp {

// --- Accept dialogs -----------------------------------------------------------------------

// Top-left corner of the 12 x 12 marker centred on found (a pixel of the map image whose top
// lies imageTop below the main window's client top): halves rounded toward zero.
QPoint acceptMarkerTopLeft(QPoint found, int imageTop, QSize marker = QSize(12, 12));

// What the placement needs of the desktop.
struct AcceptDesktop {
    int monitor = 0;      // 0-based monitor nearest the mouse cursor
    int primaryWidth = 0; // width of the primary screen
    int totalWidth = 0;   // summed width of all monitors
};

// Top-left corner of an accept dialog of size dialog for the object at found (pixel of the
// map image) in a main window whose frame starts at mainTopLeft: top = main top + y -
// dialog height + 30 (0 when negative), left = main left + x + 20. On monitor 0 a dialog
// crossing the primary screen's right edge ends at it; on monitor 1 the same against the
// summed width; on other monitors it is not moved.
QPoint acceptDialogPosition(QPoint mainTopLeft, QPoint found, QSize dialog, const AcceptDesktop& desktop);

// The snap-line dialog offers the symbol angle while a text is placed (state 102, sub-state
// 4 or 5) or a point is drawn (state 2, sub-state 0, object kind 1).
bool snapLineAngleCase(int state, int subState, int newType);

// The rotate button: +90 degrees, less 360 when the sum exceeds 359.
double rotatedSnapAngle(double degrees);

// The angle field read as a whole number of degrees (blanks around it allowed, an optional
// sign); nullopt for anything else, a real or dashes included.
std::optional<int32_t> wholeNumberOf(const QString& text);

// --- Tool windows ---------------------------------------------------------------------------

// The desktop as a tool window sees it when it is shown.
struct ToolDesktop {
    int mainMonitorLeft = 0; // left edge of the monitor that holds the main window
    QSize primary;           // size of the primary screen
    int desktopWidth = 0;    // width of the whole desktop
};

// The tool window's top-left corner when it is shown, for a window of size size stored at
// position: a left edge within the primary screen's width is moved by the main window's
// monitor's left edge (a position kept relative to the primary screen follows the main
// window); a left edge beyond the desktop becomes primary width - window width - 2; a top
// beyond the primary screen's height becomes its height - window height - 2.
QPoint keepToolWindowOnScreen(QPoint position, QSize size, const ToolDesktop& desktop);

// How a tool window of that number (menulayout.h) sizes itself.
enum class ToolWidthRule {
    WindowButtonsPlus10,  // window width = buttons x button width + 10
    ClientButtonsPlus2,   // client width = buttons x button width + 2
    WindowButtonsSpaced,  // window width = buttons x (button width + 1)
    WindowButtonsPlus5,   // window width = buttons x button width + 5
    ClientControlsPlus15, // client width = sum of the controls' widths + 15
};
ToolWidthRule toolWidthRule(int number);

// The size the window makes itself: buttons and button (the first button's size) of its
// tool bar, controlsWidth the summed widths of its controls (ClientControlsPlus15 only),
// frame the width and height its border adds to the client area. Client height = button
// height + 2.
QSize toolWindowClientSize(int number, int buttons, QSize button, int controlsWidth, QSize frame);

// A button of a tool window: its hint (also its text) and the main window's command it
// starts (the handler's name).
struct ToolButtonInfo {
    const char* hint;
    const char* command;
};
// The buttons of window number in order; empty for the sketch window (its own controls) and
// numbers without a window.
std::span<const ToolButtonInfo> toolWindowButtons(int number);

// --- Active height and symbol rotation ------------------------------------------------------

// The field's text as the active height: "-" (blanks trimmed) is the undefined height; a
// real with a "." gives that real; nullopt for anything else.
std::optional<double> activeHeightOfText(const QString& text);
// The active height as the field shows it: "-" when undefined, else "%12.<height decimals>f"
// trimmed.
QString activeHeightText(double height);
// The rotation field's whole number read from the start of the text; nullopt when there is
// none (an empty text, or bad characters).
std::optional<int32_t> symbolRotationOfText(const QString& text);

} // namespace kvp
