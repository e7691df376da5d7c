#include "editor/shell/infopick.h"

#include "common/geometry/plane_geometry.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"

namespace kvp {

namespace {

bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}

// The record takes the edited copy; its place in the list stays.
void writeBack(punkttype& target, const punkttype& copy) {
    punkttype* const prev = target.prev;
    punkttype* const next = target.next;
    target = copy;
    target.prev = prev;
    target.next = next;
}

void writeBack(txt_type& target, const txt_type& copy) {
    txt_type* const next = target.next;
    target = copy;
    target.next = next;
}

// Applies an OK outcome; false when the editor was cancelled.
template <typename Record>
bool apply(EditOutcome outcome, Record& target, const Record& copy, DrawingState& d, InfoPickResult& result) {
    switch (outcome) {
    case EditOutcome::Cancelled:
        result.cancelled = true;
        return false;
    case EditOutcome::Unchanged:
        return true;
    case EditOutcome::Changed:
        writeBack(target, copy);
        [[fallthrough]];
    case EditOutcome::Stored:
        result.changed = true;
        d.drawingChanged = true;
        return true;
    }
    return true;
}

// Calls visit(point, object number, shown number) for every shown point in list order, until
// it gives false (then false). Object numbers go up before the first point and after every
// point that ends an object; shown numbers count the shown points from 1.
template <typename Visit>
bool forEachShownPoint(DrawingState& d, Visit visit) {
    int objectNumber = 0;
    int counter = 1;
    const punkttype* previous = nullptr;
    for (punkttype* p = d.pointHead; p; previous = p, p = p->next) {
        if (!previous || endsObject(previous->gkod)) ++objectNumber;
        if (!p->vis || !p->scaleOK) continue;
        if (!visit(*p, objectNumber, counter++)) return false;
    }
    return true;
}

// The point editor on a copy of p; false when it was cancelled.
bool offerPoint(DrawingState& d, punkttype& p, int objectNumber, int shown, QPoint screen,
                InfoPickEditors& editors, InfoPickResult& result) {
    punkttype copy = p;
    copy.objekt = objectNumber;
    ++result.pointsOffered;
    return apply(editors.editPoint(copy, shown, p.plotramme, screen), p, copy, d, result);
}

} // namespace

InfoPickResult infoPick(DrawingState& d, QPoint click, int pickTolerance, InfoPickEditors& editors) {
    InfoPickResult result;
    const int t = pickTolerance;
    const bool goOn = forEachShownPoint(d, [&](punkttype& p, int objectNumber, int shown) {
        const QPoint s = worldToScreen(d, p.xp, p.yp);
        if (!PointInBox(s.x(), s.y(), click.x() - t, click.y() - t, click.x() + t, click.y() + t)) return true;
        return offerPoint(d, p, objectNumber, shown, s, editors, result);
    });
    if (!goOn || !d.textsShown) return result;
    d.mouseX = click.x();
    d.mouseY = click.y();
    txt_type* text = findTextAtScreen(d);
    if (!text) return result;
    editors.markText(*text);
    txt_type copy = *text;
    result.textOffered = true;
    apply(editors.editText(copy, *text), *text, copy, d, result);
    return result;
}

InfoPickResult editListedPoint(DrawingState& d, const punkttype* point, InfoPickEditors& editors) {
    InfoPickResult result;
    forEachShownPoint(d, [&](punkttype& p, int objectNumber, int shown) {
        if (&p != point) return true;
        offerPoint(d, p, objectNumber, shown, worldToScreen(d, p.xp, p.yp), editors, result);
        return false;
    });
    return result;
}

} // namespace kvp
