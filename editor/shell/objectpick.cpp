/*
 * Finds the point, line or text under a click and lets a PickHost accept, refuse or cancel each
 * candidate. The point and line scans walk the shown points in list order and keep the number of
 * the current object in objectCounter, which the object selection uses straight after a pick. A
 * refusal lets the scan go on to the next candidate, so overlapping objects can be reached.
 * Cancelling and finding nothing both give null; only pickCancelled tells them apart, so callers
 * test it before trying anything else.
 */
#include "editor/shell/objectpick.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/chainage.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"

#include <cmath>
#include <cstdlib>

namespace kvp {

namespace {

bool shown(const punkttype& p) {
    return p.vis && p.scaleOK;
}

// The next shown point after one of these digits opens a new object: the digits 1, 1, 9, 0, 1, 8
// get the object numbers 1, 1, 1, 2, 3, 3.
bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}

bool lineDigit(int32_t digit) {
    switch (digit) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 8:
    case 9: return true;
    default: return false;
    }
}

bool inBox(QPoint s, QPoint click, int t) {
    return PointInBox(s.x(), s.y(), click.x() - t, click.y() - t, click.x() + t, click.y() + t);
}

const table_type* rowOf(const punkttype& p) {
    if (p.codeTableIdx < 0 || p.codeTableIdx >= codeTableRows) return nullptr;
    return &suite().codeTable[std::size_t(p.codeTableIdx)];
}

// A single point whose symbol covers the click.
bool symbolCovers(const DrawingState& d, const punkttype& p, QPoint s, QPoint click) {
    if (p.gkod != 0) return false;
    const table_type* row = rowOf(p);
    if (!row || row->symbType == 0) return false;
    const int h = symbolPickHalfSize(row->symbSize, d.scaleX);
    // The box lies around the symbol here and the click is tested against it, the reverse of the
    // ordinary point test. A symbol too small to reach one pixel never covers a click.
    return h > 0 && inBox(click, s, h);
}

// The foot of the perpendicular from (x, y) on a-b when it lies in the rectangle of a and b and
// its screen position in the pick box around the click.
bool footHit(const DrawingState& d, double ax, double ay, double bx, double by, double x, double y, QPoint click,
             double& fx, double& fy) {
    // Ends within 0.1 mm of each other on both axes give no direction to drop a perpendicular on.
    if (std::fabs(bx - ax) <= 1e-4 && std::fabs(by - ay) <= 1e-4) return false;
    FootOfPerpendicular(fx, fy, x, y, ax, ay, bx, by);
    // The foot is found on the endless line through a and b; this keeps only feet on the segment
    // itself.
    if (!PointInBoxTol(fx, fy, ax, ay, bx, by)) return false;
    const QPoint s = worldToScreen(d, fx, fy);
    const int t = d.pickTolerance;
    return std::abs(s.x() - click.x()) < t && std::abs(s.y() - click.y()) < t;
}

// Linear interpolation by distance from a: heights 10 and 14 over a length of 20 give 11 at 5 from
// a. One missing end height makes the result undefined.
double heightAlong(const punkttype& a, const punkttype& b, double x, double y) {
    if (IsUndef(a.zp) || IsUndef(b.zp)) return undefReal;
    const double len = std::hypot(b.xp - a.xp, b.yp - a.yp);
    if (len <= 0) return a.zp;
    return a.zp + (b.zp - a.zp) * std::hypot(x - a.xp, y - a.yp) / len;
}

// The stroked object objectCounter (arcs and splines with at least five intermediate points,
// a vertex every metre): a hit on one of its pieces.
bool strokedHit(DrawingState& d, double x, double y, QPoint click, double& fx, double& fy) {
    collectObjectPoints(d);
    chainageMarks(d, 5, false, 1.0);
    // Neighbouring marks form the pieces, so fewer than two marks give no hit.
    for (int i = 1; i < d.stationMarkCount; ++i) {
        const coord_type& a = d.stationMarks[std::size_t(i - 1)];
        const coord_type& b = d.stationMarks[std::size_t(i)];
        if (footHit(d, a.xp, a.yp, b.xp, b.yp, x, y, click, fx, fy)) return true;
    }
    return false;
}

} // namespace

// Half the symbol's size in pixels, with the size first rounded to hundredths: size 2.0 at 10
// pixels per metre gives 200 * 0.005 * 10 = 10.
int symbolPickHalfSize(double symbolSize, double pixelsPerMetre) {
    return int(std::lround(double(std::lround(symbolSize * 100)) * 0.005 * pixelsPerMetre));
}

// An accepted point of a line leaves the copy of its object in the pick buffer for the caller;
// after a refusal or a cancel the copy is dropped.
punkttype* ObjectPicker::select_point(DrawingState& d, QPoint click, bool allowSingle, PickHost& host) {
    pickCancelled = false;
    d.objectCounter = 0;
    // Acts as the end of an object before the list, so the first shown point opens object 1.
    int32_t previous = 9;
    int running = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        ++running;
        if (endsObject(previous)) ++d.objectCounter;
        previous = p->gkod;
        // Skipped only after counting, so the object and running numbers do not depend on
        // allowSingle.
        if (p->gkod == 0 && !allowSingle) continue;
        const QPoint s = worldToScreen(d, p->xp, p->yp);
        if (!inBox(s, click, d.pickTolerance) && !symbolCovers(d, *p, s, click)) continue;
        host.showMarker(s);
        const bool line = lineDigit(p->gkod);
        if (line) {
            getSelectObject(d, p);
            host.markPickBuffer(true);
        }
        const PickHost::Answer answer =
            host.acceptPoint(*p, QStringLiteral("Løbenr ") + QString::number(running).rightJustified(8), QString(), s);
        host.hideMarker();
        if (answer == PickHost::Answer::Accepted) {
            pickedPosition = click;
            return p;
        }
        // Only the copy made here is dropped: a command's own points may be in the buffer.
        if (line) {
            host.markPickBuffer(false);
            freePointBuffer(d);
        }
        if (answer == PickHost::Answer::Cancelled) {
            pickCancelled = true;
            return nullptr;
        }
    }
    return nullptr;
}

// x and y come in as the clicked map position and, only on acceptance, go out as the foot on the
// line, with z as its height. The result is the point that ends the hit segment; for a closing
// segment it is the object's last point, and closingSegmentPicked is set.
punkttype* ObjectPicker::select_line(DrawingState& d, QPoint click, double& x, double& y, double& z,
                                     bool strokeCurves, bool commandRunning, PickHost& host) {
    pickCancelled = false;
    closingSegmentPicked = false;
    d.objectCounter = 0;
    punkttype* q = nullptr;
    punkttype* first = nullptr;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        if (!q || endsObject(q->gkod)) {
            ++d.objectCounter;
            first = p;
        }
        double fx = 0, fy = 0, fz = undefReal;
        bool hit = false, closing = false;
        // The digit of the starting point decides that the segment is straight, so q must carry 1.
        if (q && q->gkod == 1 && lineDigit(p->gkod) && footHit(d, q->xp, q->yp, p->xp, p->yp, x, y, click, fx, fy)) {
            hit = true;
            fz = heightAlong(*q, *p, fx, fy);
        }
        // Digit 8 closes the object, so a further segment runs from its last point back to the
        // first. With digit 3 before it, the closing part is left to the stroked test.
        if (!hit && q && p->gkod == 8 && q->gkod != 3 && first &&
            footHit(d, p->xp, p->yp, first->xp, first->yp, x, y, click, fx, fy)) {
            hit = closing = true;
            fz = heightAlong(*p, *first, fx, fy);
        }
        // The whole object is stroked at once, so this is tried only at its last point. The height
        // stays undefined for such a hit.
        if (!hit && strokeCurves && q && (p->gkod == 8 || p->gkod == 9) && (q->gkod == 2 || q->gkod == 3))
            hit = strokedHit(d, x, y, click, fx, fy);
        // Moved on before the hit is judged, so a refused segment does not upset the next one.
        q = p;
        if (!hit) continue;
        // While a command runs, the pick buffer is left alone throughout, as it may hold the
        // command's own points.
        if (!commandRunning) {
            getSelectObject(d, p);
            host.markPickBuffer(true);
        }
        const PickHost::Answer answer =
            host.acceptPoint(*p, QStringLiteral(" "), QStringLiteral(" "), worldToScreen(d, fx, fy));
        if (answer == PickHost::Answer::Accepted) {
            if (!commandRunning) freePointBuffer(d);
            closingSegmentPicked = closing;
            x = fx;
            y = fy;
            z = fz;
            return p;
        }
        if (!commandRunning) {
            host.markPickBuffer(false);
            freePointBuffer(d);
        }
        if (answer == PickHost::Answer::Cancelled) {
            pickCancelled = true;
            return nullptr;
        }
    }
    return nullptr;
}

void ObjectPicker::clear(DrawingState& d) {
    freePointBuffer(d);
    d.auxPicked = nullptr;
    d.objectCounter = 0;
    pickCancelled = false;
    closingSegmentPicked = false;
    pickedPosition = QPoint();
}

// --- The selection picks ------------------------------------------------------------------------

namespace {

// The point pick with single points, else (unless ended) the line pick with curves stroked.
punkttype* pickObject(DrawingState& d, ObjectPicker& picker, QPoint click, PickHost& host) {
    if (punkttype* p = picker.select_point(d, click, true, host)) return p;
    // Without this, a user who had just cancelled would be asked again about lines.
    if (picker.pickCancelled) return nullptr;
    const QPointF at = screenToWorld(d, click.x(), click.y());
    double x = at.x(), y = at.y(), z = undefReal;
    return picker.select_line(d, click, x, y, z, true, false, host);
}

txt_type* textAt(DrawingState& d, QPoint click) {
    // The text search takes its position from the drawing's mouse fields, so they must be set
    // first.
    d.mouseX = click.x();
    d.mouseY = click.y();
    return findTextAtScreen(d);
}

} // namespace

ObjectPickResult selectObjectAt(DrawingState& d, ObjectPicker& picker, QPoint click, PickHost& host) {
    if (pickObject(d, picker, click, host)) {
        // Selects by the objectCounter the pick has just left, so no other scan may come between.
        selectPickedObject(d);
        return ObjectPickResult::Found;
    }
    return picker.pickCancelled ? ObjectPickResult::Cancelled : ObjectPickResult::NotFound;
}

PointPickResult selectPointAt(DrawingState& d, ObjectPicker& picker, QPoint click, bool select, PickHost& host) {
    PointPickResult r;
    r.point = picker.select_point(d, click, true, host);
    if (r.point) {
        // The count moves only when the flag really flips. A point already in the wanted state is
        // still returned, with changed left false, and texts are not tried.
        if (r.point->selected != select) {
            r.point->selected = select;
            d.selCount += select ? 1 : -1;
            r.changed = true;
            r.mark = worldToScreen(d, r.point->xp, r.point->yp);
        }
        return r;
    }
    if (picker.pickCancelled) return r;
    r.text = textAt(d, click);
    if (r.text && r.text->selected != select) {
        r.text->selected = select;
        d.selCount += select ? 1 : -1;
        r.changed = true;
        r.mark = worldToScreen(d, r.text->xp, r.text->yp);
    }
    return r;
}

bool selectListedPoint(DrawingState& d, const punkttype* p, bool wholeObject) {
    punkttype* listed = nullptr;
    // Compares addresses only, so p is not read unless it is still in the list.
    for (punkttype* q = d.pointHead; q && !listed; q = q->next)
        if (q == p) listed = q;
    if (!listed) return false;
    if (!wholeObject) {
        if (listed->selected) return false;
        listed->selected = true;
        ++d.selCount;
        return true;
    }
    const int32_t object = objectIndexOf(d, listed);
    if (object <= 0) return false;
    // The count before and after shows whether anything was newly selected; an object already
    // wholly selected gives false.
    const int32_t before = d.selCount;
    d.objectCounter = object;
    selectPickedObject(d);
    return d.selCount != before;
}

// Tries point, line and text in that order. An empty result stands for both a miss and a cancel.
QString baseCodeAt(DrawingState& d, ObjectPicker& picker, QPoint click, PickHost& host) {
    if (const punkttype* p = pickObject(d, picker, click, host)) return TrimBlanks(PktnrBase(TrimBlanks(p->pkode)));
    if (picker.pickCancelled) return QString();
    if (const txt_type* t = textAt(d, click)) return TrimBlanks(PktnrBase(TrimBlanks(t->pkode)));
    return QString();
}

} // namespace kvp
