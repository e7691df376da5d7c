// Image maps and texture lines of picked areas over a background picture.
#include "commandfake.h"

#include "editor/procedures/imagemap.h"
#include "platform/textfile.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

// Tests that build an image map line or a mesh line from an area covering the whole picture, so
// the expected numbers are the picture's own edges. The pixel column runs against xp: 10 units
// across 100 pixels put xp 0 at column 100 and xp 10 at column 0. The row runs against yp: 20
// units over 50 pixels put yp 0 at row 50 and yp 20 at row 0.
class ImageMap : public DrawingTest {
  protected:
    // A picture of 100 x 50 pixels over (xp 0..10, yp 0..20).
    Picture_type pic = [] {
        Picture_type p;
        // Only the size counts for the expected texts; the pixels are left unfilled.
        p.Bitmap = std::make_shared<QImage>(100, 50, QImage::Format_RGB32);
        p.Rect = view_type{0, 0, 10, 20, 0};
        p.FileName = QStringLiteral("/data/Luft foto.png");
        return p;
    }();
    // An area of the picture's four corners (digits 1, 1, 1, 8), then a line (1, 9).
    punkttype* addArea() {
        // The first point is returned because the calls under test take an area by its first point
        // and find the other corners themselves.
        punkttype* first = addCodedPoint(d, u'1', QStringLiteral("100"), 0, 0, 0);
        addCodedPoint(d, u'1', QStringLiteral("100"), 0, 20, 0);
        addCodedPoint(d, u'1', QStringLiteral("100"), 10, 20, 0);
        addCodedPoint(d, u'8', QStringLiteral("100"), 10, 0, 0);
        return first;
    }
    punkttype* addLine() {
        punkttype* first = addCodedPoint(d, u'1', QStringLiteral("200"), 5, 5, 0);
        addCodedPoint(d, u'9', QStringLiteral("200"), 6, 6, 0);
        return first;
    }
    CommandFake cmd;
    // Declared after cmd, which it is constructed from, so cmd exists before it and is destroyed
    // after it.
    ScopedCommandServices commands{cmd};
};

// Corner (0, 0) gives 100,50, then (0, 20) gives 100,0, (10, 20) gives 0,0 and (10, 0) gives 0,50.
// The last pair is written a second time, so four corners make five pairs.
TEST_F(ImageMap, AreaLineHasTheCornerPixelsAndTheClosingPairTwice) {
    punkttype* area = addArea();
    QStringList lines;
    fake.textAnswers = {QStringLiteral("https://example.org/a"), QStringLiteral("Mark 1")};
    ASSERT_TRUE(addImageMapArea(pic, area, lines));
    EXPECT_EQ(fake.prompts, (QStringList{"Indtast web-adresse :", "Indtast hjælpe-tekst :"}));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0],
              "<AREA SHAPE=POLY COORDS=\"100,50,100,0,0,0,0,50,0,50\" HREF=\"https://example.org/a\"  "
              "ALT=\"Mark 1\">");
}

TEST_F(ImageMap, NoLineForALineOrACancelledQuestion) {
    addArea();
    punkttype* line = addLine();
    QStringList lines;
    EXPECT_FALSE(addImageMapArea(pic, line, lines));
    EXPECT_TRUE(fake.prompts.isEmpty()) << "a line is no area: nothing is asked";
    // The address is answered and the null string cancels the help text, so a half-answered area
    // must leave the list untouched.
    fake.textAnswers = {QStringLiteral("x"), QString()};
    EXPECT_FALSE(addImageMapArea(pic, d.pointHead, lines));
    QString texture = pic.FileName;
    EXPECT_FALSE(addTextureMeshLine(pic, d.pointHead, texture, lines));
    EXPECT_TRUE(lines.isEmpty());
}

// The whole page is HTML that xmllint accepts.
TEST_F(ImageMap, PagePassesXmllint) {
    punkttype* area = addArea();
    QStringList lines = imageMapHead(pic.FileName);
    // The directory is dropped from the picture's name, and the map's name loses the extension
    // too. The fixed index means that a line added to the head above this one shifts the check.
    EXPECT_EQ(lines[9], "<IMG SRC=\"Luft foto.png\" USEMAP=\"#Luft foto\" BORDER=0>");
    fake.textAnswers = {QStringLiteral("a.htm"), QStringLiteral("A")};
    ASSERT_TRUE(addImageMapArea(pic, area, lines));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kort.htm"));
    ASSERT_TRUE(finishImageMap(lines, file));
    EXPECT_EQ(cmd.messages, QStringList{"ImageMap skrevet til: " + file});
    EXPECT_EQ(platform::readTextFile(file).lines.size(), 16);
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
    QProcess p;
    p.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), file});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Messages are checked apart from the exit code, so a mere warning about the page fails the
    // test as well.
    EXPECT_TRUE(p.readAllStandardError().isEmpty());
}

TEST_F(ImageMap, UnwritableFileIsReportedNotAnnounced) {
    QStringList lines = imageMapHead(pic.FileName);
    // No directory can be created under /proc, so the write fails whatever rights the test runs
    // with.
    EXPECT_FALSE(finishImageMap(lines, QStringLiteral("/proc/no/such/kort.htm")));
    EXPECT_TRUE(cmd.messages.isEmpty());
    EXPECT_EQ(fake.errors.size(), 1);
}

// Blanks of the picture's name become "#"; corners at xmax give u 0, at ymax v 1; a long code
// is kept whole.
TEST_F(ImageMap, MeshLines) {
    punkttype* area = addArea();
    QStringList lines;
    QString texture = pic.FileName;
    fake.textAnswers = {QStringLiteral("TAG"), QStringLiteral("TAGSTEN123")};
    ASSERT_TRUE(addTextureMeshLine(pic, area, texture, lines));
    ASSERT_TRUE(addTextureMeshLine(pic, area, texture, lines));
    EXPECT_EQ(texture, "/data/Luft#foto.png");
    // TAG is padded on the left to eight characters after one blank, while the ten characters of
    // TAGSTEN123 push the rest along. The last four pairs are the corners in order: (0, 0) gives
    // 1.00 0.00 and (10, 20) gives 0.00 1.00. The second call receives the name already changed by
    // the first and must write it the same way.
    EXPECT_EQ(lines,
              (QStringList{
                  "    MESH      TAG $00000000 /data/Luft#foto.png 0.00 0.00 0.00 0.00 1.00 0.00 1.00 1.00 "
                  "0.00 1.00 0.00 0.00 ",
                  "    MESH TAGSTEN123 $00000000 /data/Luft#foto.png 0.00 0.00 0.00 0.00 1.00 0.00 1.00 1.00 "
                  "0.00 1.00 0.00 0.00 "}));
}

} // namespace
} // namespace kvp::test
