/*
 * Changes where objects end by rewriting the geometry digit in the points' codes, adding a point
 * where the end has to move. Closing and opening share one walk over the drawing's point list,
 * which remembers where the current object began and hands the matching end points to a small
 * action. Breaking a line works on one given point and its predecessor instead. List order is what
 * ties points into objects, so a new point has to go directly after the one it continues.
 */
#include "editor/procedures/closelines.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"

namespace kvp {

namespace {

const QString nothingSelected = QStringLiteral("Der er ikke valgt punkter !");

// A selected point after one with these digits starts an object.
bool startsAfter(QChar digit) {
    return digit == QLatin1Char('9') || digit == QLatin1Char('8') || digit == QLatin1Char('0') ||
           digit == QLatin1Char(' ') || digit == QLatin1Char('7');
}

// The digit in pkode and gkod say the same thing, so both are written together; the second suffix
// digit is carried over unchanged.
void recode(DrawingState& d, punkttype& p, QChar digit) {
    const CodeSuffix s = SplitPktnrSuffix(p.pkode);
    d.curSecondDigit = s.second;
    p.pkode = MakePktnr(PktnrBase(p.pkode), digit, s.second);
    p.gkod = digit.digitValue();
}

// A new point right after p at (x, y, z) with the code and the next number after p's.
punkttype* insertAfter(DrawingState& d, punkttype& p, const QString& code, double x, double y, double z) {
    // The new point is described through d's current-value fields, so whatever they held before
    // the call is lost.
    d.curPktnr = nextPointNumber(d, p.pktnr, false);
    d.curOprind = getDefaultOrigin(d);
    d.curPkode = code;
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* after = &p;
    return newPoint(d, after);
}

// Walks the selected points and calls end(P, start) at every point with the digit `end`;
// the points inserted meanwhile are not selected, so the walk passes over them.
template <typename Action> int walkObjects(DrawingState& d, QChar endDigit, Action act) {
    QChar previous = QLatin1Char('9');
    double sx = 0, sy = 0, sz = undefReal;
    int done = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected) continue;
        const CodeSuffix s = SplitPktnrSuffix(p->pkode);
        if (startsAfter(previous)) {
            sx = p->xp;
            sy = p->yp;
            sz = p->zp;
        }
        // Taken before the action can recode p: an end 9 that becomes 1 must still make the next
        // selected point start a new object.
        previous = s.geometry;
        if (s.geometry == endDigit && act(*p, s, sx, sy, sz)) ++done;
    }
    return done;
}

} // namespace

int closeLinesToAreas(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(nothingSelected);
        return -1;
    }
    const std::optional<double> t = inputReal(QStringLiteral(" Tolerance : "), 0.01, 8, 3);
    if (!t) return -1;
    if (!dialogServices().accept_2(QStringLiteral(" Tolerence : ") + FormatRealWD(8, 3, *t).trimmed() +
                                       QStringLiteral(" m"),
                                   QString(), QStringLiteral(" Opret flader J/N ?")))
        return -1;
    // Comes after both questions, so declining leaves the undo data alone, and before the walk
    // changes a point.
    shellServices().copyUndoData(d, d.commandName);
    const int closed = walkObjects(d, QLatin1Char('9'), [&](punkttype& p, const CodeSuffix& s, double sx,
                                                            double sy, double sz) {
        // With a tolerance of 0.05, a gap of 0.08 stays a line; 0.03 makes the end an inner point
        // (1) followed by a new 8 at the start; 0.004 is below coincidenceTolerance, so the end
        // itself becomes 8.
        const double gap = Dist2D(p.xp, p.yp, sx, sy);
        if (gap > *t) return false;
        if (gap >= coincidenceTolerance) {
            recode(d, p, QLatin1Char('1'));
            insertAfter(d, p, MakePktnr(d.activeCode, QLatin1Char('8'), s.second), sx, sy, sz);
        } else {
            recode(d, p, QLatin1Char('8'));
        }
        return true;
    });
    d.drawingChanged = true;
    return closed;
}

int areasToLineChains(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(nothingSelected);
        return -1;
    }
    shellServices().copyUndoData(d, d.commandName);
    const int opened = walkObjects(d, QLatin1Char('8'), [&](punkttype& p, const CodeSuffix& s, double sx,
                                                            double sy, double sz) {
        // No upper limit on the distance here: every end with digit 8 is opened, and the distance
        // just decides whether a point is added.
        if (Dist2D(p.xp, p.yp, sx, sy) >= coincidenceTolerance) {
            recode(d, p, QLatin1Char('1'));
            insertAfter(d, p, MakePktnr(d.activeCode, QLatin1Char('9'), s.second), sx, sy, sz);
        } else {
            recode(d, p, QLatin1Char('9'));
        }
        return true;
    });
    d.drawingChanged = true;
    return opened;
}

punkttype* breakLineAtPoint(DrawingState& d, punkttype& p) {
    const punkttype* q = p.prev;
    // A predecessor with 8, 9 or 0 ends its own object, so p would be the first point of its line
    // and there is nothing before it to split off.
    if (p.gkod != 1 || !q || q->gkod == 8 || q->gkod == 9 || q->gkod == 0) return nullptr;
    const QString base = PktnrBase(p.pkode);
    // Digits 1 1 1 9 broken at the second point become 1 9 and 1 1 9: p ends the first part and
    // its copy starts the second.
    p.pkode = MakePktnr(base, QLatin1Char('9'), QLatin1Char('0'));
    p.gkod = 9;
    d.lastNewPktnr = p.pktnr;
    punkttype* second = insertAfter(d, p, MakePktnr(base, QLatin1Char('1'), QLatin1Char('0')), p.xp, p.yp, p.zp);
    return second;
}

} // namespace kvp
