/*
 * Draws new points, lines, areas, circles, arcs and arrows click by click, and inserts points into
 * existing lines. start loads the digits and point count of a command; each click then sets the
 * drawing's cur fields, snaps, stores a record through addObjectPoint and lets afterPoint decide
 * whether the object is full. Objects without a fixed count are ended by finish and shortened by
 * deleteLast. objectRecords holds the records of the open object, the auxiliary list its clicked
 * positions, and pickX1 to pickY2 the latest segment, so these must be kept in step. Insertion
 * alternates between state 503, where insertPick chooses the place, and state 2.
 */
#include "editor/shell/newobjectcommand.h"

#include "common/data/codes.h"
#include "common/data/projectfolder.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/arrowheads.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/commandmachine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

// Cursor slots (canvascursors): XHAIR1 2, DRAW 10, DRAWPOLY 12, DRAWARC 13, DRAWSPLINE 14,
// DRAWLINESTR 15, DRAWCIRC 16, DRAWPOINT 18, DRAWLINE 19.
constexpr DrawCommandInfo commands[] = {
    {"Nyt punkt", kindPoint, openEndedMax, '0', '0', 18, " Udpeg 1. punkt"},
    {"Linje", kindLine, 2, '1', '9', 19, " Udpeg 1. punkt"},
    {"Linjefølge", kindLineSequence, openEndedMax, '1', '9', 15, " Udpeg 1. punkt"},
    {"Liniefølge (opdelt)", kindLineSequence, openEndedMax, '1', '9', 2, " Udpeg 1. punkt"},
    {"Spline", kindSpline, openEndedMax, '2', '9', 14, " Udpeg 1. punkt"},
    {"Flade", kindArea, openEndedMax, '1', '8', 12, " Udpeg 1. punkt"},
    {"Cirkel", kindCircle, 3, '3', '8', 16, " Udpeg 1. punkt"},
    {"Bue", kindArc, 3, '3', '9', 13, " Udpeg 1. punkt"},
    {"Pil", kindArrow, 2, '1', '9', 10, " Udpeg 1. punkt"},
    {"Punkt (roteret)", kindRotatedPoint, 2, '0', '0', 19, " Udpeg placering"},
};

const QString firstPointPrompt = QStringLiteral(" Udpeg 1. punkt");
const QString insertPrompt = QStringLiteral(" Udpeg Før-punkt/Linie");

// Digit 0 counts as an end because a single point is an object by itself; 8 closes an area or
// circle and 9 ends an open line.
bool isEndDigit(QChar g) {
    return g == QLatin1Char('0') || g == QLatin1Char('8') || g == QLatin1Char('9');
}

// Gives p the code of base and digit (second digit "0") with the attributes of that code.
void recode(punkttype& p, const QString& code) {
    // The code has to be set first, as the attributes are looked up from the point itself.
    p.pkode = code;
    applyPointCodeAttributes(p);
    p.vis = true;
    p.scaleOK = true;
}

// The nearest predecessor that is not deleted.
punkttype* livePredecessor(punkttype* p) {
    // Deleted records stay linked in the list with slettet set, so the neighbour in the list need
    // not be the neighbour on the map. Gives null for a null p or when no live point comes before
    // it.
    punkttype* q = p ? p->prev : nullptr;
    while (q && q->slettet != 0)
        q = q->prev;
    return q;
}

// Removes the last point of the auxiliary list; the new last one ends it (digit 9).
void dropLastTempPoint(DrawingState& d) {
    // The record is unlinked before it is freed, and an emptied list gets a null head as well as a
    // null tail. An empty list is left as it is.
    punkttype* last = d.auxTail;
    if (!last) return;
    d.auxTail = last->prev;
    if (d.auxTail) {
        d.auxTail->next = nullptr;
        d.auxTail->gkod = 9;
    } else {
        d.auxHead = nullptr;
    }
    delete last;
    d.auxCount = std::max(0, d.auxCount - 1);
}

// Distance of p from the segment a-b (from its nearer end beyond the segment).
double segmentDistance(QPointF p, QPointF a, QPointF b) {
    // t is the place of the foot along the segment, 0 at a and 1 at b. For a = (0, 0), b = (10, 0)
    // and p = (13, 4), t is 1.3 and is clamped to 1, so the distance is measured to b and gives 5.
    // When a and b coincide, t is 0, which avoids a division by zero.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

// The first point of the object that ends at p (an area's closing point).
punkttype* objectStart(punkttype* p) {
    // Walks back until the previous live point ends another object. With digits 1, 9, 1, 1, 8 and
    // p at the 8, the result is the third point. Digit 8 at p itself is not tested, so p can be
    // the closing point.
    punkttype* first = p;
    for (punkttype* q = livePredecessor(p); q; q = livePredecessor(q)) {
        const QChar g = SplitPktnrSuffix(q->pkode).geometry;
        if (isEndDigit(g)) break;
        first = q;
    }
    return first;
}

} // namespace

// The enum value is the index, so the table rows and DrawCommand must keep the same order.
const DrawCommandInfo& drawCommandInfo(DrawCommand command) {
    return commands[int(command)];
}

// The feedback may be null; view() then supplies one that shows nothing.
NewObjectCommand::NewObjectCommand(CommandMachine& m, DrawingState& drawing, DrawingFeedback* f)
    : machine(m), d(drawing), feedback(f) {}

// An inserted point belongs to the line it is put into and takes that line's code, whatever code
// is active. The answer depends on machine.new_type, which must be set before a code is built with
// it.
QString NewObjectCommand::objectBase() const {
    return machine.new_type == kindInsertPoint ? insertBase : d.activeCode;
}

DrawingFeedback& NewObjectCommand::view() const {
    static DrawingFeedback none;
    return feedback ? *feedback : none;
}

QPoint NewObjectCommand::toScreen(double x, double y) const {
    return worldToScreen(d, x, y);
}

// While another command runs, this only passes on the name and state and warns about the active
// code, then returns. Otherwise it loads the table row: for "Linje" that is two points, the first
// with digit 1 and the last with digit 9.
void NewObjectCommand::start(DrawCommand command) {
    const DrawCommandInfo& info = drawCommandInfo(command);
    d.commandRunning = machine.CommandRunning;
    d.commandName = machine.FunctionText;
    warnCurrentCode(d, d.activeCode);
    if (machine.CommandRunning) return;
    machine.FunctionText = QString::fromUtf8(info.functionName);
    machine.wr_status(machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    view().setCanvasCursor(info.startCursor);
    machine.popup = CanvasPopup::Drawing;
    // The copy is taken before the first point, so one undo covers everything drawn until the
    // command ends.
    shellServices().copyUndoData(d, machine.FunctionText);
    machine.setState(2, 0);
    save_kod = currentCode;
    new_max = info.newMax;
    machine.PointsTaken = 0;
    // Must precede the MakePktnr call below, because objectBase chooses the base code by this
    // kind.
    machine.new_type = info.kind;
    end_kod = QLatin1Char(info.endDigit);
    poi_kod = QLatin1Char(info.pointDigit);
    geomDigit = poi_kod;
    currentCode = MakePktnr(objectBase(), poi_kod, QLatin1Char('0'));
    if (info.kind == kindLineSequence) splitSequence = command == DrawCommand::SplitSequence;
    forgetObject();
    machine.wr_prompt(QString::fromUtf8(info.firstPrompt));
}

// State 503 waits for insertPick. The undo copy is taken once here and not again for each inserted
// point.
void NewObjectCommand::startInsert() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Nyt punkt på linie");
    machine.wr_status(machine.FunctionText);
    view().setCanvasCursor(2);
    machine.popup = CanvasPopup::Drawing;
    machine.setState(503, 0);
    machine.wr_prompt(insertPrompt);
    shellServices().copyUndoData(d, machine.FunctionText);
    forgetObject();
}

// For use when the drawing's lists have been replaced. No point is deleted; the pointers are just
// dropped.
void NewObjectCommand::forgetReferences() {
    forgetObject();
    insertAfter = nullptr;
    insertPicked = nullptr;
    insertTakesEnd = false;
    // The place chosen for the insertion is gone with the old lists, so the user has to pick it
    // again.
    if (machine.State == 2 && machine.new_type == kindInsertPoint) {
        machine.setState(503, 0);
        machine.wr_prompt(insertPrompt);
    }
}

// Empties the bookkeeping of the open object; points already stored stay in the drawing.
void NewObjectCommand::forgetObject() {
    objectRecords.clear();
    referenceFromSnap = false;
    lastClickSnapped = false;
    freePointBuffer(d);
    machine.PointsTaken = 0;
}

// Counts on from the given point, or from the last one in the list when none is given. An empty
// drawing starts at "1".
QString NewObjectCommand::numberAfter(const punkttype* after) const {
    if (!after) after = d.pointTail;
    if (!after) return QStringLiteral("1");
    return nextPointNumber(d, after->pktnr, true);
}

// Runs at the start of each click and fills the number, code, origin and rotation that newPoint
// takes from the drawing. click may still replace the number and rotation after a snap, so this
// has to come first.
void NewObjectCommand::prepareNextPoint() {
    geomDigit = poi_kod;
    currentCode = MakePktnr(objectBase(), poi_kod, QLatin1Char('0'));
    d.drawingChanged = true;
    // New objects grow at the tail, whereas an insertion keeps the point chosen by insertPick.
    if (machine.new_type != kindInsertPoint) insertAfter = d.pointTail;
    d.curPktnr = numberAfter(insertAfter);
    LogWrite(QStringLiteral("State=2,new_type %1").arg(machine.new_type));
    LogWrite(QStringLiteral("State=2 ") + d.curPktnr);
    ny_pko = currentCode;
    d.curOprind = getDefaultOrigin(d);
    d.curIRot = d.activeRotation;
    machine.CommandRunning = true;
}

// A right angle needs a segment to stand on. Areas and line sequences have one from their second
// point; before that, and for a plain line, it must come from an object that the first point was
// snapped to.
bool NewObjectCommand::rightAngleApplies() const {
    if (!machine.rightAngleLock) return false;
    const int kind = machine.new_type;
    if (kind == kindArea || kind == kindLineSequence)
        return machine.PointsTaken >= 2 || (machine.PointsTaken == 1 && referenceFromSnap);
    return kind == kindLine && machine.PointsTaken == 1 && referenceFromSnap;
}

// Gives the point at right angles to the segment A-B, starting from B, on the side where the click
// lies. With A = (0, 0), B = (10, 0) and a click at (14, 3), the distance to the line is 3 and the
// result is (10, 3). A given distance replaces the measured one, and the click then decides only
// the side.
bool NewObjectCommand::rightAnglePoint(QPointF side, std::optional<double> distance, double& x,
                                       double& y) const {
    const double ax = d.pickX1, ay = d.pickY1, bx = d.pickX2, by = d.pickY2;
    int flag = 0;
    const double rr1 = Direction(flag, bx - ax, by - ay);
    // Without a direction from A to B there is no right angle; x and y stay unchanged and the
    // caller keeps its own position.
    if (flag != 0) return false;
    const double toSide = Direction(side.x() - ax, side.y() - ay);
    // The sine of the angle between A-B and A-click is negative on one side of the line and
    // positive on the other, whatever full turns the directions contain.
    const double rr3 = std::sin(toSide - rr1) < 0 ? -pi / 2 : pi / 2;
    double afst1 = 0;
    if (distance) {
        afst1 = *distance;
    } else {
        // The click's distance from its foot on the line A-B.
        double fx = side.x(), fy = side.y();
        FootOfPerpendicular(fx, fy, side.x(), side.y(), ax, ay, bx, by);
        afst1 = Dist2D(side.x(), side.y(), fx, fy);
    }
    const double rr5 = rr1 + rr3;
    x = bx + afst1 * std::cos(rr5);
    y = by + afst1 * std::sin(rr5);
    return true;
}

// The order matters: axis lock in pixels, then snap, then terrain height, then right angle, and
// last the new record. Each step works on the position left by the one before.
void NewObjectCommand::click(QPoint pixel, bool left, bool ctrl) {
    const int kind = machine.new_type;
    // Horizontal and vertical drawing with Ctrl.
    if (ctrl && kind != kindPoint && machine.PointsTaken >= 1) {
        // The axes are tested separately, so a click close to the last one in both directions
        // lands exactly on it.
        if (std::abs(pixel.x() - lastPick.x()) < axisLockPixels) pixel.setX(lastPick.x());
        if (std::abs(pixel.y() - lastPick.y()) < axisLockPixels) pixel.setY(lastPick.y());
    }
    QPointF w = screenToWorldSnap(d, pixel.x(), pixel.y());
    d.curX = w.x();
    d.curY = w.y();
    prepareNextPoint();
    // A click that is not a left one stores no point, but still passes through afterPoint for the
    // prompt.
    if (!left) {
        afterPoint(nullptr, true);
        return;
    }
    d.curZ = d.activeHeight;

    bool snapFound = false;
    punkttype* snapPoint = nullptr;
    bool snappedToPoint = false;
    // With autoSnap on, the point is handed in ready-made and the click's own surroundings are not
    // searched. A null autoSnapPoint leaves the plain click position.
    if (switches.autoSnap) {
        if (punkttype* s = switches.autoSnapPoint) {
            d.curX = s->xp;
            d.curY = s->yp;
            d.curZ = s->zp;
            snapFound = snappedToPoint = true;
            snapPoint = s;
        }
    } else {
        const SnapResult s = snapPosition(d, pixel.x(), pixel.y(), d.curX, d.curY);
        if (s.found) {
            d.curX = s.x;
            d.curY = s.y;
            if (machine.snapHeight && !IsUndef(s.z)) d.curZ = s.z;
            snapFound = true;
            snapPoint = s.point;
            snappedToPoint = s.pointFound;
            if (d.snapAngle) {
                // Rotations are whole tenths of a degree. The line's angle is turned half round
                // and brought back into range: 200 gives 2000 + 1800 = 3800, less 3600 = 200.
                int32_t r = int32_t(std::lround(d.snapLineAngle * 10)) + 1800;
                if (r > 3600) r -= 3600;
                d.activeRotation = d.curIRot = r;
                view().showRotation(r);
            }
        }
    }
    // The band is started afresh from the last pick after a snap; circles and arcs are left out.
    if (snapFound && kind != kindCircle && kind != kindArc && machine.PointsTaken >= 1)
        view().startRubberBand(lastPick);
    view().movePointer(pixel);

    if (!snapFound && switches.snapDTM) {
        double z = 0;
        // getZAt takes y before x. Where the terrain gives no height, the active height stays.
        if (getZAt(d, d.curY, d.curX, z) == heightFound) d.curZ = z;
    }
    // Comes after the snap, so a snapped position supplies only side and distance here and the
    // right angle wins. The height found above is kept.
    if (rightAngleApplies()) {
        double x = d.curX, y = d.curY;
        if (rightAnglePoint(QPointF(d.curX, d.curY), std::nullopt, x, y)) {
            d.curX = x;
            d.curY = y;
        }
    }
    // Replaces the number from prepareNextPoint, so the new point shares the number of the one it
    // was snapped to.
    if (snapFound && snappedToPoint && d.snapSamePktnr && snapPoint) d.curPktnr = snapPoint->pktnr;
    lastClickSnapped = snapFound;

    if (kind == kindRotatedPoint) {
        // The first click gives the place, the second the direction; no point before that.
        makeTempPoint(d, d.curPktnr, d.curX, d.curY, d.curZ);
        // The two clicks are just remembered in the auxiliary list. At the second, the count
        // reaches new_max and afterPoint creates the one real record.
        ++machine.PointsTaken;
        if (machine.PointsTaken == 1) rotatedFirst = QPointF(d.curX, d.curY);
        afterPoint(nullptr, true);
        return;
    }
    punkttype* p = addObjectPoint(d.curX, d.curY, d.curZ);

    // The reference segment of the right-angle lock from a first point snapped onto an object.
    if (machine.rightAngleLock && machine.PointsTaken == 1 &&
        (kind == kindLine || kind == kindArea || kind == kindLineSequence)) {
        // Each first point decides anew, so a reference from an earlier object cannot carry over.
        referenceFromSnap = false;
        if (snapFound && snapPoint) {
            punkttype* before = livePredecessor(snapPoint);
            punkttype* other = before;
            // The piece before the snapped point is preferred. When there is none, or the point
            // before has digit 9 and so ends another line, the next live point gives the direction
            // instead.
            if (!before || SplitPktnrSuffix(before->pkode).geometry == QLatin1Char('9')) {
                other = snapPoint->next;
                while (other && other->slettet != 0)
                    other = other->next;
            }
            if (other) {
                // The reference runs from the neighbour to the new point, which makes the new
                // point B in rightAnglePoint: the next side starts there.
                d.pickX1 = other->xp;
                d.pickY1 = other->yp;
                d.pickX2 = p->xp;
                d.pickY2 = p->yp;
                referenceFromSnap = true;
                view().markReference(*other, *snapPoint);
            }
        }
    }
    afterPoint(p, true);
}

// Stores one clicked point and brings all the bookkeeping up to date. newPoint reads the cur
// fields, so position, number and code must be set before it is called.
punkttype* NewObjectCommand::addObjectPoint(double x, double y, double z) {
    const int kind = machine.new_type;
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    if (kind == kindLineSequence && splitSequence && machine.PointsTaken >= 1) {
        // A split sequence: each later click ends the previous line and starts the next one.
        d.curPkode = MakePktnr(objectBase(), end_kod, QLatin1Char('0'));
        // The extra record ends the old line at the same position where the new line starts.
        // PointsTaken counts clicks and not records: three clicks leave five records.
        insertAfter = d.pointTail;
        objectRecords.push_back(newPoint(d, insertAfter));
        d.curPktnr = numberAfter(insertAfter);
    }
    d.curPkode = ny_pko;
    if (kind != kindInsertPoint) insertAfter = d.pointTail;
    punkttype* p = newPoint(d, insertAfter);
    objectRecords.push_back(p);
    LogWrite(QStringLiteral("State=2 add_point 1"));
    view().showNewPoint(*p);
    // The old end point changes its digit only now that its successor exists, and insertTakesEnd
    // is cleared so that it happens once.
    if (kind == kindInsertPoint && insertPicked && insertTakesEnd) {
        // The picked end point hands its end digit to the new point.
        recode(*insertPicked, insertPickedCode);
        insertTakesEnd = false;
    }
    // Single points are complete at once. They leave PointsTaken at 0, so finish sees no open
    // object.
    if (kind != kindPoint) {
        makeTempPoint(d, p->pktnr, x, y, z);
        ++machine.PointsTaken;
    }
    dialogServices().writeResultPoint(QStringLiteral("Nyt pkt.: "), p->pktnr, p->xp, p->yp, p->zp);
    // The last two clicked positions become the segment A-B for the next right angle, and for
    // closing an area in finish.
    if (d.auxCount > 1) {
        const punkttype* before = d.auxTail->prev;
        d.pickX1 = before->xp;
        d.pickY1 = before->yp;
        d.pickX2 = x;
        d.pickY2 = y;
    }
    if (machine.rightAngleLock && (kind == kindArea || kind == kindLineSequence) && machine.PointsTaken == 1)
        areaFirstPoint = QPointF(x, y);
    // start refuses to run while this flag is set, so it is released after each single point.
    if (kind == kindPoint) machine.CommandRunning = false;
    return p;
}

// Closes the object when it has its full number of points, otherwise asks for the next one.
// withEndings controls the extras: the rotated point and the arrow heads. p is null when the click
// made no record.
void NewObjectCommand::afterPoint(punkttype* p, bool withEndings) {
    const int kind = machine.new_type;
    if (machine.PointsTaken >= new_max) {
        machine.CommandRunning = false;
        geomDigit = end_kod;
        currentCode = MakePktnr(objectBase(), end_kod, QLatin1Char('0'));
        // The last point was stored with the ordinary digit because its place in the object was
        // not yet settled. For "Linje" the second point changes from 1 to 9 here.
        if (p && ((kind != kindRotatedPoint && kind != kindInsertPoint) || !withEndings)) recode(*p, currentCode);
        geomDigit = poi_kod;
        currentCode = MakePktnr(objectBase(), poi_kod, QLatin1Char('0'));
        if (withEndings && kind == kindRotatedPoint && d.auxHead && d.auxTail) {
            d.curPkode = currentCode;
            const double dx = d.auxHead->xp - d.auxTail->xp, dy = d.auxHead->yp - d.auxTail->yp;
            if (std::hypot(dx, dy) > 1e-6) {
                // Opposite directions are folded into one rotation. With the place at (0, 0), a
                // second click at (10, -10) gives 45, which becomes 225, then 405 and finally 45;
                // a click at (-10, 10) gives 225, then 405 and again 45. Both are stored as 450.
                // Clicks closer together than 1e-6 keep the active rotation.
                double a = 180 - Direction(dx, dy) * 180 / pi;
                if (a < 0) a += 360;
                if (a < 90 || a > 270) a += 180;
                a += 180;
                if (a > 360) a -= 360;
                d.activeRotation = int32_t(std::lround(a * 10));
                d.curIRot = d.activeRotation;
                view().showRotation(d.activeRotation);
            }
            // The point goes to the first click; the cur fields still hold the second one, which
            // gave only the direction.
            d.curX = rotatedFirst.x();
            d.curY = rotatedFirst.y();
            punkttype* after = d.pointTail;
            punkttype* rotated = newPoint(d, after);
            LogWrite(QStringLiteral("State=2 Rot Point ") + rotated->pktnr + QLatin1Char(' ') + rotated->pkode);
            view().showNewPoint(*rotated);
        }
        if (withEndings && kind == kindArrow && p) {
            const punkttype* before = livePredecessor(p);
            if (before) addArrowHeads(d, *p, *before, ArrowSettings{});
        }
        // Must wait until here, since the rotation above is worked out from the auxiliary list.
        freePointBuffer(d);
        LogWrite(QStringLiteral("State=2 free_sel_list"));
        machine.PointsTaken = 0;
        objectRecords.clear();
        referenceFromSnap = false;
        view().eraseRubberBand();
        renderServices().plotpunkter(0);
        // An insertion returns to picking a line, while the other kinds stay in state 2 for the
        // next object.
        if (kind == kindInsertPoint) {
            machine.setState(503, 0);
            machine.wr_prompt(insertPrompt);
        } else {
            machine.wr_prompt(firstPointPrompt);
        }
    } else {
        // The number is that of the point to come: after one click the prompt asks for point 2.
        machine.wr_prompt(QStringLiteral("%1. pkt (Afbryd med højreklik)").arg(machine.PointsTaken + 1, 2));
    }
    // The last pick is noted even when the object was just completed, but the band starts only
    // while it is still open.
    if (p) {
        lastPick = toScreen(p->xp, p->yp);
        if (machine.PointsTaken > 0) view().startRubberBand(lastPick);
    } else if (kind == kindRotatedPoint && machine.PointsTaken > 0) {
        lastPick = toScreen(d.curX, d.curY);
        view().startRubberBand(lastPick);
    }
}

// Removes the newest records first. Records already deleted are only taken off the list, and a
// count larger than the list simply empties it.
void NewObjectCommand::removeObjectRecords(std::size_t count) {
    for (std::size_t i = 0; i < count && !objectRecords.empty(); ++i) {
        punkttype* p = objectRecords.back();
        objectRecords.pop_back();
        if (p->slettet == 0) deletePoint(d, *p, false);
    }
}

// Ends the object but not the command: state and kind stay, and the next click begins another of
// the same kind.
void NewObjectCommand::endObject() {
    machine.CommandRunning = false;
    freePointBuffer(d);
    machine.PointsTaken = 0;
    objectRecords.clear();
    referenceFromSnap = false;
    view().eraseRubberBand();
    renderServices().plotpunkter(0);
    machine.wr_prompt(firstPointPrompt);
}

// Ends an object that has no fixed number of points, or gives it up when it has too few. With no
// object open, it ends the command itself.
void NewObjectCommand::finish() {
    const int kind = machine.new_type;
    if (kind == kindPoint || machine.PointsTaken == 0) {
        insertTakesEnd = false;
        machine.Afbryd1Click();
        return;
    }
    const int taken = machine.PointsTaken;
    if (taken == 1) {
        // A rotated point has no record after its first click, so there is nothing to remove.
        if (kind != kindRotatedPoint) removeObjectRecords(objectRecords.size());
        endObject();
        return;
    }
    // Two points cannot make a circle, an arc or an area, so they are removed again.
    if (taken == 2 && (kind == kindCircle || kind == kindArea || kind == kindArc)) {
        removeObjectRecords(objectRecords.size());
        endObject();
        return;
    }
    if (kind == kindArea && machine.rightAngleLock) {
        if (taken == 3) {
            removeObjectRecords(objectRecords.size());
            endObject();
            return;
        }
        // With right angles throughout, the sides alternate in direction. After an odd number of
        // points the last side stands across the first, and the perpendicular used for closing
        // would run along the first side. The object stays open for one more click.
        if (taken % 2 == 1) {
            dialogServices().ShowErrorUnsilenced(QStringLiteral("Flade kan ikke lukkes - udpeg næste punkt..."));
            return;
        }
    }
    view().eraseRubberBand();
    punkttype* last = d.pointTail;
    if (!objectRecords.empty()) last = objectRecords.back();
    if (kind == kindArea && !objectRecords.empty()) {
        // The closing point at the first point, with its own number.
        const punkttype* first = objectRecords.front();
        // The area is closed by a record of its own: three corners give four records, the last
        // with digit 8.
        d.curPktnr = numberAfter(d.pointTail);
        d.curPkode = currentCode;
        d.curOprind = getDefaultOrigin(d);
        d.curX = first->xp;
        d.curY = first->yp;
        d.curZ = first->zp;
        punkttype* after = d.pointTail;
        last = newPoint(d, after);
        objectRecords.push_back(last);
    }
    // This turns the last ordinary point into the end of the object, or gives the area's closing
    // point its digit 8.
    if (last) recode(*last, MakePktnr(objectBase(), end_kod, QLatin1Char('0')));
    currentCode = MakePktnr(objectBase(), poi_kod, QLatin1Char('0'));
    if (kind == kindArea && machine.rightAngleLock && last && objectRecords.size() >= 2) {
        // The last corner is where the perpendicular from the first point meets the last side.
        // With clicks at (0, 0), (10, 0), (10, 5) and (4, 5), the foot is (0, 5). The closing
        // point moves there and the fourth click is deleted, which leaves a rectangle.
        double fx = areaFirstPoint.x(), fy = areaFirstPoint.y();
        FootOfPerpendicular(fx, fy, areaFirstPoint.x(), areaFirstPoint.y(), d.pickX1, d.pickY1, d.pickX2,
                            d.pickY2);
        last->xp = fx;
        last->yp = fy;
        d.extendExtents(fx, fy, last->zp);
        punkttype* before = objectRecords[objectRecords.size() - 2];
        deletePoint(d, *before, true);
    }
    // Each click of a split sequence also starts a new line, so the last one leaves a start
    // without a continuation. Clicks A, B, C give A-B and B-C plus a spare record at C, which goes
    // here.
    if (kind == kindLineSequence && splitSequence && last) deletePoint(d, *last, true);
    endObject();
}

// Takes back the latest click of an open spline, area or line sequence. Kinds with a fixed number
// of points are left alone, and outside state 2 or without an open object only the state
// information is refreshed.
void NewObjectCommand::deleteLast() {
    const int kind = machine.new_type;
    if (machine.State != 2) {
        machine.InfoState();
        renderServices().plotpunkter(0);
        return;
    }
    if (machine.PointsTaken == 0) {
        machine.InfoState();
        return;
    }
    if (kind != kindSpline && kind != kindArea && kind != kindLineSequence) return;
    if (objectRecords.empty()) return;
    // Taking back the only point gives up the whole object.
    if (machine.PointsTaken == 1) {
        removeObjectRecords(objectRecords.size());
        endObject();
        return;
    }
    punkttype* last = objectRecords.back();
    // Has to be found before the removal, as it is where the rubber band and the next point go on
    // from.
    punkttype* before = livePredecessor(last);
    if (before) {
        const QPoint at = toScreen(before->xp, before->yp);
        view().movePointer(at);
        lastPick = at;
        view().startRubberBand(at);
    }
    removeObjectRecords(1);
    insertAfter = before;
    --machine.PointsTaken;
    // The auxiliary list and the A-B segment step back as well; otherwise the next right angle
    // would be built on the removed point.
    dropLastTempPoint(d);
    if (d.auxTail) {
        d.pickX2 = d.auxTail->xp;
        d.pickY2 = d.auxTail->yp;
        if (d.auxTail->prev) {
            d.pickX1 = d.auxTail->prev->xp;
            d.pickY1 = d.auxTail->prev->yp;
        }
    }
    machine.wr_prompt(QStringLiteral("%1. pkt (Afbryd med højreklik)").arg(machine.PointsTaken + 1, 2));
}

// The default takes the point found at the pixel without asking the user, so it never reports a
// cancel.
punkttype* DrawingFeedback::pickPoint(DrawingState& d, QPoint pixel, bool& cancelled) {
    cancelled = false;
    return findPointAtScreen(d, pixel.x(), pixel.y(), d.pointHead);
}

// Chooses the point after which the next click inserts. A point under the pointer is taken
// directly; otherwise the nearest line piece is found and the point at its start is used. Nothing
// in the drawing changes until that next click.
void NewObjectCommand::insertPick(QPoint pixel) {
    const QPointF w = screenToWorld(d, pixel.x(), pixel.y());
    bool cancelled = false;
    punkttype* picked = view().pickPoint(d, pixel, cancelled);
    // A cancelled choice between points must not fall through to the line search.
    if (!picked && cancelled) return;
    if (!picked) {
        double x = w.x(), y = w.y(), z = undefReal;
        punkttype* reported = nullptr;
        if (!shellServices().select_line(d, x, y, z, reported, false) || !reported) return;
        // The picked piece is the one that ends at the reported point or, for an area's closing
        // point, the closing piece back to its first point: the nearer to the click.
        punkttype* before = livePredecessor(reported);
        // An end digit on the previous point means that it belongs to another object, so no piece
        // leads from it to the reported point.
        const bool beforeContinues = before && !isEndDigit(SplitPktnrSuffix(before->pkode).geometry);
        // The huge value lets the closing piece win when there is no piece before.
        double best = beforeContinues ? segmentDistance(w, QPointF(before->xp, before->yp),
                                                        QPointF(reported->xp, reported->yp))
                                      : 1e300;
        picked = beforeContinues ? before : reported;
        if (SplitPktnrSuffix(reported->pkode).geometry == QLatin1Char('8')) {
            const punkttype* first = objectStart(reported);
            if (segmentDistance(w, QPointF(reported->xp, reported->yp), QPointF(first->xp, first->yp)) < best)
                picked = reported;
        }
    }
    view().movePointer(pixel);
    save_obj = d.activeCode;
    const QString base = PktnrBase(picked->pkode);
    const CodeSuffix suffix = SplitPktnrSuffix(picked->pkode);
    QChar digit = suffix.geometry;
    insertPicked = picked;
    insertTakesEnd = false;
    // Inserting after an end point extends the object. In a line with digits 1, 1, 9, picking the
    // last point gives 1, 1, 1, 9: the new point takes the 9 and the picked one gets the digit
    // before it. Without a predecessor, digit 1 is used.
    const bool endsObject =
        digit == QLatin1Char('6') || digit == QLatin1Char('8') || digit == QLatin1Char('9');
    if (endsObject) {
        // The picked end point will take its predecessor's digit; the new point ends the object.
        // Done when the new point is placed, so that a cancelled insertion leaves the line whole.
        punkttype* before = livePredecessor(picked);
        const CodeSuffix b = before ? SplitPktnrSuffix(before->pkode) : CodeSuffix{QLatin1Char('1'), QLatin1Char('0')};
        insertPickedCode = MakePktnr(base, b.geometry, b.second);
        insertTakesEnd = true;
    }
    // The new point gets the digit of the picked one, which suits both cases: an inner point
    // continues the line, and an end point passes its end on.
    poi_kod = end_kod = digit;
    currentCode = MakePktnr(base, digit, QLatin1Char('0'));
    insertBase = base;
    // One click completes the insertion, after which afterPoint goes back to state 503.
    new_max = 1;
    machine.PointsTaken = 0;
    machine.new_type = kindInsertPoint;
    insertAfter = picked;
    objectRecords.clear();
    machine.setState(2, 0);
    machine.wr_prompt(QStringLiteral(" Udpeg placering"));
    // These digits have a piece that leads on from the picked point. For digit 8 it leads back to
    // the object's first point, not to the next record, which belongs to another object. The bands
    // then show both halves of the piece being split.
    if (digit == QLatin1Char('1') || digit == QLatin1Char('2') || digit == QLatin1Char('8')) {
        punkttype* next = picked->next;
        while (next && next->slettet != 0)
            next = next->next;
        if (digit == QLatin1Char('8')) next = objectStart(picked);
        if (next) {
            d.pickX1 = picked->xp;
            d.pickY1 = picked->yp;
            d.pickX2 = next->xp;
            d.pickY2 = next->yp;
            view().startInsertBands(toScreen(picked->xp, picked->yp), toScreen(next->xp, next->yp));
        }
    }
}

} // namespace kvp
