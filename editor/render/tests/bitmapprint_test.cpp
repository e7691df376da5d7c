// Print to picture: the print area at a chosen pixel size as a picture with its world file,
// read back by gdalinfo; a size of 0 or less is refused.
#include "platform/testmain/appenvironment.h"

#include "editor/procedures/tests/commandfake.h"
#include "editor/render/tests/rastertools.h"
#include "editor/render/bitmapprint.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

testing::Environment* const guiEnvironment =
    testing::AddGlobalTestEnvironment(new AppEnvironment<QGuiApplication>);

class BitmapPrint : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        axes("NE");
        // The internal x is the easting negated, so this view spans eastings 599900 to 600600 and
        // holds the whole print area with room on every side.
        d.viewTable[1] = view_type{-600600, 6200000, -599900, 6200400, 0};
        d.viewIdx = 1;
        // Eastings 600000..600500, northings 6200000..6200300.
        p.ExportCentre = {-600250, 6200150};
        p.ExportHalfSize = {250, 150};
    }
    QTemporaryDir dir;
    PrintState p;
};

TEST_F(BitmapPrint, ThePictureCoversTheAreaAtItsPixelSize) {
    // Both cases print the same 500 x 300 m area. At 1 m a pixel that is 500 x 300 pixels; a typed
    // width of 1000 makes the pixel 500 / 1000 = 0.5 m and so needs 300 / 0.5 = 600 rows.
    const struct {
        double pixelSize;
        int64_t typedWidth; // 0: the size from the pixel size
        int width, height;
        double pixel;
    } cases[] = {{1.00, 0, 500, 300, 1.0}, {1.00, 1000, 1000, 600, 0.5}};
    for (const auto& c : cases) {
        setPixelSize(p, c.pixelSize);
        if (c.typedWidth > 0) {
            // Comes after setPixelSize, because the typed width has to replace the size that the
            // pixel size gave.
            ASSERT_TRUE(setPictureSize(p, c.typedWidth, true));
        }
        Renderer renderer(d);
        BitmapPrintRequest r;
        r.width = std::llround(p.PaperWidth);
        r.height = std::llround(p.PaperHeight);
        r.fileName = dir.filePath(QStringLiteral("omraade%1.png").arg(c.width));
        ASSERT_EQ(printAreaToBitmap(d, renderer, p, r), BitmapFileStatus::Ok) << c.width;
        EXPECT_EQ(cmd.status2.back(), r.fileName + " gemt...");
        const QImage saved(r.fileName);
        EXPECT_EQ(saved.size(), QSize(c.width, c.height));
        const QJsonObject info = gdalinfo(r.fileName);
        // Without an answer from gdalinfo only the world file checks are skipped; the picture's
        // own size is tested above.
        if (info.isEmpty()) continue;
        const QJsonArray gt = info[QStringLiteral("geoTransform")].toArray();
        ASSERT_EQ(gt.size(), 6);
        // The geotransform starts at the outer corner of the upper left pixel, not at its centre,
        // so the area's west and north edges are expected exactly in both cases. A half-pixel slip
        // would show as 600000.25 at 0.5 m.
        EXPECT_NEAR(gt[0].toDouble(), 600000, 1e-6);
        EXPECT_NEAR(gt[1].toDouble(), c.pixel, 1e-9);
        EXPECT_NEAR(gt[3].toDouble(), 6200300, 1e-6);
        // Negative because rows run southwards while northings grow to the north.
        EXPECT_NEAR(gt[5].toDouble(), -c.pixel, 1e-9);
        const QJsonArray size = info[QStringLiteral("size")].toArray();
        EXPECT_EQ(size[0].toInt(), c.width);
        EXPECT_EQ(size[1].toInt(), c.height);
    }
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST_F(BitmapPrint, ASizeOfNoPixelsIsRefused) {
    Renderer renderer(d);
    // A zero in either direction and a negative width are each refused, even when the other side
    // is valid.
    for (const auto& [w, h] : {std::pair<int64_t, int64_t>{0, 300}, {500, 0}, {-5, 300}}) {
        BitmapPrintRequest r;
        r.width = w;
        r.height = h;
        r.fileName = dir.filePath(QStringLiteral("tom.png"));
        EXPECT_EQ(printAreaToBitmap(d, renderer, p, r), BitmapFileStatus::BadFormat);
        EXPECT_FALSE(QFile::exists(r.fileName));
    }
    // One message for each of the three requests.
    EXPECT_EQ(fake.errors.size(), 3);
}

} // namespace
} // namespace kvp::test
