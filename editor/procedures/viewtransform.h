#pragma once
// The view of the drawing: world-to-screen and screen-to-world transforms of the current
// view, fitting the view to the data, the working extents, the spatial cell index, and the
// conversion between the internal axes and the user's coordinate order.
//
// World positions are internal axes (xp westward, yp northward, metres); screen positions are
// pixels, the column growing to the right and the row downwards. A view's rotation (degrees)
// is applied only when it is above the suite's tolerance 1e-6; a negative rotation is not
// applied. Rounding to pixels is to the nearest integer, halves to even.
#include "editor/procedures/drawingstate.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <cstdint>

namespace kvp {

// --- View and transforms ---------------------------------------------------------------------

// viewCos, viewSin, the centre and scaleX, scaleY from the current view; nothing when a side
// of the view is under 0.01.
void setupViewTransform(DrawingState& d);
// World (x, y) to screen (column, row) with the rotation and canvasOrigin, each limited to
// -32768..32767 before rounding.
QPoint worldToScreen(const DrawingState& d, double x, double y);
// The same without the limit.
QPoint worldToScreenXY(const DrawingState& d, double x, double y);
// Screen (column, row) to world, without the origin offset.
QPointF screenToWorld(const DrawingState& d, int32_t column, int32_t row);
// screenToWorld, then, when snapToGrid is "J", both coordinates rounded to multiples of a
// tenth of crossInterval.
QPointF screenToWorldSnap(const DrawingState& d, int32_t column, int32_t row);
// A length times devPixPerUnitX (devPixPerUnitY), rounded.
int32_t toPixelsX(const DrawingState& d, double length);
int32_t toPixelsY(const DrawingState& d, double length);
// Makes the current view a square of side 1.02 times its longer side (a side under 0.0001
// counts as 10), one percent beyond each corner, and computes scaleX, scaleY.
void computeViewScale(DrawingState& d);
// Fits the current view to the data (only the selected points and texts with the flag; the
// used picture slots always): rememberPreviousView, extents of the data, the default box when
// nothing was taken in, storeCurrentView, computeViewScale, checkGridVisibility.
void computeExtents(DrawingState& d, bool selectedOnly);
// The working extents into the current view entry, rotation 0.
void storeCurrentView(DrawingState& d);
// The current view's corners into entry 6; clears backTaken.
void rememberPreviousView(DrawingState& d);
void saveViewTable(DrawingState& d);
void restoreViewTable(DrawingState& d);
// Clears crossVisible when crossInterval exceeds the current view's width or height, and
// sets the menu check mark to crossVisible.
void checkGridVisibility(DrawingState& d);
// Centres the current view on (x, y), keeping its size.
void centreViewOn(DrawingState& d, double x, double y);

// Key codes and shift-state bits of panViewByKey (as the platform's keyboard reports them).
inline constexpr uint16_t keyLeft = 37, keyUp = 38, keyRight = 39, keyDown = 40;
inline constexpr uint16_t keyPad2 = 98, keyPad4 = 100, keyPad6 = 102, keyPad8 = 104;
inline constexpr uint16_t shiftShift = 1, shiftAlt = 2, shiftCtrl = 4;
// Moves the current view by half its size (a twentieth with Ctrl alone) for the arrow and
// numeric-pad keys; any other modifier state or key moves nothing.
void panViewByKey(DrawingState& d, uint16_t key, uint16_t shiftState);

// The pan by dragging the map: the grab and release pixels are converted with grid snap, the
// window is remembered as the previous one, and its four corners move by (grab - release) in
// map units, so that what lay under the grab point comes to lie under the release point.
// Gives false, nothing changed, when the two pixels are the same.
bool panViewByDrag(DrawingState& d, QPoint grab, QPoint release);

// --- Extents ---------------------------------------------------------------------------------
// resetExtents and extendExtents are CatalogueLists' (d.resetExtents(), d.extendExtents()).

// The default box: second axis 0..110, first axis -110..0 under axis order "NE", else 0..110;
// heights unchanged.
void clearExtents(DrawingState& d);
// The spatial cell box from the extents: 1.2 times the extent, from 12 % below the minimum.
void computeCellBox(DrawingState& d);
// The four-digit quadtree cell (digits 1..4) of (x, y) in the cell box, or 0 while the box is
// under 0.01 in either direction. Note the argument order (y, x).
int32_t spatialCellIndex(const DrawingState& d, double y, double x);
// The cell that holds both cells: their shared leading digits followed by zeros, 0 when they
// differ in the thousands.
int32_t commonCell(int32_t a, int32_t b);
// True when either cell is 0, both are equal, or one is a coarser cell that holds the other.
bool cellsMatch(int32_t a, int32_t b);

struct Extents {
    double xmin = emptyExtentMin, ymin = emptyExtentMin, zmin = emptyExtentMin;
    double xmax = emptyExtentMax, ymax = emptyExtentMax, zmax = emptyExtentMax;
};
// Extents of the texts and points that are not deleted (heights of points with a height).
Extents getDataExtents(const DrawingState& d);
// Extents of the selected texts and the selected points that are not orthogonal points; the
// height range takes every selected point's zp as stored. found: anything is selected.
Extents getSelectedExtents(const DrawingState& d, bool& found);
// Height range of the points (deleted ones too) with x1 <= xp <= x2, y1 <= yp <= y2 and a
// height; found is false when there is none.
void getHeightRangeInBox(const DrawingState& d, double x1, double y1, double x2, double y2, double& zmin,
                         double& zmax, bool& found);

// --- Coordinates for the user ----------------------------------------------------------------

// Internal order to the user's (axis order of suite()): called with (xp, yp); afterwards b is
// the user's first coordinate and a the second. Nothing changes when either is undefined.
void toUserAxes(double& a, double& b);
// The inverse: called with (the user's second, the user's first), gives (xp, yp). Undefined
// values are not negated.
void fromUserAxes(double& a, double& b);
// Eleven dashes for an undefined value; kind 1 the catalogue coordinate format, trimmed;
// kind 2 the same after negating under "EN" and "NE"; kind 3 the twelve-wide height format,
// trimmed.
QString formatCoordinate(int kind, double value);
// True under the axis orders "NE" and "EN", where the internal first axis is the negated
// easting.
bool negatedEasting();
// A real read with the field reader (undefReal when it fails); for kind 2 negated under "EN"
// and "NE".
double parseCoordinate(const QString& text, int kind);

} // namespace kvp
