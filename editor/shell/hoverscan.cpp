#include "editor/shell/hoverscan.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/viewtransform.h"

namespace kvp {

namespace {

bool restingOrRecordEdit(int state) {
    return state == 100 || state == 9999;
}

bool snapCode(const punkttype& p) {
    if (p.codeTableIdx < 0 || p.codeTableIdx >= codeTableRows) return false;
    return suite().codeTable[std::size_t(p.codeTableIdx)].snapActive == 1;
}

// "[number] [code] [first , second , height]" in the user's axis order.
QString snapReadout(const punkttype& p) {
    double a = p.xp, b = p.yp;
    toUserAxes(a, b);
    return QStringLiteral("[") + p.pktnr.trimmed() + QStringLiteral("] [") + p.pkode.trimmed() +
           QStringLiteral("] [") + FormatCoord(b).trimmed() + QStringLiteral(" , ") + FormatCoord(a).trimmed() +
           QStringLiteral(" , ") + FormatReal12(p.zp).trimmed() + QStringLiteral("]");
}

} // namespace

void HoverScan::clear() {
    Tag = 0;
    labelText.clear();
    entries.clear();
    autoSnapPoint = nullptr;
    scanPosition = nullptr;
    listed = 0;
}

HoverTick HoverScan::tick(const DrawingState& d, const HoverContext& c) {
    HoverTick t;
    // Zoom window, pan and zoom out track the mouse themselves.
    if ((c.state == 1 && c.subState == 1) || (c.state == 4 && c.subState == 1) || c.state == 933) {
        t.stopTimer = true;
        return t;
    }
    if (Tag == 0) {
        scanPosition = d.pointHead;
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
    const bool hoverPopup = restingOrRecordEdit(c.state) || c.state == 778 || c.state == 901;
    const bool autoSnapping = c.autoSnap && (c.state == 2 || c.state == 201);
    for (punkttype* p = scanPosition; p; p = p->next) {
        if (c.useBlocks && !cellsMatch(p->bloknr, c.viewBlock)) continue;
        if (!p->vis || !p->scaleOK) continue;
        const QPoint s = worldToScreen(d, p->xp, p->yp);
        if (!PointInBox(s.x(), s.y(), c.mouseX - tol, c.mouseY - tol, c.mouseX + tol, c.mouseY + tol)) continue;
        t.found = true;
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
            labelText += QStringLiteral("\n\r") + hoverMoreLine;
            ++listed;
        }
        t.showLabel = c.autoLabel;
        if (hoverPopup) t.popup = CanvasPopup::Hover;
        Tag = 1;
        if (restingOrRecordEdit(c.state)) t.cursorSlot = 20;
        if (snapCode(*p) && c.snapToPoints && c.state != 100) t.cursorSlot = 21;
        t.snapCursorShown = true;
        if (autoSnapping) {
            t.panel2 = snapReadout(*p);
            autoSnapPoint = p;
            scanPosition = p->next;
            t.movePointerTo = s + QPoint(1, 1);
            Tag = 0;
            return t;
        }
    }
    if (Tag == 0) autoSnapPoint = nullptr;
    Tag = 0;
    scanPosition = nullptr;
    t.stopTimer = true;
    return t;
}

} // namespace kvp
