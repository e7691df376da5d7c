#include "viewer3d/core/navigationgrid.h"

namespace kvp::viewer3d {

std::array<HudLine, 6> NavigationGridLines(int width, int height, bool on, bool centre) {
    const double w = width, h = height;
    std::array<HudLine, 6> l{
        {{"HorLine1"}, {"HorLine2"}, {"HorLine3"}, {"VertLine1"}, {"VertLine2"}, {"VertLine3"}}};
    // Thirds: the horizontal lines one pixel high across the view, the vertical ones 3 wide.
    for (int i = 0; i < 2; ++i) {
        l[std::size_t(i)] = {l[std::size_t(i)].name, on && !centre, w / 2, h * (i + 1) / 3, w, 1, 0.4};
        l[std::size_t(3 + i)] = {
            l[std::size_t(3 + i)].name, on && !centre, w * (i + 1) / 3, h / 2, 3, h, 0.4};
    }
    // The centre cross: faint, so that it does not hide what it points at.
    l[2] = {"HorLine3", on && centre, w / 2, h / 2, w, 1, 0.1};
    l[5] = {"VertLine3", on && centre, w / 2, h / 2, 1, h, 0.1};
    return l;
}

} // namespace kvp::viewer3d
