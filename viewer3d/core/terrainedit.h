#pragma once
// Editing the terrain heights: one brush that applies an operator to the cells under a rotated
// square or round brush, marks them and sums the volume moved; accepting and undoing a round of
// edits; merging a second terrain model; cloning the painted area; the colour brush and the
// painting of a height interval; the snap to a local high or low point.
//
// Cells are addressed [row][column] of the grid, row 0 the southern one. Scene positions map to
// the brush's centre cell as the terrain lookups do (CellAt: the cell whose centre is nearest).
#include "common/geometry/terrain_grid.h"

#include <QString>

#include <vector>

namespace kvp::viewer3d {

class TerrainModel;

// The mark of a cell that carries none.
inline constexpr int noMark = 536870911;

// The per-cell layers of the terrain, (rows + 1) × (columns + 1) like the grid's heights.
struct TerrainLayers {
    int rows = 0, columns = 0;
    std::vector<int> editMarks;   // a Windows colour over the cell, noMark when none
    std::vector<float> backup;    // the heights at the last accept, for undo
    std::vector<int> shade;       // colour of a hidden or shadowed cell; empty until first use

    // Marks empty, the backup the grid's heights, no shade layer.
    void init(const TGrd& grid);
    std::size_t at(int row, int column) const { return std::size_t(row) * std::size_t(columns + 1) + std::size_t(column); }
    int& mark(int row, int column) { return editMarks[at(row, column)]; }
    int mark(int row, int column) const { return editMarks[at(row, column)]; }
    bool hasShade() const { return !shade.empty(); }
    // Creates the shade layer when missing and empties every cell.
    void clearShade();
};

// The operators of the editing window, in the order of its radio group.
enum class EditOperator { Abs = 0, Rel = 1, Min = 2, Max = 3, Z = 4, Dif = 5 };

// What the brush does to a cell of height h with the value A.
enum class BrushAction {
    Add = 0,      // h + A, once per cell until the next accept or undo
    Lower = 1,    // A when A < h
    Raise = 2,    // A when A > h
    Difference = 3, // A − h, once per cell
    Subtract = 5, // h − A, once per cell
    Set = 4,      // A
};

struct EditVolumes {
    double plus = 0;  // volume taken away (old above new)
    double minus = 0; // volume added
};

struct CellPos {
    int row = 0, column = 0;
    bool operator==(const CellPos&) const = default;
};

class TerrainEditor {
    bool m_ownChanged = false;

public:
    TerrainEditor(TGrd& grid, TerrainLayers& layers, const QString& axisOrder, float objectHeightScale = 1);
    // An editor of a terrain model: its edits set the model's own change flag, the one the
    // close question and the saves read.
    TerrainEditor(TerrainModel& model, TerrainLayers& layers, const QString& axisOrder, float objectHeightScale = 1);
    TerrainEditor(const TerrainEditor&) = delete;
    TerrainEditor& operator=(const TerrainEditor&) = delete;

    int editMarkColour = 255;   // cells changed since the last accept
    int paintColour = 65280;    // painted cells
    bool paintMode = false;     // the brush paints with paintColour instead of marking edits
    bool eraseMode = false;     // in paintMode the brush clears marks
    // Heights changed since the last save: the model's flag, or the editor's own without a model.
    bool& terrainChanged;

    // The centre cell of the brush under scene (x, z).
    CellPos centreCell(float ix, float iz) const;
    // The cells under a brush of isize cells at the centre cell, turned by angle (radians),
    // sampled every half cell; each cell once, in the order first met. Cells outside the data
    // are left out; with circle, so are those farther than isize div 2 cells from the centre.
    std::vector<CellPos> brushCells(CellPos centre, float angle, int isize, bool circle) const;

    // The brush: height is divided by the object height scale. Volumes of the cells changed for
    // the first time since the last accept. No-data cells, and cells outside the height range
    // (a cell at the very highest height included), are left unchanged.
    EditVolumes setTerrainZ(float ix, float iz, float height, float angle, int isize, bool circle, bool markPoint,
                            BrushAction action);
    // The edit at the target ("Punkt"): Abs, Rel, Min and Max; Z and Dif are refused with
    // "Operator ikke gyldig for funktion..." and change nothing (false).
    bool editAtTarget(float ix, float iz, EditOperator op, float brushHeight, int brushSize, bool circle,
                      float angleDegrees, EditVolumes& volumes);
    // The action of an operator for a given height (Z sets it, Dif subtracts it).
    static BrushAction actionOf(EditOperator op);

    // A vertex of a picked object in scene coordinates: X, Z, and Y the scene height.
    struct SceneVertex {
        double x = 0, z = 0, y = 0;
    };
    // The edit under a picked area ("Valgt"): every cell position inside the polygon (even-odd)
    // takes the operator, Abs and Rel with brushHeight, the others with the height of the plane
    // through the first three vertices there (scene height / heightFactor). In paintMode the
    // cells are only marked. More than 9999 vertices are refused (false), as is a plane that the
    // operator needs and the first three vertices do not give (fewer than three, or on one line).
    bool editUnderPolygon(const std::vector<SceneVertex>& vertices, EditOperator op, float brushHeight,
                          float heightFactor, EditVolumes& volumes);
    // The edit along a picked line: every 0.4 × cell size along each segment of at least
    // 2 × cell size, a brush of brushSize turned along the segment, with the line's height there
    // (or brushHeight for Abs and Rel).
    EditVolumes editAlongLine(const std::vector<SceneVertex>& nodes, EditOperator op, float brushHeight,
                              int brushSize, float heightFactor);

    // Accept: edit marks cleared, the backup takes the heights. Undo: every cell marked as edited
    // takes its height back from the backup and loses its mark. Painted marks survive both.
    void resetDHM();
    void undoDHM();

    // Merges a second model by the operator, cell by cell where the two overlap in the world
    // (the second model's cell nearest each terrain cell's corner point); cells with no usable
    // height in either model are left. Marks the changed cells. Gives the number changed.
    int mergeSecondary(const TGrd& second, EditOperator op);
    // Loads the second model from a file and merges it; a load failure is shown and changes
    // nothing (-1).
    int mergeSecondaryFile(const QString& name, EditOperator op);

    // Clone: the painted cells (as they are before anything is written) moved by the offsets
    // between the target and the source position (scene units, rounded to cells); the operator
    // takes brushHeight (Abs, Rel) or the source cell's height (Min, Max, Dif; Z adds
    // brushHeight to it).
    void cloneDHM(float sourceX, float sourceZ, float targetX, float targetZ, EditOperator op, float brushHeight);

    // The colour brush: marks the cells (paintColour, or none with eraseMode); heights untouched.
    void setTerrainCol(float ix, float iz, float angle, int isize, bool circle, bool markPoint);
    // Paints every data cell whose height lies strictly between the two values. A minimum above
    // the maximum is refused with "Min. værdi er større end Max. værdi" and paints nothing.
    bool paintInterval(float minZ, float maxZ);
    // Paints the given cells (those inside the data).
    void paintCells(const std::vector<CellPos>& cells);
    // Removes the paint: every mark that is not an edit mark.
    void resetDraw();

private:
    bool editable(float v) const;
    // Steps 5 to 8 of the brush for one cell.
    void applyCell(CellPos cell, float a, BrushAction action, bool markPoint, EditVolumes& volumes);
    void markCell(CellPos cell);

    TGrd& m_grid;
    TerrainLayers& m_layers;
    QString m_axisOrder;
    float m_objectHeightScale;
};

// The snap of the target to the highest (or lowest) terrain point in a square of
// 2 × (Round(distance) div 2) + 1 cells around it; ties keep the first found, X outer, Z inner.
struct LocalExtreme {
    float x = 0, z = 0; // scene position
    float height = 0;   // scene units
};
LocalExtreme localMinMax(const TerrainModel& model, float targetX, float targetZ, float snapDistance, bool highest);

} // namespace kvp::viewer3d
