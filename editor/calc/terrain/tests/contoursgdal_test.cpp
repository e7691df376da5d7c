// The contours of a terrain grid's triangles against gdal_contour of the same grid as a
// GeoTIFF: per level the two sets of lines lie within half a cell of each other (Hausdorff
// distance through GEOS).
#include "editor/calc/terrain/tests/gdalgrid.h"
#include "editor/procedures/heights.h"
#include "platform/tests/spatialsql.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace kvp::test {
namespace {

QString pointText(double x, double y) {
    return QString::number(x, 'f', 3) + QLatin1Char(' ') + QString::number(y, 'f', 3);
}

// Level (in centimetres) → the WKT parts "(x y, x y, ...)" of its lines.
using LevelLines = std::map<long long, QStringList>;

QString multiLine(const QStringList& parts) {
    return QStringLiteral("MULTILINESTRING(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

std::optional<LevelLines> gdalContours(const QString& tif, const QString& out, double interval) {
    if (!runTool(QStringLiteral("gdal_contour"), {QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("GeoJSON"),
                                                  QStringLiteral("-a"), QStringLiteral("elev"), QStringLiteral("-i"),
                                                  QString::number(interval), tif, out}))
        return std::nullopt;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    LevelLines lines;
    for (const QJsonValue& feature : QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("features")].toArray()) {
        const QJsonObject o = feature.toObject();
        const long long level = std::llround(o[QStringLiteral("properties")].toObject()[QStringLiteral("elev")].toDouble() * 100);
        const QJsonObject g = o[QStringLiteral("geometry")].toObject();
        QJsonArray parts = g[QStringLiteral("coordinates")].toArray();
        if (g[QStringLiteral("type")].toString() == QLatin1String("LineString")) parts = QJsonArray{parts};
        for (const QJsonValue& part : parts) {
            QStringList pts;
            for (const QJsonValue& c : part.toArray())
                pts << pointText(c.toArray()[0].toDouble(), c.toArray()[1].toDouble());
            if (pts.size() > 1) lines[level] << QLatin1Char('(') + pts.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    }
    return lines;
}

TEST(ContoursAgainstGdal, LinesOfTheGridsTrianglesLieWithinHalfACellOfGdalContour) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TerrainRaster raster{40, 30, 1000, 2000, 2};
    const auto heights = sampleRaster(raster, [](double x, double y) {
        const double u = x - 1000, v = y - 2000;
        return 10 + 4 * std::sin(u / 9) * std::cos(v / 7) + 0.1 * u;
    });
    const QString tif = dir.filePath(QStringLiteral("terrain.tif"));
    if (!writeGeoTiff(tif, raster, heights)) GTEST_SKIP() << "gdal_translate missing";
    constexpr double interval = 2;
    const auto theirs = gdalContours(tif, dir.filePath(QStringLiteral("contours.geojson")), interval);
    ASSERT_TRUE(theirs.has_value()) << "gdal_contour failed";

    std::vector<XYZType> vertices;
    std::vector<TriangleType> faces;
    rasterTriangles(raster, heights, vertices, faces);
    double zmin = 1e9, zmax = -1e9;
    for (const XYZType& v : vertices) {
        zmin = std::min(zmin, v.z);
        zmax = std::max(zmax, v.z);
    }
    LevelLines ours;
    for (const ContourLine& line : contourLines(vertices, faces, zmin, zmax, interval, 0, 0)) {
        QStringList pts;
        for (const XYZType& p : line.points)
            pts << pointText(p.x, p.y);
        ours[std::llround(line.level * 100)] << QLatin1Char('(') + pts.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    std::vector<long long> levels, theirLevels;
    for (const auto& [level, parts] : ours)
        levels.push_back(level);
    for (const auto& [level, parts] : *theirs)
        theirLevels.push_back(level);
    ASSERT_EQ(levels, theirLevels);
    ASSERT_GE(levels.size(), 5u);

    // One query: per level the distance to GDAL's lines of that level, and as a check that the
    // measure tells levels apart, the first level's lines against GDAL's next level. GDAL runs
    // its lines on to the raster's outer edge, half a cell beyond the outer cell centres where
    // the triangles end: its lines are cut to the centres' rectangle first.
    const QString centres = QStringLiteral("BuildMbr(%1, %2, %3, %4)")
                                .arg(raster.centreX(0), 0, 'f', 3)
                                .arg(raster.centreY(raster.rows - 1), 0, 'f', 3)
                                .arg(raster.centreX(raster.cols - 1), 0, 'f', 3)
                                .arg(raster.centreY(0), 0, 'f', 3);
    const auto distance = [&](const QStringList& a, const QStringList& b, std::size_t column) {
        return QStringLiteral("HausdorffDistance(GeomFromText('%1'), Intersection(GeomFromText('%2'), %3)) AS v%4")
            .arg(multiLine(a), multiLine(b), centres)
            .arg(column);
    };
    QStringList columns;
    for (std::size_t i = 0; i < levels.size(); ++i)
        columns << distance(ours[levels[i]], theirs->at(levels[i]), i);
    columns << distance(ours[levels[0]], theirs->at(levels[1]), levels.size());
    const auto distances = spatialSql(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")));
    if (!distances) GTEST_SKIP() << "ogrinfo with SpatiaLite missing";
    ASSERT_EQ(distances->size(), qsizetype(levels.size() + 1));
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_LT(distances->at(qsizetype(i)).toDouble(), raster.cell / 2) << "level " << levels[i] / 100.0;
    EXPECT_GT(distances->back().toDouble(), raster.cell);
}

} // namespace
} // namespace kvp::test
