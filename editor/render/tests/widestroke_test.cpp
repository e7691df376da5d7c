// Wide solid polylines drawn by the pixel sweep against the same polylines stroked by
// QPainter with the pen the redraw uses (square caps, bevel joins, no antialiasing): all
// directions, short and long segments, sharp and flat joins, closed rings, widths 2 to 6,
// lines leaving the image on every side.
#include "editor/render/widestroke.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include <random>
#include <vector>

namespace kvp {
namespace {

constexpr QRgb background = 0xffffffff, ink = 0xff2040c0;

struct Comparison {
    int differing = 0, inked = 0;
    int isolated = 0; // differing pixels with no pixel of the other image's stroke beside them
};

bool inkNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) == ink) return true;
    return false;
}

Comparison compare(const std::vector<QPoint>& line, int width, QSize size = QSize(64, 48)) {
    QImage byPainter(size, QImage::Format_RGB32), bySweep(size, QImage::Format_RGB32);
    byPainter.fill(background);
    bySweep.fill(background);
    {
        QPainter painter(&byPainter);
        QPen pen{QColor(ink)};
        pen.setWidth(width);
        painter.setPen(pen);
        painter.drawPolyline(line.data(), int(line.size()));
    }
    WideStroke sweep;
    EXPECT_TRUE(sweep.strokePolyline(bySweep, line.data(), int(line.size()), width, ink));
    Comparison c;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            c.inked += byPainter.pixel(x, y) == ink;
            if (byPainter.pixel(x, y) == bySweep.pixel(x, y)) continue;
            ++c.differing;
            const QImage& other = byPainter.pixel(x, y) == ink ? bySweep : byPainter;
            c.isolated += !inkNear(other, x, y);
        }
    return c;
}

TEST(WideStroke, RandomPolylinesMatchThePainter) {
    std::mt19937 rng(7);
    int differing = 0, inked = 0, lines = 0, isolated = 0;
    for (int width = 2; width <= 6; ++width) {
        for (int k = 0; k < 400; ++k) {
            const int span = k % 4 == 0 ? 70 : k % 4 == 1 ? 12 : 4; // long, medium, short steps
            std::uniform_int_distribution<int> start(-10, 74), step(-span, span);
            std::vector<QPoint> line{QPoint(start(rng), start(rng) * 3 / 4)};
            const int n = 2 + k % 9;
            for (int i = 1; i < n; ++i)
                line.push_back(line.back() + QPoint(step(rng), step(rng)));
            if (k % 5 == 0) line.push_back(line.front()); // a closed ring
            const Comparison c = compare(line, width);
            differing += c.differing, inked += c.inked, isolated += c.isolated, ++lines;
        }
    }
    // The painter's stroker traces one outline round the whole line where the sweep fills
    // pieces; a pixel whose centre lies on an edge to within the fixed-point steps may then
    // fall the other way. At most 0.2 % of the pixels differ, each next to the other's stroke.
    EXPECT_LE(differing, inked / 500) << "of " << inked << " inked pixels in " << lines << " polylines";
    EXPECT_EQ(isolated, 0);
    EXPECT_GT(inked, 100000);
}

} // namespace
} // namespace kvp
