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

SceneFrame TerrainFrame(const TGrd& grid, const QString& /*axisOrder*/, const QString& coordSystem,
                        double verticalExaggeration) {
    SceneFrame f;
    f.terrain = true;
    f.m3_height = grid.height;
    f.m3_width = grid.width;
    f.m3_cellsize = grid.cellsize;
    // Scene x = (northing − m3_OriginX) / c − rows / 2 puts the centre of row r, northing
    // OriginY + (r + ½)c, at r − rows / 2; scene z = columns / 2 + (m3_OriginY + easting) / c
    // does the same for the columns. The axis order only says which catalogue coordinate is
    // which, so it does not enter here.
    f.m3_OriginX = grid.OriginY + grid.cellsize / 2.0;
    f.m3_OriginY = -grid.originX - grid.width * double(grid.cellsize) - grid.cellsize / 2.0;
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

SceneFrame EmptyFrame(double originE, double originN) {
    SceneFrame f;
    f.m3_OriginX = originE;
    f.m3_OriginY = originN;
    return f;
}

SceneFrame EmptyFrame(double startX, double startY, const QString& axisOrder) {
    // The start point's plane pair, as the scene maps a catalogue point (see sceneaxes.h).
    if (axisOrder == u"NE") return EmptyFrame(startX, -startY);
    if (axisOrder == u"EN") return EmptyFrame(startY, -startX);
    return EmptyFrame(startX, startY);
}

} // namespace kvp::viewer3d
