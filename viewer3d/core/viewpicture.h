#pragma once
// Pictures of the 3D view: the resolution answer read as dots per inch, the rendered frame
// taken into the suite's picture (so it is written by the one picture writer), and the terrain's
// draped cell colours as the north-up drape picture of the plan picture.
#include "viewer3d/core/terrainpicture.h"

#include <QImage>
#include <QString>

#include <vector>

namespace kvp::viewer3d {

// The answer to "Opløsning(DPI) - 0 for skærm)": a whole number, anything else 0 (the screen).
int PictureResolution(const QString& answer);

// The frame as a 32-bit picture, every pixel opaque (a frame buffer's alpha says nothing).
RgbaPicture PictureOfFrame(const QImage& frame);

// A picture file's image as a 32-bit picture with its transparency.
RgbaPicture PictureOfImage(const QImage& image);

// The drape's cell colours ([row][column], row 0 the southern one) as a north-up picture of
// columns × rows pixels.
RgbaPicture DrapePictureOfCells(const std::vector<std::vector<quint32>>& cells, int rows, int columns);

} // namespace kvp::viewer3d
