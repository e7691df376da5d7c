/*
 * Converts between packed colour values and QColor, and draws a clickable sample of one colour.
 * The widget only holds and paints its colour: a click is signalled with the swatch itself, and
 * the receiver decides what to do.
 */
#include "common/dialogs/records/swatch.h"

#include "common/data/colours.h"
#include "common/data/settingtypes.h"

#include <QMouseEvent>
#include <QPainter>

namespace kvp {

QColor ColourOfValue(int32_t value) {
    if (value == noColour) return QColor(0, 0, 0, 0);
    // Red is the lowest byte: 0x00FF8040 gives red 64, green 128, blue 255.
    const auto v = static_cast<uint32_t>(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Alpha is not part of the result.
int32_t ValueOfColour(const QColor& c) {
    return int32_t(uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16));
}

QColor ColourOfNumber(int32_t number) {
    return ColourOfValue(PaletteColor(TranslateNumber(number)));
}

TColourSwatch::TColourSwatch(Shape shape, QWidget* parent) : QWidget(parent), m_shape(shape) {
    setMinimumSize(20, 20);
    setCursor(Qt::PointingHandCursor);
}

void TColourSwatch::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void TColourSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_colour);
    // The inset of one pixel keeps the outline inside the widget. At 40 by 30 the circle gets
    // diameter 28 and starts at x 6, y 1.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    switch (m_shape) {
    case Shape::Circle: {
        const double d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        break;
    }
    case Shape::RoundRect:
        p.drawRoundedRect(r, 6, 6);
        break;
    case Shape::Rectangle:
        p.drawRect(r);
        break;
    }
}

void TColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the swatch cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(this);
}

} // namespace kvp
