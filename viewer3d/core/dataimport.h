#pragma once
// A further point catalogue added to the scene: its extent (lowest and highest of both plane
// coordinates and of the heights, over its point and text records) and, when it is placed at
// the target, its records moved there, centred or not, points given a new code if asked.
// Coordinates are easting (a) and northing (b) as the record parsers give them, whatever the
// project's axis order.
#include <QString>
#include <QStringList>

namespace kvp::viewer3d {

struct ImportExtent {
    double lowA = 9999999, highA = -9999999;
    double lowB = 9999999, highB = -9999999;
    double lowH = 9999999, highH = -9999999;
    int records = 0; // point and text records, with or without a height
    double centreA() const { return (lowA + highA) / 2; }
    double centreB() const { return (lowB + highB) / 2; }
    double centreH() const { return (lowH + highH) / 2; }
};

// Points (type 6) and texts (10, 12) count; a record without a height leaves the extent as it
// is, except a type-10 text, which has no height of its own and widens the plane extent.
ImportExtent ReadImportExtent(const QStringList& lines);

// "Centrér": the catalogue's centre to the target, its centre in plan and its lowest height
// to the target, or the catalogue moved by the target's coordinates.
enum class ImportCentre { Centre, CentreLowest, None };

struct ImportTarget {
    double a = 0, b = 0, h = 0; // easting, northing, height
};

// The lines with every point and text record moved to target by centre (a record without a
// height keeps none); a point's code becomes newCode with its suffix digits kept when newCode
// is not empty. Other lines, and records that do not read, stay as they are.
QStringList PlaceImportLines(const QStringList& lines, const ImportExtent& extent, const ImportTarget& target,
                             ImportCentre centre, const QString& newCode);

} // namespace kvp::viewer3d
