// Feedback primitives of the interactive commands: the circle or arc through three screen
// points, and one drawing object drawn shifted or turned (the outline that follows the
// pointer while an object is moved or rotated).
#include "common/data/suitestate.h"
#include "editor/render/renderer.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

double normalised(double a) {
    a = std::fmod(a, 2 * pi);
    return a < 0 ? a + 2 * pi : a;
}

} // namespace

bool Renderer::circ(QPainter& painter, QPoint p1, QPoint p2, QPoint p3, bool arc) {
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y(), x3 = p3.x(), y3 = p3.y();
    const double det = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    if (std::abs(det) < 1e-4) return false; // collinear: no circle
    const double a = x1 * x1 + y1 * y1, b = x2 * x2 + y2 * y2, c = x3 * x3 + y3 * y3;
    const double cx = (a * (y2 - y3) + b * (y3 - y1) + c * (y1 - y2)) / det;
    const double cy = (a * (x3 - x2) + b * (x1 - x3) + c * (x2 - x1)) / det;
    const double r = std::hypot(x1 - cx, y1 - cy);
    if (!std::isfinite(r) || std::lround(r) <= 5) return false;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    if (!arc) {
        painter.drawEllipse(box);
        return true;
    }
    // A nearly straight arc: its circle would leave the canvas, the chord stands for it.
    if (painter.device() && r >= painter.device()->width() / 2.0) {
        painter.drawLine(p1, p3);
        return true;
    }
    // Angles counter-clockwise as seen on the screen (rows grow downwards).
    const auto angle = [&](double x, double y) { return std::atan2(cy - y, x - cx); };
    double start = angle(x1, y1);
    double sweep = normalised(angle(x3, y3) - start);
    // The canvas's arc runs counter-clockwise: when that way misses the middle point, the
    // first and third point change places.
    if (normalised(angle(x2, y2) - start) > sweep) {
        start = angle(x3, y3);
        sweep = 2 * pi - sweep;
    }
    painter.drawArc(box, int(std::lround(start * 180 / pi * 16)), int(std::lround(sweep * 180 / pi * 16)));
    return true;
}

bool Renderer::draw_objekt(QPainter& painter, punkttype* first, int xOffset, int yOffset, double rotation,
                           QPainter::CompositionMode penMode) {
    if (!first) return false;
    painter.save();
    painter.setCompositionMode(penMode);
    const int unit = settings.lineWidthUnit * lineFactor;
    screenPolyline.assign(1, toScreen(first->xp, first->yp));
    objectBuffer.clear();
    multiRing = false;
    hasSplineVertex = false;
    bool restart = false, drawn = false;
    for (punkttype* p = first; p; p = p->next) {
        if (p->slettet != 0) continue;
        const int code = p->gkod;
        if (code == 0 || code == 7) break; // not a vertex of a line or area
        if (restart) {
            // The next ring of a multi-ring area.
            screenPolyline.assign(1, toScreen(p->xp, p->yp));
            objectBuffer.clear();
            hasSplineVertex = false;
            restart = false;
        }
        if (int(objectBuffer.size()) < objBufferCapacity) objectBuffer.push_back({code, p->xp, p->yp, p->zp});
        if (code == 2) hasSplineVertex = true;
        if (code != 6 && code != 8 && code != 9) continue;
        show_spline();
        if (code != 9) screenPolyline.push_back(screenPolyline.front());
        const double cosR = std::cos(rotation), sinR = std::sin(rotation);
        for (QPoint& v : screenPolyline) {
            if (rotation < 1e-6) {
                v += QPoint(xOffset, yOffset);
            } else {
                const double dx = v.x() - xOffset, dy = v.y() - yOffset;
                v = QPoint(int(std::lround(xOffset + dx * cosR - dy * sinR)),
                           int(std::lround(yOffset + dx * sinR + dy * cosR)));
            }
        }
        const table_type* row = rowOf(p->codeTableIdx);
        QPen pen(colourOfIndex(settings.highlightColour, s));
        pen.setWidth(unit);
        if (code == 9) {
            if (row) pen.setColor(colourOfIndex(row->lineColor1, s));
            if (settings.lineWidthsOn && row) pen.setWidth(row->lineWidth1 * unit);
        } else {
            if (row) pen.setColor(colourOfIndex(row->shapeLineColor, s));
            if (settings.lineWidthsOn && row && row->shapeLineWidth >= 1)
                pen.setWidth(row->shapeLineWidth * unit);
        }
        if (!pen.color().isValid()) pen.setColor(Qt::black);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (screenPolyline.size() >= 2) {
            painter.drawPolyline(screenPolyline.data(), int(screenPolyline.size()));
            drawn = true;
        }
        if (code != 6) break; // one object only
        restart = true;
    }
    painter.restore();
    return drawn;
}

} // namespace kvp
