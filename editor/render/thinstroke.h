#pragma once
// One-pixel unantialiased lines and square marks straight into the pixels of a 32-bit image,
// giving the pixels the raster painter gives for a pen of width 1 (or 0) with no transform,
// no clip and an opaque colour. Such a pen is drawn by the painter's cosmetic line walker: a
// line steps along its major axis (x when |dx| >= |dy|) one pixel a step, the minor
// coordinate in 16.16 fixed point from the 26.6 end points; a square cap lengthens the line by
// half a pixel at that end. The redraw of a wide window draws tens of thousands of short
// dashes, area outlines and point marks: the painter's set-up per call outweighs the pixels.
//
// Coordinates are image pixels (column, row).
#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cstdint>

namespace kvp {

class ThinStroke {
  public:
    // Whether the functions below can draw into image (as WideStroke::suits).
    static bool suits(const QImage& image);
    // The line from a to b as QPainter::drawLine draws it (square caps at both ends, or none
    // with flat). False, nothing drawn, when a == b: the painter then draws its one dot.
    static bool line(QImage& image, QPoint a, QPoint b, QRgb colour, bool caps = true);
    // The closed outline through points[0..count) as QPainter::drawPolygon strokes it (no caps,
    // the last point joined to the first). False, nothing drawn, for fewer than two points.
    static bool polygonOutline(QImage& image, const QPoint* points, int count, QRgb colour);
    // The open polyline points[0..count) as QPainter::drawPolyline strokes it with a square
    // cap at each end. False, nothing drawn, when its first and last points coincide or it
    // has fewer than two points.
    static bool polyline(QImage& image, const QPoint* points, int count, QRgb colour);
    // QPainter::drawRect(x - half, y - half, 2 * half, 2 * half): the square's border of
    // (2 half + 1) pixels a side in colour, its inside in fill when filled. False, nothing
    // drawn, for a half under 1 or a square not wholly inside the image (the painter cuts
    // its edges where they leave the image).
    static bool square(QImage& image, int x, int y, int half, QRgb colour, QRgb fill, bool filled);

  private:
    // The walk's memory between the segments of one polyline: its last pixel and direction,
    // from which a joined segment leaves out a repeated pixel or puts in a missing one.
    struct Join {
        int64_t lastX = INT64_MIN, lastY = INT64_MIN;
        int dir = 0; // 1 down, 2 up, 4 right, 8 left; 0 none yet
        bool axisAligned = false;
    };
    // The line cut to the image and a pixel's margin as the walker cuts it; false when nothing
    // of it is left (which ends the join).
    static bool clip(const QImage& image, double& x1, double& y1, double& x2, double& y2, Join& join);
    static void segment(QImage& image, QPoint a, QPoint b, QRgb colour, bool capBegin, bool capEnd, Join& join,
                        bool draw = true);
};

} // namespace kvp
