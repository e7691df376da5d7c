/*
 * Computes and formats what the measuring commands report, and draws a measured leg as a dimension
 * line. A leg goes from measureLeg through addLeg into the running sums, and distanceLogLines then
 * prints both, so the sums must already include the leg. Undefined heights travel as undefReal and
 * are tested before use, so that the marker never enters a distance or a sum.
 */
#include "editor/shell/measurecommands.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/projection_scale.h"
#include "editor/procedures/arrowheads.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"

#include <cmath>
#include <numbers>

namespace kvp {

QString gridCellName(double size, double x, double y) {
    // The sign is dropped after truncation: with size 1000, x = -532400 and y = 6175300 the name
    // is "1km_6175_532".
    const auto cell = [size](double v) { return QString::number(qint64(std::fabs(std::trunc(v / size)))); };
    return QString::number(qint64(std::lround(size / 1000))) + QStringLiteral("km_") + cell(y) + u'_' + cell(x);
}

QString coordinateInfoText(double x, double y, double z) {
    double first = x;
    if (!suite().coordSystem.trimmed().toUpper().startsWith(u'S')) first = -first;
    double lat = undefReal, lon = undefReal, h = undefReal;
    // An undefined height is converted as 0, while the printed text still formats z itself.
    GridToGeo(lat, lon, h, y, first, IsUndef(z) ? 0.0 : z);
    const QString height = FormatReal12(z).trimmed();
    return ProjectSystemName() + QStringLiteral(": ") + FormatCoord(y).trimmed() + u',' + FormatCoord(-x).trimmed() +
           u',' + height + QStringLiteral("#Geo: ") + FormatGeo(lat).trimmed() + u',' + FormatGeo(lon).trimmed() +
           u',' + height + u'#' + gridCellName(1000, x, y) + u'#' + gridCellName(10000, x, y);
}

DistanceLeg measureLeg(double x1, double y1, double z1, double x2, double y2, double z2) {
    DistanceLeg leg;
    leg.plane = Dist2D(x1, y1, x2, y2);
    leg.ground = GroundDistance(x1, y1, x2, y2);
    if (!IsUndef(z1) && !IsUndef(z2)) leg.space = Dist3D(x1, y1, z1, x2, y2, z2);
    const double km = HaversineDistance(x1, y1, x2, y2);
    if (!IsUndef(km)) leg.ellipsoid = km * 1000;
    double a = Direction(x2 - x1, y2 - y1);
    // With axis order "NE" the bearing is counted from the other axis, a quarter turn away. A
    // direction of 0.5 rad becomes -1.07, and the full turn added below makes it 5.21.
    if (suite().axisOrder == QLatin1String("NE")) a -= std::numbers::pi / 2;
    if (a < 0) a += 2 * std::numbers::pi;
    leg.bearing = RadToAngle(a);
    return leg;
}

void addLeg(DistanceSums& sums, const DistanceLeg& leg) {
    sums.plane += leg.plane;
    sums.ground += leg.ground;
    // A leg without a space distance leaves this sum as it was, so the sum covers just the legs
    // with both heights defined.
    if (!IsUndef(leg.space)) sums.space += leg.space;
}

QString legValue(double value) {
    return FormatRealWD(11, 3, value).trimmed();
}

QStringList distanceLogLines(const DistanceLeg& leg, const DistanceSums& sums) {
    QStringList lines;
    lines << QStringLiteral("Afstand           : ") + legValue(leg.plane);
    lines << QStringLiteral("Afstand (sand)    : ") + legValue(leg.ground);
    if (!IsUndef(leg.space)) lines << QStringLiteral("3D-afstand        : ") + legValue(leg.space);
    if (!IsUndef(leg.ellipsoid)) lines << QStringLiteral("Afstand (ellipsoide)    : ") + legValue(leg.ellipsoid);
    lines << QStringLiteral("Sum afstand       : ") + legValue(sums.plane);
    lines << QStringLiteral("Sum afstand (sand): ") + legValue(sums.ground);
    if (!IsUndef(leg.space)) lines << QStringLiteral("Sum 3D-afstand    : ") + legValue(sums.space);
    lines << QStringLiteral("Alfa              : ") + FormatRealWD(11, 6, leg.bearing).trimmed();
    return lines;
}

int addDimensionLine(DrawingState& d, double x1, double y1, double z1, double x2, double y2, double z2,
                     const DimensionSettings& settings) {
    // The old tail marks where the new points begin; it is null for an empty list, and the count
    // then starts at the head.
    const punkttype* const before = d.pointTail;
    const auto added = [&d, before] {
        int n = 0;
        for (const punkttype* p = before ? before->next : d.pointHead; p; p = p->next) ++n;
        return n;
    };
    // Measured between P1 and P2 before any shift; it serves both as the distance along the line
    // for the second offset point and as the number in the text.
    const double length = Dist2D(x1, y1, x2, y2);
    FigurePoint a{x1, y1, z1}, b{x2, y2, z2};
    const bool beside = settings.dimParallel && settings.dimParallelDist != 0;
    if (beside) {
        PerpendicularPoint(a.x, a.y, x1, y1, x2, y2, 0, settings.dimParallelDist);
        PerpendicularPoint(b.x, b.y, x1, y1, x2, y2, length, settings.dimParallelDist);
    }
    addLineSegment(d, a, b);
    // The last two points of the list are taken as the ends of the line just added, so this must
    // come before the extension lines and arrow heads.
    const punkttype* end = d.pointTail;
    const punkttype* start = end ? end->prev : nullptr;
    if (!start || !end) return added();
    // Copied by value, so both arrow calls get the same ends whatever is appended to the list in
    // between.
    const punkttype tip1 = *start, tip2 = *end;
    if (beside && settings.dimHelpLines) {
        addLineSegment(d, FigurePoint{x1, y1, z1}, a);
        addLineSegment(d, FigurePoint{x2, y2, z2}, b);
    }
    const ArrowSettings arrow{settings.dimArrowLength, settings.dimArrowWidth / 2, settings.dimFilledArrow};
    // The ends are swapped between the two calls, which gives each end its own head.
    addArrowHeads(d, tip1, tip2, arrow);
    addArrowHeads(d, tip2, tip1, arrow);
    // A leg of practically no length has no usable direction, so it gets no text.
    if (settings.dimLengthText && length > 1e-6) {
        double angle = 180 - Direction(x2 - x1, y2 - y1) * 180 / std::numbers::pi;
        while (angle < 0) angle += 360;
        while (angle >= 360) angle -= 360;
        // Half a turn is added where needed to bring the angle into 90 to 270. A direction of 200
        // degrees gives -20, then 340, then 520, and finally 160.
        if (angle < 90 || angle > 270) angle += 180;
        if (angle >= 360) angle -= 360;
        d.curText.txt = FormatRealWD(12, suite().distanceDecimals, length).trimmed();
        d.curText.pkode = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
        d.curText.xp = (a.x + b.x) / 2;
        d.curText.yp = (a.y + b.y) / 2;
        d.curText.zp = IsUndef(z1) ? 0.0 : z1;
        d.curText.rot = RadToAngle(angle * std::numbers::pi / 180);
        newText(d);
        d.drawingChanged = true;
    }
    return added();
}

} // namespace kvp
