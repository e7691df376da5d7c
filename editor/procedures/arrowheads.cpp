#include "editor/procedures/arrowheads.h"

#include "common/data/codes.h"
#include "editor/procedures/creation.h"

#include <array>
#include <cmath>

namespace kvp {

void addArrowHeads(DrawingState& d, const punkttype& tip, const punkttype& from, const ArrowSettings& settings) {
    const double dx = tip.xp - from.xp, dy = tip.yp - from.yp;
    const double length = std::hypot(dx, dy);
    if (length < 1e-6) return;
    const double ux = dx / length, uy = dy / length; // along the line
    const double nx = -uy, ny = ux;                  // across it
    const double bx = tip.xp - settings.length * ux, by = tip.yp - settings.length * uy;
    const std::array<FigurePoint, 3> head{{{bx + settings.halfWidth * nx, by + settings.halfWidth * ny, tip.zp},
                                           {tip.xp, tip.yp, tip.zp},
                                           {bx - settings.halfWidth * nx, by - settings.halfWidth * ny, tip.zp}}};
    const std::array<char, 3> digits{'1', '1', settings.closed ? '8' : '9'};
    d.curOprind = getDefaultOrigin(d);
    for (std::size_t i = 0; i < head.size(); ++i) {
        d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, true) : QStringLiteral("1");
        d.curPkode = MakePktnr(d.activeCode, QLatin1Char(digits[i]), QLatin1Char('0'));
        d.curX = head[i].x;
        d.curY = head[i].y;
        d.curZ = head[i].z;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
}

} // namespace kvp
