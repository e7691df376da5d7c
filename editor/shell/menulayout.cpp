/*
 * Keeps the table of tool windows, stores which of them are shown in the registry, and computes
 * their positions along the right side of the main window. The window number ties it all together:
 * it selects the table row, the "menu<n>" registry value, the index into layout.menu and the key
 * of the size and position maps. Saving first refreshes the layout from the live windows and then
 * writes it, while resetting clears both the layout and the stored window states.
 */
#include "editor/shell/menulayout.h"

namespace kvp {

namespace {

constexpr ToolWindowInfo windows[] = {
    {1, "Målefunktioner", "TmaalTFrm", "Målefunktioner", "&Målefunktioner", "menum1"},
    {3, "Tegn", "TtegnTFrm", "Tegn", "&Tegn", "menut1"},
    {4, "Redigér Punkt", "TredTfrm", "Redigér", "&Redigér", "menur1"},
    {5, "Redigér", "TredObjTfrm", "Redigér objekt", "Redigér &objekt", "menuro1"},
    {6, "Udvælg", "TUdvTFrm", "Udvælg", "&Udvælg", "menuu1"},
    {7, "Panorér Valgte", "TZoomVaTFrm", "Panorér valgte", "&Panorér valgte", "menuz1"},
    {8, "3D", "TD3TFrm", "3D", "&3D", "menudt1"},
    {10, "Skitsering", "TskiterparTFrm", "Skitsering", "&Skitsering", "menusp1"},
    {11, "Konstruktion", "TkonstruTFrm", "Konstruktion", "&Konstruktion", "menuk1"},
    {12, "WEB", "TwebTFrm", "Web", "&Web", "menuw1"},
    {13, "Navigér", "TNavTF", "Navigér", "&Navigér", "menunav1"},
};

// These name the subkeys ResetMenusReg deletes; besides the state keys of the windows in the table
// they include "visobj", "menugetnumber" and "funktionF".
constexpr const char* stateKeys[] = {"menudt1",  "menum1", "menur1",        "menuro1",  "menusp1",
                                     "menut1",   "menuu1", "menuz1",        "menuk1",   "menuw1",
                                     "menunav1", "visobj", "menugetnumber", "funktionF"};

QString valueName(int number) {
    return QStringLiteral("menu") + QString::number(number);
}

// A missing value and a text that is no whole number both give nullopt, so each caller decides
// what absence means.
std::optional<int> readNumber(const platform::Registry& registry, const QString& name) {
    const auto text = registry.readText(menusKeyPath, name);
    if (!text) return std::nullopt;
    bool ok = false;
    const int n = text->trimmed().toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

std::span<const ToolWindowInfo> toolWindows() {
    return windows;
}

const ToolWindowInfo* toolWindow(int number) {
    for (const ToolWindowInfo& w : windows)
        if (w.number == number) return &w;
    // Numbers without a tool window, such as 2 and 9, end here, and SaveMenusReg relies on the
    // null to leave their flags alone.
    return nullptr;
}

std::span<const char* const> toolWindowStateKeys() {
    return stateKeys;
}

MenuLayout RestoreMenusReg(platform::Registry& registry) {
    MenuLayout layout;
    if (!registry.keyExists(menusKeyPath)) return layout;
    for (int n = 1; n <= menuCount; ++n)
        layout.menu[n] = readNumber(registry, valueName(n)) == 1;
    // An empty optional differs from 0, so a missing or unreadable value turns this on, whereas
    // the comparison with 1 above turns a missing menu flag off.
    layout.KeepMenuPlacements = readNumber(registry, QStringLiteral("KeepMenuPlacements")) != 0;
    return layout;
}

// The caller's layout is updated too. A flag keeps its value when no visibility callback is given
// or when the callback returns nothing for that window; number 2 is always stored as off.
void SaveMenusReg(MenuLayout& layout, const ToolWindowVisibility& visible, platform::Registry& registry) {
    for (int n = 1; n <= menuCount; ++n) {
        if (n == 2)
            layout.menu[n] = false;
        else if (toolWindow(n) && visible)
            if (const auto shown = visible(n)) layout.menu[n] = *shown;
    }
    registry.createKey(menusKeyPath);
    for (int n = 1; n <= menuCount; ++n)
        registry.writeText(menusKeyPath, valueName(n), flagText(layout.menu[n]));
    registry.writeText(menusKeyPath, QStringLiteral("KeepMenuPlacements"),
                       flagText(layout.KeepMenuPlacements));
}

// KeepMenuPlacements is left untouched, both in the layout and in the registry.
void ResetMenusReg(MenuLayout& layout, platform::Registry& registry) {
    registry.createKey(menusKeyPath);
    for (int n = 1; n <= menuCount; ++n) {
        registry.writeText(menusKeyPath, valueName(n), flagText(false));
        layout.menu[n] = false;
    }
    for (const char* key : stateKeys)
        registry.deleteKey(mavWinStateKeyPath + u'\\' + QLatin1String(key));
}

std::map<int, QPoint> ArrangeToolWindows(const MainWindowMetrics& main, const std::map<int, QSize>& sizes) {
    // Rows from the top, by window number; "WEB" (12) shares the row of "3D" (8).
    static constexpr struct {
        int number;
        int row;
        bool keepAboveBottom;
    } order[] = {{3, 0, false}, {6, 1, false}, {11, 2, false}, {4, 3, false}, {5, 4, false}, {1, 5, false},
                 {8, 6, true},  {12, 6, true}, {7, 7, true},   {10, 8, true}, {13, 9, true}};
    constexpr int tegn = 3, d3 = 8, web = 12;

    const auto tegnSize = sizes.find(tegn);
    // Row spacing follows the height of "Tegn" plus 12: a height of 100 gives 112. Without a size
    // for that window the rows are just 12 apart.
    const int step = (tegnSize != sizes.end() ? tegnSize->second.height() : 0) + 12;
    // Frame height less client height is what the frame itself takes up. With frame top 0, height
    // 800, client height 740 and a tool bar of 30, the first row starts at 90.
    const int top0 = main.frame.top() + main.frame.height() + main.toolBarHeight - main.client.height();
    const int right = main.frame.left() + main.client.width();
    // The client bottom on the screen; the lifted windows stay above it.
    const int bottom = main.frame.top() + main.client.height();

    std::map<int, QPoint> placed;
    for (const auto& o : order) {
        const auto size = sizes.find(o.number);
        // A window without a size gets no position, but its row stays empty and the others do not
        // move up.
        if (size == sizes.end()) continue;
        int left = right - size->second.width();
        if (o.number == web) {
            // "WEB" goes to the left of "3D": with right at 1000 and widths 80 and 60 its left
            // edge is 860. Without "3D" it keeps the right edge.
            if (const auto d3Size = sizes.find(d3); d3Size != sizes.end())
                left = right - d3Size->second.width() - size->second.width();
        }
        int top = top0 + o.row * step;
        // Continuing the numbers above, row 6 would start at 90 + 6 * 112 = 762, below the bottom
        // at 740, and is lifted to 628. The test looks at the window's top edge, not its lower
        // one.
        if (o.keepAboveBottom && top > bottom) top = bottom - step;
        placed[o.number] = QPoint(left, top);
    }
    return placed;
}

} // namespace kvp
