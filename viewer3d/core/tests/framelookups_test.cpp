// One world position, one cell: a catalogue point at a cell centre's world coordinates lands
// where the terrain lookups and the brush read exactly that cell, as gdallocationinfo reads the
// GeoTIFF there, for every axis order on square, non-square and odd-sized grids. Without a
// terrain the scene lies around the start point, close enough to 0 for single floats.
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/terrainedit.h"
#include "viewer3d/core/terrainmodel.h"

#include "common/data/cataloguelines.h"
#include "common/data/suitestate.h"
#include "common/geometry/terrain_grid.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* const orders[] = {"NE", "EN", "NW"};

// The catalogue coordinates of an easting and northing: "NE" northing first, "EN" easting
// first, "NW" the northing and the westing.
void catalogueOf(const QString& order, double e, double n, double& first, double& second) {
    if (order == u"NE") first = n, second = e;
    else if (order == u"EN") first = e, second = n;
    else first = n, second = -e;
}

// A catalogue point line without a height, its coordinates in line order (the formatter
// exchanges the pair under "NE").
QString pointWithoutHeight(int number, double first, double second) {
    PointFields f;
    f.number = QString::number(number);
    f.code = QStringLiteral("K");
    f.origin = QStringLiteral("-");
    if (suite().axisOrder == u"NE") f.x = first, f.y = second;
    else f.y = first, f.x = second;
    f.z = undefReal;
    return FormatPointRecordFixed(f);
}

// The value gdallocationinfo reads at each (easting, northing).
QList<double> gdalValues(const QString& tif, const QByteArray& where) {
    QProcess gdal;
    gdal.start(QStringLiteral("gdallocationinfo"), {"-valonly", "-geoloc", tif});
    gdal.waitForStarted();
    gdal.write(where);
    gdal.closeWriteChannel();
    gdal.waitForFinished();
    QList<double> values;
    for (const QByteArray& v : gdal.readAllStandardOutput().trimmed().split('\n')) values.push_back(v.trimmed().toDouble());
    return values;
}

} // namespace

TEST(FrameAndLookups, ACellCentreReadsItsOwnCellAsGdalDoes) {
    if (QStandardPaths::findExecutable(QStringLiteral("gdal_translate")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("gdallocationinfo")).isEmpty())
        GTEST_SKIP() << "gdal tools missing";
    struct Size {
        int columns, rows;
    };
    for (const Size size : {Size{6, 6}, Size{7, 4}, Size{4, 9}, Size{5, 3}}) {
        SCOPED_TRACE(testing::Message() << size.columns << " x " << size.rows);
        // Every cell its own height, so a neighbour's is told apart.
        QTemporaryDir tmp;
        const double x0 = 600000, y0 = 6200000, cs = 2;
        QString asc = QStringLiteral("ncols %1\nnrows %2\nxllcorner %3\nyllcorner %4\ncellsize %5\nNODATA_value -9999\n")
                          .arg(size.columns).arg(size.rows).arg(x0, 0, 'f', 1).arg(y0, 0, 'f', 1).arg(cs);
        for (int line = 0; line < size.rows; ++line) { // the northern row first
            for (int c = 0; c < size.columns; ++c) asc += QString::number(10 + (size.rows - 1 - line) * 10 + c) + u' ';
            asc += u'\n';
        }
        QFile f(tmp.filePath(QStringLiteral("dhm.asc")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(asc.toLatin1());
        f.close();
        const QString tif = tmp.filePath(QStringLiteral("dhm.tif"));
        ASSERT_EQ(QProcess::execute(QStringLiteral("gdal_translate"), {"-q", "-of", "GTiff", "-ot", "Float32", "-a_srs",
                                                                       "EPSG:25832", f.fileName(), tif}),
                  0);
        TGrd grid;
        ASSERT_EQ(grid.Loadfromfile(tif), GridStatus::Ok);
        ASSERT_EQ(grid.width, size.columns);
        ASSERT_EQ(grid.height, size.rows);

        QByteArray where;
        for (int r = 0; r < size.rows; ++r)
            for (int c = 0; c < size.columns; ++c)
                where += QByteArray::number(x0 + (c + 0.5) * cs, 'f', 3) + ' ' +
                         QByteArray::number(y0 + (r + 0.5) * cs, 'f', 3) + '\n';
        const QList<double> values = gdalValues(tif, where);
        ASSERT_EQ(values.size(), size.rows * size.columns);

        for (const char* o : orders) {
            SCOPED_TRACE(o);
            const QString order = QString::fromLatin1(o);
            const SceneFrame frame = TerrainFrame(grid, order, QStringLiteral("UTM"), 1.5);
            TerrainModel model(grid, frame.heightFactor, order);
            TerrainLayers layers;
            layers.init(grid);
            TerrainEditor brush(model, layers, order);
            // Scene building: a point without a height at each cell centre takes that cell's.
            const SuiteTables saved = suite();
            suite().axisOrder = order;
            QStringList lines{QStringLiteral(" 8 Punktkatalog")};
            for (int r = 0; r < size.rows; ++r)
                for (int c = 0; c < size.columns; ++c) {
                    double first = 0, second = 0;
                    catalogueOf(order, x0 + (c + 0.5) * cs, y0 + (r + 0.5) * cs, first, second);
                    lines << pointWithoutHeight(r * size.columns + c + 1, first, second);
                }
            SceneModel scene;
            Code3DTable table;
            SceneFrame built = frame;
            SceneBuildSettings settings;
            settings.axisOrder = order;
            SceneBuilder(scene, table, built, settings, &model).build(lines);
            suite() = saved;
            const auto& boxes = scene.list(SceneKind::Cube);
            ASSERT_EQ(boxes.size(), std::size_t(size.rows * size.columns));
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                ASSERT_FALSE(boxes[i].nodes.empty());
                EXPECT_NEAR(boxes[i].nodes.front().y / frame.heightFactor, values[qsizetype(i)], 1e-4) << "point " << i + 1;
            }
            for (int r = 0; r < size.rows; ++r)
                for (int c = 0; c < size.columns; ++c) {
                    const double value = values[r * size.columns + c];
                    double first = 0, second = 0;
                    catalogueOf(order, x0 + (c + 0.5) * cs, y0 + (r + 0.5) * cs, first, second);
                    ScenePosition s;
                    ASSERT_TRUE(WorldToScreen(frame, order, first, second, 0, s));
                    const float x = float(s.x), z = float(s.z);
                    EXPECT_NEAR(model.getTerrainZ(x, z) / frame.heightFactor, value, 1e-4) << r << ", " << c;
                    int row = -1, column = -1;
                    float height = -1;
                    model.getTerrainXYZ(x, z, row, column, height);
                    EXPECT_EQ(row, r);
                    EXPECT_EQ(column, c);
                    EXPECT_NEAR(height / frame.heightFactor, value, 1e-4);
                    EXPECT_EQ(brush.centreCell(x, z), (CellPos{r, c}));
                    // Anywhere inside the cell the cell lookups keep naming it.
                    for (const double d : {-0.45, 0.45}) {
                        catalogueOf(order, x0 + (c + 0.5 + d) * cs, y0 + (r + 0.5 - d) * cs, first, second);
                        ASSERT_TRUE(WorldToScreen(frame, order, first, second, 0, s));
                        EXPECT_EQ(brush.centreCell(float(s.x), float(s.z)), (CellPos{r, c})) << d;
                        model.getTerrainXYZ(float(s.x), float(s.z), row, column, height);
                        EXPECT_EQ((GridCell{row, column}), (GridCell{r, c})) << d;
                    }
                    // The outer half of a corner cell still reads the corner's height.
                    if ((r == 0 || r == size.rows - 1) && (c == 0 || c == size.columns - 1)) {
                        const double out = 0.45, dr = r == 0 ? -out : out, dc = c == 0 ? -out : out;
                        catalogueOf(order, x0 + (c + 0.5 + dc) * cs, y0 + (r + 0.5 + dr) * cs, first, second);
                        ASSERT_TRUE(WorldToScreen(frame, order, first, second, 0, s));
                        EXPECT_NEAR(model.getTerrainZ(float(s.x), float(s.z)) / frame.heightFactor, value, 1e-4);
                        EXPECT_TRUE(model.covers(s.x, s.z));
                        catalogueOf(order, x0 + (c + 0.5 + 2 * dc) * cs, y0 + (r + 0.5 + 2 * dr) * cs, first, second);
                        ASSERT_TRUE(WorldToScreen(frame, order, first, second, 0, s));
                        EXPECT_FALSE(model.covers(s.x, s.z)) << "beyond the grid";
                    }
                    // The scene position of the cell gives back its world coordinates.
                    double sx = 0, sz = 0;
                    ScenePositionOf(grid, {r, c}, sx, sz);
                    WorldPosition w;
                    ASSERT_TRUE(ScreenToWorld(frame, order, sx, sz, 0, w));
                    catalogueOf(order, x0 + (c + 0.5) * cs, y0 + (r + 0.5) * cs, first, second);
                    EXPECT_NEAR(w.first, first, 1e-6);
                    EXPECT_NEAR(w.second, second, 1e-6);
                }
        }
    }
}

TEST(FrameAndLookups, WithoutTerrainTheDemoCatalogueLiesAroundTheStartPoint) {
    // The demo project's catalogue, its points' two coordinates as the lines hold them.
    QFile file(QStringLiteral(KVP_SOURCE_DIR "/demo/demo.pkt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::pair<double, double>> points;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).trimmed().split(blanks);
        if (fields.size() >= 6 && fields[0] == u"6") points.emplace_back(fields[3].toDouble(), fields[4].toDouble());
    }
    ASSERT_GE(points.size(), 10u);
    for (const char* o : orders) {
        SCOPED_TRACE(o);
        const QString order = QString::fromLatin1(o);
        // The start-up centre as the start values hold it (singles), a point of the catalogue.
        const float startX = float(points.front().first), startY = float(points.front().second);
        const SceneFrame frame = EmptyFrame(startX, startY, order);
        for (const auto& [first, second] : points) {
            ScenePosition s;
            ASSERT_TRUE(WorldToScreen(frame, order, first, second, 42, s));
            EXPECT_LT(std::fabs(s.x), 300) << first << " " << second;
            EXPECT_LT(std::fabs(s.z), 300) << first << " " << second;
            // Stored as the scene stores them, they give the catalogue's coordinates back.
            WorldPosition w;
            ASSERT_TRUE(ScreenToWorld(frame, order, float(s.x), float(s.z), float(s.y), w));
            EXPECT_NEAR(w.first, first, 1e-3);
            EXPECT_NEAR(w.second, second, 1e-3);
            EXPECT_NEAR(w.height, 42, 1e-3);
        }
    }
}
