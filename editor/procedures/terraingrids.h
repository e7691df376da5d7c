#pragma once
// The drawing's terrain grid and the grid files made from the drawing: opening a grid as the
// open terrain model with its grey picture "DHM_Pict", closing it, importing its cells as
// points, putting grid heights on the selected points, and sampling a window of the drawing
// into an ESRI ASCII grid and a colour height picture with its world file.
//
// Drawing axes: a grid column runs along −xp, a row along +yp, so a grid whose lower-left
// corner is (originX, OriginY) covers xp from −originX to −originX − width·cellsize.
#include "common/data/records.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/drawingstate.h"

#include <QImage>
#include <QString>

#include <functional>

namespace kvp {

inline const QString terrainPictureName = QStringLiteral("DHM_Pict");

// The grid's extent in drawing coordinates (xmin < xmax, ymin < ymax).
view_type terrainGridExtent(const TGrd& g);

// The grey picture of the grid: width × height pixels, pixel row 0 the northernmost grid row,
// grey round((z − minz)·256/(maxz − minz)) within 0..255; no-data cells black. A grid of one
// height is mid grey.
QImage terrainGreyPicture(const TGrd& g);

// The slot of the terrain picture: the one named "DHM_Pict", else the first free one, else
// the last slot.
int terrainPictureSlot(DrawingState& d);

// The outcome of opening a grid.
struct TerrainOpenResult {
    bool opened = false;           // the grid is the open terrain model
    GridStatus status = GridStatus::Ok;
    int slot = 0;                  // the picture's slot, 0 when none was made
};

// Opens the grid file as the drawing's terrain model: closes the open one, loads the file,
// sets terrainActive, draws the grid's outline at the active height (closed line of
// activeCode, last point coded 9) and puts its grey picture into the "DHM_Pict" slot (Used and
// Vis, its Rect the extent). A file that does not exist, or cannot be loaded, leaves the open
// grid closed and nothing drawn; opened false with the status.
TerrainOpenResult openTerrainGrid(DrawingState& d, const QString& fileName);

// Closes the open grid; the first slot named "DHM_Pict", when there is one, is emptied.
// Gives the emptied slot, 0 when none.
int closeTerrainGrid(DrawingState& d);

// The cells of the grid as points appended to the drawing, every step-th row and column from
// row and column 0: at (−(originX + (j + ½)·cellsize), OriginY + (i + ½)·cellsize), the cell's
// height (undefReal on no-data), code activeCode with digit 0, numbered on from the last
// point. Gives the number of points made.
int importGridPoints(DrawingState& d, const TGrd& g, int step);

// The selected points (not deleted) get the height of the open terrain model at their
// position; a point where none is found keeps its height. The undo copy is taken before the
// first change. Gives the number of points whose height was set.
int projectSelectedHeights(DrawingState& d);

// A height at a drawing position: true with z when one is found.
using HeightSource = std::function<bool(double xp, double yp, double& z)>;
// getZAt of the drawing (open grid or the selected triangles).
HeightSource modelHeightSource(const DrawingState& d);
// The inverse-distance height of points within the square of half-size s (the first point's
// height with quick).
HeightSource neighbourHeightSource(const DrawingState& d, double s, bool quick);

// The sample layout of an ASCII grid: header values, the first row (a yp) and column (an xp)
// value and the step between samples (negative: rows from the north, columns from the west).
struct AscGridLayout {
    int ncols = 0, nrows = 0;
    double xllcorner = 0, yllcorner = 0, cellsize = 0;
    double firstRow = 0, firstColumn = 0, step = 0;
};
// The layout of "Dan Asc grid-fil" over the window x1..x2, y1..y2 (xp, yp) at distance d, for
// the project's axis order.
AscGridLayout terrainAscGridLayout(double x1, double y1, double x2, double y2, double d, const QString& axisOrder);
// The layout of "Dan 3D Terræn" (one sample more each way, samples at the cells' middles).
AscGridLayout terrainBitmapLayout(double x1, double y1, double x2, double y2, double d, const QString& axisOrder);

// The six header lines of an ESRI ASCII grid (nodata −9999), each ending in CR LF.
QString ascGridHeader(const AscGridLayout& g);

// Writes the grid file of the layout, sampling every cell from source (" -9999" where none is
// found); progress(count) after every 400 samples. False when the file cannot be written.
bool writeAscGridFile(const QString& fileName, const AscGridLayout& g, const HeightSource& source,
                      const std::function<void(int)>& progress = {});

// The colour picture of "Dan 3D Terræn": one pixel per sample of the layout, row 0 the first
// row; a height z within min..max coloured colourAt((z − min)/(max − min)), every other sample
// missingColour. When gridFile is not empty the grid of the same samples is written to it (every
// found height, also outside min..max). ok false when the grid file cannot be written.
struct TerrainBitmap {
    QImage picture;
    int samples = 0;
    bool ok = true;
};
TerrainBitmap makeTerrainBitmap(const AscGridLayout& g, const HeightSource& source, double min, double max,
                                const std::function<QRgb(double)>& colourAt, QRgb missingColour,
                                const QString& gridFile, const std::function<bool(int)>& progress = {});

// The world file of the colour picture: the picture, pixelWidth × pixelHeight, covers the
// window x1..x2, y1..y2 (xp, yp). Under the axis orders "NE" and "EN" the xp values are
// negated into eastings first (under "NW" the world-file writer does it).
bool writeTerrainWorldFile(const QString& pictureFile, int pixelWidth, int pixelHeight, double x1, double y1,
                           double x2, double y2, const QString& axisOrder);

// Axis orders whose first map coordinate is the easting's negation of xp handled here.
bool axisOrderNegatesX(const QString& axisOrder);

} // namespace kvp
