/*
 * Turns the new-text defaults in curText into a text of the drawing, at typed coordinates or at a
 * clicked position. Both ways settle the position in curText first and then share one helper that
 * makes the insertion a single DrawingChange.
 */
#include "editor/shell/newtextplacement.h"

#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"

namespace kvp {

namespace {

txt_type* createText(DrawingState& d) {
    DrawingChange change(d, newTextFunction);
    // Must come before newText, since the undo copy has to hold the drawing without the new text.
    change.aboutToChange();
    txt_type* t = newText(d);
    if (d.blockNumbering) d.cellsOutdated = true;
    change.finish();
    return t;
}

} // namespace

void prepareNewTextDefaults(DrawingState& d) {
    txt_type& t = d.curText;
    t.txt = QStringLiteral(" ");
    t.pkode = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
    t.xp = t.yp = t.zp = undefReal;
    t.size = d.curTextSize;
    t.rot = d.curTextRot;
    t.just = d.curTextJust;
}

txt_type* placeTypedText(DrawingState& d) {
    if (IsUndef(d.curText.xp) || IsUndef(d.curText.yp)) return nullptr;
    return createText(d);
}

ClickedText placeTextAtClick(DrawingState& d, int column, int row) {
    const QPointF at = screenToWorldSnap(d, column, row);
    d.snapLineAngleMode = true;
    const SnapResult snapped = snapPosition(d, column, row, at.x(), at.y());
    d.snapLineAngleMode = false;
    txt_type& t = d.curText;
    t.xp = snapped.found ? snapped.x : at.x();
    t.yp = snapped.found ? snapped.y : at.y();
    t.zp = d.activeHeight;
    if (snapped.found && d.snapAngle) t.rot = d.snapLineAngle;
    // Cleared after use, so that a ticked angle from this click does not turn the text of the next
    // one.
    d.snapAngle = false;
    return {createText(d), snapped.found};
}

} // namespace kvp
