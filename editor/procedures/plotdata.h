#pragma once
// The plot data file: the drawing's visible texts and points as catalogue-style lines for the
// outside plot program, which reads it beside its parameter file. Written in Windows-1252 with
// CR LF, replaced whole.
//
//   texts:  "10 " code (right-aligned, 10) " " first and second coordinate (12 each, the
//           catalogue's coordinate decimals) " " angle (3, no decimals) " " size (5) " "
//           justification (2) " " the text without trailing blanks
//   points: " 6 " number (left-aligned, 12) " " code (left-aligned, 10) " " first coordinate
//           "  " second coordinate "  " height (12 each, the height decimals; a height of
//           -999 or less, missing ones included, is twelve dashes) " " origin (left, 10)
// Coordinates come in the project's axis order: "NE" northing then easting, "EN" easting then
// northing, any other order yp then xp. Wider values are written whole. An orthogonal point
// goes at its computed position with number "-", or is left out when it has none.
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

namespace kvp {

// The name of the file in the project folder.
inline const QString plotDataFileName = QStringLiteral("kvpplot.par");

// Which records go into the file.
inline constexpr int plotAllVisible = 1;      // every visible text and point
inline constexpr int plotSelectedVisible = 2; // only the visible selected ones

// The lines of the file: the texts, then the points.
QStringList plotDataLines(const DrawingState& d, int plotScope);
// Replaces fileName with plotDataLines; a failure shows "Fejl ved filen: <name>" in the error
// window and gives false (an older file then stays as it was).
bool writePlotData(const DrawingState& d, const QString& fileName, int plotScope);

} // namespace kvp
