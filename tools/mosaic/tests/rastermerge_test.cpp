/*
 * Runs raster merges on small tiles made in a temporary folder and reads the results back through
 * GDAL, then checks the helper functions around the merge on plain strings and a small list file.
 * The merging tests fill in a request, call MergeRasters and look both at the returned result and
 * at the files on disk. Their requests name the temporary folder for the working files too, so
 * these vanish with it.
 */
#include "tools/mosaic/rastermerge.h"
#include "tools/mosaic/tests/mosaictiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

using namespace kvp::tools;
using namespace kvp::tools::test;

TEST(RasterMerge, TwoTilesMergeIntoTheirUnionAtTheChosenPixelSize) {
    QTemporaryDir dir;
    // Tile a covers x 512000 to 512010 and y 6170000 to 6170020, tile b x 512010 to 512020 and y
    // 6170000 to 6170010. Their union is 20 by 20 units, which at 0.5 a pixel gives the 40 by 40
    // pixels below.
    ASSERT_TRUE(MakeTile(dir.filePath("a.tif"), 512000, 6170020, 10, 20, 11));
    ASSERT_TRUE(MakeTile(dir.filePath("b.tif"), 512010, 6170010, 10, 10, 22));
    MergeRequest request;
    request.files = {dir.filePath("a.tif"), dir.filePath("b.tif")};
    request.output = dir.filePath("merged.tif");
    request.resolution = "0.5";
    request.tempFolder = dir.path();
    const MergeResult result = MergeRasters(request);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    const QJsonObject info = GdalInfo(request.output);
    EXPECT_EQ(info["driverShortName"].toString(), "GTiff");
    EXPECT_EQ(info["size"].toArray(), QJsonArray({40, 40}));
    const QJsonArray transform = info["geoTransform"].toArray();
    EXPECT_DOUBLE_EQ(transform[0].toDouble(), 512000);
    EXPECT_DOUBLE_EQ(transform[1].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(transform[3].toDouble(), 6170020);
    EXPECT_DOUBLE_EQ(transform[5].toDouble(), -0.5);
    EXPECT_EQ(ValueAt(request.output, 512005, 6170015), "11");
    EXPECT_EQ(ValueAt(request.output, 512015, 6170005), "22");
    EXPECT_EQ(ValueAt(request.output, 512015, 6170015), "0"); // outside both tiles

    // The list file holds the inputs, one a line.
    QFile list(ListFilePath(dir.path()));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), (request.files.join("\r\n") + "\r\n").toUtf8());
    EXPECT_TRUE(QFile::exists(VirtualRasterPath(dir.path())));
}

// A tile that GDAL cannot read fails the merge with GDAL's message and leaves an older output.
TEST(RasterMerge, ABrokenTileFailsWithGdalsMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(MakeTile(dir.filePath("a.tif"), 0, 10, 10, 10, 1));
    QFile junk(dir.filePath("broken.tif"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The length is passed because the text has a zero byte inside, where a plain string write
    // would stop. The first four bytes are those of a little-endian TIFF file.
    junk.write("II*\0 this is not a tiff", 23);
    junk.close();
    QFile old(dir.filePath("merged.tif"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older");
    old.close();
    MergeRequest request;
    request.files = {dir.filePath("a.tif"), dir.filePath("broken.tif")};
    request.output = dir.filePath("merged.tif");
    request.tempFolder = dir.path();
    const MergeResult result = MergeRasters(request);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("broken.tif")) << result.error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "older");
    EXPECT_FALSE(QFile::exists(dir.filePath("merged.tif.part.tif")));

    // An output folder that does not exist.
    request.files = {dir.filePath("a.tif")};
    request.output = dir.filePath("no/such/folder/out.tif");
    // Only the readable tile is left in the request, so the failure comes from the output path.
    EXPECT_FALSE(MergeRasters(request).ok);
}

TEST(RasterMerge, FieldsListsAndArguments) {
    EXPECT_EQ(ResolutionTyping("0,25"), "0.25");
    EXPECT_EQ(ReadResolution(ResolutionTyping("0,25")), 0.25);
    EXPECT_EQ(ReadResolution(" 2 "), 2.0);
    // "1,5" is refused here because the comma is turned into a point by ResolutionTyping, not by
    // ReadResolution.
    for (const char* bad : {"abc", "", "0", "-1", "1,5", "nan"}) EXPECT_FALSE(ReadResolution(bad)) << bad;

    EXPECT_EQ(CheckStart({}, "/o.tif"), QString("Vælg input fil(er)"));
    EXPECT_EQ(CheckStart({"/a.tif"}, "  "), QString("Angiv ny Tiff-fil"));
    EXPECT_FALSE(CheckStart({"/a.tif"}, "/o.tif"));

    QTemporaryDir dir;
    QFile lst(dir.filePath("tiles.LST"));
    ASSERT_TRUE(lst.open(QIODevice::WriteOnly));
    lst.write("/d/x.tif\r\n\r\n/d/y.asc\n");
    lst.close();
    // A list file replaces the inputs chosen so far and its blank line is skipped; plain files are
    // added to them, as the next check shows.
    EXPECT_EQ(ChosenInputs({"/d/a.tif"}, {lst.fileName()}), QStringList({"/d/x.tif", "/d/y.asc"}));
    EXPECT_EQ(ChosenInputs({"/d/a.tif"}, {"/e/b.png", "/e/c.jpg"}), QStringList({"/d/a.tif", "/e/b.png", "/e/c.jpg"}));
    QString error;
    EXPECT_EQ(ChosenInputs({"/d/a.tif"}, {dir.filePath("gone.lst")}, &error), QStringList({"/d/a.tif"}));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ProposedOutput({"/d/x.tif", "/e/y.tif"}), "/d/merged.tif");

    MergeRequest r;
    r.resolution = "0.10";
    r.tempFolder = "/tmp";
    r.output = "/d/m e.tif";
    // The pixel size goes in twice and as typed, with the last zero of 0.10, and the quotes hold
    // the output path together across its blank.
    EXPECT_EQ(MergeArgumentText(r), "0.10 0.10 \"/tmp/files.lst\" \"/tmp/_merged.vrt\" \"/d/m e.tif\"");
}

} // namespace
