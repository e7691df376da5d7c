#pragma once
// The 21 cursors of the map canvas, drawn by our own code: black strokes with a white outline,
// so that they show on any map. Slots are the command machine's cursor numbers.
#include <QCursor>

namespace kvp {

enum class CanvasCursorSlot : int {
    RECENTRE = 1, // pan / recentre: four arrows
    XHAIR1,       // crosshair
    PNTCIRC,      // point pick (rest state): cross in a circle
    ZOOMIN,       // magnifier with +
    ZOOMOUT,      // magnifier with -
    SELECT,       // crosshair with the pick box
    WIND,         // cross with a window frame
    TEXT,         // I-beam
    MEASURE,      // cross with a ruler
    DRAW,         // pencil
    DRAWTEXT,     // cross with a T
    DRAWPOLY,     // cross with an area
    DRAWARC,      // cross with an arc
    DRAWSPLINE,   // cross with a curve
    DRAWLINESTR,  // cross with a line string
    DRAWCIRC,     // cross with a circle
    DRAWRECT,     // cross with a rectangle
    DRAWPOINT,    // cross with a point
    DRAWLINE,     // cross with a line
    PNTRED,       // cross with a point being moved
    SNAPRED,      // crosshair with the snap diamond
};
inline constexpr int canvasCursorCount = 21;

// The cursor of slot 1..21 (32 x 32 pixels, the hot spot where the cursor points); any other
// slot gives the system's cross cursor. Built on first use (a GUI application must exist),
// then shared; main thread only.
QCursor canvasCursor(int slot);
inline QCursor canvasCursor(CanvasCursorSlot slot) {
    return canvasCursor(static_cast<int>(slot));
}

} // namespace kvp
