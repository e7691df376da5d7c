#pragma once
// Terrain commands over the drawing: triangles cut from the open terrain grid in a window,
// coded points projected onto the selected triangles (or by inverse distance), and the
// footprints of the files of a terrain or picture list (dtm.par, pict.par).
//
// Positions are internal axes (x = xp westward, y = yp northward, metres).
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/picturelist.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace kvp {

// Two triangles (digits 1, 1, 1, 8, activeCode) for every cell of side `cell` of the open
// terrain grid between the corners lower and upper, with the grid's heights at the nodes
// (undefReal where the grid has none). Node (i, j) lies at (−(originX + i·cell),
// OriginY + j·cell). Nothing is made without an open grid, for a cell that is not positive or
// when a corner lies outside the grid. A command (undo copy before the first change). Gives
// the number of triangles made.
int trianglesFromTerrainGrid(DrawingState& d, QPointF lower, QPointF upper, double cell);

// Copies, appended at the end of the list, of every point whose base code equals code (blanks
// removed) and whose geometry digit is 0, 1, 8 or 9: same position, code newCode with the
// source's digit, the projected height. With idwRadius the inverse-distance height of the
// points within that distance (the source code's points left out); otherwise getZAt (open grid
// or the selected triangles), and a source of digit 1 has its segment to the next point laid
// onto the selected triangles: a point "----------" (newCode, digit 1) at each crossing with a
// triangle edge, nearest first, with the height along the edge. A point where no height is
// found keeps its own. Heights are all found before the first copy is made. A command (undo
// copy before the first change). Gives the number of copies made.
int projectCodedPoints(DrawingState& d, const QString& code, const QString& newCode,
                       std::optional<double> idwRadius);

// The footprint of one list line "<name>,<south>,<west>,<north>,<east>" (eastings and
// northings): a closed rectangle at the active height (digits 1, 1, 1, 1, 9) and at its centre
// a text with the file name without folder (size round(5·|north − south|), rotation 180,
// justification 7), both of the given code. False, nothing made, for a line without four
// numbers after the name.
bool addBitmapFootprint(DrawingState& d, const QString& line, const QString& code);

// The footprints of every line of the list file in the given code, under one undo copy labelled
// d.commandName; extents recomputed. A missing file shows "DHM parameterfil findes ikke." and
// gives -1; otherwise the number of footprints made.
int gridfilPlacering2(DrawingState& d, const QString& listFile, const QString& code);

// The outline of a grid file from its header: a closed rectangle of the active code at the
// active height (digits 1, 1, 1, 1, 9) over x −xll … −xll − columns·cell, y yll … yll + rows·cell,
// and at its middle a text with the file name without folder (size 5000, rotation 180,
// justification 7, no height). False, nothing made, for a header that was not read.
bool addGridFileFootprint(DrawingState& d, const QString& fileName, const RasterHeader& header);

// The quadric mesh reduction for simplifyTriangles. It works on single-precision vertices, so
// the mesh is moved to its centre first: map coordinates keep their millimetres.
MeshReducer quadricMeshReducer();

} // namespace kvp
