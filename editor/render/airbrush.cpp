#include "editor/render/airbrush.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace kvp {

void sprayDab(QImage& image, QPoint centre, int size, QColor colour, uint32_t seed) {
    if (image.isNull() || size < 1) return;
    const double radius = size / 2.0;
    // About one dot in eight pixels of the disc per dab.
    const int dots = std::max(1, int(std::lround(std::numbers::pi * radius * radius / 8.0)));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    QPainter painter(&image);
    painter.setPen(colour);
    for (int i = 0; i < dots; ++i) {
        // A uniform radius (not its square) gathers the dots towards the centre.
        const double r = radius * unit(random), a = 2 * std::numbers::pi * unit(random);
        painter.drawPoint(QPoint(centre.x() + int(std::lround(r * std::cos(a))),
                                 centre.y() + int(std::lround(r * std::sin(a)))));
    }
}

} // namespace kvp
