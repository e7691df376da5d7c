/*
 * Changes the positions of the selected points and texts in place, by walking the drawing's two
 * linked lists from head to tail. Orthogonal points are skipped throughout, and a completed change
 * ends by setting drawingChanged. The turn in the plane and the mirroring pass their formula to a
 * shared walker, while the other procedures loop for themselves because they treat heights, text
 * sizes or deleted points differently. The grid copy does no geometry of its own: it alternates
 * copySelection with moveSelected, so the selection travels from cell to cell.
 */
#include "editor/procedures/selectiontransform.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/selectionedit.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kvp {

namespace {

// Shortest length, in metres, that still gives an axis or a mirror line a direction.
constexpr double nearTolerance = 1e-6;

const QString noPointsSelected = QStringLiteral("Der er ikke valgt punkter !");

// Applies f(x, y) to the plane position of every selected text and every selected point that
// is not orthogonal.
template <typename F> void forSelectedPlane(DrawingState& d, F&& f) {
    // f receives references and writes through them, so heights stay as they are.
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected) f(t->xp, t->yp);
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && !p->orto) f(p->xp, p->yp);
}

// A text rotation (stored in the project's angle unit, as the renderer reads it) for an angle
// in radians.
double radiansToTextRotation(double r) {
    // The unit is matched by its beginning, ignoring case and outer blanks; whatever matches
    // neither test counts as 360 degrees. A quarter turn gives 100, 1.5708 or 90.
    const QString unit = suite().angleUnit.trimmed().toUpper();
    if (unit.startsWith(QLatin1String("400"))) return r * 200 / std::numbers::pi;
    if (unit.startsWith(QLatin1String("RAD"))) return r;
    return r * 180 / std::numbers::pi;
}

// Space vectors of the 3D rotation take their components in the order (yp, xp, zp).
Vec3D toRotationFrame(double x, double y, double z) {
    // Swapping two components reverses the sense of a turn, so results must be swapped back on
    // reading: xp from y and yp from x.
    return MakeVec3D(y, x, z);
}

} // namespace

void moveSelected(DrawingState& d, double dx, double dy, double dz) {
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected) {
            t->xp += dx;
            t->yp += dy;
        }
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        p->xp += dx;
        p->yp += dy;
        // Adding dz to an undefined height could make it pass for a real one.
        if (!IsUndef(p->zp)) p->zp += dz;
    }
    d.drawingChanged = true;
}

void rotateSelected(DrawingState& d, double cx, double cy, double angle) {
    const double r = AngleToRad(angle);
    const double c = std::cos(r), s = std::sin(r);
    // The exact turn: the same as adding r to the direction from the centre at the same
    // distance, without the direction's snapping of nearly vertical offsets.
    forSelectedPlane(d, [&](double& x, double& y) {
        // Both offsets are taken before x is overwritten, since y needs the old x too. A quarter
        // turn about (10, 10) takes (12, 10) to (10, 12).
        const double u = x - cx, v = y - cy;
        x = cx + u * c - v * s;
        y = cy + u * s + v * c;
    });
    const double textTurn = radiansToTextRotation(r);
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected) t->rot -= textTurn;
    d.drawingChanged = true;
}

bool rotateSelected3D(DrawingState& d, bool faces, double radians, const SpacePoint& a, const SpacePoint& b) {
    // Tested before anything moves; an axis without length could not be normalized.
    if (Dist3D(a.x, a.y, a.z, b.x, b.y, b.z) < nearTolerance) {
        dialogServices().ShowError(QStringLiteral("Punkter er sammenfaldende"));
        return false;
    }
    const Vec3D A = toRotationFrame(a.x, a.y, a.z);
    const Vec3D axis = VecNormalize(VecSub(toRotationFrame(b.x, b.y, b.z), A));

    // The sweep's new points go to the end of the list; only the points there before are moved.
    punkttype* const last = d.pointTail;
    struct Moved {
        double oldX, oldY, oldZ;
    };
    bool havePrevious = false;
    Moved previousOld{}, previousNew{};
    // Starting with an end digit makes the first turned point begin an object, so no face is drawn
    // to it.
    int32_t previousDigit = 9;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->selected && !p->orto) {
            const Moved before{p->xp, p->yp, p->zp};
            // An undefined height is turned as 0, and the point has a defined height afterwards.
            const double z = IsUndef(p->zp) ? 0.0 : p->zp;
            const Vec3D turned = VecAdd(A, RotateAboutAxis(VecSub(toRotationFrame(p->xp, p->yp, z), A), axis, radians));
            p->xp = turned.y;
            p->yp = turned.x;
            p->zp = turned.z;
            const Moved after{p->xp, p->yp, p->zp};
            const bool startsObject = previousDigit == 0 || previousDigit == 8 || previousDigit == 9;
            if (faces) {
                const QString base = PktnrBase(p->pkode);
                if (p->gkod == 0) {
                    addCodedPoint(d, QLatin1Char('1'), base, before.oldX, before.oldY, before.oldZ);
                    addCodedPoint(d, QLatin1Char('9'), base, after.oldX, after.oldY, after.oldZ);
                } else if (!startsObject && havePrevious) {
                    // The corners run round the face: previous point before and after the turn,
                    // this point after and before it, then back to the start. Another order would
                    // make the edges cross.
                    addCodedPoint(d, QLatin1Char('1'), base, previousOld.oldX, previousOld.oldY, previousOld.oldZ);
                    addCodedPoint(d, QLatin1Char('1'), base, previousNew.oldX, previousNew.oldY, previousNew.oldZ);
                    addCodedPoint(d, QLatin1Char('1'), base, after.oldX, after.oldY, after.oldZ);
                    addCodedPoint(d, QLatin1Char('1'), base, before.oldX, before.oldY, before.oldZ);
                    addCodedPoint(d, QLatin1Char('8'), base, previousOld.oldX, previousOld.oldY, previousOld.oldZ);
                }
            }
            previousOld = before;
            previousNew = after;
            havePrevious = true;
            previousDigit = p->gkod;
        }
        // Tested after the body so that the last original point is turned as well; the face points
        // added behind it are not reached.
        if (p == last) break;
    }
    d.drawingChanged = true;
    return true;
}

bool projectSelectedToPlane(DrawingState& d, const punkttype* first) {
    const auto heightOf = [](const punkttype* p) { return IsUndef(p->zp) ? 0.0 : p->zp; };
    Vec3D corner[3];
    int n = 0;
    for (const punkttype* p = first; p && n < 3; p = p->next) {
        // Corners are copied by value, so the plane stays put even when its own points are
        // selected and moved below.
        corner[n++] = MakeVec3D(p->xp, p->yp, heightOf(p));
        // The object ends at a point with digit 0, 8 or 9 (or 6, the end of an inner ring).
        if (p->gkod == 0 || p->gkod == 6 || p->gkod == 8 || p->gkod == 9) break;
    }
    if (n < 3) return false;
    double a = 0, b = 0, c = 0, e = 0;
    PlaneEquation(corner[0], corner[1], corner[2], a, b, c, e);
    // The normal's length is a product of two lengths, hence the squared tolerance. Corners at 0,
    // 1 and 2 along one axis give a normal of length 0.
    if (std::hypot(a, b, c) < nearTolerance * nearTolerance) return false; // no plane
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto || p->slettet != 0) continue;
        const Vec3D q = ProjectOnPlane(corner[0], corner[1], corner[2], MakeVec3D(p->xp, p->yp, heightOf(p)));
        p->xp = q.x;
        p->yp = q.y;
        p->zp = q.z;
    }
    d.drawingChanged = true;
    return true;
}

bool mirrorSelected(DrawingState& d) {
    if (!dialogServices().accept_win(QStringLiteral(" Acceptér J/N ?"))) return false;
    const double x1 = d.pickX1, y1 = d.pickY1;
    const double ux = d.pickX2 - x1, uy = d.pickY2 - y1;
    const double length = std::hypot(ux, uy);
    // Leaves before the division by length below.
    if (length < nearTolerance) return false;
    const double ex = ux / length, ey = uy / length;
    forSelectedPlane(d, [&](double& x, double& y) {
        // Along the line kept, across it negated.
        const double px = x - x1, py = y - y1;
        const double along = px * ex + py * ey;
        // Twice the part along the line minus the whole offset. With the line along x through the
        // origin, (3, 4) has along = 3 and lands on (3, -4).
        x = x1 + 2 * along * ex - px;
        y = y1 + 2 * along * ey - py;
    });
    d.drawingChanged = true;
    return true;
}

bool scaleSelected(DrawingState& d, double cx, double cy, double cz, double sx, double sy, double sz) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        // The distance from the centre is scaled, not the coordinate: with cx = 100 and sx = 2,
        // 103 becomes 106.
        p->xp = cx + sx * (p->xp - cx);
        p->yp = cy + sy * (p->yp - cy);
        if (!IsUndef(p->zp)) p->zp = cz + sz * (p->zp - cz);
    }
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (!t->selected) continue;
        t->xp = cx + sx * (t->xp - cx);
        t->yp = cy + sy * (t->yp - cy);
        // A size of 5 with sy = 0.5 gives 2.5 and is stored as 2.
        t->size = int32_t(std::nearbyint(sy * t->size));
    }
    d.drawingChanged = true;
    return true;
}

bool copySelectionInMatrix(DrawingState& d, int32_t nX, int32_t nY, int32_t nZ, double dX, double dY, double dZ) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    // Refused before the undo copy, so a call that does nothing leaves no undo step.
    if (nX < 1 || nY < 1 || nZ < 1) return false; // no grid: every count takes in the source itself
    if (suite().axisOrder == QLatin1String("NE")) dX = -dX;
    // Taken once ahead of the first copy, so that one undo covers the whole grid.
    shellServices().copyUndoData(d, d.commandName);
    const auto copyAndMove = [&](double dx, double dy, double dz) {
        copySelection(d, false);
        moveSelected(d, dx, dy, dz);
    };
    for (int32_t k = 1; k <= nZ; ++k) {
        for (int32_t j = 1; j <= nX; ++j) {
            // Starts at 1 because the source already fills the first place: nY = 3 makes two
            // copies here.
            for (int32_t i = 1; i < nY; ++i)
                copyAndMove(0, dY, 0);
            // Steps to the next column and back to its first row in one move: with nY = 3 and dY =
            // 5 the selection stands 10 along and returns by -10.
            if (j < nX) copyAndMove(dX, -dY * (nY - 1), 0);
        }
        // Returns to the first column and row, one layer up. A grid of 2 by 3 by 2 takes 5 copies
        // in each layer and one between them, 11 beside the source.
        if (k < nZ) copyAndMove(-dX * (nX - 1), -dY * (nY - 1), dZ);
    }
    d.drawingChanged = true;
    return true;
}

} // namespace kvp
