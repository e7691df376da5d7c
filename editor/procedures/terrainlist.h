#pragma once
// The list dtm.par of a folder's terrain-model files (GeoTIFF or ESRI ASCII grids) with their
// extents: one line per file, "<file name>" alone or "<file name>,<lower>,<left>,<upper>,<right>"
// (northing, easting, northing, easting of the lower-left and upper-right corners, each with
// FormatCoord), the layout of pict.par.
#include <QString>
#include <QStringList>

namespace kvp {

// The files (not folders) of folder whose names match pattern ("*.asc", "*.tif"), sorted.
QStringList terrainFilesInFolder(const QString& folder, const QString& pattern);

// The lines of the list measured: each line naming an existing ".tif" or ".asc" file of folder
// gets that file's extent; other lines, and GeoTIFFs GDAL cannot open, stay as they are. An
// ASCII grid's first five header lines give columns, rows, the lower-left x and y and the cell
// size (the text after the first blank); a third line without "XLLCORNER" gives the lower-left
// cell's centre, so half a cell is taken off. An unreadable header ends the measuring: ok is then
// false and the lines after it stay as they were.
QStringList measureTerrainList(const QString& folder, const QStringList& lines, bool& ok);

} // namespace kvp
