#include "editor/procedures/areasplit.h"

#include "common/data/codes.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/objectarea.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace kvp {

namespace {

const QString noFirstCrossing = QStringLiteral("1. skæringspunkt med polygon ikke fundet");
const QString noSecondCrossing = QStringLiteral("2. skæringspunkt med polygon ikke fundet");
const QString sameSide = QStringLiteral("Løsning ikke fundet (2)");
const QString noConvergence = QStringLiteral("Løsning ikke fundet (3)");

constexpr double areaTolerance = 0.01; // m²

// Where the line (x1, y1)-(x2, y2) crosses side j (entries j − 1 to j): within the side's
// box widened by the suite tolerance, so that a crossing computed onto an axis-parallel side
// is not lost to rounding.
bool crossSide(const DrawingState& d, int j, double x1, double y1, double x2, double y2, double& ox, double& oy) {
    const auto a = std::size_t(j - 1), b = std::size_t(j);
    const std::array<double, 4> X{x1, x2, d.polyX[a], d.polyX[b]};
    const std::array<double, 4> Y{y1, y2, d.polyY[a], d.polyY[b]};
    double cx = 0, cy = 0;
    int flag = 0;
    LineIntersection(X, Y, cx, cy, flag);
    if (flag != 0) return false;
    if (!PointInBoxTol(cx, cy, d.polyX[a], d.polyY[a], d.polyX[b], d.polyY[b])) return false;
    ox = cx;
    oy = cy;
    return true;
}

void reversePolygon(DrawingState& d, int n) {
    for (int i = 0; i < n / 2; ++i) {
        const auto a = std::size_t(i), b = std::size_t(n - 1 - i);
        std::swap(d.polyX[a], d.polyX[b]);
        std::swap(d.polyY[a], d.polyY[b]);
        if (b < d.polyDigit.size()) std::swap(d.polyDigit[a], d.polyDigit[b]);
        if (b < d.polySeg.size()) std::swap(d.polySeg[a], d.polySeg[b]);
        if (b < d.polyCell.size()) std::swap(d.polyCell[a], d.polyCell[b]);
    }
}

void addDividingLine(DrawingState& d, const ParallelCut& cut) {
    d.curOprind = getDefaultOrigin(d);
    d.curZ = d.activeHeight;
    const std::array<std::pair<double, double>, 2> ends{{{cut.x1, cut.y1}, {cut.x2, cut.y2}}};
    const std::array<QChar, 2> digits{QLatin1Char('1'), QLatin1Char('9')};
    for (std::size_t i = 0; i < 2; ++i) {
        d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
        d.curPkode = MakePktnr(d.activeCode, digits[i], QLatin1Char('0'));
        d.curX = ends[i].first;
        d.curY = ends[i].second;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
}

const QString& messageOf(int status) {
    return status == 1 ? noFirstCrossing : status == 2 ? noSecondCrossing : sameSide;
}

} // namespace

ParallelCut parallelCutLine(const DrawingState& d, int n, int k, double distance) {
    ParallelCut cut;
    const auto b1 = std::size_t(k - 1), b2 = std::size_t(k + 1 == n ? 0 : k);
    const double bx1 = d.polyX[b1], by1 = d.polyY[b1], bx2 = d.polyX[b2], by2 = d.polyY[b2];
    const double length = Dist2D(bx1, by1, bx2, by2);
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    PerpendicularPoint(px1, py1, bx1, by1, bx2, by2, 0, distance);
    PerpendicularPoint(px2, py2, bx1, by1, bx2, by2, length, distance);

    const auto first = [&](std::initializer_list<std::pair<int, int>> ranges, int step, int& side, double& x,
                           double& y) {
        for (const auto& [from, to] : ranges)
            for (int j = from; step > 0 ? j <= to : j >= to; j += step)
                if (crossSide(d, j, px1, py1, px2, py2, x, y)) {
                    side = j;
                    return true;
                }
        return false;
    };
    if (!first({{k + 1, n - 1}, {1, k - 1}}, 1, cut.e1, cut.x1, cut.y1)) {
        cut.status = 1;
        return cut;
    }
    if (!first({{k - 1, 1}, {n - 1, k}}, -1, cut.e2, cut.x2, cut.y2)) {
        cut.status = 2;
        return cut;
    }
    if (cut.e1 == cut.e2) cut.status = 3;
    return cut;
}

double cutOffArea(const DrawingState& d, int n, const ParallelCut& cut) {
    // I2, the vertices from the end of side e2 forward (over the base side, wrapping past the
    // closing entry) to the start of side e1, I1, and back to I2.
    const int m = n - 1; // distinct vertices 0..m − 1
    std::vector<double> x{cut.x2}, y{cut.y2};
    const int stop = (cut.e1 - 1) % m;
    for (int v = cut.e2 % m, guard = 0; guard <= m; v = (v + 1) % m, ++guard) {
        x.push_back(d.polyX[std::size_t(v)]);
        y.push_back(d.polyY[std::size_t(v)]);
        if (v == stop) break;
    }
    x.push_back(cut.x1);
    y.push_back(cut.y1);
    x.push_back(cut.x2);
    y.push_back(cut.y2);
    return std::fabs(signedAreaSum(x, y));
}

bool splitAreaParallel(DrawingState& d, int n, int k) {
    DialogServices& dialogs = dialogServices();
    n = std::min<int>(n, int(std::min(d.polyX.size(), d.polyY.size())));
    if (n < 4 || k < 0 || k >= n) return false;
    if (k == 0) k = n - 1; // the first point ends the closing side
    if (polygonAreaSum(d, n) < 0) {
        reversePolygon(d, n);
        k = n - k;
    }
    const auto b1 = std::size_t(k - 1), b2 = std::size_t(k + 1 == n ? 0 : k);
    const double baseLength = Dist2D(d.polyX[b1], d.polyY[b1], d.polyX[b2], d.polyY[b2]);
    if (!(baseLength > 0)) return false;

    const int mode = commandServices().chooseItem(
        {QStringLiteral("Kendt areal"), QStringLiteral("Kendt parallelafstand")}, 0);
    if (mode >= 0) d.splitByArea = mode == 0;

    if (!d.splitByArea) {
        const std::optional<double> distance = inputReal(QStringLiteral(" Ønsket parallel-afstand : "), 10, 9, 3);
        if (!distance) return false;
        const ParallelCut cut = parallelCutLine(d, n, k, *distance);
        if (cut.status != 0) {
            dialogs.ShowError(messageOf(cut.status));
            return false;
        }
        addDividingLine(d, cut);
        return true;
    }

    const std::optional<double> area = inputReal(QStringLiteral(" Ønsket areal : "), 10, 9, 3);
    if (!area) return false;
    // Each pass moves the line by a tenth of the depth the missing area would take along the
    // current line; a bound ends a search that does not settle.
    // The first depth is a tenth of that of a rectangle on the base side; on a short base side
    // of a long area that lies beyond the area, so it is halved until the line crosses it.
    double distance = *area / baseLength * 0.1;
    for (int halving = 0; halving < 60 && parallelCutLine(d, n, k, distance).status == 1; ++halving)
        distance /= 2;
    for (int pass = 0; pass < splitAreaMaxPasses; ++pass) {
        const ParallelCut cut = parallelCutLine(d, n, k, distance);
        if (cut.status != 0) {
            dialogs.ShowError(messageOf(cut.status));
            return false;
        }
        const double cutArea = cutOffArea(d, n, cut);
        if (std::fabs(cutArea - *area) < areaTolerance) {
            addDividingLine(d, cut);
            return true;
        }
        const double width = Dist2D(cut.x1, cut.y1, cut.x2, cut.y2);
        if (!(width > 0)) break;
        distance += (*area - cutArea) / width * 0.1;
    }
    dialogs.ShowError(noConvergence);
    return false;
}

} // namespace kvp
