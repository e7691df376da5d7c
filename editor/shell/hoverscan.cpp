/*
 * Finds the drawing's points near the mouse, one timer tick at a time, and tells the caller
 * through HoverTick what to show. A tick starts a new scan when Tag is 0, refreshes the candidate
 * list if the view or point list changed, and passes the points to visit, which collects label
 * lines and entries. Auto-snapping ends the tick at the first hit; otherwise the scan runs to its
 * end and asks for the timer to stop. The point pointers kept between ticks belong to the drawing,
 * and clear() forgets them.
 */
#include "editor/shell/hoverscan.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/viewtransform.h"

#include <QRect>

namespace kvp {

namespace {

bool restingOrRecordEdit(int state) {
    return state == 100 || state == 9999;
}

bool snapCode(const punkttype& p) {
    // The index is checked first, so a point with no valid row in the code table simply does not
    // snap.
    if (p.codeTableIdx < 0 || p.codeTableIdx >= codeTableRows) return false;
    return suite().codeTable[std::size_t(p.codeTableIdx)].snapActive == 1;
}

// "[number] [code] [first , second , height]" in the user's axis order.
QString snapReadout(const punkttype& p) {
    // Works on copies, since toUserAxes changes its arguments; the point itself stays as it is.
    double a = p.xp, b = p.yp;
    toUserAxes(a, b);
    return QStringLiteral("[") + p.pktnr.trimmed() + QStringLiteral("] [") + p.pkode.trimmed() +
           QStringLiteral("] [") + FormatCoord(b).trimmed() + QStringLiteral(" , ") +
           FormatCoord(a).trimmed() + QStringLiteral(" , ") + FormatReal12(p.zp).trimmed() +
           QStringLiteral("]");
}

} // namespace

void HoverScan::clear() {
    Tag = 0;
    labelText.clear();
    entries.clear();
    autoSnapPoint = nullptr;
    scanPosition = 0;
    listed = 0;
    candidates.clear();
    candidatesValid = false;
}

bool HoverScan::CandidateKey::operator==(const CandidateKey& o) const {
    return head == o.head && tail == o.tail && count == o.count && view.xmin == o.view.xmin &&
           view.ymin == o.view.ymin && view.xmax == o.view.xmax && view.ymax == o.view.ymax &&
           view.rot == o.view.rot && viewIdx == o.viewIdx && width == o.width && height == o.height &&
           origin == o.origin && useBlocks == o.useBlocks && viewBlock == o.viewBlock &&
           tolerance == o.tolerance;
}

void HoverScan::makeCandidates(const DrawingState& d, const HoverContext& c, const CandidateKey& key) {
    candidates.clear();
    const int t = key.tolerance;
    // Widens the canvas by the tolerance, as a mouse at the edge can still hit a point just
    // outside. With a width of 800 and a tolerance of 4 the columns -4 to 804 are kept, while a
    // mouse at 799 reaches 803.
    const QRect reach(-t, -t, int(d.canvasWidth) + 2 * t + 1, int(d.canvasHeight) + 2 * t + 1);
    // The scan reads the points (peek: every tick would count as a change of the list).
    for (punkttype* p = d.pointHead.peek(); p; p = p->next) {
        if (c.useBlocks && !cellsMatch(p->bloknr, c.viewBlock)) continue;
        if (!p->vis || !p->scaleOK) continue;
        if (reach.contains(worldToScreen(d, p->xp, p->yp))) candidates.push_back(p);
    }
    candidateKey = key;
    candidatesValid = true;
}

HoverTick HoverScan::tick(const DrawingState& d, const HoverContext& c) {
    HoverTick t;
    // Zoom window, pan and zoom out track the mouse themselves.
    if ((c.state == 1 && c.subState == 1) || (c.state == 4 && c.subState == 1) || c.state == 933) {
        // Leaves before Tag and the collected label are touched, so these states neither start nor
        // disturb a scan.
        t.stopTimer = true;
        return t;
    }
    if (Tag == 0) {
        scanPosition = 0;
        t.newScan = true;
        t.scaleTextToPanel1 = c.state == 100;
        labelText.clear();
        entries.clear();
        listed = 0;
        if (restingOrRecordEdit(c.state))
            t.popup = CanvasPopup::Rest;
        else if (c.state == 778 || c.state == 901)
            t.popup = CanvasPopup::None;
    }
    const int tol = d.pickTolerance;
    const bool onCanvas =
        c.mouseX >= 0 && c.mouseY >= 0 && c.mouseX < d.canvasWidth && c.mouseY < d.canvasHeight;
    if (onCanvas) {
        CandidateKey key{
            d.pointHead.peek(), d.pointTail.peek(), d.pointCount, currentView(d), d.viewIdx, d.canvasWidth,
            d.canvasHeight, d.canvasOrigin, c.useBlocks,  c.viewBlock,    tol};
        // The mouse position is not part of the key, so moving the pointer alone reuses the list
        // and spares a walk through the whole drawing.
        if (!candidatesValid || !(key == candidateKey)) makeCandidates(d, c, key);
    }
    const bool hoverPopup = restingOrRecordEdit(c.state) || c.state == 778 || c.state == 901;
    const bool autoSnapping = c.autoSnap && (c.state == 2 || c.state == 201);
    // One point of the scan; false when the tick ends at it.
    const auto visit = [&](punkttype* p) {
        // These tests are repeated because the key says nothing of a point's own block or
        // visibility, and the off-canvas walk below has not filtered at all.
        if (c.useBlocks && !cellsMatch(p->bloknr, c.viewBlock)) return true;
        if (!p->vis || !p->scaleOK) return true;
        const QPoint s = worldToScreen(d, p->xp, p->yp);
        if (!PointInBox(s.x(), s.y(), c.mouseX - tol, c.mouseY - tol, c.mouseX + tol, c.mouseY + tol))
            return true;
        t.found = true;
        // Places the label 15 pixels right of the point and 10 above it. With several hits the
        // last one decides the place.
        t.labelTopLeft = QPoint(s.x() + 15, c.canvasTop + s.y() - 10);
        const QString line = p->pktnr.trimmed() + u',' + p->pkode.trimmed();
        if (listed == 0) {
            labelText = line;
            entries.assign(1, p);
            listed = 1;
        } else if (listed < hoverListMax) {
            labelText += QStringLiteral("\n\r") + line;
            entries.push_back(p);
            ++listed;
        } else if (listed == hoverListMax) {
            // The closing line is added once: listed then passes hoverListMax and no branch
            // matches further hits. It gets no entry, so labelText can hold one line more than
            // entries.
            labelText += QStringLiteral("\n\r") + hoverMoreLine;
            ++listed;
        }
        t.showLabel = c.autoLabel;
        if (hoverPopup) t.popup = CanvasPopup::Hover;
        Tag = 1;
        if (restingOrRecordEdit(c.state)) t.cursorSlot = 20;
        // Comes after the line above so that 21 replaces 20 in state 9999; state 100 keeps 20.
        if (snapCode(*p) && c.snapToPoints && c.state != 100) t.cursorSlot = 21;
        t.snapCursorShown = true;
        if (!autoSnapping) return true;
        t.panel2 = snapReadout(*p);
        autoSnapPoint = p;
        t.movePointerTo = s + QPoint(1, 1);
        // Makes the next tick begin a new scan. The timer is not asked to stop on this path.
        Tag = 0;
        return false;
    };
    // The candidates cover only what a mouse on the canvas can reach, so for a mouse outside it
    // the whole list is walked. Both walks follow the order of the drawing's list.
    if (onCanvas) {
        for (std::size_t i = scanPosition; i < candidates.size(); ++i)
            if (!visit(candidates[i])) {
                scanPosition = i + 1;
                return t;
            }
    } else {
        std::size_t i = 0;
        for (punkttype* p = d.pointHead.peek(); p; p = p->next, ++i)
            if (i >= scanPosition && !visit(p)) {
                scanPosition = i + 1;
                return t;
            }
    }
    // Tag is still 0 only when nothing was hit, so the earlier snap point is dropped then and kept
    // otherwise.
    if (Tag == 0) autoSnapPoint = nullptr;
    Tag = 0;
    scanPosition = 0;
    t.stopTimer = true;
    return t;
}

} // namespace kvp
