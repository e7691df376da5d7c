#pragma once
// An SVG file rendered into a bitmap, at a given size or at its own size times a factor the
// user is asked for.
#include <QImage>
#include <QString>

namespace kvp {

// Renders the SVG file into bitmap (32-bit with alpha, transparent where the drawing leaves
// it). With width and height both above 0 the bitmap has that size. Otherwise the SVG's own
// size w x h is shown in the question "Indtast skaleringsfaktor for SVG (<w>,<h>)" (default 1)
// and the bitmap gets round(w f) columns and round(h f) rows ("Height <rows>", "Width
// <columns>" are logged). False only when the question was cancelled; the bitmap then has
// the size of factor 1. A file that is not SVG gives a null bitmap (and true).
bool loadSVG(const QString& file, int width, int height, QImage& bitmap);

} // namespace kvp
