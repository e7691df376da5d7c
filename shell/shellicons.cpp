/*
 * Paints the tool button icons and the start picture with QPainter instead of loading image files.
 * ToolIcon makes a transparent pixmap, scales the painter to a 32 by 32 grid, sets a thin ink pen
 * and lets one drawing function run, picked by name. The drawing functions count on that grid and
 * pen, and all but Cross leave their own pen or brush behind, which does no harm because the
 * painter ends right after. StartPicture does not use the grid: it works in real pixels and places
 * its points by fractions of the picture size.
 */
#include "shell/shellicons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace kvp::shell {

namespace {

const QColor ink(40, 48, 64);

// The back with its tab is drawn first; the lighter front then covers its lower part, leaning out
// to x 31 at the top so the folder looks open.
void Folder(QPainter& p) {
    QPainterPath path;
    path.moveTo(2, 8);
    path.lineTo(12, 8);
    path.lineTo(15, 11);
    path.lineTo(30, 11);
    path.lineTo(30, 27);
    path.lineTo(2, 27);
    path.closeSubpath();
    p.setBrush(QColor(240, 196, 80));
    p.drawPath(path);
    p.setBrush(QColor(250, 214, 110));
    p.drawPolygon(QPolygonF({QPointF(5, 15), QPointF(31, 15), QPointF(28, 27), QPointF(2, 27)}));
}

void Disk(QPainter& p) {
    p.setBrush(QColor(60, 110, 190));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(200, 210, 225));
    p.drawRect(QRectF(8, 18, 16, 10));
}

// The order gives the depth: the upper sheet goes first so that the body hides its lower edge, and
// the lower sheet goes last so that it lies over the body.
void Printer(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 19, 14, 10));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
}

void Calculator(QPainter& p) {
    p.setBrush(QColor(90, 95, 110));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 2, 2);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setBrush(QColor(235, 235, 240));
    // Keys are 3.5 by 2.8 units at steps of 5 and 4. The last one, c = 2 and r = 3, starts at (19,
    // 25) and ends at (22.5, 27.8), inside the body.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(9 + c * 5, 13 + r * 4, 3.5, 2.8));
}

void Map(QPainter& p) {
    p.setBrush(QColor(215, 235, 200));
    p.drawRect(QRectF(3, 4, 26, 24));
    p.setPen(QPen(QColor(150, 170, 150), 0.8));
    // Three inner lines each way split the 26 by 24 sheet into four: x is 9.5, 16 and 22.5, y is
    // 10, 16 and 22. The outer edges are already there from the frame.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(3 + i * 6.5, 4), QPointF(3 + i * 6.5, 28));
        p.drawLine(QPointF(3, 4 + i * 6), QPointF(29, 4 + i * 6));
    }
    p.setPen(QPen(QColor(190, 40, 40), 2));
    p.drawPolyline(QPolygonF({QPointF(6, 24), QPointF(13, 15), QPointF(20, 19), QPointF(26, 8)}));
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    // The circles use the same four points as the red line and come after it, so their white
    // filling covers the line's corners.
    for (const QPointF& q : {QPointF(6, 24), QPointF(13, 15), QPointF(20, 19), QPointF(26, 8)})
        p.drawEllipse(q, 1.8, 1.8);
}

void Document(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF({QPointF(6, 2), QPointF(21, 2), QPointF(27, 8), QPointF(27, 30), QPointF(6, 30)}));
    p.setPen(QPen(QColor(60, 110, 190), 1.4));
    // Text lines stand at y 11, 15, 19, 23 and 27. Odd ones end at x 20 and even ones at 24, which
    // gives a ragged right edge.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(9, 11 + i * 4), QPointF(i % 2 ? 20 : 24, 11 + i * 4));
    p.setPen(QPen(QColor(190, 40, 40), 1.4));
    p.drawLine(QPointF(9, 7), QPointF(17, 7));
}

// The two arrows overlap by about a unit where a head meets the other's shaft; the blue one is
// drawn last and lies on top.
void Arrows(QPainter& p) {
    p.setBrush(QColor(60, 150, 90));
    p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(20, 9), QPointF(20, 4), QPointF(29, 12), QPointF(20, 20),
                             QPointF(20, 15), QPointF(3, 15)}));
    p.setBrush(QColor(60, 110, 190));
    p.drawPolygon(QPolygonF({QPointF(29, 19), QPointF(12, 19), QPointF(12, 14), QPointF(3, 22),
                             QPointF(12, 30), QPointF(12, 25), QPointF(29, 25)}));
}

void Gear(QPainter& p) {
    QPainterPath gear;
    const QPointF c(16, 16);
    // Sixteen points at steps of 22.5 degrees alternate between radius 14 and 10, which makes
    // eight teeth. Point 0 is (30, 16), and point 1 is about (25.2, 19.8).
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double r = i % 2 ? 10.0 : 14.0;
        const QPointF q = c + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            gear.moveTo(q);
        else
            gear.lineTo(q);
    }
    gear.closeSubpath();
    gear.addEllipse(c, 4.5, 4.5);
    // With odd-even filling the circle inside the outline is left unfilled, so the hub is a real
    // hole that shows the button behind it.
    gear.setFillRule(Qt::OddEvenFill);
    p.setBrush(QColor(130, 135, 150));
    p.drawPath(gear);
}

void Instrument(QPainter& p) {
    p.setPen(QPen(ink, 1.6));
    p.drawLine(QPointF(10, 16), QPointF(4, 30));
    p.drawLine(QPointF(10, 16), QPointF(10, 30));
    p.drawLine(QPointF(10, 16), QPointF(16, 30));
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(240, 196, 80));
    p.drawRoundedRect(QRectF(5, 6, 10, 9), 1.5, 1.5);
    p.setBrush(QColor(60, 110, 190));
    p.drawPolygon(QPolygonF({QPointF(17, 13), QPointF(24, 13), QPointF(24, 9), QPointF(30, 16),
                             QPointF(24, 23), QPointF(24, 19), QPointF(17, 19)}));
}

// Drawn from back to front: the dashed lines first, then the dots over their far ends and the
// station triangle over their common start. The solid ink pen must be set in between, or the
// symbols would get dashed blue outlines.
void Detail(QPainter& p) {
    const QPointF station(9, 23);
    p.setPen(QPen(QColor(60, 110, 190), 1.2, Qt::DashLine));
    const QPointF targets[] = {{27, 6}, {29, 18}, {20, 29}, {14, 5}};
    for (const QPointF& t : targets)
        p.drawLine(station, t);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(190, 40, 40));
    for (const QPointF& t : targets)
        p.drawEllipse(t, 2.2, 2.2);
    p.setBrush(QColor(240, 196, 80));
    p.drawPolygon(
        QPolygonF({station + QPointF(0, -5), station + QPointF(4.5, 3), station + QPointF(-4.5, 3)}));
}

void Network(QPainter& p) {
    const QPointF pts[] = {{5, 26}, {16, 5}, {28, 24}, {16, 18}};
    p.setPen(QPen(QColor(60, 110, 190), 1.5));
    // Starting j at i + 1 joins each pair once, so the four points give six lines. The last point
    // is the inner one, and it gets an ellipse instead of a triangle.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            p.drawLine(pts[i], pts[j]);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(190, 40, 40));
    p.drawEllipse(pts[3], 4, 2.5);
    p.setBrush(QColor(240, 196, 80));
    for (int i = 0; i < 3; ++i)
        p.drawPolygon(
            QPolygonF({pts[i] + QPointF(0, -4), pts[i] + QPointF(3.5, 2.5), pts[i] + QPointF(-3.5, 2.5)}));
}

// A red cross: take out of a list.
void Cross(QPainter& p) {
    p.save();
    p.setPen(QPen(QColor(190, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
    p.restore();
}

} // namespace

QIcon ToolIcon(const QString& name, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32 unit grid to the wanted size: at 48 pixels the factor is 1.5, so x 30 lands on
    // pixel 45 and pen widths grow alike.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(ink, 1));
    // Names are compared exactly, letter case included; a name that matches none ends at the plain
    // frame.
    if (name == QStringLiteral("ToolOpen"))
        Folder(p);
    else if (name == QStringLiteral("ToolSave"))
        Disk(p);
    else if (name == QStringLiteral("ToolPrint"))
        Printer(p);
    else if (name == QStringLiteral("ToolCalculator"))
        Calculator(p);
    else if (name == QStringLiteral("ToolMav"))
        Map(p);
    else if (name == QStringLiteral("ToolEditor"))
        Document(p);
    else if (name == QStringLiteral("ToolImportExport"))
        Arrows(p);
    else if (name == QStringLiteral("ToolSettings"))
        Gear(p);
    else if (name == QStringLiteral("ToolRawData"))
        Instrument(p);
    else if (name == QStringLiteral("ToolDetail"))
        Detail(p);
    else if (name == QStringLiteral("ToolNetwork"))
        Network(p);
    else if (name == QStringLiteral("ToolRemove"))
        Cross(p);
    else
        p.drawRect(QRectF(4, 4, 24, 24));
    // Ended by hand because the painter would otherwise still be active on the pixmap while the
    // icon is made from it.
    p.end();
    return QIcon(pixmap);
}

QPixmap StartPicture(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(232, 240, 250));
    sky.setColorAt(1, QColor(200, 220, 240));
    // The gradient covers the whole pixmap, whose content is undefined until then, so no separate
    // fill is needed.
    p.fillRect(pixmap.rect(), sky);
    p.setPen(QPen(QColor(170, 190, 215), 1));
    for (int x = 0; x < width; x += 40)
        p.drawLine(x, 0, x, height);
    for (int y = 0; y < height; y += 40)
        p.drawLine(0, y, width, y);
    // Positions are fractions of width and height, so the network stretches with the picture: in
    // 400 by 300 pixels the first point lies at (48, 234).
    const QPointF pts[] = {{0.12, 0.78}, {0.30, 0.30}, {0.55, 0.62},
                           {0.78, 0.22}, {0.90, 0.70}, {0.42, 0.88}};
    auto at = [&](const QPointF& f) { return QPointF(f.x() * width, f.y() * height); };
    p.setPen(QPen(QColor(60, 110, 190, 170), 2));
    // Pairs of indexes into pts. A point that is removed or moved in that list must be followed up
    // here.
    const int lines[][2] = {{0, 1}, {1, 2}, {0, 2}, {1, 3}, {2, 3}, {3, 4}, {2, 4}, {0, 5}, {2, 5}, {4, 5}};
    for (const auto& l : lines)
        p.drawLine(at(pts[l[0]]), at(pts[l[1]]));
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(240, 196, 80));
    for (const QPointF& f : pts) {
        const QPointF c = at(f);
        // These offsets are pixels, not fractions, so the triangles keep their size in a picture
        // of any size.
        p.drawPolygon(QPolygonF({c + QPointF(0, -8), c + QPointF(7, 5), c + QPointF(-7, 5)}));
    }
    p.end();
    return pixmap;
}

} // namespace kvp::shell
