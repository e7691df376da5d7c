#pragma once
// Helpers of the terrain tasks on grids of the 3D viewer: the sun-shadow ray of one cell, the
// filling of sinks, the flow trace of the downhill walk, the removal of spikes, and the cell under
// a world position. The integer grids hold heights scaled by the caller; each task keeps its
// grids to itself while it runs.
#include "common/geometry/terrain_grid.h"

#include <QString>

#include <vector>

namespace kvp::viewer3d {

// A rows × columns grid of integers, row by row.
struct IntGrid {
    int rows = 0, columns = 0;
    std::vector<int> cells;

    IntGrid() = default;
    IntGrid(int r, int c, int value = 0) : rows(r), columns(c), cells(std::size_t(std::max(r, 0)) * std::max(c, 0), value) {}
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < columns; }
    int& at(int r, int c) { return cells[std::size_t(r) * columns + c]; }
    int at(int r, int c) const { return cells[std::size_t(r) * columns + c]; }
};

// Casts a ray from cell (row, column), offset above its terrain, to the light at (lightRow,
// lightColumn) and lightHeight; when the terrain blocks it the shadow grid (one cell a terrain
// cell) gets mark there. The walk stops once the ray is above the grid's highest height.
void MarkHiddenCell(const TGrd& grid, IntGrid& shadow, int row, int column, int lightRow, int lightColumn,
                    float lightHeight, float offset, int mark);

// One pass over the inner cells: a cell lower than the lowest of its eight neighbours is raised
// to that height.
void FillTerrainSinks(IntGrid& heights);
// The lowest of the eight neighbours of an inner cell is not below it.
bool IsTerrainSink(const IntGrid& heights, int row, int column);

// The cell of a grid of rows × columns under a world position (first, second) by the project's
// axis order.
void WorldToGridCell(double first, double second, int rows, int columns, const QString& axisOrder, int& row,
                     int& column);

// Marks with mark those of the three cells ahead of the step from (previousRow, previousColumn)
// to (row, column) that are not below (row, column). A step of length zero marks nothing.
void TraceFlowStep(const IntGrid& heights, IntGrid& marks, int mark, int previousRow, int previousColumn, int row,
                   int column);

// An inner cell with at least minimumCount neighbours differing from it by more than threshold
// gets their mean height; the neighbours are read as they were before the pass. No-data cells
// are neither changed nor counted.
void RemoveTerrainSpikes(TGrd& grid, int minimumCount, float threshold);

} // namespace kvp::viewer3d
