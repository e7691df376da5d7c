/*
 * Makes new points from existing line points: stations along an object, a middle line between two
 * objects, and single midpoints. Each result goes through appendPoint, which fills the drawing's
 * current-point fields and has the point added after pointTail. stationObject and addCentreLine
 * first collect pointers to their source points in vectors and only then append, so their walks
 * never meet their own output. Stations are numbered by chainage; the other points are numbered on
 * from the last point, so those numbers depend on what was appended just before.
 */
#include "editor/procedures/stationing.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace kvp {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
// Pieces no longer than this are skipped, which also keeps r / length from dividing by zero.
constexpr double shortSegment = 1e-6;

const QString arcWithoutSuccessors = QStringLiteral("Buepunkt uden to efterfølgende punkter !");

bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}

QString chainageNumber(double k) {
    return FormatRealWD(12, suite().coordDecimals, k).trimmed();
}

// newPoint is given only d and the point to insert after; everything else travels in d's cur
// fields, so they are set first and their earlier values are lost.
punkttype* appendPoint(DrawingState& d, const QString& number, QChar digit, double x, double y, double z) {
    d.curPktnr = number;
    d.curPkode = MakePktnr(d.activeCode, digit, QLatin1Char('0'));
    d.curOprind = getDefaultOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

// The geometry digit is held both inside pkode and in gkod, so the two must change together.
void recode(punkttype& p, int32_t digit) {
    const CodeSuffix s = SplitPktnrSuffix(p.pkode);
    p.pkode = MakePktnr(PktnrBase(p.pkode), QChar(u'0' + digit), s.second);
    p.gkod = digit;
}

// The number after the drawing's last point: a whole number plus one, else nextPointNumber.
QString numberAfterLast(const DrawingState& d) {
    if (!d.pointTail) return QStringLiteral("1");
    const QString last = d.pointTail->pktnr.trimmed();
    // At most 15 digits, so neither toLongLong nor the plus one can overflow. "0099" gives "100",
    // without the leading zeros; "A7" does not match and goes to nextPointNumber.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,15}$"));
    if (whole.match(last).hasMatch()) return QString::number(last.toLongLong() + 1);
    return nextPointNumber(d, last, false);
}

// One piece of the walk: a straight segment A-B, or an arc from A through B to E.
struct Piece {
    const punkttype* a;
    const punkttype* b;
    const punkttype* e; // the arc's end, null for a straight segment
};

} // namespace

double heightByMode(const DrawingState& d, int mode, double zp, double zq) {
    // Modes 3 to 5 need both heights; 1 and 2 hand on the one they name even when it is undefReal.
    const bool both = !IsUndef(zp) && !IsUndef(zq);
    switch (mode) {
    case 1: return zp;
    case 2: return zq;
    case 3: return both ? (zp + zq) / 2 : undefReal;
    case 4: return both ? MinF(zp, zq) : undefReal;
    case 5: return both ? MaxF(zp, zq) : undefReal;
    default: return d.activeHeight;
    }
}

int stationObject(DrawingState& d, const punkttype* start) {
    if (!start) return 0;
    std::optional<double> interval = inputReal(QStringLiteral(" Interval (0=>Kun knækpunkter): "), 0, 9, 3);
    if (!interval) return 0;
    const std::optional<double> offset = inputReal(QStringLiteral(" Start offset: "), 0, 9, 3);
    if (!offset) return 0;
    // An interval below 0.001, negative included, means break points only. The step stays
    // positive, so the station loop still ends.
    const bool breaksOnly = *interval < 0.001;
    const double step = breaksOnly ? 1000000.0 : *interval;
    const bool use3D = commandServices().chooseItem({QStringLiteral("2D"), QStringLiteral("3D")}, 0) != 0;

    // The pieces first, so that a damaged arc is refused before anything is added, and the
    // walk never runs into the points it adds.
    std::vector<Piece> pieces;
    // An arc uses three points: a with digit 3, b on the arc, and b->next as its end, where the
    // next piece starts.
    for (const punkttype* a = start; a && !endsObject(a->gkod) && a->next;) {
        const punkttype* b = a->next;
        if (a->gkod == 3) {
            if (endsObject(b->gkod) || !b->next) {
                dialogServices().ShowError(arcWithoutSuccessors);
                return 0;
            }
            pieces.push_back({a, b, b->next});
            a = b->next;
        } else {
            pieces.push_back({a, b, nullptr});
            a = b;
        }
    }

    int added = 0;
    bool fullCircle = false;
    // r is the distance from the start of the current piece to the next station, k that station's
    // chainage. With offset 0, interval 10 and pieces of 25 and 10: stations 0, 10 and 20, then r
    // = 30 - 25 = 5 and the break point is 30 - 5 = 25; the second piece has station 30 at r = 5
    // and ends at 35.
    double r = *offset, k = 0;
    for (const Piece& piece : pieces) {
        const punkttype& A = *piece.a;
        const punkttype& B = *piece.b;
        double length = use3D ? Dist3D(A.xp, A.yp, A.zp, B.xp, B.yp, B.zp) : Dist2D(A.xp, A.yp, B.xp, B.yp);
        double cx = 0, cy = 0, radius = 0, a0 = 0, side = 1;
        bool arc = false, circle = false;
        if (piece.e) {
            const punkttype& E = *piece.e;
            const std::array<double, 3> X{A.xp, B.xp, E.xp}, Y{A.yp, B.yp, E.yp};
            int flag = 0;
            Circle3Points(X, Y, cx, cy, radius, flag);
            if (flag == 0) {
                arc = true;
                circle = E.gkod == 8;
                a0 = Direction(A.xp - cx, A.yp - cy);
                // The turn from A to E by growing angle, brought into 0 to 2 pi. On side -1 the
                // arc runs the other way round, so a quarter turn becomes three quarters.
                double theta = circle ? twoPi : Direction(E.xp - cx, E.yp - cy) - a0;
                if (theta < 0) theta += twoPi;
                if (SideOfLine(A.xp, A.yp, B.xp, B.yp, E.xp, E.yp) == -1) {
                    side = -1;
                    if (!circle) theta = twoPi - theta;
                }
                length = radius * theta;
            } else {
                // Three points on one line: the straight way from A over B to E.
                length += Dist2D(B.xp, B.yp, E.xp, E.yp);
            }
        }
        if (length <= shortSegment) continue;
        const punkttype& end = piece.e ? *piece.e : B;

        // Stations while r lies on the piece; the very first station is always made, also on
        // the extension of a first piece shorter than the offset.
        while (r <= length || k == 0) {
            double x = 0, y = 0, z = d.activeHeight;
            if (arc) {
                const double phi = side * r / radius;
                x = cx + radius * std::cos(a0 + phi);
                y = cy + radius * std::sin(a0 + phi);
            } else {
                const double ex = end.xp - A.xp, ey = end.yp - A.yp;
                const double t = r / length;
                x = A.xp + t * ex;
                y = A.yp + t * ey;
                if (use3D && !piece.e && !IsUndef(A.zp) && !IsUndef(B.zp)) z = A.zp + t * (B.zp - A.zp);
            }
            if (!breaksOnly || k == 0) {
                appendPoint(d, chainageNumber(k), QLatin1Char('1'), x, y, z);
                d.lastNewPktnr = d.pointTail->pktnr;
                ++added;
            }
            r += step;
            k += step;
        }
        r -= length;
        if (circle) {
            fullCircle = true;
            continue; // its end is its start
        }
        const double z = use3D && !piece.e ? end.zp : d.activeHeight;
        appendPoint(d, chainageNumber(k - r), QLatin1Char('1'), end.xp, end.yp, z);
        d.lastNewPktnr = d.pointTail->pktnr;
        ++added;
    }
    // The points were all added with digit 1, so the last one is recoded to close the line. A
    // circle's end has digit 8 and stops the collecting of pieces, so a circle can only be the
    // last piece.
    if (added > 0) recode(*d.pointTail, fullCircle ? 8 : 9);
    return added;
}

int addCentreLine(DrawingState& d, const punkttype* first1, const punkttype* first2, int mode) {
    const auto lineOf = [](const punkttype* p) {
        std::vector<const punkttype*> v;
        for (; p; p = p->next) {
            v.push_back(p);
            if (endsObject(p->gkod)) break;
        }
        return v;
    };
    const std::vector<const punkttype*> line1 = lineOf(first1), line2 = lineOf(first2);
    const auto nearest = [](const std::vector<const punkttype*>& line, const punkttype& to) {
        const punkttype* best = nullptr;
        // The strict comparison keeps the first of equally near points. At a distance of 100000 or
        // more nothing matches and the result is null.
        double bestDistance = 100000;
        for (const punkttype* p : line) {
            const double dist = Dist2D(p->xp, p->yp, to.xp, to.yp);
            if (dist < bestDistance) {
                bestDistance = dist;
                best = p;
            }
        }
        return best;
    };
    int added = 0;
    for (const punkttype* p : line1) {
        const punkttype* q = nearest(line2, *p);
        if (!q || nearest(line1, *q) != p) continue;
        // The tail is read again for each point, so the numbers follow on from the point just
        // appended.
        appendPoint(d, numberAfterLast(d), QChar(u'0' + std::clamp(p->gkod, 0, 9)), (p->xp + q->xp) / 2,
                    (p->yp + q->yp) / 2, heightByMode(d, mode, p->zp, q->zp));
        d.lastNewPktnr = d.pointTail->pktnr;
        ++added;
    }
    return added;
}

punkttype* addMidPoint(DrawingState& d, const punkttype& p, const punkttype& q, int mode) {
    const QString number = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    return appendPoint(d, number, QLatin1Char('0'), (p.xp + q.xp) / 2, (p.yp + q.yp) / 2,
                       heightByMode(d, mode, p.zp, q.zp));
}

} // namespace kvp
