#pragma once
// Print to picture: the print area drawn by the full redraw's bitmap mode into a picture of a
// chosen pixel size, saved with its world file (unturned), or turned by 90, 180 or 270 degrees
// without one.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/printarea.h"
#include "editor/render/imageutils.h"
#include "editor/render/renderer.h"

#include <QString>

#include <cstdint>

namespace kvp {

struct BitmapPrintRequest {
    int64_t width = 0, height = 0; // pixels
    int rotation = 0;              // 0, 90, 180, 270
    bool grid = false;             // "Print koordinat-net"
    bool antiAliasing = false;     // "Linje kantudjævning"
    QString fileName;
};

// Refuses a size of 0 or less (or beyond 32767 pixels a side) with BadFormat and the message
// "Billedstørrelse skal være større end 0"; after saving, "<file> gemt..." in the second
// status panel.
BitmapFileStatus printAreaToBitmap(DrawingState& d, Renderer& renderer, const PrintState& p,
                                   const BitmapPrintRequest& request);

} // namespace kvp
