/*
 * Turns clicks on the map into drawing positions and writes text along a clicked curve.
 * curveTextAt picks the curve, marks it at the chosen spacing, finds the mark nearest the click
 * and places the text from there, with the DrawingState passed through every step.
 */
#include "editor/shell/placementclicks.h"

#include "editor/procedures/chainage.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/search.h"
#include "editor/procedures/textplacement.h"
#include "editor/procedures/viewtransform.h"

namespace kvp {

ClickedPosition clickedPosition(DrawingState& d, int column, int row, bool snapHeight) {
    const QPointF at = screenToWorldSnap(d, column, row);
    const SnapResult snapped = snapPosition(d, column, row, at.x(), at.y());
    ClickedPosition r;
    r.snapped = snapped.found;
    r.x = snapped.found ? snapped.x : at.x();
    r.y = snapped.found ? snapped.y : at.y();
    // A snap to something without a height falls back to the active height.
    r.z = snapped.found && snapHeight && !IsUndef(snapped.z) ? snapped.z : d.activeHeight;
    return r;
}

CurveTextOutcome curveTextAt(DrawingState& d, ObjectPicker& picker, QPoint click, PickHost& host, int32_t group) {
    const QPointF at = screenToWorld(d, click.x(), click.y());
    punkttype* found = picker.select_point(d, click, false, host);
    // A line is tried only when no point was found and the user did not end the pick.
    if (!found && !picker.pickCancelled) {
        // select_line gets copies, so the click position in at is still there for
        // nearestStationMark.
        double x = at.x(), y = at.y(), z = undefReal;
        found = picker.select_line(d, click, x, y, z, true, false, host);
    }
    if (!found) {
        if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
        return CurveTextOutcome::NotFound;
    }
    collectObjectPoints(d);
    std::optional<double> spacing;
    // A spacing of nothing would give no vertices to write on: it is asked again.
    do {
        // A text size of 500 suggests a spacing of 4.
        spacing = inputReal(QStringLiteral("Bogstav afstand"), d.curTextSize * 0.008, 12, 3);
        if (!spacing) return CurveTextOutcome::Cancelled;
    } while (!(*spacing > 0));
    chainageMarks(d, 1, false, *spacing);
    const int nearest = nearestStationMark(d, at.x(), at.y());
    const std::optional<QString> text =
        dialogServices().InputText(QString::number(nearest), QStringLiteral("Indtast tekst"));
    if (!text) {
        dialogServices().ShowError(QStringLiteral("Brugerafbrydelse"));
        return CurveTextOutcome::Cancelled;
    }
    // Set only once the text is given, so cancelling leaves the active group alone.
    d.curGrp = group;
    const CurveTextResult placed = placeTextAlongMarks(d, *text, nearest, group);
    return placed.cut ? CurveTextOutcome::Cut : CurveTextOutcome::Placed;
}

} // namespace kvp
