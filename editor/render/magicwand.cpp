/*
 * Grows a marked region outward from a seed pixel, breadth first, and separately averages 3 x 3
 * blocks down to one pixel. The fill compares each neighbour with the fixed seed colour, not with
 * the pixel it came from, so a slow gradient cannot carry it beyond the tolerance. The mask is
 * both the result and the record of visited pixels.
 */
#include "editor/render/magicwand.h"

#include <algorithm>
#include <cmath>

namespace kvp {

std::size_t WandMask::markedCount() const {
    return std::size_t(std::count_if(cells.begin(), cells.end(), [](uint8_t c) { return c != 0; }));
}

double colourDistance(QRgb a, QRgb b) {
    const double r = (qRed(a) + qRed(b)) / 2.0;
    const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return std::sqrt(dr * dr * (512 + r) / 256 + 4 * dg * dg + db * db * (767 - r) / 256);
}

void magicWandFill(const QImage& bitmap, int x0, int y0, WandMask& mask, double tolerance, QRgb seedColour) {
    if (bitmap.isNull() || mask.width != bitmap.width() || mask.height != bitmap.height()) return;
    if (!mask.inside(x0, y0)) return;
    // The loop reads rows as QRgb, which needs 32 bits a pixel; other formats are converted once.
    const QImage image = bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32
                             ? bitmap
                             : bitmap.convertToFormat(QImage::Format_RGB32);
    // The frontier of a large uniform patch is about twice its height; a fixed table would
    // overrun, so the queue grows and drops what was expanded once that is most of it.
    struct Pending {
        int x, y;
    };
    std::vector<Pending> queue;
    queue.reserve(4096);
    queue.push_back({x0, y0});
    std::size_t next = 0;
    static constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (next < queue.size()) {
        const Pending p = queue[next++];
        for (int k = 0; k < 4; ++k) {
            const int x = p.x + dx[k], y = p.y + dy[k];
            // A pixel is marked when it is queued, so it is not queued again. Marks left from an
            // earlier fill act as walls.
            if (!mask.inside(x, y) || mask.marked(x, y)) continue;
            const QRgb c = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
            if (colourDistance(seedColour, c) > tolerance) continue;
            mask.mark(x, y);
            queue.push_back({x, y});
        }
        // With 5000 of 9000 entries expanded, the 4000 pending ones move to the front. At least as
        // many are dropped as moved, so the cost stays small.
        if (next > 4096 && next * 2 > queue.size()) {
            queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(next));
            next = 0;
        }
    }
}

QImage fastAntiAlias(const QImage& big) {
    const int w = big.width() / 3, h = big.height() / 3;
    QImage screen(w, h, QImage::Format_RGB888);
    if (w == 0 || h == 0) return screen;
    const QImage src = big.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb* rows[3];
        for (int i = 0; i < 3; ++i) rows[i] = reinterpret_cast<const QRgb*>(src.constScanLine(3 * y + i));
        uchar* out = screen.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0;
            for (const QRgb* row : rows)
                for (int i = 0; i < 3; ++i) {
                    const QRgb c = row[3 * x + i];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            // The sum is at most 9 * 255 = 2295, so the mean fits a byte.
            out[3 * x] = uchar(r / 9);
            out[3 * x + 1] = uchar(g / 9);
            out[3 * x + 2] = uchar(b / 9);
        }
    }
    return screen;
}

} // namespace kvp
