#include "editor/procedures/polygonoperations.h"

#include "common/data/codes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/squarenet.h"
#include "platform/debuglog.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace kvp {

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

constexpr double clipperScale = 100000;
constexpr double miterLimit = 2;
constexpr double arcTolerance = 5000; // scaled units: 0.05 m

// One run of points up to a ring or line end, in map coordinates.
struct RawPath {
    std::vector<std::pair<double, double>> points;
    int object = 0; // paths of one object share the number
    int endDigit = 0;
};

// The paths of an operand and whether its last path ended as an area.
struct Operand {
    std::vector<RawPath> paths;
    bool closed = false;
    double sumX = 0, sumY = 0;
    long count = 0;
    QString firstBaseCode; // base code of the first point converted
};

bool endsPath(int digit, bool linesToo) {
    return digit == 6 || digit == 8 || (linesToo && digit == 9);
}

// Collects paths from the points the walk hands in; a new object begins after 8 or 9.
class PathCollector {
  public:
    explicit PathCollector(bool linesToo) : m_linesToo(linesToo) {}
    // Gives true when the point ended an object.
    bool add(const punkttype& p) {
        if (m_op.count == 0) m_op.firstBaseCode = PktnrBase(p.pkode);
        m_current.points.emplace_back(p.xp, p.yp);
        m_op.sumX += p.xp;
        m_op.sumY += p.yp;
        ++m_op.count;
        const int g = p.gkod;
        if (endsPath(g, m_linesToo)) {
            m_current.object = m_object;
            m_current.endDigit = g;
            m_op.paths.push_back(std::move(m_current));
            m_current = RawPath{};
            m_op.closed = g != 9;
            if (g == 8 || g == 9) {
                ++m_object;
                return true;
            }
        } else if (g == 8 || g == 9) {
            // A line end where only areas count: the run is dropped, the object ends.
            m_current = RawPath{};
            ++m_object;
            return true;
        }
        return false;
    }
    Operand take() { return std::move(m_op); }

  private:
    bool m_linesToo;
    Operand m_op;
    RawPath m_current;
    int m_object = 0;
};

IntPoint toClipper(double x, double y, double cx, double cy) {
    return IntPoint(ClipperLib::cInt(std::nearbyint((x - cx) * clipperScale)),
                    ClipperLib::cInt(std::nearbyint((y - cy) * clipperScale)));
}

Path convert(const RawPath& raw, double cx, double cy) {
    Path path;
    path.reserve(raw.points.size());
    for (const auto& [x, y] : raw.points)
        path.push_back(toClipper(x, y, cx, cy));
    return path;
}

// The closed paths of an operand with each object's rings oriented: outer rings positive,
// holes negative (the rings of one object taken even-odd), so that a non-zero fill joins
// overlapping objects and keeps each object's holes.
Paths orientedRings(const Operand& op, double cx, double cy) {
    Paths out;
    std::size_t i = 0;
    while (i < op.paths.size()) {
        std::size_t j = i;
        while (j < op.paths.size() && op.paths[j].object == op.paths[i].object)
            ++j;
        if (j - i == 1) {
            Path ring = convert(op.paths[i], cx, cy);
            if (!ClipperLib::Orientation(ring)) ClipperLib::ReversePath(ring);
            out.push_back(std::move(ring));
        } else {
            Paths rings;
            for (std::size_t k = i; k < j; ++k)
                rings.push_back(convert(op.paths[k], cx, cy));
            ClipperLib::Clipper c;
            c.AddPaths(rings, ClipperLib::ptSubject, true);
            Paths simple;
            c.Execute(ClipperLib::ctUnion, simple, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
            for (Path& p : simple)
                out.push_back(std::move(p));
        }
        i = j;
    }
    return out;
}

// The non-zero union of oriented rings, taken in spatially compact batches and the batches'
// unions joined pairwise: one sweep over thousands of parcels keeps every edge across the
// whole set active at once, the cascade keeps the sweeps narrow. The result is oriented as
// its input (outer rings positive).
Paths unionOf(Paths rings) {
    constexpr std::size_t batch = 32;
    if (rings.size() <= batch) {
        if (rings.size() <= 1) return rings;
        ClipperLib::Clipper c;
        c.AddPaths(rings, ClipperLib::ptSubject, true);
        Paths out;
        c.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        return out;
    }
    // Order by the position of the rings' first vertices along a Z curve, so that halves of
    // the order are compact pieces of the plane.
    ClipperLib::cInt minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const Path& r : rings)
        if (!r.empty()) {
            if (first) {
                minX = maxX = r.front().X;
                minY = maxY = r.front().Y;
                first = false;
            }
            minX = std::min(minX, r.front().X);
            maxX = std::max(maxX, r.front().X);
            minY = std::min(minY, r.front().Y);
            maxY = std::max(maxY, r.front().Y);
        }
    const double spanX = double(maxX - minX) + 1, spanY = double(maxY - minY) + 1;
    const auto zOrder = [&](const Path& r) {
        if (r.empty()) return uint64_t(0);
        const auto gx = uint32_t(double(r.front().X - minX) / spanX * 65535.0);
        const auto gy = uint32_t(double(r.front().Y - minY) / spanY * 65535.0);
        uint64_t z = 0;
        for (int b = 0; b < 16; ++b)
            z |= (uint64_t((gx >> b) & 1) << (2 * b)) | (uint64_t((gy >> b) & 1) << (2 * b + 1));
        return z;
    };
    std::vector<std::pair<uint64_t, std::size_t>> order;
    order.reserve(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i)
        order.emplace_back(zOrder(rings[i]), i);
    std::sort(order.begin(), order.end());
    std::vector<Paths> level;
    for (std::size_t i = 0; i < order.size(); i += batch) {
        Paths part;
        for (std::size_t k = i; k < std::min(order.size(), i + batch); ++k)
            part.push_back(std::move(rings[order[k].second]));
        level.push_back(unionOf(std::move(part)));
    }
    while (level.size() > 1) {
        std::vector<Paths> next;
        for (std::size_t i = 0; i < level.size(); i += 2) {
            if (i + 1 == level.size()) {
                next.push_back(std::move(level[i]));
                continue;
            }
            ClipperLib::Clipper c;
            c.AddPaths(level[i], ClipperLib::ptSubject, true);
            c.AddPaths(level[i + 1], ClipperLib::ptSubject, true);
            Paths out;
            c.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            next.push_back(std::move(out));
        }
        level = std::move(next);
    }
    return std::move(level.front());
}

Paths openPaths(const Operand& op, double cx, double cy) {
    Paths out;
    for (const RawPath& raw : op.paths)
        out.push_back(convert(raw, cx, cy));
    return out;
}

ClipperLib::ClipType clipType(int op) {
    switch (op) {
    case polygonIntersection: return ClipperLib::ctIntersection;
    case polygonXor: return ClipperLib::ctXor;
    case polygonUnion: return ClipperLib::ctUnion;
    default: return ClipperLib::ctDifference;
    }
}

// Runs the operation; closed tells whether the result is areas.
Paths execute(const Operand& subject, const Operand& clip, int op, double cx, double cy, bool& closed) {
    ClipperLib::Clipper c;
    closed = subject.closed;
    // Each operand is first united on its own (the same non-zero fill the operation uses).
    if (closed) c.AddPaths(unionOf(orientedRings(subject, cx, cy)), ClipperLib::ptSubject, true);
    else c.AddPaths(openPaths(subject, cx, cy), ClipperLib::ptSubject, false);
    c.AddPaths(unionOf(orientedRings(clip, cx, cy)), ClipperLib::ptClip, true);
    Paths result;
    if (closed) {
        c.Execute(clipType(op), result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    } else {
        ClipperLib::PolyTree tree;
        c.Execute(clipType(op), tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        platform::logWrite(QStringLiteral("polyTree "));
        platform::logWrite(QStringLiteral("polyTree.ChildCount ") + QString::number(tree.ChildCount()));
        ClipperLib::OpenPathsFromPolyTree(tree, result);
    }
    return result;
}

void appendResultPoint(DrawingState& d, const IntPoint& v, double cx, double cy, const QString& code, QChar digit) {
    d.curPktnr = d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
    d.curPkode = MakePktnr(code, digit, QLatin1Char('0'));
    d.curOprind = QStringLiteral("clp_") + getDefaultOrigin(d);
    d.curX = double(v.X) / clipperScale + cx;
    d.curY = double(v.Y) / clipperScale + cy;
    d.curZ = d.activeHeight;
    punkttype* after = d.pointTail;
    newPoint(d, after);
}

// Writes the paths as one area (rings closed by a repeat of their first vertex, or with
// ownEnd by their last vertex) or as lines. Gives the number of paths written.
int writeResult(DrawingState& d, const Paths& paths, bool closed, double cx, double cy, const QString& code,
                bool ownEnd = false) {
    std::vector<const Path*> kept;
    for (const Path& p : paths)
        if (p.size() >= 2) kept.push_back(&p);
    const std::size_t m = kept.size();
    for (std::size_t k = 0; k < m; ++k) {
        const Path& p = *kept[k];
        const QChar ringEnd = QLatin1Char(k + 1 < m ? '6' : '8');
        for (std::size_t i = 0; i < p.size(); ++i) {
            QChar digit = QLatin1Char('1');
            if (i + 1 == p.size()) {
                if (!closed) digit = QLatin1Char('9');
                else if (ownEnd) digit = ringEnd;
            }
            appendResultPoint(d, p[i], cx, cy, code, digit);
        }
        if (closed && !ownEnd) appendResultPoint(d, p.front(), cx, cy, code, ringEnd);
    }
    markBlocksOutdated(d);
    return int(m);
}

// The paths of the object that begins at `first`: the walk converts every live point and
// stops after the first one with digit 8 (or 9 when lines count).
Operand walkObject(punkttype* first, bool linesToo) {
    PathCollector collect(linesToo);
    for (punkttype* p = first; p; p = p->next) {
        if (p->slettet != 0) continue;
        if (collect.add(*p)) break;
    }
    return collect.take();
}

bool isObjectStart(const punkttype* previous) {
    return !previous || previous->gkod == 0 || previous->gkod == 8 || previous->gkod == 9;
}

} // namespace

int poly_opr_clipper(DrawingState& d, punkttype* first1, punkttype* first2, const QString& code, int op) {
    platform::logWrite(QStringLiteral(" >> poly_opr_clipper "));
    platform::logWrite(QStringLiteral("pko3 ") + code);
    const Operand subject = walkObject(first1, true);
    if (subject.paths.empty()) {
        dialogServices().ShowError(QStringLiteral("Der er ikke udpeget en flade/linje (1)"));
        return -1;
    }
    const double cx = subject.sumX / double(subject.count), cy = subject.sumY / double(subject.count);
    const Operand clip = walkObject(first2, false);
    if (clip.paths.empty()) {
        dialogServices().ShowError(QStringLiteral("Der er ikke udpeget en flade (2)"));
        return -1;
    }
    bool closed = true;
    const Paths result = execute(subject, clip, op, cx, cy, closed);
    const int written = writeResult(d, result, closed, cx, cy, code);
    platform::logWrite(QStringLiteral(" << poly_opr_clipper "));
    return written;
}

int polygonOperationer(DrawingState& d, const QString& code1, const QString& code2, const QString& newCode,
                       int op, bool useSel, bool keep, bool merge) {
    platform::logWrite(QStringLiteral(" >> polygonOperationer "));
    const QString c1 = code1.trimmed(), c2 = code2.trimmed();
    d.polyGroup1Code = c1;
    d.polyGroup2Code = c2;
    platform::logWrite(QStringLiteral("pko1x ") + c1);
    platform::logWrite(QStringLiteral("pko2x ") + c2);
    const auto inGroup1 = [&](const punkttype& p) {
        return p.slettet == 0 && (useSel ? p.selected : PktnrBase(p.pkode) == c1);
    };
    const auto inGroup2 = [&](const punkttype& p) { return p.slettet == 0 && PktnrBase(p.pkode) == c2; };

    int written = 0;
    if (!merge) {
        // The starts are taken before any result is added, so results never become operands.
        std::vector<punkttype*> starts1, starts2;
        const punkttype* previous = nullptr;
        for (punkttype* p = d.pointHead; p; p = p->next) {
            if (p->slettet != 0) continue;
            if (p->gkod == 1 && isObjectStart(previous)) {
                if (inGroup1(*p)) starts1.push_back(p);
                if (inGroup2(*p)) starts2.push_back(p);
            }
            previous = p;
        }
        d.curGrp = highestGroupNumber(d) + 1;
        for (punkttype* a : starts1) {
            const QString code = keep ? PktnrBase(a->pkode) : newCode;
            for (punkttype* b : starts2)
                written += std::max(0, poly_opr_clipper(d, a, b, code, op));
        }
    } else {
        PathCollector collect1(true), collect2(false);
        for (punkttype* p = d.pointHead; p; p = p->next) {
            if (inGroup1(*p)) collect1.add(*p);
            if (inGroup2(*p)) collect2.add(*p);
        }
        const Operand subject = collect1.take(), clip = collect2.take();
        if (subject.paths.empty()) {
            dialogServices().ShowError(QStringLiteral("Ingen polygoner"));
            d.curGrp = 0;
            return -1;
        }
        const double cx = subject.sumX / double(subject.count), cy = subject.sumY / double(subject.count);
        bool closed = true;
        const Paths result = execute(subject, clip, op, cx, cy, closed);
        d.curGrp = highestGroupNumber(d) + 1;
        written = writeResult(d, result, closed, cx, cy, keep ? (useSel ? subject.firstBaseCode : c1) : newCode);
    }
    d.curGrp = 0;
    platform::logWrite(QStringLiteral(" << polygonOperationer "));
    return written;
}

int bufferByCode(DrawingState& d, const QString& code, const QString& newCode, int endKind, bool lines,
                 double dist) {
    const QString base = code.trimmed();
    PathCollector collect(true);
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && PktnrBase(p->pkode) == base) collect.add(*p);
    Operand op = collect.take();
    if (op.paths.empty()) {
        dialogServices().ShowError(QStringLiteral("Ingen polygoner"));
        return -1;
    }
    const double cx = op.sumX / double(op.count), cy = op.sumY / double(op.count);
    ClipperLib::JoinType join = ClipperLib::jtRound;
    ClipperLib::EndType end = ClipperLib::etOpenRound;
    if (endKind == bufferSquare) {
        join = ClipperLib::jtSquare;
        end = ClipperLib::etOpenSquare;
    } else if (endKind == bufferMiter) {
        join = ClipperLib::jtMiter;
        end = ClipperLib::etOpenSquare;
    }
    ClipperLib::ClipperOffset offset(miterLimit);
    offset.ArcTolerance = arcTolerance;
    if (lines) {
        offset.AddPaths(openPaths(op, cx, cy), join, end);
    } else {
        // Every path counts as a ring here, lines too.
        offset.AddPaths(unionOf(orientedRings(op, cx, cy)), join, ClipperLib::etClosedPolygon);
    }
    Paths result;
    offset.Execute(result, dist * clipperScale);
    return writeResult(d, result, true, cx, cy, newCode, true);
}

} // namespace kvp
