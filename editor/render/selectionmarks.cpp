// The marks of picked and selected objects, drawn over the map (the main window draws them on
// its overlay): the picked object of the pick buffer, a selected record's square, and a thin
// line between two map positions.
#include "editor/render/renderer.h"

#include "common/data/projectfolder.h"

namespace kvp {

void Renderer::show_selected(QPainter& painter, int x, int y) {
    painter.save();
    QPen pen(colourOfIndex(settings.selectedColour, s));
    if (!pen.color().isValid()) pen.setColor(Qt::red);
    pen.setWidth(2 * lineFactor);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int c = settings.cloudPixelSize;
    painter.drawRect(QRect(QPoint(x - c, y - c), QPoint(x + c, y + c)));
    painter.restore();
}

bool Renderer::mark_sel_line(QPainter& painter, int width, const QColor& colour) {
    if (d.auxCount <= 0 || !d.auxHead) return false;
    painter.save();
    QPen pen(colour);
    pen.setWidth(width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    bool drawn = false, restart = true;
    int previous = -1, index = 0;
    for (const punkttype* p = d.auxHead; p; p = p->next, ++index) {
        const int code = p->gkod;
        LogWrite(QStringLiteral("gkod ") + QString::number(index) + u' ' + QString::number(code));
        // The copy of the first point that closes an area in the buffer follows its 8.
        if (code == 8 && previous == 8) break;
        previous = code;
        if (restart) {
            screenPolyline.assign(1, toScreen(p->xp, p->yp));
            objectBuffer.clear();
            hasSplineVertex = false;
            restart = false;
        }
        if (int(objectBuffer.size()) < objBufferCapacity) objectBuffer.push_back({code, p->xp, p->yp, p->zp});
        if (code == 2) hasSplineVertex = true;
        if (code != 6 && code != 8 && code != 9) continue;
        show_spline();
        if (screenPolyline.size() >= 2) {
            if (code == 9)
                painter.drawPolyline(screenPolyline.data(), int(screenPolyline.size()));
            else
                painter.drawPolygon(screenPolyline.data(), int(screenPolyline.size()));
            drawn = true;
        }
        // After a ring end the next ring starts a polyline of its own.
        restart = true;
    }
    painter.restore();
    return drawn;
}

void Renderer::mark_line(QPainter& painter, double x2, double y2, double x1, double y1) {
    painter.save();
    QPen pen(colourOfIndex(settings.highlightColour, s));
    if (!pen.color().isValid()) pen.setColor(Qt::red);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawLine(toScreen(x1, y1), toScreen(x2, y2));
    painter.restore();
}

} // namespace kvp
