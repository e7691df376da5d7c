// "Shape --> Kvp" and "Kvp --> Shape": the presets of both directions, the converters'
// argument lists, and runs of shp2kvp and kvp2shp on the demo catalogue and on shape files
// made by GDAL's ogr2ogr, judged by exit code and a new output file.
#include "shell/forms/shapeconversionform.h"

#include "common/data/cataloguelines.h"
#include "common/data/filekinds.h"
#include "platform/textfile.h"
#include "shell/core/menutable.h"
#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Returns what the program wrote, standard output and errors in one string. The exit code is not
// looked at, and a program that does not start or runs past 60 seconds gives empty or partial
// text, so a caller has to judge the text or the files made.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAll());
}

class ShapeFormTest : public ShellFormTest {
  protected:
    // tovrPar[75] is "NEJ" so that a run over an existing output file is not held up by the
    // overwrite question; the test of that question sets it to "JA" itself.
    void SetUp() override {
        SetUpDemoProject({"demo.pkt"});
        suite().programFolder = QStringLiteral(KVP_CONVERTER_DIR);
        suite().tovrPar[75].value = QStringLiteral("NEJ");
    }
    QString file(const char* name) const { return project + u'/' + QString::fromUtf8(name); }
    // The closing reports of the runs.
    QStringList Infos() const { return Messages().filter(QStringLiteral("Konvertering afsluttet")); }
};

TEST_F(ShapeFormTest, EachDirectionShowsItsFieldsAndDefaults) {
    Tkvp3shpF in(shapeToCatalogue);
    EXPECT_EQ(in.windowTitle(), QStringLiteral("Shape --> Kvp"));
    EXPECT_EQ(in.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(in.Pages->tabText(1), QStringLiteral("Parametre"));
    EXPECT_EQ(in.InputLabel->text(), QStringLiteral("Shape-filer"));
    EXPECT_EQ(in.OutputLabel->text(), QStringLiteral("Nyt Punktkatalog"));
    // The form is never shown here, so isVisible() would be false for every field. isVisibleTo()
    // asks whether the field would appear once the form does.
    EXPECT_TRUE(in.shpListBox->isVisibleTo(&in));
    EXPECT_FALSE(in.RaaFil->isVisibleTo(&in));
    EXPECT_TRUE(in.OutEditButton->isVisibleTo(&in));
    EXPECT_FALSE(in.InEditButton->isVisibleTo(&in));
    // Only the parameters of the direction are on "Parametre".
    EXPECT_FALSE(in.Edit1->parentWidget()->isHidden());
    // isHidden() is used here because this page is not the current tab: isVisibleTo() would be
    // false for the fields of both directions, while isHidden() reports only an explicit hide.
    EXPECT_TRUE(in.ComboBox1->parentWidget()->isHidden());
    EXPECT_EQ(in.Edit1->text(), QStringLiteral("100"));
    EXPECT_EQ(in.Edit1->toolTip(), QStringLiteral("Numerisk"));
    // "&&" is Qt's way to write a literal ampersand; a single one would make the next character a
    // shortcut.
    EXPECT_EQ(in.CheckBox1->text(), QStringLiteral("Ombyt X && Y"));
    EXPECT_EQ(in.shpListBox->count(), 0); // no shape file of the job
    EXPECT_TRUE(in.kvpfil->text().isEmpty());
    EXPECT_EQ(in.StartButton->text(), QStringLiteral("&Start"));
    EXPECT_EQ(in.CloseButton->text(), QStringLiteral("&Luk"));

    Tkvp3shpF out(catalogueToShape);
    EXPECT_EQ(out.windowTitle(), QStringLiteral("Kvp --> Shape"));
    EXPECT_FALSE(out.InputLabel->isVisibleTo(&out));
    EXPECT_EQ(out.OutputLabel->text(), QStringLiteral("Shape-fil"));
    EXPECT_TRUE(out.RaaFil->isVisibleTo(&out));
    EXPECT_TRUE(out.InEditButton->isVisibleTo(&out));
    EXPECT_FALSE(out.OutEditButton->isVisibleTo(&out));
    EXPECT_TRUE(out.Edit1->parentWidget()->isHidden());
    EXPECT_FALSE(out.ComboBox1->parentWidget()->isHidden());
    EXPECT_EQ(out.ComboBox1->currentText(), QStringLiteral("Point"));
    EXPECT_EQ(out.ComboBox1->count(), 7);
    EXPECT_TRUE(out.CheckBox3->isChecked());
    EXPECT_FALSE(out.CheckBox5->isEnabled());
    EXPECT_TRUE(out.kvpfil->text().endsWith(QStringLiteral(".") + SuiteFileDefaultExt(10), Qt::CaseInsensitive))
        << out.kvpfil->text().toStdString();
}

TEST_F(ShapeFormTest, ArgumentListsOfTheConverters) {
    Tkvp3shpF out(catalogueToShape);
    out.RaaFil->setText(QStringLiteral("mit katalog.pkt"));
    out.kvpfil->setText(QStringLiteral("ud.shp"));
    out.ComboBox1->setCurrentText(QStringLiteral("PolygonZ"));
    // The form starts with this box disabled, so it is enabled by hand; otherwise the click on
    // CheckBox3 would have nothing to switch off.
    out.CheckBox5->setEnabled(true);
    out.CheckBox5->setChecked(true);
    out.CheckBox3->click(); // "Dan dBase-fil" off: "Oprindelse som attribut" disabled, still checked
    EXPECT_FALSE(out.CheckBox5->isEnabled());
    out.CheckBox9->setChecked(true);
    // Each file name is one list element without quotes, so the blank in "mit katalog.pkt" needs
    // no escaping.
    EXPECT_EQ(out.kvp2shpArguments(),
              (QStringList{"mit katalog.pkt", "ud.shp", "11", "0", "0", "1", "0", "1"}));
    for (const QString& name : ShapeTypeNames())
        EXPECT_GT(ShapeTypeNumber(name), 0);
    // The loop accepts any positive number, so two values are pinned exactly.
    EXPECT_EQ(ShapeTypeNumber(QStringLiteral("Tekst")), 20);
    EXPECT_EQ(ShapeTypeNumber(QStringLiteral("Arc")), 7);

    Tkvp3shpF in(shapeToCatalogue);
    in.kvpfil->setText(QStringLiteral("nyt.pkt"));
    in.CheckBox4->setChecked(true);
    in.CheckBox6->setChecked(true);
    // The code comes in as an argument and not from Edit1, which lets one run give each file its
    // own code; -4 keeps its sign.
    EXPECT_EQ(in.shp2kvpArguments(QStringLiteral("a b.shp"), -4),
              (QStringList{"a b.shp", "nyt.pkt", "-4", "0", "1", "1", "0"}));
}

TEST_F(ShapeFormTest, StartCodeCheckLetsSignsThrough) {
    Tkvp3shpF in(shapeToCatalogue);
    // Letters are refused, while digits, signs and blanks pass wherever they stand: "1 2" and "1-"
    // raise no complaint here. Start makes a check of its own before it runs a program.
    const struct {
        const char* text;
        bool complains;
    } cases[] = {{"abc", true}, {"12x", true}, {"-5", false}, {"1 2", false}, {"1-", false}, {"250", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        presenter.clear();
        in.Edit1->setText(QString::fromLatin1(c.text));
        in.Edit1Check();
        EXPECT_EQ(Messages().contains(QStringLiteral("Ulovligt input")), c.complains);
    }
    // The check waits for the message loop after focus has gone.
    presenter.clear();
    in.Edit1->setText(QStringLiteral("x"));
    QFocusEvent out(QEvent::FocusOut);
    // sendEvent() returns after the handler has run, so an empty message list right after it
    // proves that the check was postponed and not made inside the event.
    QApplication::sendEvent(in.Edit1, &out);
    EXPECT_TRUE(Messages().isEmpty());
    // Runs the event loop for 20 ms; without it the postponed check would never get its turn.
    QTest::qWait(20);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Ulovligt input")});
}

TEST_F(ShapeFormTest, CatalogueToShapeRunsKvp2shp) {
    Tkvp3shpF out(catalogueToShape);
    out.RaaFil->setText(file("demo.pkt"));
    out.kvpfil->setText(file("ud fil.shp")); // a blank reaches the program whole
    out.StartButton->click();
    EXPECT_EQ(Infos(), QStringList{QStringLiteral("Konvertering afsluttet - OK")}) << Joined(Errors());
    // GDAL's ogrinfo reads the result independently of the converter: read-only, all layers,
    // summary only. If it cannot be started the text is empty and both expectations below fail.
    const QString summary = Tool(QStringLiteral("ogrinfo"), {"-ro", "-al", "-so", file("ud fil.shp")});
    EXPECT_TRUE(summary.contains(QStringLiteral("Geometry: Point"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Feature Count: 35"))) << summary.toStdString();

    // A run that fails says so, though the old output is still there before it.
    presenter.clear();
    out.RaaFil->setText(file("mangler.pkt"));
    out.StartButton->click();
    EXPECT_EQ(Infos(), QStringList{QStringLiteral("Konvertering afsluttet - FEJL")});
    // The first run's file is gone after the failed one, so a leftover cannot pass for a new
    // result.
    EXPECT_FALSE(QFileInfo::exists(file("ud fil.shp")));

    // Asked first when the project wants it; "no" runs nothing.
    out.RaaFil->setText(file("demo.pkt"));
    // The failed run left no output, so this run makes the file that the question below is about.
    out.StartButton->click();
    presenter.clear();
    suite().tovrPar[75].value = QStringLiteral("JA");
    // The answer is queued before the click, because the question is asked and answered while
    // click() is still running.
    presenter.answer(platform::Button::No);
    const QDateTime before = QFileInfo(file("ud fil.shp")).lastModified();
    out.StartButton->click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().first().text, QStringLiteral("Overskriv ") + file("ud fil.shp"));
    EXPECT_TRUE(Infos().isEmpty());
    // An unchanged time stamp shows that the file was neither removed nor written again after
    // "no".
    EXPECT_EQ(QFileInfo(file("ud fil.shp")).lastModified(), before);
}

TEST_F(ShapeFormTest, ShapeFilesGetConsecutiveCodesInOneCatalogue) {
    QStringList shapes;
    for (int k = 1; k <= 3; ++k) {
        const QString csv = project + QStringLiteral("/p%1.csv").arg(k);
        // One arg() call fills both places of %1, so each file holds two points with the same x:
        // for k = 2 they are 200,10 and 200,20.
        ASSERT_TRUE(WriteText(csv, QStringLiteral("x,y\n%1,10\n%1,20\n").arg(k * 100).toLatin1()));
        shapes << project + QStringLiteral("/p%1.shp").arg(k);
        // The open options name the coordinate columns; without them the CSV rows would have no
        // geometry to put in a shape file.
        Tool(QStringLiteral("ogr2ogr"), {"-f", "ESRI Shapefile", shapes.last(), csv, "-oo", "X_POSSIBLE_NAMES=x", "-oo",
                                         "Y_POSSIBLE_NAMES=y"});
        // Tool() hides a failed ogr2ogr, so the file itself is the proof.
        ASSERT_TRUE(QFileInfo::exists(shapes.last()));
    }
    Tkvp3shpF in(shapeToCatalogue);
    in.shpListBox->addItems(shapes);
    in.kvpfil->setText(file("alle.pkt"));
    for (int run = 1; run <= 2; ++run) { // the second run replaces the first one's catalogue
        SCOPED_TRACE(run);
        presenter.clear();
        in.StartButton->click();
        EXPECT_EQ(Infos(), QStringList{QStringLiteral("Konvertering afsluttet - OK")}) << Joined(Errors());
        QStringList codes;
        for (const QString& line : platform::readTextFile(file("alle.pkt")).lines) {
            PointFields p;
            if (FieldToInt(line) == 6 && ParsePointRecord(line, p)) codes << p.code;
        }
        // Edit1 still holds its default 100, and a file's code is that plus its place in the list
        // counted from 1: the second file gets 102, for both its points. Six codes after the
        // second run too, not twelve, show that the catalogue was replaced and not appended to.
        EXPECT_EQ(codes, (QStringList{"101.0", "101.0", "102.0", "102.0", "103.0", "103.0"}));
    }

    // A file the converter cannot read fails the run.
    presenter.clear();
    ASSERT_TRUE(WriteText(project + QStringLiteral("/skidt.shp"), "ikke en shape-fil"));
    // Added as the fourth file, after three good ones: one unreadable file is enough to fail the
    // whole run.
    in.shpListBox->addItem(project + QStringLiteral("/skidt.shp"));
    in.StartButton->click();
    EXPECT_EQ(Infos(), QStringList{QStringLiteral("Konvertering afsluttet - FEJL")});

    // An empty list starts nothing and leaves the old catalogue alone.
    presenter.clear();
    in.shpListBox->clear();
    // Written by hand, so that the check below does not depend on what the failed run left behind.
    ASSERT_TRUE(WriteText(file("alle.pkt"), " 6 1 1.0 1 2\r\n"));
    in.StartButton->click();
    EXPECT_EQ(Infos(), QStringList{QStringLiteral("Konvertering afsluttet - FEJL")});
    EXPECT_TRUE(QFileInfo::exists(file("alle.pkt")));

    // A start code that is no whole number stops before any program runs.
    presenter.clear();
    // The files are put back so that the start code is the only thing wrong.
    in.shpListBox->addItems(shapes);
    in.Edit1->setText(QStringLiteral("x"));
    in.StartButton->click();
    EXPECT_EQ(Errors().size(), 1);
    // No closing report, neither OK nor FEJL: the run was stopped before it began.
    EXPECT_TRUE(Infos().isEmpty());
}

TEST_F(ShapeFormTest, OpenedOnlyForCodeSystemThreeWithItsDirection) {
    // Removed first, so that the result does not depend on an earlier registration in the same
    // process.
    UnregisterShellForm(QStringLiteral("Tkvp3shpF"));
    EXPECT_FALSE(ShellFormBuilt(QStringLiteral("Tkvp3shpF")));
    RegisterShapeConversionForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("Tkvp3shpF")));
    suite().codeSystemType = 2;
    FormPreset preset;
    preset.form = QStringLiteral("Tkvp3shpF");
    preset.number = catalogueToShape;
    // True although the code system is refused: the result does not tell whether the window was
    // shown, so the error message is what has to be checked.
    EXPECT_TRUE(OpenShellForm(nullptr, preset));
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Kodesystem type SKAL være = 3")});

    const QList<MenuEntry> menu = MainMenuEntries();
    const MenuEntry* toShape = FindEntry(menu, QStringLiteral("KvpToShape"));
    const MenuEntry* fromShape = FindEntry(menu, QStringLiteral("ShapeToKvp"));
    ASSERT_TRUE(toShape && fromShape);
    // Both menu entries lead to the same form, and only this number tells it the direction.
    EXPECT_EQ(toShape->form.number, catalogueToShape);
    EXPECT_EQ(fromShape->form.number, shapeToCatalogue);
}

} // namespace
