#pragma once
// The editor's floating tool windows as numbers 1..20 of the registry key
// "\Software\Kvp\mav\menus" (values "menu1".."menu20": "1" when that window was shown, and
// "KeepMenuPlacements"), and the rule that stacks them along the main window's right edge.
// Window-free: the main window passes visibility and sizes in and applies what comes out.
#include "platform/registry.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>

namespace kvp {

inline const QString menusKeyPath = QStringLiteral("\\Software\\Kvp\\mav\\menus");
// Saved placements of the editor's windows, one subkey per window.
inline const QString mavWinStateKeyPath = QStringLiteral("\\Software\\Kvp\\winstate\\mav");

// Numbers of the menus key; number 2 and 9, 14-20 have no window.
inline constexpr int menuCount = 20;

// The tool windows by number, in the order of the "Menuer" dialog's check list (texts UTF-8).
struct ToolWindowInfo {
    int number;           // "menu<number>" in the menus key
    const char* caption;  // the window's own caption
    const char* formName; // the window's form class
    const char* listText; // its line in the "Menuer" dialog's check list
    const char* menuText; // its entry in the main menu
    const char* winState; // its placement's subkey under mavWinStateKeyPath
};
std::span<const ToolWindowInfo> toolWindows();
// The entry of number, or null when that number has no window.
const ToolWindowInfo* toolWindow(int number);

// Tool-window flags indexed by number (index 0 unused).
using ToolWindowFlags = std::array<bool, menuCount + 1>;

struct MenuLayout {
    ToolWindowFlags menu{};
    bool KeepMenuPlacements = true; // the windows follow when the main window is resized
};

// Reads the menus key: a flag is on only when its value is the number 1 (missing or not a
// number: off); KeepMenuPlacements is on unless its value is present and the number 0. A
// missing key gives all flags off and KeepMenuPlacements on.
MenuLayout RestoreMenusReg(platform::Registry& registry = platform::Registry::user());

// Whether the window of number is shown now; nullopt when that window does not exist.
using ToolWindowVisibility = std::function<std::optional<bool>(int number)>;

// Takes each existing window's visibility into layout.menu and writes menu1..menu20 and
// KeepMenuPlacements as "1" or "0". Number 2 is always "0"; numbers without a window, or
// whose window does not exist, keep the flag they were read with, so a stored layout
// survives a program that lacks some of the windows. Registry errors are ignored.
void SaveMenusReg(MenuLayout& layout, const ToolWindowVisibility& visible,
                  platform::Registry& registry = platform::Registry::user());

// The placements of the tool windows (and of the text-parameter, visibility, number-input and
// function windows) that ResetMenusReg deletes, as subkeys of mavWinStateKeyPath.
std::span<const char* const> toolWindowStateKeys();

// Writes "0" to menu1..menu20, clears layout.menu (KeepMenuPlacements stays) and deletes the
// saved placements of toolWindowStateKeys(). Hiding the windows is the caller's part.
void ResetMenusReg(MenuLayout& layout, platform::Registry& registry = platform::Registry::user());

// What the arrangement needs of the main window, in screen pixels.
struct MainWindowMetrics {
    QRect frame;  // the main window's outer frame: left, top, width, height
    QSize client; // size of its client area (below the menu, tool bar included)
    int toolBarHeight = 0;
};

// Stacks the tool windows along the right edge of the main window's client area: each right
// edge at frame.left + client.width, tops from frame.top + frame.height + toolBarHeight -
// client.height in steps of the "Tegn" window's height + 12, in the order "Tegn", "Udvælg",
// "Konstruktion", "Redigér Punkt", "Redigér", "Målefunktioner", "3D" (with "WEB" to its
// left on the same row), "Panorér Valgte", "Skitsering", "Navigér". The last five, when their
// top lies below frame.top + client.height, go up to one step above that line.
// sizes: window number -> outer size; windows missing from it get no position.
// Gives window number -> new top-left corner of its frame (screen pixels).
std::map<int, QPoint> ArrangeToolWindows(const MainWindowMetrics& main, const std::map<int, QSize>& sizes);

} // namespace kvp
