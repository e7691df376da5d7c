/*
 * Draws lines and outlines into a QImage, weighting each pixel by how near it lies to the line.
 * SetProp stores the pen; the shape methods reduce their figure to points for joined, or for a
 * single line call segment. joined separates neighbouring segments at their joints with cutAt, and
 * segment multiplies ezCoverage, ezPattern and the pen's transparency into one weight for ezBlend.
 * Distances run on between segments so that dashes don't restart at corners. With AntiAlias off,
 * lines, curves, ellipses and rectangles go through QPainter instead.
 */
#include "editor/render/ezline.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

Qt::PenStyle qtStyle(EZPenStyle s) {
    switch (s) {
    case EZPenStyle::Dash: return Qt::DashLine;
    case EZPenStyle::Dot: return Qt::DotLine;
    case EZPenStyle::DashDot: return Qt::DashDotLine;
    case EZPenStyle::DashDotDot: return Qt::DashDotDotLine;
    case EZPenStyle::Clear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPainter::CompositionMode qtMode(EZPenMode m) {
    switch (m) {
    case EZPenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case EZPenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case EZPenMode::Not: return QPainter::RasterOp_NotDestination;
    case EZPenMode::NotCopy: return QPainter::RasterOp_NotSource;
    case EZPenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
    case EZPenMode::Mask: return QPainter::RasterOp_SourceAndDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}
// The cut line at joint j between the segment that runs to own and the one that runs to other:
// along the bisector of the two directions from j, or across the segments where they go on
// straight. None where they fold back onto each other.
bool cutAt(QPointF own, QPointF j, QPointF other, bool inclusive, TEZLine::CutLine& cut) {
    const auto unit = [](QPointF v) {
        const double l = std::hypot(v.x(), v.y());
        return l > 0 ? v / l : QPointF();
    };
    const QPointF u1 = unit(own - j), u2 = unit(other - j);
    if (u1.isNull() || u2.isNull()) return false;
    QPointF c = u1 + u2;
    // Directions that run straight on cancel to a zero sum, so the cut is u1 turned by 90 degrees.
    if (std::hypot(c.x(), c.y()) < 1e-9) c = QPointF(-u1.y(), u1.x());
    c = unit(c);
    const QPointF o = own - j;
    // The sign tells on which side of the cut own lies. With j at the origin, own (-10, 0) and
    // other (0, 10) give c = (-0.71, 0.71) and side 7.1; for a fold back c runs along own and side
    // is 0.
    const double side = c.x() * o.y() - c.y() * o.x();
    if (std::abs(side) < 1e-9) return false;
    cut = TEZLine::CutLine{j.x(), j.y(), c.x(), c.y(), side, inclusive};
    return true;
}
} // namespace

bool TEZLine::CutLine::keeps(double x, double y) const {
    const double s = cx * (y - jy) - cy * (x - jx);
    // c has length 1, so s is a distance in pixels. Points on the cut go to the segment whose cut
    // is inclusive, so that two neighbours don't both blend them.
    if (std::abs(s) <= 0.001) return inclusive;
    return (s > 0) == (ownSide > 0);
}

// Gives the opacity, 0 to 1, at distance s along the line; clamping an enlarged sine makes flat
// dashes with soft ends.
double ezPattern(EZPenStyle style, double s) {
    switch (style) {
    case EZPenStyle::Solid:
    case EZPenStyle::InsideFrame: return 1;
    // Repeats every 4π, about 12.6 pixels: s = 0 gives -0.5, clamped to a gap, and s = 6.28 gives
    // 2.5, clamped to full.
    case EZPenStyle::Dash: return clamp01(std::abs(3 * std::sin(s / 4)) - 0.5);
    case EZPenStyle::Dot: return clamp01(2 * std::sin(s));
    case EZPenStyle::DashDot: {
        // The slow sine is the dash over the first 9.4 of 18.8 pixels; where it goes negative the
        // faster sine shows one dot.
        double v = std::min(3 * std::sin(s / 3), 1.0);
        if (v <= 0) v = std::sin(s);
        return std::max(v, 0.0);
    }
    case EZPenStyle::DashDotDot: {
        // The half without a dash, 12.6 to 25.1 pixels, holds two humps of the fast sine; the
        // shift by 2 keeps the first dot clear of the dash.
        double v = std::min(3 * std::sin(s / 4), 1.0);
        if (v <= 0) v = std::sin(s - 2);
        return std::max(v, 0.0);
    }
    case EZPenStyle::Clear: return 0;
    }
    return 0;
}

int ezBlend(EZPenMode mode, int c, int d, int a) {
    int op = 0;
    switch (mode) {
    case EZPenMode::Black: op = 0; break;
    case EZPenMode::White: op = 255; break;
    case EZPenMode::Nop: return d;
    case EZPenMode::Not: op = 255 - d; break;
    case EZPenMode::Copy: op = c; break;
    case EZPenMode::NotCopy: op = 255 - c; break;
    case EZPenMode::MergePenNot: op = c | (255 - d); break;
    case EZPenMode::MaskPenNot: op = c & (255 - d); break;
    case EZPenMode::MergeNotPen: op = (255 - c) | d; break;
    case EZPenMode::MaskNotPen: op = 255 - (c | (255 - d)); break;
    case EZPenMode::Merge: op = c | d; break;
    case EZPenMode::NotMerge: op = 255 - (c | d); break;
    case EZPenMode::Mask: op = c & d; break;
    case EZPenMode::NotMask: op = 255 - (c & d); break;
    case EZPenMode::Xor: op = c ^ d; break;
    case EZPenMode::NotXor: op = 255 - (c ^ d); break;
    }
    // The shift divides by 256, not 255: a = 255 and op = 200 give 51000 >> 8 = 199.
    return (a * op + d * (255 - a)) >> 8;
}

// x is twice the distance from the pixel to the outer edge. For an outer width of 3, d = 0 gives
// 254, d = 1 gives 122 and d = 1.5 gives 0; subtracting almost a half makes lround drop the
// fraction.
int ezCoverage(double outerWidth, double d) {
    const double x = outerWidth - 2 * d;
    if (x > 3) return 255;
    if (x < 0) return 0;
    return int(std::lround(255 * std::sin(x / 2) - 0.499999999999999));
}

void TEZLine::SetProp(QRgb color, double lineWidth, double transparency, double startDistance, bool antiAlias,
                      bool cutOff, EZPenStyle penStyle, EZPenMode penMode) {
    LineColor = color;
    LineWidth = lineWidth;
    PenTransparency = transparency;
    StartDistance = startDistance;
    AntiAlias = antiAlias;
    UseCutoff = cutOff;
    PenStyle = penStyle;
    PenMode = penMode;
}

double TEZLine::segment(double ax, double ay, double bx, double by, double s0, QImage& bitmap,
                        const CutLine* startCut, const CutLine* endCut) {
    const double len = std::hypot(bx - ax, by - ay);
    // The new distance is returned even when nothing is drawn, so the pattern keeps its phase past
    // hidden pieces.
    const double result = s0 + len;
    if (!AntiAlias || LineWidth < 0.01 || bitmap.isNull()) return result;
    if (PenMode == EZPenMode::Nop || PenStyle == EZPenStyle::Clear) return result;
    // Below one pixel the line fades instead of vanishing: 0.5 gives w = 0, outer 2 and a peak
    // coverage of 214 instead of 254. Both forms meet at 1.
    const double w = LineWidth >= 1 ? LineWidth : 2 * LineWidth - 1;
    const double outer = w + 2;
    const int margin = int(std::lround(w / 2 + 2));
    const int width = bitmap.width(), height = bitmap.height();
    if ((ax < -margin && bx < -margin) || (ay < -margin && by < -margin) ||
        (ax > width + margin && bx > width + margin) || (ay > height + margin && by > height + margin))
        return result;
    // The scan runs downwards; a swapped segment measures its distance from the other end so
    // that the pattern keeps its direction.
    bool swapped = false;
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
        swapped = true;
    }
    const int h = int(outer / 2 + 1);
    const auto clampX = [&](double v) { return std::clamp(v, double(h), double(width - h - 1)); };
    const auto clampY = [&](double v) { return std::clamp(v, double(h), double(height - h - 1)); };
    // std::clamp needs its low bound at or below its high one. For a one-pixel line h is 2, so
    // images under 5 pixels a side are left untouched.
    if (width - h - 1 < h || height - h - 1 < h) return result;
    const int x0 = int(std::floor(std::min(clampX(ax), clampX(bx)))) - h;
    const int x1 = int(std::ceil(std::max(clampX(ax), clampX(bx)))) + h;
    const int y0 = int(std::floor(clampY(ay))) - h;
    const int y1 = int(std::ceil(clampY(by))) + h;
    const double dx = bx - ax, dy = by - ay, sqrL = dx * dx + dy * dy;
    const int cr = qRed(LineColor), cg = qGreen(LineColor), cb = qBlue(LineColor);
    const double half = outer / 2;
    for (int y = std::max(y0, 0); y <= std::min(y1, height - 1); ++y) {
        // The image must hold 32-bit pixels, since its rows are read and written as QRgb.
        QRgb* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        // Only columns within half the outer width of the line's row crossing can be covered.
        int xa = std::max(x0, 0), xb = std::min(x1, width - 1);
        if (std::abs(dy) > 1e-9 && sqrL > 0) {
            const double t = (y - ay) / dy;
            const double cx = ax + t * dx;
            // A slanting line covers more columns per row: at 45 degrees and one pixel wide, the
            // spread is 1.5 * 1.41 + 1 = 3.1.
            const double spread = half * std::sqrt(sqrL) / std::abs(dy) + 1;
            xa = std::max(xa, int(std::floor(cx - spread)));
            xb = std::min(xb, int(std::ceil(cx + spread)));
        }
        for (int x = xa; x <= xb; ++x) {
            // t is the pixel's place along the segment, 0 at a and 1 at b; beyond either end the
            // distance to that end counts, which rounds the cap.
            double t = sqrL > 0 ? ((x - ax) * dx + (y - ay) * dy) / sqrL : 0;
            double d;
            if (t < 0)
                d = std::hypot(x - ax, y - ay);
            else if (t > 1)
                d = std::hypot(x - bx, y - by);
            else
                d = std::abs((x - ax) * dy - (y - ay) * dx) / std::sqrt(sqrL);
            const int cov = ezCoverage(outer, d);
            if (cov == 0) continue;
            if ((startCut && !startCut->keeps(x, y)) || (endCut && !endCut->keeps(x, y))) continue;
            // Measured from the caller's first point: on a swapped segment of 40 pixels, t = 0.25
            // lies 30 along.
            const double rdis = len * (swapped ? 1 - std::clamp(t, 0.0, 1.0) : std::clamp(t, 0.0, 1.0));
            // PenTransparency acts as opacity: 1 is full, 0 draws nothing. Above 1 the weight
            // could pass 255 and turn ezBlend's other share negative.
            const int alpha = int(ezPattern(PenStyle, s0 + rdis) * cov * PenTransparency);
            if (alpha == 0) continue;
            const QRgb old = line[x];
            line[x] = qRgba(ezBlend(PenMode, cr, qRed(old), alpha), ezBlend(PenMode, cg, qGreen(old), alpha),
                            ezBlend(PenMode, cb, qBlue(old), alpha), qAlpha(old));
        }
    }
    return result;
}

void TEZLine::canvasPolyline(const std::vector<QPoint>& points, QImage& bitmap, bool closed) {
    if (bitmap.isNull() || points.size() < 2) return;
    QPainter p(&bitmap);
    p.setCompositionMode(qtMode(PenMode));
    QPen pen{QColor(LineColor)};
    // A width under 1 becomes 0, which Qt draws as a one-pixel line.
    pen.setWidth(int(LineWidth));
    pen.setStyle(qtStyle(PenStyle));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (closed)
        p.drawPolygon(points.data(), int(points.size()));
    else
        p.drawPolyline(points.data(), int(points.size()));
}

double TEZLine::joined(const std::vector<QPoint>& points, bool closed, double s0, QImage& bitmap) {
    double s = s0;
    const std::size_t n = points.size();
    if (n < 2) return s;
    const std::size_t segments = closed && n > 2 ? n : n - 1;
    const auto at = [&](std::size_t i) { return QPointF(points[i % n]); };
    for (std::size_t i = 0; i < segments; ++i) {
        const QPointF a = at(i), b = at(i + 1);
        // The joints with the neighbours: the one before (the ring's last segment for the
        // first of a ring) and the one after.
        CutLine startCut, endCut;
        // segments equals n only for a ring, whose last segment meets its first; for i = 0 of 4
        // points the neighbour is point 3.
        const bool hasStart = UseCutoff && (i > 0 || segments == n) &&
                              cutAt(b, a, at(i + n - 1), false, startCut);
        const bool hasEnd = UseCutoff && (i + 1 < segments || segments == n) &&
                            cutAt(a, b, at(i + 2), true, endCut);
        s = segment(a.x(), a.y(), b.x(), b.y(), s, bitmap, hasStart ? &startCut : nullptr,
                    hasEnd ? &endCut : nullptr);
        StartDistance = s;
    }
    return s;
}

double TEZLine::Line(int x1, int y1, int x2, int y2, QImage& bitmap) {
    if (bitmap.isNull()) return StartDistance;
    if (!AntiAlias) {
        canvasPolyline({QPoint(x1, y1), QPoint(x2, y2)}, bitmap, false);
        return StartDistance + std::hypot(x2 - x1, y2 - y1);
    }
    // segment doesn't store the distance, as joined does: to continue the pattern over separate
    // lines, the caller has to set StartDistance from the result.
    return segment(x1, y1, x2, y2, StartDistance, bitmap);
}

double TEZLine::PolyLine(const std::vector<QPoint>& points, QImage& bitmap) {
    if (!AntiAlias) {
        canvasPolyline(points, bitmap, false);
        return StartDistance;
    }
    return joined(points, false, StartDistance, bitmap);
}

double TEZLine::PolyPolyLine(const std::vector<QPoint>& points, const std::vector<int>& rings, QImage& bitmap) {
    if (!AntiAlias) return StartDistance;
    double s = StartDistance;
    std::size_t start = 0;
    for (int count : rings) {
        // rings holds point counts: {4, 3} takes points 0 to 3, then 4 to 6. A count that doesn't
        // fit ends the drawing.
        if (count <= 0 || start + std::size_t(count) > points.size()) break;
        std::vector<QPoint> ring(points.begin() + std::ptrdiff_t(start), points.begin() + std::ptrdiff_t(start + count));
        s = joined(ring, true, s, bitmap);
        start += std::size_t(count);
    }
    return s;
}

double TEZLine::Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, QImage& bitmap) {
    std::vector<QPoint> pts;
    for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0, u = 1 - t;
        const QPoint q(int(std::lround(u * u * u * x1 + 3 * t * u * u * x2 + 3 * t * t * u * x3 + t * t * t * x4)),
                       int(std::lround(u * u * u * y1 + 3 * t * u * u * y2 + 3 * t * t * u * y3 + t * t * t * y4)));
        // Samples that round to the pixel before are dropped, since a zero-length segment has no
        // direction for the joint cuts.
        if (pts.empty() || pts.back() != q) pts.push_back(q);
    }
    return PolyLine(pts, bitmap);
}

double TEZLine::Ellips(int x1, int y1, int x2, int y2, QImage& bitmap) {
    const double rx = std::abs(x2 - x1), ry = std::abs(y2 - y1);
    if (!AntiAlias) {
        if (bitmap.isNull()) return StartDistance;
        QPainter p(&bitmap);
        p.setCompositionMode(qtMode(PenMode));
        QPen pen{QColor(LineColor)};
        pen.setWidth(int(LineWidth));
        pen.setStyle(qtStyle(PenStyle));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // (x1, y1) is the centre and (x2, y2) a corner of the box: x1 = 50, x2 = 70 spans 30 to
        // 71.
        p.drawEllipse(QRect(QPoint(2 * x1 - x2, 2 * y1 - y2), QPoint(x2 + 1, y2 + 1)).normalized());
        return StartDistance;
    }
    double r = 2 * std::numbers::pi * std::max(rx, ry);
    // A step of 0 would never end the loop below.
    if (r == 0) r = 1;
    const double step = r / 47.12388980384689858;
    std::vector<QPoint> pts;
    for (double u = 0; u <= r + step; u += step) {
        // r cancels out, so every size gets the same angle step of 360 / 47.12, about 7.6 degrees.
        const double a = 2 * std::numbers::pi * u / r;
        pts.emplace_back(int(std::lround(x1 + rx * std::cos(a))), int(std::lround(y1 + ry * std::sin(a))));
    }
    return joined(pts, true, StartDistance, bitmap);
}

double TEZLine::Recangle(int x1, int y1, int x2, int y2, QImage& bitmap) {
    if (!AntiAlias) {
        canvasPolyline({QPoint(x1, y1), QPoint(x2 + 1, y1), QPoint(x2 + 1, y2 + 1), QPoint(x1, y2 + 1)}, bitmap, true);
        return StartDistance;
    }
    // The pattern starts at 0 here instead of StartDistance, which joined still overwrites with
    // the new distance.
    return joined({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)}, true, 0, bitmap);
}

} // namespace kvp
