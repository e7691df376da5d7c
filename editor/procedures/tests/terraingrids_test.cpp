// The terrain grid commands against GDAL as the outside reader of what they open and write:
// gdallocationinfo gives the cell a map position falls in, gdalinfo the size and no-data value.
#include "drawingfixture.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/geometry/tests/tool_runner.h"
#include "editor/procedures/terraingrids.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace kvp::test {
namespace {

using testing_tools::RunTool;

// ASSERT_TRUE leaves only this helper, so after a failed open the calling test runs on without its
// file. The file is flushed and closed when `f` goes out of scope.
void writeText(const QString& file, const QString& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A grid of width × height cells whose height is 100·row + column (row 0 the southernmost).
QString gridText(int width, int height, double xll, double yll, double cell) {
    // Fixed notation with three decimals keeps large map coordinates out of exponent form.
    QString t = QStringLiteral("ncols %1\nnrows %2\nxllcorner %3\nyllcorner %4\ncellsize %5\nNODATA_value -9999\n")
                    .arg(width)
                    .arg(height)
                    .arg(xll, 0, 'f', 3)
                    .arg(yll, 0, 'f', 3)
                    .arg(cell, 0, 'f', 3);
    // An ASCII grid lists its northernmost row first, so the rows are written from the top down:
    // for 3 × 2 cells " 100 101 102" and then " 0 1 2".
    for (int r = height - 1; r >= 0; --r) {
        for (int c = 0; c < width; ++c) t += QStringLiteral(" %1").arg(100 * r + c);
        t += QLatin1Char('\n');
    }
    return t;
}

// The values gdallocationinfo finds at the map positions (easting, northing); empty when the
// tool is missing.
std::optional<QStringList> gdalValues(const QString& file, const std::vector<std::pair<double, double>>& positions) {
    QByteArray input;
    // One position a line, easting before northing, so that the answers come back in the order of
    // the positions.
    for (const auto& [e, n] : positions) input += QByteArray::number(e, 'f', 4) + ' ' + QByteArray::number(n, 'f', 4) + '\n';
    const auto out = RunTool(QStringLiteral("gdallocationinfo"), {QStringLiteral("-valonly"), QStringLiteral("-geoloc"), file}, input);
    if (!out) return std::nullopt;
    // Empty lines are dropped, which would shift the values behind them; callers therefore compare
    // the count before they pair values with positions by index.
    return QString::fromUtf8(out->out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class TerrainGridTest : public DrawingTest {
  protected:
    // Each test gets a directory of its own, removed with the fixture, so the same file names can
    // be used in several tests.
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(TerrainGridTest, OpeningAGridMakesItTheTerrainModelWithOutlineAndPicture) {
    writeText(path("a.asc"), gridText(3, 2, 1000, 2000, 10));
    d.activeHeight = 7;
    const TerrainOpenResult r = openTerrainGrid(d, path("a.asc"));
    ASSERT_TRUE(r.opened);
    EXPECT_TRUE(d.terrainActive);
    // The drawing's x is the negated easting. Three columns of 10 from 1000 reach 1030, so the
    // extent runs from -1030 to -1000, and two rows reach 2020.
    const view_type e = terrainGridExtent(*d.terrainGrid);
    EXPECT_DOUBLE_EQ(e.xmax, -1000);
    EXPECT_DOUBLE_EQ(e.xmin, -1030);
    EXPECT_DOUBLE_EQ(e.ymin, 2000);
    EXPECT_DOUBLE_EQ(e.ymax, 2020);

    // The outline: a closed line of five points at the active height, the last coded 9.
    std::vector<const punkttype*> outline;
    for (const punkttype* p = d.pointHead; p; p = p->next) outline.push_back(p);
    // Four corners and the first one again, which closes the line.
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline.back()->gkod, 9);
    EXPECT_DOUBLE_EQ(outline.front()->xp, outline.back()->xp);
    for (const punkttype* p : outline) {
        EXPECT_TRUE(p->xp == -1000 || p->xp == -1030);
        EXPECT_TRUE(p->yp == 2000 || p->yp == 2020);
        EXPECT_DOUBLE_EQ(p->zp, 7);
    }

    // The picture: 3 × 2, the north row on top, the highest cell white.
    const Picture_type& pic = d.pictures[std::size_t(r.slot)];
    EXPECT_EQ(pic.PictName, QStringLiteral("DHM_Pict"));
    EXPECT_TRUE(pic.Used && pic.Vis);
    ASSERT_TRUE(pic.Bitmap);
    EXPECT_EQ(pic.Bitmap->size(), QSize(3, 2));
    // Pixel row 0 is the north row, so (2, 0) is column 2 of grid row 1, with height 100 · 1 + 2.
    EXPECT_EQ(qGray(pic.Bitmap->pixel(2, 0)), 255); // height 102, north-east
    EXPECT_EQ(qGray(pic.Bitmap->pixel(0, 1)), 0);   // height 0, south-west
    EXPECT_DOUBLE_EQ(pic.Rect.xmin, -1030);

    // A second grid replaces the first and reuses the slot; closing empties it.
    writeText(path("b.asc"), gridText(4, 4, 0, 0, 1));
    const TerrainOpenResult again = openTerrainGrid(d, path("b.asc"));
    ASSERT_TRUE(again.opened);
    // Had the old picture kept its place, each newly opened grid would use up one more slot.
    EXPECT_EQ(again.slot, r.slot);
    EXPECT_EQ(d.terrainGrid->width, 4);
    EXPECT_EQ(closeTerrainGrid(d), r.slot);
    EXPECT_FALSE(d.terrainActive);
    EXPECT_FALSE(d.pictures[std::size_t(r.slot)].Used);
    // With nothing open there is no slot to give back, and the result is 0.
    EXPECT_EQ(closeTerrainGrid(d), 0);
}

TEST_F(TerrainGridTest, AMissingOrDamagedGridLeavesNothingOpen) {
    writeText(path("bad.asc"), QStringLiteral("ncols x\n"));
    for (const char* name : {"none.asc", "bad.asc"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(openTerrainGrid(d, path(name)).opened);
        EXPECT_FALSE(d.terrainActive);
        // No outline may be left behind, so the grid has to be read successfully before anything
        // is added to the drawing.
        EXPECT_EQ(d.pointHead, nullptr);
    }
}

TEST_F(TerrainGridTest, ImportedCellPointsCarryTheHeightsGdalFindsThere) {
    writeText(path("a.asc"), gridText(3, 2, 1000, 2000, 10));
    TGrd g;
    ASSERT_EQ(g.Loadfromfile(path("a.asc")), GridStatus::Ok);
    // Step 1 takes each cell, 3 × 2 = 6 points. They lie at the cell centres, the first column at
    // easting 1000 + 5, which keeps the comparison with GDAL clear of cell borders.
    EXPECT_EQ(importGridPoints(d, g, 1), 6);
    std::vector<std::pair<double, double>> positions;
    std::vector<double> heights;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        // GDAL wants the true easting, so the sign is turned back.
        positions.emplace_back(-p->xp, p->yp);
        heights.push_back(p->zp);
        EXPECT_TRUE(p->xp == -1005 || p->xp == -1015 || p->xp == -1025) << p->xp;
        EXPECT_TRUE(p->yp == 2005 || p->yp == 2015) << p->yp;
    }
    EXPECT_EQ(d.pointHead->pktnr, QStringLiteral("1"));
    const auto values = gdalValues(path("a.asc"), positions);
    // The skip comes after the checks that need no tool, so those count on machines without GDAL
    // too.
    if (!values) GTEST_SKIP() << "gdallocationinfo missing";
    ASSERT_EQ(values->size(), int(heights.size()));
    for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_DOUBLE_EQ((*values)[int(i)].toDouble(), heights[i]);
}

TEST_F(TerrainGridTest, ThinningTakesEveryStepthRowAndColumn) {
    TGrd g;
    g.CreateBase(10, 10, 0, 0, 1, 3);
    // Rows and columns 0, step, 2 · step and so on below 10 are taken: step 4 gives 0, 4 and 8, so
    // 3 × 3 = 9 points, and step 8 gives 0 and 8, so 4.
    struct Case {
        int step, points;
    } cases[] = {{1, 100}, {2, 25}, {4, 9}, {8, 4}};
    for (const Case& c : cases) {
        resetDrawing();
        EXPECT_EQ(importGridPoints(d, g, c.step), c.points) << c.step;
    }
}

TEST_F(TerrainGridTest, ProjectionTakesTheUndoCopyFirstAndKeepsHeightsWhereTheGridHasNone) {
    writeText(path("a.asc"), gridText(3, 2, 1000, 2000, 10));
    auto grid = std::make_shared<TGrd>();
    ASSERT_EQ(grid->Loadfromfile(path("a.asc")), GridStatus::Ok);
    d.terrainGrid = grid;
    d.terrainActive = true;
    punkttype* inside = addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), -1005, 2005, 1);
    punkttype* outside = addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), -500, 500, 42);
    // Same position as `inside` but not selected, so only the selection can explain why its height
    // stays.
    punkttype* unselected = addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), -1005, 2005, 5);
    inside->selected = outside->selected = true;
    // Adding the points may have set the flag; cleared here, it can only be set again by the
    // projection.
    d.drawingChanged = false;
    // Only points that got a height are counted; the selected one outside the grid is not.
    EXPECT_EQ(projectSelectedHeights(d), 1);
    // getTerrainZ takes the northing first and then the positive easting, the reverse of the
    // drawing's order and with the sign of x turned.
    EXPECT_DOUBLE_EQ(inside->zp, grid->getTerrainZ(2005, 1005));
    EXPECT_DOUBLE_EQ(outside->zp, 42);
    EXPECT_DOUBLE_EQ(unselected->zp, 5);
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Proj. koter (3D)")});
    EXPECT_TRUE(d.drawingChanged);
}

// A height field of the drawing: the height tells where the sample was taken.
bool slope(double xp, double yp, double& z) {
    // With xp between 100 and 110 the two parts cannot be confused: (105, 205) gives 204895, and a
    // shift by one row changes the height by 1000, by one column only by 1.
    z = 1000 * yp - xp;
    return true;
}

TEST_F(TerrainGridTest, AscGridOfATenByTenWindowReadsBackInGdalWithItsSamplesInPlace) {
    for (const char* order : {"NE", "EN"}) {
        SCOPED_TRACE(order);
        const AscGridLayout g = terrainAscGridLayout(100, 200, 110, 210, 1, QString::fromLatin1(order));
        // The window 100 to 110 holds ten cells of 1, while the bitmap layout counts eleven
        // samples for the same window.
        EXPECT_EQ(g.ncols, 10);
        EXPECT_EQ(g.nrows, 10);
        const QString file = path("kvp3d.asc");
        // Every other sample is missing.
        int n = 0;
        ASSERT_TRUE(writeAscGridFile(file, g, [&n](double xp, double yp, double& z) {
            // The counter moves on for each sample, also the missing ones, because it stands
            // before the &&. On odd counts slope is not called and z stays unset.
            return (n++ % 2 == 0) && slope(xp, yp, z);
        }));
        const auto info = RunTool(QStringLiteral("gdalinfo"), {file});
        // The skip ends the whole test, not just this axis order; the layout and the writing have
        // been checked by then.
        if (!info) GTEST_SKIP() << "gdalinfo missing";
        const QString text = QString::fromUtf8(info->out);
        EXPECT_TRUE(text.contains(QStringLiteral("Size is 10, 10"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("NoData Value=-9999"))) << text.toStdString();

        // A sample of the row at yp and column at xp lies in the cell gdal finds at (−xp, yp).
        std::vector<std::pair<double, double>> positions;
        std::vector<QString> expected;
        // Restarting the count repeats the pattern of missing samples. This relies on the writer
        // asking for its samples row by row, and by column within a row, as the loops below do.
        n = 0;
        for (int r = 0; r < g.nrows; ++r)
            for (int c = 0; c < g.ncols; ++c) {
                // One step serves rows and columns: xp is the negated easting, so it falls from
                // west to east just as yp falls from north to south.
                const double yp = g.firstRow + r * g.step, xp = g.firstColumn + c * g.step;
                positions.emplace_back(-xp, yp);
                double z = 0;
                slope(xp, yp, z);
                // The missing samples must come back as the no-data value, not as 0 or a
                // neighbour's height.
                expected.push_back(n++ % 2 == 0 ? QString::number(z, 'f', 1) : QStringLiteral("-9999"));
            }
        const auto values = gdalValues(file, positions);
        // No skip here: gdalinfo has just run, so its sister tool is expected to be there as well.
        ASSERT_TRUE(values);
        ASSERT_EQ(values->size(), int(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_DOUBLE_EQ((*values)[int(i)].toDouble(), expected[i].toDouble()) << i;
    }
}

TEST_F(TerrainGridTest, TerrainBitmapGridPlacesItsSamplesWhereTheyWereTaken) {
    const AscGridLayout g = terrainBitmapLayout(100, 200, 110, 210, 1, QStringLiteral("NE"));
    // Both edges of the window are sampled, 100 and 110, which makes 11 each way.
    EXPECT_EQ(g.ncols, 11);
    EXPECT_EQ(g.nrows, 11);
    const QString file = path("kvp3d.asc");
    const QRgb missing = qRgb(1, 2, 3);
    // Heights of the northmost row (above 209 000) lie beyond the maximum.
    const TerrainBitmap b = makeTerrainBitmap(
        g, slope, -1e9, 209000, [](double t) { return qRgb(int(255 * t), 0, 0); }, missing, file);
    ASSERT_TRUE(b.ok);
    // 11 × 11 = 121: the northmost row counts as sampled although its heights are too great to be
    // coloured.
    EXPECT_EQ(b.samples, 121);
    EXPECT_EQ(b.picture.size(), QSize(11, 11));
    // Row 0 has yp = 210 and heights of about 209 900, beyond the maximum. The row below has yp =
    // 209, so at most 209 000 - 100 = 208 900, and is coloured.
    EXPECT_EQ(b.picture.pixel(0, 0), missing);
    // The colour function leaves green and blue at 0, so no height can produce the colour for
    // missing by chance.
    EXPECT_NE(b.picture.pixel(0, 1), missing);

    std::vector<std::pair<double, double>> positions;
    std::vector<double> expected;
    // Rows and columns 0, 5 and 10 cover the corners, the middles of the edges and the centre; a
    // shift or a mirrored axis would show in them.
    for (int r = 0; r < g.nrows; r += 5)
        for (int c = 0; c < g.ncols; c += 5) {
            const double yp = g.firstRow + r * g.step, xp = g.firstColumn + c * g.step;
            positions.emplace_back(-xp, yp);
            double z = 0;
            slope(xp, yp, z);
            // Row 0 is expected with its true height: the maximum limits the picture, not the grid
            // file.
            expected.push_back(z);
        }
    const auto values = gdalValues(file, positions);
    if (!values) GTEST_SKIP() << "gdallocationinfo missing";
    ASSERT_EQ(values->size(), int(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ((*values)[int(i)].toDouble(), expected[i]) << i;
}

TEST_F(TerrainGridTest, TerrainWorldFileCoversTheWindowInEveryAxisOrder) {
    for (const char* order : {"NE", "EN", "NW"}) {
        SCOPED_TRACE(order);
        // The drawing's axis order and the one passed to the writer are set alike; the expected
        // window is the same for all three.
        axes(order);
        const QString picture = path("kvp3d.bmp");
        ASSERT_TRUE(writeTerrainWorldFile(picture, 11, 11, 100, 200, 110, 210, QString::fromLatin1(order)));
        // The world file lies beside the picture under the same name, with bpw in place of bmp.
        QFile f(path("kvp3d.bpw"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 6);
        const double ps = lines[0].toDouble();
        const double left = lines[4].toDouble() - ps / 2, top = lines[5].toDouble() + ps / 2;
        // The window's west edge is the easting −110, its north edge 210; 11 pixels span it.
        EXPECT_NEAR(left, -110, 1e-3);
        // Eleven pixels from the west edge must end at the east edge. A pixel size of 10 / 10
        // would overshoot it by 1.
        EXPECT_NEAR(left + 11 * ps, -100, 1e-3);
        EXPECT_NEAR(top, 210, 1e-3);
    }
}

} // namespace
} // namespace kvp::test
