#include "editor/render/widestroke.h"

#include "editor/render/pixeldistance.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kvp {

namespace {

// 26.6 fixed point as the painter's outline takes a coordinate: rounded to 1/64 pixel, halves
// away from zero (llround). The truncation and its remainder are exact, so this gives
// llround's value without its library call, which a redraw of many short lines makes
// millions of times.
int64_t toFixed(double v) {
    const double x = v * 64;
    if (!(std::fabs(x) < 4e18)) return int64_t(std::llround(x));
    int64_t t = int64_t(x);
    const double rest = x - double(t);
    if (rest >= 0.5) ++t;
    else if (rest <= -0.5) --t;
    return t;
}

} // namespace

bool WideStroke::suits(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return !image.isNull();
    default:
        return false;
    }
}

void WideStroke::fillConvex(QImage& image, const Fixed* v, int n, QRgb colour) {
    const int height = image.height();
    const int64_t rightFP = int64_t(image.width()) << 16;
    // The rows of the piece: a row is crossed by an edge from a to b (a above) when its centre
    // lies in [a.y, b.y], both ends included, as the painter's scan converter counts them.
    int top = INT_MAX, bottom = INT_MIN;
    for (int i = 0; i < n; ++i) {
        top = std::min(top, int((v[i].y + 32) >> 6));
        bottom = std::max(bottom, int((v[i].y - 32) >> 6));
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, height - 1);
    if (top > bottom) return;
    const std::size_t rows = std::size_t(bottom - top + 1);
    // The span of each row: on the stack for the small pieces of most strokes.
    constexpr std::size_t stackRows = 64;
    int minOnStack[stackRows], maxOnStack[stackRows];
    int* rowLeft = minOnStack;
    int* rowRight = maxOnStack;
    if (rows > stackRows) {
        rowMin.resize(rows);
        rowMax.resize(rows);
        rowLeft = rowMin.data();
        rowRight = rowMax.data();
    }
    std::fill(rowLeft, rowLeft + rows, INT_MAX);
    std::fill(rowRight, rowRight + rows, INT_MIN);
    for (int i = 0; i < n; ++i) {
        Fixed a = v[i], b = v[i + 1 < n ? i + 1 : 0];
        if (a.y > b.y) std::swap(a, b);
        const int iTop = std::max(top, int((a.y + 32) >> 6));
        const int iBottom = std::min(bottom, int((b.y - 32) >> 6));
        if (iTop > iBottom) continue;
        // x + 1/2 in 16.16 at the centre of the first row, then a truncated 16.16 step per
        // row: the painter accumulates the same rounding down a long edge.
        const int64_t aFP = 32768 + (a.x << 10);
        int64_t xFP = aFP, slopeFP = 0;
        if (b.x != a.x) {
            slopeFP = int64_t(double(b.x - a.x) / double(b.y - a.y) * 65536.);
            xFP = aFP + ((slopeFP * ((int64_t(iTop) << 16) + 32768 - (a.y << 10))) >> 16);
        }
        for (int y = iTop; y <= iBottom; ++y, xFP += slopeFP) {
            const int x = int(std::clamp<int64_t>(xFP, 0, rightFP) >> 16);
            const std::size_t r = std::size_t(y - top);
            rowLeft[r] = std::min(rowLeft[r], x);
            rowRight[r] = std::max(rowRight[r], x);
        }
    }
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (std::size_t r = 0; r < rows; ++r) {
        if (rowLeft[r] >= rowRight[r]) continue;
        auto* line = reinterpret_cast<QRgb*>(bits + (top + qsizetype(r)) * stride);
        std::fill(line + rowLeft[r], line + rowRight[r], colour);
    }
}

bool WideStroke::strokePolyline(QImage& image, const QPoint* points, int count, int width, QRgb colour) {
    if (width < 2 || count < 2) return false;
    distinct.clear();
    for (int i = 0; i < count; ++i)
        if (distinct.empty() || points[i] != distinct.back()) distinct.push_back(points[i]);
    const int n = int(distinct.size());
    if (n < 2) return false;
    const bool closed = false;
    const double h = width / 2.0;
    colour |= 0xff000000u;
    const int segments = n - 1;
    // Unit direction of each segment, once: a join reads those of both its segments.
    directions.resize(std::size_t(segments));
    for (int i = 0; i < segments; ++i) {
        const int dx = distinct[std::size_t(i + 1)].x() - distinct[std::size_t(i)].x();
        const int dy = distinct[std::size_t(i + 1)].y() - distinct[std::size_t(i)].y();
        const double len = pixelDistance(dx, dy);
        directions[std::size_t(i)] = {dx / len, dy / len};
    }
    const auto direction = [&](int i, double& ux, double& uy) {
        ux = directions[std::size_t(i)].first, uy = directions[std::size_t(i)].second;
    };
    const auto fixedPoint = [](double x, double y) { return Fixed{toFixed(x), toFixed(y)}; };
    for (int i = 0; i < segments; ++i) {
        double ux, uy;
        direction(i, ux, uy);
        const double nx = -uy * h, ny = ux * h;
        double px = distinct[std::size_t(i)].x(), py = distinct[std::size_t(i)].y();
        double qx = distinct[std::size_t(i + 1)].x(), qy = distinct[std::size_t(i + 1)].y();
        if (!closed && i == 0) px -= ux * h, py -= uy * h;
        if (!closed && i == segments - 1) qx += ux * h, qy += uy * h;
        const Fixed quad[4] = {fixedPoint(px + nx, py + ny), fixedPoint(qx + nx, qy + ny),
                               fixedPoint(qx - nx, qy - ny), fixedPoint(px - nx, py - ny)};
        fillConvex(image, quad, 4, colour);
    }
    // Bevel joins: the triangle between the two segments' outer corners and the vertex.
    const int firstJoin = closed ? 0 : 1;
    for (int j = firstJoin; j < n - 1; ++j) {
        const int in = j == 0 ? segments - 1 : j - 1, out = j;
        double ax, ay, bx, by;
        direction(in, ax, ay);
        direction(out, bx, by);
        const double cross = ax * by - ay * bx;
        if (cross == 0) continue;
        const double side = cross > 0 ? -h : h;
        const double vx = distinct[std::size_t(j)].x(), vy = distinct[std::size_t(j)].y();
        const Fixed triangle[3] = {fixedPoint(vx, vy), fixedPoint(vx - ay * side, vy + ax * side),
                                   fixedPoint(vx - by * side, vy + bx * side)};
        fillConvex(image, triangle, 3, colour);
    }
    return true;
}

} // namespace kvp
