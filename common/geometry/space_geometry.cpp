/*
 * Solves small spatial problems on points, lines, planes, triangles and spheres, and fits planes
 * and lines to point sets. The functions work on their arguments through a few vector operations;
 * the suite's tolerance, read from the shared geometry state, decides in several of them when a
 * length or denominator counts as zero. Plane problems share one unnormalised plane equation, the
 * sphere rests on 4×4 determinants and the line fit on the dominant eigenvector of a covariance
 * matrix. Degenerate input is answered by a flag, a status, a zero vector or one of the input
 * points, so callers have to check before they use a result.
 */
#include "common/geometry/space_geometry.h"

#include "common/geometry/geometry_state.h"
#include "common/geometry/plane_geometry.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace kvp {

namespace {

// Read anew at each call, so a change of the suite's tolerance takes effect at once.
double Tolerance() {
    return geometryState().suiteTolerance;
}

} // namespace

Vec3D MakeVec3D(double x, double y, double z) {
    return {x, y, z};
}
Vec3D VecAdd(const Vec3D& a, const Vec3D& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3D VecSub(const Vec3D& a, const Vec3D& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3D VecScale(const Vec3D& v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}
// Does not test s. The callers here divide by a length or a count they have already found to be
// above zero.
Vec3D VecDiv(const Vec3D& v, double s) {
    return {v.x / s, v.y / s, v.z / s};
}
double VecLength(const Vec3D& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
double VecDot(const Vec3D& a, const Vec3D& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3D VecCross(const Vec3D& a, const Vec3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector, or one with a NaN length, gives the zero vector instead of a division by zero.
// DominantEigenvector and FitLine rely on this: zero length there means that no direction was
// found.
Vec3D VecNormalize(const Vec3D& v) {
    const double l = VecLength(v);
    return l > 0 ? VecDiv(v, l) : Vec3D{};
}

double Max3(double a, double b, double c) {
    return std::max(a, std::max(b, c));
}

Axis3D MakeAxis3D(const Vec3D& point, const Vec3D& direction) {
    return {point, VecNormalize(direction)};
}

Vec3D Mat3MulVec(const Mat3& M, const Vec3D& v) {
    return {M[0] * v.x + M[1] * v.y + M[2] * v.z, M[3] * v.x + M[4] * v.y + M[5] * v.z,
            M[6] * v.x + M[7] * v.y + M[8] * v.z};
}

// The foot of the perpendicular on the unbounded line, not limited to the segment: for P1 (0, 0,
// 0), P2 (2, 0, 0) and Q (3, 4, 0) the factor is 6/4 = 1.5 and the result (3, 0, 0), beyond P2.
// Coinciding P1 and P2 give P1.
Vec3D ProjectOnLine3D(const Vec3D& P1, const Vec3D& P2, const Vec3D& Q) {
    const Vec3D d = VecSub(P2, P1);
    const double dd = VecDot(d, d);
    if (!(dd > 0)) return P1;
    return VecAdd(P1, VecScale(d, VecDot(VecSub(Q, P1), d) / dd));
}

// Finds the parameters s on PQ and t on RS for which the connection between the two points is
// square to both lines. The lines are unbounded, so s and t may fall outside 0 to 1. On 0 the
// outputs are left untouched.
int ClosestPointsOfLines(const Vec3D& P, const Vec3D& Q, const Vec3D& R, const Vec3D& S, Vec3D& onPQ,
                         Vec3D& onRS) {
    const double tol = Tolerance();
    const Vec3D d1 = VecSub(Q, P), d2 = VecSub(S, R);
    auto tiny = [tol](const Vec3D& v) {
        return std::fabs(v.x) < tol && std::fabs(v.y) < tol && std::fabs(v.z) < tol;
    };
    if (tiny(d1) || tiny(d2)) return 0;
    const double a = VecDot(d2, d2), b = VecDot(d2, d1);
    // Equals |d1|²·|d2|²·sin² of the angle between the lines, so it goes to zero as they become
    // parallel, when no single closest pair exists.
    const double den = VecDot(d1, d1) * a - b * b;
    if (std::fabs(den) < tol) return 0;
    const Vec3D w = VecSub(P, R);
    const double f = VecDot(d2, w);
    const double s = (b * f - a * VecDot(d1, w)) / den;
    const double t = (f + b * s) / a;
    onPQ = VecAdd(P, VecScale(d1, s));
    onRS = VecAdd(R, VecScale(d2, t));
    return 1;
}

// (A, B, C) is the cross product of two triangle sides and is not normalised: its length is twice
// the triangle's area. Points on the plane satisfy Ax + By + Cz + D = 0. Collinear points give a
// zero normal, which the callers have to test for.
void PlaneEquation(const Vec3D& P1, const Vec3D& P2, const Vec3D& P3, double& A, double& B, double& C,
                   double& D) {
    const double x1 = P1.x, y1 = P1.y, z1 = P1.z, x2 = P2.x, y2 = P2.y, z2 = P2.z;
    const double x3 = P3.x, y3 = P3.y, z3 = P3.z;
    A = y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2);
    B = z1 * (x2 - x3) + z2 * (x3 - x1) + z3 * (x1 - x2);
    C = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    D = -(x1 * (y2 * z3 - y3 * z2) + x2 * (y3 * z1 - y1 * z3) + x3 * (y1 * z2 - y2 * z1));
}

void LinePlaneIntersection(const Vec3D& P1, const Vec3D& P2, const Vec3D& P3, const Vec3D& L1,
                           const Vec3D& L2, Vec3D& point, int& flag) {
    double A, B, C, D;
    PlaneEquation(P1, P2, P3, A, B, C, D);
    const Vec3D n{A, B, C};
    const double u = VecDot(n, VecSub(L1, L2));
    // u is zero when the line runs parallel to the plane, lies in it, or has coinciding end
    // points, and also when the three plane points are collinear. point is then not written, so
    // read flag first.
    if (std::fabs(u) < Tolerance()) {
        flag = 1;
        return;
    }
    // t is 0 at L1 and 1 at L2. Values outside that range are accepted, so the point may lie on
    // the extension of the line.
    const double t = (VecDot(n, L1) + D) / u;
    point = VecAdd(L1, VecScale(VecSub(L2, L1), t));
    flag = 0;
}

Vec3D ProjectOnPlane(const Vec3D& P1, const Vec3D& P2, const Vec3D& P3, const Vec3D& Q) {
    double A, B, C, D;
    PlaneEquation(P1, P2, P3, A, B, C, D);
    const Vec3D n{A, B, C};
    const double nn = VecDot(n, n);
    if (!(nn > 0)) return Q;
    // The normal enters twice, once in the distance and once in the direction, so one division by
    // its squared length replaces normalising it. Collinear plane points were answered above with
    // Q itself.
    return VecSub(Q, VecScale(n, (VecDot(n, Q) + D) / nn));
}

// The offsets follow the line from point 1 to point 2: along on its slope, side horizontal, up
// square to both. For a level line (alpha 0) towards +x (theta 0), along 10, side 2 and up 1 give
// x1 + 10, y1 + 2, z1 + 1; a negative side goes to the opposite side.
void OrthoPoint3D(double& o1, double& o2, double& o3, double x1, double y1, double z1, double x2, double y2,
                  double z2, double along, double side, double up) {
    constexpr double pi = std::numbers::pi;
    int flag = 0;
    const double theta = Direction(flag, x2 - x1, y2 - y1);
    // Without a plan direction there is no sideways direction either, so the offsets are added
    // straight to the axes.
    if (flag == 1) {
        o1 = x1 + side;
        o2 = y1 + up;
        o3 = z1 + along;
        return;
    }
    const double sideAngle = side <= 0 ? theta - pi / 2 : theta + pi / 2;
    const double alpha = QuadrantAngle(z2 - z1, Dist2D(x1, y1, x2, y2));
    // The horizontal part of the move. On a rising line up leans backwards: with alpha 30° and up
    // 2, h loses 1 while the height gains 1.73.
    const double h = std::cos(alpha) * along - std::sin(alpha) * up;
    o1 = x1 + std::cos(theta) * h + std::fabs(side) * std::cos(sideAngle);
    o2 = y1 + std::sin(theta) * h + std::fabs(side) * std::sin(sideAngle);
    o3 = z1 + std::sin(alpha) * along + std::cos(alpha) * up;
}

// Rodrigues' formula for an axis through the origin. axis must have unit length, since it is used
// as given. By the right-hand rule, (1, 0, 0) turned 90° about (0, 0, 1) becomes (0, 1, 0).
Vec3D RotateAboutAxis(const Vec3D& P, const Vec3D& axis, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return VecAdd(VecAdd(VecScale(P, c), VecScale(axis, (1 - c) * VecDot(axis, P))),
                  VecScale(VecCross(axis, P), s));
}

Vec3D PerpendicularVector3D(const Vec3D& P1, const Vec3D& P2, double angle, double length) {
    const Vec3D d = VecSub(P2, P1);
    const double L = Dist3D(P1.x, P1.y, P1.z, P2.x, P2.y, P2.z);
    // Adding L to the z component makes this the cross product of d with a vertical vector, so h
    // is horizontal and square to d. For a vertical d it vanishes, and the zero vector is
    // returned.
    const Vec3D h = VecCross(d, Vec3D{d.x, d.y, d.z + L});
    const double lh = VecLength(h);
    if (lh < Tolerance()) return {};
    // Completes the frame: h and w are both square to d, and the angle turns from h towards w. For
    // d = (1, 0, 0), angle 0 gives (0, −length, 0) and 90° gives (0, 0, −length).
    const Vec3D w = VecCross(d, h);
    return VecScale(VecAdd(VecScale(h, std::cos(angle) / lh), VecScale(w, std::sin(angle) / VecLength(w))),
                    length);
}

double TriangleArea3D(const Vec3D& A, const Vec3D& B, const Vec3D& C) {
    double s[3] = {VecLength(VecSub(B, A)), VecLength(VecSub(C, B)), VecLength(VecSub(A, C))};
    // The product below needs a ≥ b ≥ c; with the sides in another order its grouping no longer
    // protects the small differences.
    std::sort(s, s + 3, [](double u, double v) { return u > v; });
    const double a = s[0], b = s[1], c = s[2];
    // Heron's product ordered so that no factor cancels badly (Kahan); rounding may still
    // leave a degenerate triangle slightly negative, which is area 0.
    const double p = (a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c));
    return p > 0 ? 0.25 * std::sqrt(p) : 0.0;
}

bool PointInTriangle3D(const Vec3D& Q, const Vec3D& A, const Vec3D& B, const Vec3D& C) {
    const double whole = TriangleArea3D(A, B, C);
    if (!(whole > 0)) return false;
    // The three partial areas add up to the whole for a point inside and to more for a point
    // outside or off the plane. The 0.1 per cent margin admits points on an edge, and also points
    // very slightly outside or above. A triangle without area contains nothing.
    return (TriangleArea3D(A, B, Q) + TriangleArea3D(A, C, Q) + TriangleArea3D(B, C, Q)) / whole < 1.001;
}

// Works in a frame with P1 as origin, P2 on the ex axis and P3 in the plane of ex and ey. For P1
// (0, 0, 0), P2 (4, 0, 0), P3 (0, 4, 0) and radii 3 this gives x = 2, y = 2, z² = 9 − 8 = 1, so
// the solutions are (2, 2, 1) and (2, 2, −1). A negative return leaves both solutions unwritten.
int Trilaterate(Vec3D& sol1, Vec3D& sol2, const Vec3D& P1, double r1, const Vec3D& P2, double r2,
                const Vec3D& P3, double r3, double tol) {
    const Vec3D p21 = VecSub(P2, P1);
    const double d = VecLength(p21);
    if (d <= tol) return -1;
    const Vec3D ex = VecDiv(p21, d);
    const Vec3D q = VecSub(P3, P1);
    const double i = VecDot(ex, q);
    const Vec3D e = VecSub(q, VecScale(ex, i));
    double j = 0;
    Vec3D ey{};
    if (VecLength(e) > tol) {
        ey = VecDiv(e, VecLength(e));
        j = VecDot(ey, q);
    }
    // With the centres on one line y cannot be found, as it would need a division by j. The one
    // case accepted is a point on that line, at distance r1 to either side of P1, that also fits
    // r2 and r3 within tol.
    if (std::fabs(j) <= tol) {
        for (double sign : {1.0, -1.0}) {
            const Vec3D c = VecAdd(P1, VecScale(ex, sign * r1));
            if (std::fabs(VecLength(VecSub(P2, c)) - r2) <= tol &&
                std::fabs(VecLength(VecSub(P3, c)) - r3) <= tol) {
                sol1 = sol2 = c;
                return 0;
            }
        }
        return -2;
    }
    const Vec3D ez = VecCross(ex, ey);
    const double x = (r1 * r1 - r2 * r2) / (2 * d) + d / 2;
    const double y = (r1 * r1 - r3 * r3 + i * i) / (2 * j) + j / 2 - x * i / j;
    const double z2 = r1 * r1 - x * x - y * y;
    // A slightly negative value is rounding where the spheres just touch and is taken as zero,
    // which makes both solutions equal. Below −tol the spheres have no common point.
    if (z2 < -tol) return -3;
    const double z = z2 > 0 ? std::sqrt(z2) : 0.0;
    const Vec3D base = VecAdd(P1, VecAdd(VecScale(ex, x), VecScale(ey, y)));
    sol1 = VecAdd(base, VecScale(ez, z));
    sol2 = VecSub(base, VecScale(ez, z));
    return 0;
}

// Expands along the first row, with alternating signs, and calls itself on the smaller
// determinants. Only the upper left n × n part of M is read; k skips the left-out column.
double Determinant(const Mat4& M, int n) {
    if (n <= 1) return M[0][0];
    if (n == 2) return M[0][0] * M[1][1] - M[0][1] * M[1][0];
    double det = 0;
    for (int i = 0; i < n; ++i) {
        Mat4 minor{};
        for (int r = 1; r < n; ++r)
            for (int c = 0, k = 0; c < n; ++c)
                if (c != i) minor[r - 1][k++] = M[r][c];
        det += (i % 2 == 0 ? 1.0 : -1.0) * M[0][i] * Determinant(minor, n - 1);
    }
    return det;
}

namespace {

// Multiplies by M again and again, so that the component with the largest eigenvalue takes over. v
// must come in with unit length, as lambda then estimates the eigenvalue and rho the remaining
// error. If M maps v to zero, the zero vector is returned; the count of 1000 bounds slow cases.
Vec3D PowerIteration(const Mat3& M, Vec3D v) {
    for (int k = 0; k < 1000; ++k) {
        const Vec3D w = Mat3MulVec(M, v);
        const double lambda = VecLength(w);
        const double rho = VecLength(VecSub(w, VecScale(v, lambda)));
        v = VecNormalize(w);
        if (rho < 1e-10) break;
    }
    return v;
}

// For a unit eigenvector this is its eigenvalue; for the zero vector it is 0, so a failed start
// loses to one with a positive value.
double Rayleigh(const Mat3& M, const Vec3D& v) {
    return VecDot(v, Mat3MulVec(M, v));
}

} // namespace

Vec3D DominantEigenvector(const Mat3& M) {
    // A start vector without a component along the dominant eigenvector (points along
    // (1, −1, 0) for the start (1, 1, 1)) would end at another eigenvector or at zero: the axis
    // vectors are tried too, and a clearly better one replaces the first result.
    Vec3D best = PowerIteration(M, VecNormalize({1, 1, 1}));
    double bestQ = Rayleigh(M, best);
    for (const Vec3D start : {Vec3D{1, 0, 0}, Vec3D{0, 1, 0}, Vec3D{0, 0, 1}}) {
        const Vec3D v = PowerIteration(M, start);
        const double q = Rayleigh(M, v);
        // For rows (1, −1, 0), (−1, 1, 0), (0, 0, 0) the first start ends at zero with bestQ 0,
        // and the start (1, 0, 0) gives 0.707·(1, −1, 0) with q = 2, which replaces it. The margin
        // keeps differences at rounding level from changing the choice.
        if (q > bestQ + 1e-9 * std::fabs(bestQ) + 1e-300) {
            best = v;
            bestQ = q;
        }
    }
    return best;
}

std::string_view ShapeFitMessage(ShapeFitStatus status) {
    switch (status) {
    case ShapeFitStatus::Ok:
        return {};
    case ShapeFitStatus::PlaneTooFewPoints:
        return "3 punkter nødvendigt!";
    case ShapeFitStatus::NotAPlane:
        return "Punkter definerer ikke et plan!";
    case ShapeFitStatus::NotASphere:
        return "The points dont define a sphere!";
    case ShapeFitStatus::LineTooFewPoints:
        return "Kræver mindst to punkter for at definere en linje.";
    case ShapeFitStatus::NotALine:
        return "Punkter definerer ikke en linje!";
    }
    return {};
}

ShapeFitStatus SphereFrom4Points(const Vec3D& A, const Vec3D& B, const Vec3D& C, const Vec3D& D,
                                 Vec3D& centre, double& radius) {
    // Worked relative to the centroid: with survey coordinates (6e6 m) the determinants of the
    // raw coordinates lose every digit of a small sphere.
    const Vec3D o = VecScale(VecAdd(VecAdd(A, B), VecAdd(C, D)), 0.25);
    const Vec3D p[4] = {VecSub(A, o), VecSub(B, o), VecSub(C, o), VecSub(D, o)};
    Mat4 m{}, mx{}, my{}, mz{}, m0{};
    double size = 0;
    for (int i = 0; i < 4; ++i) {
        const double s = VecDot(p[i], p[i]);
        size = std::max(size, std::sqrt(s));
        m[i] = {p[i].x, p[i].y, p[i].z, 1};
        mx[i] = {s, p[i].y, p[i].z, 1};
        my[i] = {p[i].x, s, p[i].z, 1};
        mz[i] = {p[i].x, p[i].y, s, 1};
        m0[i] = {s, p[i].x, p[i].y, p[i].z};
    }
    // The determinants come from writing the sphere's equation for the four points and solving by
    // Cramer's rule: each of mx, my and mz has one coordinate column replaced by the squared
    // distances.
    const double det = Determinant(m, 4);
    // det is six times the tetrahedron's volume: (nearly) coplanar points define no sphere.
    if (!(std::fabs(det) > 1e-12 * size * size * size)) return ShapeFitStatus::NotASphere;
    const Vec3D c{Determinant(mx, 4) / (2 * det), Determinant(my, 4) / (2 * det),
                  Determinant(mz, 4) / (2 * det)};
    const double r2 = VecDot(c, c) - Determinant(m0, 4) / det;
    if (!(r2 >= 0) || !std::isfinite(r2) || !std::isfinite(VecLength(c))) return ShapeFitStatus::NotASphere;
    // The centre was found relative to the centroid, so o is added back; the radius is not
    // affected by the shift.
    centre = VecAdd(c, o);
    radius = std::sqrt(r2);
    return ShapeFitStatus::Ok;
}

// Takes three or more points and fits a plane through their centroid. The normal is a row of
// cofactors of the scatter matrix, which minimises the misfit along the chosen axis, not square to
// the plane. For (±1, 0, 5) and (0, ±1, 5), xx = yy = 2 and the rest 0, so dz = 4 wins and the
// normal is (0, 0, 1).
ShapeFitStatus PlaneFrom3Points(std::span<const Vec3D> points, Axis3D& result) {
    if (points.size() < 3) return ShapeFitStatus::PlaneTooFewPoints;
    Vec3D c{};
    for (const Vec3D& p : points)
        c = VecAdd(c, p);
    c = VecDiv(c, static_cast<double>(points.size()));
    double xx = 0, xy = 0, xz = 0, yy = 0, yz = 0, zz = 0;
    for (const Vec3D& p : points) {
        const Vec3D r = VecSub(p, c);
        xx += r.x * r.x;
        xy += r.x * r.y;
        xz += r.x * r.z;
        yy += r.y * r.y;
        yz += r.y * r.z;
        zz += r.z * r.z;
    }
    const double dx = yy * zz - yz * yz, dy = xx * zz - xz * xz, dz = xx * yy - xy * xy;
    const double dmax = Max3(dz, dy, dx);
    // Collinear points leave the largest minor at rounding level of the squared spread.
    const double spread = xx + yy + zz;
    // Both sides grow with the fourth power of the size, so the test does not depend on the unit.
    // Written as a negation, it also rejects NaN and points that all coincide.
    if (!(dmax > 1e-12 * spread * spread)) return ShapeFitStatus::NotAPlane;
    // Prefer x within a margin; the margin shrinks with small point sets, whose minors are all
    // below 0.001 (otherwise a plane z = const of a 10 cm patch took the x row, a zero normal).
    const double margin = std::min(0.001, 1e-3 * dmax);
    Vec3D n;
    if (dmax - dx < margin)
        n = {dx, xz * yz - xy * zz, xy * yz - xz * yy};
    else if (dmax - dy < margin)
        n = {xz * yz - xy * zz, dy, xy * xz - xx * yz};
    else
        n = {xy * yz - xz * yy, xy * xz - xx * yz, dz};
    result = MakeAxis3D(c, n);
    return ShapeFitStatus::Ok;
}

ShapeFitStatus FitLine(std::span<const Vec3D> points, Axis3D& result) {
    if (points.size() < 2) return ShapeFitStatus::LineTooFewPoints;
    for (std::size_t i = 0; i < points.size(); ++i)
        GeometryLog("i, Points[I].Z " + std::to_string(i) + " " + std::to_string(points[i].z));
    const double n = static_cast<double>(points.size());
    Vec3D c{};
    for (const Vec3D& p : points)
        c = VecAdd(c, p);
    c = VecDiv(c, n);
    Mat3 C{};
    for (const Vec3D& p : points) {
        const Vec3D r = VecSub(p, c);
        const double v[3] = {r.x, r.y, r.z};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                C[3 * i + j] += v[i] * v[j];
    }
    // At least two points were required above, so n − 1 is not zero.
    for (double& e : C)
        e /= n - 1;
    // Points that all coincide within the tolerance give no direction.
    const double tol = Tolerance();
    if (!(C[0] + C[4] + C[8] > tol * tol)) return ShapeFitStatus::NotALine;
    // The covariance does not depend on the order of the points, so neither does the sign of the
    // direction: it need not run from the first point to the last.
    const Vec3D d = DominantEigenvector(C);
    if (!(VecLength(d) > 0)) return ShapeFitStatus::NotALine;
    result = {c, d};
    return ShapeFitStatus::Ok;
}

} // namespace kvp
