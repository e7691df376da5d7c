#pragma once
// The commands of the picture manager and of the map's picture clicks, on the drawing's
// picture slots (1..maxPictures): closing, reordering, aspect ratio, zooming to a picture,
// scaling by a factor, the size dialog's rules, placing by two corners, hit tests, cut-outs,
// footprints, and the folder list pict.par. No windows: the windows call these.
//
// Rectangles are internal axes (metres); screen positions are canvas pixels.
#include "editor/procedures/drawingstate.h"
#include "editor/shell/pictureopen.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp {

// The used slots 1..pictureCount in slot order (drawing order: later ones lie over earlier).
QList<int> listedPictureSlots(const DrawingState& d);

// "&Luk" of the picture manager: the slot is freed and every later slot up to maxPictures
// moves down one place; the last slot is emptied (never left as a second copy of the one
// before). curPicture -1; drawingChanged. pictureCount is not lowered.
void closePictureShifting(DrawingState& d, int slot);
// The map click's close: the slot is emptied where it stands (later slots stay).
void closePictureInPlace(DrawingState& d, int slot);
// Exchanges the records of two slots.
void swapPictureSlots(DrawingState& d, int a, int b);

// "&Justér": Rect shrinks to the bitmap's own aspect ratio, its corner (xmin, ymin) kept.
// False (nothing changed) without a bitmap or with an empty rectangle.
bool fitPictureAspect(Picture_type& pic);

// "&Zoom": the current view becomes the square that shows the rectangle in a canvas of that
// size: the picture fills the canvas's shorter direction and lies centred in the other.
void zoomToPicture(DrawingState& d, const view_type& rect, QSize canvas);

// "Udfør" of "Skalér billede": the rectangle scaled by factor about its centre, or about its
// corner (xmax, ymin), in both directions or only one.
enum class ScaleAnchor { Centre, Corner };
enum class ScaleAxes { XY, X, Y };
void scalePictureRect(view_type& rect, double factor, ScaleAnchor anchor, ScaleAxes axes);

// "Billedstørrelse": with the lock the other side follows the picture's aspect ratio (pixel
// width x height): the height for a new width, the width for a new height.
double lockedHeight(double width, int pixelWidth, int pixelHeight);
double lockedWidth(double height, int pixelWidth, int pixelHeight);
// Its OK: the corner (xmax, ymin) stays, the others follow the width and height (metres).
void applyPictureSize(view_type& rect, double width, double height);

// The rectangle of two picked corners for a picture of width x height pixels: the side that
// is too long for the picture's aspect ratio is shortened (ymax lowered, or xmin raised).
view_type placedPictureRect(QPointF corner1, QPointF corner2, int width, int height);

// The point of a picture that a click takes: the corner of rect within tolerance pixels
// (tested (xmin, ymin), (xmax, ymax), (xmin, ymax), (xmax, ymin)), else with insideOnly the
// click's map position when it lies in the screen box enlarged by the tolerance (nullopt
// outside it), else the click's map position.
std::optional<QPointF> pictureGrabPoint(const DrawingState& d, const view_type& rect, QPoint click, int tolerance,
                                        bool insideOnly);

// "Skalér billede" by three picks: the rectangle scaled along each axis on which the
// zero point and the scaling point lie apart, so that the zero point keeps its place and the
// scaling point comes to its new place.
void scalePictureByPoints(view_type& rect, QPointF zero, QPointF from, QPointF to);

// The used, shown slots whose screen rectangle holds the click strictly inside, in slot order.
QList<int> picturesAtPixel(const DrawingState& d, QPoint click);

// The part of a picture inside the rectangle of two map corners, in the picture's own pixels,
// and the map rectangle it covers; nullopt when it holds no pixel.
struct PictureCutOut {
    QImage image;
    view_type rect;
};
std::optional<PictureCutOut> cutOutOfPicture(const Picture_type& pic, QPointF corner1, QPointF corner2);

// Transparency 0..100 and brightness or contrast -255..255, as the inputs take them.
int clampAlphaPct(int value);
int clampLevel(int value);

// "&8 Bit": 8 bits a pixel becomes 32, anything else 8.
void toggleEightBit(Picture_type& pic);

// Footprints of the used pictures ("V&is placeringer"): a rectangle line of five points at
// the active height with the active code, and the file name (without folder) as a text at its
// centre. Gives the number of pictures.
int addPictureFootprints(DrawingState& d);
// "&Billedboks": the picture's rectangle as a closed area of new points.
void addPictureBox(DrawingState& d, const Picture_type& pic);

// --- pict.par: the picture files of a folder with their extents -------------------------------

// The file names (not folders, not subfolders) in the folder matching the pattern ("*.tif"),
// case ignored, sorted.
QStringList pictureFilesInFolder(const QString& folder, const QString& pattern);
// "<name>,<lower>,<left>,<upper>,<right>" from the raster's georeference (each FormatCoord;
// the rows measured with their own pixel height); nullopt when GDAL cannot open it.
std::optional<QString> measuredPictParLine(const QString& folder, const QString& name);
// "&Indlæs": found names not yet the first field of a line are appended; then every line that
// is a bare name of an existing file is measured (lines that cannot be measured stay bare).
QStringList updatePictParLines(const QStringList& lines, const QStringList& found, const QString& folder);

} // namespace kvp
