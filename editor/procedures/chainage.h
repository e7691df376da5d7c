#pragma once
// One object of the drawing as a run of coordinates (objPoints), and chainage marks along it
// (stationMarks): labels at regular chainage intervals that follow straight segments, spline
// segments and circular arcs, for the renderer and the text and stroking commands.
//
// A segment from objPoints[i] to objPoints[i + 1] is straight when point i has geometry digit
// 1 (or any digit other than 2 and 3), a spline piece with digit 2, and a circular arc through
// points i, i + 1 and i + 2 when points i and i + 1 both have digit 3 (a full circle when
// point i + 2 has digit 8). Positions are internal axes (metres); rotations of the marks are
// tenths of a degree, 0..3599; a label's text is its chainage in the nine-wide distance
// format, trimmed ("10.000"), a segment end is marked "#".
#include "editor/procedures/drawingstate.h"

#include <QString>

#include <cstdint>

namespace kvp {

// The label kind of a chainage label.
inline constexpr int32_t chainageLabelKind = 1;

// Fills objPoints with xp, yp, zp and gkod of the points of object objectCounter (counted
// over the points shown at this scale).
void collectObjectPoints(DrawingState& d);

// Appends a mark; nothing once stationMarks holds its 125000 marks. With zFromTerrain the
// height becomes the terrain height at the position where there is one.
void addStationMark(DrawingState& d, const QString& text, int32_t rotation, int32_t kind, double x, double y,
                    double z);

// Computes the chainage marks of the object in objPoints every interval metres (lengths in
// space with use3D): stationMarks is emptied first; splines are sampled in steps of at most
// length/pieces (and at most the interval). Nothing for fewer than two points or an interval
// that is not positive.
void chainageMarks(DrawingState& d, int pieces, bool use3D, double interval);

} // namespace kvp
