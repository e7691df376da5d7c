/*
 * Grid routines for shadows, water flow, cell lookup and spike removal. They keep no state between
 * calls: the caller passes the grids in, and results are written into those same grids or into
 * output arguments. The sink, flow and spike routines each look at a cell's direct neighbours,
 * while the shadow routine walks a whole line of cells.
 */
#include "viewer3d/core/terrainhelpers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace kvp::viewer3d {

namespace {

bool onGrid(const TGrd& g, int r, int c) {
    // The row is checked against pts before pts[r] is read, and rows may be shorter than the
    // stated width.
    return r >= 0 && c >= 0 && r < g.height && c < g.width && r < int(g.pts.size()) && c < int(g.pts[r].size());
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

// Walks cell by cell from the given cell towards the light and marks the start cell if terrain
// rises above the sight line on the way. Leaving the grid ends the walk without a mark.
void MarkHiddenCell(const TGrd& grid, IntGrid& shadow, int row, int column, int lightRow, int lightColumn,
                    float lightHeight, float offset, int mark) {
    const int dr = lightRow - row, dc = lightColumn - column;
    const float length = std::sqrt(float(dr) * float(dr) + float(dc) * float(dc));
    const float start = offset + (onGrid(grid, row, column) ? grid.pts[row][column] : 0.f);
    const int a = std::abs(dr), b = std::abs(dc);
    const bool rowsMajor = a >= b;
    const int major = rowsMajor ? a : b, minor = rowsMajor ? b : a;
    const int stepR = sign(dr), stepC = sign(dc);
    // Bresenham's line in whole numbers: one step along the longer axis each time, and one along
    // the shorter when error reaches 0. For dr = 4, dc = 2 the cells are (0,0), (1,1), (2,1),
    // (3,2), (4,2).
    int error = 2 * minor - major;
    int r = row, c = column;
    for (int i = 0; i <= major; ++i) {
        if (!onGrid(grid, r, c)) return;
        const float d = std::sqrt(float(r - row) * float(r - row) + float(c - column) * float(c - column));
        // Height of the sight line at distance d: from 10 to a light at 30, halfway gives 20. A
        // light in the cell itself has length 0 and must not be divided by.
        const float ray = length > 0 ? start + (lightHeight - start) * d / length : start;
        // Once a rising line is above maxz no later cell can reach it, so maxz must not be below
        // the real highest height.
        if (ray > grid.maxz) return;
        if (ray < grid.pts[r][c]) {
            if (shadow.inside(row, column)) shadow.at(row, column) = mark;
            return;
        }
        if (rowsMajor) r += stepR;
        else c += stepC;
        if (error >= 0) {
            if (rowsMajor) c += stepC;
            else r += stepR;
            error -= 2 * major;
        }
        error += 2 * minor;
    }
}

// One pass in place, so later cells see heights already raised; the border is left alone. A cell
// at 3 among 5s becomes 5, but two adjoining cells at 3 each have a neighbour at 3 and stay.
void FillTerrainSinks(IntGrid& h) {
    for (int r = 1; r < h.rows - 1; ++r)
        for (int c = 1; c < h.columns - 1; ++c) {
            int lowest = std::numeric_limits<int>::max();
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j)
                    if (i != 0 || j != 0) lowest = std::min(lowest, h.at(r + i, c + j));
            if (h.at(r, c) < lowest) h.at(r, c) = lowest;
        }
}

bool IsTerrainSink(const IntGrid& h, int row, int column) {
    if (row < 1 || column < 1 || row >= h.rows - 1 || column >= h.columns - 1) return false;
    int lowest = std::numeric_limits<int>::max();
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (i != 0 || j != 0) lowest = std::min(lowest, h.at(row + i, column + j));
    // Level ground counts as a sink too, so a cell just raised by FillTerrainSinks still answers
    // true.
    return lowest >= h.at(row, column);
}

void WorldToGridCell(double first, double second, int rows, int columns, const QString& axisOrder, int& row,
                     int& column) {
    // lround takes halves away from zero. For 100 rows, second = 10 gives row 10 + 50 + 1 = 61
    // with "NE" and 100 - 10 - 50 = 40 otherwise. The result is not limited to the grid.
    const int e = int(std::lround(second)), f = int(std::lround(first));
    if (axisOrder != QLatin1String("NE")) {
        row = rows - e - rows / 2;
        column = columns - f - columns / 2;
    } else {
        row = e + rows / 2 + 1;
        column = f + columns / 2 + 1;
    }
}

void TraceFlowStep(const IntGrid& h, IntGrid& marks, int mark, int previousRow, int previousColumn, int row,
                   int column) {
    // Only the direction of the last step counts. From (5,5) to (5,6) the cells ahead are (4,7),
    // (5,7) and (6,7); those at least as high as the current cell get the mark.
    const int dr = sign(row - previousRow), dc = sign(column - previousColumn);
    if (dr == 0 && dc == 0) return;
    if (!h.inside(row, column)) return;
    int ahead[3][2];
    if (dr == 0) {
        for (int k = 0; k < 3; ++k) ahead[k][0] = row + k - 1, ahead[k][1] = column + dc;
    } else if (dc == 0) {
        for (int k = 0; k < 3; ++k) ahead[k][0] = row + dr, ahead[k][1] = column + k - 1;
    } else {
        // The diagonal cell and the two beside it on the step's sides.
        ahead[0][0] = row + dr, ahead[0][1] = column + dc;
        ahead[1][0] = row + dr, ahead[1][1] = column;
        ahead[2][0] = row, ahead[2][1] = column + dc;
    }
    const int here = h.at(row, column);
    for (const auto& cell : ahead)
        if (h.inside(cell[0], cell[1]) && marks.inside(cell[0], cell[1]) && h.at(cell[0], cell[1]) >= here)
            marks.at(cell[0], cell[1]) = mark;
}

void RemoveTerrainSpikes(TGrd& grid, int minimumCount, float threshold) {
    // Reading from a copy keeps one smoothed cell from affecting the next.
    const std::vector<std::vector<float>> copy = grid.pts;
    const int rows = std::min(grid.height, int(copy.size()));
    for (int r = 1; r < rows - 1; ++r) {
        const int columns = std::min({grid.width, int(copy[r - 1].size()), int(copy[r].size()), int(copy[r + 1].size())});
        for (int c = 1; c < columns - 1; ++c) {
            const float here = copy[r][c];
            // A hole keeps its no-data value, and gives none to its neighbours' means.
            if (grid.IsNoData(here)) continue;
            int count = 0;
            double sum = 0;
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) {
                    if (i == 0 && j == 0) continue;
                    const float n = copy[r + i][c + j];
                    if (grid.IsNoData(n)) continue;
                    if (std::fabs(n - here) > threshold) {
                        ++count;
                        sum += n;
                    }
                }
            // The mean covers only neighbours that differ by more than the threshold: 50 with six
            // neighbours at 20 and two at 45, threshold 10, becomes 20. The test count > 0
            // prevents division by zero when minimumCount is 0 or less.
            if (count > 0 && count >= minimumCount) grid.pts[r][c] = float(sum / count);
        }
    }
}

} // namespace kvp::viewer3d
