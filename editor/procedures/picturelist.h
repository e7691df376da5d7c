#pragma once
// The picture list file of a drawing (which background pictures it uses, where each lies and
// how it is shown), the freeing of picture slots, and small raster utilities.
//
// Picture list line: the file name, "; ", then
//   4, corners (ymin, xmin), (ymax, xmin), (ymax, xmax), (ymin, xmax) of RectOrig ("%12.3f"),
//   AlphaPct, Contrast, Light, Mono, TransP, onTop, Vis, TransPColor, terrain flag
//   (1 for the terrain-model picture "DHM_Pict"), rotation (Rect.rot: "%12.6f", radians)
// separated by commas. Readers accept blanks, tabs or commas between the numbers and use
// corners 1 and 3. Rectangles are internal axes (metres).
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <cstdint>

class QImage;

namespace kvp {

// The line of one slot.
QString pictureListLine(const Picture_type& slot);
// Rewrites the file with one line per used slot 1..pictureCount. A failure shows "Fejl ved
// skrivning" and gives false (the old file then stays as it was).
bool writePictureList(const DrawingState& d, const QString& fileName);
// Opens every picture of the list into a new slot (pictureServices().openPicture) and sets
// its rectangle (unless the picture came with its position), rotation and display settings;
// terrain lines go to getDTMFile. Lines whose picture file does not exist are skipped. A
// list that cannot be read shows "Filen <name> kan ikke læses !".
void getPictlist(DrawingState& d, const QString& fileName);
// Empties the used slots 1..pictureCount (only those of web map services with the flag);
// curPicture -1; drawingChanged set.
void freePictures(DrawingState& d, bool webOnly);
// Clears photoList and loads the file into it when it exists; gives whether it existed.
bool loadListFile(DrawingState& d, const QString& fileName);

// The tile of a tile index file (lines "<name> a1 b1 a2 b2") whose open rectangle holds
// (u, v): status 0 found, 1 none, 2 the file is missing or unreadable.
int findTileAtPosition(const QString& fileName, double u, double v, QString& tileName);

// The header of a GeoTIFF (".TIF") or ESRI ASCII grid (".ASC"): columns, rows, no-data value,
// cell size and lower-left corner (easting, northing; metres). ok false for a missing file or
// another extension.
struct RasterHeader {
    bool ok = false;
    int32_t columns = 0, rows = 0;
    double noData = 0, cellSize = 0, x = 0, y = 0;
};
RasterHeader readRasterHeader(const QString& fileName);

// "<round(size/1000)>km_<|trunc(first/size)|>_<|trunc(second/size)|>"; empty for a size that
// is not positive.
QString tileName(double first, double second, double size);

// Sets one pixel of bitmap to the colour of palette index colour, when (column, row) lies
// strictly inside the drawing area (drawAreaLeft .. drawAreaBottom) and inside the bitmap.
void setPixel(const DrawingState& d, QImage& bitmap, int32_t column, int32_t row, int32_t colour);

} // namespace kvp
