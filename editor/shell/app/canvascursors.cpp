/*
 * Draws the map canvas cursors in code and hands them out by slot number. For each slot glyphOf
 * gives a Glyph of paths and a hot spot, paint turns it into a pixmap, and buildCursors stores the
 * finished cursor in a table. The first call of canvasCursor builds the whole table; later calls
 * only copy from it. A new slot needs its enum value, a higher canvasCursorCount and a case in
 * glyphOf, or its cursor comes out fully transparent.
 */
#include "editor/shell/app/canvascursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace kvp {

namespace {

// Strokes and shapes keep within 1 to 30, which leaves room at the edges for the one-pixel white
// outline.
constexpr int cursorSize = 32;

// One cursor picture: strokes and filled shapes in pixel coordinates, and the hot spot.
struct Glyph {
    // Stroked but never filled, so open curves are fine here; solid is both filled and stroked.
    QPainterPath lines;
    QPainterPath solid;
    QPoint hot;
};

void line(QPainterPath& p, int x1, int y1, int x2, int y2) {
    // moveTo starts a new subpath, so successive lines in one path are not joined to each other.
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
}

// A cross at (cx, cy) with arms reaching arm pixels out, leaving gap pixels free around the
// centre (0: the arms meet).
void cross(QPainterPath& p, int cx, int cy, int arm, int gap = 0) {
    // With arm 14 and gap 2 around 15, the arms run from 1 to 13 and from 17 to 29; gap 0 needs
    // only two whole strokes.
    if (gap == 0) {
        line(p, cx - arm, cy, cx + arm, cy);
        line(p, cx, cy - arm, cx, cy + arm);
        return;
    }
    line(p, cx - arm, cy, cx - gap, cy);
    line(p, cx + gap, cy, cx + arm, cy);
    line(p, cx, cy - arm, cx, cy - gap);
    line(p, cx, cy + gap, cx, cy + arm);
}

void polygon(QPainterPath& p, std::initializer_list<QPoint> corners) {
    QPolygonF poly;
    for (const QPoint& c : corners)
        poly << QPointF(c);
    // addPolygon leaves the path open, so the first corner is repeated to draw the last side. The
    // list must not be empty, as front() needs an element.
    poly << poly.front();
    p.addPolygon(poly);
}

void circle(QPainterPath& p, int cx, int cy, int r) {
    p.addEllipse(QPointF(cx, cy), r, r);
}

// The drawing commands share a small cross in the upper left, the hot spot at its centre, and
// show what they draw in the lower right.
Glyph drawingGlyph() {
    Glyph g;
    cross(g.lines, 7, 7, 6);
    g.hot = QPoint(7, 7);
    return g;
}

Glyph magnifier(bool plus) {
    Glyph g;
    circle(g.lines, 12, 12, 8);
    polygon(g.solid, {{17, 19}, {19, 17}, {28, 26}, {26, 28}}); // the handle
    line(g.lines, 8, 12, 16, 12);
    if (plus) line(g.lines, 12, 8, 12, 16);
    // The hot spot is the centre of the lens, where the bars of the plus cross.
    g.hot = QPoint(12, 12);
    return g;
}

Glyph glyphOf(CanvasCursorSlot slot) {
    using S = CanvasCursorSlot;
    Glyph g;
    // Holds for the shapes centred on (15, 15). Cases that assign drawingGlyph() replace the whole
    // glyph, and with it the hot spot, by (7, 7).
    g.hot = QPoint(15, 15);
    switch (slot) {
    case S::RECENTRE:
        cross(g.lines, 15, 15, 12);
        polygon(g.solid, {{15, 2}, {11, 7}, {19, 7}});
        polygon(g.solid, {{15, 28}, {11, 23}, {19, 23}});
        polygon(g.solid, {{2, 15}, {7, 11}, {7, 19}});
        polygon(g.solid, {{28, 15}, {23, 11}, {23, 19}});
        break;
    case S::XHAIR1:
        cross(g.lines, 15, 15, 14, 2);
        break;
    case S::PNTCIRC:
        cross(g.lines, 15, 15, 11);
        circle(g.lines, 15, 15, 5);
        break;
    case S::ZOOMIN:
        return magnifier(true);
    case S::ZOOMOUT:
        return magnifier(false);
    case S::SELECT:
        // The arms stop at 11 and 19, just outside the pick box from 12 to 18.
        cross(g.lines, 15, 15, 12, 4);
        polygon(g.lines, {{12, 12}, {18, 12}, {18, 18}, {12, 18}});
        break;
    case S::WIND:
        g = drawingGlyph();
        // Dashes start at 12, 16, 20, 24 and 28, each one pixel step long.
        for (int x = 12; x < 29; x += 4) { // a dashed window frame
            line(g.lines, x, 13, x + 1, 13);
            line(g.lines, x, 27, x + 1, 27);
        }
        for (int y = 13; y < 27; y += 4) {
            line(g.lines, 12, y, 12, y + 1);
            line(g.lines, 28, y, 28, y + 1);
        }
        break;
    case S::TEXT:
        line(g.lines, 15, 5, 15, 25);
        // The serifs stop one pixel short of the stem's column on both sides, which gives the
        // split ends of an I-beam.
        line(g.lines, 11, 4, 14, 4);
        line(g.lines, 16, 4, 19, 4);
        line(g.lines, 11, 26, 14, 26);
        line(g.lines, 16, 26, 19, 26);
        line(g.lines, 13, 15, 17, 15);
        break;
    case S::MEASURE:
        g = drawingGlyph();
        polygon(g.lines, {{10, 19}, {29, 19}, {29, 26}, {10, 26}});
        // Ticks at 13, 16, 19, 22, 25 and 28: even ones are long (down to 23), odd ones short
        // (down to 21).
        for (int x = 13, i = 0; x < 29; x += 3, ++i)
            line(g.lines, x, 19, x, i % 2 ? 21 : 23);
        break;
    case S::DRAW:
        polygon(g.lines, {{2, 29}, {4, 22}, {22, 4}, {27, 9}, {9, 27}});
        line(g.lines, 4, 22, 9, 27);
        line(g.lines, 19, 7, 24, 12);
        // The pencil points with its tip, the lower left corner of the outline.
        g.hot = QPoint(2, 29);
        break;
    case S::DRAWTEXT:
        g = drawingGlyph();
        line(g.lines, 14, 14, 28, 14);
        line(g.lines, 21, 14, 21, 29);
        line(g.lines, 18, 29, 24, 29);
        break;
    case S::DRAWPOLY:
        g = drawingGlyph();
        polygon(g.lines, {{20, 12}, {29, 19}, {26, 29}, {14, 29}, {11, 19}});
        break;
    case S::DRAWARC:
        g = drawingGlyph();
        g.lines.arcMoveTo(QRectF(12, 16, 17, 17), 180);
        // Qt counts angles counter-clockwise, so -180 from the left end runs over the top: only
        // the upper half of the square is drawn, and its lower edge at 33 does no harm.
        g.lines.arcTo(QRectF(12, 16, 17, 17), 180, -180);
        break;
    case S::DRAWSPLINE:
        g = drawingGlyph();
        g.lines.moveTo(11, 28);
        g.lines.cubicTo(14, 8, 24, 34, 29, 13);
        break;
    case S::DRAWLINESTR:
        g = drawingGlyph();
        g.lines.moveTo(11, 28);
        g.lines.lineTo(16, 15);
        g.lines.lineTo(22, 26);
        g.lines.lineTo(29, 13);
        break;
    case S::DRAWCIRC:
        g = drawingGlyph();
        circle(g.lines, 21, 21, 8);
        break;
    case S::DRAWRECT:
        g = drawingGlyph();
        polygon(g.lines, {{12, 14}, {29, 14}, {29, 28}, {12, 28}});
        break;
    case S::DRAWPOINT:
        g = drawingGlyph();
        circle(g.solid, 22, 22, 3);
        break;
    case S::DRAWLINE:
        g = drawingGlyph();
        line(g.lines, 12, 28, 28, 14);
        g.solid.addRect(QRectF(11, 27, 3, 3));
        g.solid.addRect(QRectF(27, 13, 3, 3));
        break;
    case S::PNTRED:
        g = drawingGlyph();
        line(g.lines, 12, 12, 19, 19);
        polygon(g.solid, {{20, 20}, {14, 19}, {19, 14}}); // the arrow head
        circle(g.lines, 24, 24, 4);
        break;
    case S::SNAPRED:
        // The arms stop at 9 and 21, exactly on the corners of the diamond.
        cross(g.lines, 15, 15, 14, 6);
        polygon(g.lines, {{15, 9}, {21, 15}, {15, 21}, {9, 15}});
        break;
    }
    return g;
}

// Paints the glyph twice: wide in white for the outline, then thin in black.
QPixmap paint(const Glyph& g) {
    QImage image(cursorSize, cursorSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Without smoothing the pixels are pure black, white or transparent, and the outline stays
    // sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    const struct {
        QColor colour;
        int width;
    } passes[] = {{Qt::white, 3}, {Qt::black, 1}};
    // The whole glyph is painted white before any black, so no outline can cover a black stroke.
    // Width 3 under width 1 leaves one white pixel on each side.
    for (const auto& pass : passes) {
        p.setPen(QPen(pass.colour, pass.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A brush would fill the open curves and the frames in lines, so it is set only for solid.
        p.setBrush(Qt::NoBrush);
        p.drawPath(g.lines);
        p.setBrush(pass.colour);
        p.drawPath(g.solid);
    }
    p.end();
    return QPixmap::fromImage(image);
}

using CursorTable = std::array<QCursor, canvasCursorCount + 1>;

CursorTable buildCursors() {
    CursorTable table;
    table[0] = QCursor(Qt::CrossCursor);
    // Slots count from 1 and the table has one entry more than there are slots, so the upper bound
    // is inclusive.
    for (int slot = 1; slot <= canvasCursorCount; ++slot) {
        const Glyph g = glyphOf(static_cast<CanvasCursorSlot>(slot));
        table[slot] = QCursor(paint(g), g.hot.x(), g.hot.y());
    }
    return table;
}

} // namespace

QCursor canvasCursor(int slot) {
    // Never freed: the pixmaps must not outlive the application's teardown in a static's
    // destructor.
    static const CursorTable* const table = new CursorTable(buildCursors());
    // Guards the array index: 0, -1 or 22 gives the system cross from entry 0.
    if (slot < 1 || slot > canvasCursorCount) return (*table)[0];
    return (*table)[slot];
}

} // namespace kvp
