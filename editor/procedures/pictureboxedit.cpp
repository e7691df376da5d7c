/*
 * Converts between a picture's map rectangle and the pixel box laid over it. writeBoxToPictureRect
 * first projects the rectangle with pictureScreenRect and compares edges, so an untouched box does
 * not round the map coordinates to whole pixels.
 */
#include "editor/procedures/pictureboxedit.h"

#include "editor/procedures/viewtransform.h"

#include <algorithm>
#include <cstdlib>

namespace kvp {

QRect pictureScreenRect(const DrawingState& d, const view_type& rect) {
    // Minimum and absolute difference order the corners whichever way the view's axes run.
    const QPoint a = worldToScreen(d, rect.xmin, rect.ymin), b = worldToScreen(d, rect.xmax, rect.ymax);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
}

bool writeBoxToPictureRect(const DrawingState& d, const QRect& box, view_type& rect) {
    const QRect s = pictureScreenRect(d, rect);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    // All four edges: a pull on the bottom handle alone moves only the bottom edge.
    if (near(box.left(), s.left()) && near(box.top(), s.top()) && near(box.x() + box.width(), s.x() + s.width()) &&
        near(box.y() + box.height(), s.y() + s.height()))
        return false;
    const QPointF a = screenToWorld(d, box.x(), box.y());
    // x + width is used because QRect::right() is one pixel less.
    const QPointF b = screenToWorld(d, box.x() + box.width(), box.y() + box.height());
    rect.xmin = std::min(a.x(), b.x());
    rect.xmax = std::max(a.x(), b.x());
    rect.ymin = std::min(a.y(), b.y());
    rect.ymax = std::max(a.y(), b.y());
    return true;
}

} // namespace kvp
