#pragma once
// Photos brought into the drawing: geotagged photos read in as points that carry the photo
// (its index in the drawing's photo list), photo list files (.fli), and a photo linked to the
// points of an object.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/exifposition.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kvp {

// The map position (internal axes) of a photo's plane coordinates: first coordinate the
// easting, negated unless the project's system name begins with "S"; second the northing.
QPointF photoMapPosition(const ExifPosition& position);

// Reads the photos in list order as points (index i from 0): a photo without an EXIF block or
// without a GPS position is skipped; each other one becomes a point at its position and GPS
// height, numbered on from the drawing's last point ("1" in an empty drawing), origin i, code
// the base code with geometry digit 0, its photo index the photo list's count after the file
// was appended. The reader is getExifGPSPosition unless a test gives its own. Gives the number
// of points made.
using ExifReader = std::function<ExifPosition(const QString& file)>;
int importPhotos(DrawingState& d, const QStringList& files, const QString& code, const ExifReader& reader = {});

// Appends the photo to the drawing's photo list and links it to the not deleted points from
// first up to the object's end point (geometry digit 0, 8 or 9, or the list's end). Gives the
// photo's index (from 1).
int32_t linkPhotoToObject(DrawingState& d, punkttype* first, const QString& file);

// A photo list file: one photo file name a line. The lines as they are; a missing or
// unreadable file gives false and leaves lines unchanged.
bool readPhotoListFile(const QString& file, QStringList& lines);
// False when it cannot be written.
bool writePhotoListFile(const QString& file, const QStringList& lines);

} // namespace kvp
