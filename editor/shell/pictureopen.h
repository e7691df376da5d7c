#pragma once
// A raster picture file into the drawing's picture slots, placed (in this order of preference)
// by the georeference inside a GeoTIFF, by a world file beside it, or not at all (the caller
// then lets the user point out its area). Nothing here shows a message: the caller reports
// the error code with pictureErrorText.
//
// Rectangles are internal axes (xp westward, yp northward, metres): under the axis orders
// "NE" and "EN" the eastings are negated.
#include "editor/procedures/drawingstate.h"

#include <QString>

namespace kvp {

inline constexpr int maxPictures = 1024;       // slots 1..1024 hold pictures
inline constexpr int maxPicturePixels = 16000; // largest width or height of a picture

// The error codes of openPictureFile.
inline constexpr int pictureOk = 0;
inline constexpr int pictureMissing = 1;    // the file does not exist
inline constexpr int pictureTableFull = 2;  // all maxPictures slots are used
inline constexpr int pictureTooLarge = 3;   // wider or higher than maxPicturePixels
inline constexpr int pictureUnreadable = 4; // neither GDAL nor the decoders read it

struct OpenPictureOptions {
    bool replacePict = false; // reuse the slot of the same file (its display settings kept)
    bool transP = false;      // the transparent colour (white) is made transparent
    bool wms = false;         // a web-map download (with transP: AlphaPct 100)
};

struct OpenPictureResult {
    int PictErr = pictureOk;
    bool geoLoc = false; // the picture was placed
    int slot = -1;       // the slot it went into, -1 on failure
};

// Opens fileName into the first free slot 1..maxPictures (or, with replacePict, the slot of
// the same file), makes it d.curPicture (-1 on failure) and places it. On failure the table
// is left as it was. axisOrder: "NE", "EN" or "NW".
OpenPictureResult openPictureFile(DrawingState& d, const QString& fileName, const OpenPictureOptions& options,
                                  const QString& axisOrder);

// The world file beside a picture, found whatever the case of its name: the extension of the
// dot and the 2nd and 4th letters of the picture's extension plus "W" (".JGW" for ".jpg",
// ".JEW" for ".jpeg", ".TFW" for ".tif" and ".tiff"), then the first and last letters plus
// "W" (".jgw" for ".jpeg"), the extension plus "W", and ".wld". Empty when there is none.
QString worldFileOf(const QString& picture);

// The placement of a picture of width x height pixels from its world file (pixel width A,
// rotation terms, pixel height E, centre of the upper-left pixel C, F): the picture's outer
// edges, half a pixel out from the centres; the rotation terms are not applied. Under "NW" a
// negative C is taken as positive and the picture then runs towards smaller values. False for
// a file that cannot be read or lacks the six numbers or a pixel size.
bool readWorldFile(const QString& worldFile, int width, int height, const QString& axisOrder, view_type& rect);

// The message of an error code for the file; empty for pictureOk. The line break is "\n\r".
QString pictureErrorText(int pictErr, const QString& fileName);

} // namespace kvp
