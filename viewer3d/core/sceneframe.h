#pragma once
// The frame that maps world coordinates to scene coordinates: with a terrain grid its rows
// run along scene X and its columns along scene Z, one cell a unit, Y up; without one the
// start-up centre is the origin.
#include <QString>

namespace kvp {
class TGrd;
}

namespace kvp::viewer3d {

struct SceneFrame {
    int m3_height = 0; // rows of the grid
    int m3_width = 0;  // columns of the grid
    float m3_cellsize = 1;
    double m3_OriginX = 0, m3_OriginY = 0;
    float minx = 9999999, maxx = -9999999;
    float minh = 9999999, maxh = -9999999;
    float minz = 9999999, maxz = -9999999;
    float heightFactor = 1;       // scene height of one metre
    float objectHeightScale = 1;  // 100000 under "GEO"
    bool terrain = false;

    // Widens the bounds by a scene point.
    void widen(float x, float h, float z);
    bool empty() const { return minx > maxx; }
};

// The height field's sampling step: a grid up to 2500 cells on its longer side at every cell.
int TerrainSampling(int columns, int rows);

// The frame of a loaded grid: the centre of cell (r, c) lies at scene (r − rows/2, c − columns/2),
// where the height field draws that cell's sample. Under every axis order the grid's x is the
// easting, the negated second coordinate under "NW" (its second coordinate is the westing).
SceneFrame TerrainFrame(const TGrd& grid, const QString& axisOrder, const QString& coordSystem,
                        double verticalExaggeration);
// The frame without a grid whose plane pair (the mapping's E and N) starts at (originE, originN).
SceneFrame EmptyFrame(double originE, double originN);
// The frame without a grid centred on a start point given in catalogue order (first, second
// coordinate) of the axis order: that point lies at scene (0, 0), so single floats keep
// millimetres near it. An unknown axis order takes the point as it is.
SceneFrame EmptyFrame(double startX, double startY, const QString& axisOrder);

} // namespace kvp::viewer3d
