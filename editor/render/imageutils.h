#pragma once
// Image utilities of the editor: loading and saving bitmaps by the file's extension, turning
// a picture slot's bitmap with its placement, and the thumbnail list of the picture symbols.
//
// Angles here are radians; a positive angle turns the picture counter-clockwise on the
// screen (the picture window's clockwise degrees arrive negated).
#include "editor/procedures/drawingstate.h"

#include <QImage>
#include <QString>

namespace kvp {

enum class BitmapFileStatus {
    Ok,
    Missing,     // the file does not exist
    BadFormat,   // the extension names no format of this operation
    ReadFailed,  // the file does not decode
    WriteFailed, // the file could not be written
};

// Loads a ".BMP", ".GIF", ".PNG", ".TIF" or ".JPG" file (any case; the file is found whatever
// the case of its name) into a 24-bit bitmap (Format_RGB32). Another extension shows "Vælg et
// gyldigt bitmap format.."; a file that does not decode "Fejl i fil:" LF CR and the name.
// bitmap is only changed on success. (The suite's LoadBitmapFile is the other loader: any
// format, 32-bit with alpha.)
BitmapFileStatus loadBitmapFile(const QString& fileName, QImage& bitmap);

// Saves bitmap in the format of the extension: ".TIF" TIFF, ".JPG" and ".JPEG" JPEG, ".PNG",
// ".BMP" and ".GIF" (any case; GIF through GDAL, with a palette of at most 256 colours).
// Another extension shows "Vælg et gyldigt bitmap format.." and writes nothing; a failed write
// shows "Fejl ved skrivning:" LF CR and the name, and an older file of that name stays as it
// was. Callers report success only after Ok.
BitmapFileStatus saveBitmapFile(const QString& fileName, const QImage& bitmap);

// Turns the slot's bitmap by radians about its centre into the smallest bitmap that holds the
// turned picture (white outside it) and makes Rect the bounding box of its four corners turned
// about Rect's centre; Rect.rot becomes radians. RectOrig is not changed. The unrotated bitmap
// is kept (Picture_type::UnrotatedBitmap) so that a new angle can start from it. False for a
// slot without a bitmap.
bool RotateBitmap32(DrawingState& d, int slot, double radians);
// A picture turned by radians into the smallest bitmap that holds it, white outside it.
QImage rotatePicture(const QImage& picture, double radians);

// Refills the picture-symbol thumbnails (64 x 64) from a list file of picture names, one a
// line; names that do not load are skipped. False when the list cannot be read.
bool loadThumbnailList(const QString& listFile);

} // namespace kvp
