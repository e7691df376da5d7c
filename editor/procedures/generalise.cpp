/*
 * Copies the linked points from first to last into an array, then splits it again and again at the
 * point farthest from the chord, undeleting that point where needed. Kept and deleted points are
 * measured alike, so a kept point can split a stretch too but is not counted.
 */
#include "editor/procedures/generalise.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kvp {

namespace {

double distanceToSegment(const punkttype& p, const punkttype& a, const punkttype& b) {
    const double ux = b.xp - a.xp, uy = b.yp - a.yp;
    const double len2 = ux * ux + uy * uy;
    double t = 0;
    // Clamping keeps the foot point on the segment: from (13,4) to the segment (0,0)-(10,0), t
    // becomes 1 and the distance 5, not 4.
    if (len2 > 0) t = std::clamp(((p.xp - a.xp) * ux + (p.yp - a.yp) * uy) / len2, 0.0, 1.0);
    return std::hypot(p.xp - (a.xp + t * ux), p.yp - (a.yp + t * uy));
}

} // namespace

int generaliseRun(DrawingState& d, punkttype* first, punkttype* last, double arrowHeight) {
    std::vector<punkttype*> run;
    for (punkttype* p = first; p; p = p->next) {
        run.push_back(p);
        if (p == last) break;
    }
    if (!first || run.back() != last || run.size() < 3) return 0;
    int restored = 0;
    // Stretches still to look at (indexes into run), without recursion: a run may be long.
    std::vector<std::pair<std::size_t, std::size_t>> todo{{0, run.size() - 1}};
    while (!todo.empty()) {
        const auto [a, b] = todo.back();
        todo.pop_back();
        if (b <= a + 1) continue;
        double farthest = -1;
        std::size_t at = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double h = distanceToSegment(*run[i], *run[a], *run[b]);
            // Strictly greater, so the earliest of equally distant points wins.
            if (h > farthest) {
                farthest = h;
                at = i;
            }
        }
        if (farthest <= arrowHeight) continue;
        punkttype& p = *run[at];
        if (p.slettet != 0) {
            p.slettet = 0;
            p.vis = true;
            ++d.pointCount;
            ++restored;
        }
        todo.push_back({a, at});
        todo.push_back({at, b});
    }
    return restored;
}

} // namespace kvp
