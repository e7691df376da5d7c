#pragma once
// A generated parcel network for the area-building tests and benchmark: a grid of nx × ny
// parcels of side `side` whose inner corners are moved at random by up to `jitter` in each
// direction, every boundary a single line (two points, digits 1 and 9), shuffled and drawn
// either way round, as maps digitised one boundary at a time give them. Coordinates are
// internal axes near a UTM position, so the areas are taken on large coordinates.
#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kvp::test {

struct NetworkLine {
    double x1, y1, x2, y2;
};

inline std::vector<NetworkLine> parcelNetwork(int nx, int ny, double side, double jitter, unsigned seed,
                                              double x0 = -512000, double y0 = 6170000) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> move(-jitter, jitter);
    const auto at = [&](int i, int j) { return std::size_t(i) * std::size_t(ny + 1) + std::size_t(j); };
    std::vector<double> cx(std::size_t(nx + 1) * std::size_t(ny + 1)), cy(cx.size());
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const bool inner = i > 0 && i < nx && j > 0 && j < ny;
            // Millimetres, as surveyed coordinates are (and as the WKT writes them).
            cx[at(i, j)] = std::round((x0 + i * side + (inner ? move(rng) : 0)) * 1000) / 1000;
            cy[at(i, j)] = std::round((y0 + j * side + (inner ? move(rng) : 0)) * 1000) / 1000;
        }
    std::vector<NetworkLine> lines;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            if (i < nx) lines.push_back({cx[at(i, j)], cy[at(i, j)], cx[at(i + 1, j)], cy[at(i + 1, j)]});
            if (j < ny) lines.push_back({cx[at(i, j)], cy[at(i, j)], cx[at(i, j + 1)], cy[at(i, j + 1)]});
        }
    std::shuffle(lines.begin(), lines.end(), rng);
    std::bernoulli_distribution reverse(0.5);
    for (NetworkLine& l : lines)
        if (reverse(rng)) l = {l.x2, l.y2, l.x1, l.y1};
    return lines;
}

// The lines as selected two-point lines of base code `code`, numbered on from the last point.
inline void addNetworkLines(DrawingState& d, const std::vector<NetworkLine>& lines,
                            const QString& code = QStringLiteral("100")) {
    const QString first = MakePktnr(code, QLatin1Char('1'), QLatin1Char('0'));
    const QString last = MakePktnr(code, QLatin1Char('9'), QLatin1Char('0'));
    int n = d.pointTail ? d.pointTail->pktnr.toInt() : 0;
    const auto add = [&](const QString& c, double x, double y) {
        d.curPktnr = QString::number(++n);
        d.curPkode = c;
        d.curX = x;
        d.curY = y;
        d.curZ = undefReal;
        punkttype* after = d.pointTail;
        punkttype* p = newPoint(d, after);
        p->selected = true;
        ++d.selCount;
    };
    for (const NetworkLine& l : lines) {
        add(first, l.x1, l.y1);
        add(last, l.x2, l.y2);
    }
}

// The lines as a WKT MULTILINESTRING (for GEOS).
inline QString networkWkt(const std::vector<NetworkLine>& lines) {
    QStringList parts;
    for (const NetworkLine& l : lines)
        parts << QStringLiteral("(%1 %2,%3 %4)")
                     .arg(l.x1, 0, 'f', 3)
                     .arg(l.y1, 0, 'f', 3)
                     .arg(l.x2, 0, 'f', 3)
                     .arg(l.y2, 0, 'f', 3);
    return QStringLiteral("MULTILINESTRING(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace kvp::test
