/*
 * Changes terrain heights and the marks laid over them, cell by cell. Edits at a point, under a
 * polygon or along a line end in setTerrainZ, which finds the cells with brushCells and hands each
 * to applyCell; cloning calls applyCell directly, and merging writes the heights itself. The marks
 * are shared state: the edit colour also records that a cell was changed in the current round.
 * resetDHM ends a round by copying the heights to the backup, undoDHM by restoring marked cells
 * from it. TerrainLayers::init must have run for the same grid first, since marks are indexed
 * unchecked.
 */
#include "viewer3d/core/terrainedit.h"

#include "common/data/numformat.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/terrainmodel.h"

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

namespace {

// Round as the viewer rounds: halves to the even neighbour.
int roundEven(double v) {
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(v));
}

} // namespace

void TerrainLayers::init(const TGrd& grid) {
    rows = grid.height;
    columns = grid.width;
    const std::size_t n = std::size_t(rows + 1) * std::size_t(columns + 1);
    // The vectors have one row and one column more than the data, and at() uses columns + 1 as its
    // stride, so a new size needs a new init.
    editMarks.assign(n, noMark);
    // Starts from the no-data value, so a position for which the grid holds no height still has a
    // defined backup.
    backup.assign(n, grid.null);
    for (int r = 0; r <= rows && r < int(grid.pts.size()); ++r)
        for (int c = 0; c <= columns && c < int(grid.pts[std::size_t(r)].size()); ++c)
            backup[at(r, c)] = grid.pts[std::size_t(r)][std::size_t(c)];
    shade.clear();
}

void TerrainLayers::clearShade() {
    shade.assign(std::size_t(rows + 1) * std::size_t(columns + 1), 0);
}

// The grid and the layers are held by reference and must outlive the editor. A scale of 0 becomes
// 1 because setTerrainZ and cloneDHM divide by it.
TerrainEditor::TerrainEditor(TGrd& grid, TerrainLayers& layers, const QString& axisOrder, float objectHeightScale)
    : terrainChanged(m_ownChanged), m_grid(grid), m_layers(layers), m_axisOrder(axisOrder),
      m_objectHeightScale(objectHeightScale != 0 ? objectHeightScale : 1) {}

TerrainEditor::TerrainEditor(TerrainModel& model, TerrainLayers& layers, const QString& axisOrder,
                             float objectHeightScale)
    : terrainChanged(model.terrainChanged), m_grid(model.grid()), m_layers(layers), m_axisOrder(axisOrder),
      m_objectHeightScale(objectHeightScale != 0 ? objectHeightScale : 1) {}

CellPos TerrainEditor::centreCell(float ix, float iz) const {
    // The cell the terrain lookups and the scene frame name for that position.
    const GridCell cell = CellAt(m_grid, ix, iz);
    return {cell.row, cell.column};
}

// Walks the brush in half-cell steps: g and h count half cells, are turned by the angle and then
// rounded to a cell. Whole-cell steps would leave gaps in a turned brush.
std::vector<CellPos> TerrainEditor::brushCells(CellPos centre, float angle, int isize, bool circle) const {
    std::vector<CellPos> cells;
    if (isize < 1) return cells;
    // An odd size lies evenly about the centre, an even one reaches one cell further on the
    // positive side. Size 3 runs from -2 to 2, offsets -1 to 1; size 4 runs from -2 to 4, offsets
    // -1 to 2.
    const int e = -2 * ((isize - 1) / 2);
    const int last = e + 2 * isize - 2;
    const double ca = std::cos(double(angle)), sa = std::sin(double(angle));
    // Integer division: sizes 4 and 5 both give radius 2, and size 1 gives 0, which keeps the
    // centre cell alone.
    const double radius = isize / 2;
    for (int g = e; g <= last; ++g)
        for (int h = e; h <= last; ++h) {
            const CellPos cell{roundEven(ca * g / 2.0 - sa * h / 2.0 + centre.row),
                               roundEven(ca * h / 2.0 + sa * g / 2.0 + centre.column)};
            if (circle && std::hypot(double(cell.row - centre.row), double(cell.column - centre.column)) > radius)
                continue;
            if (cell.row < 0 || cell.row >= m_grid.height || cell.column < 0 || cell.column >= m_grid.width) continue;
            // The half-cell sampling meets most cells more than once; an operator that adds
            // must still act on each cell once.
            if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
        }
    return cells;
}

// The lower bound has a slack of 0.01 so that cells at the minimum pass; the upper one is strict.
// applyCell widens this range as it writes, so the answer for a height can change during a round.
bool TerrainEditor::editable(float v) const {
    return !m_grid.IsNoData(v) && m_grid.minz - 0.01f < v && v < m_grid.maxz;
}

// Painting leaves no edit mark, so a painted cell still counts as untouched for applyCell and is
// skipped by undoDHM.
void TerrainEditor::markCell(CellPos cell) {
    int& m = m_layers.mark(cell.row, cell.column);
    if (paintMode)
        m = eraseMode ? noMark : paintColour;
    else
        m = editMarkColour;
}

void TerrainEditor::applyCell(CellPos cell, float a, BrushAction action, bool markPoint, EditVolumes& volumes) {
    float& v = m_grid.pts[std::size_t(cell.row)][std::size_t(cell.column)];
    if (!editable(v)) return;
    // Must be read before markCell runs below. Brush positions overlap, so Add, Subtract and
    // Difference act only on a cell without the edit mark: adding 2 to height 10 gives 12, and the
    // next pass leaves 12. The guard works only when the edits are made with markPoint set and
    // outside paint mode.
    const bool firstTime = m_layers.mark(cell.row, cell.column) != editMarkColour;
    float nv = v;
    switch (action) {
    case BrushAction::Add:
        if (firstTime) nv = v + a;
        break;
    case BrushAction::Lower:
        if (a < v) nv = a;
        break;
    case BrushAction::Raise:
        if (a > v) nv = a;
        break;
    case BrushAction::Difference:
        if (firstTime) nv = a - v;
        break;
    case BrushAction::Subtract:
        if (firstTime) nv = v - a;
        break;
    default:
        nv = a;
        break;
    }
    // Volumes count the first change of a cell only; a later Set, Lower or Raise in the same round
    // alters the height but not the totals. With cell size 2 and scale 1, going from 10 to 7 adds
    // 3 * 4 = 12 to plus.
    if (firstTime) {
        const double oldH = double(v) * m_objectHeightScale, newH = double(nv) * m_objectHeightScale;
        const double cellArea = double(m_grid.cellsize) * m_grid.cellsize;
        if (oldH > newH)
            volumes.plus += (oldH - newH) * cellArea;
        else
            volumes.minus += (newH - oldH) * cellArea;
    }
    v = nv;
    // Keeps the new height inside the range that editable tests; without it a cell lowered below
    // the old minimum would refuse further edits. The range is only widened here, never narrowed.
    m_grid.maxz = std::max(m_grid.maxz, nv);
    m_grid.minz = std::min(m_grid.minz, nv);
    if (markPoint) markCell(cell);
}

EditVolumes TerrainEditor::setTerrainZ(float ix, float iz, float height, float angle, int isize, bool circle,
                                       bool markPoint, BrushAction action) {
    EditVolumes volumes;
    if (m_grid.height <= 0 || m_grid.width <= 0) return volumes;
    platform::logWrite(QStringLiteral("setTerrainZ"));
    platform::logWrite(QStringLiteral("isize %1").arg(isize));
    platform::logWrite(QStringLiteral("Action %1").arg(int(action)));
    platform::logWrite(QStringLiteral("height %1").arg(double(height)));
    const CellPos centre = centreCell(ix, iz);
    platform::logWrite(QStringLiteral("i1,i2 %1 %2").arg(centre.row).arg(centre.column));
    // Brings the height to the grid's own units; applyCell multiplies by the same scale again for
    // the volumes.
    const float a = height / m_objectHeightScale;
    for (const CellPos& cell : brushCells(centre, angle, isize, circle)) applyCell(cell, a, action, markPoint, volumes);
    // Set whenever the brush has run on a non-empty grid, even if it met no editable cell.
    terrainChanged = true;
    return volumes;
}

// The two enums number their values differently (Rel is 1 but Add is 0), so a cast cannot replace
// this switch. No operator leads to BrushAction::Difference; it has to be passed to setTerrainZ
// directly.
BrushAction TerrainEditor::actionOf(EditOperator op) {
    switch (op) {
    case EditOperator::Rel: return BrushAction::Add;
    case EditOperator::Min: return BrushAction::Lower;
    case EditOperator::Max: return BrushAction::Raise;
    case EditOperator::Dif: return BrushAction::Subtract;
    case EditOperator::Abs:
    case EditOperator::Z: break;
    }
    return BrushAction::Set;
}

bool TerrainEditor::editAtTarget(float ix, float iz, EditOperator op, float brushHeight, int brushSize, bool circle,
                                 float angleDegrees, EditVolumes& volumes) {
    if (op == EditOperator::Z || op == EditOperator::Dif) {
        platform::showError(QString(), QStringLiteral("Operator ikke gyldig for funktion..."));
        return false;
    }
    // Stays off after the call. With it on, markCell would paint the cells, and undoDHM would not
    // find them.
    paintMode = false;
    platform::logWrite(QStringLiteral("DTMRed Point- Height ") + FormatReal12(brushHeight));
    volumes = setTerrainZ(ix, iz, brushHeight, float(angleDegrees * M_PI / 180), brushSize, circle, true, actionOf(op));
    return true;
}

bool TerrainEditor::editUnderPolygon(const std::vector<SceneVertex>& vertices, EditOperator op, float brushHeight,
                                     float heightFactor, EditVolumes& volumes) {
    volumes = {};
    // The point-in-polygon test takes 10000 vertices, the ring's repeated first one included.
    if (vertices.empty() || vertices.size() > 9999 || m_grid.height <= 0) return false;
    // Painting is an edit that adds 0: setTerrainZ leaves the heights as they are and markCell
    // lays the paint. This must come before needsPlane is worked out, so that painting never asks
    // for a plane.
    if (paintMode) {
        brushHeight = 0;
        op = EditOperator::Rel;
    }
    const bool needsPlane = op != EditOperator::Abs && op != EditOperator::Rel;
    Vec3D p1, p2, p3;
    if (vertices.size() >= 3) {
        // The scene's height is y, while the plane functions are given it as z, hence the swapped
        // order.
        p1 = {vertices[0].x, vertices[0].z, vertices[0].y};
        p2 = {vertices[1].x, vertices[1].z, vertices[1].y};
        p3 = {vertices[2].x, vertices[2].z, vertices[2].y};
    }
    if (needsPlane) {
        // A vertical line meets no plane through three points of one line.
        if (vertices.size() < 3) return false;
        // The vertical part of the plane's normal, which is 0 when the three points lie on one
        // line seen from above. Points (0,0), (1,0), (0,1) give 1; points (0,0), (1,1), (2,2) give
        // 1 * 2 - 1 * 2 = 0 and are refused.
        const double nz = (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x);
        if (std::fabs(nz) < 1e-12) return false;
    }
    std::vector<double> xs, zs;
    double minX = vertices[0].x, maxX = minX, minZ = vertices[0].z, maxZ = minZ;
    for (const SceneVertex& v : vertices) {
        xs.push_back(v.x);
        zs.push_back(v.z);
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
        platform::logWrite(QStringLiteral("%1 %2 %3").arg(v.x).arg(v.z).arg(v.y));
    }
    // Closes the ring for the polygon test, which is why at most 9999 vertices are accepted above.
    xs.push_back(vertices[0].x);
    zs.push_back(vertices[0].z);
    const BrushAction action = op == EditOperator::Z ? BrushAction::Set : actionOf(op);
    const float hf = heightFactor != 0 ? heightFactor : 1;
    // Visits whole-number scene positions over the bounding box: x from 2.3 to 5.7 runs 2 to 6,
    // and the polygon test drops those outside.
    for (long x = long(std::trunc(minX)); x <= long(std::trunc(maxX)) + 1; ++x)
        for (long z = long(std::trunc(minZ)); z <= long(std::trunc(maxZ)) + 1; ++z) {
            if (!PointInPolygon(int(xs.size()), xs, zs, double(x), double(z))) continue;
            float a = brushHeight;
            if (needsPlane) {
                Vec3D hit;
                int parallel = 0;
                // Two points at heights 0 and 1 define the vertical line through (x, z); where it
                // meets the plane is the height wanted.
                LinePlaneIntersection(p1, p2, p3, {double(x), double(z), 0}, {double(x), double(z), 1}, hit, parallel);
                if (parallel) continue;
                a = float(hit.z / hf);
            }
            // A brush of one cell. If two positions fall in the same cell, the edit mark from the
            // first keeps Rel and Dif from acting twice.
            const EditVolumes v = setTerrainZ(float(x), float(z), a, 0, 1, false, true, action);
            volumes.plus += v.plus;
            volumes.minus += v.minus;
        }
    return true;
}

EditVolumes TerrainEditor::editAlongLine(const std::vector<SceneVertex>& nodes, EditOperator op, float brushHeight,
                                         int brushSize, float heightFactor) {
    EditVolumes volumes;
    if (m_grid.height <= 0 || m_grid.cellsize <= 0) return volumes;
    if (paintMode) {
        brushHeight = 0;
        op = EditOperator::Rel;
    }
    platform::logWrite(QStringLiteral("picklines %1").arg(nodes.size()));
    const BrushAction action = op == EditOperator::Z ? BrushAction::Set : actionOf(op);
    const float hf = heightFactor != 0 ? heightFactor : 1;
    const double cell = m_grid.cellsize;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const SceneVertex& a = nodes[i];
        const SceneVertex& b = nodes[i + 1];
        const double dx = b.x - a.x, dz = b.z - a.z;
        const double length = std::hypot(dx, dz);
        // Each segment is judged alone, so a line made up of short pieces changes nothing. The
        // test also keeps length above 0 for the divisions below.
        if (length < 2 * cell) continue;
        int shortFlag = 0;
        const double angle = Direction(shortFlag, dx, dz);
        if (shortFlag) continue;
        // Steps under half a cell make successive brushes overlap. The end point itself is met
        // only when the length is a multiple of the step: with cell size 1 and length 2.1 the last
        // position is 2.0.
        for (double t = 0; t <= length; t += 0.4 * cell) {
            const double x = a.x + dx * t / length, z = a.z + dz * t / length;
            // Height interpolated between the two nodes: from 10 to 20, halfway along, gives 15
            // before the division by hf.
            const double lineHeight = (a.y + (b.y - a.y) * t / length) / hf;
            const float h = op == EditOperator::Abs || op == EditOperator::Rel ? brushHeight : float(lineHeight);
            const EditVolumes v = setTerrainZ(float(x), float(z), h, float(angle), brushSize, false, true, action);
            volumes.plus += v.plus;
            volumes.minus += v.minus;
        }
    }
    return volumes;
}

// Clearing the edit marks is what lets Add and Subtract act on these cells again. Marks are
// recognised by colour, so editMarkColour must not change between an edit and its accept or undo.
void TerrainEditor::resetDHM() {
    for (int r = 0; r < m_grid.height; ++r)
        for (int c = 0; c < m_grid.width; ++c) {
            int& m = m_layers.mark(r, c);
            if (m == editMarkColour) m = noMark;
            m_layers.backup[m_layers.at(r, c)] = m_grid.pts[std::size_t(r)][std::size_t(c)];
        }
}

// The edit mark alone tells which cells to restore, so an edit has to mark its cells to be
// undoable.
void TerrainEditor::undoDHM() {
    for (int r = 0; r < m_grid.height; ++r)
        for (int c = 0; c < m_grid.width; ++c) {
            int& m = m_layers.mark(r, c);
            if (m != editMarkColour) continue;
            m = noMark;
            m_grid.pts[std::size_t(r)][std::size_t(c)] = m_layers.backup[m_layers.at(r, c)];
        }
}

// Works without applyCell, so neither the height range nor the once-per-round rule applies:
// merging the same model twice with Rel adds it twice.
int TerrainEditor::mergeSecondary(const TGrd& second, EditOperator op) {
    if (m_grid.height <= 0 || m_grid.width <= 0 || second.height <= 0 || second.width <= 0 || second.cellsize <= 0)
        return 0;
    platform::logWrite(QStringLiteral("m3_OriginX: ") + FormatCoord(m_grid.OriginY));
    platform::logWrite(QStringLiteral("m3_OriginY: ") + FormatCoord(m_grid.originX));
    platform::logWrite(QStringLiteral("m3_OriginX 2: ") + FormatCoord(second.OriginY));
    platform::logWrite(QStringLiteral("m3_OriginY 2: ") + FormatCoord(second.originX));
    auto usable2 = [&](float s) {
        return !second.IsNoData(s) && std::fabs(s - second.null) > 0.01f && s >= second.minz && s <= second.maxz;
    };
    int changed = 0;
    for (int i = 0; i < m_grid.height; ++i)
        for (int j = 0; j < m_grid.width; ++j) {
            // Both models' cells are found by their world position, whatever the axis order.
            const double north = m_grid.OriginY + i * double(m_grid.cellsize);
            const double east = m_grid.originX + j * double(m_grid.cellsize);
            // Position in the second grid counted in its own cells. With origin 100, cell size 10
            // and i = 3, north is 130; a second origin of 110 with cell size 5 gives fr = 4.
            const double fr = (north - second.OriginY) / second.cellsize, fc = (east - second.originX) / second.cellsize;
            if (fr < 0 || fr > second.height || fc < 0 || fc > second.width) continue;
            const int r2 = roundEven(fr), c2 = roundEven(fc);
            // Rounding can step past the last row or column: with height 10, fr = 9.6 passes the
            // test above but becomes 10.
            if (r2 >= second.height || c2 >= second.width) continue;
            const float s = second.pts[std::size_t(r2)][std::size_t(c2)];
            if (!usable2(s)) continue;
            float& h = m_grid.pts[std::size_t(i)][std::size_t(j)];
            // A hole of the terrain stays a hole: adding to its no-data value would make a height.
            if (m_grid.IsNoData(h)) continue;
            float nv = h;
            switch (op) {
            case EditOperator::Rel: nv = h + s; break;
            case EditOperator::Min: if (h > s) nv = s; break;
            case EditOperator::Max: if (h < s) nv = s; break;
            case EditOperator::Dif: nv = h - s; break;
            case EditOperator::Abs:
            case EditOperator::Z: nv = s; break;
            }
            h = nv;
            m_grid.maxz = std::max(m_grid.maxz, nv);
            m_grid.minz = std::min(m_grid.minz, nv);
            // Cells that Min or Max left at their old height are marked and counted as well.
            m_layers.mark(i, j) = editMarkColour;
            ++changed;
        }
    terrainChanged = true;
    return changed;
}

// Returns -1 when nothing could be merged, which differs from 0, a merge in which no cell met a
// usable height.
int TerrainEditor::mergeSecondaryFile(const QString& name, EditOperator op) {
    if (m_grid.height <= 0) return -1;
    TGrd second;
    const GridStatus status = second.Loadfromfile(name);
    if (status != GridStatus::Ok) {
        platform::showError(QString(), GridStatusMessage(status, name));
        return -1;
    }
    return mergeSecondary(second, op);
}

void TerrainEditor::cloneDHM(float sourceX, float sourceZ, float targetX, float targetZ, EditOperator op,
                             float brushHeight) {
    if (m_grid.height <= 0 || m_grid.width <= 0) return;
    // The x offset moves rows and the z offset columns. From (10, 20) to (13.4, 18) gives 3 and
    // -2, so cell (5, 5) is copied to (8, 3).
    const int dX = roundEven(double(targetX) - sourceX), dZ = roundEven(double(targetZ) - sourceZ);
    platform::logWrite(QStringLiteral("CloneDHM "));
    platform::logWrite(QStringLiteral("CloneDifX,CloneDifZ: %1  %2").arg(dX).arg(dZ));
    // The painted cells and their heights before anything is written: a destination that is
    // also a source must give its own height, not the one just cloned onto it.
    struct Source {
        CellPos cell;
        float height;
    };
    std::vector<Source> sources;
    for (int i = 0; i < m_grid.height; ++i)
        for (int j = 0; j < m_grid.width; ++j)
            if (m_layers.mark(i, j) == paintColour) sources.push_back({{i, j}, m_grid.pts[std::size_t(i)][std::size_t(j)]});
    // Needed by applyCell only; the sums are not handed on.
    EditVolumes volumes;
    for (const Source& s : sources) {
        const CellPos dest{s.cell.row + dX, s.cell.column + dZ};
        if (dest.row < 0 || dest.row >= m_grid.height || dest.column < 0 || dest.column >= m_grid.width) continue;
        // A no-data source gives no height to copy.
        if (op != EditOperator::Abs && op != EditOperator::Rel && m_grid.IsNoData(s.height)) continue;
        // With source height 12, brushHeight 3 and scale 1, Abs sets 3, Rel adds 3, Min lowers to
        // 12, Dif subtracts 12 and Z sets 15.
        BrushAction action = actionOf(op);
        float a = s.height;
        if (op == EditOperator::Abs || op == EditOperator::Rel) a = brushHeight;
        if (op == EditOperator::Z) a = s.height + brushHeight;
        applyCell(dest, a / m_objectHeightScale, action, true, volumes);
    }
    terrainChanged = true;
}

void TerrainEditor::setTerrainCol(float ix, float iz, float angle, int isize, bool circle, bool markPoint) {
    if (m_grid.height <= 0 || m_grid.width <= 0) return;
    platform::logWrite(QStringLiteral("setTerrainCol"));
    const CellPos centre = centreCell(ix, iz);
    platform::logWrite(FormatCoord(ix) + QStringLiteral("##") + FormatCoord(iz));
    platform::logWrite(QStringLiteral("%1###%2").arg(centre.row).arg(centre.column));
    // Without markPoint the call only logs the position and cell.
    if (!markPoint) return;
    for (const CellPos& cell : brushCells(centre, angle, isize, circle))
        m_layers.mark(cell.row, cell.column) = eraseMode ? noMark : paintColour;
}

bool TerrainEditor::paintInterval(float minZ, float maxZ) {
    if (maxZ < minZ) {
        platform::showError(QString(), QStringLiteral("Min. værdi er større end Max. værdi"));
        return false;
    }
    for (int r = 0; r < m_grid.height; ++r)
        for (int c = 0; c < m_grid.width; ++c) {
            const float v = m_grid.pts[std::size_t(r)][std::size_t(c)];
            // Both bounds are excluded: 5 to 10 paints 7 but neither 5 nor 10, and equal bounds
            // paint nothing. Paint from earlier calls stays.
            if (!m_grid.IsNoData(v) && v > minZ && v < maxZ) m_layers.mark(r, c) = paintColour;
        }
    return true;
}

void TerrainEditor::paintCells(const std::vector<CellPos>& cells) {
    for (const CellPos& p : cells)
        if (p.row >= 0 && p.row < m_grid.height && p.column >= 0 && p.column < m_grid.width)
            m_layers.mark(p.row, p.column) = paintColour;
}

void TerrainEditor::resetDraw() {
    for (int r = 0; r < m_grid.height; ++r)
        for (int c = 0; c < m_grid.width; ++c) {
            int& m = m_layers.mark(r, c);
            // Edit marks must survive, or undoDHM could no longer restore those cells.
            if (m != editMarkColour) m = noMark;
        }
}

LocalExtreme localMinMax(const TerrainModel& model, float targetX, float targetZ, float snapDistance, bool highest) {
    // Cell centres around the cell under the target, each looked up where the scene holds it.
    const int half = roundEven(snapDistance) / 2;
    const GridCell centre = CellAt(model.grid(), targetX, targetZ);
    const auto at = [&model](int row, int column) {
        double x = 0, z = 0;
        ScenePositionOf(model.grid(), {row, column}, x, z);
        return LocalExtreme{float(x), float(z), model.getTerrainZ(float(x), float(z))};
    };
    LocalExtreme best = at(centre.row, centre.column);
    for (int r = centre.row - half; r <= centre.row + half; ++r)
        for (int c = centre.column - half; c <= centre.column + half; ++c) {
            const LocalExtreme e = at(r, c);
            // Strict comparisons starting from the centre cell keep the target where it is on
            // level ground.
            if (highest ? e.height > best.height : e.height < best.height) best = e;
        }
    return best;
}

} // namespace kvp::viewer3d
