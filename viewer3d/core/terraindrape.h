#pragma once
// Where a draped picture lies on the terrain: which picture pixel each grid cell shows, for a
// picture stretched over the whole grid (a picture file, the start-up drape) and for one placed
// by its world file (the downloaded map picture, whose box is the scene's, not the grid's).
#include "common/geometry/terrain_grid.h"

#include <QString>

#include <optional>
#include <vector>

namespace kvp::viewer3d {

struct RgbaPicture;

// The six values of a world file: x = a·column + b·row + c, y = d·column + e·row + f for the
// centre of pixel (column, row), row 0 at the top.
struct WorldFile {
    double a = 1, d = 0, b = 0, e = -1, c = 0, f = 0;
};

// Reads a world file: six numbers, one a line (blank lines and surrounding blanks allowed, a
// decimal comma read as a point). nullopt when the file cannot be read, holds fewer than six
// numbers, or its pixel grid is degenerate.
std::optional<WorldFile> ReadWorldFile(const QString& name);
std::optional<WorldFile> ParseWorldFile(const QByteArray& text);

struct PixelPos {
    int x = 0, y = 0;
    bool inside = false;
};

// The pixel under the centre of grid cell (row, column) of a picture of width × height placed
// by its world file.
PixelPos PixelOfCell(const TGrd& grid, int row, int column, const WorldFile& world, int width, int height);
// The pixel of a picture stretched over the whole grid, north up.
PixelPos PixelOfCellStretched(const TGrd& grid, int row, int column, int width, int height);

// The picture's pixel for every cell, [row][column]; 0 (transparent) where the picture does not
// reach. Without a world file the picture is stretched over the grid.
std::vector<std::vector<quint32>> DrapeColours(const TGrd& grid, const RgbaPicture& picture,
                                               const std::optional<WorldFile>& world);

} // namespace kvp::viewer3d
