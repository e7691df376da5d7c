// Photo metadata: positions, heights, orientation and time from photos tagged with exiftool,
// the positions compared with PROJ's cs2cs of the signed tags.
#include "platform/testmain/appenvironment.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "editor/procedures/exifposition.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sstream>

namespace kvp {
namespace {

// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// environment and deletes it.
testing::Environment* const guiEnvironment =
    testing::AddGlobalTestEnvironment(new AppEnvironment<QGuiApplication>);

// Runs a program to its end with the given input and returns true only for a normal exit with code
// 0. If the program cannot be started, the result is false and out is left untouched.
bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr,
         const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted()) return false;
    p.write(input);
    // Closing the input gives the program its end of file; cs2cs reads coordinates until then and
    // would otherwise keep waiting.
    p.closeWriteChannel();
    p.waitForFinished();
    if (out) *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class Photos : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        // The suite's system must be the one utm32 converts to, UTM zone 32, or the two positions
        // could not be compared.
        suite().coordSystem = QStringLiteral("UTM");
        suite().utmZone = QStringLiteral("32");
        exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
        cs2cs = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
        // A skip in SetUp keeps the test body from running, so a machine without these tools
        // reports skipped tests and not failures.
        if (exiftool.isEmpty() || cs2cs.isEmpty()) GTEST_SKIP() << "exiftool or cs2cs is not installed";
    }
    void TearDown() override { resetSuite(); }
    // Writes a small JPEG to the temporary folder and lets exiftool add the tags in place, without
    // a backup copy. With no tags exiftool is not run at all.
    QString photo(const char* name, const QStringList& tags) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(file, "JPEG"));
        if (!tags.isEmpty()) {
            EXPECT_TRUE(run(exiftool, QStringList{"-q", "-overwrite_original"} + tags + QStringList{file}));
        }
        return file;
    }
    // cs2cs of (latitude, longitude) in degrees to UTM 32: easting, northing.
    std::pair<double, double> utm32(double lat, double lon) {
        QByteArray out;
        // EPSG:4326 takes latitude before longitude, hence the input order; the closing 0 is the
        // height. EPSG:25832 answers with easting first.
        EXPECT_TRUE(run(cs2cs, {"-f", "%.4f", "EPSG:4326", "EPSG:25832"}, &out,
                        QByteArray::number(lat, 'f', 10) + ' ' + QByteArray::number(lon, 'f', 10) + " 0\n"));
        std::istringstream s(out.toStdString());
        double e = 0, n = 0;
        s >> e >> n;
        return {e, n};
    }
    // Each test has its own folder, removed with the fixture, so a photo can be read again only
    // within the test that made it.
    QTemporaryDir dir;
    QString exiftool, cs2cs;
};

TEST_F(Photos, SignedPositionsHeightsAndOrientation) {
    // Tags hold unsigned values with a reference, while the expected values are signed: 1.75 with
    // W becomes -1.75, and altitude 3 with reference 1, below sea level, becomes -3. The # makes
    // exiftool take the raw number. The last photo has no altitude or orientation, which gives 0
    // and an empty text.
    const struct {
        const char* name;
        QStringList tags;
        double lat, lon, height;
        const char* orientation;
    } cases[] = {
        {"nord.jpg",
         {"-GPSLatitude=56.1", "-GPSLatitudeRef=N", "-GPSLongitude=9.5", "-GPSLongitudeRef=E",
          "-GPSAltitude=12.5", "-GPSAltitudeRef#=0", "-Orientation#=6",
          "-DateTimeOriginal=2024:05:01 10:20:30"},
         56.1,
         9.5,
         12.5,
         "Rotate 90"},
        {"vest.jpg",
         {"-GPSLatitude=55.25", "-GPSLatitudeRef=N", "-GPSLongitude=1.75", "-GPSLongitudeRef=W",
          "-GPSAltitude=3", "-GPSAltitudeRef#=1", "-Orientation#=1"},
         55.25,
         -1.75,
         -3,
         "Normal"},
        {"syd.jpg",
         {"-GPSLatitude=33.5", "-GPSLatitudeRef=S", "-GPSLongitude=9", "-GPSLongitudeRef=E"},
         -33.5,
         9,
         0,
         ""},
    };
    for (const auto& c : cases) {
        const ExifPosition p = getExifGPSPosition(photo(c.name, c.tags));
        ASSERT_FALSE(p.empty) << c.name;
        ASSERT_TRUE(p.hasPosition) << c.name;
        const auto [east, north] = utm32(c.lat, c.lon);
        // The axes are exchanged here: x holds the northing and y the easting. The tolerance is
        // one centimetre.
        EXPECT_NEAR(p.x, north, 0.01) << c.name;
        EXPECT_NEAR(p.y, east, 0.01) << c.name;
        EXPECT_DOUBLE_EQ(p.height, c.height) << c.name;
        EXPECT_EQ(p.orientation, QString::fromLatin1(c.orientation)) << c.name;
    }
    EXPECT_EQ(getExifGPSPosition(dir.filePath("nord.jpg")).dateTime, "2024:05:01 10:20:30");
}

TEST_F(Photos, UntaggedAndUnpositionedPhotos) {
    // The two flags differ: an untagged photo and a file that does not exist are both empty, while
    // a photo with only a time is not empty but still has no position.
    const ExifPosition none = getExifGPSPosition(photo("uden.jpg", {}));
    EXPECT_TRUE(none.empty);
    EXPECT_FALSE(none.hasPosition);
    EXPECT_TRUE(getExifGPSPosition(dir.filePath("findes_ikke.jpg")).empty);
    const ExifPosition timeOnly =
        getExifGPSPosition(photo("tid.jpg", {"-DateTimeOriginal=2020:01:02 03:04:05"}));
    EXPECT_FALSE(timeOnly.empty);
    EXPECT_FALSE(timeOnly.hasPosition);
    EXPECT_EQ(timeOnly.dateTime, "2020:01:02 03:04:05");
}

} // namespace
} // namespace kvp
