/*
 * Checks picture loading and the SVG icon list against files that each test writes into a
 * temporary folder. Lossless formats must give back the exact pixels, JPEG only nearly, and broken
 * input must fail without touching the caller's bitmap. The icon test goes through the shared
 * svgIcons() collection, so it starts from whatever that holds and relies on LoadSvgIcons to clear
 * it.
 */
#include "common/pictures/pictures.h"

#include "common/data/tests/test_support.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gdal.h>

#include <clocale>
#include <cstdlib>
#include <random>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

// A 4 x 3 picture whose every pixel differs; the last column half transparent.
QImage testPicture(bool alpha) {
    // Red grows with x, green with y, and blue falls with x, so swapped channels, rows or columns
    // show up. Pixel (3, 2) is red 120, green 160, blue 110, with alpha 128 when alpha is asked
    // for.
    QImage image(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgba(40 * x, 80 * y, 200 - 30 * x, alpha && x == 3 ? 128 : 255));
    return image;
}

class Pictures : public test::TempFolderTest {};

TEST_F(Pictures, LosslessFormatsLoadAs32BitsWithAlpha) {
    // The BMP case has no alpha and so also checks that such a picture comes out fully opaque.
    const struct {
        const char *file, *format;
        bool alpha;
    } cases[] = {{"Symbol.PNG", "PNG", true}, {"Kort.bmp", "BMP", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage original = testPicture(c.alpha);
        ASSERT_TRUE(original.save(path(QString::fromLatin1(c.file)), c.format));
        QImage loaded;
        // The file is saved as "Symbol.PNG" but asked for as "symbol.png", which exercises the
        // lookup without regard to case.
        ASSERT_TRUE(LoadBitmapFile(path(QString::fromLatin1(c.file).toLower()), loaded)); // any case
        EXPECT_EQ(loaded.format(), QImage::Format_ARGB32);
        ASSERT_EQ(loaded.size(), original.size());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(loaded.pixel(x, y), original.pixel(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(Pictures, JpegLoadsOpaque) {
    QImage original(32, 32, QImage::Format_RGB32);
    // One flat colour keeps JPEG's losses small, so a tolerance of 6 per channel is enough at
    // quality 100. Alpha must be exact, because the format stores none.
    original.fill(qRgb(200, 30, 60));
    ASSERT_TRUE(original.save(path("foto.jpg"), "JPEG", 100));
    QImage loaded;
    ASSERT_TRUE(LoadBitmapFile(path("foto.jpg"), loaded));
    EXPECT_EQ(loaded.format(), QImage::Format_ARGB32);
    const QRgb p = loaded.pixel(16, 16);
    EXPECT_NEAR(qRed(p), 200, 6);
    EXPECT_NEAR(qGreen(p), 30, 6);
    EXPECT_NEAR(qBlue(p), 60, 6);
    EXPECT_EQ(qAlpha(p), 255);
}

TEST_F(Pictures, TiffLoadsThroughGdalWithItsExactSamples) {
    // The test creates its file with GDAL directly, before the loader has run, so it must register
    // the drivers itself.
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    ASSERT_NE(driver, nullptr);
    const QByteArray file = QFile::encodeName(path("luft.tif"));
    GDALDatasetH ds = GDALCreate(driver, file.constData(), 4, 3, 4, GDT_Byte, nullptr);
    ASSERT_NE(ds, nullptr);
    const QImage original = testPicture(true);
    // GDAL writes band by band, so the samples of one channel are gathered row by row first: band
    // 0 is red and band 3 alpha, the order the loader expects.
    for (int band = 0; band < 4; ++band) {
        std::vector<unsigned char> values;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const QRgb p = original.pixel(x, y);
                const int v[] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
                values.push_back(static_cast<unsigned char>(v[band]));
            }
        ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, band + 1), GF_Write, 0, 0, 4, 3, values.data(), 4, 3,
                               GDT_Byte, 0, 0),
                  CE_None);
    }
    // Closing writes out what GDAL still holds in memory; the file must be complete before the
    // loader opens it.
    GDALClose(ds);

    QImage loaded;
    ASSERT_TRUE(LoadBitmapFile(path("luft.tif"), loaded));
    ASSERT_EQ(loaded.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(loaded.pixel(x, y), original.pixel(x, y)) << x << "," << y;
}

TEST_F(Pictures, MissingAndBrokenFiles) {
    // The 1 x 1 size serves as a marker: a load that replaced the bitmap despite failing would
    // change it.
    QImage bitmap(1, 1, QImage::Format_ARGB32);
    EXPECT_FALSE(LoadBitmapFile(path("findes_ikke.png"), bitmap));
    EXPECT_TRUE(errors().isEmpty()) << "a missing file is no error";

    // A valid PNG signature followed by junk gets the file recognised as PNG, so the failure comes
    // from decoding and must be reported.
    writeBytes("skadet.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\x07'));
    writeBytes("skadet.tif", "II*\0garbage");
    EXPECT_FALSE(LoadBitmapFile(path("skadet.png"), bitmap));
    EXPECT_FALSE(LoadBitmapFile(path("skadet.tif"), bitmap));
    EXPECT_EQ(errors(), QStringList({QStringLiteral("Fejl i fil:\n") + path("skadet.png"),
                                     QStringLiteral("Fejl i fil:\n") + path("skadet.tif")}));
    EXPECT_EQ(bitmap.size(), QSize(1, 1)) << "the bitmap is kept on failure";
}

// Feeds random bytes behind known format signatures to the decoder. A null image is a fine result;
// the test asks that decoding returns and that an image, if one comes, has the promised format.
TEST_F(Pictures, AnyBytesDecodeSafely) {
    const QByteArray headers[] = {
        QByteArray("\x89PNG\r\n\x1a\n", 8), "BM", "GIF89a", "\xff\xd8\xff", "II*", ""};
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false")); // expected complaints
    // The fixed seed repeats the same byte sequences on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(9);
    for (int round = 0; round < 120; ++round) {
        // Six headers over 120 rounds give 20 rounds each; the empty one leaves the random bytes
        // without a signature.
        QByteArray bytes = headers[round % std::size(headers)];
        const int n = int(random() % 4000);
        for (int i = 0; i < n; ++i)
            bytes += char(random());
        const QImage image = DecodePictureBytes(bytes);
        if (!image.isNull()) {
            EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        }
    }
}

// The rectangle covers the whole 10 x 10 icon, so a transparent pixel in a rendering can only lie
// outside the icon's area.
const char* const redSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                              R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";

TEST_F(Pictures, SvgIconsFollowTheLinesOfTheList) {
    writeBytes("Roed.svg", redSquare);
    writeBytes("tekst.svg", "dette er ikke svg");
    // The five lines are a good icon, a missing file, a blank line, a file that is not SVG, and
    // the good icon again in other case. Two of them fail to load, hence the false below, yet all
    // five keep their index.
    writeBytes("ikoner.lst", (path("roed.svg") + "\r\n" + path("mangler.svg") + "\r\n\r\n" +
                              path("tekst.svg") + "\r\n" + path("ROED.SVG") + "\r\n")
                                 .toUtf8());
    SvgIconCollection& icons = svgIcons();
    // If the list were added to the old icons instead of replacing them, the count below would be
    // at least 6.
    icons.appendFromData(redSquare); // replaced by the list
    EXPECT_FALSE(LoadSvgIcons(path("ikoner.lst"), icons));
    ASSERT_EQ(icons.svgIconFiles.size(), 5);
    ASSERT_EQ(icons.count(), 5);
    EXPECT_TRUE(icons.isValid(0));
    EXPECT_FALSE(icons.isValid(1));
    EXPECT_FALSE(icons.isValid(2));
    EXPECT_FALSE(icons.isValid(3));
    EXPECT_TRUE(icons.isValid(4));
    // The name kept is the one found on disk, not "ROED.SVG" as the line has it.
    EXPECT_EQ(icons.fileOf(4), path("Roed.svg"));

    const QImage picture = icons.render(4, QSize(20, 10)); // aspect kept: a 10 x 10 square centred
    ASSERT_EQ(picture.size(), QSize(20, 10));
    // The square covers x from 5 up to 15, so (10, 5) lies inside it and (1, 5) in the empty
    // margin to its left.
    EXPECT_EQ(QColor(picture.pixel(10, 5)), QColor(Qt::red));
    EXPECT_EQ(qAlpha(picture.pixel(1, 5)), 0);
    EXPECT_TRUE(icons.render(1, QSize(8, 8)).isNull());
    EXPECT_TRUE(icons.render(99, QSize(8, 8)).isNull());

    writeBytes("to.lst", (path("roed.svg") + "\n").toUtf8());
    EXPECT_TRUE(LoadSvgIcons(path("TO.LST"), icons));
    EXPECT_EQ(icons.count(), 1);
    // A list that cannot be read must also remove the icon loaded just before.
    EXPECT_FALSE(LoadSvgIcons(path("ingen.lst"), icons));
    EXPECT_EQ(icons.count(), 0);
}

} // namespace
} // namespace kvp
