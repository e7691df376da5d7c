#include "editor/procedures/loadplace.h"

#include "common/geometry/angle_units.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvp {

bool placeSelection(DrawingState& d, const SelectionPlacement& placement, int32_t group) {
    bool found = false;
    const Extents e = getSelectedExtents(d, found);
    if (!found) return false;
    const double cx = (e.xmin + e.xmax) / 2, cy = (e.ymin + e.ymax) / 2;
    // The extents' height range takes a missing height (undefReal) as a height; the centre's
    // height comes from the points that have one, so that the target height is met.
    double zmin = emptyExtentMin, zmax = emptyExtentMax;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto || IsUndef(p->zp)) continue;
        zmin = std::min(zmin, p->zp);
        zmax = std::max(zmax, p->zp);
    }
    const bool heights = zmin <= zmax;
    const double cz = heights ? (zmin + zmax) / 2 : 0;
    const double dz = heights && !IsUndef(placement.z) ? placement.z - cz : 0;
    const auto [sx, sy, sz] = placement.factors;
    const double r = AngleToRad(placement.angle);
    const double c = std::cos(r), s = std::sin(r);
    // The plane position scaled and turned about the centre, then put at the target.
    const auto place = [&](double& x, double& y) {
        const double u = sx * (x - cx), v = sy * (y - cy);
        x = placement.x + c * u - s * v;
        y = placement.y + s * u + c * v;
    };
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        place(p->xp, p->yp);
        if (!IsUndef(p->zp)) p->zp = cz + sz * (p->zp - cz) + dz;
        p->grp = group;
    }
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (!t->selected) continue;
        place(t->xp, t->yp);
        t->size = int32_t(std::nearbyint(sy * t->size));
        t->rot -= r * 180 / std::numbers::pi;
        t->grp = group;
    }
    d.drawingChanged = true;
    return true;
}

} // namespace kvp
