/*
 * Builds new points in the drawing out of points that are there already. Small figures, lines,
 * extrusion faces and net cells funnel through the two add helpers, which load the drawing's cur
 * fields and append behind pointTail, while plane cutting hands its triangles to
 * addClosedTriangle. The walks that add as they go run over pointer lists gathered beforehand, so
 * what they append is not processed again. The two extrusions share addFaces and the Raise struct,
 * which decides where the upper edge of a face lies. A digit in the point code (1 goes on, 8
 * closes, 9 ends, 0 stands alone) tells the walks how consecutive points belong together, so list
 * order is part of the input.
 */
#include "editor/procedures/figures.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"

#include <array>
#include <cmath>
#include <vector>

namespace kvp {

namespace {

const QString nothingSelected = QStringLiteral("Der er ikke valgt punkter !");
// Two corners closer than this count as the same point when a ring is closed.
constexpr double nearTolerance = 1e-6;

// Filter for extrudeSelected: it picks the points that get faces and, after copying, the copies
// that are raised, so both passes leave out points with orto set.
bool processable(const punkttype& p) {
    return p.selected && p.slettet == 0 && !p.orto;
}

// The selected points that exist now, in list order.
std::vector<punkttype*> selectedPoints(const DrawingState& d) {
    std::vector<punkttype*> v;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0) v.push_back(p);
    return v;
}

// Every point that exists now, in list order (the walks must not reach the points they add).
std::vector<punkttype*> allPoints(const DrawingState& d) {
    std::vector<punkttype*> v;
    for (punkttype* p = d.pointHead; p; p = p->next) v.push_back(p);
    return v;
}

// newPoint takes only the drawing and the point to follow, so number, code, origin and position
// travel through the cur fields and must all be set before the call. They keep the last point's
// values afterwards. pointTail is read afresh on each call, which keeps the points of a figure in
// call order.
punkttype* add(DrawingState& d, const QString& number, const QString& base, QChar digit, double x, double y,
               double z) {
    d.curPktnr = number;
    d.curPkode = MakePktnr(base, digit, QLatin1Char('0'));
    d.curOprind = getDefaultOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    punkttype* after = d.pointTail;
    return newPoint(d, after);
}

// The number grows out of the source's: point "12" with suffix ".3" gives "12.3". Base code comes
// from activeCode, not from the source point.
punkttype* add(DrawingState& d, const punkttype& source, const char* suffix, QChar digit, double x, double y,
               double z) {
    return add(d, source.pktnr + QLatin1String(suffix), d.activeCode, digit, x, y, z);
}

QChar digitOf(const punkttype& p) {
    return SplitPktnrSuffix(p.pkode).geometry;
}

// True when the digit of the preceding point leaves no line open, so that the next point begins a
// new one. A blank digit counts as well.
bool startsAfter(QChar digit) {
    return digit == QLatin1Char('9') || digit == QLatin1Char('8') || digit == QLatin1Char('0') ||
           digit == QLatin1Char(' ') || digit == QLatin1Char('7') || digit == QLatin1Char('6');
}

// The origin text counts only when the field reader reports fieldOk; otherwise undefReal goes on
// to raisedHeight, which passes it through as a missing height.
double originNumber(const punkttype& p) {
    double v = undefReal;
    int pos = 1, status = 0;
    ReadRealField(p.oprind, v, pos, status);
    return status == fieldOk ? v : undefReal;
}

// The raised copy of a point: plane position and height.
struct Raise {
    ExtrudeMethod method;
    double value;
    Vec3D vector; // method 4
    // The orthogonal method moves all three coordinates and counts a missing height as 0, while
    // the others keep the plane position and may hand back undefReal. Method 4 must not reach
    // raisedHeight from here, since it would be treated as a plain relative lift there.
    Vec3D of(const punkttype& p) const {
        if (method == ExtrudeMethod::Orthogonal)
            return {p.xp + vector.x, p.yp + vector.y, (IsUndef(p.zp) ? 0 : p.zp) + vector.z};
        return {p.xp, p.yp, raisedHeight(method, value, p)};
    }
};

// Faces under the points of one walk (steps of "2D --> 3D" and "3D"): a vertical line at a
// single point, a face between consecutive line points, a closing face back to the ring's
// start. `take` says which points take part; Q is the previous point that takes part or is
// not deleted.
int addFaces(DrawingState& d, const std::vector<punkttype*>& walk, bool (*take)(const punkttype&),
             const Raise& raise) {
    int added = 0;
    // Starting with an end digit makes the first point that takes part the start of a ring.
    QChar previous = QLatin1Char('9');
    const punkttype* q = nullptr;
    const punkttype* s = nullptr;
    const QChar one = QLatin1Char('1'), eight = QLatin1Char('8');
    for (punkttype* p : walk) {
        if (take(*p)) {
            const QChar digit = digitOf(*p);
            // s stays on the first point of the current line or area until that ends, as the
            // closing face needs it.
            if (startsAfter(previous)) s = p;
            // Four corners in ring order: a, b, b raised, a raised, the last with digit 8 to close
            // the area. The numbers all come from a, so a closing point that gets two faces uses
            // ".1" to ".4" twice.
            const auto face = [&](const punkttype& a, const punkttype& b) {
                const Vec3D ra = raise.of(a), rb = raise.of(b);
                add(d, a, ".1", one, a.xp, a.yp, a.zp);
                add(d, a, ".2", one, b.xp, b.yp, b.zp);
                add(d, a, ".3", one, rb.x, rb.y, rb.z);
                add(d, a, ".4", eight, ra.x, ra.y, ra.z);
                added += 4;
            };
            if (digit == QLatin1Char('0')) {
                Vec3D top = raise.of(*p);
                // A single point has no plane to take a normal from, so the value goes straight up
                // even when the rest of the object moves along its normal.
                if (raise.method == ExtrudeMethod::Orthogonal)
                    top = {p->xp, p->yp, (IsUndef(p->zp) ? 0 : p->zp) + raise.value};
                add(d, *p, ".1", one, p->xp, p->yp, p->zp);
                add(d, *p, ".2", QLatin1Char('9'), p->xp, p->yp, top.z);
                added += 2;
            }
            const bool lineDigit = digit == one || digit == QLatin1Char('6') || digit == eight ||
                                   digit == QLatin1Char('9');
            // A face needs an open line behind it, so only a preceding digit 1 joins. For a
            // triangle A, B, C with digits 1, 1, 8 this gives B-A and C-B, and the closing step
            // below adds C-A: three faces, twelve points.
            if (lineDigit && previous == one && q) face(*p, *q);
            // A ring whose last point repeats its start is closed already; without the distance
            // test it would get an extra face of no width.
            if ((digit == QLatin1Char('6') || digit == eight) && s &&
                Dist3D(p->xp, p->yp, p->zp, s->xp, s->yp, s->zp) > nearTolerance)
                face(*p, *s);
            previous = digit;
        }
        if (p->slettet == 0) q = p;
    }
    return added;
}

// Gives half sizes, since the figures are laid out from their centre: answers 10 and 6 come back
// as 5 and 3. Cancelling either question cancels both.
std::optional<std::pair<double, double>> askSizes() {
    const std::optional<double> x = inputReal(QStringLiteral("X-størrelse: "), 10);
    if (!x) return std::nullopt;
    const std::optional<double> y = inputReal(QStringLiteral("Y-størrelse: "), 10);
    if (!y) return std::nullopt;
    return std::pair{*x / 2, *y / 2};
}

// The index is checked before the table is touched; a point without a valid row counts as not
// snappable.
bool snapActive(const punkttype& p) {
    if (p.codeTableIdx < 0 || p.codeTableIdx >= codeTableRows) return false;
    return suite().codeTable[std::size_t(p.codeTableIdx)].snapActive == 1;
}

// One point of a figure laid around each selected point: the number suffix, the code digit
// and the offset from the selected point.
struct FigureCorner {
    const char* suffix;
    char digit;
    double dx, dy;
};

// The figure's points around each selected point, after one undo copy; the count added.
int addAroundSelected(DrawingState& d, const QString& undoName, const std::array<FigureCorner, 4>& corners) {
    // The undo copy comes before the first new point, so callers must have asked all their
    // questions by now.
    shellServices().copyUndoData(d, undoName);
    int added = 0;
    for (const punkttype* p : selectedPoints(d)) {
        for (const FigureCorner& c : corners)
            add(d, *p, c.suffix, QLatin1Char(c.digit), p->xp + c.dx, p->yp + c.dy, p->zp);
        added += int(corners.size());
    }
    return added;
}

} // namespace

double raisedHeight(ExtrudeMethod method, double value, const punkttype& p) {
    // undefReal is a marker and not a quantity: adding to it would give a number that no longer
    // tests as undefined. With height 12.5 and value 3 Relative gives 15.5; with the height
    // missing it stays missing.
    const auto sum = [](double a, double b) { return IsUndef(a) || IsUndef(b) ? undefReal : a + b; };
    switch (method) {
    // The point's own height plays no part here, so points without one get a height too.
    case ExtrudeMethod::Absolute: return value;
    case ExtrudeMethod::Relative: return sum(p.zp, value);
    case ExtrudeMethod::AbsoluteFromOrigin: return originNumber(p);
    case ExtrudeMethod::RelativeFromOrigin: return sum(p.zp, originNumber(p));
    case ExtrudeMethod::Orthogonal: break;
    }
    return sum(p.zp, value);
}

int circleAroundSelected(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(nothingSelected);
        return -1;
    }
    const std::optional<double> r = inputReal(QStringLiteral("Radius : "), 10);
    if (!r) return -1;
    shellServices().copyUndoData(d, QStringLiteral("Cirkel om valgte"));
    int added = 0;
    for (const punkttype* p : selectedPoints(d)) {
        // Three points a quarter turn apart fix the circle: radius 10 around (100, 200) gives
        // (110, 200), (100, 210) and (90, 200). The selected point itself is not part of it.
        add(d, *p, ".1", QLatin1Char('3'), p->xp + *r, p->yp, p->zp);
        add(d, *p, ".2", QLatin1Char('3'), p->xp, p->yp + *r, p->zp);
        add(d, *p, ".3", QLatin1Char('8'), p->xp - *r, p->yp, p->zp);
        added += 3;
    }
    return added;
}

int squareAroundSelected(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(nothingSelected);
        return -1;
    }
    const auto half = askSizes();
    if (!half) return -1;
    const auto [a, b] = *half;
    // The corners must go round the rectangle, as consecutive points become its sides; swapping
    // two of them would make the sides cross.
    return addAroundSelected(d, QStringLiteral("Firkant om valgte"),
                             {{{".1", '1', a, b}, {".2", '1', a, -b}, {".3", '1', -a, -b}, {".4", '8', -a, b}}});
}

int crossInSelected(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(nothingSelected);
        return -1;
    }
    const auto half = askSizes();
    if (!half) return -1;
    const auto [a, b] = *half;
    // The 9 on the second point ends the first line, so the third point starts the second line and
    // is not joined to the first.
    return addAroundSelected(d, QStringLiteral("Kryds i valgte"),
                             {{{".1", '1', 0, -b}, {".2", '9', 0, b}, {".3", '1', -a, 0}, {".4", '9', a, 0}}});
}

int pointInSelected(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter/tekster !"));
        return -1;
    }
    shellServices().copyUndoData(d, QStringLiteral("Punkt i valgte"));
    int added = 0;
    for (const punkttype* p : selectedPoints(d)) {
        add(d, *p, ".1", QLatin1Char('0'), p->xp, p->yp, p->zp);
        ++added;
    }
    // The walk ends at the text that was last when it began, and an empty text list is passed over
    // by the null test.
    const txt_type* lastText = d.textTail;
    for (const txt_type* t = d.textHead; t && lastText; t = t->next) {
        if (t->selected && t->slettet == 0) {
            // The new point takes its height from activeHeight, unlike the points above, which
            // hand on their own.
            add(d, t->txt, d.activeCode, QLatin1Char('0'), t->xp, t->yp, d.activeHeight);
            ++added;
        }
        if (t == lastText) break;
    }
    return added;
}

int selectedToLine(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(nothingSelected);
        return -1;
    }
    const std::vector<punkttype*> sources = selectedPoints(d);
    // The list can be shorter than selCount suggests, because deleted points are dropped from it.
    // The test stands before the undo copy, so a refusal changes nothing.
    if (sources.size() < 2) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt min. 1 punkt !"));
        return -1;
    }
    shellServices().copyUndoData(d, QStringLiteral("Valgte til linie"));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const punkttype& p = *sources[i];
        // Only the last copy gets the end digit; four sources give 1, 1, 1, 9. The originals stay
        // as they are.
        add(d, p, "-1", i + 1 == sources.size() ? QLatin1Char('9') : QLatin1Char('1'), p.xp, p.yp, p.zp);
    }
    return int(sources.size());
}

int extrudeSelected(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(nothingSelected);
        return -1;
    }
    const int item = commandServices().chooseItem({QStringLiteral("Absolut"), QStringLiteral("Relativ"),
                                                   QStringLiteral("Absolut (fra opr)"),
                                                   QStringLiteral("Relativ (fra opr)")},
                                                  0);
    // An item outside 0 to 3 is taken as Absolute, which keeps the cast within the methods that
    // raisedHeight knows.
    const auto method = ExtrudeMethod(item >= 0 && item <= 3 ? item : 0);
    double value = 0;
    // The two methods that read the origin text bring a number for each point, so no height is
    // asked and value stays 0.
    if (method == ExtrudeMethod::Absolute || method == ExtrudeMethod::Relative) {
        const std::optional<double> h = inputReal(QStringLiteral("Højde: "), 10);
        if (!h) return -1;
        value = *h;
    }
    shellServices().copyUndoData(d, QStringLiteral("2D --> 3D"));
    const Raise raise{method, value, {}};
    int added = addFaces(d, allPoints(d), processable, raise);
    // Set before the roof is asked for: the faces are in the drawing by now, and both ways of
    // declining return their count.
    d.drawingChanged = true;

    if (!dialogServices().accept_win(QStringLiteral("Generér top på objekter Ja/Nej ?"))) return added;
    const std::optional<QString> topCode =
        dialogServices().InputText(d.activeCode, QStringLiteral("Kode for top (tag-flade)"));
    if (!topCode) return added;
    const QString topBase = topCode->trimmed();
    // Marks the border between old points and copies. It must be taken after the faces are added
    // and before copySelection, or the face points would be mistaken for copies.
    const punkttype* lastBefore = d.pointTail;
    copySelection(d, false);
    bool copies = false;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (copies && processable(*p)) {
            // The copy still has its source's height, so the relative methods start from the right
            // level. Each copy passes here once and is raised once.
            p->zp = raisedHeight(method, value, *p);
            const CodeSuffix s = SplitPktnrSuffix(p->pkode);
            // Only the base code is exchanged; both digits are kept, so the roof has the same
            // lines and areas as the ground outline.
            p->pkode = MakePktnr(topBase, s.geometry, s.second);
            ++added;
        }
        // Tested after the work on p, so the last old point is not raised itself and the copies
        // begin with the next one.
        if (p == lastBefore) copies = true;
    }
    return added;
}

int extrudePickedObject(DrawingState& d, ExtrudeMethod m, bool, bool top, double v) {
    const std::vector<punkttype*> object = objectPoints(d, d.objectCounter);
    if (object.empty()) return 0;
    Raise raise{m, v, {}};
    if (m == ExtrudeMethod::Orthogonal) {
        // The normal of the plane of the last corner E, the point B before it and the one
        // before that, T (for a two-point object a point 10 to the left of B-E at B).
        const punkttype& e = *object.back();
        // One point gives no direction, so it is lifted vertically by v.
        if (object.size() < 2) {
            raise.vector = {0, 0, v};
        } else {
            const punkttype& b = *object[object.size() - 2];
            const auto z = [](double h) { return IsUndef(h) ? 0.0 : h; };
            Vec3D t;
            if (object.size() >= 3) {
                const punkttype& tp = *object[object.size() - 3];
                t = {tp.xp, tp.yp, z(tp.zp)};
            } else {
                PerpendicularPoint(t.x, t.y, b.xp, b.yp, e.xp, e.yp, 0, 10);
                // T takes B's height, so that the plane lies level across the line and tilts only
                // along it.
                t.z = z(b.zp);
            }
            const Vec3D bv{b.xp, b.yp, z(b.zp)}, ev{e.xp, e.yp, z(e.zp)};
            const Vec3D u = VecSub(t, bv), w = VecSub(ev, bv);
            // The order of the product sets the side: T (0, 0), B (10, 0), E (10, 10) at height 0
            // give w (0, 10, 0), u (-10, 0, 0) and n (0, 0, 100), so corners running
            // counter-clockwise move up for a positive v.
            const Vec3D n = VecCross(w, u);
            const double len = VecLength(n);
            // Coinciding or collinear corners span no plane and would lead to a division by zero.
            // The negated form also catches NaN. Nothing has been added at this point, so 0 leaves
            // the drawing as it was.
            if (!(len > 0) || !(VecLength(u) > 0) || !(VecLength(w) > 0)) return 0;
            // Dividing by the length makes v the distance moved: with n (0, 0, 100) and v 3 the
            // vector is (0, 0, 3).
            raise.vector = VecScale(n, v / len);
        }
    }
    // All points take part, as objectPoints has already picked them.
    int added = addFaces(d, object, [](const punkttype&) { return true; }, raise);
    if (top) {
        for (const punkttype* p : object) {
            const Vec3D r = raise.of(*p);
            // Each copy keeps its source's digit, so the top forms the same lines or ring as the
            // object.
            add(d, p->pktnr + QStringLiteral(".T"), d.activeCode, digitOf(*p), r.x, r.y, r.z);
            ++added;
        }
    }
    d.drawingChanged = true;
    return added;
}

int cutGroupByPlane(DrawingState& d, const Vec3D& normal, const Vec3D& point, int32_t group) {
    int added = 0;
    // Clips one triangle and adds what is left of it; the fourth element is room for the extra
    // corner that appears when one corner is cut off.
    const auto keep = [&](std::array<Vec3D, 4> v) {
        int n = ClipTriangleByPlane(v, normal, point);
        if (n == 0) return;
        if (n < 0) {
            // A corner on the plane, the other two on both sides: the kept part is the triangle
            // of that corner, the corner below the plane and the crossing between them.
            double dist[3];
            for (int i = 0; i < 3; ++i) dist[i] = VecDot(normal, VecSub(v[std::size_t(i)], point));
            // Finds the corner that lies on the plane; stopping at 2 keeps the index within the
            // triangle.
            int on = 0;
            while (on < 2 && dist[on] != 0) ++on;
            const auto a = std::size_t((on + 1) % 3), b = std::size_t((on + 2) % 3);
            // The share of the way from a to b where the distance becomes 0. With distances -2 at
            // a and 3 at b, f is -2 / -5 = 0.4. The signs differ here, so the divisor is not 0.
            const double f = dist[a] / (dist[a] - dist[b]);
            const Vec3D cross = VecAdd(v[a], VecScale(VecSub(v[b], v[a]), f));
            // Both branches keep the corners in the triangle's own order, so its orientation
            // survives: distances 0, -2, 3 keep corner 0, corner 1 and the crossing, while 0, 3,
            // -2 keep corner 0, the crossing and corner 2.
            if (dist[a] < 0) v = {v[std::size_t(on)], v[a], cross, Vec3D{}};
            else v = {v[std::size_t(on)], cross, v[b], Vec3D{}};
            n = 3;
        }
        const auto fig = [](const Vec3D& c) { return FigurePoint{c.x, c.y, c.z}; };
        addClosedTriangle(d, {fig(v[0]), fig(v[1]), fig(v[2])});
        ++added;
        // A cut-off corner leaves a quadrangle, which is split along the diagonal from its first
        // to its third corner.
        if (n == 4) {
            addClosedTriangle(d, {fig(v[0]), fig(v[2]), fig(v[3])});
            ++added;
        }
    };
    std::vector<Vec3D> corners;
    for (const punkttype* p : allPoints(d)) {
        // Points with other digits are passed over without ending the face being gathered.
        if (p->slettet != 0 || p->grp != group || (p->gkod != 1 && p->gkod != 8)) continue;
        const Vec3D c{p->xp, p->yp, IsUndef(p->zp) ? 0 : p->zp};
        if (p->gkod == 1) {
            if (corners.size() < 5) corners.push_back(c);
            continue;
        }
        // A closing point that repeats the first corner within 0.01 in plan is no corner of its
        // own. Triangle A, B, C, A thus stays at three corners and is not cut as a quadrangle.
        if (corners.empty() || Dist2D(c.x, c.y, corners.front().x, corners.front().y) >= 0.01)
            if (corners.size() < 5) corners.push_back(c);
        if (corners.size() >= 3) keep({corners[0], corners[1], corners[2], Vec3D{}});
        // The second half of a quadrangle shares the diagonal 0-2 with the first, so the two
        // together cover it once.
        if (corners.size() >= 4) keep({corners[0], corners[3], corners[2], Vec3D{}});
        corners.clear();
    }
    return added;
}

NetVolume volumeBetweenNets(DrawingState& d, const QString& code1, const QString& code2, const QString& fillCode,
                            const QString& cutCode) {
    shellServices().wr_status(QStringLiteral("Vent..."));
    NetVolume r;
    const std::vector<punkttype*> points = allPoints(d);
    // Compared with squared distances, which saves a root for each pair. A snap distance of 0
    // finds no partner, as the test is strict.
    const double reach2 = d.snapDistance * d.snapDistance;
    // Gives the first match in list order, not the nearest, so the snap distance should stay well
    // below the cell size. The whole list is searched for each corner of net 1, and the time grows
    // with the product of the two.
    const auto partner = [&](const punkttype& c) -> const punkttype* {
        for (const punkttype* q : points) {
            if (q->slettet != 0 || !q->vis || !q->scaleOK || !snapActive(*q)) continue;
            if (d.blockNumbering && q->bloknr != c.bloknr) continue;
            if (PktnrBase(q->pkode) != code2) continue;
            if (Dist2DSqr(q->xp, q->yp, c.xp, c.yp) < reach2) return q;
        }
        return nullptr;
    };
    struct Corner {
        double x, y, dz;
    };
    std::vector<Corner> cell;
    bool incomplete = false;
    int seen = 0;
    for (const punkttype* p : points) {
        if (p->slettet != 0 || PktnrBase(p->pkode) != code1) continue;
        if (++seen % 400 == 0) {
            shellServices().wr_status(QString::number(seen) + QStringLiteral(" punkter"));
            commandServices().processMessages();
        }
        const punkttype* q = partner(*p);
        if (q && !IsUndef(p->zp) && !IsUndef(q->zp))
            cell.push_back({p->xp, p->yp, p->zp - q->zp});
        else
            incomplete = true; // the whole cell goes: its corners must not shift
        // The cell is judged only at its closing point, so corners gathered so far wait until
        // digit 8 arrives.
        if (p->gkod != 8) continue;
        // A ring with more or fewer than four corners is dropped and counted too.
        if (incomplete || cell.size() != 4) {
            ++r.droppedCells;
        } else {
            const double s = Dist2D(cell[0].x, cell[0].y, cell[1].x, cell[1].y);
            // The cell is taken to be a square on its first side; the other sides are not
            // measured. With side 10 and differences 1, 2, 1, 2 the area is 100, the mean height
            // 1.5 and the volume 150.
            const double a = s * s;
            const double h = (cell[0].dz + cell[1].dz + cell[2].dz + cell[3].dz) / 4;
            r.volume += a * h;
            r.area += a;
            if (h > 0) {
                r.fillVolume += a * h;
                r.fillArea += a;
            } else {
                // h is not positive here, so subtracting keeps cutVolume a positive figure, and
                // volume equals fillVolume minus cutVolume.
                r.cutVolume -= a * h;
                r.cutArea += a;
            }
            const QString& code = h >= 0 ? fillCode : cutCode;
            for (std::size_t i = 0; i < 4; ++i) {
                // Numbering goes on from the current last point, which from the second corner on
                // is the one just added, so the number must be fetched anew each time.
                const QString number =
                    d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
                add(d, number, code, i == 3 ? QLatin1Char('8') : QLatin1Char('1'), cell[i].x, cell[i].y, cell[i].dz);
            }
            ++r.cells;
        }
        // Cleared for dropped cells as well, so that a gap in one cell does not spoil the next.
        cell.clear();
        incomplete = false;
    }
    d.drawingChanged = true;
    QString text = QStringLiteral("Volumen: ") + FormatCoord(r.volume) + QStringLiteral(" - Areal: ") +
                   FormatCoord(r.area) + QStringLiteral("#Volumen over: ") + FormatCoord(r.fillVolume) +
                   QStringLiteral(" - Areal over: ") + FormatCoord(r.fillArea) +
                   QStringLiteral("#Volumen under: ") + FormatCoord(r.cutVolume) +
                   QStringLiteral(" - Areal under: ") + FormatCoord(r.cutArea);
    if (r.droppedCells > 0)
        text += QStringLiteral("#Celler uden hjørne i net 2 (udeladt): ") + QString::number(r.droppedCells);
    commandServices().info_win(text);
    return r;
}

} // namespace kvp
