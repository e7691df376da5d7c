#include "editor/procedures/hatching.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvp {

namespace {

bool endsBefore(int32_t digit) {
    return digit == 0 || digit == 7 || digit == 8 || digit == 9;
}

struct Crossing {
    double x, y;
    double along; // position along the hatch line towards its far point
};

void addHatchLine(DrawingState& d, const HatchPiece& piece) {
    const struct {
        double x, y;
        char digit;
    } ends[] = {{piece.x1, piece.y1, '1'}, {piece.x2, piece.y2, '9'}};
    for (const auto& e : ends) {
        d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
        d.curPkode = MakePktnr(d.activeCode, QLatin1Char(e.digit), QLatin1Char('0'));
        d.curOprind = getDefaultOrigin(d);
        d.curX = e.x;
        d.curY = e.y;
        d.curZ = 0;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
}

} // namespace

std::vector<HatchPiece> hatchPolygon(std::span<const double> x, std::span<const double> y, double spacing,
                                     int angleGon, double minLength) {
    std::vector<HatchPiece> pieces;
    std::size_t n = std::min(x.size(), y.size());
    if (n > 1 && x[n - 1] == x[0] && y[n - 1] == y[0]) --n; // the repeated first vertex
    if (n < 3 || !(spacing > 0)) return pieces;

    std::size_t longest = 0;
    double h = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double len = Dist2D(x[i], y[i], x[j], y[j]);
        if (len > h) {
            h = len;
            longest = i;
        }
    }
    if (h < 1e-9) return pieces;

    // Coordinates relative to Q along the side (u) and counter-clockwise of it (v), which
    // keeps national coordinates' large values out of the sums.
    const double qx = x[longest], qy = y[longest];
    const std::size_t r = (longest + 1) % n;
    const double ax = (x[r] - qx) / h, ay = (y[r] - qy) / h;
    std::vector<double> u(n), v(n);
    for (std::size_t i = 0; i < n; ++i) {
        u[i] = (x[i] - qx) * ax + (y[i] - qy) * ay;
        v[i] = -(x[i] - qx) * ay + (y[i] - qy) * ax;
    }
    // The hatch line of base position b runs through (b, 0) along (du, dv); a vertex lies on
    // the line of base u - v·du/dv.
    const bool slanted = angleGon == 50;
    const double du = slanted ? std::sqrt(0.5) : 0, dv = slanted ? std::sqrt(0.5) : 1;
    double wMin = INFINITY, wMax = -INFINITY;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = u[i] - v[i] * du / dv;
        wMin = std::min(wMin, w);
        wMax = std::max(wMax, w);
    }
    // Base points at -3h + k·1.2·spacing along the side, over the whole extent.
    const double step = 1.2 * spacing;
    const double kFirst = std::ceil((wMin + 3 * h) / step), kLast = std::floor((wMax + 3 * h) / step);

    std::vector<Crossing> crossings;
    for (double k = kFirst; k <= kLast; ++k) {
        const double b = -3 * h + k * step;
        crossings.clear();
        // Signed distance of a vertex from the hatch line; a vertex on it counts as on the
        // positive side, so that a boundary passing over it crosses once.
        const auto side = [&](std::size_t i) { return (u[i] - b) * dv - v[i] * du; };
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const double si = side(i), sj = side(j);
            if ((si >= 0) == (sj >= 0)) continue;
            const double t = si / (si - sj);
            const double cu = u[i] + t * (u[j] - u[i]), cv = v[i] + t * (v[j] - v[i]);
            crossings.push_back(
                Crossing{qx + cu * ax - cv * ay, qy + cu * ay + cv * ax, (cu - b) * du + cv * dv});
        }
        // Nearest to the far point first.
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& l, const Crossing& r) { return l.along > r.along; });
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const Crossing &p1 = crossings[i], &p2 = crossings[i + 1];
            if (Dist2D(p1.x, p1.y, p2.x, p2.y) > minLength)
                pieces.push_back(HatchPiece{p1.x, p1.y, p2.x, p2.y});
        }
    }
    return pieces;
}

void hatchSelectedAreas(DrawingState& d) {
    DialogServices& dlg = dialogServices();
    bool anySelected = false;
    for (const punkttype* p = d.pointHead; p && !anySelected; p = p->next)
        anySelected = p->selected && p->slettet == 0;
    if (!anySelected) {
        dlg.ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }

    std::optional<double> spacing;
    do {
        spacing = inputReal(QStringLiteral(" Linie-afstand : "), 2, 8, 3);
        if (!spacing) return;
    } while (!(*spacing > 0)); // no spacing would never end
    std::optional<int> angle;
    do {
        angle = inputInteger(QStringLiteral(" Linie-vinkel (50/100): "), 50);
        if (!angle) return;
    } while (*angle != 50 && *angle != 100);
    const std::optional<double> minLength = inputReal(QStringLiteral(" Min skrav.lgd. : "), 0.5, 8, 3);
    if (!minLength) return;

    shellServices().copyUndoData(d, d.commandName);

    // The areas first: the hatch lines are appended to the same list.
    std::vector<std::vector<double>> areasX, areasY;
    std::vector<double> vx, vy;
    int32_t previous = 9;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        if (endsBefore(previous)) {
            vx.clear();
            vy.clear();
        }
        vx.push_back(p->xp);
        vy.push_back(p->yp);
        if (p->gkod == 8) {
            if (Dist2D(p->xp, p->yp, vx.front(), vy.front()) > 0.01) {
                vx.push_back(vx.front());
                vy.push_back(vy.front());
            }
            areasX.push_back(vx);
            areasY.push_back(vy);
        }
        previous = p->gkod;
    }
    for (std::size_t a = 0; a < areasX.size(); ++a)
        for (const HatchPiece& piece : hatchPolygon(areasX[a], areasY[a], *spacing, *angle, *minLength))
            addHatchLine(d, piece);
    d.drawingChanged = true;
}

} // namespace kvp
