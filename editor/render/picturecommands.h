#pragma once
// The operations of the picture commands on a picture slot (1..pictureSlotCount) that the
// picture window and the main form run: turning and resetting, the display values, the grid
// of 3D points from a picture's grey values, and saving a picture or the map window as a
// picture with its world file.
#include "editor/procedures/drawingstate.h"
#include "editor/render/imageutils.h"

#include <QImage>
#include <QString>

namespace kvp {

// "Rotér": the picture turned by radians from its own, unturned bitmap and its original
// placement (RectOrig), whatever turns it had before. drawingChanged set. False for a slot
// without a bitmap.
bool rotatePictureFromOriginal(DrawingState& d, int slot, double radians);
// "R&eset": undoes any turn (Rect.rot != 0, either sign) and gives the picture its original
// placement RectOrig, unturned. drawingChanged set when something changed.
bool resetPicture(DrawingState& d, int slot);

// The display values as typed, clamped: transparency 0..100, brightness and contrast
// -255..255.
void setPictureTransparency(Picture_type& pic, int percentage);
void setPictureLight(Picture_type& pic, int light);
void setPictureContrast(Picture_type& pic, int contrast);

// "3D-Grid": points every spacing (metres) over the picture's Rect, column by column from
// (xmin, ymin), while x < xmax and y < ymax; each takes the grey value g ((R + G + B) / 3) of
// the pixel under it and the height g * (maxZ - minZ) / (gmax - gmin), gmax and gmin the
// picture's largest and smallest grey values, the origin text of its column
// round(width * (x - xmin) / dx) and the active code with digit 0. Asks "Der dannes max. <n>
// punkter. Acceptér J/N ?" first; takes the undo copy "3D-Grid"; shows "Antal punkter: <n>".
// Refused with a message: a spacing that is not positive ("Ugyldig net afstand !") and a
// picture of one grey value, whose heights cannot be scaled. Redraws in every case. Gives the
// number of points made, -1 when refused or declined.
struct PictureGridRequest {
    double spacing = 1; // metres
    double minZ = 1, maxZ = 1;
};
int makePictureGrid3D(DrawingState& d, int slot, const PictureGridRequest& request);

// "Gem &som": the slot's bitmap saved by saveBitmapFile and, after that succeeded, its world
// file: corner (ymax, xmax) of Rect, the map width |xmax - xmin| (xmax negated first under
// axis order "NE"). Gives saveBitmapFile's status, or WriteFailed when the world file cannot
// be written (with a message).
BitmapFileStatus savePictureWithWorldFile(const DrawingState& d, int slot, const QString& fileName);
// Any bitmap whose pixels cover rect (corner (ymax, xmax) first), saved the same way.
BitmapFileStatus saveBitmapWithWorldFile(const QImage& bitmap, const view_type& rect, const QString& fileName);
// "Gem &placeringsdata": the world file beside the slot's own picture file; false (with a
// message) when it cannot be written.
bool writePictureWorldFile(const DrawingState& d, int slot);

// "Gem som Bi&llede": the map window's bitmap (canvas, the current view's pixels) saved as a
// picture with its world file. A ".PNG" is saved as a 32-bit copy with white as transparent
// colour. After both files are written, "<file> gemt..." goes to the second status panel;
// after a failure only the failure's message is shown.
BitmapFileStatus saveMapWindowPicture(const DrawingState& d, const QImage& canvas, const QString& fileName);

} // namespace kvp
