/*
 * Lays a square grid over each selected area and makes a point at the grid positions that fall
 * inside. The point list is first copied into separate areas; each area is then loaded into the
 * drawing's object point buffer, which the inside test works on. That buffer is cleared before and
 * after each area, so whatever it held before the call is lost.
 */
#include "editor/procedures/areafill.h"

#include "editor/procedures/creation.h"
#include "editor/procedures/pointinpolygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvp {

namespace {

bool takesPart(int digit) {
    return digit == 1 || digit == 2 || digit == 3 || digit == 6 || digit == 8 || digit == 9;
}

} // namespace

int fillAreasWithPoints(DrawingState& d, double spacing) {
    // Written as a negated comparison so that a spacing that is not a number is refused too.
    if (!(spacing > 0) || !std::isfinite(spacing)) return 0;
    // The areas are read before any point is added (the new points are not selected, but the
    // walk must not see them either).
    std::vector<std::vector<coord_type>> areas;
    std::vector<coord_type> current;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        // A skipped point does not end the area being gathered; only digits 8 and 9 do. Points
        // left over after the last of these make no area.
        if (!p->selected || p->slettet != 0 || !takesPart(p->gkod)) continue;
        coord_type c;
        c.xp = p->xp;
        c.yp = p->yp;
        c.zp = p->zp;
        c.kod = p->gkod;
        current.push_back(c);
        if (p->gkod == 8) {
            areas.push_back(std::move(current));
            // A moved-from vector has no guaranteed contents, so it is emptied before the next
            // area.
            current.clear();
        } else if (p->gkod == 9) {
            current.clear(); // a line has no inside
        }
    }
    int made = 0;
    for (const std::vector<coord_type>& area : areas) {
        clearObjPoints(d);
        // The box starts inside out, so the first point sets all four sides.
        double xmin = 1e8, ymin = 1e8, xmax = -1e8, ymax = -1e8;
        for (const coord_type& c : area) {
            // When the buffer takes no more points, the box and the count cover just those that
            // went in.
            if (!appendObjPoint(d, c)) break;
            xmin = std::min(xmin, c.xp);
            xmax = std::max(xmax, c.xp);
            ymin = std::min(ymin, c.yp);
            ymax = std::max(ymax, c.yp);
        }
        const int count = d.objPointCount;
        // Both edges count: a width of 10 at spacing 3 gives floor(3.33) + 1 = 4 columns, at 0, 3,
        // 6 and 9 from xmin.
        const long columns = long(std::floor((xmax - xmin) / spacing)) + 1;
        const long rows = long(std::floor((ymax - ymin) / spacing)) + 1;
        for (long i = 0; i < columns; ++i)
            for (long j = 0; j < rows; ++j) {
                const double x = xmin + double(i) * spacing, y = ymin + double(j) * spacing;
                if (!pointInPolygonRings(d, count, x, y)) continue;
                addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), x, y, d.activeHeight);
                ++made;
            }
        clearObjPoints(d);
    }
    // Done once after all areas, and not at all when no point was made.
    if (made > 0) markBlocksOutdated(d);
    return made;
}

} // namespace kvp
