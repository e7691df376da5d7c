#pragma once
// Shading of the terrain cells that cannot be seen: from the target ("Synlig") within a
// distance, and from the sun (cast shadow); and the fill of a hole (sink) under the target up to
// its spill level. The shade computations read a copy of the grid and give a shade layer, so
// they may run as background jobs; the caller lays the layer into the terrain's layers.
#include "common/geometry/terrain_grid.h"
#include "viewer3d/core/terrainhelpers.h"

#include <functional>

namespace kvp::viewer3d {

struct TerrainLayers;
class TerrainJobs;

// The shade layer ((rows + 1) × (columns + 1)) of the cells hidden from an observer at cell
// (row, column) and height observerHeight (grid units): every data cell (row + a, column + b)
// with a² + b² < radius² whose sight line, starting 0.1 above it, is blocked gets colour. The
// observer's own cell is never marked.
IntGrid VisibilityShade(const TGrd& grid, int row, int column, float observerHeight, int radius, int colour);
// The shade layer of the cells whose sight line to the sun at cell (row, column) and height
// sunHeight (grid units) is blocked.
IntGrid SunShadowShade(const TGrd& grid, int row, int column, float sunHeight, int colour);
// The layers' shade becomes the given layer (created when missing).
void ApplyShade(TerrainLayers& layers, const IntGrid& shade);

// The shade computations as background jobs on jobs: the grid is copied now, the layer laid into
// layers when the job ends, then done runs. False while another job runs.
bool StartShadeJob(TerrainJobs& jobs, TerrainLayers& layers, std::function<IntGrid(const TGrd&)> compute,
                   const TGrd& grid, std::function<void()> done);

// The fill of the hole under cell (row, column): heights are taken as integers of precision ×
// height and their one-cell sinks filled; when the cell is then a sink, the area that drains to
// it within maxDistance − 1 rings is painted with paintColour, and every painted cell below the
// spill level (the lowest unpainted cell beside the area) is raised to it. Gives false, and
// changes nothing, when the cell is no sink. maxDistance is at least 2.
bool FillHole(TGrd& grid, TerrainLayers& layers, int row, int column, int paintColour, int maxDistance = 10,
              int precision = 5);

} // namespace kvp::viewer3d
