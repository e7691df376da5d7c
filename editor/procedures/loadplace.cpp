#include "editor/procedures/loadplace.h"

#include "editor/procedures/selectiontransform.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>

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
    if (!scaleSelected(d, cx, cy, cz, sx, sy, sz)) return false;
    rotateSelected(d, cx, cy, placement.angle);
    moveSelected(d, placement.x - cx, placement.y - cy, dz);
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && !p->orto) p->grp = group;
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected) t->grp = group;
    d.drawingChanged = true;
    return true;
}

} // namespace kvp
