/*
 * Moves, copies, rotates and deletes points and texts in the drawing's linked lists, and computes
 * pitch and turn for selected points. Callers first gather record pointers with objectRun,
 * groupPoints or groupTexts, then apply a MoveOffset or a rotation to them. Deletion only marks a
 * record with the current deleteGeneration and leaves it in its list, which is why the list walks
 * here test slettet. Points that coincide with an object must be moved before the object itself,
 * because they are found by its old positions.
 */
#include "editor/procedures/objectmove.h"

#include "common/data/undef.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}

// A point that takes part in the coincidence moves.
bool movesAlong(const punkttype& p) {
    return p.slettet == 0 && p.vis && p.scaleOK && snapActive(p);
}

// fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn: -π/2
// becomes 3π/2.
double inTurn(double a) {
    a = std::fmod(a, 2 * pi);
    return a < 0 ? a + 2 * pi : a;
}

} // namespace

bool coincident(double ax, double ay, double bx, double by) {
    return Dist2DSqr(ax, ay, bx, by) < coincidenceDistance2;
}

// Collects from first onwards, including the point that ends the object. A start in the middle of
// an object gives only the rest of it, and null gives an empty run.
std::vector<punkttype*> objectRun(punkttype* first) {
    std::vector<punkttype*> run;
    for (punkttype* p = first; p; p = p->next) {
        if (p->slettet != 0) continue;
        run.push_back(p);
        if (endsObject(p->gkod)) break;
    }
    return run;
}

// Group 0 stands for no group: asking for it would gather the ungrouped points of the whole
// drawing, so deleteObject tests for 0 before calling.
std::vector<punkttype*> groupPoints(const DrawingState& d, int32_t grp) {
    std::vector<punkttype*> out;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->grp == grp) out.push_back(p);
    return out;
}

std::vector<txt_type*> groupTexts(const DrawingState& d, int32_t grp) {
    std::vector<txt_type*> out;
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && t->grp == grp) out.push_back(t);
    return out;
}

MoveOffset offsetBetween(double fromX, double fromY, double fromZ, bool fromHasHeight, double toX, double toY,
                         double toZ, bool toHasHeight) {
    MoveOffset o;
    o.dx = toX - fromX;
    o.dy = toY - fromY;
    // The height is shifted only when both ends have a known one; otherwise dz keeps its initial
    // value.
    if (fromHasHeight && toHasHeight && !IsUndef(fromZ) && !IsUndef(toZ)) o.dz = toZ - fromZ;
    o.targetX = toX;
    o.targetY = toY;
    return o;
}

void setSnapAngle(MoveOffset& offset, double angleDegrees) {
    offset.turn = true;
    // The turn is what remains to a straight angle: 180 degrees gives no turn and 90 degrees gives
    // π/2.
    offset.turnAngle = pi - angleDegrees * pi / 180;
}

void applyOffset(const MoveOffset& o, double& x, double& y) {
    x += o.dx;
    y += o.dy;
    if (!o.turn) return;
    // The turn goes around the target and must follow the shift. The point that was snapped has
    // landed on the target, so its distance is 0 and it stays there.
    const double dist = Dist2D(o.targetX, o.targetY, x, y);
    if (dist <= 0) return;
    const double dir = Direction(x - o.targetX, y - o.targetY);
    PolarPoint(x, y, o.targetX, o.targetY, dist, dir, o.turnAngle);
}

void movePoint(punkttype& p, const MoveOffset& offset) {
    applyOffset(offset, p.xp, p.yp);
    // An undefined height must not have dz added, or it would no longer be recognised as
    // undefined.
    if (!IsUndef(p.zp)) p.zp += offset.dz;
}

std::vector<punkttype*> moveCoincidentPoints(DrawingState& d, const punkttype* except, double oldX, double oldY,
                                             double x, double y, double z, bool withHeight) {
    std::vector<punkttype*> moved;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p == except || !movesAlong(*p) || !coincident(p->xp, p->yp, oldX, oldY)) continue;
        // The points get the new position itself, not a shift, so points that were only nearly
        // coincident become exactly so.
        p->xp = x;
        p->yp = y;
        if (withHeight) p->zp = z;
        moved.push_back(p);
    }
    if (!moved.empty()) d.drawingChanged = true;
    return moved;
}

std::vector<punkttype*> moveCoincidentWithObject(DrawingState& d, const std::vector<punkttype*>& run,
                                                 const MoveOffset& offset, bool withHeight) {
    // The object's own points are kept out, since the caller moves them; including them would
    // shift them twice. This has to run while the run still stands at its old place, as the test
    // below compares with its present coordinates.
    const std::unordered_set<const punkttype*> own(run.begin(), run.end());
    std::vector<punkttype*> moved;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (own.count(p) || !movesAlong(*p)) continue;
        const bool touches = std::any_of(run.begin(), run.end(), [p](const punkttype* v) {
            return coincident(p->xp, p->yp, v->xp, v->yp);
        });
        if (touches) moved.push_back(p);
    }
    MoveOffset plane = offset;
    if (!withHeight) plane.dz = 0;
    for (punkttype* p : moved)
        movePoint(*p, plane);
    if (!moved.empty()) d.drawingChanged = true;
    return moved;
}

std::vector<punkttype*> copyPointsToTail(DrawingState& d, const std::vector<punkttype*>& points,
                                         const MoveOffset& offset) {
    std::vector<punkttype*> copies;
    // newPoint takes its values from the cur fields, so the user's current settings are saved here
    // and restored after the loop.
    const QString savedNumber = d.curPktnr, savedCode = d.curPkode, savedOrigin = d.curOprind;
    const double savedX = d.curX, savedY = d.curY, savedZ = d.curZ;
    const int32_t savedRot = d.curIRot;
    for (const punkttype* p : points) {
        // Hidden and deleted points are skipped, so the result can be shorter than points and its
        // indexes need not match.
        if (!p->vis || !p->scaleOK || p->slettet != 0) continue;
        d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
        d.curPkode = p->pkode;
        d.curOprind = getDefaultOrigin(d);
        double x = p->xp, y = p->yp;
        applyOffset(offset, x, y);
        d.curX = x;
        d.curY = y;
        d.curZ = IsUndef(p->zp) ? undefReal : p->zp + offset.dz;
        // A copy looks like its source: its symbol keeps its rotation.
        d.curIRot = p->iRot;
        punkttype* after = d.pointTail;
        punkttype* c = newPoint(d, after);
        c->info = p->info;
        copies.push_back(c);
    }
    d.curPktnr = savedNumber;
    d.curPkode = savedCode;
    d.curOprind = savedOrigin;
    d.curX = savedX;
    d.curY = savedY;
    d.curZ = savedZ;
    d.curIRot = savedRot;
    return copies;
}

txt_type* copyTextToTail(DrawingState& d, const txt_type& t, const MoveOffset& offset) {
    auto copy = std::make_unique<txt_type>(t);
    copy->next = nullptr;
    // The copy is not included in selCount, so it must not inherit the selected mark.
    copy->selected = false;
    applyOffset(offset, copy->xp, copy->yp);
    d.drawingChanged = true;
    return d.appendText(std::move(copy));
}

double rotationFromAnglePoints(double cx, double cy, double x1, double y1, double x2, double y2) {
    // Both directions are measured from the same axis, so the axis order cannot change the
    // difference (it only turns both by a right angle).
    const double a1 = Direction(x1 - cx, y1 - cy);
    const double a2 = Direction(x2 - cx, y2 - cy);
    // Bringing the difference into one turn handles directions on either side of zero: from 350 to
    // 10 degrees gives 20, not -340.
    return inTurn(a2 - a1);
}

void rotatePoints(const std::vector<punkttype*>& points, double cx, double cy, double rotation) {
    for (punkttype* p : points) {
        const double dist = Dist2D(cx, cy, p->xp, p->yp);
        // A point on the centre has no direction and stays where it is.
        if (dist <= 0) continue;
        PolarPoint(p->xp, p->yp, cx, cy, dist, Direction(p->xp - cx, p->yp - cy), rotation);
    }
}

void rotateText(txt_type& t, double cx, double cy, double rotation) {
    const double dist = Dist2D(cx, cy, t.xp, t.yp);
    if (dist > 0) PolarPoint(t.xp, t.yp, cx, cy, dist, Direction(t.xp - cx, t.yp - cy), rotation);
    // rot is in degrees and runs against the sense of rotation, so π/2 lowers it by 90. It changes
    // even for a text lying on the centre.
    t.rot -= rotation * 180 / pi;
}

bool markPointDeleted(DrawingState& d, punkttype& p) {
    // Refusing a record that is already marked keeps the counts from being lowered twice and
    // preserves its first generation number.
    if (p.slettet != 0) return false;
    p.slettet = d.deleteGeneration;
    p.vis = false;
    if (p.selected) {
        p.selected = false;
        d.selCount = std::max(0, d.selCount - 1);
    }
    d.pointCount = std::max(0, d.pointCount - 1);
    d.drawingChanged = true;
    return true;
}

bool markTextDeleted(DrawingState& d, txt_type& t) {
    if (t.slettet != 0) return false;
    t.slettet = d.deleteGeneration;
    t.vis = false;
    if (t.selected) {
        t.selected = false;
        d.selCount = std::max(0, d.selCount - 1);
    }
    d.textCount = std::max(0, d.textCount - 1);
    d.drawingChanged = true;
    return true;
}

int deleteObject(DrawingState& d, punkttype* first, bool groupLock) {
    if (!first) return 0;
    const std::vector<punkttype*> points =
        groupLock && first->grp != 0 ? groupPoints(d, first->grp) : objectRun(first);
    // Raised once for the whole deletion, so the points removed together share one number. With
    // group lock only the group's points are marked here, not its texts.
    ++d.deleteGeneration;
    int n = 0;
    for (punkttype* p : points)
        if (markPointDeleted(d, *p)) ++n;
    return n;
}

int deleteTextOrGroup(DrawingState& d, txt_type& t, bool groupLock) {
    ++d.deleteGeneration;
    if (!(groupLock && t.grp != 0)) return markTextDeleted(d, t) ? 1 : 0;
    int n = 0;
    for (txt_type* g : groupTexts(d, t.grp))
        if (markTextDeleted(d, *g)) ++n;
    return n;
}

int addTurnAndPitch(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return -1;
    }
    int n = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0 || p->orto) continue;
        punkttype* s = p->next;
        // The successor is the next record not marked as deleted, selected or not; a point with
        // none after it keeps its values.
        while (s && s->slettet != 0)
            s = s->next;
        if (!s) continue;
        const double dx = s->xp - p->xp, dy = s->yp - p->yp;
        const bool heights = !IsUndef(p->zp) && !IsUndef(s->zp);
        // With a height missing the pair counts as level: the pitch becomes 0 and rval3 the plan
        // distance.
        const double dz = heights ? s->zp - p->zp : 0;
        // atan2 gives a pitch for a successor straight above (90) or at the same place (0).
        p->rval1 = std::atan2(dz, std::hypot(dx, dy)) * 180 / pi;
        // dx = 1, dy = 0 gives 0, and dx = 0, dy = 1 gives -90. For dx = -1, dy = 1 the result is
        // -135, which the next line lifts to 225.
        double turn = std::atan2(dx, dy) * 180 / pi - 90;
        if (dx < 0 && dy > 0) turn += 360;
        p->rval2 = turn;
        p->rval3 = std::sqrt(dx * dx + dy * dy + dz * dz);
        ++n;
    }
    // A return of 0 means that no selected point qualified, unlike the -1 above for an empty
    // selection.
    if (n > 0) d.drawingChanged = true;
    return n;
}

} // namespace kvp
