#pragma once
// Terrain-wide filters and colours: the Gaussian smoothing of the heights ("Udglat") and its
// reset, the aspect classes of the slope picture ("Skråning"), and the colour the surface shows
// for a cell (edit or paint mark, else the shade layer, else white).
//
// The computations read a grid and give new values; they touch no window and may run on a worker
// with a copy of the grid, the caller writing the results back on the main thread.
#include "common/geometry/terrain_grid.h"

#include <functional>
#include <vector>

namespace kvp::viewer3d {

class TerrainEditor;
struct TerrainLayers;

// The heights smoothed by a size × size Gaussian kernel (σ 2; size made odd) for every cell
// whose whole block lies in the data; the outer size div 2 rows and columns keep their heights.
// No-data cells keep their value and give no weight: the weights of the cells that have a
// height are renormalised, so no height next to a hole is pulled toward the no-data value.
// The result has the grid's shape, extra row and column included.
std::vector<std::vector<float>> SmoothedHeights(const TGrd& grid, int size);

// "Udglat": pending edits are accepted first, so the backup holds the heights before smoothing;
// then the smoothed heights replace the grid's.
void smoothTerrain(TerrainEditor& editor, TGrd& grid, int size);
// "Udglat" as a background job: the heights are smoothed from a copy taken now, and written back
// (after the accept, as above) when the job ends, then done runs. False while another job runs.
class TerrainJobs;
bool startSmoothing(TerrainJobs& jobs, TerrainEditor& editor, TGrd& grid, int size, std::function<void()> done);
// "Int." as a background job: the cells whose height lies strictly between the two values (taken
// now) are found from a copy of the heights and painted when the job ends, then done runs.
// A minimum above the maximum is refused with "Min. værdi er større end Max. værdi"; false then,
// and while another job runs.
bool startIntervalPaint(TerrainJobs& jobs, TerrainEditor& editor, const TGrd& grid, float minZ, float maxZ,
                        std::function<void()> done);
// "Nulstil udglatning": every data cell takes its height from the backup.
void restoreFromBackup(TGrd& grid, const TerrainLayers& layers);

// The Windows colour of an aspect class from the Sobel gradients: gx = west − east,
// gy = south − north. 0 (black) for no slope; else by the direction the slope faces,
// D = atan2(gx, gy) in degrees (0 north, 90 east): red, yellow, blue, green, maroon, purple,
// aqua, olive in eighths from north.
int AspectClassColour(double gx, double gy);

// The aspect colour of every cell, [row][column] over rows × columns, from the Sobel block
// centred on the cell; 0 for the outer ring and for a block that holds a no-data cell.
std::vector<std::vector<int>> AspectColours(const TGrd& grid);

// The colour (Windows value) the surface shows for a cell without a drape: the mark when one
// is set, else the shade layer's colour when it holds one, else white (16777215).
int SurfaceColour(const TerrainLayers& layers, int row, int column);

} // namespace kvp::viewer3d
