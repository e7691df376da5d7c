/*
 * Finds things in the drawing: the point or line segment that a position snaps to, points and
 * texts to centre the view on, and the run of list points that forms an object. The searches walk
 * the drawing's linked point or text list, so list order decides which hit comes first. Objects
 * are not stored as such; they are counted from 1 by the geometry digits, and objectCounter holds
 * the number of the current one. snapPosition sets it, getSelectObject and reverseObject act on
 * it. Options chosen in the snap dialogs stay in DrawingState, and inserted points go through
 * insertIntoLine.
 */
#include "editor/procedures/search.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"
#include "platform/debuglog.h"

#include <QPolygon>

#include <cmath>
#include <numbers>
#include <vector>

namespace kvp {

namespace {

// Points that fail this are passed over by the object counts below as if they were not in the
// list.
bool shown(const punkttype& p) {
    return p.vis && p.scaleOK;
}

// After one of these digits the next point starts a new object. The counting loops begin with a
// previous digit of 9, so that the first point they meet opens object 1.
bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}


// The comparison is made in screen pixels, so the reach of a pick on the map follows the zoom. The
// box extends pickTolerance to each side of the cursor.
bool inPickBox(const DrawingState& d, QPoint s, int32_t column, int32_t row) {
    const int t = d.pickTolerance;
    return PointInBox(s.x(), s.y(), column - t, row - t, column + t, row + t);
}

bool shortSegment(const punkttype& a, const punkttype& b) {
    return std::fabs(b.xp - a.xp) <= 1e-4 && std::fabs(b.yp - a.yp) <= 1e-4;
}

// The foot of the perpendicular from (x, y) on a-b, when it lies within the rectangle of a
// and b (ends included).
bool footOnSegment(const punkttype& a, const punkttype& b, double x, double y, double& fx, double& fy) {
    // A segment this short gives no reliable direction for the perpendicular. Callers can count on
    // a length above 1e-4 when the result is true.
    if (shortSegment(a, b)) return false;
    FootOfPerpendicular(fx, fy, x, y, a.xp, a.yp, b.xp, b.yp);
    return PointInBoxTol(fx, fy, a.xp, a.yp, b.xp, b.yp);
}

bool bothHeights(const punkttype& a, const punkttype& b) {
    return !IsUndef(a.zp) && !IsUndef(b.zp);
}

// The height at (x, y) on a-b, linear by the distance from a; undefReal without both heights.
double heightAlong(const punkttype& a, const punkttype& b, double x, double y) {
    if (!bothHeights(a, b)) return undefReal;
    const double len = Dist2D(a.xp, a.yp, b.xp, b.yp);
    // Without length there is nothing to interpolate, and the height of a stands. Otherwise, with
    // a at 2, b at 5, len 6 and a place 4 from a, the result is 2 + 3 · 4 / 6 = 4.
    if (len <= 0) return a.zp;
    return a.zp + (b.zp - a.zp) * Dist2D(a.xp, a.yp, x, y) / len;
}

// A new point into the line after `after`, numbered on from it, with the given code and
// origin; curPktnr and curPkode keep their values.
punkttype* insertIntoLine(DrawingState& d, punkttype* after, const QString& code, const QString& origin,
                          double x, double y, double z) {
    // newPoint reads its number and code from these defaults, so they are lent to it and put back.
    // curOprind and the coordinates are not; a caller that needs the old origin must save it, as
    // snapLineGap does.
    const QString savedNumber = d.curPktnr, savedCode = d.curPkode;
    d.curPktnr = nextPointNumber(d, after->pktnr, false);
    d.curPkode = code;
    d.curOprind = origin;
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* p = newPoint(d, after);
    d.curPktnr = savedNumber;
    d.curPkode = savedCode;
    return p;
}

double squaredDistance(const SnapReference& r, const punkttype& p) {
    return Dist2DSqr(r.x, r.y, p.xp, p.yp);
}

// Without the cell filter, points of all cells pass.
bool passesCell(const DrawingState& d, const SnapReference& r, const punkttype& p) {
    return !d.cellFilter || cellsMatch(p.bloknr, r.bloknr);
}

bool constructionCandidate(const DrawingState& d, const SnapReference& r, const punkttype& p) {
    return passesCell(d, r, p) && shown(p) && snapActive(p);
}

// "snapLineAngle": the segment's direction turned to read from left to right, degrees.
double readingAngle(const punkttype& a, const punkttype& b) {
    double angle = 180.0 - Direction(b.xp - a.xp, b.yp - a.yp) * 180.0 / std::numbers::pi;
    // fmod keeps the sign of a negative value, hence the added turn: -30 becomes 330.
    angle = std::fmod(angle, 360.0);
    if (angle < 0) angle += 360.0;
    // Directions outside 90 to 270 are turned by half a turn, so the result stays within that
    // range: 330 becomes 150 and 45 becomes 225.
    if (angle < 90 || angle > 270) angle = std::fmod(angle + 180.0, 360.0);
    return angle;
}

void redrawCentredOn(DrawingState& d, double x, double y) {
    // The order matters: the transform is built from the new centre, and the drawing uses the
    // transform. Screen positions worked out before this call no longer hold after it.
    centreViewOn(d, x, y);
    setupViewTransform(d);
    renderServices().plotpunkter(0);
}

// The "Snap Linie" dialog's options from the drawing's snap settings, and back after OK.
SnapLineOptions snapLineOptionsOf(const DrawingState& d, bool questionOnly) {
    // The values are matched by position, so this list must follow the member order of
    // SnapLineOptions.
    return {d.snapInsert,    d.snapMidpoint,   d.snap3D,   d.snapPerp,           d.snapPerpDist,
            d.snapLineAngle, questionOnly,     d.snapAngle, d.snapLineAngleMode};
}

void storeSnapLineOptions(DrawingState& d, const SnapLineOptions& o) {
    // The question flag and the angle mode are left out: the first belongs to a single call, and
    // keepSnapLineRequest clears the second.
    d.snapInsert = o.snapInsert;
    d.snapMidpoint = o.snapMidpoint;
    d.snap3D = o.snap3D;
    d.snapPerp = o.snapPerp;
    d.snapPerpDist = o.snapPerpDist;
    d.snapLineAngle = o.snapLineAngle;
    d.snapAngle = o.snapAngle;
}

// What the dialog changes whatever its answer: the rotate button turns the angle at once, and
// the angle request of the text placement lasts for one dialog.
void keepSnapLineRequest(DrawingState& d, const SnapLineOptions& o) {
    d.snapLineAngle = o.snapLineAngle;
    d.snapLineAngleMode = false;
}

punkttype* appendAuxCopy(DrawingState& d, const punkttype& src) {
    // The buffer takes ownership of the copy; the returned pointer is for changing it while the
    // buffer lives.
    return appendToPointBuffer(d, std::make_unique<punkttype>(src));
}

punkttype unlinkedCopy(const punkttype& p) {
    punkttype c = p;
    // The copy must not keep pointers to neighbours that it does not belong to and that may be
    // freed before it.
    c.prev = c.next = nullptr;
    return c;
}

} // namespace

bool snapActive(const punkttype& p) {
    // A point whose code has no row in the table cannot be snapped to; the check also guards the
    // index below.
    if (p.codeTableIdx < 0 || p.codeTableIdx >= codeTableRows) return false;
    return suite().codeTable[std::size_t(p.codeTableIdx)].snapActive == 1;
}

// --- snapPosition ------------------------------------------------------------------------------

namespace {

// Offers point p (at screen position s) in the "Snap Punkt" dialog; true when accepted, r then
// filled.
bool offerPoint(DrawingState& d, punkttype* p, QPoint s, SnapResult& r) {
    // The options go in by position and come back after acceptance, so a declined offer leaves the
    // drawing's settings as they were.
    SnapPointOptions o{d.snap3D, d.snapOffset, d.snapOffsetN, d.snapOffsetE, d.snapOffsetZ, d.snapSamePktnr};
    if (!dialogServices().acceptSnapPkt(p->pktnr, p->pkode, p->zp, s.x(), s.y(), o)) return false;
    d.snap3D = o.snap3D;
    d.snapOffset = o.snapOffset;
    d.snapOffsetN = o.snapOffsetN;
    d.snapOffsetE = o.snapOffsetE;
    d.snapOffsetZ = o.snapOffsetZ;
    d.snapSamePktnr = o.samePointNumber;
    r.x = p->xp;
    r.y = p->yp;
    // Without 3D snapping the height of the point is not taken over, and the Z offset below is
    // left out as well.
    if (d.snap3D) r.z = p->zp;
    if (d.snapOffset) {
        // xp is the negated easting under both "NE" and "EN".
        r.x += negatedEasting() ? -d.snapOffsetE : d.snapOffsetE;
        r.y += d.snapOffsetN;
        // The offset is added to a real height; an undefined one stays undefined.
        if (d.snap3D && !IsUndef(r.z)) r.z += d.snapOffsetZ;
    }
    r.point = p;
    // offerSegment sets found but not pointFound, which lets a caller tell a point from a place on
    // a line.
    r.pointFound = r.found = true;
    return true;
}

// Offers segment a-b (hit at the foot fx, fy); true when accepted, r then filled.
bool offerSegment(DrawingState& d, punkttype* a, punkttype* b, bool closing, double fx, double fy, QPoint s,
                  SnapResult& r) {
    // The angle and a perpendicular distance of 0 are the dialog's starting values, set anew for
    // each segment offered.
    d.snapLineAngle = readingAngle(*a, *b);
    d.snapPerpDist = 0;
    SnapLineOptions o = snapLineOptionsOf(d, false);
    const bool accepted = dialogServices().acceptSnapLin(a->pktnr, b->pktnr, s.x(), s.y(), o);
    keepSnapLineRequest(d, o);
    if (!accepted) return false;
    storeSnapLineOptions(d, o);
    if (d.snapMidpoint) {
        r.x = (a->xp + b->xp) / 2;
        r.y = (a->yp + b->yp) / 2;
        // A height needs both 3D snapping and a height at both ends; otherwise the position has
        // none.
        r.z = d.snap3D && bothHeights(*a, *b) ? (a->zp + b->zp) / 2 : undefReal;
    } else {
        r.x = fx;
        r.y = fy;
        r.z = d.snap3D ? heightAlong(*a, *b, fx, fy) : undefReal;
    }
    // The insertion comes before the perpendicular offset, so the new point lies on the line
    // itself, while the position returned may lie beside it.
    if (d.snapInsert) {
        punkttype* p = insertIntoLine(d, a, a->pkode, a->oprind, r.x, r.y, r.z);
        if (closing) {
            // On the closing segment of an area the new point becomes the area's last point
            // (a point after the 8 would start an object of its own).
            p->pkode = a->pkode;
            p->gkod = a->gkod;
            const CodeSuffix suffix = SplitPktnrSuffix(a->pkode);
            // Digits 1, 1, 8 become 1, 1, 1, 8. The digit is kept in the code text and in gkod,
            // and both have to change together.
            a->pkode = MakePktnr(PktnrBase(a->pkode), QLatin1Char('1'), suffix.second);
            a->gkod = 1;
        }
    }
    if (d.snapPerp) {
        double px = r.x, py = r.y;
        PerpendicularPoint(px, py, a->xp, a->yp, b->xp, b->yp, Dist2D(a->xp, a->yp, r.x, r.y),
                           d.snapPerpDist);
        r.x = px;
        r.y = py;
    }
    // For a segment, the result names its first point, also when the position is its middle or a
    // newly inserted point.
    r.point = a;
    r.found = true;
    return true;
}

} // namespace

SnapResult snapPosition(DrawingState& d, int32_t column, int32_t row, double x, double y) {
    SnapResult r;
    // When nothing is hit, the caller gets its own position back with found unset.
    r.x = x;
    r.y = y;
    // Offset and perpendicular last for one pick. They are cleared before the early return, so an
    // old choice does not linger when snapping is off.
    d.snapOffset = false;
    d.snapPerp = false;
    if (!d.snapToPoints && !d.snapToLines) return r;

    // One walk over the list (a large drawing makes the walk the cost): points under the cursor
    // are offered as they come, segments under it are kept and offered after the walk when no
    // point was taken, in list order, each with the object count at its place.
    struct SegmentHit {
        punkttype *a, *b;
        bool closing;
        double fx, fy;
        QPoint s;
        int32_t objects;
    };
    std::vector<SegmentHit> segments;
    d.objectCounter = 0;
    punkttype* prev = nullptr;
    punkttype* first = nullptr;
    int32_t previousDigit = 9;
    bool lastCandidateHit = false;
    for (punkttype* c = d.pointHead; c; c = c->next) {
        if (!((!d.cellFilter || cellsMatch(d.cursorCell, c->bloknr)) && shown(*c) && snapActive(*c)))
            continue;
        // The counter moves on at the first candidate after an object's end; first is kept for the
        // closing side of an area.
        if (endsObject(previousDigit)) {
            ++d.objectCounter;
            first = c;
        }
        lastCandidateHit = false;
        if (d.snapToPoints) {
            const QPoint s = worldToScreen(d, c->xp, c->yp);
            // Returning here leaves objectCounter at the object of the accepted point. A declined
            // point lets the walk go on, also to the segments ending in it.
            if (inPickBox(d, s, column, row) && offerPoint(d, c, s, r)) return r;
        }
        if (d.snapToLines) {
            // The segment from the previous candidate, and, when that is not hit, the closing
            // side of an area (not of a circle: 8 after 3).
            bool hit = false;
            // A segment needs digit 1 at its start, and both ends in the same cell. A following
            // point with digit 0 stands alone and is not joined to it.
            if (prev && prev->gkod == 1 && c->gkod != 0 && prev->bloknr == c->bloknr) {
                double fx = 0, fy = 0;
                if (footOnSegment(*prev, *c, x, y, fx, fy)) {
                    const QPoint s = worldToScreen(d, fx, fy);
                    if (inPickBox(d, s, column, row)) {
                        hit = true;
                        segments.push_back({prev, c, false, fx, fy, s, d.objectCounter});
                    }
                }
            }
            // The closing side runs from the last point, with digit 8, back to the first one; the
            // list holds no segment for it.
            if (!hit && c->gkod == 8 && prev && prev->gkod != 3 && first && first->bloknr == c->bloknr) {
                double fx = 0, fy = 0;
                if (footOnSegment(*c, *first, x, y, fx, fy)) {
                    const QPoint s = worldToScreen(d, fx, fy);
                    if (inPickBox(d, s, column, row)) {
                        hit = true;
                        segments.push_back({c, first, true, fx, fy, s, d.objectCounter});
                    }
                }
            }
            lastCandidateHit = hit;
        }
        previousDigit = c->gkod;
        prev = c;
    }
    if (!d.snapToLines) return r;

    // Inserting has to be chosen again for each pick, so that a plain snap does not add points
    // because of an earlier choice.
    d.snapInsert = false;
    const int32_t objects = d.objectCounter;
    for (const SegmentHit& h : segments) {
        d.objectCounter = h.objects;
        if (offerSegment(d, h.a, h.b, h.closing, h.fx, h.fy, h.s, r)) return r;
    }
    d.objectCounter = objects;
    // A segment under the last candidate that was declined leaves the line selection out.
    if (!lastCandidateHit) {
        // select_line works on copies, so a failed call leaves the original position in r.
        double sx = x, sy = y, sz = undefReal;
        punkttype* point = nullptr;
        if (shellServices().select_line(d, sx, sy, sz, point, true)) {
            r.x = sx;
            r.y = sy;
            r.z = sz;
            r.point = point;
            r.found = true;
        }
    }
    return r;
}

// --- Construction snaps --------------------------------------------------------------------------

SnapResult snapForConstruction(DrawingState& d, const SnapReference& ref, bool insert, bool pointsOnly) {
    SnapResult r;
    r.x = ref.x;
    r.y = ref.y;
    // Points take precedence over lines here too, but without a dialog. The loop does not stop at
    // a hit, so the last point within the tolerance wins, not the nearest.
    if (pointsOnly || d.snapToPoints) {
        for (punkttype* p = d.pointHead; p; p = p->next) {
            // The point being built or moved can be passed as self, so that it does not snap to
            // itself.
            if (!constructionCandidate(d, ref, *p) || p == ref.self) continue;
            const double d2 = squaredDistance(ref, *p);
            if (!(d2 < d.constructTolerance2)) continue;
            // Squared metres: 0.00001 is a distance of about 3 mm. A point closer than that is
            // skipped unless points alone are asked for.
            if (!pointsOnly && !(d2 > 0.00001)) continue;
            r.x = p->xp;
            r.y = p->yp;
            r.z = p->zp;
            r.point = p;
            r.pointFound = r.found = true;
        }
    }
    if (pointsOnly || !d.snapToLines || r.found) return r;
    punkttype* prev = nullptr;
    for (punkttype* c = d.pointHead; c; c = c->next) {
        if (!constructionCandidate(d, ref, *c)) continue;
        if (prev && (prev->gkod == 1 || prev->gkod == 2) && c->gkod != 0) {
            double fx = 0, fy = 0;
            // Besides a foot on the segment within the tolerance, both ends must be outside it.
            // Close to an end the line does not count, so no second point is inserted right beside
            // an existing one.
            if (footOnSegment(*prev, *c, ref.x, ref.y, fx, fy) &&
                Dist2DSqr(ref.x, ref.y, fx, fy) < d.constructTolerance2 &&
                !(squaredDistance(ref, *prev) < d.constructTolerance2) &&
                !(squaredDistance(ref, *c) < d.constructTolerance2)) {
                r.x = fx;
                r.y = fy;
                // The height of the reference is kept, unlike in offerSegment, which interpolates
                // it along the line.
                r.z = ref.z;
                r.point = prev;
                r.found = true;
                if (insert) insertIntoLine(d, prev, prev->pkode, prev->oprind, fx, fy, ref.z);
                // The first segment that fits ends the search, whether or not a point was
                // inserted.
                return r;
            }
        }
        prev = c;
    }
    return r;
}

namespace {
// Takes the first match in list order, where snapForConstruction keeps the last. A null baseCode
// accepts points of all codes; otherwise the code is compared without its suffix digits.
SnapResult firstPointNear(const DrawingState& d, const SnapReference& ref, const QString* baseCode) {
    SnapResult r;
    r.x = ref.x;
    r.y = ref.y;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!constructionCandidate(d, ref, *p) || p == ref.self) continue;
        if (!(squaredDistance(ref, *p) < d.constructTolerance2)) continue;
        if (baseCode && PktnrBase(p->pkode) != *baseCode) continue;
        r.x = p->xp;
        r.y = p->yp;
        r.z = p->zp;
        r.point = p;
        r.pointFound = r.found = true;
        return r;
    }
    return r;
}
} // namespace

SnapResult snapToCodedPoint(const DrawingState& d, const SnapReference& r, const QString& baseCode) {
    return firstPointNear(d, r, &baseCode);
}

SnapResult snapToPoint(const DrawingState& d, const SnapReference& r) {
    return firstPointNear(d, r, nullptr);
}

// --- Picking and finding -----------------------------------------------------------------------

punkttype* findPointAtScreen(const DrawingState& d, int32_t column, int32_t row, punkttype* start) {
    // Passing the point after an earlier hit as start continues the search from there; a null
    // start finds nothing.
    for (punkttype* p = start; p; p = p->next)
        if (shown(*p) && inPickBox(d, worldToScreen(d, p->xp, p->yp), column, row)) return p;
    return nullptr;
}

txt_type* findTextAtScreen(DrawingState& d) {
    const QPoint cursor(d.mouseX, d.mouseY);
    const QString label = suite().colKode.trimmed();
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (!t->vis || !t->scaleOK) continue;
        // The corners follow the text as drawn, so a turned text is hit inside its own outline and
        // not in an upright box. The text's own position counts too, within the pick tolerance.
        const QPolygon corners({t->txtExtend[0], t->txtExtend[1], t->txtExtend[2], t->txtExtend[3]});
        const bool hit = corners.containsPoint(cursor, Qt::OddEvenFill) ||
                         inPickBox(d, worldToScreen(d, t->xp, t->yp), d.mouseX, d.mouseY);
        if (!hit) continue;
        // Without confirmation the first text hit is taken. With it, declining moves on to the
        // next text under the cursor.
        if (d.noTextConfirm) return t;
        if (dialogServices().accept_2(QLatin1Char(' ') + label + QStringLiteral(": ") + t->pkode,
                                      QStringLiteral(" Tekst: ") + t->txt, QStringLiteral(" Acceptér J/N ?")))
            return t;
    }
    return nullptr;
}

void findText(DrawingState& d) {
    DialogServices& dialogs = dialogServices();
    if (d.textCount <= 0) {
        dialogs.ShowError(QStringLiteral("Ingen tekster !"));
        return;
    }
    const std::optional<QString> answer =
        dialogs.InputText(QString(), QStringLiteral("Tekst (blank for samme): "));
    // Cancel ends the search, whereas a blank answer repeats the last text from where the previous
    // hit left off.
    if (!answer) return;
    txt_type* start = d.textCursor;
    if (!answer->trimmed().isEmpty()) {
        d.searchText = *answer;
        start = d.textHead;
    }
    const QString wanted = d.searchText.trimmed();
    for (txt_type* t = start; t; t = t->next) {
        if (t->txt.trimmed() != wanted) continue;
        // The cursor moves past the hit, so blank answers step through equal texts. After a hit on
        // the last text it is null, and a blank answer then reports that nothing was found; typing
        // a text starts from the head again.
        d.textCursor = t->next;
        redrawCentredOn(d, t->xp, t->yp);
        return;
    }
    dialogs.ShowError(QStringLiteral("Tekst ikke fundet i data !"));
}

// The caller supplies searchText and pointCursor. The comparison ignores blanks around the number
// but otherwise needs the whole of it.
void findPointNumber(DrawingState& d) {
    const QString wanted = d.searchText.trimmed();
    for (punkttype* p = d.pointCursor; p; p = p->next) {
        if (p->pktnr.trimmed() != wanted) continue;
        // The old view must be stored before the redraw replaces it.
        rememberPreviousView(d);
        redrawCentredOn(d, p->xp, p->yp);
        d.pickX1 = p->xp;
        d.pickY1 = p->yp;
        d.pointCursor = p->next;
        // The screen position is taken after the redraw, since the shape has to appear where the
        // point is now shown.
        const QPoint s = worldToScreen(d, p->xp, p->yp);
        shellServices().showKShape(p->pktnr, s.x(), s.y());
        return;
    }
    dialogServices().ShowError(QStringLiteral("Punktnr. ikke fundet i data !"));
    shellServices().hideKShape();
}

void gotoInfoPoint(DrawingState& d) {
    gotoInfoPoint(d, d.infoSeqStart);
}

void gotoInfoPoint(DrawingState& d, const infotype* sequence) {
    // The test is needed because info is compared as a pointer: a null sequence would match the
    // first point that has no info at all.
    if (sequence) {
        for (punkttype* p = d.pointHead; p; p = p->next) {
            if (p->info != sequence) continue;
            redrawCentredOn(d, p->xp, p->yp);
            return;
        }
    }
    dialogServices().ShowError(QStringLiteral("Punkt ikke fundet i data !"));
}

void centreOnSelected(DrawingState& d, int n) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    rememberPreviousView(d);
    int k = 0;
    // n counts from 1 through the selected points in list order.
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && ++k == n) {
            redrawCentredOn(d, p->xp, p->yp);
            return;
        }
    k = 0;
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected && ++k == n) {
            redrawCentredOn(d, t->xp, t->yp);
            return;
        }
}

// --- Objects -------------------------------------------------------------------------------------

bool getSelectObject(DrawingState& d, const punkttype* picked) {
    platform::logWrite(QStringLiteral("getSelectObject ENTER"));
    // The buffer is emptied first, so that it ends up holding the object asked for and nothing
    // else.
    freePointBuffer(d);
    int32_t object = 0;
    int32_t previous = 9;
    const punkttype* first = nullptr;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        if (endsObject(previous)) ++object;
        // The object's points are consecutive in the count, so the walk can stop as soon as the
        // next object starts.
        if (object > d.objectCounter) break;
        if (object == d.objectCounter) {
            // A digit 6 starts a new part inside the object. With digits 1, 1, 6, 1, 1, 8, first
            // ends up at the fourth point, and the closing copy below is made from that one.
            if (!first || endsObject(previous) || previous == 6) first = p;
            punkttype* copy = appendAuxCopy(d, *p);
            if (p == picked) d.auxPicked = copy;
        }
        previous = p->gkod;
    }
    bool closed = false;
    if (d.auxHead) {
        // Both copies are taken before the closing point is added, so auxLastCopy is the object's
        // real last point.
        d.auxFirstCopy = unlinkedCopy(*d.auxHead);
        d.auxLastCopy = unlinkedCopy(*d.auxTail);
        // An area gets a copy of first at the end, under the code of its last point. The buffer is
        // then one longer than the object, and true tells the caller so.
        if (d.auxTail->gkod == 8 && first) {
            const QString lastCode = d.auxTail->pkode;
            punkttype* c = appendAuxCopy(d, *first);
            c->pkode = lastCode;
            c->gkod = 8;
            closed = true;
        }
    }
    platform::logWrite(QStringLiteral("new_antal ") + QString::number(d.auxCount));
    platform::logWrite(QStringLiteral("getSelectObject EXIT"));
    return closed;
}

void reverseObject(DrawingState& d) {
    int32_t object = 0;
    int32_t previous = 9;
    punkttype *first = nullptr, *last = nullptr;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        if (endsObject(previous)) ++object;
        if (object > d.objectCounter) break;
        if (object == d.objectCounter) {
            if (!first) first = p;
            last = p;
        }
        previous = p->gkod;
    }
    // An object number that matches nothing, or an object of one point, leaves the list unchanged.
    if (!first || first == last) return;

    // The run is gathered first because relinking overwrites the next pointers it is read from. It
    // takes in points that are not shown between first and last, so they stay within the object.
    std::vector<punkttype*> run;
    for (punkttype* p = first;; p = p->next) {
        run.push_back(p);
        if (p == last) break;
    }
    punkttype* before = first->prev;
    punkttype* after = last->next;
    // link is the point that the next one is hung on. X, A, B, C, Y becomes X, C, B, A, Y; where X
    // or Y is missing, the head or tail of the list is set instead.
    punkttype* link = before;
    for (auto it = run.rbegin(); it != run.rend(); ++it) {
        punkttype* p = *it;
        p->prev = link;
        if (link)
            link->next = p;
        else
            d.pointHead = p;
        link = p;
    }
    // After the loop, link is the old first point, now the last of the run.
    link->next = after;
    if (after)
        after->prev = link;
    else
        d.pointTail = link;

    // The new first point (the old last) takes the old first digit, the new last the old
    // last digit, so that a line still ends on 9 and an area on 8.
    const CodeSuffix firstSuffix = SplitPktnrSuffix(first->pkode);
    const CodeSuffix lastSuffix = SplitPktnrSuffix(last->pkode);
    // Both digits are read before either is written, since they change places: A1 B1 C9 becomes C1
    // B1 A9. The points in between keep theirs.
    const int32_t firstDigit = first->gkod, lastDigit = last->gkod;
    last->pkode = MakePktnr(PktnrBase(last->pkode), firstSuffix.geometry, lastSuffix.second);
    last->gkod = firstDigit;
    first->pkode = MakePktnr(PktnrBase(first->pkode), lastSuffix.geometry, lastSuffix.second);
    first->gkod = lastDigit;
}

int32_t objectIndexOf(const DrawingState& d, const punkttype* target) {
    int32_t object = 0;
    int32_t previous = 9;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        if (endsObject(previous)) ++object;
        // The numbering is that of getSelectObject and reverseObject, so the result can be used as
        // objectCounter for them. 0 means that the target is not shown or not in the list.
        if (p == target) return object;
        previous = p->gkod;
    }
    return 0;
}

bool followsInObject(const punkttype* a, const punkttype* b) {
    for (const punkttype* p = b; p; p = p->next) {
        // The comparison comes before the end test, so the point that ends the object still
        // counts, and so does b itself.
        if (p == a) return true;
        if (endsObject(p->gkod)) return false;
    }
    return false;
}

bool nearPointInObject(const DrawingState& d, const SnapReference& r, const punkttype* start) {
    for (const punkttype* p = start; p; p = p->next) {
        // Distances are compared squared, as in the construction snaps. The point that ends the
        // object is tested too before the walk stops.
        if (squaredDistance(r, *p) < d.constructTolerance2) return true;
        if (endsObject(p->gkod)) return false;
    }
    return false;
}

int32_t closedPolygonVertexCount(const punkttype* first) {
    int32_t count = 0;
    for (const punkttype* p = first; p; p = p->next) {
        if (!shown(*p)) continue;
        if (p->gkod == 1) {
            ++count;
        } else if (p->gkod == 8) {
            // The last point counts unless it repeats the first to within 1 cm. Digits 1, 1, 1, 8
            // give 3 when the last lies on the first, and 4 otherwise.
            const bool closesOnFirst = Dist3D(p->xp, p->yp, p->zp, first->xp, first->yp, first->zp) < 0.01;
            return closesOnFirst ? count : count + 1;
        } else {
            // A digit other than 1 or 8 means that this is not a polygon of straight sides, and
            // the answer is 0.
            return 0;
        }
    }
    return count;
}

LineGapResult snapLineGap(DrawingState& d, double x, double y, const QString& place, double gap) {
    LineGapResult r;
    r.x = x;
    r.y = y;
    // A place of "0" just asks for a line: the dialog's options are not stored and the drawing
    // gets no new points.
    const bool question = place == QLatin1String("0");
    punkttype* prev = nullptr;
    for (punkttype* c = d.pointHead; c; c = c->next) {
        if (!shown(*c)) continue;
        punkttype* p = prev;
        // prev moves on before the tests, so that a segment skipped with continue does not hold up
        // the pairing of the points after it.
        prev = c;
        if (!p || !(p->gkod == 1 || p->gkod == 2) || c->gkod == 0) continue;
        double fx = 0, fy = 0;
        if (!footOnSegment(*p, *c, x, y, fx, fy)) continue;
        const QPoint s = worldToScreen(d, fx, fy);
        if (!inPickBox(d, s, d.mouseX, d.mouseY)) continue;
        SnapLineOptions o = snapLineOptionsOf(d, question);
        const bool accepted = dialogServices().acceptSnapLin(p->pktnr, c->pktnr, s.x(), s.y(), o);
        keepSnapLineRequest(d, o);
        if (!accepted) continue;
        if (!question) storeSnapLineOptions(d, o);
        if (d.snapMidpoint) {
            r.x = (p->xp + c->xp) / 2;
            r.y = (p->yp + c->yp) / 2;
        } else {
            r.x = fx;
            r.y = fy;
        }
        r.z = undefReal;
        r.first = p;
        r.second = c;
        r.found = true;
        // The line is found at this stage. Cutting it also needs the insert option and a place of
        // "1", the middle of the segment, or "2", the foot under the cursor.
        if (question || !d.snapInsert || !(place == QLatin1String("1") || place == QLatin1String("2")))
            return r;

        const double len = Dist2D(p->xp, p->yp, c->xp, c->yp);
        const double centre = place == QLatin1String("1") ? len / 2 : Dist2D(p->xp, p->yp, fx, fy);
        double width = gap;
        // Without a given width the gap is sized for the length text plus one character. A length
        // of 12.5 with two decimals gives "12.50m", 6 characters, so at a textSizeFactor of 100
        // the width is 7 · 100 · 0.01 = 7.
        if (IsUndef(width)) {
            const QString label = QString::number(len, 'f', suite().distanceDecimals) + QLatin1Char('m');
            width = double(label.size() + 1) * d.textSizeFactor * 0.01;
        }
        // Turns a distance from p into a position and height on the segment. len is not 0 here,
        // because footOnSegment has turned down segments that are too short.
        const auto at = [&](double along, double& px, double& py, double& pz) {
            px = p->xp + (c->xp - p->xp) * along / len;
            py = p->yp + (c->yp - p->yp) * along / len;
            pz = heightAlong(*p, *c, px, py);
        };
        double x1, y1, z1, x2, y2, z2;
        at(centre - width / 2, x1, y1, z1);
        at(centre + width / 2, x2, y2, z2);
        // insertIntoLine overwrites curOprind, so it is saved around the two calls.
        const QString savedOrigin = d.curOprind;
        // The first new point ends the line with digit 9; the second, placed after it, takes p's
        // code and starts the rest towards c. With len 20, centre 10 and width 4 they stand at 8
        // and 12 from p, and nothing is drawn between them.
        punkttype* end = insertIntoLine(
            d, p, MakePktnr(PktnrBase(p->pkode), QLatin1Char('9'), QLatin1Char('0')), p->oprind, x1, y1, z1);
        insertIntoLine(d, end, p->pkode, p->oprind, x2, y2, z2);
        d.curOprind = savedOrigin;
        return r;
    }
    return r;
}

} // namespace kvp
