#pragma once
// Styled anti-aliased line drawing straight into the pixels of a 32-bit image (RGB32 or
// ARGB32): lines, polylines, closed rings, Bézier curves, ellipses and rectangles with a pen
// width in fractions of a pixel, a dash pattern that runs on along a polyline and from ring
// to ring, a transparency factor and the sixteen raster pen modes. Without anti-aliasing the
// figures fall back to QPainter's own pen (rings then draw nothing).
//
// Coordinates are image pixels (column, row). Every figure returns the pattern distance
// (pixels along the figure) reached at its end, so a caller can continue a pattern.
#include <QImage>
#include <QPoint>
#include <QRgb>

#include <vector>

namespace kvp {

enum class EZPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
enum class EZPenMode {
    Black, White, Nop, Not, Copy, NotCopy, MergePenNot, MaskPenNot,
    MergeNotPen, MaskNotPen, Merge, NotMerge, Mask, NotMask, Xor, NotXor,
};

// Intensity 0..1 of a pen style at pattern distance s (pixels).
double ezPattern(EZPenStyle style, double s);
// One channel blended by a pen mode: (a * op(c, d) + d * (255 - a)) >> 8.
int ezBlend(EZPenMode mode, int c, int d, int a);
// Coverage 0..255 of a pixel at distance d from the centre line of a pen of outer width i.
int ezCoverage(double outerWidth, double d);

class TEZLine {
  public:
    TEZLine() = default;

    QRgb LineColor = qRgb(255, 0, 0);
    double LineWidth = 2.0; // pixels
    bool AntiAlias = true;
    EZPenStyle PenStyle = EZPenStyle::Solid;
    EZPenMode PenMode = EZPenMode::Copy;
    double PenTransparency = 1.0; // coverage factor, 1 opaque
    double StartDistance = 0;     // pattern distance of the next figure
    // Joined segments are cut at each joint along the bisector of their directions, so that
    // every pixel there is blended by one segment only (the earlier one keeps the pixels on
    // the cut line). Off: each segment ends in its own round cap.
    bool UseCutoff = true;

    void SetProp(QRgb color, double lineWidth, double transparency, double startDistance, bool antiAlias,
                 bool cutOff, EZPenStyle penStyle, EZPenMode penMode);

    double Line(int x1, int y1, int x2, int y2, QImage& bitmap);
    double PolyLine(const std::vector<QPoint>& points, QImage& bitmap);
    // rings: the point counts of the rings held one after another in points; each ring is
    // drawn closed.
    double PolyPolyLine(const std::vector<QPoint>& points, const std::vector<int>& rings, QImage& bitmap);
    double Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, QImage& bitmap);
    // Centre (x1, y1), radii |x2 - x1| and |y2 - y1|.
    double Ellips(int x1, int y1, int x2, int y2, QImage& bitmap);
    double Recangle(int x1, int y1, int x2, int y2, QImage& bitmap);

    // A cut line through a joint: a pixel is kept on the segment's own side of it (on the line
    // itself when inclusive).
    struct CutLine {
        double jx = 0, jy = 0; // the joint
        double cx = 0, cy = 0; // unit direction of the line
        double ownSide = 0;    // the side (sign) of the segment's own far end
        bool inclusive = false;
        bool keeps(double x, double y) const;
    };

  private:
    // One segment from pattern distance s0, cut at its start and end where given; gives s0 +
    // its length.
    double segment(double ax, double ay, double bx, double by, double s0, QImage& bitmap,
                   const CutLine* startCut = nullptr, const CutLine* endCut = nullptr);
    double joined(const std::vector<QPoint>& points, bool closed, double s0, QImage& bitmap);
    void canvasPolyline(const std::vector<QPoint>& points, QImage& bitmap, bool closed);
};

} // namespace kvp
