// Terrain editing: the brush's cells, the operators and their once-per-round rule, accept and
// undo, volumes, the second model placed by gdal_translate, cloning and painting. Saved grids are
// read back with gdallocationinfo.
#include "viewer3d/core/terrainedit.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "viewer3d/core/terrainmodel.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

constexpr int rows = 20, columns = 30;
constexpr float cell = 2;

// Heights 10 + row / 10 + column / 100 (all below 14), one cell of 50 as the highest, one hole.
TGrd sampleGrid() {
    TGrd g;
    g.CreateBase(columns, rows, 500000, 6100000, cell, -9999);
    g.null = -9999;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) g.pts[std::size_t(r)][std::size_t(c)] = 10 + r / 10.f + c / 100.f;
    g.pts[19][29] = 50;
    g.pts[3][3] = -9999;
    g.minz = 10;
    g.maxz = 50;
    return g;
}

// The scene position of cell (row, column): the brush centres there, the terrain lookups read
// that cell there.
float sceneX(int row) { return float(row - rows / 2); }
float sceneZ(int column) { return float(column - columns / 2); }

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool haveGdal() {
    return !QStandardPaths::findExecutable(QStringLiteral("gdallocationinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("gdal_translate")).isEmpty();
}

class Editing : public ::testing::Test {
protected:
    void SetUp() override {
        resetSuite();
        suite().coordSystem = QStringLiteral("UTM");
        suite().utmZone = QStringLiteral("32");
        layers.init(grid);
    }
    float at(int r, int c) const { return grid.pts[std::size_t(r)][std::size_t(c)]; }
    std::set<std::pair<int, int>> marked(int colour) const {
        std::set<std::pair<int, int>> s;
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c)
                if (layers.mark(r, c) == colour) s.insert({r, c});
        return s;
    }
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    TGrd grid = sampleGrid();
    TerrainLayers layers;
    TerrainEditor editor{grid, layers, QStringLiteral("NE")};
};

} // namespace

TEST_F(Editing, BrushCellsBySizeShapeAndAngle) {
    const CellPos centre{10, 10};
    auto cells = [&](float angle, int size, bool circle) {
        std::set<std::pair<int, int>> s;
        for (const CellPos& p : editor.brushCells(centre, angle, size, circle)) s.insert({p.row, p.column});
        return s;
    };
    EXPECT_EQ(cells(0, 1, false), (std::set<std::pair<int, int>>{{10, 10}}));
    // Size 2 grows on the positive side of both axes.
    EXPECT_EQ(cells(0, 2, false), (std::set<std::pair<int, int>>{{10, 10}, {10, 11}, {11, 10}, {11, 11}}));
    EXPECT_EQ(cells(0, 5, false).size(), 25u);
    const auto round5 = cells(0, 5, true);
    EXPECT_EQ(round5.size(), 13u); // within 2 cells of the centre
    for (const auto& [r, c] : round5) EXPECT_LE(std::hypot(r - 10.0, c - 10.0), 2.0);
    // Turned a quarter: size 2 grows toward negative rows instead.
    EXPECT_EQ(cells(float(M_PI / 2), 2, false), (std::set<std::pair<int, int>>{{10, 10}, {10, 11}, {9, 10}, {9, 11}}));
    // At the grid's corner the brush keeps to the data.
    EXPECT_EQ(editor.brushCells({rows - 1, columns - 1}, 0, 3, false).size(), 4u);
    // Scene position to centre cell, alike under every axis order, the nearest cell centre.
    EXPECT_EQ(editor.centreCell(sceneX(4), sceneZ(6)), (CellPos{4, 6}));
    EXPECT_EQ(editor.centreCell(sceneX(4) + 0.45f, sceneZ(6) - 0.45f), (CellPos{4, 6}));
    TerrainEditor nw(grid, layers, QStringLiteral("NW"));
    EXPECT_EQ(nw.centreCell(sceneX(4), sceneZ(6)), (CellPos{4, 6}));
}

TEST_F(Editing, RelOncePerRoundAcceptUndoAndSavedGrid) {
    const float before = at(5, 6);
    EditVolumes v;
    for (int click = 0; click < 3; ++click)
        ASSERT_TRUE(editor.editAtTarget(sceneX(5), sceneZ(6), EditOperator::Rel, 1, 1, false, 0, v));
    EXPECT_FLOAT_EQ(at(5, 6), before + 1);
    EXPECT_EQ(layers.mark(5, 6), 255);
    EXPECT_TRUE(editor.terrainChanged);
    editor.resetDHM();
    EXPECT_EQ(layers.mark(5, 6), noMark);
    editor.editAtTarget(sceneX(5), sceneZ(6), EditOperator::Rel, 1, 1, false, 0, v);
    EXPECT_FLOAT_EQ(at(5, 6), before + 2);
    EXPECT_DOUBLE_EQ(v.minus, 1.0 * cell * cell); // one cell raised by 1 over 2 × 2 m
    EXPECT_DOUBLE_EQ(v.plus, 0);

    if (haveGdal()) {
        TerrainModel model(grid, 1, QStringLiteral("NE"));
        const QString file = tmp.filePath(QStringLiteral("edited.tif"));
        ASSERT_EQ(model.saveDhmFile(file), TerrainModel::SaveResult::Saved);
        // Pixel line counts from the north: grid row 5 is line rows - 1 - 5.
        const QString v2 = run(QStringLiteral("gdallocationinfo"),
                               {QStringLiteral("-valonly"), file, QStringLiteral("6"), QString::number(rows - 1 - 5)});
        EXPECT_NEAR(v2.toDouble(), before + 2, 1e-4);
    }

    // Undo takes back the round since the last accept, but paint stays.
    editor.resetDHM();
    editor.paintMode = true;
    editor.setTerrainCol(sceneX(8), sceneZ(8), 0, 1, false, true);
    editor.paintMode = false;
    editor.editAtTarget(sceneX(5), sceneZ(6), EditOperator::Abs, 13, 2, false, 0, v);
    editor.editAtTarget(sceneX(8), sceneZ(8), EditOperator::Abs, 13, 1, false, 0, v);
    EXPECT_FLOAT_EQ(at(6, 7), 13);
    editor.undoDHM();
    EXPECT_FLOAT_EQ(at(5, 6), before + 2);
    EXPECT_FLOAT_EQ(at(6, 7), 10 + 0.6f + 0.07f);
    EXPECT_TRUE(marked(255).empty());
    // Paint elsewhere survives undo and accept; the painted cell that was edited carried the
    // edit mark instead, and is left unmarked.
    editor.setTerrainCol(sceneX(9), sceneZ(9), 0, 1, false, true);
    editor.editAtTarget(sceneX(5), sceneZ(6), EditOperator::Rel, 1, 1, false, 0, v);
    editor.undoDHM();
    editor.resetDHM();
    EXPECT_EQ(marked(65280), (std::set<std::pair<int, int>>{{9, 9}}));
}

TEST_F(Editing, OperatorsAndTheCellsTheyLeave) {
    grid.pts[2][2] = 12;
    grid.pts[2][3] = 8;
    grid.minz = 8;
    EditVolumes v;
    ASSERT_TRUE(editor.editAtTarget(sceneX(2), sceneZ(2), EditOperator::Min, 10, 2, false, 0, v));
    EXPECT_FLOAT_EQ(at(2, 2), 10);
    EXPECT_FLOAT_EQ(at(2, 3), 8);
    // 12 → 10, and 10.32 above it → 10.
    EXPECT_NEAR(v.plus, (12 - 10) * cell * cell + (10.32 - 10) * cell * cell, 1e-3);
    editor.editAtTarget(sceneX(2), sceneZ(2), EditOperator::Max, 11, 1, false, 0, v);
    EXPECT_FLOAT_EQ(at(2, 2), 11);

    // Z and Dif are refused for the point edit and change nothing.
    const TGrd copy = grid;
    EXPECT_FALSE(editor.editAtTarget(sceneX(7), sceneZ(7), EditOperator::Dif, 5, 3, false, 0, v));
    EXPECT_FALSE(editor.editAtTarget(sceneX(7), sceneZ(7), EditOperator::Z, 5, 3, false, 0, v));
    EXPECT_EQ(grid.pts, copy.pts);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Operator ikke gyldig for funktion..."));

    // The hole and the highest cell are never edited; Subtract and Difference act once.
    editor.setTerrainZ(sceneX(3), sceneZ(3), 100, 0, 1, false, true, BrushAction::Set);
    EXPECT_FLOAT_EQ(at(3, 3), -9999);
    editor.setTerrainZ(sceneX(19), sceneZ(29), 1, 0, 1, false, true, BrushAction::Set);
    EXPECT_FLOAT_EQ(at(19, 29), 50);
    const float h = at(12, 12);
    editor.setTerrainZ(sceneX(12), sceneZ(12), 1, 0, 1, false, true, BrushAction::Subtract);
    editor.setTerrainZ(sceneX(12), sceneZ(12), 1, 0, 1, false, true, BrushAction::Subtract);
    EXPECT_FLOAT_EQ(at(12, 12), h - 1);
    // A new low widens the range.
    editor.setTerrainZ(sceneX(14), sceneZ(14), 2, 0, 1, false, true, BrushAction::Set);
    EXPECT_FLOAT_EQ(grid.minz, 2);
}

TEST_F(Editing, SecondModelShiftedWithGdalTranslate) {
    if (!haveGdal()) GTEST_SKIP() << "gdal_translate is not installed";
    // A 6 × 5 model of height 1, 2, 3 … placed three cells east and two north of the corner.
    TGrd second;
    second.CreateBase(6, 5, 0, 0, cell, -9999);
    second.null = -9999;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) second.pts[std::size_t(r)][std::size_t(c)] = float(1 + r * 6 + c);
    second.pts[1][1] = -9999;
    second.minz = 1;
    second.maxz = 30;
    gridNoData = -9999;
    const QString raw = tmp.filePath(QStringLiteral("raw.tif")), shifted = tmp.filePath(QStringLiteral("second.tif"));
    ASSERT_EQ(second.saveNewTiffFile(raw), GridStatus::Ok);
    const double west = 500000 + 3 * cell, north = 6100000 + 2 * cell + 5 * cell;
    run(QStringLiteral("gdal_translate"), {QStringLiteral("-q"), QStringLiteral("-a_ullr"), QString::number(west, 'f', 3),
                                           QString::number(north, 'f', 3), QString::number(west + 6 * cell, 'f', 3),
                                           QString::number(north - 5 * cell, 'f', 3), raw, shifted});
    const TGrd before = grid;
    const int changed = editor.mergeSecondaryFile(shifted, EditOperator::Rel);
    // 30 cells, less the second model's hole and the terrain's hole at (3, 3).
    EXPECT_EQ(changed, 28);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int r2 = r - 2, c2 = c - 3;
            const bool inside = r2 >= 0 && r2 < 5 && c2 >= 0 && c2 < 6 && !(r2 == 1 && c2 == 1) && !(r == 3 && c == 3);
            const float expected = before.pts[std::size_t(r)][std::size_t(c)] + (inside ? float(1 + r2 * 6 + c2) : 0.f);
            EXPECT_FLOAT_EQ(at(r, c), expected) << r << " " << c;
            EXPECT_EQ(layers.mark(r, c) == 255, inside) << r << " " << c;
        }
    editor.undoDHM();
    EXPECT_EQ(grid.pts, before.pts);

    // A file that cannot be read changes nothing and says so.
    EXPECT_EQ(editor.mergeSecondaryFile(tmp.filePath(QStringLiteral("missing.tif")), EditOperator::Abs), -1);
    EXPECT_EQ(grid.pts, before.pts);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().kind, platform::ScriptedPresenter::Kind::Error);
}

TEST_F(Editing, CloneAndPaint) {
    editor.paintMode = true;
    // Paint a 3 × 3 block at rows 4..6, columns 4..6 (size 3 centres on the middle).
    editor.setTerrainCol(sceneX(5), sceneZ(5), 0, 3, false, true);
    EXPECT_EQ(marked(65280).size(), 9u);
    editor.paintMode = false;
    // "Farve" with Abs 12: in place.
    TGrd copy = grid;
    editor.cloneDHM(sceneX(5), sceneZ(5), sceneX(5), sceneZ(5), EditOperator::Abs, 12);
    for (int r = 4; r <= 6; ++r)
        for (int c = 4; c <= 6; ++c) {
            EXPECT_FLOAT_EQ(at(r, c), 12);
            EXPECT_EQ(layers.mark(r, c), 255);
        }
    editor.undoDHM();
    EXPECT_EQ(grid.pts, copy.pts);
    // Undo cleared the marks of the painted block too; paint again and clone one row north with
    // Z and 0: the overlapping rows take the heights they had before, not the cloned ones.
    editor.paintMode = true;
    editor.setTerrainCol(sceneX(5), sceneZ(5), 0, 3, false, true);
    editor.paintMode = false;
    editor.cloneDHM(sceneX(5), sceneZ(5), sceneX(6), sceneZ(5), EditOperator::Z, 0);
    for (int r = 5; r <= 7; ++r)
        for (int c = 4; c <= 6; ++c) EXPECT_FLOAT_EQ(at(r, c), copy.pts[std::size_t(r - 1)][std::size_t(c)]) << r << c;
    EXPECT_FLOAT_EQ(at(4, 5), copy.pts[4][5]);

    // Height interval: strictly between, and a reversed interval is refused.
    editor.resetDraw();
    EXPECT_TRUE(marked(65280).empty());
    grid.pts[10][10] = 11;
    grid.pts[10][11] = 11.5f;
    grid.pts[10][12] = 12;
    EXPECT_TRUE(editor.paintInterval(11, 12));
    EXPECT_EQ(layers.mark(10, 10), noMark);
    EXPECT_EQ(layers.mark(10, 11), 65280);
    EXPECT_EQ(layers.mark(10, 12), noMark);
    EXPECT_EQ(layers.mark(3, 3), noMark); // the hole
    editor.resetDraw();
    EXPECT_FALSE(editor.paintInterval(20, 10));
    EXPECT_TRUE(marked(65280).empty());
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Min. værdi er større end Max. værdi"));
    // The eraser clears paint under the brush only.
    editor.paintInterval(10, 14);
    editor.eraseMode = true;
    editor.setTerrainCol(sceneX(5), sceneZ(5), 0, 1, false, true);
    EXPECT_EQ(layers.mark(5, 5), noMark);
    EXPECT_EQ(layers.mark(5, 6), 65280);
}

TEST_F(Editing, SnapToLocalHighAndLow) {
    TerrainModel model(grid, 1, QStringLiteral("NE"));
    // getTerrainZ reads cell (x + rows div 2, z + columns div 2).
    grid.pts[12][17] = 14;
    grid.pts[12][18] = 14; // a tie: the first in the scan stays
    const LocalExtreme high = localMinMax(model, 1, 1, 5, true);
    EXPECT_FLOAT_EQ(high.x, 2);
    EXPECT_FLOAT_EQ(high.z, 2);
    EXPECT_FLOAT_EQ(high.height, 14);
    const LocalExtreme low = localMinMax(model, 1, 1, 5, false);
    EXPECT_FLOAT_EQ(low.x, -1);
    EXPECT_FLOAT_EQ(low.z, -1);
}

TEST_F(Editing, UnderAPolygonAndAlongALine) {
    using V = TerrainEditor::SceneVertex;
    // A square around scene positions 0..3 each way whose first three vertices give the plane
    // Y = 10 + X; the fourth lies far off it.
    const std::vector<V> square = {{-0.5, -0.5, 9.5}, {3.5, -0.5, 13.5}, {3.5, 3.5, 13.5}, {-0.5, 3.5, 100}};
    const TGrd before = grid;
    const CellPos c0 = editor.centreCell(0, 0);
    EditVolumes v;
    ASSERT_TRUE(editor.editUnderPolygon(square, EditOperator::Z, 0, 1, v));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int x = r - c0.row, z = c - c0.column;
            const bool inside = x >= 0 && x <= 3 && z >= 0 && z <= 3;
            EXPECT_FLOAT_EQ(at(r, c), inside ? 10.f + x : before.pts[std::size_t(r)][std::size_t(c)]) << r << " " << c;
        }
    EXPECT_GT(v.minus, 0);
    editor.undoDHM();

    // In paint mode the cells are only painted.
    editor.paintMode = true;
    ASSERT_TRUE(editor.editUnderPolygon(square, EditOperator::Abs, 7, 1, v));
    EXPECT_EQ(grid.pts, before.pts);
    EXPECT_EQ(marked(65280).size(), 16u);
    editor.paintMode = false;
    editor.resetDraw();

    // A plane the operator needs and the vertices do not give: nothing changes.
    const std::vector<V> straight = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {0, 3, 1}};
    EXPECT_FALSE(editor.editUnderPolygon(straight, EditOperator::Min, 0, 1, v));
    EXPECT_TRUE(editor.editUnderPolygon(straight, EditOperator::Abs, 12, 1, v));
    editor.undoDHM();
    EXPECT_FALSE(editor.editUnderPolygon(std::vector<V>(10000, V{}), EditOperator::Abs, 12, 1, v));
    EXPECT_EQ(grid.pts, before.pts);

    // Along a line of 8 scene units (4 cells of 2 m): Abs 11.5 with a brush of 1 sets the cells
    // it passes; a segment shorter than two cell sizes is passed over.
    const std::vector<V> line = {{0, 0, 10}, {0, 8, 18}, {0, 9, 18}};
    editor.editAlongLine(line, EditOperator::Abs, 11.5f, 1, 1);
    for (int z = 0; z <= 7; ++z) EXPECT_FLOAT_EQ(at(c0.row, c0.column + z), 11.5f) << z;
    EXPECT_FLOAT_EQ(at(c0.row, c0.column + 9), before.pts[std::size_t(c0.row)][std::size_t(c0.column + 9)]);
    EXPECT_FLOAT_EQ(at(c0.row + 1, c0.column + 3), before.pts[std::size_t(c0.row + 1)][std::size_t(c0.column + 3)]);
}
