/*
 * Turns a point record into a link and back by walking the point list, and holds the one state
 * object the dialogs share.
 */
#include "editor/calc/core/constructionstate.h"

#include "editor/procedures/drawingstate.h"

namespace kvp {

PointLink linkTo(const DrawingState& d, const punkttype* p) {
    PointLink link;
    if (!p) return link;
    int i = 0;
    for (const punkttype* q = d.pointHead; q; q = q->next, ++i) {
        if (q != p) continue;
        link.ordinal = i;
        link.number = p->pktnr;
        link.xp = p->xp;
        link.yp = p->yp;
        break;
    }
    return link;
}

punkttype* resolveLink(DrawingState& d, const PointLink& link) {
    if (!link.isSet()) return nullptr;
    punkttype* p = d.pointHead;
    for (int i = 0; p && i < link.ordinal; ++i)
        p = p->next;
    // The coordinates are compared exactly, so moving a record by any amount breaks its link until
    // linkTo makes a new one.
    if (!p || p->slettet != 0 || p->pktnr != link.number || p->xp != link.xp || p->yp != link.yp)
        return nullptr;
    return p;
}

ConstructionState& constructionState() {
    static ConstructionState state;
    return state;
}

void resetConstructionState() {
    constructionState() = ConstructionState{};
}

} // namespace kvp
