#pragma once
// Rotation of background pictures and bitmaps by an angle in degrees, keeping the centre of
// the picture's rectangle. The two turns keep their callers' senses: a positive angle turns
// the smoothed picture counter-clockwise on the screen and the parallelogram turn clockwise.
#include "editor/procedures/drawingstate.h"

#include <QColor>
#include <QImage>

namespace kvp {

// Turns the slot's bitmap into a new 24-bit bitmap (Format_RGB32) of
// |round(h sin a)| + |round(w cos a)| by |round(w sin a)| + |round(h cos a)| pixels, white
// outside the picture, each pixel the 3 x 3 weighted mean (centre 12, neighbours 1, / 20) of
// its source; the rectangle keeps its centre and grows with the bitmap. False for a slot that
// holds no bitmap.
bool rotatePictureSlotSmoothed(DrawingState& d, int slot, double degrees);

// Turns a bitmap about its centre into a new bitmap (Format_ARGB32); with enlarge it is as
// large as the turned picture, else of the source's size; uncovered pixels are background.
QImage rotatedBitmap(const QImage& source, bool enlarge, const QColor& background, double degrees);
// rotatedBitmap of the slot's bitmap; the rectangle keeps its centre and is scaled with the
// bitmap. False for a slot that holds no bitmap.
bool rotatePictureSlot(DrawingState& d, int slot, bool enlarge, const QColor& background, double degrees);
// rotatedBitmap back into bitmap.
void rotateBitmapPlg(QImage& bitmap, bool enlarge, const QColor& background, double degrees);

// The slot's picture when it holds a bitmap (slot in 1..pictureSlotCount), else null.
Picture_type* pictureWithBitmap(DrawingState& d, int slot);
// Remembers the slot's bitmap as its unrotated picture, unless one is kept already.
void keepUnrotatedBitmap(Picture_type& pic);

} // namespace kvp
