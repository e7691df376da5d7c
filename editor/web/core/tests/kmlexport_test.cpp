/*
 * Exports a small drawing to KML and checks the files on disk, together with the block keys,
 * projection names and map links that belong to the export. A test places points in the fixture's
 * drawing d, fills a KmlExportSettings that points into a temporary folder, calls exportKml and
 * then reads the files back or hands them to xmllint and ogrinfo. The block keys travel inside the
 * settings, so kmlBlockKeys has to run after the points are placed and before the export.
 */
#include "editor/web/core/kmlexport.h"

#include "common/data/suitestate.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "editor/web/core/maplink.h"
#include "kmltools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

class KmlExportTest : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        axes("NE");
    }
    // The first stored coordinate is the easting with its sign turned, so e = 10 is stored as
    // -512010. The number is the current count plus one, which keeps the points of one drawing
    // apart.
    void blockPoint(int block, double e, double n) {
        point(QByteArray::number(d.pointCount + 1).constData(), "100.0", -(512000 + e), 6125000 + n, 5)->bloknr = block;
        d.pointTail->vis = true;
    }
    KmlExportSettings settings() const {
        KmlExportSettings s;
        s.fileName = dir.filePath(QStringLiteral("job.kml"));
        // The ampersand must be escaped in XML, so xmllint rejects any file that carries this name
        // raw.
        s.placeName = QStringLiteral("Job & co");
        s.openAfter = true;
        return s;
    }
    static QString text(const QString& file) {
        QFile f(file);
        // A file that cannot be opened gives an empty text, so the checks on its content fail
        // instead of stopping the program.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
};

TEST_F(KmlExportTest, RegionWithNetworkLinksWritesAMasterFileLinkingEveryBlockFile) {
    blockPoint(1001, 0, 0);
    blockPoint(1001, 10, 10);
    blockPoint(1002, 500, 500);
    KmlExportSettings s = settings();
    s.region = true;
    s.networkLinks = true;
    s.blockKeys = kmlBlockKeys(d, 4);
    ASSERT_EQ(s.blockKeys, (QStringList{"1001", "1002"}));
    const KmlExportOutcome out = exportKml(d, s, QStringLiteral("utm32"));
    ASSERT_TRUE(out.written) << out.error.toStdString();
    EXPECT_EQ(out.fileToOpen, s.fileName);
    // The export may select points block by block, but it must leave no selection behind.
    EXPECT_EQ(d.selCount, 0);

    const QString master = text(s.fileName);
    EXPECT_EQ(countOf(master, QStringLiteral("<NetworkLink>")), 2);
    EXPECT_TRUE(master.contains(QStringLiteral("<styleUrl>#checkHideChildren1</styleUrl>")));
    EXPECT_EQ(runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), s.fileName}).exitCode, 0);
    // Points per block in the order of blockKeys: 1001 was given two, 1002 one.
    const int expected[] = {2, 1};
    for (int i = 0; i < 2; ++i) {
        // Each block file lies beside the master and is named from its base name and the key:
        // job.kml and 1001 give job_1001.kml.
        const QString block = dir.filePath(QStringLiteral("job_%1.kml").arg(s.blockKeys[i]));
        EXPECT_TRUE(master.contains(QStringLiteral("<href>") + block + QStringLiteral("</href>")));
        const ToolRun info = runProgram(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"),
                                                                     QStringLiteral("-so"), block});
        ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
        EXPECT_TRUE(info.out.contains("Feature Count: " + QByteArray::number(expected[i]))) << info.out.constData();
    }

    // With a web address every link is that address followed by the block file's name.
    s.webAddress = QStringLiteral("http://server/kml/");
    ASSERT_TRUE(exportKml(d, s, QStringLiteral("utm32")).written);
    EXPECT_TRUE(text(s.fileName).contains(QStringLiteral("<href>http://server/kml/job_1002.kml</href>")));
}

TEST_F(KmlExportTest, NetworkLinksWithoutRegionWriteOneFile) {
    blockPoint(7, 0, 0);
    KmlExportSettings s = settings();
    s.networkLinks = true;
    s.blockKeys = kmlBlockKeys(d, 4);
    const KmlExportOutcome out = exportKml(d, s, QStringLiteral("utm32"));
    ASSERT_TRUE(out.written);
    // Without region the network links and block keys have no effect: job.kml is the only file,
    // both in the outcome and in the folder.
    EXPECT_EQ(out.files, QStringList{s.fileName});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"job.kml"});
    EXPECT_EQ(countOf(text(s.fileName), QStringLiteral("<Placemark>")), 1);
}

TEST_F(KmlExportTest, BlockKeysAtEachLevelSortAsText) {
    struct Case {
        int level;
        std::vector<int> blocks;
        QStringList keys;
    };
    // The key is the block number with its last 4 - level digits cut off. At level 2, 1234 and
    // 1299 both give 12 and 560 gives 5; at level 1, 10000 gives 10. Duplicates merge, and sorting
    // as text puts "10" before "5".
    const Case cases[] = {
        {2, {1234, 1299, 560}, {"12", "5"}},
        {1, {5000, 5999, 10000, 9000}, {"10", "5", "9"}},
        {4, {}, {}},
    };
    for (const Case& c : cases) {
        resetDrawing();
        for (int b : c.blocks)
            blockPoint(b, 0, 0);
        EXPECT_EQ(kmlBlockKeys(d, c.level), c.keys) << c.level;
    }
}

TEST_F(KmlExportTest, ProjectionNames) {
    suite().coordSystem = QStringLiteral("UTM");
    // The zone has a leading blank that must not reach the name. It stays set for DKTM2 below,
    // where it must not show.
    suite().utmZone = QStringLiteral(" 33");
    EXPECT_EQ(kmlProjectionName(suite()), QStringLiteral("utm33"));
    suite().coordSystem = QStringLiteral("DKTM2");
    EXPECT_EQ(kmlProjectionName(suite()), QStringLiteral("dktm2"));
}

TEST_F(KmlExportTest, MapLinkOfAOneKilometreDiagonalOnAThousandPixelsHasZoom17) {
    EXPECT_EQ(mapZoomLevel(1000, 1000), 17);
    // The side is about 707.1 m, so the square's diagonal is 707.1 times the root of 2, or 1000 m,
    // the length given to mapZoomLevel above.
    const double side = 1000 / std::sqrt(2.0);
    view(-512000 - side, 6125000, -512000, 6125000 + side, 1000, 1000);
    const MapLink link = mapLinkForView(d, QStringLiteral("utm32"), QStringLiteral("https://maps.example.org"), 1000, 1000);
    ASSERT_TRUE(link.error.isEmpty()) << link.error.toStdString();
    EXPECT_TRUE(link.url.toString().startsWith(QStringLiteral("https://maps.example.org/maps?ll=55.")));
    EXPECT_TRUE(link.url.toString().endsWith(QStringLiteral("&t=k&z=17"))) << link.url.toString().toStdString();
}

} // namespace
} // namespace kvp::test
