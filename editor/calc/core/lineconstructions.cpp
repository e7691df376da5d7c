/*
 * Computes constructions on two lines given by four points (offset lines, intersections, angles,
 * rounded and chamfered corners) and writes results into the drawing. The geometry functions leave
 * the drawing alone and give an empty result when there is no usable intersection or corner. The
 * functions that alter existing points first resolve the links in the construction state to live
 * records and refuse before touching anything if one they need is missing; then they move or
 * insert points and renew the links. New points reach newPoint through the cur fields of the
 * drawing state.
 */
#include "editor/calc/core/lineconstructions.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"

#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;
// In metres: points closer than a tenth of a millimetre count as one.
constexpr double samePoint = 0.0001;

// Height is ignored, so two points straight above each other are 0 apart and checkLines refuses
// them as a line.
double dist(const Vec3D& a, const Vec3D& b) {
    return Dist2D(a.x, a.y, b.x, b.y);
}
double dist(const PlanePos& a, const PlanePos& b) {
    return Dist2D(a.x, a.y, b.x, b.y);
}
double dist(double x1, double y1, const PlanePos& b) {
    return Dist2D(x1, y1, b.x, b.y);
}

double dir(const Vec3D& a, const Vec3D& b) {
    return Direction(b.x - a.x, b.y - a.y);
}

// The direction under the axis order "NE" is reckoned a quarter turn earlier.
double axisAdjusted(double a, bool northEast) {
    if (!northEast) return a;
    a -= pi / 2;
    // Brings the result back into one positive turn: 45° becomes -45° and then 315°.
    return a < 0 ? a + 2 * pi : a;
}

std::optional<PlanePos> intersect(std::span<const double, 4> X, std::span<const double, 4> Y) {
    PlanePos r;
    int flag = 0;
    LineIntersection(X, Y, r.x, r.y, flag);
    if (flag != 0) return std::nullopt;
    return r;
}

// The live records of the four line points (null where a link does not resolve).
std::array<punkttype*, 5> resolveLines(DrawingState& d, const ConstructionState& s) {
    // Entry 0 stays null so that the indices match the point numbers 1 to 4.
    std::array<punkttype*, 5> r{};
    for (int i = 1; i <= 4; ++i)
        r[std::size_t(i)] = resolveLink(d, s.konsPoints[std::size_t(i)].link);
    return r;
}

// After a change the links name the same records again.
void relink(DrawingState& d, ConstructionState& s, const std::array<punkttype*, 5>& records) {
    // A link holds a position and a place in the list, so a move or an insertion further up makes
    // the old one fail. The record pointers kept across the change are what the new links are made
    // from.
    for (int i = 1; i <= 4; ++i)
        if (records[std::size_t(i)]) s.konsPoints[std::size_t(i)].link = linkTo(d, records[std::size_t(i)]);
}

// The vertex the two lines share: the record of point 1 when it is also point 3 or 4, else
// that of point 2 when it is.
punkttype* sharedVertex(const std::array<punkttype*, 5>& r) {
    // Records are compared, not positions: two separate points at the same spot are no shared
    // vertex. The null test keeps two unresolved links from matching each other.
    for (int i : {1, 2})
        if (r[std::size_t(i)] && (r[std::size_t(i)] == r[3] || r[std::size_t(i)] == r[4]))
            return r[std::size_t(i)];
    return nullptr;
}

bool allLinked(const std::array<punkttype*, 5>& r) {
    return r[1] && r[2] && r[3] && r[4];
}

// A point inserted after `after` with the number, code, origin and height given.
punkttype* insertAfter(DrawingState& d, punkttype* after, const QString& number, const QString& code,
                       const QString& origin, double x, double y, double z) {
    d.curPktnr = number;
    d.curPkode = code;
    d.curOprind = origin;
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    return newPoint(d, after);
}

// Moves V to the one of a and b strictly nearer to its predecessor (b on a tie, and when V has
// none); gives the other.
PlanePos moveToNearer(punkttype& v, const PlanePos& a, const PlanePos& b) {
    // The caller inserts the returned position after V, so giving V the nearer one keeps the line
    // from doubling back on its way from the predecessor.
    const punkttype* prev = v.prev;
    const bool takeA = prev && dist(prev->xp, prev->yp, a) < dist(prev->xp, prev->yp, b);
    const PlanePos to = takeA ? a : b;
    v.xp = to.x;
    v.yp = to.y;
    return takeA ? b : a;
}

} // namespace

QString lineCheckMessage(LineCheck check) {
    switch (check) {
    case LineCheck::Line1Same:
        return QStringLiteral("Punkter på linje 1 kan ikke være ens");
    case LineCheck::Line2Same:
        return QStringLiteral("Punkter på linje 2 kan ikke være ens");
    case LineCheck::SameLines:
        return QStringLiteral("Linjer kan ikke være ens");
    case LineCheck::Ok:
        break;
    }
    return {};
}

LineCheck checkLines(const LinePoints& p, bool sameLines) {
    if (dist(p[0], p[1]) < samePoint) return LineCheck::Line1Same;
    if (dist(p[2], p[3]) < samePoint) return LineCheck::Line2Same;
    // The ends are compared in both orders, so the same line drawn backwards is caught; lines that
    // merely overlap pass.
    if (sameLines && ((dist(p[0], p[2]) < samePoint && dist(p[1], p[3]) < samePoint) ||
                      (dist(p[0], p[3]) < samePoint && dist(p[1], p[2]) < samePoint)))
        return LineCheck::SameLines;
    return LineCheck::Ok;
}

WorkLines offsetLines(const LinePoints& p, double d1, double d2) {
    WorkLines w;
    const double len1 = dist(p[0], p[1]), len2 = dist(p[2], p[3]);
    // Distances 0 and full length along the line, with one offset, give a parallel whose ends keep
    // the order of the given points. extendToIntersection relies on that order to get from a work
    // line end to its record.
    PerpendicularPoint(w.X[0], w.Y[0], p[0].x, p[0].y, p[1].x, p[1].y, 0, d1);
    PerpendicularPoint(w.X[1], w.Y[1], p[0].x, p[0].y, p[1].x, p[1].y, len1, d1);
    PerpendicularPoint(w.X[2], w.Y[2], p[2].x, p[2].y, p[3].x, p[3].y, 0, d2);
    PerpendicularPoint(w.X[3], w.Y[3], p[2].x, p[2].y, p[3].x, p[3].y, len2, d2);
    return w;
}

std::optional<PlanePos> intersectWorkLines(const WorkLines& w) {
    return intersect(w.X, w.Y);
}

LineAngle angleBetweenLines(const LinePoints& p, bool northEast) {
    const double a1 = axisAdjusted(dir(p[0], p[1]), northEast);
    const double a2 = axisAdjusted(dir(p[2], p[3]), northEast);
    double w = a2 - a1;
    // Folds the difference into 0 to 180°: directions 350° and 10° give -340°, then 20°. The
    // result has no sign, so it does not tell which line lies clockwise of the other.
    if (w < 0) w += 2 * pi;
    if (w > pi) w = 2 * pi - w;
    // Slope angles of the lines, positive when the second point is higher; their difference,
    // unlike the plane angle, keeps its sign.
    const double k1 = std::atan2(p[1].z - p[0].z, dist(p[0], p[1]));
    const double k2 = std::atan2(p[3].z - p[2].z, dist(p[2], p[3]));
    return {w, k2 - k1};
}

std::optional<PlanePos> forwardIntersection(const LinePoints& p, double t1, double t2, bool northEast) {
    const double a1 = axisAdjusted(dir(p[0], p[1]), northEast);
    const double a2 = axisAdjusted(dir(p[2], p[3]), northEast);
    std::array<double, 4> X{p[0].x, 0, p[2].x, 0}, Y{p[0].y, 0, p[2].y, 0};
    // The distance 100 only serves to get a second point on each sight line, which starts at point
    // 1 or 3 and is turned from the direction to point 2 or 4.
    PolarPoint(X[1], Y[1], p[0].x, p[0].y, 100, a1, t1);
    PolarPoint(X[3], Y[3], p[2].x, p[2].y, 100, a2, t2);
    return intersect(X, Y);
}

int endMovedTo(const PlanePos& a, const PlanePos& b, const PlanePos& s, bool keepShorter) {
    double da = dist(a, s), db = dist(b, s);
    const double len = dist(a, b);
    // S lies between the ends when the line is longer than both distances; the swap then makes the
    // farther end move. With ends at 0 and 10 and S at 7, normally the end at 10 moves and 7
    // remains; with keepShorter the end at 0 moves and 3 remains. For S at 12 nothing is swapped
    // and the end at 10 is extended.
    if (keepShorter && len > da && len > db) std::swap(da, db);
    return db > da ? 0 : 1;
}

std::optional<Corner> orientCorner(const LinePoints& p) {
    Corner c;
    c.X = {p[0].x, p[1].x, p[2].x, p[3].x};
    c.Y = {p[0].y, p[1].y, p[2].y, p[3].y};
    const auto s = intersect(c.X, c.Y);
    if (!s) return std::nullopt;
    c.s = *s;
    auto turn = [&](int i) {
        // Makes both lines run towards the corner: afterwards entries 1 and 3 are the ends nearer
        // to it.
        if (Dist2D(c.X[i + 1], c.Y[i + 1], c.s.x, c.s.y) > Dist2D(c.X[i], c.Y[i], c.s.x, c.s.y)) {
            std::swap(c.X[i], c.X[i + 1]);
            std::swap(c.Y[i], c.Y[i + 1]);
        }
    };
    turn(0);
    turn(2);
    const double d1 = Direction(c.X[1] - c.X[0], c.Y[1] - c.Y[0]);
    const double d2 = Direction(c.X[3] - c.X[2], c.Y[3] - c.Y[2]);
    double q = d2 - d1;
    if (q < 0) q += 2 * pi;
    if (q > pi) {
        std::swap(c.X[0], c.X[2]);
        std::swap(c.X[1], c.X[3]);
        std::swap(c.Y[0], c.Y[2]);
        std::swap(c.Y[1], c.Y[3]);
        c.swapped = true;
    }
    return c;
}

std::optional<CornerArcPoints> cornerArc(const LinePoints& p, double r) {
    const auto c = orientCorner(p);
    if (!c) return std::nullopt;
    CornerArcPoints a;
    a.corner = c->s;
    int flag = 0;
    FilletPoints(c->X, c->Y, r, a.t1.x, a.t1.y, a.t2.x, a.t2.y, a.centre.x, a.centre.y, flag);
    if (flag != 0) return std::nullopt;
    const double b = Direction(a.t2.x - a.centre.x, a.t2.y - a.centre.y);
    // The sweep is reckoned from t2 to t1, and the middle point lies half of it on from t2: with
    // t2 at 90° and t1 at 180° the middle is at 135°.
    double s = Direction(a.t1.x - a.centre.x, a.t1.y - a.centre.y) - b;
    if (s < 0) s += 2 * pi;
    if (s >= pi) s = 2 * pi - s;
    PolarPoint(a.middle.x, a.middle.y, a.centre.x, a.centre.y, r, b, s / 2);
    return a;
}

std::optional<CornerChamferPoints> cornerChamfer(const LinePoints& p, double length) {
    const auto c = orientCorner(p);
    if (!c) return std::nullopt;
    CornerChamferPoints e;
    e.corner = c->s;
    int flag = 0;
    CornerSplayPoints(c->X, c->Y, length, e.e1.x, e.e1.y, e.e2.x, e.e2.y, flag);
    if (flag != 0) return std::nullopt;
    return e;
}

// --- Changes of the drawing -----------------------------------------------------------------

void proposeNewPoint(DrawingState& d, const QString& baseCode) {
    d.curPktnr = d.pointCount < 1 || !d.pointTail ? QStringLiteral("1")
                                                  : nextPointNumber(d, d.pointTail->pktnr, false);
    d.curPkode = MakePktnr(baseCode, QLatin1Char('0'), QLatin1Char('0'));
    d.curOprind = getDefaultOrigin(d);
}

punkttype* storeConstructedPoint(DrawingState& d, const QString& number, const QString& code, double x,
                                 double y, double z) {
    // Tested before the cur fields are set, so a refusal leaves them as they were. A missing
    // height is accepted, and the origin is whatever curOprind already holds.
    if (IsUndef(x) || IsUndef(y)) return nullptr;
    d.curPktnr = number;
    d.curPkode = code;
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

punkttype* addConstructionPoint(DrawingState& d, QString& baseNumber, const QString& baseCode, QChar digit,
                                double x, double y) {
    d.curPktnr = nextPointNumber(d, baseNumber, false);
    // Handed back to the caller so that the next point of the same object continues the numbering.
    baseNumber = d.curPktnr;
    d.curPkode = MakePktnr(baseCode, digit, QLatin1Char('0'));
    d.curOprind = getDefaultOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = d.activeHeight;
    punkttype* after = d.pointTail;
    punkttype* p = newPoint(d, after);
    dialogServices().writeResultPoint(QStringLiteral("Nyt pkt.: "), p->pktnr, p->xp, p->yp, p->zp);
    return p;
}

ChangeResult extendToIntersection(DrawingState& d, ConstructionState& s, const WorkLines& w,
                                  const PlanePos& S, bool bothLines, bool keepShorter1, bool keepShorter2) {
    const auto records = resolveLines(d, s);
    const int end1 = endMovedTo({w.X[0], w.Y[0]}, {w.X[1], w.Y[1]}, S, keepShorter1);
    const int end2 = endMovedTo({w.X[2], w.Y[2]}, {w.X[3], w.Y[3]}, S, keepShorter2);
    // End 0 or 1 becomes point 1 or 2 of the first line, and point 3 or 4 of the second.
    punkttype* move1 = records[std::size_t(1 + end1)];
    punkttype* move2 = bothLines ? records[std::size_t(3 + end2)] : nullptr;
    // Both records are checked before either moves, so a refusal never leaves one line extended
    // alone.
    if (!move1 || (bothLines && !move2)) return ChangeResult::LinkMissing;
    for (punkttype* p : {move1, move2}) {
        if (!p) continue;
        p->xp = S.x;
        p->yp = S.y;
    }
    d.drawingChanged = true;
    relink(d, s, records);
    return ChangeResult::Done;
}

void addCornerArcObject(DrawingState& d, const CornerArcPoints& arc, const QString& baseCode) {
    QString number = d.pointTail ? d.pointTail->pktnr : QString();
    addConstructionPoint(d, number, baseCode, QLatin1Char('3'), arc.t2.x, arc.t2.y);
    // The tangent points coincide, so the object is left as a single point.
    if (dist(arc.t1, arc.t2) <= samePoint) return;
    addConstructionPoint(d, number, baseCode, QLatin1Char('3'), arc.middle.x, arc.middle.y);
    addConstructionPoint(d, number, baseCode, QLatin1Char('9'), arc.t1.x, arc.t1.y);
}

void addCornerChamferObject(DrawingState& d, const CornerChamferPoints& cut, const QString& baseCode) {
    QString number = d.pointTail ? d.pointTail->pktnr : QString();
    addConstructionPoint(d, number, baseCode, QLatin1Char('1'), cut.e1.x, cut.e1.y);
    addConstructionPoint(d, number, baseCode, QLatin1Char('9'), cut.e2.x, cut.e2.y);
}

ChangeResult modifyCornerArc(DrawingState& d, ConstructionState& s, const CornerArcPoints& arc) {
    const auto records = resolveLines(d, s);
    if (!allLinked(records)) return ChangeResult::LinkMissing;
    punkttype* v = sharedVertex(records);
    if (!v) return ChangeResult::NoSharedVertex;
    const PlanePos other = moveToNearer(*v, arc.t1, arc.t2);
    // Must come before the insertions, which copy V's code; the last point then gets its own digit
    // below.
    setGeometryDigit(d, *v, QLatin1Char('3'));
    const QString middleNumber = v->pktnr + QStringLiteral(".1");
    // One vertex becomes three points in list order: V on one tangent point, the arc's middle, and
    // the other tangent point. For V numbered 12 the middle is 12.1, and the last number follows
    // from that.
    punkttype* m = insertAfter(d, v, middleNumber, v->pkode, v->oprind, arc.middle.x, arc.middle.y, v->zp);
    punkttype* f = insertAfter(d, m, nextPointNumber(d, middleNumber, false), v->pkode, v->oprind, other.x,
                               other.y, v->zp);
    setGeometryDigit(d, *f, QLatin1Char('1'));
    d.drawingChanged = true;
    relink(d, s, records);
    return ChangeResult::Done;
}

ChangeResult modifyCornerChamfer(DrawingState& d, ConstructionState& s, const CornerChamferPoints& cut) {
    const auto records = resolveLines(d, s);
    if (!allLinked(records)) return ChangeResult::LinkMissing;
    punkttype* v = sharedVertex(records);
    if (!v) return ChangeResult::NoSharedVertex;
    const PlanePos other = moveToNearer(*v, cut.e1, cut.e2);
    // V keeps its number and code at one end of the cut; the inserted point takes V's code, origin
    // and height.
    insertAfter(d, v, v->pktnr + QStringLiteral(".1"), v->pkode, v->oprind, other.x, other.y, v->zp);
    d.drawingChanged = true;
    relink(d, s, records);
    return ChangeResult::Done;
}

} // namespace kvp
