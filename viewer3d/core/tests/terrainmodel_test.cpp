// The terrain model: lookups against the cells they read, the depth-data switch, and the
// saves read back by gdalinfo and gdallocationinfo.
#include "viewer3d/core/terrainmodel.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// 40 columns by 20 rows of 2 m from (600000, 6200000): height 10 + row + column / 10, one
// no-data cell at row 5, column 7.
TGrd sampleGrid() {
    TGrd g;
    // The width comes first. The heights get one row and one column more than the cells, 21 by 41,
    // which the loops below rely on.
    g.CreateBase(40, 20, 600000, 6200000, 2, 0);
    g.null = -9999;
    // Start values beyond any height here, so the first cell replaces both. The range ends up as
    // 10 to 10 + 19 + 3.9 = 32.9.
    g.minz = 1e9;
    g.maxz = -1e9;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 40; ++c) {
            const float v = 10 + r + c / 10.f;
            g.pts[std::size_t(r)][std::size_t(c)] = v;
            g.minz = std::min(g.minz, v);
            g.maxz = std::max(g.maxz, v);
        }
    // The extra row and column hold no height. They are filled after the range is found, so -9999
    // never becomes minz.
    for (int c = 0; c <= 40; ++c) g.pts[20][std::size_t(c)] = -9999;
    for (int r = 0; r <= 20; ++r) g.pts[std::size_t(r)][40] = -9999;
    // The height replaced is 15.7, inside the range, so minz and maxz stay right.
    g.pts[5][7] = -9999;
    return g;
}

QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    // A program that fails to start gives empty output, which then fails the caller's comparisons.
    p.start(program, args);
    p.waitForFinished();
    return p.readAllStandardOutput();
}

bool haveGdal() {
    return !QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("gdallocationinfo")).isEmpty();
}

class Terrain : public ::testing::Test {
protected:
    void SetUp() override {
        // The suite state is shared by the whole process, so each test starts from a reset one.
        // The zone set here is what the saved GeoTIFF is expected to name.
        resetSuite();
        suite().coordSystem = QStringLiteral("UTM");
        suite().utmZone = QStringLiteral("32");
    }
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    // The grid must be declared before the model, which is built on it and changes it in place:
    // toggleDepthData shows up in this member. The factor 0.5 halves the heights in lookups, not
    // in the saved files.
    TGrd grid = sampleGrid();
    TerrainModel model{grid, 0.5f, QStringLiteral("NE")};
};

} // namespace

TEST_F(Terrain, LookupsZeroLevelAndCamera) {
    // Scene (x, z) = (row - 10, column - 20) lies on a sample.
    EXPECT_FLOAT_EQ(model.getTerrainZ(3 - 10, 4 - 20), (10 + 3 + 0.4f) * 0.5f);
    // Halfway between two rows: the mean.
    EXPECT_FLOAT_EQ(model.getTerrainZ(3.5f - 10, 4 - 20), (10 + 3.5f + 0.4f) * 0.5f);
    // The zero level is returned as it is, without the height factor: 5, not 2.5.
    model.zeroLevel = 5;
    EXPECT_EQ(model.getTerrainZ(5 - 10, 7 - 20), 5); // a no-data corner
    // Row 4.5, column 6.5 lies between four samples, and one of them is the hole at (5, 7). A
    // single missing corner is enough to give the zero level.
    EXPECT_EQ(model.getTerrainZ(4.5f - 10, 6.5f - 20), 5);
    EXPECT_EQ(model.getTerrainZ(-11, 0), 5); // outside
    EXPECT_EQ(model.getTerrainZ(0, 25), 5);

    int row = 0, column = 0;
    float h = 77;
    // The cell whose sample lies nearest, the one getTerrainZ reads there.
    model.getTerrainXYZ(2.2f, 3.7f, row, column, h);
    // 2.2 + 10 = 12.2 goes to row 12 and 3.7 + 20 = 23.7 to column 24.
    EXPECT_EQ(row, 2 + 10);
    EXPECT_EQ(column, 4 + 20);
    EXPECT_FLOAT_EQ(h, (10 + 12 + 2.4f) * 0.5f);
    h = 77;
    model.getTerrainXYZ(50, 0, row, column, h);
    EXPECT_EQ(h, 5); // 77 is no usable height either: the zero level

    // Sample (10, 20) is 22 high, 11 when scaled, and the answer lies 10 above that: 21. The 1
    // passed in is lower and gives way, while 100 below is already higher and is kept. With 99 the
    // position is outside the grid and the 1 is kept too.
    EXPECT_FLOAT_EQ(model.calcHeight(0, 1, 0, 1), (10 + 10 + 2.f) / 2 + 10);
    EXPECT_EQ(model.calcHeight(0, 100, 0, 1), 100);
    EXPECT_EQ(model.calcHeight(99, 1, 0, 1), 1);

    // The centre is row 2, column 38. Five cells each way give rows -3 to 7 and columns 33 to 43,
    // cut to 0 and 39. Both ends are inclusive, and the extra column 40 is not part of the window.
    const SamplingWindow focus = model.focusWindow(-8, 18, 5);
    EXPECT_EQ(focus.rowMin, 0); // clipped at the grid's edge
    EXPECT_EQ(focus.rowMax, 7);
    EXPECT_EQ(focus.colMin, 33);
    EXPECT_EQ(focus.colMax, 39);
}

TEST_F(Terrain, SavedGeoTiffReadsBackInGdal) {
    if (!haveGdal()) GTEST_SKIP() << "gdal tools missing";
    const QString tif = tmp.filePath(QStringLiteral("dhm.tif"));
    // Set first, so that the check after the save shows the save clearing it.
    model.terrainChanged = true;
    ASSERT_EQ(model.saveDhmFile(tif), TerrainModel::SaveResult::Saved);
    EXPECT_FALSE(model.terrainChanged);
    const QJsonObject info = QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {"-json", tif})).object();
    EXPECT_EQ(info.value("size").toArray(), QJsonArray({40, 20}));
    const QJsonArray gt = info.value("geoTransform").toArray();
    EXPECT_DOUBLE_EQ(gt[0].toDouble(), 600000);
    // The origin is the north edge, 20 rows of 2 m above the grid's south edge.
    EXPECT_DOUBLE_EQ(gt[3].toDouble(), 6200040);
    EXPECT_DOUBLE_EQ(gt[1].toDouble(), 2);
    const QJsonObject band = info.value("bands").toArray()[0].toObject();
    EXPECT_EQ(band.value("noDataValue").toDouble(), -9999);
    EXPECT_TRUE(info.value("coordinateSystem").toObject().value("wkt").toString().contains(QStringLiteral("32N")));

    // Each cell's centre: gdallocationinfo's value is the height getTerrainZ gives on its sample.
    for (const auto& [r, c] : {std::pair{0, 0}, {3, 4}, {19, 39}, {12, 25}}) {
        // Rows count northwards from the south edge. Cell (3, 4) has its centre at 600009,
        // 6200007.
        const QString e = QString::number(600000 + (c + 0.5) * 2, 'f', 3), n = QString::number(6200000 + (r + 0.5) * 2, 'f', 3);
        const QByteArray out = run(QStringLiteral("gdallocationinfo"), {"-valonly", "-geoloc", tif, e, n});
        // The file holds unscaled heights, so the value read is multiplied by the factor before it
        // is compared with the scene height.
        EXPECT_FLOAT_EQ(out.trimmed().toFloat() * model.heightFactor(), model.getTerrainZ(float(r - 10), float(c - 20)))
            << r << ' ' << c;
    }
    // The centre of the hole: 7.5 * 2 = 15 m east and 5.5 * 2 = 11 m north of the corner.
    const QByteArray hole = run(QStringLiteral("gdallocationinfo"), {"-valonly", "-geoloc", tif, "600015", "6200011"});
    EXPECT_EQ(hole.trimmed(), "-9999");
}

TEST_F(Terrain, AsciiGridOtherExtensionsAndDepthData) {
    if (!haveGdal()) GTEST_SKIP() << "gdal tools missing";
    // The upper-case extension must be recognised as well.
    const QString asc = tmp.filePath(QStringLiteral("DHM.ASC"));
    ASSERT_EQ(model.saveDhmFile(asc), TerrainModel::SaveResult::Saved);
    const QJsonObject info = QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {"-json", asc})).object();
    EXPECT_EQ(info.value("driverShortName").toString(), u"AAIGrid");
    EXPECT_EQ(info.value("size").toArray(), QJsonArray({40, 20}));

    model.terrainChanged = true;
    const QString xyz = tmp.filePath(QStringLiteral("dhm.xyz"));
    EXPECT_EQ(model.saveDhmFile(xyz), TerrainModel::SaveResult::Refused);
    EXPECT_FALSE(QFile::exists(xyz));
    EXPECT_TRUE(model.terrainChanged); // nothing was saved
    // Only the refusal has spoken; the successful save before it showed no message.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, TerrainModel::refusedMessage(xyz));

    const QString before = tmp.filePath(QStringLiteral("before.asc")), after = tmp.filePath(QStringLiteral("after.asc"));
    ASSERT_EQ(model.saveDhmFile(before), TerrainModel::SaveResult::Saved);
    const float lo = grid.minz, hi = grid.maxz;
    model.toggleDepthData();
    // Negating the heights also swaps the limits: 10 to 32.9 becomes -32.9 to -10.
    EXPECT_EQ(grid.maxz, -lo);
    EXPECT_EQ(grid.minz, -hi);
    EXPECT_FLOAT_EQ(grid.pts[3][4], -13.4f);
    EXPECT_EQ(grid.pts[5][7], -9999); // no-data stays
    model.toggleDepthData();
    ASSERT_EQ(model.saveDhmFile(after), TerrainModel::SaveResult::Saved);
    QFile a(before), b(after);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Switching twice must bring back each height and leave the holes alone, so the two files are
    // equal byte for byte.
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(grid.minz, lo);
}

TEST_F(Terrain, FocusAreaSavesItsCellsWhereTheyLie) {
    if (!haveGdal()) GTEST_SKIP() << "gdal tools missing";
    const SamplingWindow focus = model.focusWindow(0, 0, 3); // rows 7..13, columns 17..23
    const QString tif = tmp.filePath(QStringLiteral("fokus.tif"));
    model.terrainChanged = true;
    ASSERT_EQ(model.saveDhmFileExtract(tif, focus), TerrainModel::SaveResult::Saved);
    // An extract does not save the whole terrain, so the change still counts as unsaved.
    EXPECT_TRUE(model.terrainChanged);
    const QJsonObject info = QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {"-json", tif})).object();
    EXPECT_EQ(info.value("size").toArray(), QJsonArray({7, 7}));
    const QJsonArray gt = info.value("geoTransform").toArray();
    EXPECT_DOUBLE_EQ(gt[0].toDouble(), 600000 + 17 * 2);
    // Row 13 is the northernmost in the window, and its north edge lies 14 rows above the grid's
    // south edge.
    EXPECT_DOUBLE_EQ(gt[3].toDouble(), 6200000 + 14 * 2);
    // The same place gives the same height in the extract and in the whole grid.
    const QByteArray out = run(QStringLiteral("gdallocationinfo"), {"-valonly", "-geoloc", tif, "600041", "6200021"});
    // The position is the centre of cell (10, 20), 20.5 * 2 = 41 m east and 10.5 * 2 = 21 m north.
    // Both sides are unscaled heights, so no factor is applied.
    EXPECT_FLOAT_EQ(out.trimmed().toFloat(), grid.pts[10][20]);
}
