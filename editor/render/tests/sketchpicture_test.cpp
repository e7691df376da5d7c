// A sketch saved as a picture: a refused extension or a failed write is reported once, where it
// happens, and leaves no world file; a saved one has the world file GDAL reads as the canvas.
#include "platform/testmain/appenvironment.h"

#include "editor/procedures/tests/drawingfixture.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/sketchpicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

// googletest takes ownership of the environment, so nothing here deletes it; the pointer exists so
// that the registration runs during static initialisation, before the tests start.
testing::Environment* const guiEnvironment =
    testing::AddGlobalTestEnvironment(new AppEnvironment<QGuiApplication>);

class SketchPicture : public DrawingTest {
  protected:
    void SetUp() override {
        // This override replaces the base fixture's set-up, so it has to be called by hand, before
        // the view is changed.
        DrawingTest::SetUp();
        image = QImage(20, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        d.canvasWidth = 20, d.canvasHeight = 10;
        // 20 by 10 metres on 20 by 10 pixels, one metre a pixel; x is the negated easting, so the
        // left edge is easting 600000.
        currentView(d) = view_type{-600020, 6200000, -600000, 6200010, 0};
        setupViewTransform(d);
    }
    QTemporaryDir dir;
    QImage image;
};

TEST_F(SketchPicture, FailuresAreReportedOnceAndLeaveNoWorldFile) {
    axes("NE");
    // The first case has an accepted extension but a folder that is not created, so the write
    // itself fails; the second stops at the extension.
    const struct {
        const char* file;
        BitmapFileStatus status;
        const char* message; // the start of the one error shown
        const char* world;
    } cases[] = {
        {"none/s.bmp", BitmapFileStatus::WriteFailed, "Fejl ved skrivning:\n\r", "none/s.bpw"},
        {"s.xyz", BitmapFileStatus::BadFormat, "Vælg et gyldigt bitmap format..", "s.xyw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Both cases share one fixture; without this the second would count the first one's error
        // too.
        fake.errors.clear();
        EXPECT_EQ(saveSketchPicture(image, dir.filePath(QLatin1String(c.file)), sketchPlacement(d, image.size())),
                  c.status);
        // Stops the test here on an empty list, which the next line would index.
        ASSERT_EQ(fake.errors.size(), 1);
        EXPECT_TRUE(fake.errors[0].startsWith(QString::fromUtf8(c.message))) << fake.errors[0].toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(c.world))));
    }
}

TEST_F(SketchPicture, ASavedSketchHasTheWorldFileOfItsCanvas) {
    axes("NE");
    const QString file = dir.filePath(QStringLiteral("s.png"));
    ASSERT_EQ(saveSketchPicture(image, file, sketchPlacement(d, image.size())), BitmapFileStatus::Ok);
    EXPECT_TRUE(fake.errors.isEmpty());
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("s.pgw"))));
    if (QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty()) GTEST_SKIP() << "gdalinfo is missing";
    QProcess p;
    p.start(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), file});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QJsonArray gt =
        QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("geoTransform")).toArray();
    // Output that is not JSON gives an empty array and fails here, before the indexing.
    ASSERT_EQ(gt.size(), 6);
    // GDAL gives the outer corner of the top left pixel, a world file its centre: 600000.5 and
    // 6200009.5 there become 600000 and 6200010 here.
    EXPECT_NEAR(gt[0].toDouble(), 600000, 1e-3);
    EXPECT_NEAR(gt[3].toDouble(), 6200010, 1e-3);
    EXPECT_NEAR(gt[1].toDouble(), 1, 1e-6);
    EXPECT_NEAR(gt[5].toDouble(), -1, 1e-6);
}

} // namespace
} // namespace kvp::test
