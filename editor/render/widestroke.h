#pragma once
// Solid unantialiased polylines of pen width 2 or more straight into the pixels of a 32-bit
// image, giving the pixels the raster painter gives for a solid pen of square caps and bevel
// joins (QPen's defaults) with no transform, no clip and an opaque colour: the stroke is cut
// into convex pieces (each segment's rectangle, a square cap at each free end, the bevel
// triangle on the outer side of each join) and every piece is scan-converted with the
// painter's own rules, edges in 1/64 pixel and 16.16 fixed-point steps, a pixel filled when
// its centre lies on or right of the left edge and left of the right one. A stroke is a
// pixel sweep without the painter's general stroker and path filler, which dominate the
// redraw of drawings of many short lines.
//
// Coordinates are image pixels (column, row).
#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cstdint>
#include <utility>
#include <vector>

namespace kvp {

class WideStroke {
  public:
    // Whether strokePolyline can draw into image: a 32-bit RGB or ARGB format (not
    // premultiplied with a translucent colour: the colour is written as it is).
    static bool suits(const QImage& image);
    // The polyline points[0..count) (closed when its first and last points coincide) with a
    // pen of width pixels in the opaque colour. False, nothing drawn, for a width under 2 or
    // when no two distinct points remain: the caller then draws with the painter.
    bool strokePolyline(QImage& image, const QPoint* points, int count, int width, QRgb colour);

  private:
    struct Fixed {
        int64_t x, y; // 26.6
    };
    void fillConvex(QImage& image, const Fixed* v, int n, QRgb colour);
    std::vector<QPoint> distinct;
    std::vector<std::pair<double, double>> directions;
    std::vector<int> rowMin, rowMax;
};

} // namespace kvp
