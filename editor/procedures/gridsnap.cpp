/*
 * Snaps by going to world coordinates and back, so the rounded position follows the current view.
 */
#include "editor/procedures/gridsnap.h"

#include "editor/procedures/viewtransform.h"

namespace kvp {

QPoint netlock(const DrawingState& d, QPoint screen) {
    if (d.snapToGrid != QLatin1String("J")) return screen;
    const QPointF node = screenToWorldSnap(d, screen.x(), screen.y());
    return worldToScreen(d, node.x(), node.y());
}

} // namespace kvp
