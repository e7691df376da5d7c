#include "editor/shell/typedentry.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/commandmachine.h"
#include "editor/shell/newobjectcommand.h"

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

bool orderEN() {
    return suite().axisOrder == QLatin1String("EN");
}
bool orderNE() {
    return suite().axisOrder == QLatin1String("NE");
}

// A map position (internal axes) as the two values shown, in the project's order.
void toShown(double x, double y, double& top, double& second) {
    const double north = y, east = negatedEasting() ? -x : x;
    top = orderEN() ? east : north;
    second = orderEN() ? north : east;
}
void fromShown(double top, double second, double& x, double& y) {
    const double north = orderEN() ? second : top, east = orderEN() ? top : second;
    x = negatedEasting() ? -east : east;
    y = north;
}

// An angle brought into 0..2π.
double normalised(double a) {
    a = std::fmod(a, 2 * pi);
    return a < 0 ? a + 2 * pi : a;
}

// Turns the internal direction into the project's reckoning of absolute directions.
double axisTurn() {
    if (orderNE()) return pi;
    if (orderEN()) return -pi / 2;
    return 0;
}

// The last point of the object and the one before it in the list.
const punkttype* lastOfObject(const NewObjectCommand& c) {
    if (!c.objectRecords.empty()) return c.objectRecords.back();
    return c.d.pointTail;
}
const punkttype* beforeLast(const punkttype* p) {
    const punkttype* q = p ? p->prev : nullptr;
    while (q && q->slettet != 0)
        q = q->prev;
    return q;
}

// Places the typed point and continues the object as a click does (the endings of the rotated
// point, the arrow and the insertion are not applied).
void placeTyped(NewObjectCommand& c, double x, double y, double z) {
    c.prepareNextPoint();
    if (c.feedback) c.feedback->eraseRubberBand();
    punkttype* p = c.addObjectPoint(x, y, z);
    c.machine.CommandRunning = c.machine.new_type != kindPoint;
    if (c.feedback) c.feedback->movePointer(c.toScreen(p->xp, p->yp));
    c.afterPoint(p, false);
}

} // namespace

void enterTypedPoint(NewObjectCommand& c, QPoint mouse) {
    if (c.machine.State != 2) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Indtastning ikke understøttet"));
        return;
    }
    DrawingState& d = c.d;
    const QPointF at = screenToWorldSnap(d, mouse.x(), mouse.y());
    if (c.rightAngleApplies()) {
        const double shown = Dist2D(at.x(), at.y(), d.pickX1, d.pickY1);
        const std::optional<double> distance = inputReal(QStringLiteral(" Afstand: "), shown, 8, 3);
        if (!distance) return;
        double x = at.x(), y = at.y();
        if (!c.rightAnglePoint(at, *distance, x, y)) return;
        placeTyped(c, x, y, d.activeHeight);
        return;
    }
    std::array<double, 3> values{};
    toShown(at.x(), at.y(), values[0], values[1]);
    values[2] = d.activeHeight;
    if (!c.feedback || !c.feedback->askValues(QStringLiteral("Indtast"), {}, values)) return;
    if (IsUndef(values[0]) || IsUndef(values[1])) return;
    double x = 0, y = 0;
    fromShown(values[0], values[1], x, y);
    placeTyped(c, x, y, values[2]);
}

void enterRelativePoint(NewObjectCommand& c, RelativeEntry kind, QPoint mouse) {
    if (c.machine.State != 2 || c.machine.PointsTaken < 1 || !c.feedback) return;
    DrawingState& d = c.d;
    const punkttype* last = lastOfObject(c);
    if (!last) return;
    const QPointF at = screenToWorldSnap(d, mouse.x(), mouse.y());
    std::array<double, 3> values{};
    if (kind == RelativeEntry::Offsets) {
        // dX and dY in the project's east and north (the plain axes without a negated easting).
        const double sign = negatedEasting() ? -1 : 1;
        values[0] = sign * (at.x() - last->xp);
        values[1] = at.y() - last->yp;
        values[2] = IsUndef(d.activeHeight) || IsUndef(last->zp) ? 0 : d.activeHeight - last->zp;
        if (!c.feedback->askValues(QStringLiteral("Forskydning"),
                                   {QStringLiteral("dX"), QStringLiteral("dY"), QStringLiteral("dZ")}, values))
            return;
        if (IsUndef(values[0]) || IsUndef(values[1])) return;
        const double z = IsUndef(last->zp) || IsUndef(values[2]) ? undefReal : last->zp + values[2];
        placeTyped(c, last->xp + sign * values[0], last->yp + values[1], z);
        return;
    }
    // The angle is reckoned from the previous segment once the object has two points, else
    // as an absolute direction; it is shown and typed in the project's angle unit.
    const punkttype* before = beforeLast(last);
    const bool relative = c.machine.PointsTaken >= 2 && d.pointCount >= 2 && before;
    const double toMouse = Direction(at.x() - last->xp, at.y() - last->yp);
    const double base = relative ? Direction(last->xp - before->xp, last->yp - before->yp) : 0;
    const double shownAngle = relative ? normalised(toMouse - base) : normalised(toMouse + axisTurn());
    values[0] = RadToAngle(shownAngle);
    values[1] = Dist2D(at.x(), at.y(), last->xp, last->yp);
    values[2] = 0;
    if (!c.feedback->askValues(QStringLiteral("Vinkel/afstand"),
                               {QStringLiteral("Vinkel"), QStringLiteral("afstand"), QString()}, values))
        return;
    if (IsUndef(values[0]) || IsUndef(values[1])) return;
    const double typed = AngleToRad(values[0]);
    const double direction = relative ? base + typed : typed - axisTurn();
    double x = 0, y = 0;
    PolarPoint(x, y, last->xp, last->yp, values[1], direction, 0);
    placeTyped(c, x, y, values[2]);
}

} // namespace kvp
