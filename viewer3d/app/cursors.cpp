// The scene view's five cursors, "FLY", "PAN", "EYE", "INFO" and "DRAW", drawn here: a black
// figure with a white rim so it shows on terrain and sky alike.
#include "viewer3d/app/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kvp::viewer3d {

namespace {

QCursor drawn(const std::function<void(QPainterPath&)>& figure, int hotX = 16, int hotY = 16) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    figure(path);
    p.setPen(QPen(Qt::white, 3));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(path);
    p.end();
    return QCursor(pixmap, hotX, hotY);
}

} // namespace

std::array<QCursor, 5> viewerCursors() {
    return {
        // FLY: a plane's cross.
        drawn([](QPainterPath& p) {
            p.moveTo(16, 3), p.lineTo(16, 29), p.moveTo(4, 14), p.lineTo(28, 14), p.moveTo(10, 26), p.lineTo(22, 26);
        }),
        // PAN: four arrows.
        drawn([](QPainterPath& p) {
            p.moveTo(16, 2), p.lineTo(16, 30), p.moveTo(2, 16), p.lineTo(30, 16);
            p.moveTo(12, 6), p.lineTo(16, 2), p.lineTo(20, 6), p.moveTo(12, 26), p.lineTo(16, 30), p.lineTo(20, 26);
            p.moveTo(6, 12), p.lineTo(2, 16), p.lineTo(6, 20), p.moveTo(26, 12), p.lineTo(30, 16), p.lineTo(26, 20);
        }),
        // EYE: an eye.
        drawn([](QPainterPath& p) {
            p.moveTo(3, 16), p.quadTo(16, 4, 29, 16), p.quadTo(16, 28, 3, 16), p.addEllipse(QPointF(16, 16), 4, 4);
        }),
        // INFO: a ring with an "i".
        drawn([](QPainterPath& p) {
            p.addEllipse(QPointF(16, 16), 12, 12), p.moveTo(16, 14), p.lineTo(16, 23), p.moveTo(16, 9), p.lineTo(16, 10);
        }),
        // DRAW: a pen, its point the hot spot.
        drawn([](QPainterPath& p) { p.moveTo(3, 29), p.lineTo(8, 20), p.lineTo(26, 2), p.lineTo(30, 6), p.lineTo(12, 24), p.lineTo(3, 29); },
              3, 29),
    };
}

} // namespace kvp::viewer3d
