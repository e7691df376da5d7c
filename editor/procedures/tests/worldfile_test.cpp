// World files of saved pictures: their names beside the picture, and their six lines.
#include "editor/procedures/worldfile.h"

#include "common/data/suitestate.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace kvp {
namespace {

// The world file depends on the suite's axis order, which is global, so it is reset before each
// test and again afterwards to keep it from reaching other tests.
class WorldFile : public testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
    QTemporaryDir dir;
    // Finds the file through worldFileName, so a test of the contents also requires that the
    // writer used that name.
    QStringList linesOf(const QString& picture) {
        return platform::readTextFile(worldFileName(picture)).lines;
    }
};

// The new extension is the first and last letter of the old one in lower case, then w: JPEG gives
// jgw. Folders, dots in folder names and the case of the base name stay.
TEST_F(WorldFile, NameFromThePicturesExtension) {
    const struct {
        const char* picture;
        const char* world;
    } cases[] = {
        {"/Data/Kort.tif", "/Data/Kort.tfw"}, {"/Data/kort.JPG", "/Data/kort.jgw"},
        {"/Data/a.png", "/Data/a.pgw"},       {"/Data/a.bmp", "/Data/a.bpw"},
        {"/Data/a.gif", "/Data/a.gfw"},       {"/Data/Ortofoto.JPEG", "/Data/Ortofoto.jgw"},
        {"/Data/a.tiff", "/Data/a.tfw"},      {"/DATA/Sub.Dir/B.TIFF", "/DATA/Sub.Dir/B.tfw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worldFileName(QString::fromLatin1(c.picture)), QString::fromLatin1(c.world));
}

// 1000 pixels across 500 m from (600000, 6200000): the centre of the first pixel.
TEST_F(WorldFile, SixLinesOfAPlanePicture) {
    suite().axisOrder = QStringLiteral("NE");
    const QString picture = dir.filePath(QStringLiteral("kort.tif"));
    ASSERT_TRUE(writeWorldFile(picture, 1000, 800, 600000, 6200000, 500, 400));
    EXPECT_EQ(linesOf(picture),
              (QStringList{"0.500000", "0", "0", "-0.500000", "600000.250", "6199999.750"}));
}

// Degrees keep the geographic decimals; under "NW" the first coordinate is negated.
TEST_F(WorldFile, GeographicDecimalsAndTheNwAxisOrder) {
    suite().axisOrder = QStringLiteral("NE");
    const QString picture = dir.filePath(QStringLiteral("geo.png"));
    // A pixel is 0.1 / 100 = 0.001 degrees, so the first centre lies 0.0005 inside the corner.
    ASSERT_TRUE(writeWorldFile(picture, 100, 100, 9.5, 56.5, 0.1, 0.1));
    EXPECT_EQ(linesOf(picture), (QStringList{"0.001000", "0", "0", "-0.001000", "9.50050", "56.49950"}));
    suite().axisOrder = QStringLiteral("NW");
    // A pixel is 1 m: -200000 + 0.5 = -199999.5 is written as 199999.500.
    ASSERT_TRUE(writeWorldFile(picture, 10, 10, -200000, 100000, 10, 10));
    EXPECT_EQ(linesOf(picture).mid(4), (QStringList{"199999.500", "99999.500"}));
}

TEST_F(WorldFile, AFileThatCannotBeWrittenGivesFalse) {
    // The missing folders are not created.
    EXPECT_FALSE(
        writeWorldFile(dir.filePath(QStringLiteral("no/such/folder/kort.tif")), 10, 10, 0, 0, 10, 10));
}

} // namespace
} // namespace kvp
