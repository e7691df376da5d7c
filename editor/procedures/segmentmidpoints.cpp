/*
 * Walks the point list once and has newPoint create a point halfway along each qualifying segment,
 * passing number, code, origin, position and rotation through the cur fields of the state. Of
 * these only curIRot is put back at the end.
 */
#include "editor/procedures/segmentmidpoints.h"

#include "common/data/codes.h"
#include "common/data/undef.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/creation.h"

#include <cmath>
#include <numbers>

namespace kvp {

int addSegmentMidpoints(DrawingState& d) {
    const punkttype* const last = d.pointTail;
    const int32_t rotation = d.curIRot;
    int added = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        const punkttype* q = p->prev;
        if (!p->slettet && p->selected && q && !q->slettet && q->gkod == 1 && Dist2D(p->xp, p->yp, q->xp, q->yp) > 1e-6) {
            // With c = 45, c becomes 225, g 405 and then 45, and curIRot 450; c = 135 gives g =
            // 315.
            double c = 180 - Direction(q->xp - p->xp, q->yp - p->yp) * 180 / std::numbers::pi;
            if (c < 0) c += 360;
            if (c < 90 || c > 270) c += 180;
            double g = c + 180;
            if (g > 360) g -= 360;
            d.curPktnr = p->pktnr.trimmed() + QStringLiteral(".1");
            d.curPkode = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
            d.curOprind = getDefaultOrigin(d);
            d.curX = (p->xp + q->xp) / 2;
            d.curY = (p->yp + q->yp) / 2;
            d.curZ = IsUndef(p->zp) || IsUndef(q->zp) ? undefReal : (p->zp + q->zp) / 2;
            d.curIRot = int32_t(std::lround(10 * g));
            punkttype* after = d.pointTail;
            newPoint(d, after);
            ++added;
        }
        // Stopping at the old tail keeps the added points from being halved in turn.
        if (p == last) break;
    }
    d.curIRot = rotation;
    return added;
}

} // namespace kvp
