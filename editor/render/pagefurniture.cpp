/*
 * Each shape is first built as plain lines and labels in map coordinates, without a painter, and
 * drawShape then sends every point through the view, so a turned or zoomed view carries the
 * furniture along. drawPageFurniture works out the map length of a device centimetre and a paper
 * millimetre, hands them to the shapes that are switched on and puts the painter's state back at
 * the end.
 */
#include "editor/render/pagefurniture.h"

#include "editor/procedures/viewtransform.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace kvp {

// With at (0, 0) and cm 10 the shaft ends at (0, 15), and the two head strokes run back from there
// to (2, 10) and (-2, 10).
FurnitureShape northArrowShape(QPointF at, double cm) {
    const QPointF tip = at + QPointF(0, 1.5 * cm);
    return {{QLineF(at, tip), QLineF(tip, at + QPointF(0.2 * cm, 1.0 * cm)), QLineF(tip, at + QPointF(-0.2 * cm, 1.0 * cm))},
            {},
            0};
}

FurnitureShape legendShape(QPointF at, double cm) {
    return {{QLineF(at, at + QPointF(0, 2.5 * cm))}, {}, 0};
}

// Four boxes run from at towards smaller x, the first one cut into fifths. With a step of 50 they
// end at x - 50, x - 100, x - 150 and x - 200, and the ticks stand at x - 10 to x - 40. The step
// comes from the scale; mm sets only the heights.
FurnitureShape scaleBarShape(QPointF at, int scale, double mm) {
    FurnitureShape s;
    const double step = scaleBarStep(scale);
    const double x = at.x(), y = at.y(), top = y + 5 * mm;
    for (int k = 0; k < 4; ++k) {
        const double near = x - k * step, far = x - (k + 1) * step;
        s.lines.emplace_back(near, y, far, y);
        s.lines.emplace_back(far, y, far, top);
        s.lines.emplace_back(far, top, near, top);
        s.lines.emplace_back(near, top, near, y);
    }
    for (int i = 1; i <= 4; ++i)
        s.lines.emplace_back(x - i * step * 0.2, top, x - i * step * 0.2, y);
    const QStringList labels = scaleBarLabels(scale);
    // The label centres lie 3 mm beyond the boxes' top edge, so text 3 mm high stays 1.5 mm clear
    // of it.
    for (int j = 0; j < labels.size(); ++j)
        s.labels.push_back({QPointF(x - j * step, y + 8 * mm), labels[j]});
    s.labelHeight = 3 * mm;
    return s;
}

namespace {

void drawShape(QPainter& painter, const DrawingState& d, const FurnitureShape& s, const QString& fontName) {
    for (const QLineF& l : s.lines)
        painter.drawLine(worldToScreen(d, l.x1(), l.y1()), worldToScreen(d, l.x2(), l.y2()));
    if (s.labels.empty()) return;
    // The text height is the distance between two projected points, so it holds in a rotated view
    // too.
    const QPoint a = worldToScreen(d, 0, 0), b = worldToScreen(d, 0, s.labelHeight);
    const double pixels = std::hypot(double(b.x() - a.x()), double(b.y() - a.y()));
    if (pixels < 1) return;
    QFont font(fontName);
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const FurnitureShape::Label& l : s.labels) {
        // Upright whatever the view's rotation, centred on its anchor.
        const QPointF c = worldToScreen(d, l.at.x(), l.at.y());
        const double w = metrics.horizontalAdvance(l.text);
        // drawText takes the baseline: ascent 10 and descent 2 put it 4 below the centre, and the
        // text then reaches 6 either way.
        painter.drawText(QPointF(c.x() - w / 2, c.y() + metrics.ascent() / 2 - metrics.descent() / 2), l.text);
    }
}

} // namespace

void drawPageFurniture(QPainter& painter, const DrawingState& d, const PrintState& p, double pixelsPerCm) {
    // Written as negations so that NaN is turned away as well; scaleY is the divisor below.
    if (!(d.scaleY > 0) || !(pixelsPerCm > 0)) return;
    // A device centimetre in map units: through the device's pixels and the view's scale.
    const double cm = pixelsPerCm / d.scaleY;
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    if (p.ShowNorthArrow) drawShape(painter, d, northArrowShape(p.NorthArrowPos, cm), p.FrameFontName);
    if (p.ShowLegend) drawShape(painter, d, legendShape(p.LegendPos, cm), p.FrameFontName);
    if (p.ShowScaleBar && p.PaperWidth > 0) {
        // A half size of 100 on paper 200 mm wide gives 1 map unit per millimetre.
        const double mm = 2 * std::fabs(p.ExportHalfSize.x()) / p.PaperWidth;
        drawShape(painter, d, scaleBarShape(p.ScaleBarPos, p.ScaleDenominator, mm), p.FrameFontName);
    }
    painter.restore();
}

} // namespace kvp
