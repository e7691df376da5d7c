// The terrain profile: chainages at the stroke across vertices, the closing records, the cap,
// heights read from a GeoTIFF against gdallocationinfo, points projected onto the line, and the
// records built into a line of the scene.
#include "viewer3d/core/profile.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "common/geometry/terrain_grid.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenerecords.h"
#include "viewer3d/core/terrainmodel.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

std::vector<double> chainages(const TerrainProfile& p) {
    std::vector<double> out;
    for (const ProfilePoint& s : p.samples) out.push_back(s.chainage);
    return out;
}

void expectChainages(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        saved = suite();
        resetSuite();
        suite().axisOrder = QStringLiteral("NW");
    }
    void TearDown() override { suite() = saved; }
    SuiteTables saved;
};

} // namespace

TEST_F(Profile, ChainagesAtTheStrokeAcrossVertices) {
    struct Case {
        std::vector<Point3> nodes;
        float cell;
        double stroke;
        std::vector<double> samples;
        std::vector<double> records;
    };
    const Case cases[] = {
        // 10 m at stroke 3: the end closes the line.
        {{{0, 0, 0}, {10, 0, 0}}, 1, 3, {0, 3, 6, 9, 10}, {0, 3, 6, 9, 10}},
        // The same in cells of 2 m.
        {{{0, 0, 0}, {0, 0, 5}}, 2, 3, {0, 3, 6, 9, 10}, {0, 3, 6, 9, 10}},
        // 4 + 4: the interval goes on across the vertex, which closes the first segment.
        {{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, 1, 3, {0, 3, 6, 8}, {0, 3, 4, 6, 8}},
        // A sample on the end: no second sample there.
        {{{0, 0, 0}, {9, 0, 0}}, 1, 3, {0, 3, 6, 9}, {0, 3, 6, 9, 9}},
    };
    for (const Case& c : cases) {
        const TerrainProfile p = SampleProfile(c.nodes, c.stroke, c.cell, nullptr);
        expectChainages(chainages(p), c.samples);
        std::vector<double> records;
        for (const ProfileRecordPoint& r : p.records) records.push_back(r.point.chainage);
        expectChainages(records, c.records);
        EXPECT_EQ(p.records.back().digit, u'9');
        for (std::size_t i = 0; i + 1 < p.records.size(); ++i) EXPECT_EQ(p.records[i].digit, u'1');
        EXPECT_NEAR(p.length, c.samples.back(), 1e-9);
    }
    // The line's own heights without a terrain: halfway up a slope at chainage 5.
    const TerrainProfile slope = SampleProfile({{0, 0, 0}, {10, 4, 0}}, 5, 1, nullptr);
    ASSERT_EQ(slope.samples.size(), 3u);
    EXPECT_FLOAT_EQ(slope.samples[1].scene[1], 2);
    // The cap ends the sampling; the segment is still closed.
    const TerrainProfile capped = SampleProfile({{0, 0, 0}, {10, 0, 0}}, 1, 1, nullptr, 3);
    EXPECT_EQ(capped.samples.size(), 3u);
    EXPECT_EQ(capped.records.size(), 4u);
}

TEST_F(Profile, RecordLinesBuildTheProfileLine) {
    const std::vector<Point3> nodes{{0, 2, 0}, {10, 2, 0}};
    TerrainProfile p = SampleProfile(nodes, 3, 1, nullptr);
    const SceneFrame frame = EmptyFrame(600000, 6200000);
    const QStringList lines = ProfileRecordLines(p, frame, QStringLiteral("NW"), QStringLiteral("5000"));
    ASSERT_EQ(lines.size(), 5);
    const char* numbers[] = {"0.000", "3.000", "6.000", "9.000", "10.000"};
    for (int i = 0; i < 5; ++i) {
        PointFields f;
        ASSERT_TRUE(ParsePointRecord(lines[i], f)) << lines[i].toStdString();
        EXPECT_EQ(f.number, QLatin1String(numbers[i]));
        EXPECT_EQ(f.code, i == 4 ? u"5000.9" : u"5000.1");
        EXPECT_EQ(f.origin.compare(u"Profil", Qt::CaseInsensitive), 0);
        EXPECT_NEAR(f.z, 2, 1e-9);
    }
    SceneModel model;
    Code3DTable table;
    QStringList input{QStringLiteral("a line before")};
    const std::vector<ObjectRef> added = AppendSceneLines(model, table, frame, {}, nullptr, input, lines);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].kind, SceneKind::Line);
    const SceneObject& line = *model.object(added[0]);
    EXPECT_EQ(line.code, u"5000");
    ASSERT_EQ(line.nodes.size(), 5u);
    EXPECT_EQ(line.nodes.front().record.line, 1); // its place in inputList
    EXPECT_EQ(line.hint.split(u'|').value(2), u"1");
    EXPECT_FLOAT_EQ(line.nodes.back().x, 10);
    EXPECT_EQ(input.size(), 6);
}

TEST_F(Profile, ProjectedPointsNearTheLine) {
    SceneModel model;
    Code3DTable table;
    table_data_3d box = Code3DTable::defaultEntry(1);
    box.mat_code = QStringLiteral("102");
    box.mat_color = 0x00FF00;
    table.append(box);
    auto cube = [&](float x, float y, float z, bool visible = true) {
        SceneObject* o = model.append(SceneKind::Cube);
        o->tag = 1;
        o->visible = visible;
        o->nodes = {SceneNode{x, y, z, {}}};
    };
    cube(4, 7, 0.5f);         // within 1 m of the first segment
    cube(4, 7, 3);            // too far
    cube(-1, 7, 0);           // before the start
    cube(6, 7, 0.2f, false);  // hidden
    SceneObject* cloud = model.append(SceneKind::PointCloud);
    cloud->tag = 1;
    cloud->nodes = {SceneNode{10.5f, 3, 2, {}}}; // beside the second segment, 2 along it
    const std::vector<Point3> nodes{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    TerrainProfile p = SampleProfile(nodes, 1, 2, nullptr); // cells of 2 m
    ProjectPointsOnProfile(p, nodes, model, table, 2, 2);
    ASSERT_EQ(p.projected.size(), 2u);
    EXPECT_FLOAT_EQ(p.projected[0].height, 7);
    EXPECT_NEAR(p.projected[0].chainage, 8, 1e-6);
    EXPECT_EQ(p.projected[0].colour, 0x00FF00u);
    EXPECT_NEAR(p.projected[1].chainage, 24, 1e-6);
    EXPECT_EQ(p.projected[1].colour, 255u);
    FinishProfile(p, 0.5f);
    EXPECT_DOUBLE_EQ(p.highest, 14);
    EXPECT_DOUBLE_EQ(p.lowest, 0);
}

TEST_F(Profile, HeightsOnAGeoTiffEqualGdalLocationInfo) {
    for (const char* tool : {"gdal_translate", "gdallocationinfo"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) GTEST_SKIP() << tool << " missing";
    suite().axisOrder = QStringLiteral("NE");
    suite().coordSystem = QStringLiteral("UTM");
    QTemporaryDir tmp;
    // 12 columns by 8 rows of 2 m, every cell its own height.
    QString asc = QStringLiteral("ncols 12\nnrows 8\nxllcorner 600000\nyllcorner 6200000\ncellsize 2\n");
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 12; ++c) asc += QString::number(40 + r * 1.5 + c * 0.25 + (r * c % 3) * 0.125) + u' ';
        asc += u'\n';
    }
    QFile f(tmp.filePath(QStringLiteral("dhm.asc")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(asc.toLatin1());
    f.close();
    const QString tif = tmp.filePath(QStringLiteral("dhm.tif"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("gdal_translate"),
                                {"-q", "-of", "GTiff", "-ot", "Float32", "-a_srs", "EPSG:25832", f.fileName(), tif}),
              0);
    TGrd grid;
    ASSERT_EQ(grid.Loadfromfile(tif), GridStatus::Ok);
    const SceneFrame frame = TerrainFrame(grid, QStringLiteral("NE"), QStringLiteral("UTM"), 1);
    TerrainModel terrain(grid, frame.heightFactor, QStringLiteral("NE"));
    const TerrainHeight height = [&terrain](float x, float z) { return terrain.getTerrainZ(x, z); };
    // Through cell centres: along a row, then across the rows.
    const std::vector<Point3> nodes{{1 - 4, 0, 1 - 6}, {1 - 4, 0, 9 - 6}, {6 - 4, 0, 9 - 6}};
    TerrainProfile p = SampleProfile(nodes, 2, frame.m3_cellsize, height);
    ASSERT_EQ(p.samples.size(), 14u);
    // Each sample through the cell centres reads, where the frame puts it, what gdal reads there.
    QByteArray where;
    std::vector<double> heights;
    for (const ProfilePoint& sample : p.samples) {
        // Where the frame puts the sample in the world: northing first under "NE".
        WorldPosition world;
        ASSERT_TRUE(ScreenToWorld(frame, QStringLiteral("NE"), sample.scene[0], sample.scene[2], 0, world));
        where += QByteArray::number(world.second, 'f', 3) + ' ' + QByteArray::number(world.first, 'f', 3) + '\n';
        heights.push_back(sample.scene[1] / frame.heightFactor);
    }
    QProcess gdal;
    gdal.start(QStringLiteral("gdallocationinfo"), {"-valonly", "-geoloc", tif});
    ASSERT_TRUE(gdal.waitForStarted());
    gdal.write(where);
    gdal.closeWriteChannel();
    ASSERT_TRUE(gdal.waitForFinished());
    const QList<QByteArray> values = gdal.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(values.size(), qsizetype(heights.size())) << where.toStdString();
    for (std::size_t i = 0; i < heights.size(); ++i) {
        ASSERT_FALSE(values[qsizetype(i)].trimmed().isEmpty()) << "outside the grid: " << i;
        EXPECT_NEAR(heights[i], values[qsizetype(i)].trimmed().toDouble(), 1e-5) << i;
    }
}
