#pragma once
// The metadata of a photo that the photo import uses: its GPS position in the project's
// coordinate system, its height, its orientation and when it was taken (the photo's EXIF
// block, read through libexif).
#include <QString>

namespace kvp {

struct ExifPosition {
    bool empty = true;        // the file has no EXIF block (or cannot be read)
    bool hasPosition = false; // the block gives a GPS latitude and longitude
    // Plane coordinates in the project's system in its order (x the northing, y the easting;
    // metres); undefReal without a position or when the transformation fails.
    double x = 0, y = 0;
    double height = 0;   // GPS altitude (metres; negative below sea level), 0 without one
    QString orientation; // "Normal", "Rotate 90", ... (empty for an unknown code)
    QString dateTime;    // "YYYY:MM:DD hh:mm:ss" as the camera wrote it, or empty
};

// Reads the photo's EXIF block. Latitude and longitude are degrees + minutes / 60 + seconds /
// 3600 of their rationals (a zero denominator counts as 0), negative for the references "S"
// and "W"; the altitude is negative for the reference 1 (below sea level). The position goes
// through the project's coordinate system (GeoToGrid, height 0).
ExifPosition getExifGPSPosition(const QString& fileName);

// The orientation text of an EXIF orientation code (1 "Normal" .. 8 "Rotate 270"; empty for
// another code).
QString exifOrientationText(int code);

} // namespace kvp
