// The import and export runs behind the GIS windows, checked with GDAL's tools.
#include "editor/web/core/gisexchange.h"

#include "common/data/codetable.h"
#include "editor/procedures/tests/commandfake.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kvp::test {
namespace {

using namespace kvp::ogr;

// Asks ogrinfo for a read-only summary and takes the first feature count in it. Output without a
// count, as for a file that cannot be opened, gives -1, which no expected count equals.
int ogrinfoCount(const QString& ds) {
    QProcess p;
    p.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-so"), QStringLiteral("-al"), ds});
    p.waitForFinished(60000);
    const auto m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(QString::fromUtf8(p.readAll()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class GisRunTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The skip leaves SetUp at once and the test body does not run, so the settings below are
        // needed only when the tool exists.
        if (QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty()) GTEST_SKIP() << "no gdal-bin";
        suite().coordSystem = QStringLiteral("UTM");
        suite().codeLength = 3;
        suite().codeSystemType = 1; // "2101": base 210, kind 1
    }
    // Adds a code whose feature name doubles as its description. Rows count from 1, hence the
    // increment before the index, and the table is sorted again after each addition.
    static void featureRow(const char* code, const char* feature, int geomType) {
        SuiteTables& s = suite();
        table_type t = DefaultCodeRow();
        t.kode = QString::fromLatin1(code);
        t.feature = QString::fromLatin1(feature);
        t.beskriv = QString::fromLatin1(feature);
        t.geomType = geomType;
        s.codeTable[std::size_t(++s.codeCount)] = t;
        SortCodeTable(1, s.codeCount);
    }
    QTemporaryDir tmp;
};

TEST_F(GisRunTest, CodesExportToFilesOfTheirFeatureAndASecondRunOffersTheChoice) {
    featureRow("210", "Bygning", 3);
    featureRow("220", "Vej", 2);
    featureRow("230", "", 1);
    featureRow("240", "Vej", 1); // a second code for Vej.shp
    // The last digit strings points together: 1, 1, 1, 8 make one area and 1, 9 one line. That is
    // why six points end up as one feature in each of two files.
    for (const char* c : {"2101", "2101", "2101", "2108"}) point("1", c, -500000, 6200000)->selected = true;
    for (const char* c : {"2201", "2209"}) point("1", c, -500010, 6200010)->selected = true;
    point("1", "230", -500020, 6200020)->selected = true;
    point("1", "240", -500030, 6200030)->selected = true;
    GisExportSettings s;
    s.folder = tmp.path();
    const QList<GisExportRow> rows = exportRowsOfSelection(d);
    // One row for each code base in the selection: 210, 220, 230 and 240.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].geometry, QStringLiteral("Flade"));
    EXPECT_EQ(rows[1].geometry, QStringLiteral("Linje"));
    ASSERT_TRUE(runGisExport(d, rows, s));
    EXPECT_EQ(ogrinfoCount(tmp.filePath(QStringLiteral("Bygning.shp"))), 1);
    EXPECT_EQ(ogrinfoCount(tmp.filePath(QStringLiteral("Vej.shp"))), 1); // code 220's line only
    EXPECT_EQ(ogrinfoCount(tmp.filePath(QStringLiteral("230.shp"))), 1); // no feature name: the code
    // The point of code 240 is refused because Vej.shp already holds lines, yet the run goes on
    // and succeeds with this one error.
    ASSERT_EQ(fake.errors.size(), 1);
    EXPECT_TRUE(fake.errors[0].contains(QStringLiteral("240"))) << fake.errors[0].toStdString();
    EXPECT_EQ(cmd.infos, QStringList{QStringLiteral("Konvertering afsluttet...")});

    // Again: each existing layer is announced and the choice decides; "Afbryd" stops the run.
    fake.errors.clear();
    cmd.infos.clear();
    // Answers are positions in "Afbryd|Overskriv|Append". The first, 2, appends to Bygning, so its
    // count goes from 1 to 2; the second, 0, stops at Vej, so the run returns false and gives no
    // closing message.
    cmd.choices = {2, 0};
    EXPECT_FALSE(runGisExport(d, rows, s));
    EXPECT_EQ(fake.errors, (QStringList{QStringLiteral("Layer Bygning findes."), QStringLiteral("Layer Vej findes.")}));
    EXPECT_EQ(cmd.shownChoices.value(0), QStringLiteral("Afbryd|Overskriv|Append"));
    EXPECT_EQ(ogrinfoCount(tmp.filePath(QStringLiteral("Bygning.shp"))), 2); // appended
    EXPECT_TRUE(cmd.infos.isEmpty());
}

TEST_F(GisRunTest, FileRowsTakeFeatureCodesOrFreeNumbersAndImportIntoGroups) {
    featureRow("210", "Bygning", 3);
    // Two one-layer files made by the export itself.
    point("1", "2100", -1, 2)->selected = true;
    point("2", "2100", -3, 4)->selected = true;
    GisExportSettings s;
    s.folder = tmp.path();
    s.fields.pointNumber = true;
    // The rows decide the geometry: both ask for points although the code table lists 210 as an
    // area. Each file receives both points.
    ASSERT_TRUE(runGisExport(d, {{QStringLiteral("210"), {}, QStringLiteral("Bygning"), QStringLiteral("Punkt")},
                                 {QStringLiteral("210"), {}, QStringLiteral("Andet"), QStringLiteral("Punkt")}},
                             s));
    const QStringList files{tmp.filePath(QStringLiteral("Bygning.shp")), tmp.filePath(QStringLiteral("Andet.shp")),
                            tmp.filePath(QStringLiteral("mangler.shp"))};
    // The callback picks among a file's layers and here keeps them all. The file that does not
    // exist yields no row, so three paths give two rows.
    const auto rows = rowsForFiles(files, true, [](const QString&, const QStringList& l) { return l; });
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ((*rows)[0].code, QStringLiteral("210"));
    // "Andet" is no feature name in the code table, so it takes a free number, which is also
    // entered in the table, as the lookup below confirms.
    EXPECT_EQ((*rows)[1].code, QStringLiteral("101"));
    EXPECT_EQ((*rows)[1].count, 2);
    EXPECT_EQ((*rows)[1].driver, QStringLiteral("ESRI Shapefile"));
    bool found = false;
    FindCode(QStringLiteral("101"), found);
    EXPECT_TRUE(found);

    resetDrawing();
    GisImportSettings is;
    // Two files of two points give 4. Each file becomes its own group, and the last point's code
    // is 101 followed by 0 for a single point.
    ASSERT_EQ(runGisImport(d, *rows, is), 4);
    EXPECT_EQ(d.pointHead->grp, 1);
    EXPECT_EQ(d.pointTail->grp, 2);
    EXPECT_EQ(d.pointTail->pkode, QStringLiteral("1010"));
}

} // namespace
} // namespace kvp::test
