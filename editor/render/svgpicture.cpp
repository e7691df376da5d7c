/*
 * Turns an SVG file into a fresh bitmap: loadSVG settles the size, from the caller or from the
 * user's factor, and renderAt stretches the whole drawing onto a transparent image of that size.
 */
#include "editor/render/svgpicture.h"

#include "common/data/projectfolder.h"
#include "editor/procedures/commandservices.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace kvp {

namespace {

QImage renderAt(QSvgRenderer& svg, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

bool loadSVG(const QString& file, int width, int height, QImage& bitmap) {
    QSvgRenderer svg(file);
    bitmap = QImage();
    if (!svg.isValid()) return true;
    if (width > 0 && height > 0) {
        bitmap = renderAt(svg, QSize(width, height));
        return true;
    }
    const QSize own = svg.defaultSize();
    const std::optional<double> factor =
        inputReal(QStringLiteral("Indtast skaleringsfaktor for SVG (%1,%2)").arg(own.width()).arg(own.height()), 1.0, 9, 2);
    // A cancelled question and a factor of 0 or less both count as 1.
    const double f = factor && *factor > 0 ? *factor : 1.0;
    const QSize size(int(std::lround(own.width() * f)), int(std::lround(own.height() * f)));
    LogWrite(QStringLiteral("Height %1").arg(size.height()));
    LogWrite(QStringLiteral("Width %1").arg(size.width()));
    // A side that rounds to 0, such as 40 x 0.01 = 0.4, leaves the bitmap null.
    if (!size.isEmpty()) bitmap = renderAt(svg, size);
    return factor.has_value();
}

} // namespace kvp
