#include "editor/render/thinstroke.h"

#include "editor/render/widestroke.h"

#include <algorithm>
#include <cstdlib>

namespace kvp {

namespace {

// The walker's step of the minor coordinate per major pixel: 16.16, truncated.
int64_t stepOf(int64_t minor, int64_t major) {
    return (minor * 65536) / major;
}

constexpr int down = 1, up = 2, right = 4, left = 8;

} // namespace

bool ThinStroke::suits(const QImage& image) {
    return WideStroke::suits(image);
}

bool ThinStroke::clip(const QImage& image, double& x1, double& y1, double& x2, double& y2, Join& join) {
    // In floating point, on the image widened by one pixel before and two after; a cut end
    // breaks the join.
    const double xmin = -1, xmax = image.width() + 1, ymin = -1, ymax = image.height() + 1;
    const auto cut = [&](double& u1, double& v1, double& u2, double& v2, double lo, double hi) {
        if (u1 < lo) {
            if (u2 <= lo) return false;
            v1 += (v2 - v1) / (u2 - u1) * (lo - u1), u1 = lo;
        } else if (u1 > hi) {
            if (u2 >= hi) return false;
            v1 += (v2 - v1) / (u2 - u1) * (hi - u1), u1 = hi;
        }
        if (u2 < lo) {
            join.lastX = INT64_MIN;
            v2 += (v2 - v1) / (u2 - u1) * (lo - u2), u2 = lo;
        } else if (u2 > hi) {
            join.lastX = INT64_MIN;
            v2 += (v2 - v1) / (u2 - u1) * (hi - u2), u2 = hi;
        }
        return true;
    };
    if (cut(x1, y1, x2, y2, xmin, xmax) && cut(y1, x1, y2, x2, ymin, ymax)) return true;
    join.lastX = INT64_MIN;
    return false;
}

void ThinStroke::segment(QImage& image, QPoint a, QPoint b, QRgb colour, bool capBegin, bool capEnd, Join& join,
                         bool draw) {
    double fx1 = a.x(), fy1 = a.y(), fx2 = b.x(), fy2 = b.y();
    if (!clip(image, fx1, fy1, fx2, fy2, join)) return;
    // 26.6 end points; the walker counts the pixels whose centres the major span covers, its
    // begin included and its end left out, a cap moving an end half a pixel outwards. The
    // walk runs along the major axis in increasing order; "major" and "minor" below stand
    // for y and x of a steep segment, x and y of a flat one.
    int64_t x1 = int64_t(fx1 * 64), y1 = int64_t(fy1 * 64), x2 = int64_t(fx2 * 64), y2 = int64_t(fy2 * 64);
    const bool steep = std::llabs(x2 - x1) < std::llabs(y2 - y1);
    if (steep) std::swap(x1, y1), std::swap(x2, y2);
    if (x1 == x2) return;
    const bool swapped = x1 > x2;
    if (swapped) std::swap(x1, x2), std::swap(y1, y2), std::swap(capBegin, capEnd);
    const int dir = steep ? (swapped ? up : down) : (swapped ? left : right);
    const int64_t inc = stepOf(y2 - y1, x2 - x1);
    int64_t minor = y1 * 1024;
    // A segment that turns straight back gets a cap where it leaves the last one.
    if ((join.dir ^ (steep ? (down | up) : (right | left))) == dir) (swapped ? capEnd : capBegin) = true;
    if (capBegin) x1 -= 32, minor -= inc >> 1;
    if (capEnd) x2 += 32;
    int64_t first = (x1 + 32) >> 6, end = (x2 + 32) >> 6;
    // The last pixel in the walk's own order (major, minor).
    const int64_t lastMajor = steep ? join.lastY : join.lastX, lastMinor = steep ? join.lastX : join.lastY;
    if (capBegin && join.lastX != INT64_MIN && lastMajor == first + 1) ++first;
    if (first == end) return;
    minor += (((first << 6) + (inc > 0 ? 32 : 0) - x1) * inc) >> 6;
    const bool aligned = std::llabs(inc) < (1 << 14);
    int64_t firstMajor = first, firstMinor = minor >> 16;
    int64_t endMajor = end - 1, endMinor = (minor + (end - first - 1) * inc) >> 16;
    if (swapped) std::swap(firstMajor, endMajor), std::swap(firstMinor, endMinor);
    if (join.lastX != INT64_MIN) {
        const int64_t dMajor = std::llabs(lastMajor - firstMajor), dMinor = std::llabs(lastMinor - firstMinor);
        if (dMajor == 0 && dMinor == 0) {
            // The pixel the last segment ended on: not again.
            if (swapped) --end;
            else ++first, minor += inc;
        } else if (join.dir != dir &&
                   ((aligned && join.axisAligned && dMajor != 0 && dMinor != 0) || dMajor > 1 || dMinor > 1)) {
            // A gap at a turn: one pixel more.
            if (swapped) ++end;
            else --first, minor -= inc;
        } else if (join.dir == dir && dMinor <= 1 && dMajor > 1) {
            minor += inc >> 1;
            endMinor = swapped ? minor >> 16 : (minor + (end - first - 1) * inc) >> 16;
        }
    }
    join.dir = dir;
    join.axisAligned = aligned;
    join.lastX = steep ? endMinor : endMajor;
    join.lastY = steep ? endMajor : endMinor;
    if (!draw) return;
    const int64_t majorSize = steep ? image.height() : image.width();
    const int64_t minorSize = steep ? image.width() : image.height();
    if (first < 0) minor += -first * inc, first = 0;
    end = std::min(end, majorSize);
    if (first >= end) return;
    // The rows by address: a row asked of the image checks its sharing at every pixel.
    uchar* const bits = image.bits();
    const int64_t stride = image.bytesPerLine();
    for (int64_t m = first; m < end; ++m, minor += inc) {
        const int64_t n = minor >> 16;
        if (n < 0 || n >= minorSize) continue;
        if (steep) reinterpret_cast<QRgb*>(bits + m * stride)[n] = colour;
        else reinterpret_cast<QRgb*>(bits + n * stride)[m] = colour;
    }
}

bool ThinStroke::line(QImage& image, QPoint a, QPoint b, QRgb colour, bool caps) {
    if (a == b) return false;
    Join join;
    segment(image, a, b, colour | 0xff000000u, caps, caps, join);
    return true;
}

bool ThinStroke::polygonOutline(QImage& image, const QPoint* points, int count, QRgb colour) {
    if (count < 2) return false;
    colour |= 0xff000000u;
    // A ring given closed (last point on the first) or not: the closing segment once.
    const int n = points[count - 1] == points[0] ? count - 1 : count;
    if (n < 2) return false;
    Join join;
    // The walk starts from the closing segment's end, as if it had just been drawn.
    segment(image, points[n - 1], points[0], colour, false, false, join, false);
    for (int i = 0; i < n; ++i) {
        const QPoint a = points[i], b = points[i + 1 < n ? i + 1 : 0];
        if (a != b) segment(image, a, b, colour, false, false, join);
    }
    return true;
}

bool ThinStroke::polyline(QImage& image, const QPoint* points, int count, QRgb colour) {
    if (count < 2 || points[0] == points[count - 1]) return false;
    colour |= 0xff000000u;
    Join join;
    for (int i = 0; i + 1 < count; ++i)
        if (points[i] != points[i + 1])
            segment(image, points[i], points[i + 1], colour, i == 0, i + 2 == count, join);
    return true;
}

bool ThinStroke::square(QImage& image, int x, int y, int half, QRgb colour, QRgb fill, bool filled) {
    const int x0 = x - half, x1 = x + half, y0 = y - half, y1 = y + half;
    if (half < 1 || x0 < 0 || y0 < 0 || x1 >= image.width() || y1 >= image.height()) return false;
    colour |= 0xff000000u;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = y0; row <= y1; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
        if (row == y0 || row == y1) {
            std::fill(line + x0, line + x1 + 1, colour);
            continue;
        }
        line[x0] = line[x1] = colour;
        if (filled) std::fill(line + x0 + 1, line + x1, fill);
    }
    return true;
}

} // namespace kvp
