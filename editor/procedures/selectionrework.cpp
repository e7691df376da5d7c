/*
 * Reworks the geometry of the selected points in place: cutting lines into single segments,
 * snapping or turning line ends, orienting rings, projecting points onto a line and adding
 * direction points. Most of the walks read line structure from the geometry digit of a point
 * together with that of the one before, so they carry a previous value along the list. New points
 * are made by filling the cur fields of DrawingState and calling newPoint, which leaves those
 * fields changed. Snapping goes through a scoped object that lends the shared search settings and
 * puts them back when the command returns.
 */
#include "editor/procedures/selectionrework.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/objectarea.h"
#include "editor/procedures/search.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvp {

namespace {

// Plane distance, in metres, up to which two positions count as the same.
constexpr double nearTolerance = 1e-6;

const QString noPointsSelected = QStringLiteral("Der er ikke valgt punkter !");

// After one of these digits the next point begins a new figure; a blank counts as an ended one
// too.
bool startsAfter(QChar previous) {
    return previous == QLatin1Char('9') || previous == QLatin1Char('8') || previous == QLatin1Char('0') ||
           previous == QLatin1Char(' ') || previous == QLatin1Char('7');
}

QChar digitOf(const punkttype& p) {
    return SplitPktnrSuffix(p.pkode).geometry;
}

// The point's code with another geometry digit (its own base and second digit).
void setDigit(punkttype& p, QChar digit) {
    // The digit is held both in pkode and in gkod, and the walks here read one or the other, so
    // both must change together. The character has to be a digit, as digitValue gives -1 for
    // anything else.
    p.pkode = MakePktnr(PktnrBase(p.pkode), digit, SplitPktnrSuffix(p.pkode).second);
    p.gkod = digit.digitValue();
}

// A new selected point after `after` (which then refers to it).
punkttype* insertSelected(DrawingState& d, punkttype*& after, const QString& number, const QString& code, double x,
                          double y, double z) {
    // newPoint takes its data from these cur fields, so they must be filled before the call. It
    // also moves after on to the new point, which lets two calls in a row insert in reading order.
    d.curPktnr = number;
    d.curPkode = code;
    d.curOprind = getDefaultOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* p = newPoint(d, after);
    p->selected = true;
    ++d.selCount;
    return p;
}

// The snap search with a radius of its own: the construction snap of search.h under the
// given switches, which are put back afterwards.
class ScopedSnapSearch {
  public:
    // The old settings are read in the initializer list, before the body overwrites them. The
    // tolerance is stored squared: a radius of 0.5 becomes 0.25.
    ScopedSnapSearch(DrawingState& d, double radius, bool points, bool lines)
        : d(d), tolerance(d.constructTolerance2), toPoints(d.snapToPoints), toLines(d.snapToLines) {
        d.constructTolerance2 = radius * radius;
        d.snapToPoints = points;
        d.snapToLines = lines;
    }
    ~ScopedSnapSearch() {
        d.constructTolerance2 = tolerance;
        d.snapToPoints = toPoints;
        d.snapToLines = toLines;
    }
    // A copy would hold the same saved settings and put them back a second time, perhaps in the
    // middle of another search, so copying is ruled out.
    ScopedSnapSearch(const ScopedSnapSearch&) = delete;
    ScopedSnapSearch& operator=(const ScopedSnapSearch&) = delete;

    SnapResult find(const punkttype& p) const {
        SnapReference r;
        r.x = p.xp;
        r.y = p.yp;
        r.z = p.zp;
        r.bloknr = p.bloknr;
        r.self = &p;
        return snapForConstruction(d, r, false, false);
    }

  private:
    DrawingState& d;
    double tolerance;
    bool toPoints, toLines;
};

// Progress every 100 points; true when the shell asks to stop.
bool progressStops(int processed) {
    // The abort request is looked at only on whole hundreds: with 250 points that is at 100 and
    // 200. Messages are processed first so that a pending stop request can be noticed.
    if (processed % 100 != 0) return false;
    shellServices().wr_status(QString::number(processed) + QStringLiteral(" Punkter behandlet..."));
    commandServices().processMessages();
    return shellServices().abortRequested();
}

} // namespace

bool splitSelectedLines(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    shellServices().copyUndoData(d, d.commandName);
    QChar previous = QLatin1Char('9');
    const punkttype* start = nullptr;
    for (punkttype* p = d.pointHead; p;) {
        punkttype* next = p->next; // the inserted points are not visited
        if (!p->selected || p->orto) {
            p = next;
            continue;
        }
        const QChar digit = digitOf(*p);
        // The remembered start is needed later for the closing edge of an area.
        if (startsAfter(previous)) start = p;
        const QString base = PktnrBase(p->pkode);
        const QChar second = SplitPktnrSuffix(p->pkode).second;
        punkttype* after = p;
        // An inner point ends one segment and starts the next, so it becomes a 9 and a twin with
        // digit 1 follows it. Digits 1 1 1 9 become 1 9, 1 9, 1 9.
        if (digit == QLatin1Char('1') && previous == QLatin1Char('1')) {
            setDigit(*p, QLatin1Char('9'));
            insertSelected(d, after, p->pktnr, MakePktnr(base, QLatin1Char('1'), second), p->xp, p->yp, p->zp);
        } else if (digit == QLatin1Char('8')) {
            setDigit(*p, QLatin1Char('9'));
            // An area's closing edge is only implied by the 8, so it is written out as a segment
            // from this point back to the start. When the last point already lies on the start,
            // that segment would have no length and is left out.
            if (start && Dist2D(p->xp, p->yp, start->xp, start->yp) > nearTolerance) {
                insertSelected(d, after, p->pktnr, MakePktnr(base, QLatin1Char('1'), second), p->xp, p->yp, p->zp);
                insertSelected(d, after, start->pktnr, MakePktnr(base, QLatin1Char('9'), second), start->xp,
                               start->yp, start->zp);
            }
        }
        // This is the digit as read, not the 9 just written; otherwise the next inner point would
        // look like the start of a line and would not be split.
        previous = digit;
        p = next;
    }
    d.drawingChanged = true;
    return true;
}

int snapSelectedLineEnds(DrawingState& d) {
    // The user's own point and line switches are passed on; only the radius differs from the
    // normal construction snap.
    const ScopedSnapSearch search(d, d.snapDistance, d.snapToPoints, d.snapToLines);
    int moved = 0, processed = 0;
    int32_t previous = 9;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        if (progressStops(++processed)) break;
        // Ends are a 1 that does not follow a 1, a 9, and a single point. In digits 1 1 9 the
        // first and last are tried and the middle one stays. Points move at once, so later
        // searches meet the new positions.
        const bool end = (p->gkod == 1 && previous != 1) || p->gkod == 9 || p->gkod == 0;
        previous = p->gkod;
        if (!end) continue;
        const SnapResult r = search.find(*p);
        if (!r.found) continue;
        p->xp = r.x;
        p->yp = r.y;
        p->zp = r.z;
        ++moved;
    }
    if (moved > 0) d.drawingChanged = true;
    return moved;
}

int reverseTwoPointLines(DrawingState& d) {
    const ScopedSnapSearch search(d, d.snapDistance, d.snapToPoints, d.snapToLines);
    int reversed = 0;
    int32_t previous = 9;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto) continue;
        const bool lineEnd = p->gkod == 9 && previous == 1;
        previous = p->gkod;
        // The search starts from the end with digit 9: when something lies near it, the
        // coordinates are exchanged so that this end becomes the start. Numbers and codes stay
        // where they are, and the digits still read 1, then 9.
        if (!lineEnd || !p->prev || !search.find(*p).found) continue;
        std::swap(p->xp, p->prev->xp);
        std::swap(p->yp, p->prev->yp);
        std::swap(p->zp, p->prev->zp);
        ++reversed;
    }
    commandServices().showMessage(QString::number(reversed) + QStringLiteral(" linier vendt"));
    d.drawingChanged = true;
    return reversed;
}

bool orientSelectedAreas(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    shellServices().copyUndoData(d, d.commandName);
    int32_t previous = 0;
    punkttype* start = nullptr;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        const int32_t digit = p->gkod;
        // previous follows the whole list, but a ring is taken up only when its first point is
        // selected; its closing 6 or 8 must be selected too. Points between them belong to the
        // ring even when they are not selected.
        if (p->selected && (previous == 0 || previous == 6 || previous == 7 || previous == 8 || previous == 9))
            start = p;
        previous = digit;
        if (!p->selected || (digit != 6 && digit != 8) || !start) continue;
        punkttype* const first = start;
        // Cleared so that the next closing digit needs a start of its own and cannot reach back
        // into this ring.
        start = nullptr;

        // objPoints is a shared buffer, so it is emptied before each ring and again after it.
        clearObjPoints(d);
        bool fits = true;
        std::vector<punkttype*> ring;
        for (punkttype* q = first;; q = q->next) {
            coord_type c;
            c.xp = q->xp;
            c.yp = q->yp;
            c.zp = q->zp;
            if (!appendObjPoint(d, c)) {
                fits = false;
                break;
            }
            ring.push_back(q);
            if (q == p) break;
        }
        if (!fits) {
            // Half a ring in the buffer would orient (and reverse) the wrong figure.
            dialogServices().ShowErrorUnsilenced(QStringLiteral("Fladen fra punkt ") + first->pktnr.trimmed() +
                                                 QStringLiteral(" har mere end ") +
                                                 QString::number(objBufferCapacity) +
                                                 QStringLiteral(" punkter og er ikke vendt !"));
            clearObjPoints(d);
            continue;
        }
        std::vector<double> xs, ys;
        xs.reserve(d.objPoints.size() + 1);
        ys.reserve(d.objPoints.size() + 1);
        for (const coord_type& c : d.objPoints) {
            xs.push_back(c.xp);
            ys.push_back(c.yp);
        }
        xs.push_back(xs.front()); // the closing edge back to the first point
        ys.push_back(ys.front());
        const double sum = signedAreaSum(xs, ys);
        // A ring closed by 6 must not have a positive sum and one closed by 8 must not have a
        // negative one, so the two kinds run in opposite directions. A sum of 0 is left alone.
        if ((digit == 6 && sum > 0) || (digit == 8 && sum < 0)) {
            const std::size_t n = ring.size();
            for (std::size_t i = 0; i < n; ++i) {
                // The buffer holds the old positions, so the ring can be overwritten while reading
                // backwards: A B C D becomes D C B A. Only coordinates move; the codes stay, which
                // keeps the 6 or 8 on the last point.
                const coord_type& c = d.objPoints[n - 1 - i];
                ring[i]->xp = c.xp;
                ring[i]->yp = c.yp;
                ring[i]->zp = c.zp;
            }
        }
        clearObjPoints(d);
    }
    d.drawingChanged = true;
    return true;
}

// Works in two passes for each selected point: first the nearest perpendicular foot inside a
// segment, then, if there is none, the nearest of the tried vertices. The options then decide
// whether the point moves, a new point is made or the line gets a vertex. A null line gives no
// segments, so every point is reported as having no line in reach.
bool projectSelectedToLine(DrawingState& d, const punkttype* line, const ProjectionOptions& o, int& projected) {
    projected = 0;
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    DialogServices& log = dialogServices();
    const auto write = [&](const QString& text) { log.writeResultLine(text, 0); };
    const auto width9 = [](double v) { return QString::asprintf("%9.3f", v); };
    write(QStringLiteral("Valgte indstillinger:"));
    write(QString());
    write(QStringLiteral("Max. afstand (punkt-linje): ") + width9(o.maxDistance));
    write(QStringLiteral("Min. afstand (punkt-punkt på linje): ") + width9(o.snapDistance));
    write(o.createNew ? QStringLiteral("Projektionspunkter flyttes IKKE til linje")
                      : QStringLiteral("Projektionspunkter flyttes til linje"));
    write(o.newOnLine ? QStringLiteral("Der indsættes nye punkter på linje")
                      : QStringLiteral("Der indsættes IKKE nye punkter på linje"));
    write(QString());
    write(o.use3D ? QStringLiteral("Der projiceres i 3D") : QStringLiteral("Der projiceres i 2D"));
    write(QString());
    write(QStringLiteral("Projektionslinje"));
    // The line's vertices: from line on up to and including its point with digit 9.
    std::vector<punkttype*> vertices;
    for (const punkttype* v = line; v; v = v->next) {
        vertices.push_back(const_cast<punkttype*>(v));
        if (v->gkod == 9) break;
        log.writeResultPoint(QStringLiteral(" "), v->pktnr, v->xp, v->yp, v->zp);
    }
    write(QString());
    write(QStringLiteral("Projektionspunkter"));

    const auto distance = [&](double ax, double ay, double az, double bx, double by, double bz) {
        return o.use3D ? Dist3D(ax, ay, az, bx, by, bz) : Dist2D(ax, ay, bx, by);
    };
    // The walk ends at the point that was last on entry, so points added behind it are not
    // projected in turn.
    punkttype* const last = d.pointTail;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        const bool stop = p == last;
        if (p->selected && !p->orto) {
            write(QString());
            log.writeResultPoint(QStringLiteral("Før proj: "), p->pktnr, p->xp, p->yp, p->zp);
            double best = 999999, fx = 0, fy = 0, fz = 0;
            punkttype* segmentStart = nullptr;
            bool onVertex = false;
            for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
                const punkttype& a = *vertices[i];
                const punkttype& b = *vertices[i + 1];
                // In the plane case z keeps the point's own height, so a projected point changes
                // only its position in plan.
                double x = a.xp, y = a.yp, z = p->zp;
                const bool space = o.use3D && !IsUndef(a.zp) && !IsUndef(b.zp) && !IsUndef(p->zp);
                if (space) {
                    const Vec3D f = ProjectOnLine3D(MakeVec3D(a.xp, a.yp, a.zp), MakeVec3D(b.xp, b.yp, b.zp),
                                                    MakeVec3D(p->xp, p->yp, p->zp));
                    x = f.x, y = f.y, z = f.z;
                } else {
                    FootOfPerpendicular(x, y, p->xp, p->yp, a.xp, a.yp, b.xp, b.yp);
                }
                const double ab = distance(a.xp, a.yp, a.zp, b.xp, b.yp, b.zp);
                const double fa = distance(x, y, z, a.xp, a.yp, a.zp), fb = distance(x, y, z, b.xp, b.yp, b.zp);
                const double fp = distance(x, y, z, p->xp, p->yp, p->zp);
                // The foot lies between the ends when it is nearer to both than they are to each
                // other. On a 10 m segment a foot at 4 gives 4 and 6 and passes; one at 12 gives
                // 12 and fails. A foot within snapDistance of an end is left to the vertex pass.
                if (ab > fa && ab > fb && fa > o.snapDistance && fb > o.snapDistance && fp < best &&
                    fp < o.maxDistance) {
                    best = fp;
                    fx = x, fy = y, fz = z;
                    segmentStart = vertices[i];
                }
            }
            if (!segmentStart)
                for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
                    punkttype* a = vertices[i];
                    const double ap = distance(a->xp, a->yp, a->zp, p->xp, p->yp, p->zp);
                    if (ap < best && ap < o.maxDistance) {
                        best = ap;
                        fx = a->xp, fy = a->yp, fz = a->zp;
                        segmentStart = a;
                        onVertex = true;
                    }
                }
            if (segmentStart) {
                // The old position is kept because the point may be moved below, and the reported
                // distance must be measured from where it was.
                const double bx = p->xp, by = p->yp, bz = p->zp;
                if (!o.newOnLine) {
                    if (o.createNew) {
                        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), fx, fy, fz);
                    } else {
                        p->xp = fx;
                        p->yp = fy;
                        p->zp = fz;
                    }
                }
                if (o.connect) {
                    // The start has to be added before the end, since list order and the digits 1
                    // and 9 are what make the two points a line.
                    addCodedPoint(d, QLatin1Char('1'), QStringLiteral("-"), p->xp, p->yp, p->zp);
                    addCodedPoint(d, QLatin1Char('9'), QStringLiteral("-"), fx, fy, fz);
                }
                // When the foot is an existing vertex, a second one in the same place would give a
                // segment without length.
                if (o.newOnLine && !onVertex) {
                    d.curPktnr = nextPointNumber(d, segmentStart->pktnr, true);
                    d.curPkode = segmentStart->pkode;
                    d.curOprind = getDefaultOrigin(d);
                    d.curX = fx;
                    d.curY = fy;
                    d.curZ = fz;
                    punkttype* after = segmentStart;
                    punkttype* vertex = newPoint(d, after);
                    // Later points measure against the line with its new vertex.
                    const auto at = std::find(vertices.begin(), vertices.end(), segmentStart);
                    vertices.insert(at + 1, vertex);
                }
                ++projected;
                log.writeResultPoint(QStringLiteral("Efter proj: "), p->pktnr, fx, fy, fz);
                write(QStringLiteral("Afstand: ") + width9(distance(bx, by, bz, fx, fy, fz)));
            } else {
                write(QStringLiteral("Efter proj: ") + p->pktnr.trimmed() +
                      QStringLiteral(" ingen linje inden for max. afstand"));
            }
        }
        if (stop) break;
    }
    d.drawingChanged = true;
    return true;
}

bool makeDirectionPoints(DrawingState& d, double maxDistance, double directionDistance, bool perpendicular,
                         int& made) {
    made = 0;
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    // Only lines are searched, within maxDistance, so that the result is a foot on a line and not
    // some nearby point.
    const ScopedSnapSearch search(d, maxDistance, false, true);
    int processed = 0;
    for (punkttype* p = d.pointHead; p;) {
        punkttype* next = p->next;
        if (!p->selected || p->orto) {
            p = next;
            continue;
        }
        if (progressStops(++processed)) break;
        const SnapResult r = p->gkod == 0 ? search.find(*p) : SnapResult{};
        const double toLine = Dist2D(p->xp, p->yp, r.x, r.y);
        // A point on the line has no side to put its direction point on.
        if (r.found && !r.pointFound && toLine > nearTolerance) {
            double dx = 0, dy = 0;
            if (perpendicular) {
                // Stretches the leg from the foot through the point. With the foot at (0,0), the
                // point at (0,2) and directionDistance 3, k is 2.5 and the result is (0,5), 3
                // beyond the point. toLine cannot be 0 here because of the test above.
                const double k = (toLine + directionDistance) / toLine;
                dx = r.x + (p->xp - r.x) * k;
                dy = r.y + (p->yp - r.y) * k;
            } else {
                PerpendicularPoint(dx, dy, p->xp, p->yp, r.x, r.y, 0, directionDistance);
            }
            // The direction point takes number, origin and height from its point, so "12" gives
            // "12.1". It is inserted after that point and is not visited, because next was read
            // before the insertion.
            d.curPktnr = p->pktnr + QStringLiteral(".1");
            d.curPkode = MakePktnr(d.activeCode, QLatin1Char('7'), QLatin1Char('0'));
            d.curOprind = p->oprind;
            d.curX = dx;
            d.curY = dy;
            d.curZ = p->zp;
            punkttype* after = p;
            newPoint(d, after);
            ++made;
        }
        p = next;
    }
    d.drawingChanged = true;
    return true;
}

} // namespace kvp
