#pragma once
// The position and metadata of a photo from its EXIF block: the GPS latitude and longitude
// (with their N/S and E/W references) in the project's plane system, the GPS altitude (with its
// above/below sea-level reference), the orientation and the date and time.
#include <QByteArray>
#include <QString>

namespace kvp {

struct ExifPosition {
    bool empty = true;        // the file has no EXIF block (or cannot be read)
    bool hasPosition = false; // the block holds a GPS latitude and longitude that transform
    double latitude = 0, longitude = 0; // degrees, south and west negative
    // The project's plane coordinates: x the northing, y the easting (the suite's order of a
    // plane system), height the GPS altitude (metres, below sea level negative).
    double x = 0, y = 0, height = 0;
    QString orientation; // "Normal", "Rotate 90", ...; empty for a code outside 1..8
    QString dateTime;    // "YYYY:MM:DD HH:MM:SS" as stored (original time, else file time)
};

// The orientation text of an EXIF orientation code; empty outside 1..8.
QString exifOrientationText(int code);

// Reads the EXIF block of a JPEG or TIFF in memory; whatever the bytes, a result.
ExifPosition exifPositionFromBytes(const QByteArray& bytes);
// The same for a file; a missing or unreadable file reads as an empty block.
ExifPosition getExifGPSPosition(const QString& file);

} // namespace kvp
