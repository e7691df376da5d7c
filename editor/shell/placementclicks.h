#pragma once
// The map clicks of the text and placement commands: the position a click gives (on the grid
// when grid snapping is on, then snapped to a point or a line as the snap switches say), and
// the click of the curve text (state 947), which picks a curve, strokes it at the letter
// spacing and puts one character on each vertex from the one nearest the click.
#include "editor/procedures/drawingstate.h"
#include "editor/shell/objectpick.h"

#include <QPoint>

namespace kvp {

struct ClickedPosition {
    double x = 0, y = 0, z = undefReal; // internal axes, metres
    bool snapped = false;
};
// The click at canvas pixel (column, row); the height is the active height, or with
// snapHeight the height snapped to when the snap found one.
ClickedPosition clickedPosition(DrawingState& d, int column, int row, bool snapHeight);

enum class CurveTextOutcome {
    NotFound,  // no curve under the click: "Objekt ikke fundet !" (not after an ended pick)
    Cancelled, // the spacing or the text was not given ("Brugerafbrydelse" for the text)
    Placed,    // every character placed
    Cut,       // the curve ended first: "Teksten er afskåret"
};
// A point of a curve under the click (accepted), else a line, arc or spline piece; the curve
// stroked every "Bogstav afstand" (default the text size x 0.008); the text asked ("Indtast
// tekst", default the index of the vertex nearest the click); on OK activeGroup (curGrp)
// becomes group and the characters are placed in it from that vertex on.
CurveTextOutcome curveTextAt(DrawingState& d, ObjectPicker& picker, QPoint click, PickHost& host, int32_t group);

} // namespace kvp
