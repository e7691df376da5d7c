/*
 * Works on plain coordinate pairs to find directions, offset points, intersections, tangent
 * circles and the side on which a point lies. The constructions build on one another: corner
 * splays and fillets first call LineIntersection and leave at a non-zero flag, before they write a
 * point. Orientation has a fast route in doubles and an exact one for results too near zero;
 * PointInTriangle needs only those signs. The one piece of shared state is the suite tolerance,
 * read by PointInBoxTol.
 */
#include "common/geometry/plane_geometry.h"

#include "common/data/undef.h"
#include "common/geometry/geometry_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double shortVector = 1e-4;   // both components within this: no direction
constexpr double parallelAngle = 1e-6; // lines closer than this in direction are parallel

// Tests the components one by one, not the length: (1e-4, 1e-4) is short although it is 1.41e-4
// long.
bool IsShort(double d1, double d2) {
    return std::fabs(d1) <= shortVector && std::fabs(d2) <= shortVector;
}

// Error-free transformations (Knuth's two-sum; product through fma).
void TwoSum(double a, double b, double& x, double& y) {
    // x is the rounded sum and y what the rounding lost. The order of the steps matters:
    // arithmetic that may be regrouped, as under fast-math options, would turn y into 0.
    x = a + b;
    const double bv = x - a;
    const double av = x - bv;
    y = (a - av) + (b - bv);
}

void TwoProduct(double a, double b, double& x, double& y) {
    x = a * b;
    y = std::fma(a, b, -x);
}

// Exact sign of ab − cd where a, b, c, d are themselves exact differences p − q, by
// nonoverlapping expansions (Shewchuk, "Adaptive precision floating-point arithmetic and fast
// robust geometric predicates", 1997). Only reached when the plain evaluation is too close to 0.
int ExactOrientSign(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Each difference is held as its rounded value and its error, so ab and cd split into four
    // products each, every one with its own error: 16 calls of grow, which fit into e.
    double a[2], b[2], c[2], d[2];
    TwoSum(x2, -x1, a[0], a[1]);
    TwoSum(y3, -y1, b[0], b[1]);
    TwoSum(x3, -x1, c[0], c[1]);
    TwoSum(y2, -y1, d[0], d[1]);
    std::array<double, 17> e{};
    int n = 0;
    auto grow = [&](double v) { // adds v to the expansion e[0..n) exactly
        double q = v;
        for (int i = 0; i < n; ++i) {
            double s, err;
            TwoSum(q, e[i], s, err);
            e[i] = err;
            q = s;
        }
        e[n++] = q;
    };
    for (double ai : a)
        for (double bi : b) {
            double p, err;
            TwoProduct(ai, bi, p, err);
            grow(p);
            grow(err);
        }
    for (double ci : c)
        for (double di : d) {
            double p, err;
            TwoProduct(ci, di, p, err);
            grow(-p);
            grow(-err);
        }
    // Components grow in magnitude: the largest non-zero one carries the sign.
    for (int i = n - 1; i >= 0; --i) {
        if (e[i] > 0) return 1;
        if (e[i] < 0) return -1;
    }
    return 0;
}

} // namespace

// A comparison with NaN is false, so b comes back when either value is NaN; MaxF does the same.
double MinF(double a, double b) {
    return a < b ? a : b;
}
double MaxF(double a, double b) {
    return a > b ? a : b;
}
int MinI(int a, int b) {
    return a < b ? a : b;
}
int MaxI(int a, int b) {
    return a > b ? a : b;
}

int SignEps(double x) {
    if (x > 1e-10) return 1;
    if (x < -1e-10) return -1;
    return 0;
}

double UnitSign(double x) {
    return x < 0 ? -1.0 : 1.0;
}

double Direction(int& flag, double d1, double d2) {
    flag = 0;
    if (std::fabs(d1) <= shortVector) {
        if (std::fabs(d2) <= shortVector) {
            flag = 1;
            return 0.0;
        }
        return d2 > 0 ? pi / 2 : 3 * pi / 2;
    }
    // The arctangent covers only the right half-plane, so d1 < 0 adds π and a negative rest adds
    // 2π: (−1, −1) gives π/4 + π = 5π/4, and (1, −1) gives −π/4 + 2π = 7π/4.
    double t = std::atan(d2 / d1);
    if (d1 < 0) t += pi;
    if (t < 0) t += 2 * pi;
    return t;
}

// A short vector silently gives 0 here, so PerpendicularPoint with coinciding points steps along
// the first axis.
double Direction(double d1, double d2) {
    int flag;
    return Direction(flag, d1, d2);
}

double QuadrantAngle(double p, double q) {
    if (q > 0) return std::atan(p / q);
    if (q < 0) return std::atan(p / q) + pi;
    return UnitSign(p) * pi / 2;
}

double Dist2D(double x1, double y1, double x2, double y2) {
    return std::sqrt(Dist2DSqr(x1, y1, x2, y2));
}

double Dist2DSqr(double x1, double y1, double x2, double y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

double Dist3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    double s = Dist2DSqr(x1, y1, x2, y2);
    if (!IsUndef(z1) && !IsUndef(z2)) s += (z2 - z1) * (z2 - z1);
    return std::sqrt(s);
}

void MovePolar(double& p, double& q, double angle, double dist) {
    p += dist * std::sin(angle);
    q += dist * std::cos(angle);
}

void PolarPoint(double& o1, double& o2, double x0, double y0, double dist, double dir, double rot) {
    o1 = x0 + dist * std::cos(dir + rot);
    o2 = y0 + dist * std::sin(dir + rot);
}

void PerpendicularPoint(double& o1, double& o2, double x1, double y1, double x2, double y2, double along,
                        double offset) {
    const double theta = Direction(x2 - x1, y2 - y1);
    // Must come before the sign test and fabs, which would take the undefined value for a
    // distance. From (0, 0) towards (10, 0), along 4 and offset −2 give (4, −2).
    if (IsUndef(offset)) offset = 0.0;
    const double side = offset > 0 ? theta + pi / 2 : theta - pi / 2;
    o1 = x1 + along * std::cos(theta) + std::fabs(offset) * std::cos(side);
    o2 = y1 + along * std::sin(theta) + std::fabs(offset) * std::sin(side);
}

void FootOfPerpendicular(double& o1, double& o2, double x0, double y0, double x1, double y1, double x2,
                         double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (IsShort(dx, dy)) return;
    // t is 0 at point 1 and 1 at point 2 and is not clamped, so the foot may lie beyond either
    // end. For (3, 4) and the line (0, 0)–(10, 0), t = 30/100 and the foot is (3, 0).
    const double t = ((x0 - x1) * dx + (y0 - y1) * dy) / (dx * dx + dy * dy);
    o1 = x1 + dx * t;
    o2 = y1 + dy * t;
}

void LineIntersection(std::span<const double, 4> X, std::span<const double, 4> Y, double& ox, double& oy,
                      int& flag) {
    flag = 0;
    const double dxA = X[1] - X[0], dyA = Y[1] - Y[0];
    const double dxB = X[3] - X[2], dyB = Y[3] - Y[2];
    if (IsShort(dxA, dyA) || IsShort(dxB, dyB)) {
        flag = 1;
        return;
    }
    // Parallel test on the true directions, reduced modulo π: directions on both sides of 0
    // (0.1e-6 and 2π − 0.1e-6) and antiparallel lines are parallel. Direction() would ignore
    // the small component of a steep vector and misjudge short near-parallel lines.
    double delta = std::fmod(std::fabs(std::atan2(dyA, dxA) - std::atan2(dyB, dxB)), pi);
    delta = std::min(delta, pi - delta);
    if (delta <= parallelAngle) {
        flag = 2;
        return;
    }
    // t is the position on A in units of its length, and the lines count as endless. A (0, 0)–(10,
    // 0) and B (4, −2)–(4, 2) give t = 16/40 = 0.4, hence (4, 0).
    const double t = (dyB * (X[2] - X[0]) - (Y[2] - Y[0]) * dxB) / (dyB * dxA - dyA * dxB);
    const double x = X[0] + dxA * t, y = Y[0] + dyA * t;
    // Also catches NaN coordinates, which pass the comparisons above because each of them is
    // false.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        flag = 2;
        return;
    }
    ox = x;
    oy = y;
}

void LineCircleIntersection(std::span<const double, 3> X, std::span<const double, 3> Y, double radius,
                            double& a1, double& b1, double& a2, double& b2, int& flag) {
    const double theta = Direction(flag, X[1] - X[0], Y[1] - Y[0]);
    if (flag != 0) return;
    const double c = std::cos(theta), s = std::sin(theta);
    // along is the distance from point 0 to the foot of the centre on the line, d the centre's
    // signed distance from it, h half the chord. Line (0, 0)–(1, 0), centre (5, 3) and radius 5
    // give 5, 3 and 4, so the points are (9, 0) and (1, 0).
    const double along = c * (X[2] - X[0]) + s * (Y[2] - Y[0]);
    const double d = -s * (X[2] - X[0]) + c * (Y[2] - Y[0]);
    if (std::fabs(radius) <= std::fabs(d)) {
        flag = 2;
        return;
    }
    const double h = std::sqrt(radius * radius - d * d);
    a1 = X[0] + c * (along + h);
    b1 = Y[0] + s * (along + h);
    a2 = X[0] + c * (along - h);
    b2 = Y[0] + s * (along - h);
}

void Circle3Points(std::span<const double, 3> X, std::span<const double, 3> Y, double& cx, double& cy,
                   double& r, int& flag) {
    flag = 0;
    // The size of l is four times the triangle's area, so the limit is absolute: a right triangle
    // with legs of 0.005 has l = 5e-5 in size and counts as collinear.
    const double l = 2 * ((Y[1] - Y[0]) * (X[2] - X[1]) - (X[1] - X[0]) * (Y[2] - Y[1]));
    if (std::fabs(l) <= 1e-4) {
        flag = 1;
        return;
    }
    // The products of difference and sum stand for differences of squares and lose fewer digits
    // when the coordinates are large.
    const double a = (Y[1] - Y[0]) * (Y[1] + Y[0]) + (X[1] - X[0]) * (X[1] + X[0]);
    const double c = (Y[2] - Y[0]) * (Y[0] + Y[2]) + (X[2] - X[0]) * (X[2] + X[0]);
    cx = ((Y[1] - Y[0]) * c - (Y[2] - Y[0]) * a) / l;
    cy = ((X[2] - X[0]) * a - (X[1] - X[0]) * c) / l;
    r = Dist2D(cx, cy, X[1], Y[1]);
}

void CornerSplayPoints(std::span<const double, 4> X, std::span<const double, 4> Y, double w, double& p1x,
                       double& p1y, double& p2x, double& p2y, int& flag) {
    double ix = 0, iy = 0;
    LineIntersection(X, Y, ix, iy, flag);
    if (flag != 0) return;
    // Each cut point lies towards the line's point farther from the corner (point 0 on a tie).
    const int a = Dist2D(ix, iy, X[1], Y[1]) > Dist2D(ix, iy, X[0], Y[0]) ? 1 : 0;
    const int b = Dist2D(ix, iy, X[3], Y[3]) > Dist2D(ix, iy, X[2], Y[2]) ? 3 : 2;
    // The corner angle is the one between those two rays, not between the lines as digitised:
    // with one line drawn towards the corner and the other away from it, the lines' angle is
    // the supplement, which gave a chord of w·tan(γ/2) instead of w.
    const double thetaA = std::atan2(Y[a] - iy, X[a] - ix);
    const double thetaB = std::atan2(Y[b] - iy, X[b] - ix);
    // The corner and the two cut points form an isosceles triangle with w/2 = l·sin(γ/2); at a
    // right angle w = 2 gives l = 1.414. fabs makes the order of the rays, and a difference beyond
    // π, harmless. l is not limited to the length of either line.
    const double l = std::fabs((w / 2) / std::sin((thetaB - thetaA) / 2));
    if (!std::isfinite(l)) {
        flag = 2;
        return;
    }
    PerpendicularPoint(p1x, p1y, ix, iy, X[a], Y[a], l, 0.0);
    PerpendicularPoint(p2x, p2y, ix, iy, X[b], Y[b], l, 0.0);
}

void FilletPoints(std::span<const double, 4> X, std::span<const double, 4> Y, double r, double& t1x,
                  double& t1y, double& t2x, double& t2y, double& cx, double& cy, int& flag) {
    const double dxA = X[1] - X[0], dyA = Y[1] - Y[0];
    const double dxB = X[3] - X[2], dyB = Y[3] - Y[2];
    // Tested ahead of LineIntersection because the normals below divide by both lengths.
    if (IsShort(dxA, dyA) || IsShort(dxB, dyB)) {
        flag = 1;
        return;
    }
    const double lA = std::hypot(dxA, dyA), lB = std::hypot(dxB, dyB);
    // A moves by r to its right and B by r to its left; the shifted lines meet at the centre. A
    // (0, 0)–(0, 10), B (0, 0)–(10, 0) and r = 2 give x = 2 and y = 2, so the centre is (2, 2) and
    // the tangent points are (0, 2) and (2, 0).
    const double sAx = r * dyA / lA, sAy = -r * dxA / lA;
    const double sBx = -r * dyB / lB, sBy = r * dxB / lB;
    const std::array<double, 4> SX{X[0] + sAx, X[1] + sAx, X[2] + sBx, X[3] + sBx};
    const std::array<double, 4> SY{Y[0] + sAy, Y[1] + sAy, Y[2] + sBy, Y[3] + sBy};
    double ox = 0, oy = 0;
    LineIntersection(SX, SY, ox, oy, flag);
    if (flag != 0) return;
    cx = ox;
    cy = oy;
    FootOfPerpendicular(t1x, t1y, cx, cy, X[0], Y[0], X[1], Y[1]);
    FootOfPerpendicular(t2x, t2y, cx, cy, X[2], Y[2], X[3], Y[3]);
}

int SideOfLine(double x1, double y1, double x2, double y2, double x3, double y3) {
    return SignEps((x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2));
}

int Orient2D(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double left = (x2 - x1) * (y3 - y1);
    const double right = (x3 - x1) * (y2 - y1);
    const double det = left - right;
    // Error bound of the plain evaluation (Shewchuk's ccwerrboundA).
    constexpr double eps = 0x1p-53;
    const double bound = (3.0 + 16.0 * eps) * eps * (std::fabs(left) + std::fabs(right));
    // Beyond the bound, rounding cannot have changed the sign. Exactly collinear points never pass
    // either test and so take the exact route.
    if (det > bound) return 1;
    if (-det > bound) return -1;
    return ExactOrientSign(x1, y1, x2, y2, x3, y3);
}

bool PointInTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
    const int s1 = Orient2D(ax, ay, bx, by, px, py);
    const int s2 = Orient2D(bx, by, cx, cy, px, py);
    const int s3 = Orient2D(cx, cy, ax, ay, px, py);
    // Works for both windings, as only agreement of the signs counts. With A (0, 0), B (4, 0), C
    // (0, 4), the point (2, 0) gives 0, 1, 1 and is accepted by the last line; (5, 0) gives 0, −1,
    // 1 and is refused there.
    if (s1 * s2 == -1) return false;
    if (s1 == s3 || s3 == 0) return true;
    if (s1 != 0) return false;
    return s2 * s3 >= 0;
}

bool PointInBox(int x, int y, int x1, int y1, int x2, int y2) {
    return std::min(x1, x2) < x && x < std::max(x1, x2) && std::min(y1, y2) < y && y < std::max(y1, y2);
}

bool PointInBoxTol(double x, double y, double x1, double y1, double x2, double y2) {
    const double t = geometryState().suiteTolerance;
    return std::min(x1, x2) - t <= x && x <= std::max(x1, x2) + t && std::min(y1, y2) - t <= y &&
           y <= std::max(y1, y2) + t;
}

} // namespace kvp
