/*
 * Checks the net's sums against volumes known in closed form and against GDAL's statistics, and
 * the selection checks against short digit sequences. The net tests append selected triangles to
 * the drawing, queue the answers the command will ask for, run triangleNet and read the returned
 * sums, the point count and what the fake recorded. The queues must be filled before the call,
 * with the spacing ahead of the level. A test that lays a second surface calls resetDrawing first,
 * so that the earlier triangles do not lend it heights.
 */
#include "editor/calc/terrain/trianglenet.h"

#include "editor/calc/terrain/tests/gdalgrid.h"
#include "editor/procedures/tests/commandfake.h"

#include "common/data/codes.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace kvp::test {
namespace {

class TriangleNetTest : public CommandTest {
  protected:
    // Appends a triangle as four selected points: the corners with digit 1, then the first corner
    // again with digit 8 to close it.
    void triangle(std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> c) {
        for (const auto& [p, digit] : {std::pair{a, '1'}, {b, '1'}, {c, '1'}, {a, '8'}})
            point("1", MakePktnr(QStringLiteral("TRK"), QLatin1Char(digit), QLatin1Char('0')).toLatin1().constData(),
                  p[0], p[1], p[2])
                ->selected = true;
    }
    // The empty chooser skips the class step, so one yes, for the point count, is enough. A
    // refused command fails the expectation and gives zero sums, so the caller never reads an
    // empty optional.
    NetSums run(const char* spacing, const char* level) {
        fake.textAnswers = {QString::fromLatin1(spacing), QString::fromLatin1(level)};
        fake.acceptAnswers = {true};
        const auto sums = triangleNet(d, {});
        EXPECT_TRUE(sums.has_value());
        return sums.value_or(NetSums{});
    }
};

TEST_F(TriangleNetTest, PlaneAndPyramidVolumes) {
    triangle({0, 0, 2}, {10, 0, 2}, {10, 10, 2});
    triangle({0, 0, 2}, {10, 10, 2}, {0, 10, 2});
    const int before = d.pointCount;
    const NetSums plane = run("1", "0");
    EXPECT_NEAR(plane.volume, 200, 1e-6);
    EXPECT_NEAR(plane.area, 100, 1e-6);
    EXPECT_NEAR(plane.volumeAbove, 200, 1e-6);
    EXPECT_EQ(plane.areaBelow, 0);
    // With spacing 1 the net has 12 × 12 cells starting at -1, but only the 100 cells between 0
    // and 10 have four corners on the plane, and each writes 4 points.
    EXPECT_EQ(d.pointCount - before, 400);
    EXPECT_EQ(fake.undoLabels, QStringList{QStringLiteral("Dan net")});
    ASSERT_EQ(cmd.infos.size(), 1);
    EXPECT_TRUE(cmd.infos[0].startsWith(QStringLiteral("Volumen: ")));

    resetDrawing();
    const std::array<double, 3> apex{5, 5, 3};
    triangle({0, 0, 0}, {10, 0, 0}, apex);
    triangle({10, 0, 0}, {10, 10, 0}, apex);
    triangle({10, 10, 0}, {0, 10, 0}, apex);
    triangle({0, 10, 0}, {0, 0, 0}, apex);
    const NetSums pyramid = run("0.5", "1");
    // The exact volume is 1/3 · 100 · 3 = 100. The tolerance leaves room for taking each cell as
    // flat at the mean of its corners.
    EXPECT_NEAR(pyramid.volume, 100, 0.5);
    EXPECT_NEAR(pyramid.area, 100, 1e-6);
    // Above z = 1 the pyramid's top: height 2 on a square of side 20/3.
    EXPECT_NEAR(pyramid.volumeAbove, 1.0 / 3 * (20.0 / 3) * (20.0 / 3) * 2, 1.5);
    // A cell adds (m − level) · area to this difference whichever side it falls on, so the result
    // is volume − 1 · 100 however coarse the net is.
    EXPECT_NEAR(pyramid.volumeAbove - pyramid.volumeBelow, pyramid.volume - 100, 1e-6);
}

// The volume of a surface by GDAL: the mean of gdalinfo -stats over a fine GeoTIFF of it on the
// 10 × 10 base, × cell area × cells; nullopt without GDAL.
std::optional<double> gdalVolume(const QString& dir, const std::function<double(double, double)>& height) {
    const TerrainRaster r{200, 200, 0, 0, 0.05};
    const QString tif = dir + QStringLiteral("/surface.tif");
    if (!writeGeoTiff(tif, r, sampleRaster(r, height))) return std::nullopt;
    const auto info = runTool(QStringLiteral("gdalinfo"), {QStringLiteral("-stats"), tif});
    if (!info) return std::nullopt;
    const auto m = QRegularExpression(QStringLiteral("Mean=([-+0-9.eE]+)")).match(*info);
    if (!m.hasMatch()) return std::nullopt;
    // The factors come to 0.0025 · 40000 = 100, so a plane at height 2 gives 200.
    return m.captured(1).toDouble() * r.cell * r.cell * r.cols * r.rows;
}

TEST_F(TriangleNetTest, VolumesMatchGdalStatisticsOfTheSameSurface) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto planeByGdal = gdalVolume(dir.path(), [](double, double) { return 2.0; });
    if (!planeByGdal) GTEST_SKIP() << "GDAL tools missing";
    triangle({0, 0, 2}, {10, 0, 2}, {10, 10, 2});
    triangle({0, 0, 2}, {10, 10, 2}, {0, 10, 2});
    EXPECT_NEAR(run("1", "0").volume, *planeByGdal, 0.005 * *planeByGdal);

    resetDrawing();
    // The same surface as the four triangles below: 3 at the centre, 0 on the edge, and at (5,
    // 2.5) 3 · (1 − 2.5/5) = 1.5.
    const auto pyramidByGdal = gdalVolume(dir.path(), [](double x, double y) {
        return 3 * (1 - std::max(std::fabs(x - 5), std::fabs(y - 5)) / 5);
    });
    // The plane has already been through the same tools, so no result here is a failure and not a
    // reason to skip.
    ASSERT_TRUE(pyramidByGdal.has_value());
    const std::array<double, 3> apex{5, 5, 3};
    triangle({0, 0, 0}, {10, 0, 0}, apex);
    triangle({10, 0, 0}, {10, 10, 0}, apex);
    triangle({10, 10, 0}, {0, 10, 0}, apex);
    triangle({0, 10, 0}, {0, 0, 0}, apex);
    EXPECT_NEAR(run("0.5", "0").volume, *pyramidByGdal, 0.005 * *pyramidByGdal);
}

TEST_F(TriangleNetTest, SelectedTrianglesCountForTheContours) {
    struct Case {
        const char* digits; // geometry digits of the selected points in list order
        int expected;
    };
    // The corner count starts again after each 8, so "1181118" holds one triangle of two corners
    // and one of three. Four corners or one before an 8 give -1.
    const Case cases[] = {{"118", 1}, {"1118", 1}, {"1181118", 2}, {"0118", 1}, {"11118", -1}, {"18", -1}, {"", 0}};
    for (const Case& c : cases) {
        resetDrawing();
        double x = 0;
        for (const char* k = c.digits; *k; ++k)
            point("1", MakePktnr(QStringLiteral("TRK"), QLatin1Char(*k), QLatin1Char('0')).toLatin1().constData(), x++, 0, 1)
                ->selected = true;
        EXPECT_EQ(selectedTriangleCount(d), c.expected) << c.digits;
    }
}

TEST_F(TriangleNetTest, RefusesWhatIsNoTriangleAndStopsOnCancel) {
    point("1", "P0", 0, 0, 1)->selected = true;
    EXPECT_FALSE(triangleNet(d, {}));
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Der er ikke valgt trekanter !")});
    resetDrawing();
    triangle({0, 0, 2}, {10, 0, 2}, {10, 10, 2});
    const int before = d.pointCount;
    // One typed answer is enough, as the refusal comes after the spacing and before the level.
    fake.textAnswers = {QStringLiteral("1")};
    fake.acceptAnswers = {false};
    EXPECT_FALSE(triangleNet(d, {}));
    EXPECT_EQ(d.pointCount, before);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

// A class dialog that ends the command (a bound that is no number) ends it before the base
// level is asked and before any change; a cancelled one gives the net without classes.
TEST_F(TriangleNetTest, ClassDialogEndEndsTheCommand) {
    triangle({0, 0, 2}, {10, 0, 2}, {10, 10, 2});
    const int before = d.pointCount;
    fake.textAnswers = {QStringLiteral("1"), QStringLiteral("0")};
    fake.acceptAnswers = {true};
    EXPECT_FALSE(triangleNet(d, [](double, double) { return HeightClassChoice{std::nullopt, true}; }));
    EXPECT_EQ(d.pointCount, before);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
    EXPECT_EQ(fake.textAnswers.size(), 1u); // "Kote for udgangsniveau (volumen)" was not asked

    fake.textAnswers = {QStringLiteral("1"), QStringLiteral("0")};
    fake.acceptAnswers = {true};
    // An empty choice has neither classes nor the end flag, so the squares are written with the
    // drawing's active code.
    EXPECT_TRUE(triangleNet(d, [](double, double) { return HeightClassChoice{}; }));
    EXPECT_GT(d.pointCount, before);
}

} // namespace
} // namespace kvp::test
