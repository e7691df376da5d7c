// The GIS windows driven through their controls: the import grid's rows and counts, the filter
// built on the filter page, and the export's files.
#include "editor/web/gisexportwindow.h"
#include "editor/web/defcodedialog.h"
#include "editor/web/gisimportwindow.h"

#include "common/data/suitestate.h"
#include "common/dialogs/regcombobox.h"
#include "editor/procedures/tests/commandfake.h"
#include "platform/testmain/appenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// The widgets below need a QApplication. Keeping the result in a static variable makes the
// registration happen before main starts the tests.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::test {
namespace {

// Reads files through GDAL's own tool, which gives a check independent of the windows under test.
// If the tool cannot start or takes over 60 seconds, the text may be empty or cut short, and the
// callers' comparisons fail.
QString ogrinfo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ogrinfo"), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Asks for a summary of the layers and takes the first count found. The value -1 means no count
// was printed, which keeps a failed call apart from a layer with 0 features. The extra arguments
// go before the data source, for instance a -where filter.
int featureCount(const QString& ds, const QStringList& extra = {}) {
    const auto m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)"))
                       .match(ogrinfo(QStringList{QStringLiteral("-ro"), QStringLiteral("-so"), QStringLiteral("-al")} +
                                      extra + QStringList{ds}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class GisFormsTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Skipping in SetUp keeps the test body from running, so machines without GDAL report a
        // skip and not a failure.
        if (QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty()) GTEST_SKIP() << "no gdal-bin";
        suite().codeSystemType = 1;
        // With a length of 3 the export test finds a point coded 2200 under the row for 220.
        suite().codeLength = 3;
    }
    // A Shapefile of n points with NAVN and TYPE, made by ogr2ogr.
    QString shapefile(const QString& name, int n) {
        QFile csv(tmp.filePath(name + QStringLiteral(".csv")));
        EXPECT_TRUE(csv.open(QIODevice::WriteOnly));
        // GDAL's CSV reader takes a column named WKT as the geometry, so the points need no
        // further options.
        csv.write("NAVN,TYPE,WKT\n");
        const char* names[] = {"Vej", "Sti", "O'Brien", "Plads"};
        // The names repeat every four records while TYPE is the record number. Seven records give
        // Vej at 0 and 4, Sti at 1 and 5, O'Brien at 2 and 6, and Plads at 3; the filter counts
        // below rest on this.
        for (int i = 0; i < n; ++i)
            csv.write(QStringLiteral("\"%1\",%2,\"POINT (%3 %4)\"\n").arg(QString::fromLatin1(names[i % 4])).arg(i).arg(500000 + i).arg(6200000 + i).toUtf8());
        // The text must be flushed to the file before ogr2ogr opens it.
        csv.close();
        const QString shp = tmp.filePath(name + QStringLiteral(".shp"));
        // Type detection makes TYPE a number column; read as text, a condition such as TYPE > 3
        // would not compare numbers. The call waits until the tool has ended, so the Shapefile is
        // there on return.
        QProcess::execute(QStringLiteral("ogr2ogr"), {QStringLiteral("-oo"), QStringLiteral("AUTODETECT_TYPE=YES"), shp,
                                                      csv.fileName()});
        return shp;
    }
    QTemporaryDir tmp;
};

TEST_F(GisFormsTest, ImportGridShowsTheLayerCountsAndTheFilterPageBuildsTheCondition) {
    const QString a = shapefile(QStringLiteral("veje"), 7), b = shapefile(QStringLiteral("stier"), 3);
    Tkvp3shpF form;
    form.addFiles({a, b});
    const QTableWidget* g = form.StringGrid1;
    // Row 0 holds the headings, so two files make three rows and the data starts at row 1.
    ASSERT_EQ(g->rowCount(), 3);
    for (int r = 1; r <= 2; ++r) {
        const QString ds = g->item(r, 1)->text();
        EXPECT_EQ(g->item(r, 5)->text().toInt(), featureCount(ds)) << ds.toStdString();
        EXPECT_EQ(g->item(r, 2)->text(), QStringLiteral("ESRI Shapefile"));
    }
    EXPECT_EQ(g->item(1, 3)->text(), QStringLiteral("veje"));
    EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("101"));
    EXPECT_EQ(g->item(2, 0)->text(), QStringLiteral("102"));
    EXPECT_TRUE(form.PageControl1->isTabEnabled(2));

    // The filter page of row 1: (NAVN = 'Vej') OR (TYPE > 3), then the import reads what ogrinfo counts.
    form.StringGrid1->setCurrentCell(1, 0);
    form.PageControl1->setCurrentIndex(2);
    form.filterCheck->setChecked(true);
    form.ComboBox1->setCurrentText(QStringLiteral("NAVN"));
    form.valueBox->setCurrentText(QStringLiteral("Vej"));
    // Each press adds the condition now in the boxes to Memo1. The joiner matters from the second
    // condition on, which is why OR is set after this press.
    form.SpeedButton3->click();
    form.ComboBox1->setCurrentText(QStringLiteral("TYPE"));
    form.operatorBox->setCurrentText(QStringLiteral(">"));
    form.joinerBox->setCurrentText(QStringLiteral("OR"));
    form.valueBox->setCurrentText(QStringLiteral("3"));
    form.SpeedButton3->click();
    const QString filter = form.Memo1->toPlainText();
    // Field names get double quotes and text values single ones, while the value for the number
    // field stays bare.
    EXPECT_EQ(filter, QStringLiteral("(\"NAVN\" = 'Vej') OR (\"TYPE\" > 3)"));
    // The filter belongs to row 1, so the second file counts in full. In the first, Vej matches
    // records 0 and 4 and TYPE > 3 matches 4, 5 and 6; together that is 0, 4, 5 and 6, so 4 + 3 =
    // 7.
    const int expected = featureCount(a, {QStringLiteral("-where"), filter}) + featureCount(b);
    EXPECT_EQ(form.startImport(), expected);
    // Pins the number itself, since a failing ogrinfo would make the computed value meaningless.
    EXPECT_EQ(expected, 4 + 3);
    ASSERT_EQ(cmd.infos.size(), 1);
    EXPECT_EQ(cmd.infos[0], QStringLiteral("Konvertering afsluttet...\n\r7 punkter indlæst"));

    // "O'Brien" through the values list cannot break out of its quotes.
    form.Memo1->clear();
    form.ComboBox1->setCurrentText(QStringLiteral("NAVN"));
    form.operatorBox->setCurrentText(QStringLiteral("="));
    // Fills the value box from the layer: seven records hold four different names.
    form.SpeedButton5->click();
    EXPECT_EQ(form.valueBox->count(), 4);
    form.valueBox->setCurrentText(QStringLiteral("O'Brien"));
    form.SpeedButton3->click();
    // The quote inside the name is doubled, as SQL requires. Memo1 was emptied first, so no joiner
    // is put in front although joinerBox still says OR.
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("(\"NAVN\" = 'O''Brien')"));
    // Clears out the points of the first import before the second one.
    resetDrawing();
    // O'Brien is in records 2 and 6, and the unfiltered file again adds 3.
    EXPECT_EQ(form.startImport(), 2 + 3);
    EXPECT_TRUE(fake.errors.isEmpty()) << fake.errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(GisFormsTest, ExportWindowWritesOneFilePerCodeWithTheTickedFields) {
    point("1", "2100", -500000, 6200000)->selected = true;
    // The last argument is the height, which comes back below as Z = 5.
    point("2", "2200", -500001, 6200001, 5)->selected = true;
    Tkvp2shpF form;
    form.setRows({{QStringLiteral("210"), {}, QStringLiteral("Bygning"), QStringLiteral("Punkt")},
                  {QStringLiteral("220"), {}, QStringLiteral("Vej"), QStringLiteral("Punkt")}});
    form.setFolder(tmp.path());
    for (QCheckBox* c : {form.CheckBox1, form.CheckBox5, form.CheckBox10, form.CheckBox14, form.CheckBox15}) c->setChecked(true);
    form.startButton->click();
    // The file takes its name from the row's text, here Vej, and not from the code.
    const QString shown = ogrinfo({QStringLiteral("-al"), tmp.filePath(QStringLiteral("Vej.shp"))});
    // Point 2 was coded 2200 and must appear as 220. Its KTEXT is Ukendt because this test puts no
    // such code in the code table.
    for (const char* f : {"OBJNO (String) = 0", "PNR (String) = 2", "KODE (String) = 220", "KTEXT (String) = Ukendt",
                          "OPR (String)", "Z (Real) = 5"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(f))) << f << shown.toStdString();
    // One feature shows that the point of the other code did not end up here as well.
    EXPECT_EQ(featureCount(tmp.filePath(QStringLiteral("Bygning.shp"))), 1);
    EXPECT_EQ(cmd.infos, QStringList{QStringLiteral("Konvertering afsluttet...")});
}

} // namespace
} // namespace kvp::test

namespace kvp::test {
namespace {

TEST(GisCodeDialog, OffersTheCodeTableAndTheFileNamesRowAndGivesTheChosenCode) {
    // This test has no fixture, so it clears the shared tables itself before filling them.
    resetSuite();
    SuiteTables& s = suite();
    s.codeCount = 2;
    // The code table is filled from index 1, with codeCount as the last index used.
    s.codeTable[1].kode = QStringLiteral("100");
    s.codeTable[1].beskriv = QStringLiteral("Skel");
    // Written in capitals on purpose: the file is veje.shp, and the match must ignore case.
    s.codeTable[1].feature = QStringLiteral("VEJE");
    s.codeTable[2].kode = QStringLiteral("200");
    s.codeTable[2].beskriv = QStringLiteral("Bygning");

    TdefCodeF found(QStringLiteral("123"), QStringLiteral("/data/gis/veje.shp"));
    EXPECT_EQ(found.windowTitle(), QStringLiteral("Kode"));
    EXPECT_EQ(found.ComboBox2->toolTip(), QStringLiteral("Punktkode i database"));
    ASSERT_EQ(found.ComboBox2->count(), 2);
    EXPECT_EQ(found.ComboBox2->itemText(1), QStringLiteral("200 | Bygning"));
    // The code passed in is shown although it is not among the two entries offered.
    EXPECT_EQ(found.ComboBox2->currentText(), QStringLiteral("123"));
    EXPECT_EQ(found.CheckBox17->text(), QStringLiteral("Punktkode fra kodetabel (100)"));
    EXPECT_TRUE(found.CheckBox17->isEnabled());
    // The code is the text before the first bar, without blanks around it: " 5 | a | b" gives 5.
    // Text without a bar is taken whole, and empty text gives an empty code.
    const struct { const char* text; const char* code; } cases[] = {
        {"200 | Bygning", "200"}, {"  77  ", "77"}, {" 5 | a | b", "5"}, {"", ""}};
    for (const auto& c : cases) {
        found.ComboBox2->setCurrentText(QString::fromUtf8(c.text));
        EXPECT_EQ(found.code(), QString::fromUtf8(c.code)) << c.text;
    }
    found.CheckBox17->setChecked(true);
    // The last case left the box empty, so 100 can come from the ticked check box alone.
    EXPECT_EQ(found.code(), QStringLiteral("100"));

    // No entry has stier as its feature, so the check box says so and cannot be ticked, even
    // though the code 100 itself is in the table.
    TdefCodeF missing(QStringLiteral("100"), QStringLiteral("/data/gis/stier.shp"));
    EXPECT_EQ(missing.CheckBox17->text(), QStringLiteral("Punktkode fra kodetabel (Ikke fundet)"));
    EXPECT_FALSE(missing.CheckBox17->isEnabled());
}

TEST_F(GisFormsTest, DoubleClickOnACodeCellSetsTheCodeChosenInTheDialog) {
    suite().codeCount = 1;
    suite().codeTable[1].kode = QStringLiteral("300");
    suite().codeTable[1].feature = QStringLiteral("veje");
    Tkvp3shpF form;
    form.addFiles({shapefile(QStringLiteral("veje"), 2)});
    // The double click below blocks in the modal dialog, so the answer has to be queued
    // beforehand. The timer fires inside the dialog's own event loop, where the dialog is the
    // active modal widget.
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<TdefCodeF*>(QApplication::activeModalWidget());
        // On null the assertion leaves the lambda before the pointer is used.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->CheckBox17->text(), QStringLiteral("Punktkode fra kodetabel (300)"));
        d->CheckBox17->setChecked(true);
        // Closing the dialog with OK lets the blocked double click return, after which the cell
        // can be checked.
        d->okButton->click();
    });
    emit form.StringGrid1->cellDoubleClicked(1, 0);
    EXPECT_EQ(form.StringGrid1->item(1, 0)->text(), QStringLiteral("300"));
}

TEST(GisDbConnect, KeepsTheLoginFieldsHistoriesButNeverThePassword) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Comes before the first dialog, so that the histories are written to the temporary folder and
    // not to the user's own settings.
    qputenv("KVP_CONFIG_DIR", QFile::encodeName(tmp.path()));
    {
        // The inner block destroys this dialog before the next is built, so what the second one
        // shows must have been kept outside the window.
        TdbConnectF first;
        first.RzMRUComboBox1->setCurrentText(QStringLiteral("kort"));
        first.RzMRUComboBox2->setCurrentText(QStringLiteral("db.example"));
        first.RzMRUComboBox3->setCurrentText(QStringLiteral("landmaaler"));
        first.Edit5->setText(QStringLiteral("hemmelig"));
        first.okButton->click();
    }
    TdbConnectF next;
    EXPECT_EQ(next.RzMRUComboBox1->items(), QStringList{QStringLiteral("kort")});
    EXPECT_EQ(next.RzMRUComboBox1->currentText(), QStringLiteral("kort"));
    EXPECT_EQ(next.RzMRUComboBox2->currentText(), QStringLiteral("db.example"));
    EXPECT_EQ(next.RzMRUComboBox3->currentText(), QStringLiteral("landmaaler"));
    // Checks the stored history directly; the box's own list would not prove that it was saved.
    EXPECT_EQ(ReadHistory(platform::Registry::user(), QStringLiteral("Software\\kvp\\mav\\hist\\dbuser")),
              QStringList{QStringLiteral("landmaaler")});
    EXPECT_EQ(next.Edit5->text(), QStringLiteral("hemmelig")); // in memory for this run
    QFile store(platform::Registry::user().filePath());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    // Searches the raw settings file, so the password would be found under whatever key it had
    // been written.
    EXPECT_FALSE(store.readAll().contains("hemmelig"));
}

} // namespace
} // namespace kvp::test
