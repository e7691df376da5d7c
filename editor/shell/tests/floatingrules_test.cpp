// The floating windows' plain rules: accept dialogs beside the found object, tool windows
// kept on the desktop and sized by their rules, their buttons' commands, and the texts of the
// angle, active-height and rotation fields.
#include "editor/shell/floatingrules.h"
#include "editor/shell/menulayout.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"

#include <gtest/gtest.h>

#include <QSet>

#include <ostream>

// Checks the window rules as plain functions, mostly from tables of inputs and expected results,
// without creating a window. Each table row carries a text or number that is printed on failure,
// so the failing case can be told apart. The two PrintTo functions make googletest print points
// and sizes readably; it finds them through the argument's namespace, so they must stay outside
// kvp. The last test alone uses shared state, the suite's number of height decimals.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << "x" << s.height();
}

namespace kvp {
namespace {

TEST(FloatingRules, AcceptDialogBesideTheObject) {
    // Main window at (100, 50); dialog 200 x 120; primary screen 1920 wide, two monitors.
    const QPoint main(100, 50);
    const QSize dialog(200, 120);
    const struct {
        const char* what;
        QPoint found;
        int monitor;
        QPoint at;
    } cases[] = {
        {"beside and above the marker", {300, 400}, 0, {420, 360}},
        {"near the top: top 0", {300, 20}, 0, {420, 0}},
        {"crossing the primary edge: ends at it", {1700, 400}, 0, {1720, 360}},
        {"monitor 1: against the summed width", {1700, 400}, 1, {1820, 360}},
        {"monitor 1, beyond the summed width", {3700, 400}, 1, {3640, 360}},
        {"monitor 2: not moved", {3700, 400}, 2, {3820, 360}},
    };
    // Left is 100 + 300 + 20 = 420 and top 50 + 400 - 90 = 360; a marker at height 20 would give
    // -20 and is held at 0. On the primary screen 1820 + 200 passes 1920, so the dialog moves to
    // 1720. For monitor 1 the limit is 3840, so 1820 stays, while 3820 becomes 3640.
    for (const auto& c : cases)
        EXPECT_EQ(acceptDialogPosition(main, c.found, dialog, {c.monitor, 1920, 3840}), c.at) << c.what;
    // The marker's corner lies 6 left of and above the found point, half of 13 rounded down. The
    // second argument is added to the height: 400 + 40 - 6 = 434.
    EXPECT_EQ(acceptMarkerTopLeft({300, 400}, 40), QPoint(294, 434));
    EXPECT_EQ(acceptMarkerTopLeft({301, 401}, 0, {13, 13}), QPoint(295, 395));
}

TEST(FloatingRules, SnapLineAngleCaseAndRotation) {
    EXPECT_TRUE(snapLineAngleCase(102, 4, 0));
    EXPECT_TRUE(snapLineAngleCase(102, 5, 3));
    EXPECT_FALSE(snapLineAngleCase(102, 3, 1));
    EXPECT_TRUE(snapLineAngleCase(2, 0, 1));
    EXPECT_FALSE(snapLineAngleCase(2, 0, 2));
    EXPECT_FALSE(snapLineAngleCase(2, 1, 1));
    const struct {
        double from, to;
    } turns[] = {{0, 90}, {180, 270}, {269, 359}, {270, 0}, {300, 30}, {359.6, 89.6}};
    // Adds a quarter turn and takes off 360 once the sum reaches it: 269 gives 359, 270 gives 0,
    // and 359.6 gives 449.6 - 360 = 89.6.
    for (const auto& t : turns)
        EXPECT_DOUBLE_EQ(rotatedSnapAngle(t.from), t.to) << t.from;
}

TEST(FloatingRules, AngleFieldTakesWholeNumbersOnly) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"45", 45},     {" 270 ", 270}, {"-30", -30},          {"+7", 7},
        {"12.5", {}},   {"12.", {}},    {"---", {}},           {"", {}},
        {"1e2", {}},    {"9a", {}},     {"12345678901", {}},
    };
    // Blanks around the number are allowed, but the rest must be a whole number that fits 32 bits:
    // 12345678901 is above 2147483647 and gives no value. No value is distinct from a valid 0.
    for (const auto& c : cases)
        EXPECT_EQ(wholeNumberOf(QString::fromLatin1(c.text)), c.value) << "'" << c.text << "'";
}

TEST(FloatingRules, ToolWindowKeptOnTheDesktop) {
    const QSize window(200, 40);
    // The fields are the left edge of the main window's screen, that screen's size, and the width
    // of the whole desktop.
    const ToolDesktop single{0, {1920, 1080}, 1920};
    const ToolDesktop mainOnSecond{1920, {1920, 1080}, 3840};
    const struct {
        const char* what;
        QPoint stored;
        ToolDesktop desktop;
        QPoint shown;
    } cases[] = {
        {"on the primary screen: kept", {500, 300}, single, {500, 300}},
        {"stored on a second monitor that is gone", {2500, 300}, single, {1718, 300}},
        {"below the screen", {500, 1500}, single, {500, 1038}},
        {"both", {2500, 1500}, single, {1718, 1038}},
        {"follows the main window to the second monitor", {500, 300}, mainOnSecond, {2420, 300}},
        {"already on the second monitor", {2500, 300}, mainOnSecond, {2500, 300}},
    };
    // A window pushed back keeps 2 pixels to the edge: 1920 - 200 - 2 = 1718 and 1080 - 40 - 2 =
    // 1038. With the main window on the second screen, 500 is moved by that screen's left edge to
    // 2420, while 2500 is already there and stays.
    for (const auto& c : cases)
        EXPECT_EQ(keepToolWindowOnScreen(c.stored, window, c.desktop), c.shown) << c.what;
}

TEST(FloatingRules, ToolWindowSizes) {
    const QSize button(30, 30), frame(8, 30);
    const struct {
        int number, buttons, controls;
        QSize client;
    } cases[] = {
        {1, 4, 0, {4 * 30 + 10 - 8, 32}},   // window = buttons x width + 10
        {3, 9, 0, {9 * 30 + 2, 32}},        // client = buttons x width + 2
        {6, 12, 0, {12 * 31 - 8, 32}},      // window = buttons x (width + 1)
        {7, 3, 0, {3 * 30 + 5 - 8, 32}},    // window = buttons x width + 5
        {10, 2, 250, {265, 32}},            // client = controls + 15
        {12, 3, 96, {111, 32}},
    };
    // Where a rule gives the outer width, the frame's 8 is taken off: window 1 is 4 * 30 + 10 - 8
    // = 122. Windows 10 and 12 go by the width of their controls, 96 + 15 = 111, whatever their
    // buttons. The height is the button's 30 plus 2 throughout.
    for (const auto& c : cases)
        EXPECT_EQ(toolWindowClientSize(c.number, c.buttons, button, c.controls, frame), c.client) << c.number;
}

TEST(FloatingRules, EveryToolWindowHasItsButtons) {
    const struct {
        int number;
        std::size_t buttons;
        const char* first;
        const char* firstCommand;
    } windows[] = {
        {1, 4, "Afstand", "Afstand1Click"},       {3, 9, "Punkt", "Punkt1Click"},
        {4, 5, "Nyt Punkt", "Nytpunkt1Click"},    {5, 5, "Kopiér objekt", "KopierPunktTekst1Click"},
        {6, 12, "Vis", "Vis2Click"},              {7, 3, "Første valgte", "N1valgte1Click"},
        {8, 2, "Vis valgte data i 3D", "Vis3D1Click"}, {10, 0, nullptr, nullptr},
        {11, 12, "Ortogonal", "Ortogonal2Click"}, {12, 3, "WMS administration", "WEBMapServer1Click"},
        {13, 7, "Zoom ind", "VindueButtonClick"},
    };
    QSet<QString> commands;
    std::size_t total = 0;
    for (const auto& w : windows) {
        const auto buttons = toolWindowButtons(w.number);
        ASSERT_EQ(buttons.size(), w.buttons) << w.number;
        // Window 10 has no buttons but must still be known, unlike number 2 below, which just has
        // to give an empty list.
        ASSERT_TRUE(toolWindow(w.number)) << w.number;
        total += buttons.size();
        for (const ToolButtonInfo& b : buttons)
            commands.insert(QString::fromLatin1(b.command));
        // Without buttons there is no first one to compare, and buttons[0] would read past the
        // end.
        if (w.buttons == 0) continue;
        EXPECT_STREQ(buttons[0].hint, w.first);
        EXPECT_STREQ(buttons[0].command, w.firstCommand);
    }
    // No two buttons start the same command.
    EXPECT_EQ(std::size_t(commands.size()), total);
    EXPECT_TRUE(toolWindowButtons(2).empty());
}

TEST(FloatingRules, ActiveHeightAndRotationTexts) {
    // The number of height decimals is shared, so the test starts from the default settings.
    resetSuite();
    const struct {
        const char* text;
        std::optional<double> height;
    } heights[] = {
        {"-", undefReal}, {" - ", undefReal}, {"1.5", 1.5}, {"12", 12.0},  {"-3.25", -3.25},
        {".5", 0.5},      {"1,5", {}},        {"", {}},     {"abc", {}},   {"1.5.2", {}},
        {"1e3", {}},      {"--", {}},
    };
    // A dash is a valid entry meaning an undefined height and gives undefReal; an unreadable text
    // gives no value at all. Callers must keep the two apart. A decimal comma and an exponent both
    // count as unreadable.
    for (const auto& h : heights)
        EXPECT_EQ(activeHeightOfText(QString::fromLatin1(h.text)), h.height) << "'" << h.text << "'";
    EXPECT_EQ(activeHeightText(undefReal), QStringLiteral("-"));
    suite().heightDecimals = 3;
    EXPECT_EQ(activeHeightText(1.5), QStringLiteral("1.500"));
    const struct {
        const char* text;
        std::optional<int32_t> rotation;
    } rotations[] = {{"900", 900}, {"-45", -45}, {" 12", 12}, {"", {}}, {"a", {}}, {"12x", {}}, {"1.5", {}}};
    // The whole text must be a number: "12x" is refused and not cut to 12, though a leading blank
    // is allowed.
    for (const auto& r : rotations)
        EXPECT_EQ(symbolRotationOfText(QString::fromLatin1(r.text)), r.rotation) << "'" << r.text << "'";
}

} // namespace
} // namespace kvp
