// Bitmaps loaded and saved by their extension (checked with ImageMagick's identify), the turn
// of a picture slot with its placement, and the picture window's turn, reset and values.
#include "platform/testmain/appenvironment.h"

#include "editor/procedures/tests/commandfake.h"
#include "editor/render/imageutils.h"
#include "editor/render/picturecommands.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <numbers>

namespace kvp::test {
namespace {

testing::Environment* const guiEnvironment =
    testing::AddGlobalTestEnvironment(new AppEnvironment<QGuiApplication>);

constexpr double quarter = std::numbers::pi / 2;

// identify's "<format> <width> <height>", or empty when it is not installed.
QString identify(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), file + QStringLiteral("[0]")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class ImageFiles : public DrawingTest {
  protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static QImage testPicture(int w = 100, int h = 50) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        return image;
    }
    // Slot 1: a 100 x 50 picture over 200 x 100 m.
    Picture_type& slot1() {
        Picture_type& p = d.pictures[1];
        p.Used = p.Vis = true;
        p.Bitmap = std::make_shared<QImage>(testPicture());
        p.Rect = p.RectOrig = view_type{1000, 2000, 1200, 2100, 0};
        d.pictureCount = 1;
        return p;
    }
};

// Every format of the save dialog is written as that format, whatever the extension's case,
// and the loader reads it back at its size.
TEST_F(ImageFiles, SavedFormatsAreWhatTheirExtensionsSay) {
    const struct {
        const char* name;
        const char* format;
        bool loads;
    } cases[] = {
        {"a.png", "PNG", true}, {"b.TIF", "TIFF", true},   {"c.jpg", "JPEG", true}, {"d.bmp", "BMP3", true},
        {"e.gif", "GIF", true}, {"f.jpeg", "JPEG", false}, {"g.PNG", "PNG", true},
    };
    for (const auto& c : cases) {
        const QString file = path(c.name);
        ASSERT_EQ(saveBitmapFile(file, testPicture()), BitmapFileStatus::Ok) << c.name;
        const QString seen = identify(file);
        if (!seen.isEmpty()) {
            EXPECT_EQ(seen, QString::fromLatin1(c.format) + QStringLiteral(" 100 50")) << c.name;
        }
        QImage loaded;
        EXPECT_EQ(loadBitmapFile(file, loaded) == BitmapFileStatus::Ok, c.loads) << c.name;
        if (!c.loads) continue;
        EXPECT_EQ(loaded.size(), QSize(100, 50)) << c.name;
        EXPECT_EQ(loaded.format(), QImage::Format_RGB32) << c.name;
        EXPECT_GT(QColor(loaded.pixel(3, 3)).red(), 200) << c.name;
        EXPECT_LT(QColor(loaded.pixel(3, 3)).green(), 60) << c.name;
    }
    EXPECT_EQ(fake.errors, QStringList{"Vælg et gyldigt bitmap format.."}) << ".jpeg is for saving only";
}

TEST_F(ImageFiles, RefusedAndFailedFilesAreReported) {
    QImage bitmap = testPicture(2, 2);
    EXPECT_EQ(saveBitmapFile(path("a.TIFF"), bitmap), BitmapFileStatus::BadFormat);
    EXPECT_FALSE(QFile::exists(path("a.TIFF")));
    QFile junk(path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture");
    junk.close();
    EXPECT_EQ(loadBitmapFile(path("junk.png"), bitmap), BitmapFileStatus::ReadFailed);
    EXPECT_EQ(bitmap.size(), QSize(2, 2)) << "untouched after a failure";
    EXPECT_EQ(loadBitmapFile(path("missing.png"), bitmap), BitmapFileStatus::Missing);
    // A folder that is a file: nothing can be written below it; the write is reported.
    for (const char* name : {"junk.png/x.png", "junk.png/x.gif"})
        EXPECT_EQ(saveBitmapFile(path(name), bitmap), BitmapFileStatus::WriteFailed) << name;
    EXPECT_EQ(fake.errors,
              (QStringList{"Vælg et gyldigt bitmap format..", "Fejl i fil:\n\r" + path("junk.png"),
                           "Fejl ved skrivning:\n\r" + path("junk.png/x.png"),
                           "Fejl ved skrivning:\n\r" + path("junk.png/x.gif")}));
}

// The photos' "Rotate 90": a clockwise quarter turn moves every pixel whole, unblended, for
// even and odd sizes: (x, y) of a w x h picture lands on (h - 1 - y, x).
TEST(PictureTurn, AClockwiseQuarterTurnMovesEveryPixelWhole) {
    for (const QSize size : {QSize(7, 4), QSize(6, 9), QSize(1, 3)}) {
        QImage in(size, QImage::Format_RGB32);
        for (int y = 0; y < in.height(); ++y)
            for (int x = 0; x < in.width(); ++x) in.setPixel(x, y, qRgb(x * 30, y * 25, (x * 7 + y * 13) % 256));
        const QImage out = rotatePicture(in, -std::numbers::pi / 2);
        ASSERT_EQ(out.size(), size.transposed());
        for (int y = 0; y < in.height(); ++y)
            for (int x = 0; x < in.width(); ++x)
                ASSERT_EQ(out.pixel(in.height() - 1 - y, x), in.pixel(x, y)) << size.width() << "x" << size.height()
                                                                             << " at " << x << "," << y;
    }
}

// A quarter turn of 100 x 50 gives 50 x 100 about the same centre, its extents swapped; a turn
// of 0 keeps size and placement.
TEST_F(ImageFiles, QuarterTurnOfASlot) {
    Picture_type& p = slot1();
    ASSERT_TRUE(RotateBitmap32(d, 1, 0));
    EXPECT_EQ(p.Bitmap->size(), QSize(100, 50));
    EXPECT_EQ(p.Rect.xmin, 1000);
    EXPECT_EQ(p.Rect.ymax, 2100);
    ASSERT_TRUE(RotateBitmap32(d, 1, quarter));
    ASSERT_EQ(saveBitmapFile(path("turned.png"), *p.Bitmap), BitmapFileStatus::Ok);
    const QString seen = identify(path("turned.png"));
    if (!seen.isEmpty()) {
        EXPECT_EQ(seen, "PNG 50 100");
    }
    EXPECT_EQ(p.Bitmap->size(), QSize(50, 100));
    EXPECT_NEAR(p.Rect.xmin, 1050, 1e-9);
    EXPECT_NEAR(p.Rect.xmax, 1150, 1e-9);
    EXPECT_NEAR(p.Rect.ymin, 1950, 1e-9);
    EXPECT_NEAR(p.Rect.ymax, 2150, 1e-9);
    EXPECT_DOUBLE_EQ(p.Rect.rot, quarter);
    EXPECT_EQ(p.RectOrig.xmax, 1200);
    // Counter-clockwise on the screen: the red upper-left corner is now at the lower left.
    EXPECT_GT(QColor(p.Bitmap->pixel(3, 96)).red(), 200);
    EXPECT_LT(QColor(p.Bitmap->pixel(3, 96)).green(), 60);
}

// A new angle turns the picture itself, not the turned copy, and any turn is reset.
TEST_F(ImageFiles, TurnFromTheOriginalAndResetAnyTurn) {
    Picture_type& p = slot1();
    ASSERT_TRUE(rotatePictureFromOriginal(d, 1, quarter));
    ASSERT_TRUE(rotatePictureFromOriginal(d, 1, quarter));
    EXPECT_EQ(p.Bitmap->size(), QSize(50, 100)) << "once a quarter, not twice";
    EXPECT_NEAR(p.Rect.ymax - p.Rect.ymin, 200, 1e-9);
    EXPECT_DOUBLE_EQ(p.Rect.rot, quarter);
    for (const double angle : {-0.3, 0.3}) {
        ASSERT_TRUE(rotatePictureFromOriginal(d, 1, angle));
        EXPECT_NE(p.Bitmap->size(), QSize(100, 50));
        d.drawingChanged = false;
        ASSERT_TRUE(resetPicture(d, 1));
        EXPECT_EQ(p.Bitmap->size(), QSize(100, 50)) << angle;
        EXPECT_EQ(p.Bitmap->pixel(3, 3), qRgb(255, 0, 0)) << angle;
        EXPECT_EQ(p.Rect.xmin, 1000);
        EXPECT_EQ(p.Rect.ymax, 2100);
        EXPECT_EQ(p.Rect.rot, 0);
        EXPECT_TRUE(d.drawingChanged);
    }
}

TEST_F(ImageFiles, TypedValuesAreClamped) {
    Picture_type p;
    const struct {
        int typed, alpha, light;
    } cases[] = {{-5, 0, -5}, {50, 50, 50}, {101, 100, 101}, {300, 100, 255}, {-300, 0, -255}};
    for (const auto& c : cases) {
        setPictureTransparency(p, c.typed);
        setPictureLight(p, c.typed);
        setPictureContrast(p, c.typed);
        EXPECT_EQ(p.AlphaPct, c.alpha) << c.typed;
        EXPECT_EQ(p.Light, c.light) << c.typed;
        EXPECT_EQ(p.Contrast, c.light) << c.typed;
    }
}

} // namespace
} // namespace kvp::test
