// "DXF --> Kvp" of a drawing written by GDAL: one point record for each point entity and each
// line vertex, at the coordinates GDAL wrote.
#include "shell/forms/dxfconversionform.h"

#include "common/data/cataloguelines.h"
#include "shell/modulemessages.h"
#include "shell/tests/shelltest.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Lets ogr2ogr turn a few WKT rows into a drawing, imports that through the conversion window and
// compares the records' coordinates with the ones put in. The message handlers go in after the
// base set-up and come out before the base tear-down, so they are active only while the fixture
// beneath them stands.
class DxfImportRecordsTest : public ShellWindowTest {
  protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        InstallModuleMessageHandlers();
    }
    void TearDown() override {
        RemoveModuleMessageHandlers();
        ShellTest::TearDown();
    }
};

TEST_F(DxfImportRecordsTest, OneRecordPerPointAndVertex) {
    const QString csv = project + QStringLiteral("/ogr.csv"), dxf = project + QStringLiteral("/ogr.dxf");
    ASSERT_TRUE(WriteText(csv, "id,WKT\n1,POINT (575020.25 6224020.5)\n2,POINT (575045 6224020)\n"
                               "3,\"LINESTRING (575100 6224100,575110 6224105,575120 6224100)\"\n"
                               "4,POINT (575045.75 6224038.125)\n"));
    QProcess ogr;
    ogr.start(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("DXF"), dxf, csv});
    ASSERT_TRUE(ogr.waitForFinished(60000));
    ASSERT_EQ(ogr.exitCode(), 0) << ogr.readAllStandardError().toStdString();

    TDXFFORM f(TDXFFORM::fromDxf);
    f.RaaFil->setText(dxf);
    const QString catalogue = project + QStringLiteral("/fra_ogr.pkt");
    f.nyfil->setText(catalogue);
    f.StartButton->click();
    QSet<QString> places;
    int records = 0;
    for (const QString& line : ReadAll(catalogue).split(QStringLiteral("\r\n"))) {
        PointFields p;
        // The prefix test comes first, so the parser sees point lines only; the empty piece after
        // the last CRLF is dropped here too.
        if (!line.startsWith(QStringLiteral(" 6 ")) || !ParsePointRecord(line, p)) continue;
        ++records;
        // Three decimals are enough to keep 6224038.125 exact. The set ignores order but merges
        // duplicates, which is why records are counted separately.
        places.insert(QString::number(p.y, 'f', 3) + u' ' + QString::number(p.x, 'f', 3));
    }
    // Rows 1, 2 and 4 give one record each and the line gives one for each of its three vertices:
    // 3 + 3 = 6.
    EXPECT_EQ(records, 6) << ReadAll(catalogue).toStdString() << Joined(Errors());
    EXPECT_EQ(places, (QSet<QString>{"575020.250 6224020.500", "575045.000 6224020.000", "575045.750 6224038.125",
                                     "575100.000 6224100.000", "575110.000 6224105.000", "575120.000 6224100.000"}));
}

} // namespace
