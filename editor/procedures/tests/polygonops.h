#pragma once
// Builders for the polygon tests and benchmark: rings as area objects of the drawing, their
// WKT for GEOS, and the net area of the objects made after a given point.
#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace kvp::test {

using Ring = std::vector<std::pair<double, double>>;

// One object: its rings in order (the last ends with 8, the others with 6), each closed by
// a repeat of its first vertex.
inline void addAreaObject(DrawingState& d, const QString& code, const std::vector<Ring>& rings) {
    int n = d.pointTail ? d.pointTail->pktnr.toInt() : 0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        for (std::size_t i = 0; i <= ring.size(); ++i) {
            const bool last = i == ring.size();
            const auto& [x, y] = ring[last ? 0 : i];
            d.curPktnr = QString::number(++n);
            d.curPkode = MakePktnr(code, QLatin1Char(!last ? '1' : r + 1 < rings.size() ? '6' : '8'), QLatin1Char('0'));
            d.curX = x;
            d.curY = y;
            d.curZ = 10;
            punkttype* after = d.pointTail;
            newPoint(d, after);
        }
    }
}

// One line object through the points (digits 1, .., 1, 9).
inline void addLineObject(DrawingState& d, const QString& code, const Ring& points) {
    int n = d.pointTail ? d.pointTail->pktnr.toInt() : 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        d.curPktnr = QString::number(++n);
        d.curPkode = MakePktnr(code, QLatin1Char(i + 1 < points.size() ? '1' : '9'), QLatin1Char('0'));
        d.curX = points[i].first;
        d.curY = points[i].second;
        d.curZ = 10;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
}

inline Ring rectangle(double x0, double y0, double w, double h) {
    return {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
}

// A quadrangle of about side `side` at (x0, y0), its corners moved at random by up to jitter.
inline Ring jitteredQuad(std::mt19937& rng, double x0, double y0, double side, double jitter) {
    std::uniform_real_distribution<double> move(-jitter, jitter);
    Ring r = rectangle(x0, y0, side, side);
    for (auto& [x, y] : r) {
        x = std::round((x + move(rng)) * 1000) / 1000;
        y = std::round((y + move(rng)) * 1000) / 1000;
    }
    return r;
}

inline QString ringWkt(const Ring& r) {
    QStringList v;
    for (std::size_t i = 0; i <= r.size(); ++i)
        v << QStringLiteral("%1 %2").arg(r[i % r.size()].first, 0, 'f', 3).arg(r[i % r.size()].second, 0, 'f', 3);
    return QLatin1Char('(') + v.join(QLatin1Char(',')) + QLatin1Char(')');
}

// POLYGON of an object: the outer ring first, then the holes, as WKT wants.
inline QString polygonWkt(const Ring& outer, const std::vector<Ring>& holes = {}) {
    QStringList rings{ringWkt(outer)};
    for (const Ring& h : holes)
        rings << ringWkt(h);
    return QStringLiteral("POLYGON(") + rings.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Net area of the area objects that follow `after` (all points when null): the signed
// areas of their rings summed, so holes count negative when their rings run opposite.
inline double areaAfter(const DrawingState& d, const punkttype* after) {
    double total = 0;
    Ring ring;
    for (const punkttype* p = after ? after->next : d.pointHead; p; p = p->next) {
        ring.emplace_back(p->xp, p->yp);
        if (p->gkod != 6 && p->gkod != 8) continue;
        // About the first vertex, for precision on map coordinates; a ring that ends on its own
        // last vertex is closed here.
        double twice = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto& [x1, y1] = ring[i];
            const auto& [x2, y2] = ring[(i + 1) % ring.size()];
            twice += (x1 - ring[0].first) * (y2 - ring[0].second) - (x2 - ring[0].first) * (y1 - ring[0].second);
        }
        total += twice / 2;
        ring.clear();
    }
    return std::fabs(total);
}

} // namespace kvp::test
