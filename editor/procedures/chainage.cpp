/*
 * Turns one object of the drawing into a row of chainage marks. Its points are copied into
 * objPoints, segment lengths, unit directions and Akima slopes are stored with them, and a walker
 * then goes from segment to segment and adds labels and end marks to stationMarks. The walker
 * carries the chainage reached and the index of the next label from one segment to the next. The
 * object must be collected before marks are computed, and slopes need the directions of
 * neighbouring segments, so they are filled in a second pass.
 */
#include "editor/procedures/chainage.h"

#include "common/data/numformat.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/selection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double eps = 1e-9;

// Rounding comes before the reduction, so 359.97 degrees becomes 3600 and then 0, never 3600. The
// remainder keeps the sign of its operand: -45 degrees gives -450 and is lifted to 3150.
int32_t tenths(double degrees) {
    long t = std::lround(degrees * 10) % 3600;
    if (t < 0) t += 3600;
    return int32_t(t);
}

double degreesOf(double radians) {
    return radians * 180 / pi;
}

double direction(double dx, double dy) {
    int flag = 0;
    return Direction(flag, dx, dy);
}

double wrap2Pi(double a) {
    a = std::fmod(a, 2 * pi);
    return a < 0 ? a + 2 * pi : a;
}

double lerpHeight(double z0, double z1, double t) {
    // An undefined end makes the whole interpolation undefined; otherwise undefReal would be mixed
    // into the result as if it were a height.
    if (IsUndef(z0) || IsUndef(z1)) return undefReal;
    return z0 + t * (z1 - z0);
}

// Akima's slope at a point from the direction components of the two segments before it
// (m1, m2) and the two after it (m3, m4).
double akimaSlope(double m1, double m2, double m3, double m4) {
    // Each inner slope is weighted by the change of direction on the opposite side, so the side
    // that runs straight wins: 0, 0, 0.6, 1 gives w1 = 0.4, w2 = 0 and the slope 0. With no change
    // on either side the weights would give 0/0, hence the plain mean.
    const double w1 = std::fabs(m4 - m3), w2 = std::fabs(m2 - m1);
    if (w1 <= 1e-5 && w2 <= 1e-5) return (m2 + m3) / 2;
    return (w1 * m2 + w2 * m3) / (w1 + w2);
}

// c(t) = c0 + t0·t + A·t² + B·t³ over the chord length len.
double hermite(double c0, double c1, double t0, double t1, double len, double t) {
    const double a = (3 * (c1 - c0) / len - 2 * t0 - t1) / len;
    const double b = (t0 + t1 - 2 * (c1 - c0) / len) / (len * len);
    return c0 + t0 * t + a * t * t + b * t * t * t;
}

// Holds references to elements of objPoints while marks are being added, so nothing called during
// the walk may resize that vector.
class ChainageWalk {
  public:
    ChainageWalk(DrawingState& d, int pieces, bool use3D, double interval)
        : m_d(d), m_p(d.objPoints), m_pieces(std::max(1, pieces)), m_use3D(use3D), m_s(interval) {}

    void run() {
        const std::size_t n = m_p.size();
        for (std::size_t i = 0; i + 1 < n;) {
            // An arc uses up two segments, so the walk moves on by two and its last point starts
            // the next segment. A digit 3 without a second one, or without a third point after it,
            // is drawn as a straight segment.
            if (m_p[i].kod == 3 && i + 2 < n && m_p[i + 1].kod == 3) {
                arc(i);
                i += 2;
            } else {
                if (m_p[i].kod == 2 && m_p[i].afs > 1e-5)
                    spline(i);
                else
                    straight(i, i + 2 == n);
                i += 1;
            }
        }
    }

  private:
    QString label(double chainage) const { return FormatReal9(chainage).trimmed(); }
    void mark(const QString& text, int32_t rot, int32_t kind, double x, double y, double z) {
        addStationMark(m_d, text, rot, kind, x, y, z);
    }
    double length(std::size_t i) const { return m_use3D ? m_p[i].afs3d : m_p[i].afs; }
    // The labels of a run from m_at to end carry on from the last multiple of the interval.
    void moveTo(double end) {
        m_at = end;
        // With interval 10 an end at 25 gives index 3 (label 30) and an end at 20 gives index 2,
        // leaving label 20 to the next run. Subtracting eps keeps a rounding excess at 20 from
        // skipping that label.
        m_next = std::ceil((end - eps) / m_s);
    }

    void straight(std::size_t i, bool last) {
        const coord_type& a = m_p[i];
        const coord_type& b = m_p[i + 1];
        const double len = length(i);
        const int32_t rot = tenths(180 - degreesOf(direction(b.xp - a.xp, b.yp - a.yp)));
        if (len > 1e-9) {
            const double end = m_at + len;
            for (;;) {
                const double c = m_next * m_s;
                // Only the object's last segment labels its own end; others leave a multiple that
                // falls there to the following segment, so it isn't written twice. With interval
                // 10 and segments of 20 and 15, the first writes 0 and 10, the second 20 and 30.
                if (last ? c > end + eps : c >= end - eps) break;
                // The tolerance lets c lie a hair before m_at, so the fraction is clamped to stay
                // on the segment.
                const double t = std::clamp((c - m_at) / len, 0.0, 1.0);
                mark(label(c), rot, chainageLabelKind, a.xp + t * (b.xp - a.xp), a.yp + t * (b.yp - a.yp),
                     lerpHeight(a.zp, b.zp, t));
                m_next += 1;
            }
            m_at = end;
            if (last) m_next = std::max(m_next, std::ceil((end + eps) / m_s));
        }
        // The end mark is written for a segment of no length too, though such a segment gets no
        // labels.
        mark(QStringLiteral("#"), rot, b.kod, b.xp, b.yp, b.zp);
    }

    void spline(std::size_t i) {
        const coord_type& a = m_p[i];
        const coord_type& b = m_p[i + 1];
        const double chord = a.afs, len = length(i);
        // Samples are evenly spread, so their labels need not be multiples of the interval: length
        // 25, 2 pieces and interval 10 give step 10 and m = 3, with labels at 8.333 and 16.667.
        // The small subtraction keeps a quotient just above a whole number from adding a sample.
        const double step = std::min(len / m_pieces, m_s);
        const auto m = long(std::max(1.0, std::ceil(len / step - 1e-9)));
        double px = a.xp, py = a.yp;
        auto at = [&](long k, double& x, double& y) {
            // The curve's parameter runs over the plan chord, while chainage grows by len, which
            // is the spatial distance with use3D.
            const double t = chord * double(k) / double(m);
            x = hermite(a.xp, b.xp, a.tx, b.tx, chord, t);
            y = hermite(a.yp, b.yp, a.ty, b.ty, chord, t);
        };
        // The sampling loop begins at k = 1, so an object that opens with a spline gets its zero
        // label here, turned towards the first sample.
        if (m_at <= eps && m_next <= 0) {
            double x = 0, y = 0;
            at(1, x, y);
            mark(label(0), tenths(180 - degreesOf(direction(x - a.xp, y - a.yp))), chainageLabelKind, a.xp,
                 a.yp, a.zp);
        }
        int32_t rot = 0;
        for (long k = 1; k <= m; ++k) {
            double x = 0, y = 0;
            at(k, x, y);
            rot = tenths(180 - degreesOf(direction(x - px, y - py)));
            const double frac = double(k) / double(m);
            // The last sample falls on b and gets no label; it only supplies the rotation of the
            // end mark.
            if (k < m)
                mark(label(m_at + frac * len), rot, chainageLabelKind, x, y, lerpHeight(a.zp, b.zp, frac));
            px = x;
            py = y;
        }
        mark(QStringLiteral("#"), rot, b.kod, b.xp, b.yp, b.zp);
        moveTo(m_at + len);
    }

    void arc(std::size_t i) {
        const coord_type& a = m_p[i];
        const coord_type& mid = m_p[i + 1];
        const coord_type& e = m_p[i + 2];
        const std::array<double, 3> xs{a.xp, mid.xp, e.xp}, ys{a.yp, mid.yp, e.yp};
        double cx = 0, cy = 0, r = 0;
        int flag = 0;
        Circle3Points(xs, ys, cx, cy, r, flag);
        if (flag != 0 || !(r > 1e-9)) {
            moveTo(m_at + a.afs + mid.afs); // collinear: no marks for this arc
            return;
        }
        // An arc of length s spans s / r radians, so interval 10 on radius 20 is a step of 0.5.
        // Arcs are measured in plan, also with use3D.
        const double angleStep = m_s / r;
        // Labels of a full circle start at angle 0 from the centre, where circleFromCentreAndPoint
        // puts a circle's first point. The loop stops just short of a full turn so that a step
        // dividing the circumference doesn't label the start again.
        if (e.kod == 8) {
            for (long k = 0;; ++k) {
                const double ang = double(k) * angleStep;
                if (ang >= 2 * pi - 1e-12) break;
                mark(label(m_at + m_s * double(k)), tenths(degreesOf(ang)), chainageLabelKind,
                     cx + r * std::cos(ang), cy + r * std::sin(ang), a.zp);
            }
            moveTo(m_at + 2 * pi * r);
            return;
        }
        const double a0 = direction(a.xp - cx, a.yp - cy);
        const double a1 = direction(mid.xp - cx, mid.yp - cy);
        const double a2 = direction(e.xp - cx, e.yp - cy);
        const double ccw = wrap2Pi(a2 - a0);
        // The arc runs counter-clockwise when the middle point is met on the way from start to
        // end. With start 0, end 90 and middle 200 degrees, 200 is not below 90, so it runs
        // clockwise over 270.
        const bool counterClockwise = wrap2Pi(a1 - a0) < ccw;
        const double sign = counterClockwise ? 1 : -1;
        const double theta = counterClockwise ? ccw : 2 * pi - ccw;
        const double full = r * theta;
        // Counter-clockwise travel at ang heads towards ang + 90 degrees, so the 180 minus
        // direction used for straight segments becomes 90 minus ang.
        const auto rotationAt = [](double ang) { return tenths(90 - degreesOf(ang)); };
        // A sweep of up to about 5 degrees gets end marks only, but its length still counts in the
        // chainage.
        if (theta <= 0.0873) {
            mark(QStringLiteral("#"), rotationAt(a0), a.kod, a.xp, a.yp, a.zp);
            mark(QStringLiteral("#"), rotationAt(a2), e.kod, e.xp, e.yp, e.zp);
            moveTo(m_at + full);
            return;
        }
        for (;;) {
            const double c = m_next * m_s;
            if (c >= m_at + full - eps) break;
            const double frac = (c - m_at) / full;
            const double ang = a0 + sign * frac * theta;
            mark(label(c), rotationAt(ang), chainageLabelKind, cx + r * std::cos(ang), cy + r * std::sin(ang),
                 lerpHeight(a.zp, e.zp, frac));
            m_next += 1;
        }
        mark(label(m_at + full), rotationAt(a2), chainageLabelKind, e.xp, e.yp, e.zp);
        moveTo(m_at + full);
        // The arc's end has just been labelled, whether a multiple or not. If it ends at 20 with
        // interval 10, moveTo gives index 2 and this raises it to 3, so the next segment doesn't
        // repeat 20.
        m_next = std::max(m_next, std::ceil((m_at + eps) / m_s));
    }

    DrawingState& m_d;
    std::vector<coord_type>& m_p;
    int m_pieces;
    bool m_use3D;
    double m_s;
    double m_at = 0;   // chainage at the start of the current segment
    double m_next = 0; // index of the next multiple of the interval to label
};

} // namespace

void collectObjectPoints(DrawingState& d) {
    clearObjPoints(d);
    for (const punkttype* p : objectPoints(d, d.objectCounter)) {
        coord_type c;
        c.xp = p->xp;
        c.yp = p->yp;
        c.zp = p->zp;
        c.kod = p->gkod;
        // Once a point is refused the rest is dropped, so objPoints holds an unbroken first part
        // of the object.
        if (!appendObjPoint(d, c)) break;
    }
}

void addStationMark(DrawingState& d, const QString& text, int32_t rotation, int32_t kind, double x, double y,
                    double z) {
    if (d.stationMarkCount + 1 > objBufferCapacity) return;
    coord_type c;
    c.pktnr = text;
    c.xp = x;
    c.yp = y;
    c.zp = z;
    c.kod = kind;
    if (d.zFromTerrain) {
        double h = 0;
        // The terrain lookup takes y before x. Where it finds no height, the z passed in stays.
        if (getZAt(d, y, x, h) == heightFound) c.zp = h;
    }
    c.irot = rotation;
    appendStationMark(d, c);
}

void chainageMarks(DrawingState& d, int pieces, bool use3D, double interval) {
    clearStationMarks(d);
    std::vector<coord_type>& p = d.objPoints;
    const std::size_t n = p.size();
    // Old marks are already gone at this point, even when nothing new is made. The negated test
    // also rejects a NaN interval, and two points are the least for which the clamp in segment()
    // has a valid range.
    if (n < 2 || !(interval > 0)) return;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        coord_type& a = p[i];
        const coord_type& b = p[i + 1];
        a.afs = Dist2D(a.xp, a.yp, b.xp, b.yp);
        a.afs3d = Dist3D(a.xp, a.yp, a.zp, b.xp, b.yp, b.zp);
        if (a.afs > 1e-5) {
            a.mx = (b.xp - a.xp) / a.afs;
            a.my = (b.yp - a.yp) / a.afs;
        } else {
            a.mx = a.my = 0;
        }
    }
    const auto segment = [&](long j) -> const coord_type& {
        // Beyond either end the outermost segment is repeated. Point 0 sees segments 0, 0, 0, 1,
        // which makes its slope the direction of segment 0.
        return p[std::size_t(std::clamp(j, 0L, long(n) - 2))];
    };
    for (std::size_t k = 0; k < n; ++k) {
        const long i = long(k);
        const coord_type &s1 = segment(i - 2), &s2 = segment(i - 1), &s3 = segment(i), &s4 = segment(i + 1);
        p[k].tx = akimaSlope(s1.mx, s2.mx, s3.mx, s4.mx);
        p[k].ty = akimaSlope(s1.my, s2.my, s3.my, s4.my);
    }
    ChainageWalk(d, pieces, use3D, interval).run();
}

} // namespace kvp
