#pragma once
// The terrain model ("DHM") of the scene: height lookups under scene positions, the focus
// area's window, the zero level, the depth-data switch, and saving the model or its focus area
// as a GeoTIFF or an ASCII grid. One scene unit is one cell: scene X along the rows, Z along
// the columns, a height h drawn at Y = h × heightFactor.
#include "common/geometry/terrain_grid.h"

#include <QString>

namespace kvp::viewer3d {

// A cell of the grid, [row][column], row 0 the southern one.
struct GridCell {
    int row = 0, column = 0;
    bool operator==(const GridCell&) const = default;
};

// Where the scene holds the grid's cells: the centre of cell (r, c) at scene
// (r − rows / 2, c − columns / 2), where the height field draws its sample and the scene frame
// puts the cell centre's world position. CellAt is the cell whose centre lies nearest scene
// (x, z), inside the grid or not; ScenePositionOf(cell) gives back its centre.
GridCell CellAt(const TGrd& grid, double x, double z);
void ScenePositionOf(const TGrd& grid, GridCell cell, double& x, double& z);

// The cells a height field samples: rows rowMin..rowMax, columns colMin..colMax.
struct SamplingWindow {
    int rowMin = 0, rowMax = -1, colMin = 0, colMax = -1;
    int rows() const { return rowMax - rowMin + 1; }
    int columns() const { return colMax - colMin + 1; }
};

class TerrainModel {
public:
    // The cells lie alike under every axis order (the frame maps the coordinates).
    TerrainModel(TGrd& grid, float heightFactor, const QString& axisOrder);

    TGrd& grid() { return m_grid; }
    const TGrd& grid() const { return m_grid; }

    float zeroLevel = 0;        // shown where there is no usable height
    bool terrainChanged = false; // heights changed since the last save
    float heightFactor() const { return m_heightFactor; }
    // The terrain's height scaling changed: every shown height follows.
    void setHeightFactor(float factor) { m_heightFactor = factor; }

    // A stored value that is no no-data and lies within the grid's height range.
    bool usable(float v) const;
    // A value as the scene shows it: zeroLevel when unusable, else × heightFactor.
    float shown(float v) const;

    // True when scene (x, z) lies on a cell of the grid.
    bool covers(double x, double z) const;
    // The terrain height (scene units) under scene (x, z), bilinear between the four samples
    // around it: at a cell's centre exactly that cell's height.
    float getTerrainZ(float ix, float iz) const;
    // The cell (row, column) under scene (x, z) (CellAt) and its height; height keeps what was
    // passed when the cell lies outside the data.
    void getTerrainXYZ(float ix, float iz, int& row, int& column, float& height) const;
    // The camera's Y kept above the terrain of the cell under (x, z): the new Y.
    float calcHeight(float cameraX, float cameraY, float cameraZ, double verticalExaggeration) const;

    // The whole grid, and the focus area: detailSize cells each way around the cell under the
    // target at scene (x, z), clipped to the grid.
    SamplingWindow wholeWindow() const;
    SamplingWindow focusWindow(float targetX, float targetZ, int detailSize) const;

    // Negates every data cell and the height range; a second call restores the model.
    void toggleDepthData();

    enum class SaveResult { Saved, Refused, Failed };
    // Saves the grid by the name's extension, compared without regard to case: ".tif" a new
    // GeoTIFF, ".asc" an ASCII grid, the grid's own no-data value in the file. Clears
    // terrainChanged when saved. Another extension is refused with a message and writes
    // nothing; a writer failure shows the grid's message.
    SaveResult saveDhmFile(const QString& name);
    // Saves the cells of the focus window as a grid of their own, georeferenced where they lie
    // in the whole grid. terrainChanged is kept.
    SaveResult saveDhmFileExtract(const QString& name, const SamplingWindow& focus);

    // The message of a refused extension.
    static QString refusedMessage(const QString& name);

private:
    SaveResult save(const TGrd& grid, const QString& name);

    TGrd& m_grid;
    float m_heightFactor;
};

} // namespace kvp::viewer3d
