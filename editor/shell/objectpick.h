#pragma once
// The pick of almost every map command: the point under a click (select_point) or the line,
// area or curve piece under it (select_line), each candidate offered in the accept-point
// dialog until one is accepted or the user ends the pick. While a candidate of a line object
// is offered, the object is copied into the pick buffer (the auxiliary point list) and marked.
//
// Objects are counted as the redraw counts them: over the points that are visible and shown at
// this scale, a point whose predecessor has geometry digit 0, 8 or 9 starts a new object; the
// number of the object of the last candidate is d.objectCounter. Clicks are canvas pixels, map
// positions internal axes (metres); the pick box is the square of half side d.pickTolerance
// around the click, its edge outside.
#include "editor/procedures/drawingstate.h"

#include <QPoint>
#include <QPointF>
#include <QString>

namespace kvp {

// What the picks ask of the window around them.
class PickHost {
  public:
    virtual ~PickHost() = default;
    enum class Answer { Accepted, Refused, Cancelled };
    // The accept-point dialog for p (its screen position at); Cancelled: the user ended the pick.
    virtual Answer acceptPoint(const punkttype& p, const QString& header, const QString& supplement, QPoint at) = 0;
    // The marker on the point offered, shown and hidden.
    virtual void showMarker(QPoint at) { (void)at; }
    virtual void hideMarker() {}
    // The pick buffer drawn over in the highlight colour, or that mark taken away again.
    virtual void markPickBuffer(bool highlighted) { (void)highlighted; }
};

// A symbol point's pick half-size in pixels: Round(Round(size x 100) x 0.005 x pixels per metre).
int symbolPickHalfSize(double symbolSize, double pixelsPerMetre);

class ObjectPicker {
  public:
    // The user ended the last pick in the accept dialog.
    bool pickCancelled = false;
    // The last line pick hit an area's closing segment (from its 8 back to its first point).
    bool closingSegmentPicked = false;
    // The click of the last accepted point pick.
    QPoint pickedPosition;

    // The point under click: a point whose screen position lies in the pick box, or a single
    // point whose symbol covers the click; single points count only with allowSingle.
    // Candidates are offered in list order with "Løbenr " and their running number among the
    // visible points; null when none is accepted. An accepted point of a line object leaves
    // that object in the pick buffer.
    punkttype* select_point(DrawingState& d, QPoint click, bool allowSingle, PickHost& host);

    // The line piece under the click: a straight segment (from a point with digit 1), an
    // area's closing segment, and with strokeCurves the arcs and splines stroked. Gives the
    // piece's end point (null when none is accepted) and the foot of the perpendicular from the
    // click in x, y (map position of the click in, the position on the line out), with the
    // height interpolated along a straight segment whose ends both have one (else undefReal).
    // While commandRunning the offered object is neither copied nor marked.
    punkttype* select_line(DrawingState& d, QPoint click, double& x, double& y, double& z, bool strokeCurves,
                           bool commandRunning, PickHost& host);

    // Forgets every reference into the drawing's lists (they were replaced): the pick buffer,
    // the picked object and the flags of the last pick.
    void clear(DrawingState& d);
};

// --- The selection picks of the map -----------------------------------------------------------

// What a click of the object selection found.
enum class ObjectPickResult { Found, NotFound, Cancelled };

// Object selection: the point under the click (single points too), else the line piece with
// curves stroked; a found object's points are selected (selectPickedObject).
ObjectPickResult selectObjectAt(DrawingState& d, ObjectPicker& picker, QPoint click, PickHost& host);

// What a click of the point (de)selection found; mark: the screen position to mark (only for a
// record that became selected).
struct PointPickResult {
    punkttype* point = nullptr;
    txt_type* text = nullptr;
    bool changed = false;
    QPoint mark;
};

// Selects (select) or deselects the point under the click (single points too), or when there
// is none the text under it; selCount follows each record whose flag changes.
PointPickResult selectPointAt(DrawingState& d, ObjectPicker& picker, QPoint click, bool select, PickHost& host);

// An entry of the hover list in a selection state: with wholeObject the points of the object
// that holds p are selected, else p itself. Nothing for a point that is no longer in the
// drawing's list. Gives whether a record became selected.
bool selectListedPoint(DrawingState& d, const punkttype* p, bool wholeObject);

// The base code of the object under the click (point pick, then line pick with curves
// stroked), or of the text under it; empty when nothing was found or the pick was ended.
QString baseCodeAt(DrawingState& d, ObjectPicker& picker, QPoint click, PickHost& host);

} // namespace kvp
