/*
 * Turns scene positions into grid cells and heights, and changes or saves the grid. Lookups go
 * through CellAt, which may give a cell outside the grid, so its callers test or clip the result
 * before indexing pts. Heights meant for display pass through shown, which swaps unusable ones for
 * zeroLevel and applies the height factor. Both save routes end in the private save. The model
 * refers to the caller's grid, which must outlive it.
 */
#include "viewer3d/core/terrainmodel.h"

#include "platform/debuglog.h"
#include "platform/messages.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kvp::viewer3d {

GridCell CellAt(const TGrd& grid, double x, double z) {
    // Row r has its centre at r − height / 2, so the shift plus 0.5 before the floor finds the
    // nearest centre. With height 5, x = −2.1 gives floor(0.9) = 0, and x = −2.0, halfway between
    // two centres, gives 1.
    const double r = std::floor(x + grid.height / 2.0 + 0.5), c = std::floor(z + grid.width / 2.0 + 0.5);
    // Far outside every grid: clamped so the cell stays an int, still outside.
    const auto clampInt = [](double v) { return int(std::clamp(std::isfinite(v) ? v : -1.0, -1e9, 1e9)); };
    // NaN and infinity have become −1 here, a cell outside the grid.
    return {clampInt(r), clampInt(c)};
}

void ScenePositionOf(const TGrd& grid, GridCell cell, double& x, double& z) {
    x = cell.row - grid.height / 2.0;
    z = cell.column - grid.width / 2.0;
}

TerrainModel::TerrainModel(TGrd& grid, float heightFactor, const QString& /*axisOrder*/)
    : m_grid(grid), m_heightFactor(heightFactor) {}

bool TerrainModel::usable(float v) const {
    // The range test makes minz and maxz part of the lookup: a real height outside them counts as
    // unusable, so they must follow the stored heights.
    return std::isfinite(v) && std::fabs(v - m_grid.null) > 0.01f && v >= m_grid.minz && v <= m_grid.maxz;
}

float TerrainModel::shown(float v) const {
    return usable(v) ? v * m_heightFactor : zeroLevel;
}

bool TerrainModel::covers(double x, double z) const {
    const GridCell cell = CellAt(m_grid, x, z);
    return cell.row >= 0 && cell.row < m_grid.height && cell.column >= 0 && cell.column < m_grid.width;
}

float TerrainModel::getTerrainZ(float ix, float iz) const {
    const TGrd& g = m_grid;
    if (g.height <= 0 || g.width <= 0) return zeroLevel;
    if (!covers(ix, iz)) return zeroLevel;
    // In cells from the first sample (odd sizes put the samples on half units of the scene);
    // the half cell beyond the outermost samples keeps the edge's heights.
    const double r = std::clamp(double(ix) + g.height / 2.0, 0.0, g.height - 1.0),
                 c = std::clamp(double(iz) + g.width / 2.0, 0.0, g.width - 1.0);
    const double rt = std::floor(r), ct = std::floor(c);
    const int row = int(rt), column = int(ct);
    const float fr = float(r - rt), fc = float(c - ct);
    // pts holds one row and one column beyond the data, so the neighbours are always there.
    const auto& p = g.pts;
    const float z00 = p[std::size_t(row)][std::size_t(column)], z01 = p[std::size_t(row)][std::size_t(column + 1)],
                z10 = p[std::size_t(row + 1)][std::size_t(column)], z11 = p[std::size_t(row + 1)][std::size_t(column + 1)];
    // A neighbour of weight 0 is not needed: a sample on the last row or column keeps its
    // height although the cells beyond it hold no data.
    const bool need01 = fc > 0, need10 = fr > 0, need11 = fc > 0 && fr > 0;
    // Example: samples 10, 14, 12 and 20 with fr = fc = 0.5 give 10 + 2 + 1 + 4 × 0.25 = 14, their
    // mean.
    float v = 0;
    // One missing sample that carries weight discards the interpolation, since blending in the
    // no-data number would give a false height.
    if (z00 == g.null || (need01 && z01 == g.null) || (need10 && z10 == g.null) || (need11 && z11 == g.null))
        v = -999.999f;
    else
        v = z00 + (need01 ? (z01 - z00) * fc : 0) + (need10 ? (z10 - z00) * fr : 0) +
            (need11 ? (z00 - z01 - z10 + z11) * fr * fc : 0);
    return shown(v);
}

void TerrainModel::getTerrainXYZ(float ix, float iz, int& row, int& column, float& height) const {
    const TGrd& g = m_grid;
    // An empty grid leaves row, column and height untouched.
    if (g.height <= 0 || g.width <= 0) return;
    const GridCell cell = CellAt(g, ix, iz);
    row = cell.row;
    column = cell.column;
    if (row >= 0 && row < g.height && column >= 0 && column < g.width)
        height = g.pts[std::size_t(row)][std::size_t(column)];
    height = shown(height);
}

float TerrainModel::calcHeight(float cameraX, float cameraY, float cameraZ, double verticalExaggeration) const {
    const TGrd& g = m_grid;
    const GridCell cell = CellAt(g, cameraX, cameraZ);
    if (cell.row < 0 || cell.row >= g.height || cell.column < 0 || cell.column >= g.width || g.cellsize <= 0)
        return cameraY;
    float v = g.pts[std::size_t(cell.row)][std::size_t(cell.column)];
    if (!usable(v)) v = zeroLevel;
    // Dividing by the cell size turns the height into scene units. With v = 50, cell size 2 and
    // exaggeration 1 the limit is 35: a camera at 20 is lifted to 35, one at 40 stays.
    const float ground = float((v / g.cellsize + 10) * verticalExaggeration);
    return ground > cameraY ? ground : cameraY;
}

SamplingWindow TerrainModel::wholeWindow() const {
    return {0, m_grid.height - 1, 0, m_grid.width - 1};
}

SamplingWindow TerrainModel::focusWindow(float targetX, float targetZ, int detailSize) const {
    const SamplingWindow all = wholeWindow();
    const GridCell centre = CellAt(m_grid, targetX, targetZ);
    const int row = centre.row, column = centre.column;
    SamplingWindow w;
    // A target far outside the grid gives an inverted window: row −50 with detailSize 10 yields
    // rows 0 to −40, so rows() is negative and saveDhmFileExtract refuses it.
    w.rowMin = std::max(row - detailSize, all.rowMin);
    w.rowMax = std::min(row + detailSize, all.rowMax);
    w.colMin = std::max(column - detailSize, all.colMin);
    w.colMax = std::min(column + detailSize, all.colMax);
    platform::logWrite(QStringLiteral("updateHeightField2 %1 %2 %3 %4").arg(w.rowMin).arg(w.rowMax).arg(w.colMin).arg(w.colMax));
    return w;
}

void TerrainModel::toggleDepthData() {
    TGrd& g = m_grid;
    const float lo = g.minz, hi = g.maxz;
    // The ends swap as they change sign: 2..30 becomes −30..−2. Without this, usable would reject
    // the negated heights.
    g.maxz = -lo;
    g.minz = -hi;
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c) {
            float& v = g.pts[std::size_t(r)][std::size_t(c)];
            // No-data stays no-data: negating it would turn it into a height.
            if (!g.IsNoData(v)) v = -v;
        }
}

QString TerrainModel::refusedMessage(const QString& name) {
    return QStringLiteral("DHM gemmes som .tif eller .asc - ") + name + QStringLiteral(" er ikke gemt !");
}

TerrainModel::SaveResult TerrainModel::save(const TGrd& grid, const QString& name) {
    const QString ext = QFileInfo(name).suffix().toUpper();
    if (ext != u"TIF" && ext != u"ASC") {
        platform::showMessage(refusedMessage(name));
        return SaveResult::Refused;
    }
    // Set before either writer runs. It is shared state outside the model and keeps this value
    // after the save.
    gridNoData = grid.null;
    const GridStatus status = ext == u"TIF" ? grid.saveNewTiffFile(name) : grid.savefile(name);
    if (status != GridStatus::Ok) {
        platform::showMessage(GridStatusMessage(status, name));
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

TerrainModel::SaveResult TerrainModel::saveDhmFile(const QString& name) {
    platform::logWrite(m_grid.fname);
    platform::logWrite(name);
    const SaveResult r = save(m_grid, name);
    if (r == SaveResult::Saved) terrainChanged = false;
    return r;
}

TerrainModel::SaveResult TerrainModel::saveDhmFileExtract(const QString& name, const SamplingWindow& focus) {
    platform::logWrite(QStringLiteral("saveDhmFileExtract"));
    if (focus.rows() <= 0 || focus.columns() <= 0) {
        platform::showMessage(refusedMessage(name));
        return SaveResult::Refused;
    }
    TGrd part;
    // The origin moves by whole cells: originX 5000, colMin 10 and cell size 2 give 5020. Row 0 is
    // the southern one, so rowMin is added to the northing.
    part.CreateBase(focus.columns(), focus.rows(), m_grid.originX + focus.colMin * double(m_grid.cellsize),
                    m_grid.OriginY + focus.rowMin * double(m_grid.cellsize), m_grid.cellsize, 1);
    part.null = m_grid.null;
    part.hasNull = m_grid.hasNull;
    // The range is the whole grid's, not recomputed, so it can be wider than the heights in the
    // extract.
    part.minz = m_grid.minz;
    part.maxz = m_grid.maxz;
    platform::logWrite(QStringLiteral("%1 %2 %3 %4").arg(part.originX, 0, 'f', 3).arg(part.OriginY, 0, 'f', 3).arg(part.width).arg(part.height));
    // The copy does no bounds check: the window must lie within the grid, as the clipping in
    // focusWindow ensures for a non-empty result.
    for (int i = 0; i < part.height; ++i)
        for (int j = 0; j < part.width; ++j)
            part.pts[std::size_t(i)][std::size_t(j)] =
                m_grid.pts[std::size_t(focus.rowMin + i)][std::size_t(focus.colMin + j)];
    return save(part, name);
}

} // namespace kvp::viewer3d
