#pragma once
// Where a sketch painted over the map is saved: the free name an automatic save takes beside
// the drawing, and the map positions of the canvas it was painted on (the saving itself is
// editor/render/sketchpicture.h's).
#include "editor/procedures/drawingstate.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

namespace kvp {

// The drawing's file name without extension plus "_1.bmp", or "_2.bmp", ... : the first that
// names no file yet, so an automatic save never overwrites an earlier sketch.
QString freeSketchFileName(const QString& drawingFile);

// The map positions (internal axes) of the canvas corners (0, 0) and (width, height) of a canvas
// of that size in pixels in the current view: where a sketch painted now lies. Taken when sketching starts, since the redraw
// that saves the sketch comes after the view has already moved.
struct SketchPlacement {
    QPointF topLeft, bottomRight;
};
SketchPlacement sketchPlacement(const DrawingState& d, QSize canvas);

} // namespace kvp
