// Photos read in as points: EXIF positions with their references, transformed to the project's
// system (checked against cs2cs), skipped photos, origins, photo indices, list files, linking.
#include "editor/procedures/photoimport.h"

#include "common/data/suitestate.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "editor/procedures/tests/phototestfiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kvp {
namespace {

using test::gpsTags;
using test::tagPhoto;
using test::writeTestPhoto;

class PhotoImport : public test::DrawingTest {
  protected:
    void SetUp() override {
        // The skip returns from here, so neither the base set-up nor the settings below are run,
        // nor the test body. GoogleTest still calls TearDown.
        if (!test::photoToolsPresent()) GTEST_SKIP() << "exiftool or cs2cs is not installed";
        DrawingTest::SetUp();
        // Zone 32 has to agree with utm32OfCs2cs, which supplies the expected positions.
        suite().coordSystem = QStringLiteral("UTM");
        suite().utmZone = QStringLiteral("32");
        ASSERT_TRUE(dir.isValid());
    }
    // Only builds a path; the file need not exist, which the tests of missing files make use of.
    QString photo(const QString& name) { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(PhotoImport, ReferencesSignTheTags) {
    struct Case {
        double lat, lon, alt;
    };
    // The four cases cover each pairing of north or south with east or west. EXIF holds the size
    // of a coordinate apart from its reference, so -33.9 is stored as 33.9 with S, and the height
    // -12 as 12 below sea level.
    const Case cases[] = {{56.15, 10.2, 42.5}, {-33.9, 18.4, -12.0}, {55.5, -2.25, 0.0}, {-1.5, -60.25, 100.0}};
    for (const Case& c : cases) {
        const QString f = photo(QStringLiteral("p.jpg"));
        ASSERT_TRUE(writeTestPhoto(f));
        ASSERT_TRUE(tagPhoto(f, gpsTags(c.lat, c.lon, c.alt) << QStringLiteral("-Orientation#=6")
                                                            << QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09")));
        const ExifPosition e = getExifGPSPosition(f);
        SCOPED_TRACE(c.lat);
        EXPECT_FALSE(e.empty);
        EXPECT_NEAR(e.latitude, c.lat, 1e-6);
        EXPECT_NEAR(e.longitude, c.lon, 1e-6);
        EXPECT_NEAR(e.height, c.alt, 1e-6);
        // The raw orientation 6 written above is read back as text, not as a number.
        EXPECT_EQ(e.orientation, QStringLiteral("Rotate 90"));
        EXPECT_EQ(e.dateTime, QStringLiteral("2024:05:06 07:08:09"));
    }
}

TEST_F(PhotoImport, UntaggedMissingAndForeignFilesReadAsEmpty) {
    const QString plain = photo(QStringLiteral("plain.jpg"));
    ASSERT_TRUE(writeTestPhoto(plain));
    QFile text(photo(QStringLiteral("x.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The length is given because the text holds NUL bytes, at which a plain string write would
    // stop. The bytes resemble an EXIF header but are no JPEG file.
    text.write("Exif\0\0MM\0*garbage", 17);
    text.close();
    for (const QString& f : {plain, text.fileName(), photo(QStringLiteral("none.jpg"))}) {
        const ExifPosition e = getExifGPSPosition(f);
        EXPECT_TRUE(e.empty) << f.toStdString();
        EXPECT_FALSE(e.hasPosition);
    }
    // An EXIF block without GPS: not empty, but no position, so it is not imported.
    ASSERT_TRUE(tagPhoto(plain, {QStringLiteral("-Orientation#=1")}));
    const ExifPosition e = getExifGPSPosition(plain);
    EXPECT_FALSE(e.empty);
    EXPECT_FALSE(e.hasPosition);
    EXPECT_EQ(e.orientation, QStringLiteral("Normal"));
    EXPECT_EQ(importPhotos(d, {plain}, QStringLiteral("PIC")), 0);
}

TEST_F(PhotoImport, ThreePhotosTwoTaggedGiveTwoPointsAtTheProjectedPositions) {
    const QString a = photo(QStringLiteral("a.jpg")), b = photo(QStringLiteral("b.jpg")), c = photo(QStringLiteral("c.jpg"));
    for (const QString& f : {a, b, c}) ASSERT_TRUE(writeTestPhoto(f));
    ASSERT_TRUE(tagPhoto(a, gpsTags(56.1572, 10.2107, 31.25)));
    ASSERT_TRUE(tagPhoto(c, gpsTags(55.6761, -1.5683, -3.5)));
    // An existing point 17 makes the imported ones continue with 18.
    point("17", "1000", 0, 0);
    const QStringList files{a, b, c};
    ASSERT_EQ(importPhotos(d, files, QStringLiteral("PIC")), 2);

    struct Expect {
        QString number, origin, file;
        double lat, lon, z;
    };
    // The origin is the photo's place in the list passed in, counted from 0 with skipped photos
    // included: c is third, hence 2, although it gives only the second point.
    const Expect expected[] = {{QStringLiteral("18"), QStringLiteral("0"), a, 56.1572, 10.2107, 31.25},
                               {QStringLiteral("19"), QStringLiteral("2"), c, 55.6761, -1.5683, -3.5}};
    punkttype* p = d.pointHead->next;
    for (const Expect& e : expected) {
        ASSERT_NE(p, nullptr);
        const QPointF utm = test::utm32OfCs2cs(e.lat, e.lon);
        EXPECT_EQ(p->pktnr.trimmed(), e.number);
        EXPECT_EQ(p->oprind.trimmed(), e.origin);
        EXPECT_EQ(p->pkode.trimmed(), QStringLiteral("PIC.0"));
        // The drawing's x axis is the negated easting, so the sign is turned back before
        // comparing.
        EXPECT_NEAR(-p->xp, utm.x(), 0.01);
        EXPECT_NEAR(p->yp, utm.y(), 0.01);
        EXPECT_NEAR(p->zp, e.z, 1e-9);
        // Photo indices count from 1, so index n is entry n - 1 of the list.
        ASSERT_GE(p->photoIdx, 1);
        EXPECT_EQ(d.photoList.value(p->photoIdx - 1), e.file);
        p = p->next;
    }
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(d.photoListLoaded);
    EXPECT_TRUE(d.drawingChanged);

    // A second import adds both photos again, with new indices.
    ASSERT_EQ(importPhotos(d, files, QStringLiteral("PIC")), 2);
    // Files already in the list are appended again rather than reused, so the last point gets
    // index 4 and number 21.
    EXPECT_EQ(d.photoList, (QStringList{a, c, a, c}));
    EXPECT_EQ(d.pointTail->photoIdx, 4);
    EXPECT_EQ(d.pointTail->pktnr.trimmed(), QStringLiteral("21"));
}

TEST_F(PhotoImport, SouthOrientedSystemKeepsTheSign) {
    suite().coordSystem = QStringLiteral("S34J");
    ExifPosition e;
    // Here x is the northing and y the easting. The map position swaps them and negates the
    // easting under UTM, but not under S34J.
    e.x = 6100000, e.y = 500000;
    EXPECT_EQ(photoMapPosition(e), QPointF(500000, 6100000));
    suite().coordSystem = QStringLiteral("UTM");
    EXPECT_EQ(photoMapPosition(e), QPointF(-500000, 6100000));
}

TEST_F(PhotoImport, LinkGivesTheObjectsPointsThePhotoAndListFilesRoundTrip) {
    // Geometry digits: a single point (0), a line 1, 1, 8, and the start of the next one.
    const int digits[] = {0, 1, 1, 8, 1};
    std::vector<punkttype*> p;
    for (int i = 0; i < 5; ++i) {
        p.push_back(point(QByteArray::number(i + 1).constData(), "100", i, 0));
        // The code "100" has no geometry digit, so the digit that marks where objects start and
        // end is set directly.
        p.back()->gkod = digits[i];
    }
    punkttype *single = p[0], *first = p[1], *end = p[3], *after = p[4];
    p[2]->slettet = 1; // a deleted point inside the object keeps no link
    // The result is the photo's index in the list, not the number of points linked: two points get
    // the link here and the call gives 1.
    EXPECT_EQ(linkPhotoToObject(d, first, QStringLiteral("/f/a.jpg")), 1);
    EXPECT_EQ(first->photoIdx, 1);
    EXPECT_EQ(end->photoIdx, 1);
    EXPECT_NE(p[2]->photoIdx, 1);
    EXPECT_NE(after->photoIdx, 1);
    EXPECT_NE(single->photoIdx, 1);
    EXPECT_EQ(linkPhotoToObject(d, single, QStringLiteral("/f/b.jpg")), 2);
    EXPECT_EQ(single->photoIdx, 2);
    // Linking another object leaves the earlier links as they were.
    EXPECT_EQ(end->photoIdx, 1);

    // A space, backslashes and a trailing empty entry must all survive the round trip.
    const QStringList lines{QStringLiteral("/f/a b.jpg"), QStringLiteral("C:\\x\\y.JPG"), QString()};
    const QString fli = photo(QStringLiteral("list.fli"));
    ASSERT_TRUE(writePhotoListFile(fli, lines));
    // The old entry shows that reading replaces the list instead of adding to it.
    QStringList back{QStringLiteral("old")};
    ASSERT_TRUE(readPhotoListFile(fli, back));
    EXPECT_EQ(back, lines);
    EXPECT_FALSE(readPhotoListFile(photo(QStringLiteral("missing.fli")), back));
    // A failed read leaves the caller's list untouched.
    EXPECT_EQ(back, lines);
    // Missing folders are not created, so the write fails.
    EXPECT_FALSE(writePhotoListFile(photo(QStringLiteral("no/such/dir/l.fli")), lines));
}

} // namespace
} // namespace kvp
