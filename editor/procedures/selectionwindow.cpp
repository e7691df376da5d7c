#include "editor/procedures/selectionwindow.h"

#include "common/data/codes.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace kvp {

namespace {

constexpr double cutTolerance = 0.001;   // shortest segment, and nearest crossing to an end, that is cut
constexpr double levelTolerance = 0.001; // a test line this close to a vertex's level is raised
constexpr double vertexTolerance2 = 0.001;

bool walkable(const punkttype& p) {
    return p.vis && p.scaleOK && p.slettet == 0;
}

// Ends an object for the widening and narrowing (a direction point stands alone).
bool endsObject(int32_t digit) {
    return digit == 0 || digit == 7 || digit == 8 || digit == 9;
}

template <typename R> void setSelected(DrawingState& d, R& r, bool on) {
    if (r.selected == on) return;
    r.selected = on;
    d.selCount += on ? 1 : -1;
    if (d.selCount < 0) d.selCount = 0;
}

// The drawn position of a point: an orthogonal point's from its base line (its xp and yp hold
// the offset and the distance along the line). False when it cannot be located.
bool locate(const DrawingState& d, const punkttype& p, double& x, double& y) {
    if (!p.orto) {
        x = p.xp;
        y = p.yp;
        return true;
    }
    return getOrthoPoint(d, p.pktnr, p.xp, p.yp, x, y);
}

bool strictlyInside(const WindowBox& w, double x, double y) {
    return w.xmin < x && x < w.xmax && w.ymin < y && y < w.ymax;
}

bool codeSwitchedOn(int32_t row) {
    const SuiteTables& s = suite();
    if (row < 1 || row > s.codeCount || std::size_t(row) >= s.codeTable.size()) return true;
    return s.codeTable[std::size_t(row)].vis;
}

// A new point after `after` at (x, y) with A's base and second digit and the given geometry
// digit, numbered on from the point before it; `after` then refers to it.
punkttype* insertCutPoint(DrawingState& d, punkttype*& after, const punkttype& a, QChar digit, double x, double y) {
    const CodeSuffix s = SplitPktnrSuffix(a.pkode);
    d.curPktnr = nextPointNumber(d, after->pktnr, false);
    d.curPkode = MakePktnr(PktnrBase(a.pkode), digit, s.second);
    d.curOprind = getDefaultOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = d.activeHeight;
    return newPoint(d, after);
}

// The auxiliary polygon as positions, prepared for many inside tests.
struct AuxRing {
    struct Vertex {
        double x, y;
        bool ringBreak;
    };
    std::vector<Vertex> v;
    double xmin = std::numeric_limits<double>::max(), xmax = -std::numeric_limits<double>::max();
    double ymin = std::numeric_limits<double>::max(), ymax = -std::numeric_limits<double>::max();

    explicit AuxRing(const DrawingState& d) {
        for (const punkttype* p = d.auxHead; p; p = p->next) {
            v.push_back({p->xp, p->yp, p->gkod == 6});
            xmin = std::min(xmin, p->xp), xmax = std::max(xmax, p->xp);
            ymin = std::min(ymin, p->yp), ymax = std::max(ymax, p->yp);
        }
    }

    bool contains(double x, double y) const {
        if (v.size() < 2 || x < xmin || x > xmax || y < ymin || y > ymax) return false;
        // One pass on the level of the position; a second, on a line 0.001 higher, only when
        // a vertex lies within 0.001 of that level.
        bool level = false;
        const int first = crossings(x, y, y, &level);
        if (first < 0 || !level) return first > 0;
        return crossings(x, y, y + levelTolerance, nullptr) > 0;
    }

  private:
    // The parity of the crossings of a ray from (x, ty) towards growing xp (1 odd, 0 even); with
    // level, -1 at once for a position on a vertex, and notes whether a vertex lies within
    // levelTolerance of y.
    int crossings(double x, double y, double ty, bool* level) const {
        const double near = std::sqrt(vertexTolerance2);
        bool inside = false;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            const Vertex& u = v[i];
            const Vertex& w = v[i + 1];
            if (level) {
                const double dy = y - u.y;
                if (std::fabs(dy) < near && std::fabs(x - u.x) < near && Dist2DSqr(x, y, u.x, u.y) < vertexTolerance2)
                    return -1; // on a vertex: outside
                if (std::fabs(dy) < levelTolerance || std::fabs(y - w.y) < levelTolerance) *level = true;
            }
            if (u.ringBreak) continue;
            if (!((u.y < ty && ty < w.y) || (w.y < ty && ty < u.y))) continue;
            // The crossing on a ray: the test line reaches past any vertex.
            const double cx = u.x + (ty - u.y) * (w.x - u.x) / (w.y - u.y);
            if (cx > x) inside = !inside;
        }
        return inside ? 1 : 0;
    }
};

} // namespace

int windowOutcode(const DrawingState& d, double x, double y) {
    const WindowBox& w = d.windowBox;
    int code = 0;
    if (x < w.xmin) code |= 1;
    if (x > w.xmax) code |= 2;
    if (y < w.ymin) code |= 4;
    if (y > w.ymax) code |= 8;
    return code;
}

bool clipSegmentToWindow(const DrawingState& d, PlanePoint& p, PlanePoint& q) {
    const WindowBox& w = d.windowBox;
    // Moves `a` onto the edges for each of its outside bits in turn, along the line to `b`.
    const auto moveOnto = [&](PlanePoint& a, const PlanePoint& b) {
        const int edges[4] = {1, 2, 4, 8};
        for (int bit : edges) {
            const int ca = windowOutcode(d, a.x, a.y), cb = windowOutcode(d, b.x, b.y);
            if ((ca & cb) != 0 || (ca & bit) == 0) continue;
            if (bit == 1 || bit == 2) {
                const double ex = bit == 1 ? w.xmin : w.xmax;
                a.y = a.y + (b.y - a.y) * (ex - a.x) / (b.x - a.x);
                a.x = ex;
            } else {
                const double ey = bit == 4 ? w.ymin : w.ymax;
                a.x = a.x + (b.x - a.x) * (ey - a.y) / (b.y - a.y);
                a.y = ey;
            }
        }
    };
    if ((windowOutcode(d, p.x, p.y) & windowOutcode(d, q.x, q.y)) != 0) return false;
    moveOnto(p, q);
    moveOnto(q, p);
    return windowOutcode(d, p.x, p.y) == 0 && windowOutcode(d, q.x, q.y) == 0;
}

void selectInWindow(DrawingState& d, bool select, bool wholeObjects, bool cut, QPoint corner1, QPoint corner2) {
    if (corner1 == corner2) return;
    const QPointF a = screenToWorldSnap(d, corner1.x(), corner1.y());
    const QPointF b = screenToWorldSnap(d, corner2.x(), corner2.y());
    selectInWorldWindow(d, select, wholeObjects, cut,
                        WindowBox{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                                  std::max(a.y(), b.y())});
}

void selectInWorldWindow(DrawingState& d, bool select, bool wholeObjects, bool cut, const WindowBox& window) {
    d.windowBox = WindowBox{std::min(window.xmin, window.xmax), std::min(window.ymin, window.ymax),
                            std::max(window.xmin, window.xmax), std::max(window.ymin, window.ymax)};
    const WindowBox& w = d.windowBox;
    for (punkttype* p = d.pointHead; p;) {
        punkttype* next = p->next;
        double ax = 0, ay = 0;
        if (!walkable(*p) || !locate(d, *p, ax, ay)) {
            p = next;
            continue;
        }
        if (strictlyInside(w, ax, ay)) setSelected(d, *p, true);
        double bx = 0, by = 0;
        if (cut && next && p->gkod >= 1 && p->gkod <= 3 && locate(d, *next, bx, by) &&
            Dist2D(ax, ay, bx, by) > cutTolerance) {
            PlanePoint s{ax, ay}, e{bx, by};
            if (clipSegmentToWindow(d, s, e)) {
                // The piece inside is selected whatever the select value: it lies in the
                // window, and narrowing to whole objects must keep it.
                const QChar own = SplitPktnrSuffix(p->pkode).geometry;
                punkttype* after = p;
                if (Dist2D(s.x, s.y, ax, ay) > cutTolerance) {
                    insertCutPoint(d, after, *p, QLatin1Char('9'), s.x, s.y);
                    setSelected(d, *insertCutPoint(d, after, *p, own, s.x, s.y), true);
                }
                if (Dist2D(e.x, e.y, bx, by) > cutTolerance) {
                    setSelected(d, *insertCutPoint(d, after, *p, QLatin1Char('9'), e.x, e.y), true);
                    insertCutPoint(d, after, *p, own, e.x, e.y);
                }
            }
        }
        p = next;
    }
    if (wholeObjects) extendSelectionToObjects(d, select);
    if (d.textHead && d.textsShown)
        for (txt_type* t = d.textHead; t; t = t->next)
            if (t->vis && t->scaleOK && t->slettet == 0 && strictlyInside(w, t->xp, t->yp)) setSelected(d, *t, true);
    if (cut) d.drawingChanged = true;
}

void extendSelectionToObjects(DrawingState& d, bool widen) {
    int32_t previous = 9;
    punkttype* start = nullptr;
    bool whole = true;
    const auto setObject = [&](punkttype* from, bool on) {
        for (punkttype* q = from; q; q = q->next) {
            if (!walkable(*q)) continue;
            setSelected(d, *q, on);
            if (endsObject(q->gkod)) return q;
        }
        return static_cast<punkttype*>(nullptr);
    };
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!walkable(*p)) continue;
        if (endsObject(previous) || !start) {
            start = p;
            whole = true;
        }
        if (widen) {
            if (p->selected && p->gkod != 0 && p->gkod != 7) {
                punkttype* end = setObject(start, true);
                if (!end) return;
                p = end;
            }
        } else {
            if (!p->selected) whole = false;
            if (endsObject(p->gkod) && !whole) setObject(start, false);
        }
        previous = p->gkod;
    }
    // An object that the list ends without an end point is an object all the same.
    if (!widen && start && !whole && !endsObject(previous)) setObject(start, false);
}

bool areaToAuxRing(DrawingState& d, const punkttype* p) {
    freePointBuffer(d);
    int running = 0;
    const punkttype* last = nullptr;
    for (const punkttype* q = p; q; q = q->next) {
        auto copy = std::make_unique<punkttype>(*q);
        copy->prev = copy->next = nullptr;
        copy->info = nullptr;
        LogCoords(QString::number(++running), q->xp, q->yp, q->zp);
        appendToPointBuffer(d, std::move(copy));
        last = q;
        if (q->gkod == 8) break;
    }
    // The ring closes on its first position; an area whose end point lies elsewhere gets the
    // closing vertex, one that repeats its first position has it already.
    if (p && last && Dist2D(p->xp, p->yp, last->xp, last->yp) > 1e-6) {
        auto closing = std::make_unique<punkttype>(*p);
        closing->prev = closing->next = nullptr;
        closing->info = nullptr;
        closing->gkod = 8;
        appendToPointBuffer(d, std::move(closing));
    }
    if (d.auxCount < 4) {
        dialogServices().ShowError(QStringLiteral("For få punkter defineret !"));
        return false;
    }
    return true;
}

bool pointInAuxPolygon(const DrawingState& d, double x, double y) {
    return AuxRing(d).contains(x, y);
}

void selectInArea(DrawingState& d, bool select, bool wholeObjects) {
    const AuxRing ring(d);
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->vis || !p->scaleOK || !codeSwitchedOn(p->codeTableIdx)) continue;
        double x = 0, y = 0;
        if (!locate(d, *p, x, y)) continue;
        if (ring.contains(x, y)) setSelected(d, *p, select);
    }
    if (wholeObjects) extendSelectionToObjects(d, select);
    if (d.textHead && d.textsShown)
        for (txt_type* t = d.textHead; t; t = t->next)
            if (t->vis && t->scaleOK && codeSwitchedOn(t->codeTableIdx) && ring.contains(t->xp, t->yp))
                setSelected(d, *t, true);
    freePointBuffer(d);
}

void select_along_line(DrawingState& d, const punkttype* first, bool use3D, double distance) {
    LogWrite(QStringLiteral(" >> select_along_line"));
    std::vector<const punkttype*> line;
    for (const punkttype* v = first; v; v = v->next) {
        line.push_back(v);
        if (v->gkod != 1) break;
    }
    double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin, zmin = xmin,
           zmax = -xmin;
    for (const punkttype* v : line) {
        xmin = std::min(xmin, v->xp), xmax = std::max(xmax, v->xp);
        ymin = std::min(ymin, v->yp), ymax = std::max(ymax, v->yp);
        if (!IsUndef(v->zp)) zmin = std::min(zmin, v->zp), zmax = std::max(zmax, v->zp);
    }
    const double d2 = distance * distance;
    const auto within = [](double c, double a, double b) {
        return std::min(a, b) - cutTolerance <= c && c <= std::max(a, b) + cutTolerance;
    };
    for (punkttype* p = d.pointHead; p && !line.empty(); p = p->next) {
        if (!walkable(*p)) continue;
        if (p->xp < xmin - distance || p->xp > xmax + distance || p->yp < ymin - distance || p->yp > ymax + distance)
            continue;
        bool marked = false;
        for (std::size_t i = 0; i + 1 < line.size() && !marked; ++i) {
            const punkttype& a = *line[i];
            const punkttype& b = *line[i + 1];
            double fx = a.xp, fy = a.yp;
            FootOfPerpendicular(fx, fy, p->xp, p->yp, a.xp, a.yp, b.xp, b.yp);
            marked = within(fx, a.xp, b.xp) && within(fy, a.yp, b.yp) && Dist2DSqr(p->xp, p->yp, fx, fy) < d2;
        }
        if (!marked) continue;
        if (!use3D) {
            setSelected(d, *p, true);
            continue;
        }
        if (IsUndef(p->zp) || p->zp < zmin - distance || p->zp > zmax + distance) continue;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const punkttype& a = *line[i];
            const punkttype& b = *line[i + 1];
            if (IsUndef(a.zp) || IsUndef(b.zp)) continue;
            const Vec3D A = MakeVec3D(a.xp, a.yp, a.zp), B = MakeVec3D(b.xp, b.yp, b.zp);
            const Vec3D f = ProjectOnLine3D(A, B, MakeVec3D(p->xp, p->yp, p->zp));
            if (within(f.x, a.xp, b.xp) && within(f.y, a.yp, b.yp) && within(f.z, a.zp, b.zp) &&
                Dist3D(p->xp, p->yp, p->zp, f.x, f.y, f.z) < distance) {
                setSelected(d, *p, true);
                break;
            }
        }
    }
    for (const punkttype* v : line)
        selectNearPosition(d, use3D, distance, v->xp, v->yp, v->zp);
    LogWrite(QStringLiteral("i ") + QString::number(line.size()) + QStringLiteral(" << select_along_line"));
}

} // namespace kvp
