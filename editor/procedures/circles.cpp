/*
 * Constructs circles, arcs, crossings and tangents from picked positions or from circles already
 * in the drawing, and appends the results as new points. Each construction finishes its geometric
 * tests before adding its first point, so a failed one leaves the point list as it was. New points
 * pass through the current-point fields to newPoint, and their numbers are chained through
 * lastNewPktnr from one construction to the next. Circles in the drawing are recomputed from their
 * three points each time.
 */
#include "editor/procedures/circles.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double shortVector = 1e-4; // coinciding positions, as the plane geometry has it

QString formatRadius(double r) {
    return QString::asprintf("%12.3f", r);
}

// The number after the drawing's last point ("1" in an empty drawing).
QString numberAfterLastPoint(const DrawingState& d) {
    return d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
}

// The number a construction counts on to.
QString nextConstructionNumber(const DrawingState& d) {
    if (d.lastNewPktnr.trimmed().isEmpty()) return numberAfterLastPoint(d);
    return nextPointNumber(d, d.lastNewPktnr, false);
}

// Leaves lastNewPktnr alone; the callers keep that up to date. The current-point fields are the
// input of newPoint and must be set before it runs.
punkttype* appendPoint(DrawingState& d, const QString& number, QChar digit, double x, double y) {
    d.curPktnr = number;
    d.curPkode = MakePktnr(d.activeCode, digit.isNull() ? QChar(QLatin1Char('0')) : digit, QLatin1Char('0'));
    d.curOprind = getDefaultOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = d.activeHeight;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

// The pointers refer to points owned by the drawing's list and are kept for the log.
struct Circle {
    double cx = 0, cy = 0, r = 0;
    std::array<const punkttype*, 3> points{};
};

// The circle through the point and the two after it; nullopt when the list ends before or
// the three lie on one line.
std::optional<Circle> circleAt(const punkttype* first) {
    if (!first || !first->next || !first->next->next) return std::nullopt;
    Circle c;
    c.points = {first, first->next, first->next->next};
    const std::array<double, 3> X{c.points[0]->xp, c.points[1]->xp, c.points[2]->xp};
    const std::array<double, 3> Y{c.points[0]->yp, c.points[1]->yp, c.points[2]->yp};
    int flag = 0;
    Circle3Points(X, Y, c.cx, c.cy, c.r, flag);
    // Testing the radius as well as the flag keeps an infinite or NaN circle out of the later
    // formulas.
    if (flag != 0 || !std::isfinite(c.r)) return std::nullopt;
    return c;
}

void logCircle(const Circle& c, const char* which) {
    DialogServices& dlg = dialogServices();
    for (int i = 0; i < 3; ++i) {
        const QString label = QString::fromUtf8(which) + QStringLiteral(" Cirkel, ") +
                              QString::number(i + 1) + QStringLiteral(". pkt.: ");
        const punkttype* p = c.points[std::size_t(i)];
        dlg.writeResultPoint(label, p->pktnr, p->xp, p->yp, undefReal);
    }
}

} // namespace

bool addConstructionPoint(DrawingState& d, QChar digit, double x, double y, bool keep) {
    QString number;
    // A kept number doesn't touch lastNewPktnr, so the next counted point carries on from the last
    // counted one.
    if (keep) {
        number = d.presetPktnr;
    } else {
        number = nextConstructionNumber(d);
        d.lastNewPktnr = number;
    }
    const punkttype* p = appendPoint(d, number, digit, x, y);
    dialogServices().writeResultPoint(QStringLiteral("Nyt pkt.: "), p->pktnr, p->xp, p->yp, p->zp);
    return true;
}

void addCircleCentre(DrawingState& d) {
    double cx = 0, cy = 0, r = 0;
    int flag = 0;
    Circle3Points(d.circlePointX, d.circlePointY, cx, cy, r, flag);
    if (flag != 0 || !std::isfinite(r)) return;
    DialogServices& dlg = dialogServices();
    const std::array<const QString*, 3> numbers{&d.pickNr1, &d.pickNr2, &d.pickNr3};
    for (std::size_t i = 0; i < 3; ++i)
        dlg.writeResultPoint(QString::number(i + 1) + QStringLiteral(". pkt.: "), *numbers[i],
                             d.circlePointX[i], d.circlePointY[i], undefReal);
    dlg.writeResultLine(QStringLiteral("Radius: ") + formatRadius(r), 0);
    addConstructionPoint(d, QLatin1Char('0'), cx, cy, false);
}

void circleFromCentreAndPoint(DrawingState& d) {
    const double cx = d.pickX1, cy = d.pickY1;
    const double r = Dist2D(cx, cy, d.pickX2, d.pickY2);
    // Tested before the question, so the user isn't asked about a circle that can't be made.
    if (r < shortVector) return; // no circle to draw
    DialogServices& dlg = dialogServices();
    const QString info = QStringLiteral(" Radius = ") + formatRadius(r).trimmed() + QStringLiteral(" m");
    if (!dlg.accept_2(info, QString(), QStringLiteral(" Opret ny cirkel J/N ?"))) return;
    dlg.writeResultLine(info.mid(1), 0);

    // Three points over half the circumference are enough, because the closing digit 8 makes it a
    // full circle. Centre (100, 200) and radius 5 give (105, 200), (100, 205) and (95, 200).
    const struct {
        double x, y;
        char digit;
        const char* label;
    } corners[] = {{cx + r, cy, '3', "Cirkel 1. pkt.: "},
                   {cx, cy + r, '3', "Cirkel 2. pkt.: "},
                   {cx - r, cy, '8', "Cirkel 3. pkt.: "}};
    bool first = true;
    for (const auto& c : corners) {
        // The circle continues from the drawing's last point; later constructions count on
        // from it.
        const QString number = first ? numberAfterLastPoint(d) : nextPointNumber(d, d.lastNewPktnr, false);
        first = false;
        d.lastNewPktnr = number;
        const punkttype* p = appendPoint(d, number, QLatin1Char(c.digit), c.x, c.y);
        dlg.writeResultPoint(QString::fromUtf8(c.label), p->pktnr, p->xp, p->yp, p->zp);
    }
}

void arcFromTwoPointsAndRadius(DrawingState& d) {
    const std::optional<double> answer = inputReal(QStringLiteral(" Radius: "), 1, 8, 3);
    if (!answer) return;
    const double r = *answer;
    const double x1 = d.pickX1, y1 = d.pickY1, x2 = d.pickX2, y2 = d.pickY2;
    const double c = Dist2D(x1, y1, x2, y2) / 2;
    // Half the chord is compared with the absolute radius, since the sign only tells on which side
    // the centre lies. Passing this test also keeps the square root below from a truly negative
    // argument.
    if (c > std::fabs(r)) {
        dialogServices().ShowError(QStringLiteral("Fejl: radius for lille !"));
        return;
    }
    if (c < shortVector / 2) return; // one point: no arc

    // h is the distance from the middle of the chord to the centre, and alpha the angle at the
    // first point between chord and centre. For (0, 0), (6, 0) and radius 5: c = 3, h = 4, alpha
    // is about 53.13 degrees and the centre (3, 4); radius -5 gives (3, -4).
    const double h = std::sqrt(std::max(0.0, r * r - c * c));
    double alpha = pi / 2 - std::atan2(c, h);
    if (r < 0) alpha = -alpha;
    const double t = Direction(x2 - x1, y2 - y1);
    const double ar = std::fabs(r);
    const double cx = x1 + ar * std::cos(t + alpha), cy = y1 + ar * std::sin(t + alpha);

    const double a1 = Direction(x1 - cx, y1 - cy), a2 = Direction(x2 - cx, y2 - cy);
    double delta = a2 - a1;
    if (delta < 0) delta += 2 * pi;
    // Reduces the sweep to the shorter way round. It runs counter-clockwise from the first point
    // for a positive radius and from the second for a negative one, hence the choice of start. In
    // the example above the middle point is (3, -1), or (3, 1) with -5.
    if (delta >= pi) delta = 2 * pi - delta;
    const double start = r < 0 ? a2 : a1;
    const double mx = cx + ar * std::cos(start + delta / 2), my = cy + ar * std::sin(start + delta / 2);

    // A picked point that has a number passes it on through presetPktnr; a blank number means the
    // end is counted on like any other new point.
    const auto end = [&](const QString& number, QChar digit, double x, double y) {
        const bool keep = !number.trimmed().isEmpty();
        if (keep) d.presetPktnr = number;
        addConstructionPoint(d, digit, x, y, keep);
    };
    // The order start, middle, end matters: the three must follow each other in the list, coded 3,
    // 3, 9, to be read as one arc.
    end(d.pickNr1, QLatin1Char('3'), x1, y1);
    addConstructionPoint(d, QLatin1Char('3'), mx, my, false);
    end(d.pickNr2, QLatin1Char('9'), x2, y2);
    dialogServices().writeResultLine(QStringLiteral("Radius: ") + formatRadius(r), 0);
}

void intersectCircles(DrawingState& d, const punkttype* first, const punkttype* second) {
    const std::optional<Circle> c1 = circleAt(first), c2 = circleAt(second);
    if (!c1 || !c2) return;
    logCircle(*c1, "1.");
    logCircle(*c2, "2.");

    const double dist = Dist2D(c1->cx, c1->cy, c2->cx, c2->cy);
    // Rejects circles that lie apart, inside one another, or only touch. It also excludes a zero
    // distance, which is a divisor below.
    if (dist <= std::fabs(c1->r - c2->r) || dist >= c1->r + c2->r) {
        dialogServices().ShowError(QStringLiteral("Ingen skæring !"));
        return;
    }
    // a is the distance from centre 1 along the centre line to the foot of the crossings, and h
    // their offset from that line. Radii 13 and 15 with centres (0, 0) and (14, 0) give a = 5, h =
    // 12 and the crossings (5, 12) and (5, -12).
    const double a = (c1->r * c1->r - c2->r * c2->r) / (2 * dist) + dist / 2;
    const double h = std::sqrt(std::max(0.0, c1->r * c1->r - a * a));
    const double beta = Direction(c2->cx - c1->cx, c2->cy - c1->cy);
    const double mx = c1->cx + a * std::cos(beta), my = c1->cy + a * std::sin(beta);
    // The centre line's direction turned a quarter counter-clockwise and scaled to h; adding it
    // gives the first crossing, subtracting it the second.
    const double ox = -h * std::sin(beta), oy = h * std::cos(beta);

    DialogServices& dlg = dialogServices();
    dlg.writeResultLine(QStringLiteral("1. skæringspunkt:"), 0);
    addConstructionPoint(d, QLatin1Char('0'), mx + ox, my + oy, false);
    dlg.writeResultLine(QStringLiteral("2. skæringspunkt:"), 0);
    addConstructionPoint(d, QLatin1Char('0'), mx - ox, my - oy, false);
}

void commonTangent(DrawingState& d, const punkttype* first, const punkttype* second) {
    const std::optional<Circle> c1 = circleAt(first), c2 = circleAt(second);
    if (!c1 || !c2) return;
    logCircle(*c1, "1.");
    logCircle(*c2, "2.");

    const double dist = Dist2D(c1->cx, c1->cy, c2->cx, c2->cy);
    const int s1 = SideOfLine(c1->cx, c1->cy, c2->cx, c2->cy, d.tangentPickX1, d.tangentPickY1);
    const int s2 = SideOfLine(c1->cx, c1->cy, c2->cx, c2->cy, d.tangentPickX2, d.tangentPickY2);
    const bool outer = s1 == s2;
    // An outer tangent needs the circles apart by more than the difference of their radii,
    // an inner one by more than their sum (it crosses between them).
    const double needed = outer ? std::fabs(c1->r - c2->r) : c1->r + c2->r;
    if (dist < shortVector || dist <= needed) { // touching circles: both contacts coincide
        dialogServices().ShowError(QStringLiteral("Cirklerne har ingen fælles tangent !"));
        return;
    }
    // The contact radius of circle 1 points along u, at the angle gamma from the centre
    // line, on the side of the first pick; circle 2 touches along u (outer) or against it.
    const double cosGamma = std::clamp((outer ? c1->r - c2->r : c1->r + c2->r) / dist, -1.0, 1.0);
    // Outer example with centres (0, 0) and (10, 0), radii 8 and 2, and the first pick on the
    // positive side: the cosine is 0.6, u is (0.6, 0.8) and the contacts are (4.8, 6.4) and (11.2,
    // 1.6). A negative side mirrors gamma, and with it both contacts, across the centre line.
    const double gamma = std::acos(cosGamma) * (s1 < 0 ? -1 : 1);
    const double beta = Direction(c2->cx - c1->cx, c2->cy - c1->cy);
    const double ux = std::cos(beta + gamma), uy = std::sin(beta + gamma);
    const double k2 = outer ? c2->r : -c2->r;
    const double t1x = c1->cx + c1->r * ux, t1y = c1->cy + c1->r * uy;
    const double t2x = c2->cx + k2 * ux, t2y = c2->cy + k2 * uy;

    DialogServices& dlg = dialogServices();
    // The tangent is numbered on from the drawing's last point, not from lastNewPktnr, which is
    // set only after both points are made.
    QString number = numberAfterLastPoint(d);
    const punkttype* p = appendPoint(d, number, QLatin1Char('1'), t1x, t1y);
    dlg.writeResultPoint(QStringLiteral("1. tangentpunkt: "), p->pktnr, p->xp, p->yp, p->zp);
    number = nextPointNumber(d, number, false);
    p = appendPoint(d, number, QLatin1Char('9'), t2x, t2y);
    dlg.writeResultPoint(QStringLiteral("2. tangentpunkt: "), p->pktnr, p->xp, p->yp, p->zp);
    d.lastNewPktnr = number;
}

void intersectLineCircle(DrawingState& d, const punkttype* first) {
    const std::optional<Circle> c = circleAt(first);
    if (!c) return;
    // The first two slots hold the line's points and the third the circle's centre; the order is
    // part of the call.
    const std::array<double, 3> X{d.pickX1, d.pickX2, c->cx}, Y{d.pickY1, d.pickY2, c->cy};
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    int flag = 0;
    LineCircleIntersection(X, Y, c->r, a1, b1, a2, b2, flag);
    if (flag != 0) return;
    DialogServices& dlg = dialogServices();
    dlg.writeResultLine(QStringLiteral("Skæringspunkt I:"), 0);
    addConstructionPoint(d, QLatin1Char('0'), a1, b1, false);
    // Crossings that practically coincide are added once, so the drawing doesn't get two points at
    // one position.
    if (Dist2D(a1, b1, a2, b2) > 1e-4) {
        dlg.writeResultLine(QStringLiteral("Skæringspunkt II:"), 0);
        addConstructionPoint(d, QLatin1Char('0'), a2, b2, false);
    }
}

} // namespace kvp
