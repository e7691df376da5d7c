// The tool-window flags of the menus key (reading, saving with missing windows, reset) and
// the stacking of the tool windows along the main window's right edge.
#include "editor/shell/menulayout.h"

#include "platform/tests/qtprint.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

// Checks the stored flags of the numbered tool windows and the places computed for them. The
// registry tests go through RestoreMenusReg, SaveMenusReg and ResetMenusReg on a temporary file,
// while ArrangeToolWindows maps window sizes to positions without needing real windows. This
// printer lets gtest show coordinates when positions differ; it stands in the global namespace
// because QPoint does, and gtest finds it by argument-dependent lookup.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace kvp {
namespace {

class MenuLayoutTest : public ::testing::Test {
  protected:
    QTemporaryDir tmp;
    platform::Registry registry{tmp.path() + QStringLiteral("/registry.ini")};

    // Reads the raw text, so a test sees what was written and not what RestoreMenusReg makes of
    // it.
    std::optional<QString> stored(int number) const {
        return registry.readText(menusKeyPath, QStringLiteral("menu%1").arg(number));
    }
};

TEST_F(MenuLayoutTest, FirstStartShowsNoWindowAndKeepsPlacements) {
    const MenuLayout layout = RestoreMenusReg(registry);
    EXPECT_EQ(layout.menu, ToolWindowFlags{});
    EXPECT_TRUE(layout.KeepMenuPlacements);
}

TEST_F(MenuLayoutTest, OnlyTheNumberOneShowsAWindowAndOnlyZeroReleasesPlacements) {
    // Each text is written to both values, which read it differently: "2" leaves the window off
    // but keeps the placements.
    const struct {
        const char* text; // nullptr: value missing
        bool menuOn;
        bool keep;
    } cases[] = {{"1", true, true},  {" 1", true, true}, {"0", false, false},   {"2", false, true},
                 {"J", false, true}, {"", false, true},  {nullptr, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        // Starting from an empty key keeps the previous case's text from being read, which matters
        // most for the case with no value.
        registry.deleteKey(menusKeyPath);
        registry.createKey(menusKeyPath);
        if (c.text) {
            registry.writeText(menusKeyPath, QStringLiteral("menu6"), QString::fromLatin1(c.text));
            registry.writeText(menusKeyPath, QStringLiteral("KeepMenuPlacements"),
                               QString::fromLatin1(c.text));
        }
        const MenuLayout layout = RestoreMenusReg(registry);
        EXPECT_EQ(layout.menu[6], c.menuOn);
        EXPECT_EQ(layout.KeepMenuPlacements, c.keep);
    }
}

TEST_F(MenuLayoutTest, SavingKeepsTheFlagsOfWindowsThatAreMissing) {
    for (int n : {2, 3, 9, 11, 20})
        registry.writeText(menusKeyPath, QStringLiteral("menu%1").arg(n), QStringLiteral("1"));
    MenuLayout layout = RestoreMenusReg(registry);
    layout.KeepMenuPlacements = false;

    // Only "Målefunktioner" (1, shown) and "Tegn" (3, hidden) exist.
    const ToolWindowVisibility visible = [](int n) -> std::optional<bool> {
        if (n == 1) return true;
        if (n == 3) return false;
        // No answer means the window does not exist, and its flag stays as read; number 2 is the
        // exception and is cleared all the same.
        return std::nullopt;
    };
    SaveMenusReg(layout, visible, registry);

    const MenuLayout back = RestoreMenusReg(registry);
    // Saving also updates the layout passed in: flag 3 was read as on, and is off in both layouts
    // now.
    EXPECT_EQ(back.menu, layout.menu);
    EXPECT_FALSE(back.KeepMenuPlacements);
    for (int n = 1; n <= menuCount; ++n) {
        SCOPED_TRACE(n);
        // 1 shown now; 9, 11 and 20 as read; 2 and 3 off.
        const bool on = n == 1 || n == 9 || n == 11 || n == 20;
        EXPECT_EQ(stored(n), on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    EXPECT_EQ(registry.readText(menusKeyPath, QStringLiteral("KeepMenuPlacements")), QStringLiteral("0"));
}

TEST_F(MenuLayoutTest, ResetClearsTheFlagsAndForgetsOnlyTheToolWindowPlacements) {
    const QByteArray blob("geometry");
    // The first key lies beside the tool windows' own keys, so a reset that removed the whole
    // parent key would fail here.
    const QString others[] = {mavWinStateKeyPath + QStringLiteral("\\redpunkt"),
                              QStringLiteral("Software\\Kvp\\winstate\\Mavmain")};
    for (const char* key : toolWindowStateKeys())
        registry.writeBinary(mavWinStateKeyPath + u'\\' + QLatin1String(key), QStringLiteral("g"), blob);
    for (const QString& key : others)
        registry.writeBinary(key, QStringLiteral("g"), blob);
    registry.writeText(menusKeyPath, QStringLiteral("menu13"), QStringLiteral("1"));

    MenuLayout layout = RestoreMenusReg(registry);
    layout.KeepMenuPlacements = false;
    ResetMenusReg(layout, registry);

    EXPECT_EQ(layout.menu, ToolWindowFlags{});
    // Set to false before the reset to show that the reset leaves this choice alone.
    EXPECT_FALSE(layout.KeepMenuPlacements);
    for (int n = 1; n <= menuCount; ++n)
        EXPECT_EQ(stored(n), QStringLiteral("0")) << n;
    EXPECT_EQ(toolWindowStateKeys().size(), 14u);
    for (const char* key : toolWindowStateKeys())
        EXPECT_FALSE(registry.keyExists(mavWinStateKeyPath + u'\\' + QLatin1String(key))) << key;
    for (const QString& key : others)
        EXPECT_TRUE(registry.keyExists(key)) << key.toStdString();
}

TEST(ToolWindows, NumbersAndNamesOfTheElevenWindows) {
    ASSERT_EQ(toolWindows().size(), 11u);
    // Numbers without a window give null, 0 and 21 included, so a caller has to check before using
    // the result.
    for (int n : {2, 9, 14, 20, 0, 21})
        EXPECT_EQ(toolWindow(n), nullptr) << n;
    ASSERT_NE(toolWindow(5), nullptr);
    EXPECT_STREQ(toolWindow(5)->caption, "Redigér");
    EXPECT_STREQ(toolWindow(5)->listText, "Redigér objekt");
    EXPECT_STREQ(toolWindow(4)->caption, "Redigér Punkt");
    EXPECT_STREQ(toolWindow(12)->menuText, "&Web");
}

// Main window 1200 x 900 at (100, top), client 1180 x 820, tool bar 40; "Tegn" 200 x 150,
// so rows are 162 apart from top + 120 and right edges at x = 1280.
TEST(ArrangeToolWindows, StacksAlongTheRightEdgeAndLiftsTheLowerWindows) {
    const std::map<int, QSize> sizes = {{3, {200, 150}}, {6, {180, 100}}, {11, {200, 120}}, {4, {160, 90}},
                                        {5, {160, 90}},  {1, {220, 140}}, {8, {150, 80}},   {12, {100, 80}},
                                        {7, {140, 60}},  {10, {130, 70}}, {13, {120, 50}}};
    for (int top : {0, 300}) {
        SCOPED_TRACE(top);
        const MainWindowMetrics main{QRect(100, top, 1200, 900), QSize(1180, 820), 40};
        const auto placed = ArrangeToolWindows(main, sizes);
        // For top 0 this is 658. Window 8 belongs in the seventh row, at 120 + 6 * 162 = 1092,
        // below the client bottom at 820, so it is lifted. Window 1, one row higher at 930, keeps
        // its place.
        const int lifted = top + 820 - 162; // one step above the client bottom
        const std::map<int, QPoint> expected = {
            {3, {1080, top + 120}}, {6, {1100, top + 282}}, {11, {1080, top + 444}}, {4, {1120, top + 606}},
            {5, {1120, top + 768}}, {1, {1060, top + 930}}, {8, {1130, lifted}},     {12, {1030, lifted}},
            {7, {1140, lifted}},    {10, {1150, lifted}},   {13, {1160, lifted}}};
        // Each x is 1280 less the window's width, as 1280 - 200 = 1080 for "Tegn". Window 12
        // shares the row of 8 and stands to its left: 1280 - 150 - 100 = 1030.
        EXPECT_EQ(placed, expected);
    }
}

TEST(ArrangeToolWindows, LowerWindowsAboveTheBottomStayInTheirRows) {
    // "Tegn" 40 high: rows 52 apart from 120, the lowest (9) at 588, inside the client area.
    const std::map<int, QSize> sizes = {{3, {200, 40}}, {8, {150, 40}}, {12, {100, 40}}, {13, {120, 40}}};
    const auto placed = ArrangeToolWindows({QRect(0, 0, 1200, 900), QSize(1180, 820), 40}, sizes);
    // Windows missing from the sizes still keep their rows free: 8 stands at 120 + 6 * 52 = 432
    // although only "Tegn" is above it, and 13 at 120 + 9 * 52 = 588.
    const std::map<int, QPoint> expected = {
        {3, {980, 120}}, {8, {1030, 432}}, {12, {930, 432}}, {13, {1060, 588}}};
    EXPECT_EQ(placed, expected);
}

} // namespace
} // namespace kvp
