/*
 * Builds solids as runs of coded points added to the drawing, and reads such runs back as corner
 * lists that a line can be cut with. The box, pyramid and sphere go through addClosedQuadrangle
 * and addClosedTriangle, while the cylinder writes its own points through addFace. Every face
 * brings its own corners, so neighbouring faces share positions but no points. The list from
 * faceCorners is what intersectLineFace takes; the empty list for a non-area comes out there as
 * nullopt.
 */
#include "editor/procedures/solids.h"

#include "common/data/codes.h"

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

FigurePoint at(double x, double y, double z) {
    return FigurePoint{x, y, z};
}

double heightOf(const FigurePoint& c) {
    return IsUndef(c.z) ? 0.0 : c.z;
}

// A face whose points all carry the number of its first point.
void addFace(DrawingState& d, const std::vector<std::pair<Vec3D, char>>& corners) {
    // Empty until the first point is added; that point's own number is then copied over those of
    // the later points.
    QString number;
    for (const auto& [v, digit] : corners) {
        punkttype* p = addCodedPoint(d, QLatin1Char(digit), QStringLiteral("-"), v.x, v.y, v.z);
        if (number.isEmpty())
            number = p->pktnr;
        else
            p->pktnr = number;
    }
}

// A unit vector pair across the axis a→b (plan axes for a vertical axis).
std::pair<Vec3D, Vec3D> acrossAxis(const Vec3D& a, const Vec3D& b) {
    const Vec3D axis = VecNormalize(VecSub(b, a));
    // The helper must not run along the axis, or the cross product would have no length; an axis
    // steeper than 0.9 in z therefore takes the x axis instead. The ends a and b must differ to
    // give a direction.
    const Vec3D helper = std::fabs(axis.z) > 0.9 ? MakeVec3D(1, 0, 0) : MakeVec3D(0, 0, 1);
    const Vec3D u = VecNormalize(VecCross(helper, axis));
    // The second vector needs no normalizing, since axis and u are perpendicular unit vectors.
    return {u, VecCross(axis, u)};
}

} // namespace

void addDimensionBox(DrawingState& d, const FigurePoint& c, double w, double l, double h) {
    const double x = c.x, y = c.y, z0 = heightOf(c);
    addClosedQuadrangle(d, true, {at(x, y, z0), at(x + w, y, z0), at(x + w, y + l, z0), at(x, y + l, z0)});
    if (IsZero(h)) return;
    // A negative h puts this second face below c.
    const double z1 = z0 + h;
    addClosedQuadrangle(d, true, {at(x, y, z1), at(x + w, y, z1), at(x + w, y + l, z1), at(x, y + l, z1)});
    const std::array<std::pair<double, double>, 4> plan{{{x, y}, {x + w, y}, {x + w, y + l}, {x, y + l}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [ax, ay] = plan[i];
        // The modulo closes the ring: side 3 runs from corner 3 back to corner 0.
        const auto [bx, by] = plan[(i + 1) % 4];
        addClosedQuadrangle(d, true, {at(ax, ay, z0), at(bx, by, z0), at(bx, by, z1), at(ax, ay, z1)});
    }
}

void addDimensionPyramid(DrawingState& d, const FigurePoint& c, double w, double l, double h) {
    const double x = c.x, y = c.y, z0 = heightOf(c);
    const std::array<FigurePoint, 4> base{at(x, y, z0), at(x + w, y, z0), at(x + w, y + l, z0),
                                          at(x, y + l, z0)};
    addClosedQuadrangle(d, true, base);
    // With w 4, l 6 and h 3 the apex lies at (x + 2, y + 3, z0 + 3). Unlike the box, a zero h
    // still adds the four triangles, flat in the base.
    const FigurePoint apex = at(x + w / 2, y + l / 2, z0 + h);
    for (std::size_t i = 0; i < 4; ++i)
        addClosedTriangle(d, {base[i], base[(i + 1) % 4], apex});
}

void addSphere(DrawingState& d, const FigurePoint& c, double r) {
    const double z0 = heightOf(c);
    const auto corner = [&](int phi, int theta) {
        // Degrees to radians in single precision, as the stored solids have always had them.
        const float p = float(phi) * float(std::numbers::pi / 180.0);
        const float t = float(theta) * float(std::numbers::pi / 180.0);
        return at(c.x + r * std::cos(p) * std::cos(t), c.y + r * std::cos(p) * std::sin(t),
                  z0 + r * std::sin(p));
    };
    for (int phi = -90; phi < 90; phi += 10)
        for (int theta = 0; theta < 360; theta += 20) {
            // The last sector ends at 360, not 0, so its edge meets the first sector's only to
            // within single precision rounding.
            const FigurePoint a = corner(phi, theta), b = corner(phi, theta + 20);
            const FigurePoint e = corner(phi + 10, theta + 20), f = corner(phi + 10, theta);
            // At the south pole a and b coincide, so b is dropped; in the band from 80 to 90 e and
            // f coincide and f is dropped. That gives 36 triangles among the 324 faces.
            if (phi == -90)
                addClosedTriangle(d, {a, e, f});
            else if (phi + 10 == 90)
                addClosedTriangle(d, {a, b, e});
            else
                addClosedQuadrangle(d, true, {a, b, e, f});
        }
}

bool addSpiral(DrawingState& d, const FigurePoint& c, double r, double h, int turns, bool conical) {
    // Also keeps steps from being zero in the divisions below.
    if (turns < 1) return false;
    const int steps = 35 * turns;
    const double heightStep = h / steps, radiusStep = r / steps, z0 = heightOf(c);
    // Both ends are included: one turn gives 36 points from 0° to 350°, the last at the full
    // height h.
    for (int i = 0; i <= steps; ++i) {
        const double angle = i * 10.0 * std::numbers::pi / 180.0;
        const double radius = conical ? i * radiusStep : r;
        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), c.x + radius * std::cos(angle),
                      c.y + radius * std::sin(angle), z0 + i * heightStep);
    }
    return true;
}

int addCylinder(DrawingState& d, const Vec3D& a, const Vec3D& b, const CylinderSpec& spec) {
    // A radius at or below this counts as zero and gets no face of its own at that end.
    constexpr double minExtent = 1e-6;
    const auto [u, v] = acrossAxis(a, b);
    const auto offset = [&](double radius, double angle) {
        return VecAdd(VecScale(u, radius * std::cos(angle)), VecScale(v, radius * std::sin(angle)));
    };
    int faces = 0;
    // At least one step, so that the angles never divide by zero.
    const int n = std::max(spec.steps, 1);
    for (int i = 1; i <= n; ++i) {
        const double now = 2 * std::numbers::pi * i / n, before = 2 * std::numbers::pi * (i - 1) / n;
        const Vec3D b0 = VecAdd(a, offset(spec.radius1, before)), b1 = VecAdd(a, offset(spec.radius1, now));
        const Vec3D t0 = VecAdd(b, offset(spec.radius2, before)), t1 = VecAdd(b, offset(spec.radius2, now));
        std::vector<std::pair<Vec3D, char>> side{{b1, '1'}, {t1, '1'}};
        // At a cone's tip t0 and t1 are the same position, so leaving t0 out makes the side a
        // triangle.
        if (spec.radius2 > minExtent) side.push_back({t0, '1'});
        side.push_back({b0, '8'});
        addFace(d, side);
        ++faces;
        // Each step adds one triangle of the fan with its last corner on the axis, so 40 steps
        // with both ends closed return 120 faces.
        if (spec.bottom && spec.radius1 > minExtent) {
            addFace(d, {{b1, '1'}, {b0, '1'}, {a, '8'}});
            ++faces;
        }
        if (spec.top && spec.radius2 > minExtent) {
            addFace(d, {{t1, '1'}, {t0, '1'}, {b, '8'}});
            ++faces;
        }
    }
    return faces;
}

std::vector<Vec3D> faceCorners(const punkttype* first) {
    std::vector<Vec3D> corners;
    if (!first || first->gkod != 1) return corners;
    for (const punkttype* p = first; p; p = p->next) {
        if (p->slettet != 0) continue;
        const int g = p->gkod;
        if (g == 8) {
            const Vec3D last = MakeVec3D(p->xp, p->yp, p->zp);
            // The distance is measured in space. Digits 1, 1, 1, 8 give three corners when the 8
            // returns to the first point, and four when it lies elsewhere.
            if (std::hypot(std::hypot(last.x - first->xp, last.y - first->yp), last.z - first->zp) >= 0.01)
                corners.push_back(last);
            return corners;
        }
        if (g == 0 || g == 9) break; // a line or the next object: not an area
        corners.push_back(MakeVec3D(p->xp, p->yp, p->zp));
    }
    // Without a closing 8 the corners gathered so far are thrown away, so a caller never gets part
    // of an open line.
    return {};
}

std::optional<LineFaceHit> intersectLineFace(const Vec3D& a, const Vec3D& b, const std::vector<Vec3D>& face) {
    if (face.size() < 3) return std::nullopt;
    LineFaceHit hit;
    int flag = 0;
    LinePlaneIntersection(face[0], face[1], face[2], a, b, hit.point, flag);
    // For a parallel line inside stays false, and callers must test parallel before using point.
    if (flag == 1) {
        hit.parallel = true;
        return hit;
    }
    // A quad is split along the diagonal from corner 1 to 3. The point was found in the plane of
    // the first three corners, so the fourth has to lie in that plane too for the second test to
    // fit.
    hit.inside = PointInTriangle3D(hit.point, face[0], face[1], face[2]) ||
                 (face.size() == 4 && PointInTriangle3D(hit.point, face[0], face[2], face[3]));
    return hit;
}

} // namespace kvp
