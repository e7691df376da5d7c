#pragma once
// The magic-wand flood fill over a bitmap by colour distance, and the fast anti-aliasing that
// shrinks a rendering three times the screen size into the screen bitmap.
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace kvp {

// A visited mask of columns by rows, one byte a pixel (0 not marked).
struct WandMask {
    int width = 0, height = 0;
    std::vector<uint8_t> cells;

    WandMask() = default;
    WandMask(int w, int h) : width(w), height(h), cells(std::size_t(w) * std::size_t(h), 0) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool marked(int x, int y) const { return inside(x, y) && cells[std::size_t(y) * std::size_t(width) + std::size_t(x)] != 0; }
    void mark(int x, int y) { cells[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1; }
    std::size_t markedCount() const;
};

// The weighted distance between two colours (red, green and blue 0..255): with r the mean of
// the reds, sqrt(dR² (512 + r) / 256 + 4 dG² + dB² (767 - r) / 256); 0 to about 764.8.
double colourDistance(QRgb a, QRgb b);

// Marks in mask every pixel connected (left, right, above, below) to the seed at column x0,
// row y0 whose colour lies within tolerance of seedColour. The seed itself is marked only
// when a marked neighbour reaches it back, so a seed in a one-pixel region marks nothing. The
// pending pixels are held in a growing queue: a region of any size and shape is filled. The
// mask must have the bitmap's size; a seed outside the bitmap marks nothing.
void magicWandFill(const QImage& bitmap, int x0, int y0, WandMask& mask, double tolerance, QRgb seedColour);

// Each channel of screen pixel (x, y) is the integer mean (sum / 9) of the 3 x 3 block of big
// at columns 3x..3x+2, rows 3y..3y+2. screen becomes 24-bit RGB of big's size / 3 (rounded
// down); the alpha of big is not used.
QImage fastAntiAlias(const QImage& big);

} // namespace kvp
