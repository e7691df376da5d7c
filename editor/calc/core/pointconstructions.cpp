/*
 * Points are computed from measures and measures from points, relative to the line P1 to P2, so
 * each measuring function undoes its constructing one. The circle and orthogonal constructions
 * work with the line's unit vector, the polar ones with direction angles. The number functions at
 * the end walk the drawing's linked list of points.
 */
#include "editor/calc/core/pointconstructions.h"

#include "common/geometry/plane_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

// The unit vector from P1 to P2 and their distance; (-uy, ux) is then the unit vector to the left
// of the line.
struct Frame {
    double ux, uy, len;
};
// P1 and P2 must differ, because their distance is the divisor.
Frame frameOf(const PlanePos& p1, const PlanePos& p2) {
    const double len = Dist2D(p1.x, p1.y, p2.x, p2.y);
    return {(p2.x - p1.x) / len, (p2.y - p1.y) / len, len};
}

} // namespace

std::optional<PlanePos> circleIntersection(const PlanePos& p1, const PlanePos& p2, double a, double b,
                                           const PlanePos& m) {
    const Frame f = frameOf(p1, p2);
    // Both limits are strict, so circles that only touch give no point. Written as a negation, the
    // test also refuses coinciding centres and NaN.
    if (!(std::fabs(a - b) < f.len && f.len < a + b)) return std::nullopt;
    // p is the distance from P1 to the foot of the wanted point on the line, h its height above
    // it: a = 3, b = 4 and length 5 give p = 1.8 and h = 2.4.
    const double p = (a * a - b * b) / (2 * f.len) + f.len / 2;
    // Rounding can make the difference slightly negative when the circles nearly touch; the
    // maximum keeps the root real.
    const double h = std::sqrt(std::max(0.0, a * a - p * p));
    const PlanePos left{p1.x + p * f.ux - h * f.uy, p1.y + p * f.uy + h * f.ux};
    const PlanePos right{p1.x + p * f.ux + h * f.uy, p1.y + p * f.uy - h * f.ux};
    const double dl = Dist2D(left.x, left.y, m.x, m.y), dr = Dist2D(right.x, right.y, m.x, m.y);
    return dl < dr ? left : right;
}

PlanePos orthogonalPoint(const PlanePos& p1, const PlanePos& p2, double a, double b) {
    const Frame f = frameOf(p1, p2);
    // With P1 (0, 0), P2 (10, 0), a = 3 and b = 2 this gives (3, 2).
    return {p1.x + a * f.ux - b * f.uy, p1.y + a * f.uy + b * f.ux};
}

PlanePos polarPoint(const PlanePos& p1, const PlanePos& p2, double a, double t, bool eastNorth) {
    double d = Direction(p2.x - p1.x, p2.y - p1.y);
    if (eastNorth) {
        d -= pi / 2;
        // Brings the turned direction back above zero: 0 becomes -π/2 and then 3π/2.
        if (d < 0) d += 2 * pi;
    }
    PlanePos r;
    PolarPoint(r.x, r.y, p1.x, p1.y, a, d, t);
    return r;
}

Measures circleMeasures(const PlanePos& p1, const PlanePos& p2, const PlanePos& p) {
    return {Dist2D(p1.x, p1.y, p.x, p.y), Dist2D(p2.x, p2.y, p.x, p.y)};
}

Measures orthogonalMeasures(const PlanePos& p1, const PlanePos& p2, const PlanePos& p) {
    PlanePos foot = p1;
    FootOfPerpendicular(foot.x, foot.y, p.x, p.y, p1.x, p1.y, p2.x, p2.y);
    const double delta = Direction(p.x - p1.x, p.y - p1.y) - Direction(p2.x - p1.x, p2.y - p1.y);
    double a = Dist2D(p1.x, p1.y, foot.x, foot.y), b = Dist2D(p.x, p.y, foot.x, foot.y);
    // Distances carry no sign, so it is taken from the turn between the line and P: a negative
    // cosine puts the foot behind P1, a negative sine turns the offset round. Neither depends on
    // whether the turn is off by 2π.
    if (std::cos(delta) < 0) a = -a;
    if (std::sin(delta) < 0) b = -b;
    return {a, b};
}

Measures polarMeasures(const PlanePos& p1, const PlanePos& p2, const PlanePos& p, bool eastNorth) {
    double alpha = Direction(p2.x - p1.x, p2.y - p1.y) - Direction(p.x - p1.x, p.y - p1.y);
    if (eastNorth) alpha -= pi / 2;
    if (alpha < 0) alpha += 2 * pi;
    // alpha runs from P back to the sight, so its complement is the angle from the sight to P.
    // Without eastNorth, a sight at 0 and P at π/2 give alpha 3π/2 and the result π/2; P on the
    // sight gives 2π, not 0.
    return {Dist2D(p1.x, p1.y, p.x, p.y), 2 * pi - alpha};
}

std::optional<Vec3D> trilaterate(const LinePoints& p, double d1, double d2, double d3) {
    Vec3D a, b;
    if (Trilaterate(a, b, p[0], d1, p[1], d2, p[2], d3, 1e-6) != 0) return std::nullopt;
    return VecLength(VecSub(a, p[3])) < VecLength(VecSub(b, p[3])) ? a : b;
}

QString freePointNumber(const DrawingState& d, const QString& typed) {
    QString number = typed;
    // Each suffix is put on the typed text, not on the last attempt: with "12" and "12.1" taken
    // the result is "12.2".
    for (int k = 1; pointNumberExists(d, number); ++k)
        number = typed + QLatin1Char('.') + QString::number(k);
    return number;
}

bool livePointNumberExists(const DrawingState& d, const QString& number) {
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->pktnr == number) return true;
    return false;
}

// The result points into the drawing's own list, so changes through it change the drawing; null
// when no live point matches.
punkttype* findLivePoint(DrawingState& d, const QString& number) {
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->pktnr == number) return p;
    return nullptr;
}

} // namespace kvp
