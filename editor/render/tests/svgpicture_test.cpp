// SVG pictures: at a given size, or at their own size times the factor the user types.
#include "editor/render/svgpicture.h"

#include "editor/procedures/tests/fakeservices.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kvp {
namespace {

// 40 x 20, its right half red.
constexpr char halfRed[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="20" y="0" width="20" height="20" fill="#ff0000"/></svg>)";

class SvgPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("half.svg"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(halfRed);
    }
    QTemporaryDir dir;
    QString file;
    test::FakeServices services;
};

TEST_F(SvgPicture, FactorGivesThatMultipleOfItsOwnSizeDrawnAtThatSize) {
    services.textAnswers = {QStringLiteral("1.5")};
    QImage bitmap;
    EXPECT_TRUE(loadSVG(file, 0, 0, bitmap));
    ASSERT_EQ(services.prompts.size(), 1);
    EXPECT_TRUE(services.prompts[0].contains(QStringLiteral("Indtast skaleringsfaktor for SVG (40,20)")));
    ASSERT_EQ(bitmap.size(), QSize(60, 30));
    // The drawing fills the larger bitmap: red from column 30 on, clear before it.
    EXPECT_EQ(bitmap.pixel(31, 15), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(58, 28), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(bitmap.pixel(28, 15)), 0);
}

TEST_F(SvgPicture, GivenSizeAsksNothingAndCancelKeepsTheOwnSize) {
    QImage bitmap;
    EXPECT_TRUE(loadSVG(file, 10, 30, bitmap));
    EXPECT_TRUE(services.prompts.isEmpty());
    EXPECT_EQ(bitmap.size(), QSize(10, 30));
    // An empty answer queue cancels.
    EXPECT_FALSE(loadSVG(file, 0, 0, bitmap));
    EXPECT_EQ(bitmap.size(), QSize(40, 20));
}

TEST_F(SvgPicture, FileThatIsNotSvgGivesNoBitmap) {
    const QString other = dir.filePath(QStringLiteral("no.svg"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not svg at all");
    f.close();
    QImage bitmap(5, 5, QImage::Format_ARGB32);
    loadSVG(other, 0, 0, bitmap);
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_TRUE(services.prompts.isEmpty());
}

} // namespace
} // namespace kvp
