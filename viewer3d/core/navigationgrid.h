#pragma once
// The navigation grid over the view: lines at the thirds of the view's width and height, or a
// cross through its centre. Screen pixels, origin top left; each line a centred rectangle.
#include <array>

namespace kvp::viewer3d {

struct HudLine {
    const char* name = "";
    bool visible = false;
    double x = 0, y = 0, width = 0, height = 0; // centre and size
    double alpha = 1;
};

// HorLine1..HorLine3, then VertLine1..VertLine3, for a width × height view.
std::array<HudLine, 6> NavigationGridLines(int width, int height, bool on, bool centre);

} // namespace kvp::viewer3d
