// The profile window: what the picture shows, the table text, the height fields.
#include "dialogtest.h"

#include "common/dialogs/profilewindow.h"

#include <QTableWidget>

namespace kvp {
namespace {

ProfileData slope() {
    ProfileData p;
    p.vertices = {{0, 0, 10, 0}, {0, 50, 15, 50}, {0, 100, 20, 100}};
    p.totalLength = 100;
    for (int k = 0; k <= 100; k += 5)
        p.samples.push_back({0, double(k), 10 + k / 10.0, 0, double(k)});
    p.marks = {{25, profileCrossingColour, 12.5}, {75, profileNearPointColour, 17.5}};
    p.minHeight = 10;
    p.maxHeight = 20;
    return p;
}

int pixelsOf(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

int nonWhite(const QImage& image) {
    return image.width() * image.height() - pixelsOf(image, Qt::white);
}

TEST(ProfileWindow, PictureShowsTerrainMarksAndVertexLines) {
    QImage image(600, 400, QImage::Format_RGB32);
    paintProfile(image, slope());
    // the terrain from (20, H + 40) at height 10 to (W + 20, 40) at 20; at chainage 52.5 in red
    const QColor middle = image.pixelColor(314, 192);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 80);
    EXPECT_GT(pixelsOf(image, Qt::red), 300);
    EXPECT_GT(pixelsOf(image, Qt::blue), 100); // the dashed vertex lines and the near-point mark
    // the red crossing mark's outline two pixels above its centre (140 + 20, py(12.5) = 280)
    EXPECT_EQ(image.pixelColor(160, 278), QColor(Qt::red));
}

TEST(ProfileWindow, NoHeightRangeOrNoLengthDrawsAnEmptyFrame) {
    ProfileData flat = slope();
    flat.maxHeight = flat.minHeight;
    ProfileData point = slope();
    point.totalLength = 0;
    for (const ProfileData& p : {flat, point}) {
        QImage image(300, 200, QImage::Format_RGB32);
        paintProfile(image, p);
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(298, 198), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(150, 100), QColor(Qt::white));
        EXPECT_EQ(nonWhite(image), pixelsOf(image, Qt::black));
        EXPECT_LE(nonWhite(image), 2 * (300 + 200)); // the frame and nothing else
    }
}

TEST(ProfileWindow, TableFieldsAndCopy) {
    TortogonalF w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Profil"));
    w.setProfile(slope());
    const QStringList lines = profileTableText(*w.StringGrid1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5); // a header and three vertices, each ended by CR LF
    EXPECT_TRUE(lines[4].isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].split(QLatin1Char('\t')).size(), 5) << lines[i].toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Punkt\t")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tAfstand (m)")));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Min: 10.000 m"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Max: 20.000 m"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Længde: 100.000 m"));

    w.Edit2->setText(QStringLiteral("12,5"));
    w.Edit1->setText(QStringLiteral(" 18"));
    w.PngSpeedButton3Click();
    EXPECT_FLOAT_EQ(w.profile().minHeight, 12.5f);
    EXPECT_FLOAT_EQ(w.profile().maxHeight, 18.0f);
    EXPECT_EQ(w.Edit2->text().trimmed(), QStringLiteral("12.500"));
    // not a number: the range stays
    w.Edit2->setText(QStringLiteral("lav"));
    w.PngSpeedButton3Click();
    EXPECT_FLOAT_EQ(w.profile().minHeight, 12.5f);
}

} // namespace
} // namespace kvp
