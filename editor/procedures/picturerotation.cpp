/*
 * Turns a picture's bitmap by an angle in degrees and resizes its map rectangle to match. There
 * are two ways: rotatePictureSlotSmoothed samples the source for each result pixel and softens it,
 * while rotatedBitmap lets QPainter draw through a transform and serves both rotatePictureSlot and
 * rotateBitmapPlg. The slot functions start from the current Bitmap, so repeated calls add up; the
 * bitmap from before the first turn is kept in UnrotatedBitmap.
 */
#include "editor/procedures/picturerotation.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

// Rounding to the nearest integer, halves to even.
int roundEven(double v) {
    return int(std::nearbyint(v));
}

// The rectangle keeps its centre; its sides scale with the bitmap's (w x h -> W x H).
void scaleRectAboutCentre(view_type& r, int w, int h, int W, int H) {
    const double cx = (r.xmin + r.xmax) / 2, cy = (r.ymin + r.ymax) / 2;
    // Keeps the metres per pixel: a rectangle 100 m wide whose bitmap grows from 200 to 300 pixels
    // becomes 150 m wide. w and h must not be 0.
    const double hw = double(W) * std::fabs(r.xmax - r.xmin) / w / 2;
    const double hh = double(H) * std::fabs(r.ymax - r.ymin) / h / 2;
    r.xmin = cx - hw;
    r.xmax = cx + hw;
    r.ymin = cy - hh;
    r.ymax = cy + hh;
}

} // namespace

Picture_type* pictureWithBitmap(DrawingState& d, int slot) {
    if (slot < 1 || slot > pictureSlotCount) return nullptr;
    Picture_type& pic = d.pictures[std::size_t(slot)];
    if (!pic.Bitmap || pic.Bitmap->isNull()) return nullptr;
    return &pic;
}

void keepUnrotatedBitmap(Picture_type& pic) {
    // Shares the image instead of copying it, which works because the rotations put a new QImage
    // into Bitmap and leave the old one unaltered. A second rotation finds it set and keeps the
    // first.
    if (!pic.UnrotatedBitmap && pic.Bitmap) pic.UnrotatedBitmap = pic.Bitmap;
}

bool rotatePictureSlotSmoothed(DrawingState& d, int slot, double degrees) {
    Picture_type* pic = pictureWithBitmap(d, slot);
    if (!pic) return false;
    // RGB32 has four bytes a pixel, which the stride below depends on; the source's alpha is not
    // carried into the result.
    const QImage src = pic->Bitmap->convertToFormat(QImage::Format_RGB32);
    const int w = src.width(), h = src.height();
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    // The box around the turned bitmap: 200 x 100 at 90 degrees gives W = 100 and H = 200.
    const int W = std::abs(roundEven(h * s)) + std::abs(roundEven(w * c));
    const int H = std::abs(roundEven(w * s)) + std::abs(roundEven(h * c));
    QImage out(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    out.fill(Qt::white);
    const QRgb* rows = reinterpret_cast<const QRgb*>(src.constBits());
    const qsizetype stride = src.bytesPerLine() / 4;
    const auto at = [&](int x, int y) { return rows[y * stride + x]; };
    for (int r = 0; r < H; ++r) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(r));
        // Doubled coordinates about the centres, so that even and odd sizes turn alike.
        const int u = 2 * (r - (H - h) / 2 - h / 2) + 1;
        for (int q = 0; q < W; ++q) {
            const int v = 2 * (q - (W - w) / 2 - w / 2) + 1;
            // Turns the result pixel back into the source, so no result pixel is left out.
            // Positive degrees turn the picture anticlockwise on the screen here, but clockwise in
            // rotatedBitmap.
            const int B = roundEven(c * v - s * u), C = roundEven(s * v + c * u);
            // Undoes the doubling: at 0 degrees B equals v, and X comes out as q.
            const int X = w / 2 + (B - 1) / 2, Y = h / 2 + (C - 1) / 2;
            // The 3 x 3 sum needs a neighbour on every side, so the source's outermost pixels
            // serve only as neighbours.
            if (X < 1 || X > w - 2 || Y < 1 || Y > h - 2) continue; // stays white
            int sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // The weights add up to 12 + 8 = 20, the divisor below: a centre of 200 among
                    // neighbours of 100 gives 160.
                    const int weight = dx == 0 && dy == 0 ? 12 : 1;
                    const QRgb p = at(X + dx, Y + dy);
                    sum[0] += weight * qRed(p);
                    sum[1] += weight * qGreen(p);
                    sum[2] += weight * qBlue(p);
                }
            line[q] = qRgb(roundEven(sum[0] / 20.0), roundEven(sum[1] / 20.0), roundEven(sum[2] / 20.0));
        }
    }
    keepUnrotatedBitmap(*pic);
    scaleRectAboutCentre(pic->Rect, w, h, out.width(), out.height());
    pic->Bitmap = std::make_shared<QImage>(out);
    pic->PixFormat = 24;
    return true;
}

QImage rotatedBitmap(const QImage& source, bool enlarge, const QColor& background, double degrees) {
    const int w = source.width(), h = source.height();
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const int W = enlarge ? roundEven(w * std::fabs(c) + h * std::fabs(s)) : w;
    const int H = enlarge ? roundEven(w * std::fabs(s) + h * std::fabs(c)) : h;
    QImage out(std::max(W, 1), std::max(H, 1), QImage::Format_ARGB32);
    out.fill(background);
    // An empty source would divide by zero in the transform.
    if (w == 0 || h == 0) return out;
    // The source's upper-left, upper-right and lower-left corners on the parallelogram.
    const QPointF p0(roundEven((W - w * c + h * s) / 2), roundEven((H - w * s - h * c) / 2));
    const QPointF p1(roundEven(p0.x() + w * c), roundEven(p0.y() + w * s));
    const QPointF p2(roundEven(p0.x() - h * s), roundEven(p0.y() + h * c));
    const QTransform t((p1.x() - p0.x()) / w, (p1.y() - p0.y()) / w, (p2.x() - p0.x()) / h,
                       (p2.y() - p0.y()) / h, p0.x(), p0.y());
    QPainter painter(&out);
    // Source mode replaces the background, alpha included, instead of blending transparent pixels
    // with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setTransform(t);
    painter.drawImage(QPointF(0, 0), source);
    painter.end();
    return out;
}

bool rotatePictureSlot(DrawingState& d, int slot, bool enlarge, const QColor& background, double degrees) {
    Picture_type* pic = pictureWithBitmap(d, slot);
    if (!pic) return false;
    const QImage out = rotatedBitmap(*pic->Bitmap, enlarge, background, degrees);
    keepUnrotatedBitmap(*pic);
    // Must come before Bitmap is replaced, as it needs the old width and height. Without enlarge
    // the sizes agree and the rectangle stays the same size.
    scaleRectAboutCentre(pic->Rect, pic->Bitmap->width(), pic->Bitmap->height(), out.width(), out.height());
    pic->Bitmap = std::make_shared<QImage>(out);
    pic->PixFormat = 32;
    return true;
}

void rotateBitmapPlg(QImage& bitmap, bool enlarge, const QColor& background, double degrees) {
    bitmap = rotatedBitmap(bitmap, enlarge, background, degrees);
}

} // namespace kvp
