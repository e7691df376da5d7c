#pragma once
// Saving a sketch painted over the map as a georeferenced picture: the free name an automatic
// save takes beside the drawing, and the picture with its world file.
#include "editor/procedures/drawingstate.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

namespace kvp {

// The drawing's file name without extension plus "_1.bmp", or "_2.bmp", ... : the first that
// names no file yet, so an automatic save never overwrites an earlier sketch.
QString freeSketchFileName(const QString& drawingFile);

// The world file of a picture (its extension's first and third letters plus "w": .bmp gives
// .bpw, .png .pgw, .jpg .jgw, .tif .tfw; .jpeg .jgw and .tiff .tfw); only the extension's case
// changes.
QString sketchWorldFileName(const QString& pictureFile);

// The map positions (internal axes) of the canvas corners (0, 0) and (width, height) of a canvas
// of that size in pixels in the current view: where a sketch painted now lies. Taken when sketching starts, since the redraw
// that saves the sketch comes after the view has already moved.
struct SketchPlacement {
    QPointF topLeft, bottomRight;
};
SketchPlacement sketchPlacement(const DrawingState& d, QSize canvas);

// Saves the bitmap (format by extension: .bmp, .png, .jpg/.jpeg, .tif, .gif) and its world file
// from the placement: the upper-left pixel's centre and the pixel size, the eastings with their
// sign when the axis order is "NE". Gives an empty text on success, else what failed.
QString saveSketchPicture(const QImage& bitmap, const QString& file, const SketchPlacement& placement);

} // namespace kvp
