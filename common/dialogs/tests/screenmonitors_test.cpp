/*
 * Runs a table of cursor positions against two side-by-side monitors: the count and total width
 * must stay the same, and the current index must follow the cursor.
 */
#include "common/dialogs/screenmonitors.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

TEST(ScreenMonitors, CountsWidthsAndFindsTheMonitorUnderTheCursor) {
    // The total width is 1920 + 1280 = 3200. The second monitor starts at x = 1920, so a cursor at
    // x = 1940 lies just inside it.
    const QList<QRect> two = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Case {
        const char* what;
        QPoint cursor;
        int current;
    } cases[] = {
        {"inside the first", {100, 100}, 0},
        {"inside the second", {2500, 500}, 1},
        {"square mostly on the second", {1940, 500}, 1},
        {"below both, nearer the second", {2600, 1500}, 1},
        {"left of everything", {-400, 300}, 0},
    };
    for (const Case& c : cases) {
        const MonitorInfo info = MonitorsAt(two, c.cursor);
        EXPECT_EQ(info.count, 2) << c.what;
        EXPECT_EQ(info.totalWidth, 3200) << c.what;
        EXPECT_EQ(info.current, c.current) << c.what;
    }
    EXPECT_EQ(MonitorsAt({}, {0, 0}).count, 0);
}

} // namespace
} // namespace kvp
