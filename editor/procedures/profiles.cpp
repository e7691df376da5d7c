/*
 * Builds height profiles, either as tables or as new points in the drawing. lineProfile leaves the
 * drawing unchanged: it first gives the vertices their chainage, then measures terrain samples and
 * marks against it, and settles the height range last. The other three drawing functions gather
 * their input first, return 0 when there is nothing to draw, take the undo copy and then append
 * points through addProfilePoint, which hands the values over in the cur fields of DrawingState.
 * Two of them ask for the height scale; sectionThroughLines gets it from its caller.
 */
#include "editor/procedures/profiles.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/heights.h"

#include <array>
#include <vector>

namespace kvp {

namespace {

// Digit 0 is a point on its own, 8 closes an area and 9 ends a line; the next point in the list
// then belongs to another object.
bool endsObject(int32_t digit) { return digit == 0 || digit == 8 || digit == 9; }

// The crossing of segment A (a0, a1) with segment B (b0, b1), strictly inside both (a crossing
// at an end point does not count); false for parallel or degenerate lines.
bool segmentCrossing(double ax0, double ay0, double ax1, double ay1, double bx0, double by0, double bx1,
                     double by1, double& ix, double& iy) {
    const std::array<double, 4> X{ax0, ax1, bx0, bx1};
    const std::array<double, 4> Y{ay0, ay1, by0, by1};
    int flag = 0;
    LineIntersection(X, Y, ix, iy, flag);
    if (flag != 0) return false;
    const double la = Dist2D(ax0, ay0, ax1, ay1);
    const double lb = Dist2D(bx0, by0, bx1, by1);
    // The crossing lies on both lines, so it is strictly between two ends when it is nearer to
    // both of them than they are to each other. With la = 10, a crossing at the first end is 10
    // from the second, and 10 < 10 fails.
    return Dist2D(ax0, ay0, ix, iy) < la && Dist2D(ax1, ay1, ix, iy) < la && Dist2D(bx0, by0, ix, iy) < lb &&
           Dist2D(bx1, by1, ix, iy) < lb;
}

// The height at the crossing, interpolated from p to q; undefined when either has none.
double heightAlong(const punkttype& p, const punkttype& q, double ix, double iy) {
    // Call this after segmentCrossing has returned true: that needs a positive length, so l is not
    // 0 in the division. With p at height 10, q at 14, l = 8 and the crossing 2 from p, the result
    // is 10 + 2 · 4 / 8 = 11.
    if (IsUndef(p.zp) || IsUndef(q.zp)) return undefReal;
    const double l = Dist2D(p.xp, p.yp, q.xp, q.yp);
    return p.zp + Dist2D(p.xp, p.yp, ix, iy) * (q.zp - p.zp) / l;
}

QString chainageOrigin(double c) { return FormatRealWD(12, suite().coordDecimals, c).trimmed(); }

// A profile point after the last point from the defaults.
punkttype* addProfilePoint(DrawingState& d, const QString& number, const QString& code, const QString& origin,
                           double x, double y, double z) {
    // newPoint gets its values through these six fields. They are not put back, so later code that
    // relies on the defaults sees the values of the last profile point.
    d.curPktnr = number;
    d.curPkode = code;
    d.curOprind = origin;
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    // Appending at the tail keeps the points in the order of the calls, which a section line needs
    // because its points are joined in list order.
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

// A digit outside 0 to 9 becomes '0', so the code built from it still has a single digit character
// there.
QChar digitChar(int32_t digit) { return QChar(QLatin1Char(char('0' + (digit >= 0 && digit <= 9 ? digit : 0)))); }

} // namespace

ProfileData lineProfile(const DrawingState& d, const punkttype* first, double corridor, double step) {
    ProfileData out;
    for (const punkttype* p = first; p; p = p->next) {
        if (p->slettet != 0) continue;
        out.vertices.push_back({p->xp, p->yp, p->zp, 0});
        // The digit of first does not end the walk when it is 8 or 9. A first point with digit 0
        // stops it at once, which gives one vertex, no segments and the length 0.
        if (endsObject(p->gkod) && p != first) break;
        if (p == first && p->gkod == 0) break;
    }
    const int n = int(out.vertices.size());
    LogWrite(QStringLiteral("Profil profileNumLinePnt ") + QString::number(n));
    // The chainage adds up from vertex to vertex: (0, 0), (3, 4), (3, 10) get 0, 5 and 11. Samples
    // and marks below are placed by these values.
    for (int j = 1; j < n; ++j) {
        const ProfileVertex& a = out.vertices[std::size_t(j - 1)];
        const ProfileVertex& b = out.vertices[std::size_t(j)];
        out.vertices[std::size_t(j)].dist = a.dist + Dist2D(a.x, a.y, b.x, b.y);
    }
    out.totalLength = n > 0 ? out.vertices.back().dist : 0;

    const bool terrain = d.terrainActive && d.terrainGrid;
    if (terrain) {
        // The result tells whether to go on, not whether a sample was stored: a full table gives
        // false and ends the step loop, a place without terrain gives true so that sampling
        // continues beyond it. getZAt takes y before x.
        auto sample = [&](double x, double y, double vertexDist, double dist) {
            if (out.samples.size() >= std::size_t(profileTableCapacity)) return false;
            double z = 0;
            if (getZAt(d, y, x, z) != heightFound) return true; // no terrain there: no sample
            out.widen(z);
            out.samples.push_back({x, y, z, vertexDist, dist});
            return true;
        };
        // The k-th sample lies at chainage k·step: counting, not adding up, keeps long lines exact.
        long long k = 0;
        // With step 10 and vertices at 0, 25 and 42, the first segment gives 0, 10, 20 and then
        // its end 25; k = 3 overshoots it and is tried again on the second segment, which gives
        // 30, 40 and its end 42.
        for (int j = 0; j + 1 < n; ++j) {
            const ProfileVertex& a = out.vertices[std::size_t(j)];
            const ProfileVertex& b = out.vertices[std::size_t(j + 1)];
            const double len = b.dist - a.dist;
            if (step > 0) {
                for (;; ++k) {
                    const double o = double(k) * step - a.dist;
                    if (o > len) break;
                    // Two vertices in the same place give len 0; the fraction is then 0 instead of
                    // a division by zero.
                    const double f = len > 0 ? o / len : 0;
                    if (!sample(a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.dist, double(k) * step)) break;
                }
            }
            sample(b.x, b.y, b.dist, b.dist);
        }
    }

    for (int j = 0; j + 1 < n; ++j) {
        const ProfileVertex& a = out.vertices[std::size_t(j)];
        const ProfileVertex& b = out.vertices[std::size_t(j + 1)];
        const double len = b.dist - a.dist;
        LogWrite(QStringLiteral("Profil leng ") + QString::number(len));
        // A segment without length has no direction to project points on, so it gives no marks.
        if (!(len > 0)) continue;
        for (const punkttype* p = d.pointHead; p; p = p->next) {
            if (out.marks.size() >= std::size_t(profileTableCapacity)) break;
            if (p->slettet != 0 || !p->vis) continue;
            // The profile line is in this list too, but its own segments give no mark with
            // themselves or their neighbours, since those are parallel or meet at an end point.
            if (p->gkod == 1 && p->next) {
                const punkttype& q = *p->next;
                double ix = 0, iy = 0;
                if (!segmentCrossing(a.x, a.y, b.x, b.y, p->xp, p->yp, q.xp, q.yp, ix, iy)) continue;
                const double z = heightAlong(*p, q, ix, iy);
                if (IsUndef(z)) continue;
                out.widen(z);
                out.marks.push_back({a.dist + Dist2D(a.x, a.y, ix, iy), profileCrossingColour, z});
            } else if (p->gkod == 0) {
                if (IsUndef(p->zp)) continue;
                double fx = p->xp, fy = p->yp;
                FootOfPerpendicular(fx, fy, p->xp, p->yp, a.x, a.y, b.x, b.y);
                if (!(Dist2D(p->xp, p->yp, fx, fy) < corridor)) continue;
                // The foot is between a and b when it is no farther than len from both. With len
                // 10, a foot 2 before a is 12 from b and is dropped. On the inner side of a bend,
                // one point can get a mark from both segments.
                if (Dist2D(a.x, a.y, fx, fy) > len || Dist2D(b.x, b.y, fx, fy) > len) continue;
                out.widen(p->zp);
                out.marks.push_back({a.dist + Dist2D(a.x, a.y, fx, fy), profileNearPointColour, p->zp});
            }
        }
    }
    out.heightFactor = 1;

    // This comes after sampling and does not widen the range. A vertex outside the terrain keeps
    // its own height.
    for (ProfileVertex& v : out.vertices) {
        double z = 0;
        if (terrain && getZAt(d, v.y, v.x, z) == heightFound) v.z = z;
    }
    // Nothing sampled or marked: the range of the vertices, so that they still show.
    if (out.minHeight > out.maxHeight) {
        for (const ProfileVertex& v : out.vertices)
            if (!IsUndef(v.z)) out.widen(v.z);
        // No height at all leaves the minimum above the maximum; 0 to 0 gives the caller a range
        // in proper order.
        if (out.minHeight > out.maxHeight) out.minHeight = out.maxHeight = 0;
    }
    LogWrite(QStringLiteral("Profil profileNumLinePnt ") + QString::number(n));
    return out;
}

std::optional<double> askProfileScale() {
    const QString prompt = QStringLiteral(" Z-skalering : ");
    const std::optional<double> scale = inputReal(prompt, 1, 8, 3);
    // A cancelled input and a refused confirmation both come out as nullopt, and the callers then
    // return before they take an undo copy.
    if (!scale) return std::nullopt;
    if (!dialogServices().accept_2(prompt + FormatRealTrim(8, 3, *scale) + QStringLiteral(" m"),
                                   QStringLiteral("Profil placeres med origo i (0,0)"),
                                   QStringLiteral(" Opret profil J/N ?")))
        return std::nullopt;
    return scale;
}

int profileAlongLine(DrawingState& d, double x1, double y1, double x2, double y2) {
    const std::optional<double> scale = askProfileScale();
    if (!scale) return 0;
    // The points are collected before the first one is added, because the loop below appends to
    // the same list. It also means that no undo copy is made when nothing qualifies.
    std::vector<punkttype*> chosen;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0 && !IsUndef(p->zp)) chosen.push_back(p);
    if (chosen.empty()) return 0;
    shellServices().copyUndoData(d, QStringLiteral("Profil"));
    const double baseLength = Dist2D(x1, y1, x2, y2);
    for (const punkttype* p : chosen) {
        double fx = p->xp, fy = p->yp;
        FootOfPerpendicular(fx, fy, p->xp, p->yp, x1, y1, x2, y2);
        double c = Dist2D(x1, y1, fx, fy);
        // A distance has no sign, so the side is read from P2. With a base of 10, a foot 3 before
        // P1 is 13 from P2 and gets c = -3, drawn at x = 3; a foot 12 beyond P1 is 2 from P2 and
        // keeps c = 12, drawn at x = -12.
        if (baseLength < Dist2D(x2, y2, fx, fy)) c = -c; // the foot lies before the first pick
        // The tail is read again for each point, so a number continues from the point made just
        // before it.
        const QString last = d.pointTail ? d.pointTail->pktnr.trimmed() : QString();
        const QString number = nextPointNumber(d, last, false);
        addProfilePoint(d, number, MakePktnr(d.activeCode, digitChar(p->gkod), QLatin1Char('0')),
                        getDefaultOrigin(d), -c, *scale * p->zp, 0);
        d.lastNewPktnr = number;
    }
    return int(chosen.size());
}

int profileOfSelected(DrawingState& d) {
    const std::optional<double> scale = askProfileScale();
    if (!scale) return 0;
    struct Entry {
        const punkttype* p;
        double c;
    };
    // The chainage runs along the polyline of the selected points themselves: an unselected
    // point between two of them must not cut a piece out of the distance.
    std::vector<Entry> chosen;
    // c runs downwards so that it can serve directly as x: points 5 and then 6 apart get 0, -5 and
    // -11.
    double c = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || !p->selected) continue;
        if (!chosen.empty()) c -= Dist2D(chosen.back().p->xp, chosen.back().p->yp, p->xp, p->yp);
        chosen.push_back({p, c});
    }
    // Points without a height go out after the chainage is computed. If the middle one of those
    // three has none, the last still stands at -11.
    std::erase_if(chosen, [](const Entry& e) { return IsUndef(e.p->zp); });
    if (chosen.empty()) return 0;
    shellServices().copyUndoData(d, QStringLiteral("Objekt-profil"));
    for (const Entry& e : chosen)
        addProfilePoint(d, e.p->pktnr, MakePktnr(d.activeCode, digitChar(e.p->gkod), QLatin1Char('0')),
                        chainageOrigin(e.c), e.c, *scale * e.p->zp, 0);
    return int(chosen.size());
}

int sectionThroughLines(DrawingState& d, int mode, double x1, double y1, double z1, double x2, double y2,
                        double z2, double scale) {
    const double length = Dist2D(x1, y1, x2, y2);
    if (length < 1e-6) return 0;
    struct Crossing {
        double x, y, z;
        bool taken = false;
    };
    std::vector<Crossing> crossings;
    for (const punkttype* t = d.pointHead; t; t = t->next) {
        // The segment's start must be selected; its other end is simply the next point in the
        // list.
        if (!t->selected || t->slettet != 0 || t->gkod != 1 || !t->next) continue;
        const punkttype& u = *t->next;
        double ix = 0, iy = 0;
        if (!segmentCrossing(x1, y1, x2, y2, t->xp, t->yp, u.xp, u.yp, ix, iy)) continue;
        const double z = heightAlong(*t, u, ix, iy);
        if (!IsUndef(z)) crossings.push_back({ix, iy, z});
    }
    // Mode 1 still draws a line from P1 to P2 when nothing crosses it, mode 0 has nothing to make.
    if (mode != 1 && crossings.empty()) return 0;
    shellServices().copyUndoData(d, mode == 1 ? QStringLiteral("Tvær-profil") : QStringLiteral("Projicér koter"));
    const QString lineCode = MakePktnr(d.activeCode, QLatin1Char('1'), QLatin1Char('0'));
    const QString dashes = QStringLiteral("----------");
    int made = 0;
    double c = 0, cx = x1, cy = y1;
    if (mode == 1) {
        // The first point takes the number found in curPktnr on entry, the later ones get dashes.
        addProfilePoint(d, d.curPktnr, lineCode, chainageOrigin(c), 0, scale * z1, 0);
        ++made;
    }
    for (std::size_t round = 0; round < crossings.size(); ++round) {
        Crossing* nearest = nullptr;
        // Distances are measured from the place reached last, so the crossings come in order along
        // the section. One at 999999 or more from there is not chosen, and a round without a
        // choice ends the loop.
        double best = 999999;
        for (Crossing& x : crossings) {
            const double w = Dist2D(cx, cy, x.x, x.y);
            if (!x.taken && w < best) {
                best = w;
                nearest = &x;
            }
        }
        if (!nearest) break;
        nearest->taken = true;
        cx = nearest->x;
        cy = nearest->y;
        // A repeated place moves the position but adds neither a point nor chainage.
        if (best <= 1e-6) continue; // the same place as the crossing before
        c += best;
        if (mode == 1)
            addProfilePoint(d, dashes, lineCode, chainageOrigin(c), -c, scale * nearest->z, 0);
        else
            addProfilePoint(d, dashes, lineCode, chainageOrigin(c), nearest->x, nearest->y, nearest->z);
        ++made;
    }
    if (mode == 1) {
        // The rest of the way to P2 closes the chainage: with P2 at 10 and crossings at 4 and 7,
        // the end is 7 + 3 = 10, and the four points stand at x = 0, -4, -7 and -10.
        const double end = c + Dist2D(cx, cy, x2, y2);
        addProfilePoint(d, dashes, MakePktnr(d.activeCode, QLatin1Char('9'), QLatin1Char('0')),
                        chainageOrigin(end), -end, scale * z2, 0);
        ++made;
    }
    return made;
}

} // namespace kvp
