// One-pixel lines, polygon outlines, polylines and square marks drawn straight into the
// pixels against the same shapes drawn by QPainter with the pen the redraw uses (width 1,
// square caps, no antialiasing): all directions, short and long segments, shapes leaving the
// image on every side.
#include "editor/render/thinstroke.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include <functional>
#include <random>
#include <vector>

namespace kvp {
namespace {

constexpr QRgb background = 0xffffffff, ink = 0xff2040c0, filling = 0xff80c040;
const QSize size(64, 48);

struct Tally {
    int differing = 0, inked = 0;
};

// The pixels of one shape by the painter and by ThinStroke; differing pixels added up.
void compare(const std::function<void(QPainter&)>& byPainter, const std::function<bool(QImage&)>& direct,
             Tally& t) {
    QImage a(size, QImage::Format_RGB32), b(size, QImage::Format_RGB32);
    a.fill(background);
    b.fill(background);
    {
        QPainter painter(&a);
        QPen pen{QColor(ink)};
        pen.setWidth(1);
        painter.setPen(pen);
        byPainter(painter);
    }
    if (!direct(b)) return;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            t.inked += a.pixel(x, y) != background;
            t.differing += a.pixel(x, y) != b.pixel(x, y);
        }
}

std::vector<QPoint> randomPoints(std::mt19937& rng, int k) {
    const int span = k % 4 == 0 ? 90 : k % 4 == 1 ? 12 : 4; // long, medium, short steps
    std::uniform_int_distribution<int> start(-20, 84), step(-span, span);
    std::vector<QPoint> points{QPoint(start(rng), start(rng) * 3 / 4)};
    for (int i = 1, n = 2 + k % 7; i < n; ++i)
        points.push_back(points.back() + QPoint(step(rng), step(rng)));
    return points;
}

TEST(ThinStroke, LinesOutlinesAndPolylinesMatchThePainter) {
    std::mt19937 rng(11);
    Tally lines, outlines, polylines, rings;
    for (int k = 0; k < 2000; ++k) {
        const std::vector<QPoint> p = randomPoints(rng, k);
        const int n = int(p.size());
        compare([&](QPainter& painter) { painter.drawLine(p[0], p[1]); },
                [&](QImage& image) { return ThinStroke::line(image, p[0], p[1], ink); }, lines);
        compare(
            [&](QPainter& painter) {
                painter.setBrush(QColor(filling));
                painter.drawPolygon(p.data(), n, Qt::OddEvenFill);
            },
            [&](QImage& image) {
                {
                    QPainter painter(&image);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(QColor(filling));
                    painter.drawPolygon(p.data(), n, Qt::OddEvenFill);
                }
                return ThinStroke::polygonOutline(image, p.data(), n, ink);
            },
            outlines);
        compare([&](QPainter& painter) { painter.drawPolyline(p.data(), n); },
                [&](QImage& image) { return ThinStroke::polyline(image, p.data(), n, ink); }, polylines);
        // A polyline back on its first point: stroked as a closed outline.
        std::vector<QPoint> ring = p;
        ring.push_back(p[0]);
        compare([&](QPainter& painter) { painter.drawPolyline(ring.data(), n + 1); },
                [&](QImage& image) { return ThinStroke::polygonOutline(image, ring.data(), n + 1, ink); }, rings);
    }
    // The painter clips a line that leaves the image before it walks it, which can move the
    // walk by a rounding step: at most 0.1 % of the pixels differ.
    for (const Tally* t : {&lines, &outlines, &polylines, &rings}) {
        EXPECT_LE(t->differing, t->inked / 1000) << "of " << t->inked;
        EXPECT_GT(t->inked, 5000);
    }
}

TEST(ThinStroke, SquaresMatchThePainterExactly) {
    Tally t;
    for (int half = 0; half <= 6; ++half)
        for (const bool filled : {false, true})
            for (const QPoint c : {QPoint(30, 20), QPoint(0, 0), QPoint(2, 47), QPoint(63, 10), QPoint(61, 46)}) {
                compare(
                    [&](QPainter& painter) {
                        painter.setBrush(filled ? QBrush(QColor(filling)) : QBrush(Qt::NoBrush));
                        painter.drawRect(c.x() - half, c.y() - half, 2 * half, 2 * half);
                    },
                    [&](QImage& image) {
                        return ThinStroke::square(image, c.x(), c.y(), half, ink, filling, filled);
                    },
                    t);
            }
    EXPECT_EQ(t.differing, 0);
    EXPECT_GT(t.inked, 500);
}

} // namespace
} // namespace kvp
