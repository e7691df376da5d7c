#pragma once
// The sketch painted over the map saved as a georeferenced picture: the bitmap in the format of
// its extension and the world file of where the canvas lay when sketching started.
#include "editor/procedures/sketchsave.h"
#include "editor/render/imageutils.h"

#include <QImage>
#include <QString>

namespace kvp {

// Saves the bitmap (saveBitmapFile: .bmp, .png, .jpg/.jpeg, .tif, .gif) and then its world file
// (writeWorldFile) from the placement, the eastings with their sign when the axis order is
// "NE". Every failure is shown where it happens (a refused extension, a failed write of the
// picture or of "Fejl ved skrivning:" and the world file's name); the caller reports success
// only after Ok.
BitmapFileStatus saveSketchPicture(const QImage& bitmap, const QString& file, const SketchPlacement& placement);

} // namespace kvp
