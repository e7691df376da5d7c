#include "editor/procedures/areasfromlines.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/objectarea.h"
#include "editor/procedures/pointinpolygon.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvp {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double nodeTolerance2 = 0.001 * 0.001; // ends within 0.001 are one node
constexpr double duplicateTurn = 1e-4;           // turns this close are one line drawn twice
constexpr int maxPolygonEntries = 999;
constexpr int maxCandidates = 19; // segments at a node
constexpr double identifierReach = 10000;
constexpr double probeOffset = 1;
constexpr double minArea = 1e-6;
// The node index's grid: any cell at least the node tolerance wide puts an end's partners in
// its own or a neighbouring cell.
constexpr double gridCell = 0.01;

const QString squareMetres = QStringLiteral(" m") + QChar(0x00B2);

double dist2(double ax, double ay, double bx, double by) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

struct GridKey {
    int64_t i, j;
    bool operator==(const GridKey&) const = default;
};
struct GridKeyHash {
    std::size_t operator()(const GridKey& k) const {
        return std::size_t(uint64_t(k.i) * 0x9E3779B97F4A7C15ull ^ uint64_t(k.j) * 0xC2B2AE3D27D4EB4Full);
    }
};
GridKey gridKey(double x, double y) {
    return GridKey{int64_t(std::floor(x / gridCell)), int64_t(std::floor(y / gridCell))};
}

// How a walk ended.
enum class Walk { closed, outside, failed };

// The reports of a failed walk, by mode (1: from an identifier, 2: from a segment).
class WalkReport {
  public:
    WalkReport(int mode, QString identifier) : m_mode(mode), m_identifier(std::move(identifier)) {}

    void tooManyVertices() const {
        report(m_mode == 1 ? QStringLiteral(" For mange punkter i polygon - Idnr: ") + m_identifier
                           : QStringLiteral(" For mange punkter i polygon"),
               true);
    }
    void tooManyConnections(bool atFirstPoint) const {
        if (m_mode == 1)
            report((atFirstPoint ? QStringLiteral(" For mange forbindelser fra punkt - Idnr: ")
                                 : QStringLiteral(" For mange forbindelser fra punkt - Idnr.: ")) +
                       m_identifier,
                   true);
        else
            report(atFirstPoint ? QStringLiteral(" For mange forbindelser fra punkt.")
                                : QStringLiteral(" For mange forbindelser fra punkt"),
                   true);
    }
    void noEnd(int reachingSegment) const {
        report(QStringLiteral(" Linie u/ ende-pkt, Idnr: ") +
                   (m_mode == 1 ? m_identifier : QString::number(reachingSegment)),
               false);
    }
    void duplicate() const {
        report(m_mode == 1 ? QStringLiteral(" Linie dobbeltreg., Idnr: ") + m_identifier
                           : QStringLiteral(" Linie dobbeltreg."),
               true);
    }
    void notInside() const {
        if (m_mode == 1) report(QStringLiteral(" Idnr. ligger ikke i polygon: ") + m_identifier, true);
    }

  private:
    // Every report goes to the result log; mode 1 shows each, mode 2 those marked.
    void report(const QString& text, bool shownInMode2) const {
        dialogServices().writeResultLine(text, 0);
        if (m_mode == 1 || shownInMode2) dialogServices().ShowError(text);
    }
    int m_mode;
    QString m_identifier;
};

// Mode 1's start: the segment whose crossing with the horizontal through (x, y) lies nearest
// (of equal distances the later); 0 when none crosses within reach.
int identifierStartSegment(const SegmentNetwork& net, double x, double y) {
    int start = 0;
    double best = identifierReach;
    for (int k = 1; k <= net.segmentCount(); ++k) {
        const double ya = net.y(2 * k), yb = net.y(2 * k + 1);
        if (!((ya > y && yb < y) || (ya < y && yb > y))) continue;
        const std::array<double, 4> X{x, x + 1, net.x(2 * k), net.x(2 * k + 1)}, Y{y, y, ya, yb};
        double cx = 0, cy = 0;
        int flag = 0;
        LineIntersection(X, Y, cx, cy, flag);
        if (flag != 0) continue;
        const double distance = std::fabs(x - cx);
        if (distance <= best) {
            best = distance;
            start = k;
        }
    }
    return start;
}

// The walk of buildPolygonFromSegments; faceLeft tells on which side of its segments the
// walk kept the face (true: the counter-clockwise side).
Walk walkFace(DrawingState& d, const SegmentNetwork& net, int index, int mode, double x, double y,
              double& area, int& count, bool& faceLeft) {
    const QString identifier =
        mode == 1 && index >= 1 && std::size_t(index) < d.idTexts.size() && d.idTexts[std::size_t(index)]
            ? d.idTexts[std::size_t(index)]->txt
            : QString();
    const WalkReport report(mode, identifier);
    clearPolygon(d);
    count = 0;
    area = 0;
    faceLeft = true;

    int start = 0;
    if (mode == 1) {
        start = identifierStartSegment(net, x, y);
        if (start == 0) {
            report.notInside();
            return Walk::failed;
        }
    } else {
        if (index < 1 || index > net.segmentCount()) return Walk::failed;
        start = index;
    }

    const int a = 2 * start, b = a + 1;
    const double xa = net.x(a), ya = net.y(a), xb = net.x(b), yb = net.y(b);
    faceLeft = (xb - xa) * (y - ya) - (yb - ya) * (x - xa) >= 0;
    const QChar digit = QLatin1Char('1');
    appendPolygonVertex(d, xa, ya, digit, 0, net.cell(a));
    appendPolygonVertex(d, xb, yb, digit, start, net.cell(b));

    int at = b; // the end the walk stands at
    struct Candidate {
        int end; // the end offered
        double turn;
    };
    std::array<Candidate, maxCandidates> candidates{};
    for (;;) {
        const std::size_t last = d.polyX.size() - 1;
        const double lx = d.polyX[last], ly = d.polyY[last];
        const double back = Direction(d.polyX[last - 1] - lx, d.polyY[last - 1] - ly);

        // Each segment with an end at this node offers its other end (its second point when
        // its first lies here). The ends come in rising order, a segment's first before its
        // second, so one segment offers once and the candidates run in segment order.
        int n = 0;
        int lastSegment = 0;
        for (const int* e = net.nearBegin(at); e != net.nearEnd(at); ++e) {
            const int segment = *e / 2;
            if (segment == lastSegment) continue;
            lastSegment = segment;
            const bool atFirstPoint = *e % 2 == 0;
            if (n == maxCandidates) {
                report.tooManyConnections(atFirstPoint);
                return Walk::failed;
            }
            const int offered = atFirstPoint ? *e + 1 : *e - 1;
            const double dir = Direction(net.x(offered) - lx, net.y(offered) - ly);
            double turn = faceLeft ? back - dir : dir - back;
            if (faceLeft ? back <= dir : back >= dir) turn += twoPi;
            candidates[std::size_t(n++)] = Candidate{offered, turn};
        }
        if (n == 0) {
            report.noEnd(d.polySeg.back());
            return Walk::failed;
        }
        int best = 0;
        for (int i = 1; i < n; ++i)
            if (candidates[std::size_t(i)].turn <= candidates[std::size_t(best)].turn) best = i;
        const Candidate next = candidates[std::size_t(best)];
        // A line drawn twice: the winner turns back onto the line it came along, or another
        // segment leaves the node in the winner's direction.
        bool twice = next.turn < duplicateTurn;
        for (int i = 0; i < n && !twice; ++i)
            twice = i != best && std::fabs(candidates[std::size_t(i)].turn - next.turn) < duplicateTurn;
        if (twice) {
            report.duplicate();
            return Walk::failed;
        }

        // Home when the walk would go on along the start segment as it began: the last entry,
        // at vertex 0, closes the polygon. (Coming back to vertex 0 alone is not enough: a
        // dangling line or a second face may meet the boundary there.)
        if (next.end == b) {
            count = int(d.polyX.size());
            const double sum = polygonAreaSum(d, count);
            const bool inside = mode == 1 ? pointInPolygon(d, count, x, y) && std::fabs(sum) > minArea
                                          : (faceLeft ? sum > minArea : sum < -minArea);
            if (!inside) {
                report.notInside();
                return Walk::outside;
            }
            area = std::fabs(sum);
            return Walk::closed;
        }
        if (int(d.polyX.size()) >= maxPolygonEntries) {
            report.tooManyVertices();
            return Walk::failed;
        }
        appendPolygonVertex(d, net.x(next.end), net.y(next.end), digit, next.end / 2, net.cell(next.end));
        at = next.end;
    }
}

// The segments of the selection into segTable; false (reported) when there are too many.
bool collectSegments(DrawingState& d) {
    DialogServices& dlg = dialogServices();
    d.segTable.assign(1, nullptr);
    bool warned = false;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->orto || p->slettet != 0) continue;
        if (p->gkod != 1 && p->gkod != 2 && p->gkod != 3) continue;
        if (p->gkod != 1 && !warned) {
            dlg.ShowError(QStringLiteral("Der er spline/cirkelbuer i data !"));
            warned = true;
        }
        const punkttype* q = p->next;
        if (!q || dist2(p->xp, p->yp, q->xp, q->yp) <= nodeTolerance2) continue;
        if (int(d.segTable.size()) > segTableCapacity) {
            dlg.ShowError(QStringLiteral("Der er for mange linier i data ! > ") +
                          QString::number(segTableCapacity + 1));
            d.segTable.assign(1, nullptr);
            return false;
        }
        d.segTable.push_back(p);
    }
    d.segUsed.assign(d.segTable.size(), false);
    return true;
}

// The selected texts into idTexts; false (reported) when there are too many.
bool collectIdentifiers(DrawingState& d) {
    d.idTexts.assign(1, nullptr);
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (!t->selected || t->slettet != 0) continue;
        if (int(d.idTexts.size()) > idTextCapacity) {
            dialogServices().ShowError(QStringLiteral("Der er for mange areal-id (tekster) i data !"));
            d.idTexts.assign(1, nullptr);
            return false;
        }
        d.idTexts.push_back(t);
    }
    return true;
}

// The traced polygon (count entries, the last repeating the first) as a new area of
// activeCode, numbered on from the drawing's last point.
void addPolygonAsArea(DrawingState& d, int count) {
    freePointBuffer(d);
    for (int i = 0; i + 1 < count; ++i)
        makeTempPoint(d, QString(), d.polyX[std::size_t(i)], d.polyY[std::size_t(i)], d.activeHeight);
    addAuxAsObject(d, 2, 1);
    freePointBuffer(d);
}

void addCentroid(DrawingState& d, int count, const QString& baseCode, double probeX, double probeY) {
    double x = probeX, y = probeY;
    double cx = 0, cy = 0;
    if (polygonCentroid(d, count, cx, cy) && pointInPolygon(d, count, cx, cy)) {
        x = cx;
        y = cy;
    }
    d.curPkode = MakePktnr(baseCode, QLatin1Char('0'), QLatin1Char('0'));
    d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    d.curOprind = getDefaultOrigin(d);
    d.curX = x;
    d.curY = y;
    d.curZ = d.activeHeight;
    punkttype* after = d.pointTail;
    newPoint(d, after);
}

// Marks the sides of the segments that the last walk (in the polygon arrays) went along:
// bit 1 the counter-clockwise side of a segment's A→B, bit 2 the other.
void markWalkedSides(const DrawingState& d, const SegmentNetwork& net, bool faceLeft,
                     std::vector<uint8_t>& sides) {
    for (std::size_t i = 1; i < d.polySeg.size(); ++i) {
        const int segment = d.polySeg[i];
        if (segment < 1 || segment > net.segmentCount()) continue;
        const bool forward =
            dist2(d.polyX[i - 1], d.polyY[i - 1], net.x(2 * segment), net.y(2 * segment)) <= nodeTolerance2;
        sides[std::size_t(segment)] |= forward == faceLeft ? 1 : 2;
    }
}

QString identifierAreaText(double area) {
    return FormatReal9(area).trimmed() + squareMetres;
}

// With identifiers: one area and one area text per identifier that lies in a face.
bool buildIdentifiedAreas(DrawingState& d, const SegmentNetwork& net) {
    DialogServices& dlg = dialogServices();
    dlg.writeResultLine(PadRight(QStringLiteral("Id"), 20) + PadRight(QStringLiteral("Areal"), 20), 0);
    const int n = int(d.idTexts.size()) - 1;
    int found = 0;
    const txt_type savedText = d.curText;
    for (int k = 1; k <= n; ++k) {
        const txt_type& id = *d.idTexts[std::size_t(k)];
        double area = 0;
        int count = 0;
        if (!buildPolygonFromSegments(d, net, k, 1, id.xp, id.yp, area, count)) continue;
        ++found;
        addPolygonAsArea(d, count);
        const QString label = identifierAreaText(area);
        txt_type t;
        t.txt = label;
        t.pkode = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
        t.xp = id.xp;
        t.yp = id.yp - 0.011 * id.size;
        t.zp = undefReal;
        t.size = id.size;
        t.rot = id.rot;
        t.just = id.just;
        d.curText = t;
        newText(d);
        dlg.writeResultLine(PadRight(id.txt, 20) + PadRight(label, 20), 0);
    }
    d.curText = savedText;
    commandServices().showMessage(QString::number(found) + QStringLiteral(" af ") + QString::number(n) +
                                  QStringLiteral(" arealer beregnet"));
    return found > 0;
}

// Without identifiers: every face once. A segment bounds a face on each side; each side is
// walked once (a walk marks every side it went along, whether it closed a face, went round
// the outside or failed, so a face is neither built nor reported twice).
bool buildAllFaces(DrawingState& d, const SegmentNetwork& net, const std::optional<QString>& centroidCode) {
    std::vector<uint8_t> sides(std::size_t(net.segmentCount()) + 1, 0);
    int built = 0;
    for (int k = 1; k <= net.segmentCount(); ++k) {
        const double xa = net.x(2 * k), ya = net.y(2 * k), xb = net.x(2 * k + 1), yb = net.y(2 * k + 1);
        for (const int side : {1, 2}) {
            if (sides[std::size_t(k)] & side) continue;
            double px = 0, py = 0;
            PerpendicularPoint(px, py, xa, ya, xb, yb, Dist2D(xa, ya, xb, yb) / 2,
                               side == 1 ? probeOffset : -probeOffset);
            double area = 0;
            int count = 0;
            bool faceLeft = true;
            const Walk walk = walkFace(d, net, k, 2, px, py, area, count, faceLeft);
            markWalkedSides(d, net, faceLeft, sides);
            if (walk != Walk::closed) continue;

            addPolygonAsArea(d, count);
            for (int i = 1; i < count; ++i)
                d.segUsed[std::size_t(d.polySeg[std::size_t(i)])] = true;
            if (centroidCode) addCentroid(d, count, *centroidCode, px, py);
            if (++built % 100 == 0) {
                shellServices().wr_status(QString::number(built) + QStringLiteral(" Arealer behandlet..."));
                commandServices().processMessages();
                if (shellServices().abortRequested()) return true;
            }
        }
    }
    return built > 0;
}

} // namespace

SegmentNetwork::SegmentNetwork(const DrawingState& d) {
    m_count = std::max(0, int(d.segTable.size()) - 1);
    const std::size_t ends = 2 * (std::size_t(m_count) + 1);
    m_x.assign(ends, 0);
    m_y.assign(ends, 0);
    m_cell.assign(ends, 0);
    for (int k = 1; k <= m_count; ++k) {
        const punkttype* p = d.segTable[std::size_t(k)];
        const punkttype* q = p ? p->next : nullptr;
        if (!q) continue;
        const auto a = std::size_t(2 * k), b = a + 1;
        m_x[a] = p->xp, m_y[a] = p->yp, m_cell[a] = p->bloknr;
        m_x[b] = q->xp, m_y[b] = q->yp, m_cell[b] = q->bloknr;
    }

    std::unordered_map<GridKey, std::vector<int>, GridKeyHash> grid;
    grid.reserve(ends);
    for (int e = 2; e < int(ends); ++e)
        grid[gridKey(m_x[std::size_t(e)], m_y[std::size_t(e)])].push_back(e);

    m_nearStart.assign(ends + 1, 0);
    m_near.reserve(ends * 2);
    std::vector<int> found;
    for (int e = 0; e < int(ends); ++e) {
        m_nearStart[std::size_t(e)] = int(m_near.size());
        if (e < 2) continue;
        const double ex = m_x[std::size_t(e)], ey = m_y[std::size_t(e)];
        const GridKey key = gridKey(ex, ey);
        found.clear();
        for (int64_t di = -1; di <= 1; ++di)
            for (int64_t dj = -1; dj <= 1; ++dj) {
                const auto it = grid.find(GridKey{key.i + di, key.j + dj});
                if (it == grid.end()) continue;
                for (const int f : it->second)
                    if (dist2(ex, ey, m_x[std::size_t(f)], m_y[std::size_t(f)]) <= nodeTolerance2)
                        found.push_back(f);
            }
        std::sort(found.begin(), found.end());
        m_near.insert(m_near.end(), found.begin(), found.end());
    }
    m_nearStart[ends] = int(m_near.size());
}

bool buildPolygonFromSegments(DrawingState& d, const SegmentNetwork& network, int index, int mode, double x,
                              double y, double& area, int& count) {
    bool faceLeft = true;
    return walkFace(d, network, index, mode, x, y, area, count, faceLeft) == Walk::closed;
}

bool buildPolygonFromSegments(DrawingState& d, int index, int mode, double x, double y, double& area,
                              int& count) {
    const SegmentNetwork network(d);
    return buildPolygonFromSegments(d, network, index, mode, x, y, area, count);
}

void buildAreasFromLines(DrawingState& d, bool withIdentifiers) {
    DialogServices& dlg = dialogServices();
    if (withIdentifiers)
        commandServices().info_win(QStringLiteral(" 1. Tekster skal benyttes som ID i flade.\r\n"
                                                  " 2. ID og linier skal være valgte.\r\n"
                                                  " 3. Nye arealer får aktuel kode."));
    if (d.selCount <= 0) {
        dlg.ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    dlg.writeResultHeading(d.commandName);

    // Centroids belong to the faces built without identifiers; only that command asks.
    std::optional<QString> centroidCode;
    if (!withIdentifiers &&
        dlg.accept_2(QString(), QString(), QStringLiteral(" Opret centroider i polygoner J/N ?"))) {
        const std::optional<QString> code =
            dlg.InputText(QStringLiteral(" "), QStringLiteral("Kode for centroide-punkter"));
        centroidCode = code ? code->trimmed() : QString();
    }

    if (!collectSegments(d)) return;
    if (withIdentifiers && !collectIdentifiers(d)) return;

    const SegmentNetwork network(d);
    const bool created =
        withIdentifiers ? buildIdentifiedAreas(d, network) : buildAllFaces(d, network, centroidCode);
    if (created) d.drawingChanged = true;
}

} // namespace kvp
