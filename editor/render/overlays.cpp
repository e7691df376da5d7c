// What the redraw lays over the drawing's objects: direction marks along lines, the triangle
// mesh and the print frame.
#include "common/data/codetable.h"
#include "common/data/projectfolder.h"
#include "editor/render/renderer.h"

#include <QPen>
#include <QPolygon>

#include <cmath>

namespace kvp {

// Walks the point list once in order, carrying the previous code, the previous position and the
// start of the current ring, because a point's marks depend on what came before it. Heads are
// filled through the painter and, with anti-aliasing on screen, outlined again straight in the
// image's pixels.
void Renderer::drawDirectionMarks(QPainter& painter, QImage* image, bool printing) {
    const int unit = settings.lineWidthUnit * lineFactor;
    const bool aa = settings.lineAntiAliasing && !printing && image;
    painter.save();
    // An arrow head on the segment from a to b: tip at its middle, base 10 pixels wide 18
    // pixels before it; only on segments long enough to show it.
    const auto arrow = [&](QPoint a, QPoint b, const QColor& colour) {
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double length = std::hypot(dx, dy);
        // The test amounts to length > 80 pixels; shorter segments, and those of length zero,
        // return before the use of ux and uy.
        if (length / 2 - 18 <= 22) return;
        const double ux = dx / length, uy = dy / length;
        const QPointF tip(a.x() + dx / 2, a.y() + dy / 2);
        const QPointF base = tip - QPointF(18 * ux, 18 * uy);
        // The direction turned by a quarter and scaled to 5 pixels. From (0, 0) to (100, 0) the
        // tip is (50, 0) and the base corners are (32, 5) and (32, -5).
        const QPointF side(-5 * uy, 5 * ux);
        const QPolygon head(QList<QPoint>{tip.toPoint(), (base + side).toPoint(), (base - side).toPoint()});
        QPen pen(colour);
        pen.setWidth(unit);
        painter.setPen(pen);
        painter.setBrush(colour);
        painter.drawPolygon(head);
        if (aa) {
            EZLine.SetProp(colour.rgb(), unit, 1, 0, true, false, EZPenStyle::Solid, EZPenMode::Copy);
            std::vector<QPoint> outline(head.begin(), head.end());
            // PolyLine does not close a figure by itself, so the first corner is repeated.
            outline.push_back(head.front());
            EZLine.PolyLine(outline, *image);
        }
    };
    int prevCode = 0;
    QPoint prev, first;
    for (const punkttype* p = d.pointHead.peek(); p; p = p->next) {
        // Skipped points leave prevCode and prev alone, so the next point is judged against the
        // last one that was kept.
        if (!p->inside) continue;
        const table_type* row = rowOf(p->codeTableIdx);
        if (row && row->geomType == 5 && p->gkod == 0) continue; // cloud points are no vertices
        const int code = effectiveCode(p, prevCode);
        const QPoint sp(p->xs, p->ys);
        // Remembers where a ring starts, for the closing arrow at code 8. This stands before the
        // display tests so that the start is known even when that vertex gets no mark.
        if ((prevCode == 0 || prevCode == 7 || prevCode == 8 || prevCode == 9) && code != 0) first = sp;
        if (!p->orto && code != 0 && !p->plotramme && (!settings.labelSelectedOnly || p->selected)) {
            // While the selection is highlighted, unselected points take colour 9; otherwise the
            // table row decides, with colour 1 for a point without a row.
            const int lineColour =
                settings.highlightSelected && !p->selected ? 9 : (row ? row->lineColor1 : 1);
            const QColor colour = colourOfIndex(lineColour, s);
            if (colour.isValid()) {
                // Code 1 on the previous point calls for an arrow on the segment from it to this
                // one; code 8 on this point calls for one back to the ring's start.
                if (prevCode == 1) arrow(prev, sp, colour);
                if (code == 8) arrow(sp, first, colour);
            }
            // The first vertex of an object or of a ring.
            if (prevCode == 0 || prevCode == 6 || prevCode == 8 || prevCode == 9)
                plot_point(painter, sp.x(), sp.y(), true, 3, 255);
        }
        // Updated for unmarked points too, since the next point needs its true predecessor.
        prevCode = code;
        prev = sp;
    }
    painter.restore();
}

// Draws the imported faces in the style of the code table row named by meshCode. Without a known
// code, or with a row that is hidden or out of scale, nothing is drawn.
void Renderer::drawMesh(QPainter& painter) {
    const std::vector<TriangleType>& cells = d.importFaces;
    const std::vector<XYZType>& vertices = d.importVertices;
    if (cells.size() < 2 && vertices.size() < 2) return;
    if (settings.meshCode.trimmed().isEmpty()) return;
    bool found = false;
    const int idx = FindCode(settings.meshCode.trimmed(), found, s);
    const table_type* row = found ? rowOf(idx) : nullptr;
    if (!row || !row->vis || !rowVisibleAtScale(row)) return;
    LogWrite(QStringLiteral("Mesh/triangles %1").arg(cells.size()));
    // Pen and brush as for areas.
    const int unit = settings.lineWidthUnit * lineFactor;
    QPen pen(colourOfIndex(row->shapeLineColor, s));
    // With line widths on, a row width of 3 and a unit of 2 give a pen of 6 pixels; with them off,
    // the pen is one unit wide.
    pen.setWidth(settings.lineWidthsOn ? row->shapeLineWidth * unit : unit);
    if (settings.lineTypesOn) pen.setStyle(penStyleOfLineStyle(row->shapeLineStyle));
    // Width 0 or an invalid colour removes only the outline; the fill below is decided on its own.
    if (row->shapeLineWidth == 0 || !pen.color().isValid()) pen = QPen(Qt::NoPen);
    const QColor fill = colourOfIndex(row->shapeFillColor, s);
    // Each vertex is converted once and keeps its position, so the face indices also serve for
    // screen.
    std::vector<QPoint> screen;
    screen.reserve(vertices.size());
    for (const XYZType& v : vertices)
        screen.push_back(toScreen(v.x, v.y));
    painter.save();
    // The vertices are plotted before the faces, so filled faces paint over them.
    for (const QPoint& v : screen)
        plot_point(painter, v.x(), v.y(), false, 0, row->symbColor);
    painter.setPen(pen);
    painter.setBrush(settings.ftolk && fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const auto valid = [&](int32_t i) { return i >= 0 && std::size_t(i) < screen.size(); };
    for (const TriangleType& c : cells) {
        // An index n of -1 marks a triangle; another value is a fourth corner. A face with an
        // index outside the vertex list is skipped whole, which keeps the lookups below in range.
        if (!valid(c.i) || !valid(c.j) || !valid(c.k) || (c.n != -1 && !valid(c.n))) continue;
        QPolygon polygon(
            QList<QPoint>{screen[std::size_t(c.i)], screen[std::size_t(c.j)], screen[std::size_t(c.k)]});
        if (c.n != -1) polygon << screen[std::size_t(c.n)];
        if (!boxOverlapsArea(polygon.boundingRect())) continue;
        painter.drawPolygon(polygon);
    }
    painter.restore();
}

// The coloured outline is only for the two screen updates, while pageFurniture is called for other
// update types as well. Both need plotBoxShown.
void Renderer::drawPlotFrame(QPainter& painter, UpdateType type) {
    if (!plotBoxShown) return;
    LogWrite(QStringLiteral("Plotpunkter plbox"));
    if (type == UpdateType::Screen || type == UpdateType::ScreenNotPresented) {
        std::array<QPoint, 4> c;
        for (std::size_t i = 0; i < 4; ++i)
            c[i] = toScreen(plotBoxCorners[i].x(), plotBoxCorners[i].y());
        // The outline runs 1, 3, 4, 2 and back to 1; the edge from 4 to 2 is yellow.
        const std::array<std::pair<QPoint, QPoint>, 4> edges{
            {{c[0], c[2]}, {c[2], c[3]}, {c[3], c[1]}, {c[1], c[0]}}};
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 5));
        // All white edges, 5 pixels wide, go down before the coloured ones of 3 pixels, leaving a
        // rim of one pixel on each side. Done edge by edge, a later white line would cover the end
        // of a coloured one at the corner.
        for (const auto& [a, b] : edges)
            painter.drawLine(a, b);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            painter.setPen(QPen(i == 2 ? QColor(Qt::yellow) : QColor(Qt::red), 3));
            painter.drawLine(edges[i].first, edges[i].second);
        }
        painter.restore();
    }
    // pageFurniture is a callback that may be unset, so it is tested before the call; it draws on
    // top of the frame.
    if (!noPlotFurniture && pageFurniture) pageFurniture(painter, type);
}

} // namespace kvp
