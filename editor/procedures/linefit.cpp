#include "editor/procedures/linefit.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/objectarea.h"
#include "editor/procedures/viewtransform.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

void select(DrawingState& d, punkttype& p) {
    if (p.selected) return;
    p.selected = true;
    ++d.selCount;
}

void deselect(DrawingState& d, punkttype& p) {
    if (!p.selected) return;
    p.selected = false;
    d.selCount = std::max(0, d.selCount - 1);
}

bool shown(const punkttype& p) {
    return p.vis && p.scaleOK;
}

void markOnMap(const DrawingState& d, double x, double y) {
    const QPoint s = worldToScreen(d, x, y);
    shellServices().show_selected(s.x(), s.y());
}

// The distance of P from the segment A-B (from A when the two coincide).
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Dist2D(px, py, ax + t * dx, ay + t * dy);
}

// An object starts after a point with one of these digits (a blank digit reads 0).
bool endsBefore(int32_t digit) {
    return digit == 0 || digit == 7 || digit == 8 || digit == 9;
}

} // namespace

// --- Line fit -----------------------------------------------------------------------------------

LineFit linearRegression(std::span<const double> x, std::span<const double> y) {
    LineFit fit;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return fit;
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    // e: centred second coordinates, f: centred first coordinates.
    double se = 0, sf = 0, see = 0, sff = 0, sef = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = y[i] - my, f = x[i] - mx;
        se += e;
        sf += f;
        see += e * e;
        sff += f * f;
        sef += e * f;
    }
    const double syy = see - se * se / double(n);
    const double sxx = sff - sf * sf / double(n);
    const double sxy = sef - se * sf / double(n);

    // The line through (ox, oy) along the unit vector (ux, uy), in centred coordinates.
    double ox = 0, oy = 0, ux = 0, uy = 1;
    if (syy > 0 && syy >= sxx) {
        const double b = sxy / syy;
        const double a = (see * sf - se * sef) / double(n) / syy;
        const double len = std::hypot(b, 1.0);
        ox = a;
        ux = b / len;
        uy = 1 / len;
    } else {
        // Along the first coordinate the regression on the second is ill-posed (with one
        // second coordinate it divides by zero): the principal axis of the points instead.
        const double phi = 0.5 * std::atan2(2 * sxy, sxx - syy);
        ux = std::cos(phi);
        uy = std::sin(phi);
        fit.orthogonal = true;
    }
    fit.x.resize(n);
    fit.y.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double f = x[i] - mx - ox, e = y[i] - my - oy;
        const double along = f * ux + e * uy;
        fit.x[i] = mx + ox + along * ux;
        fit.y[i] = my + oy + along * uy;
    }
    return fit;
}

void fitLineToSelected(DrawingState& d) {
    DialogServices& dlg = dialogServices();
    d.commandName = QStringLiteral("Linie tilpasning");
    dlg.writeResultHeading(d.commandName);

    std::vector<punkttype*> chosen;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0) chosen.push_back(p);
    if (chosen.size() <= 2) {
        dlg.ShowError(QStringLiteral("Der er ikke valgt (nok) punkter !"));
        return;
    }
    if (chosen.size() > std::size_t(maxFitPoints)) {
        dlg.ShowError(QStringLiteral("Der er for mange valgte punkter !"));
        return;
    }
    std::vector<double> x, y;
    for (const punkttype* p : chosen) {
        x.push_back(p->xp);
        y.push_back(p->yp);
    }
    const LineFit fit = linearRegression(x, y);
    for (std::size_t i = 0; i < chosen.size(); ++i)
        markOnMap(d, fit.x[i], fit.y[i]);

    if (!dlg.accept_2(QString(), QString(), QStringLiteral(" Accepter J/N ?"))) return;
    const bool move = dlg.accept_2(QString(), QString(), QStringLiteral(" Flyt J/N ?"));

    for (std::size_t i = 0; i < chosen.size(); ++i) {
        punkttype& p = *chosen[i];
        if (move) {
            p.xp = fit.x[i];
            p.yp = fit.y[i];
            d.extendExtents(p.xp, p.yp, p.zp);
            d.drawingChanged = true;
            continue;
        }
        d.curPktnr = p.pktnr;
        d.curPkode = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
        d.curOprind = getDefaultOrigin(d);
        d.curX = fit.x[i];
        d.curY = fit.y[i];
        d.curZ = p.zp;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
    addLineSegment(d, FigurePoint{fit.x.front(), fit.y.front(), chosen.front()->zp},
                   FigurePoint{fit.x.back(), fit.y.back(), chosen.back()->zp});
}

// --- Outline polygon ----------------------------------------------------------------------------

void outlinePolygon(DrawingState& d) {
    const std::optional<double> maxDistance = inputReal(QStringLiteral(" Max. afstand: "), 100, 8, 3);
    if (!maxDistance) return;
    const std::optional<double> minAngle = inputReal(QStringLiteral(" Min. vinkel: "), 90, 6, 3);
    if (!minAngle) return;
    const double maxD2 = *maxDistance * *maxDistance;

    // The start: the shown point nearest to (0, 0) (any distance: drawings in national
    // coordinates lie thousands of kilometres from it), on the outline whenever (0, 0) lies
    // well outside the points.
    punkttype* start = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p) || p->orto) continue;
        const double r2 = Dist2DSqr(0, 0, p->xp, p->yp);
        if (r2 < best) {
            best = r2;
            start = p;
        }
    }
    if (!start) return;

    d.commandName = QStringLiteral("Dan omfangspolygon");
    dialogServices().writeResultHeading(d.commandName);
    freePointBuffer(d);
    const QString code = MakePktnr(d.activeCode, QLatin1Char('1'), d.curSecondDigit);
    const auto take = [&](punkttype& p) {
        select(d, p);
        markOnMap(d, p.xp, p.yp);
        auto copy = std::make_unique<punkttype>();
        copy->pktnr = p.pktnr;
        copy->pkode = code;
        copy->xp = p.xp;
        copy->yp = p.yp;
        copy->zp = p.zp;
        appendToPointBuffer(d, std::move(copy));
    };
    take(*start);

    // The candidates, and which of them lie within 0.5 of an outline point after the start
    // (marked as each point joins, so that a step costs one pass over the points).
    std::vector<punkttype*> candidates;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (shown(*p)) candidates.push_back(p);
    std::vector<bool> passedOver(candidates.size(), false);

    const punkttype* o = start;
    double prevX = 0, prevY = 0;
    // Each step passes over the point it adds from then on, so the walk ends.
    for (std::size_t step = 0; step <= candidates.size(); ++step) {
        const double minTurn = step == 0 ? 0 : *minAngle * pi / 180;
        const double theta = Direction(o->xp - prevX, o->yp - prevY);
        prevX = o->xp;
        prevY = o->yp;
        punkttype* winner = nullptr;
        double bestTurn = 10;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (passedOver[i]) continue;
            const punkttype* p = candidates[i];
            const double d2 = Dist2DSqr(o->xp, o->yp, p->xp, p->yp);
            if (d2 >= maxD2 || d2 <= 0.25) continue;
            const double phi = Direction(o->xp - p->xp, o->yp - p->yp);
            double t = phi - theta;
            if (phi < theta) t += 2 * pi;
            if (t < bestTurn && t > minTurn) {
                bestTurn = t;
                winner = candidates[i];
            }
        }
        if (!winner) {
            dialogServices().ShowError(QStringLiteral("Fejl !"));
            freePointBuffer(d);
            return;
        }
        take(*winner);
        if (winner == start) break;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (Dist2DSqr(winner->xp, winner->yp, candidates[i]->xp, candidates[i]->yp) < 0.25)
                passedOver[i] = true;
        o = winner;
    }

    if (dialogServices().accept_2(QString(), QString(), QStringLiteral(" Opret polygon J/N ?"))) {
        shellServices().copyUndoData(d, d.commandName);
        addAuxAsObject(d, 2, 0);
    }
    freePointBuffer(d);
}

// --- Thinning -----------------------------------------------------------------------------------

void thinLine(DrawingState& d, punkttype* first, punkttype* last, bool restore, double tolerance) {
    // Pieces still to treat; a stack in place of recursion, as a line may hold many points.
    std::vector<std::pair<punkttype*, punkttype*>> pieces{{first, last}};
    while (!pieces.empty()) {
        const auto [f, l] = pieces.back();
        pieces.pop_back();
        if (!f || !l || f == l) continue;
        punkttype* farthest = nullptr;
        double delta = -1;
        punkttype* p = f;
        for (; p && p != l; p = p->next) {
            const double dist = segmentDistance(p->xp, p->yp, f->xp, f->yp, l->xp, l->yp);
            if (dist > delta) {
                delta = dist;
                farthest = p;
            }
        }
        if (!p || delta <= tolerance) continue; // last does not follow first, or nothing needed
        if (restore) {
            if (farthest->slettet != 0) {
                farthest->slettet = 0;
                farthest->vis = true;
                ++d.pointCount;
            }
        } else {
            deselect(d, *farthest);
        }
        pieces.emplace_back(farthest, l);
        pieces.emplace_back(f, farthest);
    }
}

void selectThinnablePoints(DrawingState& d, double tolerance) {
    std::vector<punkttype*> considered;
    punkttype* objectStart = nullptr;
    int32_t previous = 9;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!shown(*p)) continue;
        considered.push_back(p);
        deselect(d, *p);
        if (p->gkod == 1 || p->gkod == 2) select(d, *p);
        if (endsBefore(previous)) {
            deselect(d, *p);
            objectStart = p;
        }
        if (p->gkod == 8 || p->gkod == 9) {
            deselect(d, *p);
            if (objectStart) thinLine(d, objectStart, p, false, tolerance);
        }
        previous = p->gkod;
    }
    // An arc is its start, its middle point (digit 3) and its end: without either end it would
    // be another arc.
    for (std::size_t i = 0; i < considered.size(); ++i) {
        if (considered[i]->gkod != 3) continue;
        if (i > 0) deselect(d, *considered[i - 1]);
        if (i + 1 < considered.size()) deselect(d, *considered[i + 1]);
    }
    d.drawingChanged = true;
}

} // namespace kvp
