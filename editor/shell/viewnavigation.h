#pragma once
// The arithmetic of the view commands: zoom by two about a position, zoom by a factor about
// the window's centre, centring, a window from a dragged rectangle or from a typed centre and
// size, a typed scale, the one-step previous and next window, and turning the view.
//
// Positions are the drawing's internal axes (metres; x the first coordinate, running across
// the canvas, y the second, running up it). Every function works on the current view entry of
// the drawing state; those that change the window first remember it as the previous one
// (rememberPreviousView), unless said otherwise. The redraw later makes the window square and
// maps that square onto the canvas's top-left square of side min(width, height) pixels
// (see Renderer::plotpunkter), which the placing functions take into account.
#include "editor/procedures/drawingstate.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>

namespace kvp {

// The window reaches this far (metres) in any corner: zooming by two is refused beyond it.
inline constexpr double zoomByTwoLimit = 1e8;
// A window zoomed by a factor must stay within this (metres).
inline constexpr double zoomFactorLimit = 10000000;
// Below this height (metres) a zoom by factor does not zoom in and a rectangle is too small,
// except in geographic coordinates.
inline constexpr double smallestWindow = 0.1;
// A release farther than this (pixels) from the press in both directions is a drag.
inline constexpr int dragThreshold = 10;

// The wheel's factors for zoomInOut: the window becomes 0.8 and 1.2 of its size.
inline constexpr double wheelInFactor = 0.4;
inline constexpr double wheelOutFactor = 0.6;

// True when the project's coordinates are geographic ("GEO"), where the size limits of
// zooming do not hold.
bool geographicCoordinates();

// Zoom in (in) or out by two about (px, py): the window becomes px ± w/4, py ± w/4 (in) or
// px ± w, py ± w (out), both axes from the window's width w. False, nothing changed, when
// the current window reaches beyond ±zoomByTwoLimit.
bool zoomByTwo(DrawingState& d, double px, double py, bool in);

// The window centred on (px, py): px ± h, py ± h with h half its width.
void centreWindowOn(DrawingState& d, double px, double py);

enum class ZoomResult { Done, TooSmall, OutOfRange };
// The window scaled about its centre to cx ± factor·w, cy ± factor·h (so 2·factor times its
// size). TooSmall, nothing changed ("Der kan ikke zoomes mere ind !"): outside geographic
// coordinates the window is under smallestWindow high and factor < 0.5. OutOfRange, nothing
// changed: the result would reach beyond ±zoomFactorLimit.
ZoomResult zoomInOut(DrawingState& d, double factor, bool geographic);

// A square window of side `side` placed so that (cx, cy) comes to the middle of a canvas of
// `canvas` pixels: the square spans the canvas's shorter side and is shifted along the longer
// one by (L/S - 1)·side/2. Does not remember the previous window.
void placeSquareWindow(DrawingState& d, double cx, double cy, double side, QSize canvas);

// The zoom window from a rectangle with corners a and b: a square whose side is the
// rectangle's extent along the canvas's shorter side, centred on the rectangle's centre in
// the canvas. False, nothing changed ("Udsnit kan ikke blive mindre!"), when outside
// geographic coordinates the corners' second coordinates differ by less than smallestWindow.
bool zoomToRectangle(DrawingState& d, QPointF a, QPointF b, QSize canvas, bool geographic);

// A release at `release` after a press at `press` (pixels) is a drag of the zoom window: more
// than dragThreshold pixels away both across and down.
bool isZoomDrag(QPoint press, QPoint release);

// A typed positive whole number (scale, window width or height, in pixels): surrounding
// blanks allowed. Nothing for text that is not a whole number, and for 0 or less.
std::optional<int> parsePositiveInteger(const QString& text);

// The window for the scale 1:denominator on a canvas of `canvas` pixels at pixelsPerCm:
// centred where it was, its half side the canvas's shorter side in metres at that scale, so
// that the redraw shows exactly that scale. Gives the half side (metres).
double zoomToScale(DrawingState& d, int denominator, int pixelsPerCm, QSize canvas);

// "Forrige vindue": once (while backTaken is clear) the current corners go to entry 7 and the
// corners of entry 6 come back; false when a step back is already shown. The rotation is not
// part of the copies.
bool previousWindow(DrawingState& d);
// "Næste Vindue": only after previousWindow; the current corners go to entry 6 and those of
// entry 7 come back.
bool nextWindow(DrawingState& d);

// Turns the view by `degrees`: the rotation is stored; when above 1e-6, both corners are
// turned about the window centre of the last transform set-up (viewCentreX, viewCentreY),
// viewCos and viewSin take the angle, and the corners are put in order again.
void turnView(DrawingState& d, double degrees);
// The view angle of the two-point turn: the direction from a to b minus π (in 0..2π), in
// degrees; nothing when both differences are under 1e-4.
std::optional<double> viewAngleOfTwoPoints(QPointF a, QPointF b);

} // namespace kvp
