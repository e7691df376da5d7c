// The DXF conversion window in both modes: the fields each mode shows, the filter file at the
// start, and conversions of the demo catalogue checked with GDAL's DXF reader.
#include "shell/forms/dxfconversionform.h"

#include "common/data/codes.h"
#include "shell/core/sharedpointfilter.h"
#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include "common/dialogs/records/filterdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Drives the conversion window through its own widgets and then looks at what reached the disk: a
// drawing is judged by its feature count, a catalogue by its " 6 " lines. The state that ties the
// steps together is the shared filter lists, which a test sets before the form exports or opens
// its filter dialog. Modal windows block the click or call that opens them, so the code that
// answers them is queued on a zero timer beforehand and runs inside their event loop.
class DxfConversionFormTest : public ShellFormTest {
  protected:
    void SetUp() override { SetUpDemoProject({"demo.pkt", "SDI.KOD"}, ModuleMessages::Shown); }
};

TEST_F(DxfConversionFormTest, EachModeShowsItsFields) {
    TDXFFORM out(TDXFFORM::toDxf);
    EXPECT_EQ(out.windowTitle(), QStringLiteral("Kvp --> DXF"));
    EXPECT_EQ(out.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(out.Pages->tabText(1), QStringLiteral("Parametre"));
    EXPECT_EQ(out.Label2->text(), QStringLiteral("Punktkatalog"));
    EXPECT_EQ(out.Label1->text(), QStringLiteral("DXF fil"));
    EXPECT_EQ(out.nyfil->Append, nullptr); // no "Tilføj": always "/OW"
    EXPECT_TRUE(out.RaaFil->text().endsWith(QStringLiteral("/demo.pkt"))) << out.RaaFil->text().toStdString();
    EXPECT_TRUE(out.kodefil->text().endsWith(QStringLiteral("SDI.KOD")));
    EXPECT_TRUE(out.FilterCheckBox->isChecked()); // setting 79 "JA"
    EXPECT_TRUE(out.FilterButton->isEnabled());
    EXPECT_EQ(out.ComboBox1->currentText(), QStringLiteral("1"));
    EXPECT_EQ(out.CheckBox1->text(), QStringLiteral("Y, X --> - X, Y"));
    EXPECT_EQ(out.filterFile(), project + QStringLiteral("/filter.tmp"));
    // The button must follow the box at once, through its signal, with no start in between.
    out.FilterCheckBox->setChecked(false);
    EXPECT_FALSE(out.FilterButton->isEnabled());

    TDXFFORM in(TDXFFORM::fromDxf);
    EXPECT_EQ(in.windowTitle(), QStringLiteral("DXF --> Kvp"));
    EXPECT_EQ(in.Label2->text(), QStringLiteral("DXF fil"));
    EXPECT_EQ(in.Label1->text(), QStringLiteral("Punktkatalog"));
    // One blank, not an empty string, is the start value, and the comparison is exact.
    EXPECT_EQ(in.RaaFil->text(), QStringLiteral(" ")); // no drawing yet
    // The window is not shown here, and isVisible() is false for any child of an unshown window,
    // so isHidden() is the query that tells a deliberately hidden field from the rest.
    EXPECT_TRUE(in.kodefil->isHidden());
    EXPECT_TRUE(in.CheckBox2->isHidden());
    EXPECT_FALSE(in.FilterCheckBox->isEnabled());
    EXPECT_FALSE(in.FilterCheckBox->isChecked());
    // Stops the test on null, because the next line follows the pointer.
    ASSERT_NE(in.nyfil->Append, nullptr);
    EXPECT_TRUE(in.nyfil->Append->isEnabled()); // the demo catalogue exists
}

// Exports the same catalogue twice into DEMO.DXF, the name the form proposes itself: the first run
// without a filter gives the yardstick for the second.
TEST_F(DxfConversionFormTest, ExportWritesADrawingGdalReadsAndTheFilterOfTheSharedLists) {
    const QString dxf = project + QStringLiteral("/DEMO.DXF");
    {
        TDXFFORM f(TDXFFORM::toDxf);
        f.FilterCheckBox->setChecked(false);
        f.kodefil->setText(QString()); // without a code table every point number is drawn too
        f.StartButton->click();
    }
    ASSERT_TRUE(QFileInfo::exists(dxf)) << Joined(Errors());
    const int points = PointRecords(project + QStringLiteral("/demo.pkt"));
    // A lower bound, because the number texts are features too and push the count above the number
    // of point records.
    EXPECT_GE(OgrFeatureCount(dxf), points);

    // Filter on: the file is written from the shared lists at every start and removed after
    // the call, so a second start filters as the first did.
    SetSharedFilterLists({QStringLiteral("1>3")}, {});
    // Built after the lists are set, with the filter box left in its start state, which is
    // checked.
    TDXFFORM f(TDXFFORM::toDxf);
    f.kodefil->setText(QString());
    f.StartButton->click();
    EXPECT_FALSE(QFileInfo::exists(f.filterFile()));
    const int filtered = OgrFeatureCount(dxf);
    EXPECT_GE(filtered, 3);
    // An equal count would mean that the filter let everything through, so the result has to be
    // strictly smaller.
    EXPECT_LT(filtered, points);
    EXPECT_TRUE(Errors().isEmpty()) << Joined(Errors());
    f.StartButton->click();
    EXPECT_EQ(OgrFeatureCount(dxf), filtered);
    EXPECT_FALSE(QFileInfo::exists(f.filterFile()));
    // The lists outlive the file: the interval is still there, under the prefix 47, after both
    // runs have removed filter.tmp.
    EXPECT_EQ(SharedFilterLines(), QStringList{QStringLiteral("47 1>3")});
}

TEST_F(DxfConversionFormTest, ImportOfAnOgrDrawingGivesOneRecordPerEntity) {
    const QString csv = project + QStringLiteral("/punkter.csv"), dxf = project + QStringLiteral("/ogr.dxf");
    // The line's WKT is quoted because the comma between its two vertices would otherwise end the
    // CSV column.
    ASSERT_TRUE(WriteText(csv,
                          "id,WKT\n1,POINT (575020 6224020)\n2,POINT (575045 6224020)\n"
                          "3,POINT (575045 6224038)\n4,\"LINESTRING (575020 6224020,575045 6224038)\"\n"));
    QProcess ogr;
    ogr.start(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("DXF"), dxf, csv});
    // waitForFinished() is also false when ogr2ogr could not be started, so the exit code is read
    // only for a process that really ran. The limit is 60000 ms, one minute.
    ASSERT_TRUE(ogr.waitForFinished(60000));
    ASSERT_EQ(ogr.exitCode(), 0) << ogr.readAllStandardError().toStdString();
    const int entities = OgrFeatureCount(dxf);
    ASSERT_EQ(entities, 4);

    TDXFFORM f(TDXFFORM::fromDxf);
    f.RaaFil->setText(dxf);
    f.nyfil->setText(project + QStringLiteral("/fra_dxf.pkt"));
    f.StartButton->click();
    const QString catalogue = project + QStringLiteral("/fra_dxf.pkt");
    ASSERT_TRUE(QFileInfo::exists(catalogue)) << Joined(Errors());
    int records = 0;
    // Splitting at the line feed leaves a carriage return at the end of each CRLF line, which does
    // no harm as only the start is compared.
    for (const QString& line : ReadAll(catalogue).split(u'\n'))
        if (line.startsWith(QStringLiteral(" 6 "))) ++records;
    EXPECT_GE(records, 3);

    // "Tilføj" appends to the catalogue; without it the catalogue is replaced.
    f.Change();
    // The first run created the catalogue while the name in the field stayed the same, so Change()
    // is called by hand before Append is expected to be open.
    ASSERT_TRUE(f.nyfil->Append->isEnabled());
    f.nyfil->Append->setChecked(true);
    f.StartButton->click();
    // The same drawing again doubles the count: 5 records would become 10 after appending, and 5
    // again once the catalogue is replaced.
    EXPECT_EQ(PointRecords(catalogue), 2 * records);
    f.nyfil->Append->setChecked(false);
    f.StartButton->click();
    EXPECT_EQ(PointRecords(catalogue), records);
}

TEST_F(DxfConversionFormTest, DefWritesTheFilterFileAndRefillsTheSharedLists) {
    SetSharedFilterLists({QStringLiteral("5>9")}, {QStringLiteral("1000")});
    TDXFFORM f(TDXFFORM::toDxf);
    QStringList memo;
    // If another window, or none, is active the lambda returns early, memo stays empty and the
    // comparison after the click fails. Capturing memo by reference is fine because click()
    // returns after the dialog has closed.
    QTimer::singleShot(0, [&memo] {
        auto* d = qobject_cast<TFiltFrm*>(QApplication::activeModalWidget());
        if (!d) return;
        memo << d->Memo1->toPlainText() << d->Memo2->toPlainText() << d->Label3->text();
        // Three lines that tell the two outputs apart: " 7 " goes into the file as "47  7 " with
        // both blanks, but into the lists as "47 7", and the empty line gives a bare "47 " in the
        // file and no list entry.
        d->Memo1->setPlainText(QStringLiteral("1>3\n\n 7 "));
        d->Memo2->setPlainText(QStringLiteral("2000>2999"));
        d->OKButton->click();
    });
    f.FilterButton->click();
    EXPECT_EQ(memo, QStringList({QStringLiteral("5>9"), QStringLiteral("1000"), f.filterFile()}));
    // Each memo line as typed, the blank one too; the lists hold the trimmed intervals only.
    EXPECT_EQ(ReadAll(f.filterFile()), QStringLiteral("47 1>3\r\n47 \r\n47  7 \r\n48 2000>2999\r\n"));
    EXPECT_EQ(SharedFilterLines(), QStringList({QStringLiteral("47 1>3"), QStringLiteral("47 7"),
                                                QStringLiteral("48 2000>2999")}));

    // A filter file that cannot be written: the message at "&Def" and at the start, no call.
    TDXFFORM g(TDXFFORM::toDxf);
    // The file left by the first half has to go first, since a folder cannot be made under a name
    // that a file holds.
    QFile::remove(g.filterFile());
    QDir().mkpath(g.filterFile()); // a folder in the file's place
    const QString dxf = g.nyfil->text();
    // With any earlier drawing deleted, finding one after the start would prove that the
    // conversion ran.
    QFile::remove(dxf);
    g.StartButton->click();
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Fejl ved filter-fil")});
    EXPECT_FALSE(QFileInfo::exists(dxf));
    QDir().rmdir(g.filterFile());
}

TEST_F(DxfConversionFormTest, PresetsOpenTheirMode) {
    // Taken out first, so that the check below can succeed only through the registration made
    // here.
    UnregisterShellForm(QStringLiteral("TDXFFORM"));
    RegisterDxfConversionForm();
    ASSERT_TRUE(ShellFormBuilt(QStringLiteral("TDXFFORM")));
    for (int mode : {TDXFFORM::toDxf, TDXFFORM::fromDxf}) {
        QString seen;
        QTimer::singleShot(0, [&seen] {
            if (auto* w = qobject_cast<TDXFFORM*>(QApplication::activeModalWidget())) {
                seen = QStringLiteral("%1 %2").arg(w->mode()).arg(w->windowTitle());
                // Ends the modal loop; without it OpenShellForm() would not return.
                w->reject();
            }
        });
        // The caption is chosen by comparing with the number 2, so that literal has to stay equal
        // to TDXFFORM::toDxf or the captions are paired with the wrong modes.
        const FormPreset preset{QStringLiteral("TDXFFORM"), mode,
                                mode == 2 ? QStringLiteral("Kvp --> DXF") : QStringLiteral("DXF --> Kvp")};
        EXPECT_TRUE(OpenShellForm(nullptr, preset));
        EXPECT_EQ(seen, QStringLiteral("%1 %2").arg(mode).arg(preset.caption));
    }
}

} // namespace
