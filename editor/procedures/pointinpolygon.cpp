#include "editor/procedures/pointinpolygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kvp {

namespace {

constexpr double levelTolerance = 1e-4;

// edge(i) gives entry i's position and whether the edge from it to entry i + 1 counts.
template <typename Entry>
bool rayCount(const DrawingState& d, int count, double x, double y, Entry entry) {
    if (count < 2) return false;
    // The ray must reach past the polygon: the working extents alone need not hold it (a
    // polygon beyond them, or extents still empty), and a ray that stops short misses edges.
    double reach = d.extXmax - d.extXmin;
    for (int i = 0; i < count; ++i)
        reach = std::max(reach, entry(i).x - x);
    if (!(reach > 0)) return false;
    const double w = reach + 1;

    double yr = y;
    bool inside = false;
    for (int i = 1; i < count; ++i) {
        const auto a = entry(i - 1);
        if (!a.edge) continue;
        const auto b = entry(i);
        if (std::abs(yr - a.y) < levelTolerance || std::abs(yr - b.y) < levelTolerance) yr += levelTolerance;
        if (!((a.y < yr && yr < b.y) || (b.y < yr && yr < a.y))) continue;
        const double t = ((a.x - x) * (b.y - a.y) - (a.y - yr) * (b.x - a.x)) / ((b.y - a.y) * w);
        if (t > 0 && t < 1) inside = !inside;
    }
    return inside;
}

struct Entry {
    double x, y;
    bool edge;
};

} // namespace

bool pointInPolygon(const DrawingState& d, int count, double x, double y) {
    count = std::min<int>(count, int(std::min(d.polyX.size(), d.polyY.size())));
    return rayCount(d, count, x, y, [&](int i) {
        return Entry{d.polyX[std::size_t(i)], d.polyY[std::size_t(i)], true};
    });
}

bool pointInPolygonRings(const DrawingState& d, int count, double x, double y) {
    count = std::min<int>(count, int(d.objPoints.size()));
    return rayCount(d, count, x, y, [&](int i) {
        const coord_type& c = d.objPoints[std::size_t(i)];
        return Entry{c.xp, c.yp, c.kod != 6};
    });
}

} // namespace kvp
