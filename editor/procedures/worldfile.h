#pragma once
// The world file that georeferences a saved picture: six lines (pixel size, two zero rotation
// terms, minus the pixel size, and the map position of the centre of the upper-left pixel).
#include <QString>

namespace kvp {

// The world file's full path for a picture file: the extension becomes its first and third
// letters plus "w" (kort.tif -> kort.tfw; .jpg, .png, .bmp, .gif give .jgw, .pgw, .bpw, .gfw),
// except that ".jpeg" gives ".jgw" and ".tiff" ".tfw", the names other programs look for. Only
// the extension is lower-cased; the folder and the base name keep their case.
QString worldFileName(const QString& pictureFile);

// Writes the world file of a picture pixelWidth x pixelHeight pixels whose upper-left corner
// lies at (leftX, topY) and that covers worldWidth map units across (the pixels are square:
// the heights are not used). Line 5 is leftX + ps/2, negated when the project's axis order is
// "NW"; line 6 topY - ps/2; both with the geographic decimals (FormatGeo) when under 180 in
// absolute value, else with the coordinate format. Numbers use "." whatever the locale. Gives
// false when the file cannot be written; the caller reports it.
bool writeWorldFile(const QString& pictureFile, int pixelWidth, int pixelHeight, double leftX, double topY,
                    double worldWidth, double worldHeight);

} // namespace kvp
