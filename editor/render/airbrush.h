#pragma once
// The sketch pen's air brush: one dab is a spray of single-pixel dots scattered over a disc of
// the pen's size, denser towards the centre, so that repeated dabs fill in as a spray can does.
#include <QColor>
#include <QImage>
#include <QPoint>

#include <cstdint>

namespace kvp {

// Sprays one dab of the colour centred on centre onto image (pixels outside it are left out).
// The same seed gives the same dots, so the canvas and the drawing bitmap get the same dab.
void sprayDab(QImage& image, QPoint centre, int size, QColor colour, uint32_t seed);

} // namespace kvp
