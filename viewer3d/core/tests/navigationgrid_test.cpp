// The navigation grid: nothing while off, the thirds of the view, or only the faint centre cross.
#include "viewer3d/core/navigationgrid.h"

#include <gtest/gtest.h>

#include <string>

using namespace kvp::viewer3d;

// The first flag switches the grid on and the second picks the centre cross; with the first off,
// the second changes nothing.
TEST(NavigationGrid, OffThirdsOrCentreCross) {
    for (const HudLine& l : NavigationGridLines(900, 600, false, false))
        EXPECT_FALSE(l.visible) << l.name;
    for (const HudLine& l : NavigationGridLines(900, 600, false, true))
        EXPECT_FALSE(l.visible) << l.name;

    const auto thirds = NavigationGridLines(900, 600, true, false);
    struct Expect {
        const char* name;
        bool visible;
        double x, y, width, height;
    };
    // x and y are the middle of a line, not its end: on a 900 by 600 view HorLine1 sits at 450 and
    // 600 / 3 = 200 and spans the full 900, while VertLine1 sits at 900 / 3 = 300.
    const Expect grid[] = {{"HorLine1", true, 450, 200, 900, 1},  {"HorLine2", true, 450, 400, 900, 1},
                           {"HorLine3", false, 450, 300, 900, 1}, {"VertLine1", true, 300, 300, 3, 600},
                           {"VertLine2", true, 600, 300, 3, 600}, {"VertLine3", false, 450, 300, 1, 600}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(std::string(thirds[i].name), grid[i].name);
        EXPECT_EQ(thirds[i].visible, grid[i].visible) << grid[i].name;
        // A hidden line is compared by name and visibility alone; its place and size are checked
        // once the cross is shown.
        if (!grid[i].visible) continue;
        EXPECT_DOUBLE_EQ(thirds[i].x, grid[i].x) << grid[i].name;
        EXPECT_DOUBLE_EQ(thirds[i].y, grid[i].y) << grid[i].name;
        EXPECT_DOUBLE_EQ(thirds[i].width, grid[i].width) << grid[i].name;
        EXPECT_DOUBLE_EQ(thirds[i].height, grid[i].height) << grid[i].name;
    }

    const auto cross = NavigationGridLines(900, 600, true, true);
    // The lines are found by position: 2 is HorLine3 and 5 is VertLine3, the pair that stayed
    // hidden among the thirds.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(cross[i].visible, i == 2 || i == 5) << cross[i].name;
    EXPECT_DOUBLE_EQ(cross[2].width, 900);
    EXPECT_DOUBLE_EQ(cross[2].height, 1);
    EXPECT_DOUBLE_EQ(cross[2].alpha, 0.1);
    EXPECT_DOUBLE_EQ(cross[5].width, 1);
    EXPECT_DOUBLE_EQ(cross[5].height, 600);
    EXPECT_DOUBLE_EQ(cross[5].x, 450);
    EXPECT_DOUBLE_EQ(cross[5].y, 300);
}
