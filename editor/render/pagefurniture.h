#pragma once
// The page furniture of a print: the north arrow, the legend mark and the scale bar, drawn in
// map positions through the current view, their sizes in centimetres (or paper millimetres)
// of the output device so that they keep their printed size at any scale.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/printarea.h"

#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <vector>

namespace kvp {

// Lines and labels in map positions (internal axes).
struct FurnitureShape {
    std::vector<QLineF> lines;
    struct Label {
        QPointF at; // the label's centre
        QString text;
    };
    std::vector<Label> labels;
    double labelHeight = 0; // map units
};

// cm: one device centimetre in map units. The arrow points towards larger second coordinates.
FurnitureShape northArrowShape(QPointF at, double cm);
FurnitureShape legendShape(QPointF at, double cm);
// mm: one paper millimetre in map units (the area's width over the paper width).
FurnitureShape scaleBarShape(QPointF at, int scale, double mm);

// Draws what the print state switches on, through the view of d (set up by the redraw under
// way). pixelsPerCm: of the target device.
void drawPageFurniture(QPainter& painter, const DrawingState& d, const PrintState& p, double pixelsPerCm);

} // namespace kvp
