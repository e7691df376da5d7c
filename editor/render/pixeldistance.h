#pragma once
// The length of a step of whole pixels, std::hypot's very value: short steps, of which a redraw
// of many short lines measures millions, from a table made by std::hypot once; longer ones by
// std::hypot itself.
#include <array>
#include <cmath>
#include <cstdlib>

namespace kvp {

namespace pixeldistance_detail {

constexpr int side = 64;
using Table = std::array<double, side * side>;

// Filled by the library at run time. (Worked out by the compiler, as a constant initializer
// may be, the table would hold correctly rounded lengths, which differ from the library's in
// the last place now and then.)
inline bool fill(Table& t) {
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            t[std::size_t(x * side + y)] = std::hypot(double(x), double(y));
    return true;
}

} // namespace pixeldistance_detail

inline double pixelDistance(int dx, int dy) {
    using namespace pixeldistance_detail;
    // hypot depends on the magnitudes alone.
    const unsigned ax = unsigned(std::abs(dx)), ay = unsigned(std::abs(dy));
    if (ax >= unsigned(side) || ay >= unsigned(side)) return std::hypot(double(dx), double(dy));
    static Table table;
    [[maybe_unused]] static const bool filled = fill(table);
    return table[ax * side + ay];
}

} // namespace kvp
