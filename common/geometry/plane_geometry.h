#pragma once
// Plane geometry on pairs of reals (first, second coordinate). Angles are radians; a direction
// θ of a vector (d1, d2) has cos θ with the first and sin θ with the second component
// (d1 = r·cos θ, d2 = r·sin θ). Which drawing axis is first is the caller's business.
//
// Failures are reported through flags, never raised: 0 ok, 1 a vector shorter than 1e-4 in both
// components (coinciding points, collinear points for a circle), 2 parallel lines or a missed
// circle. When a flag is set the outputs keep the values they had.
#include <span>

namespace kvp {

double MinF(double a, double b);
double MaxF(double a, double b);
int MinI(int a, int b);
int MaxI(int a, int b);

// +1 when x > 1e-10, −1 when x < −1e-10, else 0.
int SignEps(double x);
// −1 when x < 0, else +1 (also for 0).
double UnitSign(double x);

// Direction of (d1, d2) in [0, 2π). When |d1| ≤ 1e-4 the small d1 is ignored (π/2 or 3π/2);
// when both are within 1e-4 the flag becomes 1 and the result is 0.
double Direction(int& flag, double d1, double d2);
// The same without the flag, for callers that know the vector is not short.
double Direction(double d1, double d2);

// Bearing-style angle in (−π/2, 3π/2): arctan(p/q), plus π when q < 0; ±π/2 when q = 0.
double QuadrantAngle(double p, double q);

double Dist2D(double x1, double y1, double x2, double y2);
double Dist2DSqr(double x1, double y1, double x2, double y2);
// Space distance; the height term counts only when neither height is the undefined real.
double Dist3D(double x1, double y1, double z1, double x2, double y2, double z2);

// Moves (p, q) by dist along angle with the sine on the first coordinate:
// p += dist·sin(angle), q += dist·cos(angle).
void MovePolar(double& p, double& q, double angle, double dist);
// (o1, o2) = (x0, y0) + dist·(cos(dir + rot), sin(dir + rot)).
void PolarPoint(double& o1, double& o2, double x0, double y0, double dist, double dir, double rot);
// The point `along` from point 1 towards point 2 and `offset` to its side: positive offsets to
// the +π/2 side, negative to the −π/2 side; an undefined offset counts as 0.
void PerpendicularPoint(double& o1, double& o2, double x1, double y1, double x2, double y2, double along,
                        double offset);
// Foot of the perpendicular from (x0, y0) on the line through points 1 and 2; outputs unchanged
// when the two points coincide (within 1e-4 in both components).
void FootOfPerpendicular(double& o1, double& o2, double x0, double y0, double x1, double y1, double x2,
                         double y2);

// Intersection of line A (points 0, 1) with line B (points 2, 3). Flag 1 when a line's points
// coincide, 2 when the lines are parallel: their directions differ by at most 1e-6 rad modulo π
// (antiparallel lines and directions on both sides of 0 included).
void LineIntersection(std::span<const double, 4> X, std::span<const double, 4> Y, double& ox, double& oy,
                      int& flag);
// Intersections of the line from point 0 to point 1 with the circle around point 2: the first
// (a1, b1) farther along the line, the second (a2, b2) nearer. Flag 1 when the line points
// coincide, 2 when the line misses the circle (a tangent counts as a miss).
void LineCircleIntersection(std::span<const double, 3> X, std::span<const double, 3> Y, double radius,
                            double& a1, double& b1, double& a2, double& b2, int& flag);
// Circle through three points; flag 1 when they are (nearly) collinear.
void Circle3Points(std::span<const double, 3> X, std::span<const double, 3> Y, double& cx, double& cy,
                   double& r, int& flag);
// Corner cut of lines A (points 0, 1) and B (points 2, 3) by a chord of length w: (p1x, p1y) on
// A, (p2x, p2y) on B, each on the side of the line's point farther from the corner.
void CornerSplayPoints(std::span<const double, 4> X, std::span<const double, 4> Y, double w, double& p1x,
                       double& p1y, double& p2x, double& p2y, int& flag);
// Circle of radius r tangent to line A (points 0, 1) and line B (points 2, 3): centre (cx, cy)
// and the two tangent points. The centre lies to the right of A and to the left of B.
void FilletPoints(std::span<const double, 4> X, std::span<const double, 4> Y, double r, double& t1x,
                  double& t1y, double& t2x, double& t2y, double& cx, double& cy, int& flag);

// Side of point 3 relative to the line from point 1 to point 2: +1 left, −1 right, 0 on it
// (within 1e-10 of the cross product).
int SideOfLine(double x1, double y1, double x2, double y2, double x3, double y3);
// Exact sign of (x2−x1)(y3−y1) − (x3−x1)(y2−y1): +1 counter-clockwise, −1 clockwise, 0 collinear.
int Orient2D(double x1, double y1, double x2, double y2, double x3, double y3);
// True when P lies inside the triangle ABC or on its boundary (exact).
bool PointInTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy);
// Strictly inside the rectangle of two corners (screen positions): a point on an edge is outside.
bool PointInBox(int x, int y, int x1, int y1, int x2, int y2);
// Inside the rectangle of two corners widened by the suite tolerance.
bool PointInBoxTol(double x, double y, double x1, double y1, double x2, double y2);

} // namespace kvp
