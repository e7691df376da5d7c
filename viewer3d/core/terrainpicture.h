#pragma once
// Pictures of the terrain: the plan picture ("Gem Billede (2D)") with its world file, the shadow
// and paint pictures, and the writer that picks the format by the file's extension. One pixel is
// one grid cell, north up: picture row rows − 1 − r shows grid row r, picture column c grid
// column c, so the picture lies on its world file.
#include "common/geometry/terrain_grid.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kvp::viewer3d {

struct TerrainLayers;

// A 32-bit picture, pixels 0xAARRGGBB row by row from the top.
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<quint32> pixels;

    RgbaPicture() = default;
    RgbaPicture(int w, int h, quint32 fill = 0);
    quint32& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    quint32 at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// A Windows colour (red in the low byte) as an opaque picture pixel, and back.
quint32 PixelOfColour(int windowsColour);
int ColourOfPixel(quint32 pixel);

// The colour scale of colouring by height: its pixels from low to high and its range.
struct HeightScale {
    std::vector<quint32> pixels;
    float low = 0, high = 0;
};

// The plan picture: the drape picture (north up, scaled to the grid) or black, then the shade
// colours, then the marks over them, then with a scale every cell whose height lies in its
// range (inclusive) takes pixel Round(w × (h − low) / (high − low)), at most w − 1. Black is
// the transparent colour: every other pixel is opaque.
RgbaPicture PlanPicture(const TGrd& grid, const TerrainLayers& layers, const RgbaPicture* drape = nullptr,
                        const HeightScale* scale = nullptr);
// The shadow picture: white, black where the shade layer holds a colour; opaque.
RgbaPicture ShadowPicture(const TGrd& grid, const TerrainLayers& layers);
// The paint picture: each mark's colour, white where a cell has none; black transparent.
RgbaPicture PaintPicture(const TGrd& grid, const TerrainLayers& layers);

// The aspect colours ([row][column], Windows colours) as a north-up picture; 0 is black.
RgbaPicture ColourGridPicture(const std::vector<std::vector<int>>& colours);

enum class PictureSave { Saved, Refused, Failed };
// Writes the picture by the upper-cased extension: ".BMP", ".GIF", ".PNG", ".TIF" or ".JPG"
// (".JPEG" is none of them). Another extension shows "Vælg et gyldigt bitmap format.." and
// writes nothing; a failure to encode or write shows "Filen <name> kan ikke gemmes !" and
// leaves no partial file. PNG and TIFF keep the transparency; GIF makes black its
// transparent colour.
PictureSave SaveBitmapByExtension(const QString& name, const RgbaPicture& picture);
// Saves and tells the user: "<name> gemt !" only when the picture was written.
PictureSave SavePictureAndTell(const QString& name, const RgbaPicture& picture);

// The world file of a plan picture: each pixel on its grid cell, the upper-left pixel on the
// grid's north-western cell, whatever the axis order.
bool WritePlanWorldFile(const QString& picture, const TGrd& grid);

// The size of a picture of the view at a resolution: d ≤ 0 the view's own size, else
// Round(size × d / 96).
struct PictureSize {
    int width = 0, height = 0;
};
PictureSize ViewPictureSize(int viewWidth, int viewHeight, int dpi);

} // namespace kvp::viewer3d
