#pragma once
// The print job: the print area drawn centred on one page at its scale through the full
// redraw's printer mode, its edge, the title above it and, with the standard frame on an
// area of at least 16 cm, the title block with logo below it. Sizes are device pixels.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/printarea.h"
#include "editor/render/renderer.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

namespace kvp {

struct PrintPageLayout {
    int64_t W = 0, H = 0;   // the map area
    int64_t X0 = 0, Y0 = 0; // its upper-left corner, centred on the page
    double pxPerCmX = 0, pxPerCmY = 0;
};

// The map area on a page of pageWidth x pageHeight pixels at dpiX, dpiY: the width through the
// horizontal, the height through the vertical resolution, so an unequal-resolution printer
// keeps the scale.
PrintPageLayout printPageLayout(int64_t pageWidth, int64_t pageHeight, double dpiX, double dpiY,
                                QPointF halfSize, int scale);

// The title block's values.
struct TitleBlockData {
    QString fileName;   // "Fil"
    QString systemName; // "System"
    QString date;       // "Dato"
    QString job;        // "Opgave"
    QString initials;   // "Initialer"
    QString journal;    // "Journalnr."
    std::array<QString, 5> lines; // "Tekstlinier"
};

struct PrintPageRequest {
    QRect page;         // the page in the painter's pixels
    double dpiX = 300, dpiY = 300;
    QColor background;  // used with PrintBackground
    TitleBlockData titleBlock;
};

// Draws the page. The current view is kept: view 5 is the area while the map is drawn.
PrintPageLayout printMapPage(QPainter& painter, DrawingState& d, Renderer& renderer, const PrintState& p,
                             const PrintPageRequest& request);

} // namespace kvp
