// Catalogue coordinates and scene positions: the two conversions are inverses for every axis
// order on grids that are not square, and on a GeoTIFF made by gdal_create the scene
// positions of its corners give back the corners gdalinfo reports.
#include "viewer3d/core/sceneaxes.h"

#include "common/geometry/terrain_grid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* const orders[] = {"NE", "EN", "NW"};

QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

} // namespace

TEST(SceneAxes, ConversionsAreInversesOnNonSquareFrames) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> world(-1e6, 1e6), scene(-5000, 5000);
    SceneFrame f;
    f.m3_height = 37;  // rows, along scene x
    f.m3_width = 150;  // columns, along scene z
    f.m3_cellsize = 2.5f;
    f.m3_OriginX = 6171234.5;
    f.m3_OriginY = -712345.25;
    f.heightFactor = 0.4f;
    for (const char* o : orders) {
        SCOPED_TRACE(o);
        const QString order = QString::fromLatin1(o);
        for (int i = 0; i < 200; ++i) {
            const double a = world(rng), b = world(rng), h = scene(rng);
            ScenePosition s;
            ASSERT_TRUE(WorldToScreen(f, order, a, b, h, s));
            WorldPosition w;
            ASSERT_TRUE(ScreenToWorld(f, order, s.x, s.z, s.y, w));
            EXPECT_NEAR(w.first, a, 1e-6);
            EXPECT_NEAR(w.second, b, 1e-6);
            EXPECT_NEAR(w.height, h, 1e-9);
            const double x = scene(rng), z = scene(rng);
            ASSERT_TRUE(ScreenToWorld(f, order, x, z, 1, w));
            ASSERT_TRUE(WorldToScreen(f, order, w.first, w.second, w.height, s));
            EXPECT_NEAR(s.x, x, 1e-6);
            EXPECT_NEAR(s.z, z, 1e-6);
        }
    }
    WorldPosition w{1, 2, 3};
    ScenePosition s{4, 5, 6};
    EXPECT_FALSE(ScreenToWorld(f, QStringLiteral("XY"), 0, 0, 0, w));
    EXPECT_FALSE(WorldToScreen(f, QStringLiteral("XY"), 0, 0, 0, s));
    EXPECT_EQ(w.first, 1);
    EXPECT_EQ(s.x, 4);
}

TEST(SceneAxes, WithoutGridTheFrameOnlyShifts) {
    // No grid: W = H = 0, cell 1. Under "NE" the first value is x + OX and the second z - OY.
    const SceneFrame f = EmptyFrame(100, 200);
    WorldPosition w;
    ASSERT_TRUE(ScreenToWorld(f, QStringLiteral("NE"), 3, 4, 5, w));
    EXPECT_DOUBLE_EQ(w.first, 103);
    EXPECT_DOUBLE_EQ(w.second, 4 - 200);
    EXPECT_DOUBLE_EQ(w.height, 5);
}

TEST(SceneAxes, GeoTiffCornersComeBackAsGdalinfoGivesThem) {
    if (QStandardPaths::findExecutable(QStringLiteral("gdal_create")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty())
        GTEST_SKIP() << "gdal tools missing";
    QTemporaryDir tmp;
    const QString tif = tmp.filePath(QStringLiteral("wide.tif"));
    // 7 columns by 4 rows of 10 m from (600000, 6200000).
    run(QStringLiteral("gdal_create"), {"-of", "GTiff", "-outsize", "7", "4", "-bands", "1", "-ot", "Float32",
                                        "-burn", "12", "-a_srs", "EPSG:25832", "-a_ullr", "600000", "6200040",
                                        "600070", "6200000", tif});
    const QJsonObject corners =
        QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {"-json", tif})).object()["cornerCoordinates"].toObject();
    ASSERT_FALSE(corners.isEmpty());
    TGrd grid;
    ASSERT_EQ(grid.Loadfromfile(tif), GridStatus::Ok);
    ASSERT_EQ(grid.width, 7);
    ASSERT_EQ(grid.height, 4);
    for (const char* o : orders) {
        SCOPED_TRACE(o);
        const QString order = QString::fromLatin1(o);
        const SceneFrame f = TerrainFrame(grid, order, QStringLiteral("UTM"), 1);
        double minX = 1e300, maxX = -1e300, minZ = 1e300, maxZ = -1e300;
        for (const char* name : {"upperLeft", "lowerLeft", "lowerRight", "upperRight"}) {
            const QJsonArray c = corners[QLatin1String(name)].toArray();
            const double e = c[0].toDouble(), n = c[1].toDouble();
            // A catalogue line holds the easting first under "EN", else the northing; under "NW"
            // its second coordinate is the westing.
            const double first = order == u"EN" ? e : n, second = order == u"EN" ? n : order == u"NW" ? -e : e;
            ScenePosition s;
            ASSERT_TRUE(WorldToScreen(f, order, first, second, 12, s));
            WorldPosition w;
            ASSERT_TRUE(ScreenToWorld(f, order, s.x, s.z, s.y, w));
            EXPECT_NEAR(w.first, first, 1e-6) << name;
            EXPECT_NEAR(w.second, second, 1e-6) << name;
            EXPECT_NEAR(w.height, 12, 1e-6);
            // Stored as the scene stores them (32-bit), they still give the corner to a millimetre.
            ASSERT_TRUE(ScreenToWorld(f, order, float(s.x), float(s.z), float(s.y), w));
            EXPECT_NEAR(w.first, first, 1e-3) << name;
            EXPECT_NEAR(w.second, second, 1e-3) << name;
            minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
            minZ = std::min(minZ, s.z), maxZ = std::max(maxZ, s.z);
        }
        // The rows (north) run along scene x and the columns (east) along z, a cell a unit; the
        // cells' outer edges lie half a cell beyond the first and last cell centres, which sit
        // at −rows/2 and rows/2 − 1 (columns likewise).
        EXPECT_NEAR(maxX - minX, 4, 1e-9);
        EXPECT_NEAR(maxZ - minZ, 7, 1e-9);
        EXPECT_NEAR(minX, -4 / 2.0 - 0.5, 1e-9);
        EXPECT_NEAR(maxX, 4 / 2.0 - 0.5, 1e-9);
        EXPECT_NEAR(minZ, -7 / 2.0 - 0.5, 1e-9);
        EXPECT_NEAR(maxZ, 7 / 2.0 - 0.5, 1e-9);
    }
}
