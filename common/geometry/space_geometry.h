#pragma once
// Space geometry for 3D objects built from measured points: vector arithmetic, lines and
// planes, intersections and projections, the sphere through four points, trilateration,
// least-squares planes and lines, and the clipping of a triangle by a plane. Coordinates are
// (x, y, z) = (first, second, height) in the caller's axis order; angles are radians.
// The tolerance named below is the suite tolerance, geometryState().suiteTolerance (1e-6).
#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace kvp {

struct Vec3D {
    double x = 0, y = 0, z = 0;
};

// A point and a unit vector: the point and direction of a line, or the point and normal of a plane.
struct Axis3D {
    Vec3D point;
    Vec3D direction;
};

// A 3 by 3 matrix, row by row.
using Mat3 = std::array<double, 9>;
// A 4 by 4 matrix, rows of four.
using Mat4 = std::array<std::array<double, 4>, 4>;

Vec3D MakeVec3D(double x, double y, double z);
Vec3D VecAdd(const Vec3D& a, const Vec3D& b);
Vec3D VecSub(const Vec3D& a, const Vec3D& b);
Vec3D VecScale(const Vec3D& v, double s);
Vec3D VecDiv(const Vec3D& v, double s);
double VecLength(const Vec3D& v);
double VecDot(const Vec3D& a, const Vec3D& b);
Vec3D VecCross(const Vec3D& a, const Vec3D& b);
// v/|v|; the zero vector stays zero.
Vec3D VecNormalize(const Vec3D& v);
double Max3(double a, double b, double c);
Axis3D MakeAxis3D(const Vec3D& point, const Vec3D& direction);
Vec3D Mat3MulVec(const Mat3& M, const Vec3D& v);

// Foot of Q on the line P1P2 (P1 itself when P1 = P2).
Vec3D ProjectOnLine3D(const Vec3D& P1, const Vec3D& P2, const Vec3D& Q);
// Nearest points of line PQ and line RS: gives 1, or 0 (outputs untouched) when a line's two
// points coincide within the tolerance or the lines are parallel.
int ClosestPointsOfLines(const Vec3D& P, const Vec3D& Q, const Vec3D& R, const Vec3D& S, Vec3D& onPQ,
                         Vec3D& onRS);
// The plane A·x + B·y + C·z + D = 0 through three points (all zero for collinear points).
void PlaneEquation(const Vec3D& P1, const Vec3D& P2, const Vec3D& P3, double& A, double& B, double& C,
                   double& D);
// Crossing of the line L1L2 with the plane P1P2P3; flag 1 (point untouched) when the line is
// parallel to the plane within the tolerance, else 0.
void LinePlaneIntersection(const Vec3D& P1, const Vec3D& P2, const Vec3D& P3, const Vec3D& L1,
                           const Vec3D& L2, Vec3D& point, int& flag);
// Q moved perpendicularly onto the plane P1P2P3 (Q itself when the three points are collinear).
Vec3D ProjectOnPlane(const Vec3D& P1, const Vec3D& P2, const Vec3D& P3, const Vec3D& Q);
// A point placed from the sloped base line P1→P2: `along` the line, `side` across it
// (positive towards the +π/2 side in plan), `up` perpendicular to the line in its vertical plane.
// When P2 is straight above P1 the offsets add to the first, second and third coordinate.
void OrthoPoint3D(double& o1, double& o2, double& o3, double x1, double y1, double z1, double x2, double y2,
                  double z2, double along, double side, double up);
// P rotated by angle about a unit axis through the origin (Rodrigues).
Vec3D RotateAboutAxis(const Vec3D& P, const Vec3D& axis, double angle);
// A vector of the given length perpendicular to P1→P2, turned by angle from the horizontal;
// zero for a vertical line.
Vec3D PerpendicularVector3D(const Vec3D& P1, const Vec3D& P2, double angle, double length);
// Area from the three side lengths (Heron, in the rounding-stable arrangement).
double TriangleArea3D(const Vec3D& A, const Vec3D& B, const Vec3D& C);
// True when Q lies in the triangle ABC (sum of part areas within 1.001 of the whole); false
// for a triangle of zero area.
bool PointInTriangle3D(const Vec3D& Q, const Vec3D& A, const Vec3D& B, const Vec3D& C);
// The points at distances r1, r2, r3 from P1, P2, P3: gives 0 with the two solutions (equal for
// centres on a line), −1 when P1 and P2 coincide, −2 when centres on a line fit no point, −3 when
// the spheres do not meet.
int Trilaterate(Vec3D& sol1, Vec3D& sol2, const Vec3D& P1, double r1, const Vec3D& P2, double r2,
                const Vec3D& P3, double r3, double tol);

// Determinant of the leading n by n block (n 1 to 4), expanded along the first row.
double Determinant(const Mat4& M, int n);
// Dominant eigenvector (unit, or zero for the zero matrix) of a symmetric matrix by power
// iteration from (1, 1, 1)/√3.
Vec3D DominantEigenvector(const Mat3& M);

enum class ShapeFitStatus {
    Ok,
    PlaneTooFewPoints, // "3 punkter nødvendigt!"
    NotAPlane,         // "Punkter definerer ikke et plan!"
    NotASphere,        // "The points dont define a sphere!"
    LineTooFewPoints,  // "Kræver mindst to punkter for at definere en linje."
    NotALine,          // "Punkter definerer ikke en linje!"
};
// The text a caller shows in the error window for a failed fit; empty for Ok.
std::string_view ShapeFitMessage(ShapeFitStatus status);

// Sphere through four points; NotASphere (nothing written) when they are (nearly) coplanar.
ShapeFitStatus SphereFrom4Points(const Vec3D& A, const Vec3D& B, const Vec3D& C, const Vec3D& D,
                                 Vec3D& centre, double& radius);
// Least-squares plane through n ≥ 3 points: the centroid and the unit normal (sign not fixed).
ShapeFitStatus PlaneFrom3Points(std::span<const Vec3D> points, Axis3D& result);
// Least-squares line through n ≥ 2 points: the centroid and the unit direction (sign not fixed).
ShapeFitStatus FitLine(std::span<const Vec3D> points, Axis3D& result);

// Keeps the part of the triangle V[0] V[1] V[2] on the side of the plane (normal, point)
// opposite to the normal. Gives 0 (nothing kept), 3 (a triangle in V[0..2]), 4 (a quadrilateral
// V[0..3], drawn as V0 V1 V2 and V2 V3 V0), or −1 (unchanged) when a vertex lies exactly on the
// plane while the others are on both sides. P is any type with members x, y, z.
template <class P> int ClipTriangleByPlane(P (&V)[4], const P& normal, const P& point);
template <class P> int ClipTriangleByPlane(std::array<P, 4>& V, const P& normal, const P& point);

namespace detail {
template <class P> int ClipTriangle(P* V, const P& normal, const P& point) {
    const double len = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (!(len > 0)) return -1;
    double d[3];
    for (int i = 0; i < 3; ++i)
        d[i] =
            (normal.x * (V[i].x - point.x) + normal.y * (V[i].y - point.y) + normal.z * (V[i].z - point.z)) /
            len;
    if (d[0] >= 0 && d[1] >= 0 && d[2] >= 0) return 0;
    if (d[0] <= 0 && d[1] <= 0 && d[2] <= 0) return 3;
    const P v0 = V[0], v1 = V[1], v2 = V[2];
    const P* v[3] = {&v0, &v1, &v2};
    auto cross = [&](int a, int b) { // where the edge from V[a] to V[b] meets the plane
        P r = *v[a];
        const double f = d[a] / (d[b] - d[a]);
        r.x = v[a]->x - f * (v[b]->x - v[a]->x);
        r.y = v[a]->y - f * (v[b]->y - v[a]->y);
        r.z = v[a]->z - f * (v[b]->z - v[a]->z);
        return r;
    };
    const bool p0 = d[0] > 0, p1 = d[1] > 0, p2 = d[2] > 0;
    const bool n0 = d[0] < 0, n1 = d[1] < 0, n2 = d[2] < 0;
    if (p0 && n1 && n2) {
        V[0] = cross(0, 1), V[1] = v1, V[2] = v2, V[3] = cross(0, 2);
        return 4;
    }
    if (n0 && p1 && n2) {
        V[0] = v0, V[1] = cross(1, 0), V[2] = cross(1, 2), V[3] = v2;
        return 4;
    }
    if (n0 && n1 && p2) {
        V[0] = v0, V[1] = v1, V[2] = cross(2, 1), V[3] = cross(2, 0);
        return 4;
    }
    if (n0 && p1 && p2) {
        V[0] = v0, V[1] = cross(0, 1), V[2] = cross(0, 2);
        return 3;
    }
    if (p0 && n1 && p2) {
        V[0] = cross(1, 0), V[1] = v1, V[2] = cross(1, 2);
        return 3;
    }
    if (p0 && p1 && n2) {
        V[0] = cross(2, 0), V[1] = cross(2, 1), V[2] = v2;
        return 3;
    }
    return -1;
}
} // namespace detail

template <class P> int ClipTriangleByPlane(P (&V)[4], const P& normal, const P& point) {
    return detail::ClipTriangle(V, normal, point);
}
template <class P> int ClipTriangleByPlane(std::array<P, 4>& V, const P& normal, const P& point) {
    return detail::ClipTriangle(V.data(), normal, point);
}

} // namespace kvp
