/*
 * Adds figures to the drawing from terrain data and file descriptions: triangles cut from the open
 * grid, copies of coded points with new heights, and labelled outlines of bitmaps and grid files.
 * It also supplies a mesh reducer that works on plain vertex and face lists, apart from the
 * drawing. Commands that change the drawing themselves hold a DrawingChange, call aboutToChange
 * before adding and finish at the end, with the blocks marked outdated in between. The two
 * footprint functions do none of this, so their caller has to; gridfilPlacering2 does it for a
 * whole list. Internal x is the negated easting throughout, hence the minus signs.
 */
#include "editor/procedures/terraincommands.h"

#include "common/data/codes.h"
#include "common/data/undef.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/terrain_grid.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/meshsimplify.h"
#include "editor/procedures/viewtransform.h"
#include "platform/debuglog.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kvp {

namespace {

// A digit outside 0 to 9 becomes '0', so the code always gets a single digit character.
QChar digitChar(int32_t digit) { return QChar(QLatin1Char(char('0' + (digit >= 0 && digit <= 9 ? digit : 0)))); }

// The heights of the open grid at a node; undefReal where it has none.
double gridHeight(const DrawingState& d, double x, double y) {
    double z = 0;
    // getZAt takes y before x.
    return getZAt(d, y, x, z) == heightFound ? z : undefReal;
}

// The active code replaced for the figures of one command, and put back on every way out.
class ActiveCodeSwap {
  public:
    // m_kept has to copy the old code before the body overwrites it. Copying the swap is forbidden
    // because a second destructor would put the code back again at a later time.
    ActiveCodeSwap(DrawingState& d, const QString& code) : m_d(d), m_kept(d.activeCode) { d.activeCode = code; }
    ~ActiveCodeSwap() { m_d.activeCode = m_kept; }
    ActiveCodeSwap(const ActiveCodeSwap&) = delete;
    ActiveCodeSwap& operator=(const ActiveCodeSwap&) = delete;

  private:
    DrawingState& m_d;
    QString m_kept;
};

struct EdgeCrossing {
    double x, y, z, along; // along: distance from the segment's start
};

// Where the segment a-b crosses the edges of the selected triangles, strictly inside both,
// with the height along the edge (edges with a corner without height are passed by); nearest
// to a first, crossings within 1e-6 of the one before (a shared edge) counted once.
std::vector<EdgeCrossing> crossingsWithTriangles(const DrawingState& d, const punkttype& a, const punkttype& b) {
    std::vector<EdgeCrossing> found;
    const double sx = b.xp - a.xp, sy = b.yp - a.yp;
    if (std::hypot(sx, sy) < 1e-9) return found;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        // A triangle is three points in a row in the list, the last with digit 8. Only that
        // closing point's selection is tested; the other two corners are reached through prev.
        if (!p->selected || p->slettet != 0 || p->gkod != 8 || !p->prev || !p->prev->prev) continue;
        const std::array<const punkttype*, 3> c{p, p->prev, p->prev->prev};
        for (int k = 0; k < 3; ++k) {
            const punkttype& u = *c[std::size_t(k)];
            const punkttype& v = *c[std::size_t((k + 1) % 3)];
            if (IsUndef(u.zp) || IsUndef(v.zp)) continue;
            const double ex = v.xp - u.xp, ey = v.yp - u.yp;
            // Solves a + t * (b - a) = u + s * (v - u) with cross products; det near 0 means
            // parallel lines. For a (0, 0), b (10, 0), u (4, -1), v (4, 3): det = 40, t = 16 / 40
            // = 0.4, s = 10 / 40 = 0.25. With heights 10 and 14 at u and v the crossing is at (4,
            // 0), height 11, along 4.
            const double det = sx * ey - sy * ex;
            if (std::fabs(det) < 1e-12) continue;
            const double qx = u.xp - a.xp, qy = u.yp - a.yp;
            const double t = (qx * ey - qy * ex) / det; // along a-b
            const double s = (qx * sy - qy * sx) / det; // along u-v
            if (t <= 1e-9 || t >= 1 - 1e-9 || s <= 1e-9 || s >= 1 - 1e-9) continue;
            found.push_back({a.xp + t * sx, a.yp + t * sy, u.zp + s * (v.zp - u.zp), t * std::hypot(sx, sy)});
        }
    }
    // The sorting must come first, since the filter below compares only with the last crossing it
    // kept.
    std::sort(found.begin(), found.end(), [](const EdgeCrossing& l, const EdgeCrossing& r) { return l.along < r.along; });
    std::vector<EdgeCrossing> once;
    for (const EdgeCrossing& c : found)
        if (once.empty() || c.along - once.back().along > 1e-6) once.push_back(c);
    return once;
}

QString withoutFolder(const QString& name) {
    // Without a separator both searches give -1, so mid(0) returns the whole name.
    return name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
}

// A label of the footprints, the drawing's text defaults kept.
void addFootprintLabel(DrawingState& d, const QString& text, const QString& code, double x, double y, double size) {
    // newText takes its values from d.curText, so the label is put there for the call and the
    // whole record is restored after it. Fields not set here come from the user's defaults.
    const txt_type kept = d.curText;
    txt_type t = kept;
    t.pkode = MakePktnr(code, QLatin1Char('0'), QLatin1Char('0'));
    t.xp = x;
    t.yp = y;
    t.zp = undefReal;
    t.txt = text;
    // The limit of 1e9 keeps the rounded size within int32_t.
    t.size = int32_t(std::lround(std::min(size, 1e9)));
    t.rot = 180;
    t.just = 7;
    d.curText = t;
    newText(d);
    d.curText = kept;
}


} // namespace

int trianglesFromTerrainGrid(DrawingState& d, QPointF lower, QPointF upper, double cell) {
    // Written as !(cell > 0) so that a NaN is refused as well as zero and negative sizes.
    if (!d.terrainActive || !d.terrainGrid || !(cell > 0)) return 0;
    const TGrd& g = *d.terrainGrid;
    // A cell other than the grid's own still has to stay on the grid.
    const int columns = int(std::floor(g.width * double(g.cellsize) / cell + 1e-9));
    const int rows = int(std::floor(g.height * double(g.cellsize) / cell + 1e-9));
    // Rounded down, not towards zero: a corner just west or south of the grid is outside it.
    const auto column = [&](QPointF p) { return int(std::floor((-p.x() - g.originX) / cell)); };
    const auto row = [&](QPointF p) { return int(std::floor((p.y() - g.OriginY) / cell)); };
    // Columns grow as x falls, so upper gives the first column and lower the last. Corners given
    // the other way round leave the loops empty and the result is 0.
    const int i1 = column(upper), i2 = column(lower), j1 = row(lower), j2 = row(upper);
    platform::logWrite(QStringLiteral("%1 %2 %3 %4").arg(i1).arg(i2).arg(j1).arg(j2));
    for (int v : {i1, i2})
        if (v < 0 || v >= columns) return 0;
    for (int v : {j1, j2})
        if (v < 0 || v >= rows) return 0;
    // The inverse of column and row. Cells reach to i + 1 and j + 1, so the outermost nodes may
    // lie on the far edge of the grid, and a node without terrain keeps undefReal.
    const auto node = [&](int i, int j) {
        const double x = -(i * cell + g.originX), y = j * cell + g.OriginY;
        return FigurePoint{x, y, gridHeight(d, x, y)};
    };
    DrawingChange change(d, QStringLiteral("Udtræk trekanter fra DHM"));
    int made = 0;
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j) {
            change.aboutToChange();
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1), so together they
            // cover the cell without overlap.
            addClosedTriangle(d, {node(i, j), node(i + 1, j), node(i + 1, j + 1)});
            addClosedTriangle(d, {node(i, j), node(i, j + 1), node(i + 1, j + 1)});
            made += 2;
        }
    markBlocksOutdated(d);
    change.finish();
    return made;
}

int projectCodedPoints(DrawingState& d, const QString& code, const QString& newCode,
                       std::optional<double> idwRadius) {
    QString wanted = code;
    wanted.remove(QLatin1Char(' '));
    struct Source {
        const punkttype* p;
        double z;
    };
    // All sources and their heights are gathered before the first copy is added, so copies are
    // neither projected again nor used as neighbours, even when newCode equals code.
    std::vector<Source> sources;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || PktnrBase(p->pkode) != wanted) continue;
        if (p->gkod != 0 && p->gkod != 1 && p->gkod != 8 && p->gkod != 9) continue;
        double z = 0;
        const int status = idwRadius ? heightFromNeighbours(d, wanted, false, p->xp, p->yp, *idwRadius, z)
                                     : getZAt(d, p->yp, p->xp, z);
        // Where no height is found the copy keeps the point's own.
        sources.push_back({p, status == heightFound ? z : p->zp});
    }
    if (sources.empty()) return 0;
    // The crossings are found before any copy is appended: a copy must not end a segment.
    std::vector<std::vector<EdgeCrossing>> crossings(sources.size());
    if (!idwRadius)
        for (std::size_t k = 0; k < sources.size(); ++k)
            if (sources[k].p->gkod == 1 && sources[k].p->next)
                crossings[k] = crossingsWithTriangles(d, *sources[k].p, *sources[k].p->next);
    DrawingChange change(d, QStringLiteral("Projicér koter"));
    change.aboutToChange();
    // The copies are numbered on from the last point and from each other, past the crossings.
    QString number = d.pointTail->pktnr;
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const punkttype& s = *sources[k].p;
        number = nextPointNumber(d, number, false);
        addCodedPoint(d, digitChar(s.gkod), newCode, s.xp, s.yp, sources[k].z)->pktnr = number;
        // The crossings follow the copy of their segment's start, sorted by distance, so the new
        // line runs through them in order. They are not part of the returned count.
        for (const EdgeCrossing& c : crossings[k])
            addCodedPoint(d, QLatin1Char('1'), newCode, c.x, c.y, c.z)->pktnr = QStringLiteral("----------");
    }
    markBlocksOutdated(d);
    change.finish();
    return int(sources.size());
}

bool addBitmapFootprint(DrawingState& d, const QString& line, const QString& code) {
    const QStringList f = line.split(QLatin1Char(','));
    if (f.size() < 5) return false;
    std::array<double, 4> a{};
    for (std::size_t k = 0; k < 4; ++k) {
        bool ok = false;
        a[k] = f[qsizetype(k) + 1].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(a[k])) return false;
    }
    // For "tif/a.tif,100,200,300,400" the corners are (-200, 100), (-200, 300), (-400, 300) and
    // (-400, 100); the label "a.tif" stands at (-300, 200) with size 5 * 200 = 1000.
    const double z = d.activeHeight;
    {
        ActiveCodeSwap swap(d, code);
        addClosedQuadrangle(d, false,
                            {FigurePoint{-a[1], a[0], z}, FigurePoint{-a[1], a[2], z}, FigurePoint{-a[3], a[2], z},
                             FigurePoint{-a[3], a[0], z}});
    }
    addFootprintLabel(d, withoutFolder(f[0].trimmed()), code, -(a[1] + a[3]) / 2, (a[0] + a[2]) / 2,
                      5 * std::fabs(a[2] - a[0]));
    return true;
}


bool addGridFileFootprint(DrawingState& d, const QString& fileName, const RasterHeader& h) {
    if (!h.ok || h.columns <= 0 || h.rows <= 0 || !(h.cellSize > 0)) return false;
    // The header's x and y are the corner with the smallest values, and the outline grows from
    // there: x 1000 with 100 columns of 10 m runs from -1000 to -2000, with the label at -1500.
    const double x0 = -h.x, x1 = -h.x - h.columns * h.cellSize;
    const double y0 = h.y, y1 = h.y + h.rows * h.cellSize;
    const double z = d.activeHeight;
    addClosedQuadrangle(d, false,
                        {FigurePoint{x0, y0, z}, FigurePoint{x0, y1, z}, FigurePoint{x1, y1, z}, FigurePoint{x1, y0, z}});
    addFootprintLabel(d, withoutFolder(fileName), d.activeCode, -h.x - h.columns * h.cellSize / 2,
                      h.y + h.rows * h.cellSize / 2, 5000);
    return true;
}

MeshReducer quadricMeshReducer() {
    return [](std::vector<TriangleType>& faces, std::vector<XYZType>& vertices, int target, double aggressiveness,
              bool unitScale) {
        // The reducer works in float, which near 6,000,000 can only step by 0.5 m. Taking the mean
        // off first keeps the numbers small, and it is added back afterwards.
        double cx = 0, cy = 0, cz = 0;
        int withHeight = 0;
        for (const XYZType& v : vertices) {
            cx += v.x;
            cy += v.y;
            if (!IsUndef(v.z)) {
                cz += v.z;
                ++withHeight;
            }
        }
        if (!vertices.empty()) {
            cx /= double(vertices.size());
            cy /= double(vertices.size());
        }
        if (withHeight > 0) cz /= withHeight;
        TVertices v;
        v.reserve(vertices.size());
        // A vertex without height is placed at the mean of the known heights and comes back with a
        // real height; when none is known, all are treated as 0.
        for (const XYZType& p : vertices)
            v.push_back(TPoint3f{float(p.x - cx), float(p.y - cy), float((IsUndef(p.z) ? cz : p.z) - cz)});
        TFaces f;
        f.reserve(faces.size());
        for (const TriangleType& t : faces)
            f.push_back(TPoint3i{t.i, t.j, t.k});
        reduceMesh(f, v, target, aggressiveness, unitScale);
        // The reduction can change the number of vertices, so both lists are rebuilt together; the
        // new face indices fit only the new vertex list.
        vertices.clear();
        for (const TPoint3f& p : v)
            vertices.push_back(XYZType{p.X + cx, p.Y + cy, p.Z + cz});
        faces.clear();
        for (const TPoint3i& t : f)
            faces.push_back(TriangleType{t.X, t.Y, t.Z, 0});
    };
}

int gridfilPlacering2(DrawingState& d, const QString& listFile, const QString& code) {
    if (!QFileInfo::exists(listFile)) {
        dialogServices().ShowError(QStringLiteral("DHM parameterfil findes ikke."));
        // -1 means that the list file is missing, while 0 means that no line of it gave a
        // footprint.
        return -1;
    }
    const platform::ReadLinesResult list = platform::readTextFile(listFile);
    DrawingChange change(d);
    int made = 0;
    for (const QString& line : list.lines) {
        if (line.trimmed().isEmpty()) continue;
        change.aboutToChange();
        if (addBitmapFootprint(d, line, code)) ++made;
    }
    markBlocksOutdated(d);
    computeExtents(d, false);
    change.finish();
    return made;
}

} // namespace kvp
