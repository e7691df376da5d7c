// Saving the map window or a picture with its world file (read back by gdalinfo), and the grid
// of 3D points from a picture's grey values.
#include "platform/testmain/appenvironment.h"

#include "editor/procedures/tests/commandfake.h"
#include "editor/render/tests/rastertools.h"
#include "editor/render/picturecommands.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

testing::Environment* const guiEnvironment =
    testing::AddGlobalTestEnvironment(new AppEnvironment<QGuiApplication>);

QString identifyFormat(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), file + QStringLiteral("[0]")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class PictureSaving : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        axes("NE");
        // Eastings 600000..600400, northings 6200000..6200200 on a 400 x 200 pixel canvas.
        d.viewTable[1] = view_type{-600400, 6200000, -600000, 6200200, 0};
        d.viewIdx = 1;
        d.canvasWidth = 400;
        d.canvasHeight = 200;
        setupViewTransform(d);
        canvas = QImage(400, 200, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                canvas.setPixel(x, y, qRgb(0, 0, 200));
    }
    QTemporaryDir dir;
    QImage canvas;
};

// Each format is written as such, with a world file from which GDAL reads the view's
// upper-left corner and its pixel size of one metre.
TEST_F(PictureSaving, MapWindowInEveryFormatWithItsWorldFile) {
    const struct {
        const char* name;
        const char* format;
    } cases[] = {{"kort.png", "PNG"},
                 {"kort.tif", "TIFF"},
                 {"kort.jpg", "JPEG"},
                 {"kort.bmp", "BMP3"},
                 {"kort.gif", "GIF"}};
    for (const auto& c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_EQ(saveMapWindowPicture(d, canvas, file), BitmapFileStatus::Ok) << c.name;
        EXPECT_EQ(cmd.status2.back(), file + " gemt...");
        const QString format = identifyFormat(file);
        if (!format.isEmpty()) {
            EXPECT_EQ(format, QString::fromLatin1(c.format) + " 400 200") << c.name;
        }
        const QJsonObject info = gdalinfo(file);
        if (info.isEmpty()) continue;
        const QJsonArray gt = info[QStringLiteral("geoTransform")].toArray();
        ASSERT_EQ(gt.size(), 6) << c.name << " has no georeference";
        EXPECT_NEAR(gt[0].toDouble(), 600000, 1e-6) << c.name;
        EXPECT_NEAR(gt[1].toDouble(), 1, 1e-9) << c.name;
        EXPECT_NEAR(gt[3].toDouble(), 6200200, 1e-6) << c.name;
        EXPECT_NEAR(gt[5].toDouble(), -1, 1e-9) << c.name;
    }
    EXPECT_EQ(cmd.status2.size(), 5);
    EXPECT_TRUE(fake.errors.isEmpty());
}

// A picture that cannot be written is reported, never announced as saved.
TEST_F(PictureSaving, AFailedWriteIsNotAnnounced) {
    for (const char* name : {"no/such/folder/kort.png", "kort.xyz"}) {
        EXPECT_NE(saveMapWindowPicture(d, canvas, dir.filePath(QString::fromLatin1(name))),
                  BitmapFileStatus::Ok);
    }
    EXPECT_TRUE(cmd.status2.isEmpty());
    EXPECT_EQ(fake.errors.size(), 2);
}

// A picture of the drawing keeps its placement in the saved copy and beside its own file.
TEST_F(PictureSaving, PictureWithItsGeoreference) {
    Picture_type& p = d.pictures[1];
    p.Used = true;
    p.Bitmap = std::make_shared<QImage>(canvas);
    p.Rect = p.RectOrig = view_type{-600800, 6100000, -600000, 6100400, 0}; // 2 m pixels
    p.FileName = dir.filePath(QStringLiteral("foto.png"));
    d.pictureCount = 1;
    const QString copy = dir.filePath(QStringLiteral("kopi.tif"));
    ASSERT_EQ(savePictureWithWorldFile(d, 1, copy), BitmapFileStatus::Ok);
    ASSERT_EQ(saveBitmapFile(p.FileName, canvas), BitmapFileStatus::Ok);
    ASSERT_TRUE(writePictureWorldFile(d, 1));
    for (const QString& file : {copy, p.FileName}) {
        const QJsonObject info = gdalinfo(file);
        if (info.isEmpty()) GTEST_SKIP() << "gdalinfo is not installed";
        const QJsonArray gt = info[QStringLiteral("geoTransform")].toArray();
        ASSERT_EQ(gt.size(), 6);
        EXPECT_NEAR(gt[0].toDouble(), 600000, 1e-6);
        EXPECT_NEAR(gt[1].toDouble(), 2, 1e-9);
        EXPECT_NEAR(gt[3].toDouble(), 6100400, 1e-6);
    }
}

class PictureGrid : public CommandTest {
  protected:
    // 10 x 10 pixels over xp 0..10, yp 0..10: the upper half (yp 5..10) white, the lower black.
    void SetUp() override {
        CommandTest::SetUp();
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 10; ++x)
                image.setPixel(x, y, qRgb(255, 255, 255));
        Picture_type& p = d.pictures[1];
        p.Used = true;
        p.Bitmap = std::make_shared<QImage>(image);
        p.Rect = view_type{0, 0, 10, 10, 0};
        d.pictureCount = 1;
    }
};

// Heights follow the pixel under each point: the picture's upper half gives the top height.
TEST_F(PictureGrid, HeightsFromTheGreyUnderEachPoint) {
    fake.acceptAnswers = {true};
    ASSERT_EQ(makePictureGrid3D(d, 1, {2.5, 0, 51}), 16);
    EXPECT_EQ(fake.questions, QStringList{"Der dannes max. 16 punkter. Acceptér J/N ?"});
    EXPECT_EQ(fake.undoLabels, QStringList{"3D-Grid"});
    EXPECT_EQ(cmd.infos, QStringList{"Antal punkter: 16"});
    int high = 0, low = 0;
    for (const punkttype* q = d.pointHead; q; q = q->next) {
        const double expected = q->yp > 5 ? 51 : 0; // factor 51 / 255 times grey 255 or 0
        EXPECT_DOUBLE_EQ(q->zp, expected) << q->xp << " " << q->yp;
        (q->yp > 5 ? high : low)++;
    }
    EXPECT_EQ(high, 4) << "the row at yp 7.5";
    EXPECT_EQ(low, 12) << "the rows at yp 0, 2.5 and 5";
    EXPECT_EQ(d.pointHead->oprind, "0");
    EXPECT_EQ(fake.redraws, QList<int>{0});
}

TEST_F(PictureGrid, OneGreyAndABadSpacingAreRefused) {
    d.pictures[1].Bitmap->fill(qRgb(90, 90, 90));
    fake.acceptAnswers = {true, true};
    EXPECT_EQ(makePictureGrid3D(d, 1, {1, 0, 10}), -1);
    EXPECT_EQ(makePictureGrid3D(d, 1, {0, 0, 10}), -1);
    EXPECT_EQ(d.pointCount, 0);
    EXPECT_EQ(fake.errors.size(), 2);
    EXPECT_TRUE(fake.questions.isEmpty());
    EXPECT_EQ(fake.redraws.size(), 2);
}

} // namespace
} // namespace kvp::test
