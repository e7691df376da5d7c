// The extents of dtm.par against GDAL's reading of the same files.
#include "editor/procedures/terrainlist.h"

#include "common/data/suitestate.h"
#include "common/geometry/terrain_grid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvp {
namespace {

// The assertion returns from this helper alone, so a test carries on after a file that could not
// be opened. The file is closed when f leaves scope, which puts the text on disk before the grid
// readers look for it.
void write(const QString& file, const QByteArray& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QStringList fields(const QString& line) {
    QStringList f = line.split(u',');
    for (QString& s : f) s = s.trimmed();
    return f;
}

TEST(TerrainList, ExtentsOfAsciiGridsAndGeoTiffsAsGdalReadsThem) {
    resetSuite();
    QTemporaryDir dir;
    const QByteArray body = "1 2 3\n4 5 6\n";
    // The corner plus the cells gives the extent: 3 columns of 10 reach from 1000 to 1030, 2 rows
    // of 10 from 2000 to 2020.
    write(dir.filePath("corner.asc"), "ncols 3\nnrows 2\nxllcorner 1000\nyllcorner 2000\ncellsize 10\nNODATA_value -9999\n" + body);
    write(dir.filePath("centre.asc"), "ncols 3\nnrows 2\nxllcenter 1005\nyllcenter 2005\ncellsize 10\nNODATA_value -9999\n" + body);
    TGrd g;
    g.CreateBase(4, 5, 500, 600, 2, 1);
    ASSERT_EQ(g.saveNewTiffFile(dir.filePath("dtm.tif")), GridStatus::Ok);
    write(dir.filePath("notes.txt"), "x");

    bool ok = false;
    // The entry for dtm.tif already carries four numbers; the checks below expect columns measured
    // from the file in their place.
    const QStringList lines = measureTerrainList(
        dir.path(), {QStringLiteral("corner.asc"), QStringLiteral("centre.asc"), QStringLiteral("dtm.tif,1,2,3,4"),
                     QStringLiteral("notes.txt"), QStringLiteral("gone.asc")},
        ok);
    EXPECT_TRUE(ok);
    // After the name come low y, low x, high y and high x, with three decimals.
    const QStringList corner{"corner.asc", "2000.000", "1000.000", "2020.000", "1030.000"};
    EXPECT_EQ(fields(lines[0]), corner);
    // The centre of the lower-left cell gives the same extent as the corner.
    EXPECT_EQ(fields(lines[1]).mid(1), corner.mid(1));
    const RasterInfo r = GetRasterInfo(dir.filePath("dtm.tif"));
    ASSERT_TRUE(r.ok);
    const QStringList tif = fields(lines[2]);
    EXPECT_DOUBLE_EQ(tif[1].toDouble(), r.lowerLeftY);
    EXPECT_DOUBLE_EQ(tif[2].toDouble(), r.lowerLeftX);
    EXPECT_DOUBLE_EQ(tif[4].toDouble() - tif[2].toDouble(), 4 * r.cellSize);
    // A file that is no raster and a file that does not exist both come back as bare names, and
    // neither turns ok to false.
    EXPECT_EQ(lines[3], QStringLiteral("notes.txt"));
    EXPECT_EQ(lines[4], QStringLiteral("gone.asc"));

    EXPECT_EQ(terrainFilesInFolder(dir.path(), QStringLiteral("*.asc")),
              (QStringList{QStringLiteral("centre.asc"), QStringLiteral("corner.asc")}));
}

TEST(TerrainList, AnUnreadableHeaderStopsTheMeasuringKeepingTheLinesBefore) {
    resetSuite();
    QTemporaryDir dir;
    write(dir.filePath("a.asc"), "ncols 1\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n1\n");
    write(dir.filePath("b.asc"), "ncols x\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n1\n");
    bool ok = true;
    // The text x for ncols stops the run at the second entry. The third names the same good file
    // as the first, yet stays a bare name because it comes after the stop.
    const QStringList lines = measureTerrainList(
        dir.path(), {QStringLiteral("a.asc"), QStringLiteral("b.asc"), QStringLiteral("a.asc")}, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("a.asc,")));
    EXPECT_EQ(lines[1], QStringLiteral("b.asc"));
    EXPECT_EQ(lines[2], QStringLiteral("a.asc"));
}

} // namespace
} // namespace kvp
