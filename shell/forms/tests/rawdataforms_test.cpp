// The raw-data conversion windows on the demo project: captions, labels and the parameter
// page of every format number, the conversion modules' arguments and their real output
// (catalogue out to Sokkia and Zeiss raw data and back in, "Tilføj" appending), the label
// file check after the settings are saved, the Leica long format kept in the settings, the
// shell's own readers and their messages, and the menu entries that come alive.
#include "shell/forms/rawdataconversionform.h"
#include "shell/forms/rawdataexportform.h"

#include "common/data/cataloguelines.h"
#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "shell/core/menutable.h"
#include "shell/core/shellstate.h"
#include "shell/formregistry.h"
#include "shell/modulemessages.h"
#include "shell/tests/shelltest.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

// The fixture opens the shell window on a demo project with its catalogue, and collects in
// shownMessages what the modules and readers report as plain messages, while errors are read with
// Errors(). The tests set the fields of an import form (Tkvp3aForm) or export form (Tkvp3EXfrm),
// then either look at the call that moduleCall puts together or run the conversion with goClick
// and inspect the files and the stored settings.
class RawDataFormsTest : public ShellTest {
  protected:
    QString project;
    std::unique_ptr<TKVPmain> window;
    QStringList shownMessages;
    void SetUp() override {
        ShellTest::SetUp();
        project = DemoProject();
        QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/demo.pkt"), file("demo.pkt"));
        window = Window({project});
        InstallModuleMessageHandlers();
        // The handler holds a pointer to this fixture, so TearDown has to clear it before the
        // object goes away.
        SetShowMsgHandler([this](const QString& t) { shownMessages << t; });
    }
    void TearDown() override {
        // The test's own handler goes first, then the module handlers, and the base class clears
        // up last: the reverse of the order in SetUp.
        SetShowMsgHandler({});
        RemoveModuleMessageHandlers();
        ShellTest::TearDown();
    }
    QString file(const char* name) const { return project + u'/' + QString::fromLatin1(name); }
    static QString LabelOf(const TModuleForm& f, QWidget* field) {
        // The label is found through the form layout of the files page, so the field must be the
        // widget that was added to a row there; a row without a QLabel gives an empty text.
        const auto* form = qobject_cast<QFormLayout*>(f.FilesPage->layout());
        const auto* label = qobject_cast<QLabel*>(form->labelForField(field));
        return label ? label->text() : QString();
    }
    // The point records of a catalogue.
    static int Points(const QString& catalogue) {
        int n = 0;
        // Only lines from which FieldToInt reads 6 count; comments and other kinds of records are
        // left out.
        for (const QString& line : platform::readTextFile(catalogue).lines)
            n += FieldToInt(line) == 6 ? 1 : 0;
        return n;
    }
    static QString Setting(int entry) {
        // The settings are read from disk into tables of their own, so the result shows what was
        // saved and not what suite() holds in memory.
        SuiteTables s;
        s.settingsFolder = suite().settingsFolder;
        int error = 0;
        ReadTovrPar(error, s);
        return s.tovrPar[entry].value.trimmed();
    }
};

// One table row for each format number gives the caption, the two labels, the parameter page and
// whether the conversion can be started. After the loop a single text-export form is checked for
// its defaults and for the file name that follows the choice of observations or coordinates.
TEST_F(RawDataFormsTest, CaptionsLabelsAndTheFormatsPage) {
    struct Case {
        int format;
        const char* caption;
        const char* raw;
        const char* catalogue;
        QWidget* Tkvp3aForm::*page; // null: no parameter page
        bool start;                 // Start can be on
    } cases[] = {
        {fmtGeodimeter, "Geodimeter --> Kvp", "Geodimeter rådata-fil", "Nyt katalog", &Tkvp3aForm::TabSheet2, true},
        {fmtLeica, "Leica --> Kvp", "Leica rådata-fil", "Nyt katalog", &Tkvp3aForm::TabSheet5, true},
        {fmtSokkia, "Sokkia --> Kvp", "Sokkia rådata-fil", "Nyt katalog", &Tkvp3aForm::TabSheet3, true},
        {fmtZeiss, "Zeiss --> Kvp", "Zeiss rådata-fil", "Nyt katalog", &Tkvp3aForm::TabSheet4, true},
        {fmtLeicaSkiIn, "Leica SKI --> Kvp", "Leica SKI rådata-fil", "Nyt katalog", nullptr, false},
        {fmtLeicaSkiOut, "Kvp --> Leica SKI", "Punktkatalog", "Leica SKI fil", &Tkvp3aForm::TabSheet6, false},
        {fmtTrimbleDc, "Trimble --> Kvp", "Trimble rådata-fil", "Nyt katalog", &Tkvp3aForm::TabSheet7, true},
        {fmtTrimbleDini, "Trimble DINI --> Kvp", "Trimble rådata-fil", "Nyt katalog", nullptr, true},
        {fmtLandXmlIn, "LandXML --> Kvp", "LandXML-fil", "Nyt katalog", &Tkvp3aForm::TabSheet8, true},
        {fmtLandXmlOut, "Kvp --> LandXML", "Punktkatalog", "LandXML fil", nullptr, true},
        {fmtTrimbleText, "Trimble txt --> Kvp", "Trimble rådata-fil", "Nyt katalog", &Tkvp3aForm::TabSheet9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The caption comes from the preset of the format, so the window title checks the preset
        // and the form together.
        const FormPreset preset = RawDataImportPreset(c.format);
        Tkvp3aForm f(c.format, preset.caption);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(LabelOf(f, f.RaaFil), QString::fromUtf8(c.raw));
        EXPECT_EQ(LabelOf(f, f.kvpfil), QString::fromUtf8(c.catalogue));
        EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("Filer"));
        // Only the page of the chosen format stays beside "Filer"; a null page means that "Filer"
        // stands alone.
        EXPECT_EQ(f.Pages->count(), c.page ? 2 : 1);
        if (c.page) {
            // The row holds a pointer to a member, which is resolved on this form, so the check
            // asks for the very widget and not just a page with the right title.
            EXPECT_EQ(f.Pages->widget(1), f.*(c.page));
        }
        EXPECT_EQ(f.appendKvpFil->text(), QStringLiteral("Tilføj"));
        EXPECT_FALSE(f.appendKvpFil->isChecked());
        // A raw file that exists lets Start on, except for Leica SKI.
        f.RaaFil->setText(file("demo.pkt"));
        // The catalogue is no raw data in most of these formats; that the file exists is enough to
        // turn Start on.
        EXPECT_EQ(f.StartButton->isEnabled(), c.start);
    }

    // The defaults: no raw file, no label files, the observation file, the spin boxes from the
    // settings, the text export's identifiers.
    Tkvp3aForm f(fmtTrimbleText);
    EXPECT_TRUE(f.RaaFil->text().isEmpty());
    EXPECT_FALSE(f.StartButton->isEnabled());
    EXPECT_TRUE(f.LabelFil->text().isEmpty());
    EXPECT_TRUE(f.labedit->text().isEmpty());
    EXPECT_TRUE(f.kvpfil->text().endsWith(QStringLiteral(".OBS"), Qt::CaseInsensitive)) << f.kvpfil->text().toStdString();
    EXPECT_EQ(f.SpinEdit14->value(), 30);
    EXPECT_EQ(f.SpinEdit15->value(), 1);
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("<TAB>"));
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral(","));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("Stationeringsopsætning"));
    EXPECT_EQ(f.Edit6->text(), QStringLiteral("2,4,5,6,7,23,26,27,28,25"));
    EXPECT_EQ(f.Edit5->toolTip(), QStringLiteral("punktnr,kode,x,y,z,ihd,opr"));
    // "Koordinater" gives the point catalogue's name.
    f.RadioGroup6->button(1)->click();
    EXPECT_TRUE(f.kvpfil->text().endsWith(QStringLiteral(".PKT"), Qt::CaseInsensitive)) << f.kvpfil->text().toStdString();
    EXPECT_TRUE(f.coordinatesChosen());
    f.RadioGroup6->button(0)->click();
    EXPECT_TRUE(f.kvpfil->text().endsWith(QStringLiteral(".OBS"), Qt::CaseInsensitive));

    // An existing catalogue shows red with its marker and lets "Tilføj" on.
    f.kvpfil->setText(file("demo.pkt"));
    EXPECT_TRUE(f.appendKvpFil->isEnabled());
    EXPECT_EQ(f.kvpfil->Edit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(f.kvpfil->Edit->toolTip(), file("demo.pkt"));
}

// Checks only how the calls are put together: moduleCall runs nothing, so raw files that don't
// exist can be named.
TEST_F(RawDataFormsTest, ModuleCallsCarryTheArgumentsInOrder) {
    // The label file is laid in the project first, since the Geodimeter form is expected to
    // propose it by itself.
    QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/shell/install/geodim_koord.lab"), file("geodat.lab"));
    const QString folder = suite().settingsFolder;
    {
        Tkvp3aForm f(fmtGeodimeter);
        EXPECT_EQ(f.LabelFil->text(), ExpandSuiteFileName(QStringLiteral("geodat.lab"), 2));
        f.RaaFil->setText(file("in.raw"));
        f.kvpfil->setText(QStringLiteral("ud"));
        const RawModuleCall c = f.moduleCall();
        EXPECT_EQ(c.module, QStringLiteral("GEO2KVP"));
        // The first number tells how the output is opened: -1 for a new file, 2000 when an
        // existing catalogue is appended to, as in the Leica call below.
        EXPECT_EQ(c.numbers, std::vector<int32_t>{-1});
        // The bare name "ud" must reach the module as a full file name. The settings folder comes
        // last in the import calls.
        EXPECT_EQ(c.texts, QStringList({file("in.raw"), ExpandSuiteFileName(QStringLiteral("ud"), 7), f.LabelFil->text(), folder}));
    }
    {
        Tkvp3aForm f(fmtLeica);
        f.RaaFil->setText(file("in.gsi"));
        f.labedit->setText(file("wild.lab"));
        f.kvpfil->setText(file("demo.pkt"));
        f.appendKvpFil->setChecked(true); // an existing catalogue appended to
        const RawModuleCall c = f.moduleCall();
        EXPECT_EQ(c.module, QStringLiteral("LEICA2KVP"));
        EXPECT_EQ(c.numbers, std::vector<int32_t>{2000});
        EXPECT_EQ(c.texts, QStringList({file("in.gsi"), file("demo.pkt"), file("wild.lab"), folder}));
    }
    {
        Tkvp3aForm f(fmtSokkia);
        f.RaaFil->setText(file("in.sdr"));
        f.kvpfil->setText(file("ud.obs"));
        // The second number is the reverse of the box: 1 while the comment lines are kept, 0 once
        // the box that removes them is ticked.
        EXPECT_EQ(f.moduleCall().numbers, (std::vector<int32_t>{-1, 1}));
        f.CheckBox1->setChecked(true); // "Fjern kommentarlinier (type 8)"
        EXPECT_EQ(f.moduleCall().numbers, (std::vector<int32_t>{-1, 0}));
        EXPECT_EQ(f.moduleCall().texts, QStringList({file("in.sdr"), file("ud.obs"), folder}));
    }
    {
        Tkvp3aForm f(fmtZeiss);
        f.CheckBox2->setChecked(true);
        f.RadioGroup1->button(1)->click();
        EXPECT_EQ(f.moduleCall().module, QStringLiteral("ZEISS2KVP"));
        EXPECT_EQ(f.moduleCall().numbers, (std::vector<int32_t>{-1, 1, 1}));
    }
    // An empty module name means that no conversion module is called for the format.
    for (int format : {fmtTrimbleDc, fmtTrimbleDini, fmtLandXmlIn, fmtLandXmlOut, fmtTrimbleText, fmtLeicaSkiIn})
        EXPECT_TRUE(Tkvp3aForm(format).moduleCall().module.isEmpty()) << format;

    // The elements of the braced list must all have the same type, so even the formats without
    // numbers spell out an empty vector.
    for (const auto& [format, module, numbers] :
         {std::tuple{fmtGeodimeter, "KVP2GEO", std::vector<int32_t>{}}, std::tuple{fmtLeica, "KVP2LEICA", std::vector<int32_t>{0}},
          std::tuple{fmtSokkia, "KVP2SOKKIA", std::vector<int32_t>{0}}, std::tuple{fmtZeiss, "KVP2ZEISS", std::vector<int32_t>{}}}) {
        Tkvp3EXfrm f(format);
        f.raafil->setText(file("ud.raw"));
        f.kvpfil->setText(file("demo.pkt"));
        const RawModuleCall c = f.moduleCall();
        EXPECT_EQ(c.module, QString::fromLatin1(module));
        EXPECT_EQ(c.numbers, numbers);
        // The export calls put the settings folder first, then the catalogue and the raw file,
        // whereas the import calls have the folder last.
        EXPECT_EQ(c.texts, QStringList({folder, file("demo.pkt"), file("ud.raw")}));
    }
}

// The catalogue goes out to the instrument's raw data and comes back in through the real
// modules; "Tilføj" appends the same points again.
TEST_F(RawDataFormsTest, RealModulesConvertBothWaysAndAppend) {
    const int points = Points(file("demo.pkt"));
    // With no points at all, the comparisons below would hold as 0 = 0 and 2 * 0 = 0 and show
    // nothing.
    ASSERT_GT(points, 0);
    for (const auto& [format, raw] : {std::pair{fmtSokkia, "demo.sdr"}, std::pair{fmtZeiss, "demo.rec"}}) {
        SCOPED_TRACE(format);
        Tkvp3EXfrm out(format);
        out.kvpfil->setText(file("demo.pkt"));
        out.raafil->setText(file(raw));
        out.CheckBox2->setChecked(true); // Sokkia's type 3 holds full coordinates
        out.goClick();
        ASSERT_TRUE(QFileInfo(file(raw)).size() > 0) << Joined(Errors());
        // The output name turns red after the run, because the file now exists and another run
        // would meet it.
        EXPECT_EQ(out.raafil->Edit->palette().color(QPalette::Text), QColor(Qt::red));

        Tkvp3aForm in(format);
        if (format == fmtZeiss) in.RadioGroup1->button(1)->click(); // coordinates
        in.RaaFil->setText(file(raw));
        in.kvpfil->setText(file("back.pkt"));
        // Both passes use the same file name. Without the removal the Zeiss pass would start with
        // the points that the Sokkia pass left.
        QFile::remove(file("back.pkt"));
        ASSERT_TRUE(in.StartButton->isEnabled());
        in.goClick();
        const int first = Points(file("back.pkt"));
        EXPECT_EQ(first, points) << Joined(Errors());
        // The box can be ticked only now that the first import has created the file.
        ASSERT_TRUE(in.appendKvpFil->isEnabled());
        in.appendKvpFil->setChecked(true);
        EXPECT_EQ(in.moduleCall().numbers[0], 2000);
        in.goClick();
        // Appending doesn't sort out points that are already there: the same raw file read twice
        // gives every point twice.
        EXPECT_EQ(Points(file("back.pkt")), 2 * first);
    }
}

// Pins the order inside goClick: the spin box values are stored first, then the missing label file
// stops the run, before any output is made.
TEST_F(RawDataFormsTest, MissingLabelFileStopsAfterTheSettingsAreSaved) {
    ASSERT_TRUE(WriteText(file("in.gsi"), "110001+00000001 \r\n"));
    for (const int format : {fmtLeica, fmtGeodimeter}) {
        SCOPED_TRACE(format);
        // Errors are compared as a whole list, so those of the previous format have to be cleared
        // first.
        presenter.clear();
        Tkvp3aForm f(format);
        f.RaaFil->setText(file("in.gsi"));
        f.kvpfil->setText(file("ny.obs"));
        // The two formats keep their label file in different fields, labedit for Leica and
        // LabelFil for Geodimeter.
        TFileField* label = format == fmtLeica ? f.labedit : f.LabelFil;
        label->setText(file("mangler.lab"));
        // The value depends on the format, so the second pass can't succeed on what the first one
        // stored.
        f.SpinEdit14->setValue(42 + format);
        f.SpinEdit15->setValue(format);
        f.goClick();
        EXPECT_EQ(Errors(), QStringList{"Labelfil: " + file("mangler.lab") + " findes ikke"});
        EXPECT_EQ(Setting(171), QString::number(42 + format));
        EXPECT_EQ(Setting(208), QString::number(format));
        EXPECT_FALSE(QFile::exists(file("ny.obs")));
    }
}

// Follows the long-format choice through entry 234: one form stores it, and a form built
// afterwards must start with the box as stored. The first form stands in a block of its own and is
// gone before the next one is built.
TEST_F(RawDataFormsTest, LeicaLongFormatIsKeptInTheSettings) {
    {
        Tkvp3EXfrm f(fmtLeica, QStringLiteral("Kvp --> Leica"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Kvp --> Leica"));
        EXPECT_EQ(LabelOf(f, f.raafil), QStringLiteral("Leica Rådatafil"));
        EXPECT_EQ(LabelOf(f, f.kvpfil), QStringLiteral("Punktkatalog"));
        EXPECT_EQ(f.Pages->count(), 2);
        // Leica and Sokkia share the parameter page, and the group that doesn't belong to the
        // format is hidden.
        EXPECT_TRUE(f.SokkiaGroup->isHidden());
        EXPECT_FALSE(f.LeicaGroup->isHidden());
        EXPECT_FALSE(f.CheckBox1->isChecked());
        EXPECT_EQ(f.CheckBox1->text(), QStringLiteral("GSI - Langt format"));
        f.kvpfil->setText(file("demo.pkt"));
        f.raafil->setText(file("demo.gsi"));
        f.CheckBox1->setChecked(true);
        f.goClick();
        EXPECT_EQ(Setting(234), QStringLiteral("JA"));
        // The long format's words start with "*".
        EXPECT_TRUE(ReadAll(file("demo.gsi")).startsWith(u'*')) << ReadAll(file("demo.gsi")).left(40).toStdString();
    }
    Tkvp3EXfrm again(fmtLeica);
    EXPECT_TRUE(again.CheckBox1->isChecked());
    again.CheckBox1->setChecked(false);
    // This test names no files for the form, and the setting must be stored all the same.
    again.goClick();
    EXPECT_EQ(Setting(234), QStringLiteral("NEJ"));
    EXPECT_FALSE(Tkvp3EXfrm(fmtLeica).CheckBox1->isChecked());

    // Geodimeter and Zeiss have no parameter page, Sokkia only its own group.
    EXPECT_EQ(Tkvp3EXfrm(fmtGeodimeter).Pages->count(), 1);
    EXPECT_EQ(Tkvp3EXfrm(fmtZeiss).Pages->count(), 1);
    Tkvp3EXfrm sokkia(fmtSokkia);
    EXPECT_TRUE(sokkia.LeicaGroup->isHidden());
    EXPECT_FALSE(sokkia.SokkiaGroup->isHidden());
    // Without a caption argument the export window falls back on a general title.
    EXPECT_EQ(Tkvp3EXfrm(fmtSokkia).windowTitle(), QStringLiteral("Kvp --> Datastak"));
}

// Runs formats that have no conversion module of their own, and checks how each result reaches the
// user: an error with its line, a message with the count, or the written file.
TEST_F(RawDataFormsTest, ShellReadersReportThroughTheForm) {
    // A DC error names its record's line.
    ASSERT_TRUE(WriteText(file("job.dc"), QByteArray("00").leftJustified(40) + "211111\r\n" + "77  " +
                                              QByteArray("1.5x").leftJustified(16) + QByteArray("0").leftJustified(16) +
                                              "0\r\n"));
    Tkvp3aForm dc(fmtTrimbleDc);
    dc.RaaFil->setText(file("job.dc"));
    dc.kvpfil->setText(file("job.obs"));
    // "1.5x" in the second record is not a number, and the error must name that record's line.
    dc.goClick();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains(QStringLiteral("linie 2"))) << Errors()[0].toStdString();
    // A failed conversion leaves no output file behind.
    EXPECT_FALSE(QFile::exists(file("job.obs")));

    // The Trimble text export reports its count.
    ASSERT_TRUE(WriteText(file("job.txt"), "Overskrift\tJob\r\n"));
    Tkvp3aForm text(fmtTrimbleText);
    text.RaaFil->setText(file("job.txt"));
    text.kvpfil->setText(file("job2.obs"));
    text.goClick();
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("0 punkter gemt")});
    const QStringList comment = platform::readTextFile(file("job2.obs")).lines;
    ASSERT_EQ(comment.size(), 1);
    EXPECT_TRUE(comment[0].startsWith(QStringLiteral(" 8 ")) && comment[0].contains(QStringLiteral("Job")));

    // Catalogue out to LandXML and back in as coordinates.
    Tkvp3aForm out(fmtLandXmlOut);
    // On the way out the fields change roles: RaaFil holds the catalogue that is read and kvpfil
    // the LandXML file that is written, as the labels in the table test say.
    out.RaaFil->setText(file("demo.pkt"));
    out.kvpfil->setText(file("demo.xml"));
    out.goClick();
    // The blank after the tag name keeps the enclosing "<CgPoints" element out of the count.
    EXPECT_EQ(ReadAll(file("demo.xml")).count(QStringLiteral("<CgPoint ")), Points(file("demo.pkt")));
    Tkvp3aForm in(fmtLandXmlIn);
    // The import must be set to coordinates to give point records, which is what Points counts.
    in.RadioGroup5->button(1)->click();
    in.RaaFil->setText(file("demo.xml"));
    in.kvpfil->setText(file("fraxml.pkt"));
    in.goClick();
    EXPECT_EQ(Points(file("fraxml.pkt")), Points(file("demo.pkt")));

    // DINI: a level line into a levelling line.
    ASSERT_TRUE(WriteText(file("niv.dat"), QByteArray(17, ' ') + "KD1 1001" + QByteArray(24, ' ') + "Rb 1.2345\r\n"));
    Tkvp3aForm dini(fmtTrimbleDini);
    dini.RaaFil->setText(file("niv.dat"));
    dini.kvpfil->setText(file("niv.obs"));
    dini.goClick();
    EXPECT_EQ(platform::readTextFile(file("niv.obs")).lines.size(), 1);
}

// The registered forms bring their menu entries to life, apart from those of Leica SKI. The shared
// raw-data button depends on the stored format as well, so it is tried with a format that converts
// and with one that doesn't.
TEST_F(RawDataFormsTest, MenuEntriesComeAliveExceptLeicaSki) {
    RegisterRawDataConversionForm();
    RegisterRawDataExportForm();
    window->enableMenus(true);
    for (const char* e : {"ObsImportGeodimeter", "ObsImportLeica", "ObsImportTrimbleDc", "ObsImportLandXml",
                          "ObsExportLeica", "ObsExportZeiss", "ObsExportLandXml", "ToolRawData"})
        EXPECT_TRUE(window->action(e)->isEnabled()) << e;
    for (const char* e : {"ObsImportLeicaSki", "ObsExportLeicaSki"})
        EXPECT_FALSE(window->action(e)->isEnabled()) << e;
    // A stored Leica SKI import leaves the raw-data button off as well.
    shellState().stdSurveyFmt = fmtLeicaSkiIn;
    // The stored format is looked at when the menus are updated, so enableMenus is called again
    // after each change.
    window->enableMenus(true);
    EXPECT_FALSE(window->action("ToolRawData")->isEnabled());
    shellState().stdSurveyFmt = fmtTrimbleDc;
    window->enableMenus(true);
    EXPECT_TRUE(window->action("ToolRawData")->isEnabled());
    EXPECT_FALSE(RawFormatConverts(fmtLeicaSkiIn));
    EXPECT_TRUE(RawFormatConverts(fmtTrimbleText));
    // The registrations don't belong to the fixture and would outlast this test, so they are taken
    // back here.
    UnregisterShellForm(QStringLiteral("Tkvp3aForm"));
    UnregisterShellForm(QStringLiteral("Tkvp3EXfrm"));
}

} // namespace
