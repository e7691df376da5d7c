#include "viewer3d/core/sceneframe.h"

#include "common/data/textutil.h"
#include "common/geometry/terrain_grid.h"

#include <algorithm>

namespace kvp::viewer3d {

void SceneFrame::widen(float x, float h, float z) {
    minx = std::min(minx, x);
    maxx = std::max(maxx, x);
    minh = std::min(minh, h);
    maxh = std::max(maxh, h);
    minz = std::min(minz, z);
    maxz = std::max(maxz, z);
}

int TerrainSampling(int columns, int rows) {
    return std::max(columns, rows) / 2501 + 1;
}

SceneFrame TerrainFrame(const TGrd& grid, const QString& axisOrder, const QString& coordSystem,
                        double verticalExaggeration) {
    SceneFrame f;
    f.terrain = true;
    f.m3_height = grid.height;
    f.m3_width = grid.width;
    f.m3_cellsize = grid.cellsize;
    if (axisOrder == u"NE" || axisOrder == u"EN") {
        f.m3_OriginX = grid.OriginY - grid.cellsize / 2.0;
        f.m3_OriginY = -grid.originX - grid.width * double(grid.cellsize) + grid.cellsize / 2.0;
    }
    f.minx = -grid.height / 2.0f;
    f.maxx = grid.height / 2.0f;
    f.minz = -grid.width / 2.0f;
    f.maxz = grid.width / 2.0f;
    f.minh = grid.minz;
    f.maxh = grid.maxz;
    if (f.minh > f.maxh) f.minh = f.maxh = 0; // a grid of no-data only
    f.objectHeightScale = TextToUpper(TrimBlanks(coordSystem)) == u"GEO" ? 100000.f : 1.f;
    const double ve = verticalExaggeration >= 0.1 && verticalExaggeration <= 10 ? verticalExaggeration : 1;
    f.heightFactor = f.m3_cellsize > 0 ? float(ve / f.m3_cellsize / f.objectHeightScale) : 1.f;
    return f;
}

SceneFrame EmptyFrame(double startX, double startY) {
    SceneFrame f;
    f.m3_OriginX = startX;
    f.m3_OriginY = startY;
    return f;
}

} // namespace kvp::viewer3d
