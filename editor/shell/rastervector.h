#pragma once
// Raster to vector: a patch of like-coloured pixels of the map as shown (the canvas bitmap)
// traced into an area of the drawing. The magic wand finds the patch connected to the click,
// its boundary pixels are chained into a ring, and the ring is generalised by a maximum arrow
// height.
#include "editor/procedures/drawingstate.h"
#include "editor/render/magicwand.h"

#include <QImage>
#include <QPoint>

#include <cstddef>
#include <vector>

namespace kvp {

// The boundary pixels of the marked region in scan order (rows 1 .. height - 2, in each
// row columns 1 .. width - 2): a marked pixel is one unless all four of its neighbours are
// marked. Pixels of the outermost rows and columns are never boundary pixels.
std::vector<QPoint> boundaryPixels(const WandMask& mask);

// The ring through the boundary pixels as indexes into pixels, from index 0. The next pixel
// is the first unused one in list order that passes the first of these tests that any
// passes: same column and |dy| <= 1; same row and |dx| <= 1; |dx|, |dy| <= 1; |dx|, |dy| <= 2;
// |dx|, |dy| <= 4. The ring ends when no unused pixel passes (a gap wider than 4 pixels).
std::vector<std::size_t> chainBoundary(const std::vector<QPoint>& pixels);

struct RasterVectorResult {
    punkttype* first = nullptr; // the ring's first and last points; null when none was made
    punkttype* last = nullptr;
    int boundaryCount = 0; // boundary pixels found
    int ringCount = 0;     // points of the ring (visible or not)
};

// One click of the raster-to-vector command at canvas pixel click. The ring's points are
// appended (code activeCode with geometry digit 1, the last 8; height activeHeight; the
// position of each pixel with grid snap) and at once deleted in one new deletion generation;
// the first and last stay, and with arrowHeight > 0 those the arrow height requires come
// back. When first and last lie closer than arrowHeight, the last takes the first's position.
// Three or fewer boundary pixels, or a ring of fewer than three pixels, make nothing.
RasterVectorResult traceRasterPatch(DrawingState& d, const QImage& canvas, QPoint click, int tolerance,
                                    double arrowHeight);

} // namespace kvp
