// Which picture pixel each terrain cell shows: through a world file written for a box wider than
// the grid, checked against gdallocationinfo on the same picture and world file.
#include "viewer3d/core/terraindrape.h"

#include "common/data/suitestate.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/terrainpicture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

TEST(TerrainDrape, WorldFileText) {
    const auto w = ParseWorldFile("  0.5\n0\n\n0\n-0,5\n600000.25\n6200000.75\nextra\n");
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->a, 0.5);
    EXPECT_DOUBLE_EQ(w->e, -0.5);
    EXPECT_DOUBLE_EQ(w->c, 600000.25);
    EXPECT_DOUBLE_EQ(w->f, 6200000.75);
    for (const char* bad : {"", "1\n0\n0\n-1\n5\n", "1\n0\n0\n-1\nx\n5\n", "0\n0\n0\n0\n1\n1\n", "1\n0\n0\nnan\n1\n1\n"})
        EXPECT_FALSE(ParseWorldFile(bad)) << bad;
    EXPECT_FALSE(ReadWorldFile(QStringLiteral("/nonexistent/x.pgw")));
}

TEST(TerrainDrape, CellsFindTheirPixelsAsGdalDoes) {
    resetSuite();
    suite().axisOrder = QStringLiteral("NE");
    TGrd grid;
    grid.CreateBase(9, 6, 600100, 6200200, 2, 1);
    // A map picture of 42 × 22 pixels of a metre whose box reaches beyond the grid on every
    // side, its edges a quarter metre off the grid's lines.
    const double left = 600100 - 10.25, top = 6200200 + 12 + 4.25;
    const int w = 42, h = 22;
    const double right = left + w;
    RgbaPicture pic(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pic.at(x, y) = 0xFF000000u | quint32(x << 8) | quint32(y);
    QTemporaryDir tmp;
    const QString png = tmp.filePath(QStringLiteral("map.png"));
    ASSERT_TRUE(WriteWorldFile(png, w, right - left, left, top));
    const auto world = ReadWorldFile(WorldFileName(png));
    ASSERT_TRUE(world);
    const auto colours = DrapeColours(grid, pic, world);
    // Cell (0, 0) has its centre 11.25 m east of the left edge and 15.25 m below the top.
    EXPECT_EQ(colours[0][0], pic.at(11, 15));
    EXPECT_EQ(colours[5][8], pic.at(27, 5));

    if (QStandardPaths::findExecutable(QStringLiteral("gdallocationinfo")).isEmpty()) GTEST_SKIP();
    ASSERT_EQ(SaveBitmapByExtension(png, pic), PictureSave::Saved);
    const QRegularExpression location(QStringLiteral("Location: \\((\\d+)P,(\\d+)L\\)"));
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 0}, {5, 8}, {2, 3}, {4, 1}}) {
        QProcess p;
        p.start(QStringLiteral("gdallocationinfo"),
                {QStringLiteral("-geoloc"), png, QString::number(600100 + 2 * column + 1.0, 'f', 2),
                 QString::number(6200200 + 2 * row + 1.0, 'f', 2)});
        ASSERT_TRUE(p.waitForFinished(60000));
        const auto m = location.match(QString::fromUtf8(p.readAllStandardOutput()));
        ASSERT_TRUE(m.hasMatch());
        const PixelPos ours = PixelOfCell(grid, row, column, *world, w, h);
        ASSERT_TRUE(ours.inside);
        EXPECT_EQ(ours.x, m.captured(1).toInt()) << row << " " << column;
        EXPECT_EQ(ours.y, m.captured(2).toInt()) << row << " " << column;
    }
}

TEST(TerrainDrape, StretchedPictureIsNorthUp) {
    TGrd grid;
    grid.CreateBase(7, 5, 0, 0, 2, 1);
    RgbaPicture pic(14, 10, 0xFF808080u);
    pic.at(1, 9) = 0xFF0000FFu; // in the south-west corner
    pic.at(13, 1) = 0xFFFF0000u; // in the north-east corner
    const auto colours = DrapeColours(grid, pic, std::nullopt);
    EXPECT_EQ(colours[0][0], 0xFF0000FFu);
    EXPECT_EQ(colours[4][6], 0xFFFF0000u);
    EXPECT_EQ(colours[2][3], 0xFF808080u);
    // A world file that puts the picture elsewhere leaves the cells bare.
    const auto none = DrapeColours(grid, pic, WorldFile{1, 0, 0, -1, 5000, 5000});
    EXPECT_EQ(none[2][3], 0u);
}
