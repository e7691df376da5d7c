/*
 * Puts a new base code or group number on many points at once. The object routines get their
 * points from objectPoints for d.objectCounter, so a pick must have set that counter first; the
 * group routines walk the whole list from d.pointHead. Each one marks the drawing changed only
 * when it touched a point.
 */
#include "editor/shell/objectrecode.h"

#include "common/data/codes.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/selection.h"

namespace kvp {

namespace {

void recode(punkttype& p, const QString& baseCode) {
    // The old code is split before it is overwritten, because its two digits are needed to build
    // the new one; the attributes come last since they follow the finished code.
    const CodeSuffix own = SplitPktnrSuffix(p.pkode);
    p.pkode = MakePktnr(baseCode, own.geometry, own.second);
    applyPointCodeAttributes(p);
}

} // namespace

int setObjectCode(DrawingState& d, const QString& baseCode) {
    const std::vector<punkttype*> points = objectPoints(d, d.objectCounter);
    for (punkttype* p : points)
        recode(*p, baseCode);
    if (!points.empty()) d.drawingChanged = true;
    return int(points.size());
}

int setGroupCode(DrawingState& d, int32_t group, const QString& baseCode) {
    if (group == 0) return 0;
    int n = 0;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->grp == group) {
            recode(*p, baseCode);
            ++n;
        }
    if (n > 0) d.drawingChanged = true;
    return n;
}

int setObjectGroup(DrawingState& d, int32_t group) {
    const std::vector<punkttype*> points = objectPoints(d, d.objectCounter);
    for (punkttype* p : points)
        p->grp = group;
    if (!points.empty()) d.drawingChanged = true;
    return int(points.size());
}

// Unlike setGroupCode this takes 0 for either group.
int moveGroupPoints(DrawingState& d, int32_t from, int32_t to) {
    int n = 0;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->grp == from) {
            p->grp = to;
            ++n;
        }
    if (n > 0) d.drawingChanged = true;
    return n;
}

} // namespace kvp
