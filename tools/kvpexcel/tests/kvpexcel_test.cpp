// kvpexcel's start and its windows (offscreen): the start-up messages, the window's pages,
// fields and defaults, exports through the window, and the user's decimal separator.
#include "tools/kvpexcel/aboutform.h"
#include "tools/kvpexcel/excelstart.h"
#include "tools/kvpexcel/form1.h"
#include "tools/kvpexcel/progressform.h"

#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace kvp;
using namespace kvp::excel;
using platform::ScriptedPresenter;

namespace {

// The child run of the locale check names its locale here; the test main has set LC_ALL=C.
const char* localeVariable = "KVP_EXCEL_CHILD_LOCALE";

// GoogleTest runs SetUp before the first test and TearDown after the last, so one QApplication
// serves every window in the run. Widgets cannot be made without it, which is why it is built here
// and not in a fixture.
class ExcelApp : public testing::Environment {
  public:
    // The locale has to be in the environment before the QApplication is built, since on Unix Qt
    // takes over the C library's locale at that moment. Outside the child run the variable is
    // empty and LC_ALL stays as it was.
    void SetUp() override {
        const QByteArray locale = qgetenv(localeVariable);
        if (!locale.isEmpty()) qputenv("LC_ALL", locale);
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so all
        // three are static and not locals of this function.
        static int argc = 1;
        static char name[] = "kvpexcel_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    // Ends the application while the test run is still in progress; left to the unique_ptr alone,
    // it would live until GoogleTest deletes the environment.
    void TearDown() override { m_app.reset(); }

  private:
    std::unique_ptr<QApplication> m_app;
};
// The initializer is what matters: it registers the environment before main runs. GoogleTest owns
// the object from then on, so it must not be deleted through this pointer.
testing::Environment* const app = testing::AddGlobalTestEnvironment(new ExcelApp);

// One heading record and three points. The coordinates carry different numbers of decimals, and
// the last point has "-" as its origin, so the cell checks can tell rounding and columns apart.
// Tests that expect "3 punkter" rely on the heading not being counted.
const QByteArray threePoints = " 8 1==> Demo , Katalog oprettet: 2026.01.02,10:00\r\n"
                               " 6 1001 K1 512345.678 6123456.789 12.5 GPS\r\n"
                               " 6 1002 K2 512346.000 6123457.000 13.25 TOTAL\r\n"
                               " 6 1003 K3 512347.1 6123458.2 14 -\r\n";

// Gives each test an empty project folder, a reset suite state and a presenter that records
// messages instead of showing them. The registry values and the current directory outlive a test,
// so they are cleared or put back by hand.
class KvpExcel : public testing::Test {
  protected:
    // A Defproj or Lastproj left by an earlier test would decide the folder of a start without
    // arguments. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(project.isValid());
        previous = QDir::currentPath();
        registry().deleteValue(KvpRegistryKey(), "Defproj");
        registry().deleteValue(KvpRegistryKey(), "Lastproj");
    }
    // Runs before the members are destroyed, so the process has left the project folder by the
    // time QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(previous); }
    static platform::Registry& registry() { return platform::Registry::user(); }
    // Writes the two files a start needs to accept the folder. A failing ASSERT returns from this
    // helper only: the test is marked as failed, but its body goes on.
    void makeProject() {
        ASSERT_EQ(platform::writeTextFile(project.filePath("tovr.par"), {" 2 UTM", "49 3"}),
                  platform::FileError::None);
        // Entry 6 is the one that counts: its text, DEMO, is what the start puts into currentJob.
        ASSERT_EQ(platform::writeTextFile(project.filePath("tovr.adm"), {" 1 -", " 2 -", " 3 -", " 4 -",
                                                                         " 5 -", " 6 DEMO", " 7 -", " 8 -"}),
                  platform::FileError::None);
    }
    // The bytes go out unchanged, \r\n included, because the file is not opened in text mode.
    // QFile closes on return, so the catalogue is complete before an export reads it. EXPECT is
    // used since ASSERT cannot return from a function with a result.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = project.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The texts add up in the order shown, over several exports or starts, until script.clear() is
    // called.
    QStringList shown() const {
        QStringList texts;
        for (const auto& s : script.shown())
            texts << s.text;
        return texts;
    }
    // A window whose connection was made (its timer has run).
    std::unique_ptr<TForm1> window(const QString& catalogue = QString()) {
        // The constructor leaves an override cursor set and postpones the connection to a timer.
        // Running the event loop lets that timer fire, after which the form must be connected and
        // the cursor restored. This also requires that no earlier window left a cursor behind.
        auto form = std::make_unique<TForm1>(catalogue);
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        QTest::qWait(1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->AdvExcel1().connected());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return form;
    }
    // The window is usable again after an export.
    void expectUsable(TForm1& form) {
        // overrideCursor() is null only when every setOverrideCursor has been matched by a
        // restore, so a path that forgets one is caught here.
        EXPECT_TRUE(form.isEnabled());
        EXPECT_FALSE(form.progressForm()->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    QTemporaryDir project;
    QString previous;
    ScriptedPresenter script;
    // Declared after script, which it refers to, and therefore destroyed before it.
    platform::ScopedPresenter scope{script};
};

// Stands in for a folder dialog that the user leaves without choosing.
std::optional<QString> noProject(const QString&) {
    return std::nullopt;
}

TEST_F(KvpExcel, TwoArgumentsTakeTheFolderAndPresetTheCatalogue) {
    makeProject();
    bool asked = false;
    // The callback would answer with no folder, so a start that asked would be seen both in the
    // flag and in a failed run.
    const ExcelStart start = PrepareExcelStart({project.path(), "kat.pkt"}, suite(), [&](const QString&) {
        asked = true;
        return std::optional<QString>();
    });
    EXPECT_TRUE(start.run);
    EXPECT_FALSE(asked);
    EXPECT_EQ(start.catalogue, "kat.pkt");
    EXPECT_EQ(suite().settingsFolder, project.path());
    EXPECT_EQ(QDir::currentPath(), project.path());
    EXPECT_EQ(suite().currentJob, "DEMO");
    EXPECT_TRUE(shown().isEmpty());
    const auto form = window(start.catalogue);
    EXPECT_EQ(form->PktFilnavn->text(), "kat.pkt");
}

TEST_F(KvpExcel, StartUpFailuresShowTheirMessagesAndEndTheProgram) {
    // No project chosen: the usage.
    ExcelStart start = PrepareExcelStart({}, suite(), noProject);
    EXPECT_FALSE(start.run);
    EXPECT_EQ(shown(),
              QStringList({"Kvp Excel startes med: \r\nkvpexcel <KVPDIR> <Punktkatalog> eller\r\nkvpexcel "
                           "<KVPDIR>",
                           "Kvp Excel afsluttes ..."}));
    EXPECT_EQ(script.shown()[0].caption, "MAV INFO");

    // A folder without the parameter files.
    script.clear();
    start = PrepareExcelStart({project.path()}, suite(), noProject);
    EXPECT_FALSE(start.run);
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_EQ(shown(),
              QStringList({"Parameterfiler findes ikke i " + project.path(), "Kvp Excel afsluttes ..."}));
    EXPECT_EQ(script.shown()[0].caption, "Kvp Fejl !");

    // A first argument that is no folder: the program folder.
    script.clear();
    // The message names the folder of the test executable, not the argument, which shows the
    // fallback. This works only as long as that folder holds no parameter files.
    start = PrepareExcelStart({project.filePath("findes-ikke"), "kat.pkt"}, suite(), noProject);
    EXPECT_FALSE(start.run);
    ASSERT_EQ(shown().size(), 2);
    QString programFolder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(shown()[0], "Parameterfiler findes ikke i " + programFolder);
}

TEST_F(KvpExcel, TheDefaultProjectNeedsNoDialogAndTheDialogStartsOnTheLastProject) {
    makeProject();
    // The blanks around the path must be trimmed before it is used. As noProject never gives a
    // folder, a successful run can only come from Defproj.
    registry().writeText(KvpRegistryKey(), "Defproj", " " + project.path() + " ");
    EXPECT_TRUE(PrepareExcelStart({}, suite(), noProject).run);
    EXPECT_EQ(suite().settingsFolder, project.path());

    // Defproj has to go first, since it would settle the folder without any dialog and Lastproj
    // would never be offered.
    registry().deleteValue(KvpRegistryKey(), "Defproj");
    registry().writeText(KvpRegistryKey(), "Lastproj", project.path());
    resetSuite();
    QString offered;
    const ExcelStart start = PrepareExcelStart({}, suite(), [&](const QString& folder) {
        offered = folder;
        return std::optional<QString>(project.path());
    });
    EXPECT_TRUE(start.run);
    EXPECT_EQ(offered, project.path());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(KvpExcel, TheWindowShowsItsPagesFieldsAndDefaults) {
    const auto form = window();
    EXPECT_EQ(form->windowTitle(), "Kvp --> MS Excel");
    ASSERT_EQ(form->PageControl1->count(), 3);
    EXPECT_EQ(form->PageControl1->tabText(0), "Filer");
    EXPECT_EQ(form->PageControl1->tabText(1), "Format");
    EXPECT_EQ(form->PageControl1->tabText(2), "Værdier");
    EXPECT_EQ(form->PageControl1->currentWidget(), form->FilerPage);
    EXPECT_EQ(form->PktFilnavnLabel->text(), "Kvp Punktkatalog");

    // Finds a label by its buddy, not by its position. A field whose label lacks the buddy link
    // gives an empty string and fails the comparison.
    auto labelFor = [&](QWidget* field) {
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy() == field) return l->text();
        return QString();
    };
    // The start row begins at 2 because the catalogue's name goes in the row above the data: with
    // start row 2 it lands in row 1.
    const struct {
        QSpinBox* spin;
        const char* label;
        int low, high, value;
    } spins[] = {{form->SpinEdit2, "Start række", 2, 99999, 2},
                 {form->SpinEdit3, "Start kolonne", 1, 99999, 1},
                 {form->SpinEdit1, "Antal decimaler", 0, 9, 3}};
    for (const auto& s : spins) {
        EXPECT_EQ(labelFor(s.spin), s.label);
        EXPECT_EQ(s.spin->minimum(), s.low) << s.label;
        EXPECT_EQ(s.spin->maximum(), s.high) << s.label;
        EXPECT_EQ(s.spin->value(), s.value) << s.label;
    }
    EXPECT_EQ(labelFor(form->DeciSepEdit), "Decimalseparator");
    EXPECT_EQ(form->DeciSepEdit->text(), "."); // the C locale of the tests
    EXPECT_TRUE(form->DeciSepEdit->isReadOnly());
    EXPECT_EQ(form->AdvExcel1().DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(form->AdvExcel1().Decimals, 3);
    EXPECT_EQ(form->ExcelGroup->title(), "Excel");
    EXPECT_EQ(form->RadioButton1->text(), "Ny mappe");
    EXPECT_EQ(form->RadioButton2->text(), "Aktiv mappe");
    EXPECT_TRUE(form->RadioButton2->isChecked());
    QStringList checks;
    // The order of the boxes here must match the order of the texts compared below; it does not
    // follow their numbers.
    for (QCheckBox* b : {form->CheckBox7, form->CheckBox8, form->CheckBox1, form->CheckBox2, form->CheckBox3,
                         form->CheckBox4, form->CheckBox5, form->CheckBox6}) {
        EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
        checks << b->text();
    }
    EXPECT_EQ(checks, QStringList({"Kun koordinat-poster", "Skriv navn på punktkatalog", "Punktnummer",
                                   "Kode", "1. koordinat", "2. koordinat", "3. koordinat", "Oprindelse"}));
    EXPECT_EQ(form->OkButton1->text(), "&OK");
    EXPECT_EQ(form->CancelButton1->text(), "&Luk");
    EXPECT_EQ(form->BitBtn1->text(), "Om..");
    EXPECT_FALSE(form->OkButton1->isEnabled());
    EXPECT_TRUE(form->CancelButton1->isEnabled());

    const TprogressForm& progress = *form->progressForm();
    EXPECT_EQ(progress.windowTitle(), "Status");
    EXPECT_TRUE(progress.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(progress.ProgressBar1->minimum(), 0);
    EXPECT_EQ(progress.ProgressBar1->maximum(), 100);
    EXPECT_EQ(progress.AfbrydButton->text(), "Afbryd");
    const TaboutForm& about = *form->aboutForm();
    EXPECT_EQ(about.windowTitle(), "Om Kvp --> MS Excel");
    EXPECT_EQ(about.ProductName->text(), "Kvp - MS EXCEL");
    EXPECT_EQ(about.Comments->text(), "Overfører Kvp data til Microsoft Excel.");
    EXPECT_EQ(about.Requirement->text(), "Excel skal være installeret på computeren");
    EXPECT_EQ(about.Version->text(), "Version: 2004.07.01");
}

TEST_F(KvpExcel, LeavingTheFieldOrChoosingAFileEnablesOk) {
    const auto form = window();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->PktFilnavn->setFocus();
    QTest::keyClicks(form->PktFilnavn, "kat.pkt");
    // Return makes QLineEdit emit editingFinished, the same signal as when the focus leaves the
    // field, so no second widget is needed to take the focus.
    QTest::keyClick(form->PktFilnavn, Qt::Key_Return);
    EXPECT_TRUE(form->OkButton1->isEnabled());

    const auto chooser = window("gammel.pkt");
    // The answer must be queued before the click, because the click asks for the file and fills
    // the field before it returns.
    script.answerFiles(platform::FileChoice{{project.filePath("valgt.pkt")}, 1});
    chooser->SpeedButton1->click();
    EXPECT_EQ(chooser->PktFilnavn->text(), project.filePath("valgt.pkt"));
    EXPECT_TRUE(chooser->OkButton1->isEnabled());
    ASSERT_TRUE(script.lastFileRequest());
    EXPECT_EQ(script.lastFileRequest()->caption, "Åbn punktkatalog");
    EXPECT_EQ(script.lastFileRequest()->fileName, "gammel.pkt");
}

TEST_F(KvpExcel, OkWritesTheCatalogueAsTheFieldsSay) {
    const QString catalogue = write("kat.pkt", threePoints);
    const auto form = window(catalogue);
    // With one decimal, row 10 and column 3, the name goes to row 9, the heading record to row 10
    // and the points to rows 11 to 13. The point number is switched off, so the code takes column
    // 3, the coordinates 4 to 6 and the origin 7.
    form->SpinEdit1->setValue(1);
    form->SpinEdit2->setValue(10);
    form->SpinEdit3->setValue(3);
    form->CheckBox1->setChecked(false);
    form->CheckBox7->setChecked(false);
    form->RadioButton1->setChecked(true);
    // Calls the handler directly, so the export runs whether or not the button is enabled; click()
    // does nothing on a disabled button.
    form->OkButton1Click();
    EXPECT_EQ(shown(), QStringList({"Der er overført 3 punkter"}));
    EXPECT_EQ(form->pointCount, 3);
    expectUsable(*form);
    // The cast is unchecked and holds only while the window's client really is an
    // ExcelWorkbookWriter.
    const auto& book = static_cast<ExcelWorkbookWriter&>(form->AdvExcel1());
    EXPECT_EQ(book.bookPath(), project.filePath("kat.xlsx"));
    EXPECT_TRUE(QFile::exists(project.filePath("kat.xlsx")));
    EXPECT_EQ(book.cell(9, 3).text, catalogue);
    EXPECT_EQ(book.cell(10, 3).text, " 1==> Demo , Katalog oprettet: 2026.01.02,10:00");
    EXPECT_EQ(book.cell(11, 3).text, "K1");
    // The stored value itself is rounded, from 512345.678 to 512345.7, not just its display.
    EXPECT_EQ(book.cell(11, 4).number, 512345.7);
    EXPECT_EQ(book.cell(11, 4).decimals, 1);
    EXPECT_EQ(book.cell(13, 7).text, "-");
}

TEST_F(KvpExcel, EveryWayOutOfAnExportLeavesTheWindowUsable) {
    const auto form = window();
    form->PktFilnavn->setText(project.filePath("findes-ikke.pkt"));
    form->OkButton1Click();
    // A folder exists under the catalogue's name but cannot be read as a file, so it gets another
    // message than a missing one.
    QDir(project.path()).mkdir("mappe.pkt");
    form->PktFilnavn->setText(project.filePath("mappe.pkt"));
    form->OkButton1Click();
    expectUsable(*form);
    // A book that cannot be written: the error window, not the closing message.
    form->PktFilnavn->setText(write("kat.pkt", threePoints));
    // A folder with the name of the target book makes saving fail after the points have been read.
    QDir(project.path()).mkdir("kat.xlsx");
    form->OkButton1Click();
    expectUsable(*form);
    // The full list is compared, so a closing message after any of the failures would also fail
    // the test.
    EXPECT_EQ(shown(), QStringList({"Fil ikke fundet !", "Filen er ikke en Kvp-fil !",
                                    "Filen " + project.filePath("kat.xlsx") + " kan ikke gemmes !"}));
    EXPECT_EQ(script.shown().last().caption, "Kvp Fejl !");
}

TEST_F(KvpExcel, AfbrydStopsAfterTheCurrentLine) {
    QByteArray bytes;
    for (int i = 1; i <= 50; ++i)
        bytes += " 6 " + QByteArray::number(i) + " K 1 2 3 X\r\n";
    const auto form = window(write("mange.pkt", bytes));
    // Pressed as soon as the export serves the events for the first time.
    QTimer::singleShot(0, form->progressForm()->AfbrydButton, &QPushButton::click);
    // Returns only when the export has ended. The click arrives while the first line is in hand;
    // that line is finished and counted, giving 1 of the 50.
    form->OkButton1Click();
    EXPECT_EQ(shown(), QStringList({"Der er overført 1 punkter"}));
    expectUsable(*form);
    // A new export starts uncancelled.
    form->OkButton1Click();
    EXPECT_EQ(shown().last(), "Der er overført 50 punkter");
}

TEST_F(KvpExcel, ClosingDisconnects) {
    const auto form = window();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->CancelButton1->click();
    // Closing must only hide the form: the unique_ptr still owns it, and its client is read next.
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->AdvExcel1().connected());
}

TEST_F(KvpExcel, TheProgramStartsOnTheProjectAndLogsItsStart) {
    makeProject();
    const QString catalogue = write("kat.pkt", threePoints);
    QTemporaryDir temporary;
    const QString log = temporary.filePath("kvpexcel_debug.txt");
    // The empty file must exist before the program starts, and in the folder that TMPDIR gives to
    // the child below.
    ASSERT_EQ(platform::writeTextFile(log, {}), platform::FileError::None); // logging on
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", temporary.path());
    p.setProcessEnvironment(env);
    p.start(KVP_EXCEL_PROGRAM, {project.path(), catalogue});
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray logged;
    // Waits for up to about 20 seconds (200 rounds of 100 ms). The log is reopened each round
    // because another process is writing it; waitForFinished serves as the pause.
    for (int i = 0; i < 200 && !logged.contains("KvpPrjDir"); ++i) {
        p.waitForFinished(100);
        QFile f(log);
        if (f.open(QIODevice::ReadOnly)) logged = f.readAll();
    }
    // The window waits for the user; the program is still running.
    EXPECT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    // The state was checked before this point, as the program would not end by itself. Waiting
    // after the kill lets it be gone before its folders are removed.
    p.kill();
    p.waitForFinished(10000);
    EXPECT_TRUE(logged.contains("KVPEXCEL START")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("KvpPrjDir: " + project.path().toUtf8())) << logged.toStdString();
}

// Under a Danish locale the separator shows as ',' while the numbers in the book stay numbers.
TEST_F(KvpExcel, DanishLocaleChild) {
    if (qEnvironmentVariableIsEmpty(localeVariable)) GTEST_SKIP() << "runs inside the locale check";
    const QString catalogue = write("kat.pkt", threePoints);
    const auto form = window(catalogue);
    EXPECT_EQ(form->DeciSepEdit->text(), ",");
    // The client's own start value is the user's separator too; the window sets the point.
    EXPECT_EQ(ExcelMacroRecorder().DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(form->AdvExcel1().DecimalSeparator, QLatin1Char('.'));
    form->OkButton1Click();
    const auto& book = static_cast<ExcelWorkbookWriter&>(form->AdvExcel1());
    // With the default fields the heading record is left out and the first point is in row 2:
    // number, code, then the first coordinate in column 3.
    EXPECT_EQ(book.cell(2, 3).kind, 2);
    EXPECT_EQ(book.cell(2, 3).number, 512345.678);
    // Reads the saved book with an independent library. openpyxl reports "n" for a numeric cell,
    // so a coordinate stored as text with a comma would show up here.
    QProcess p;
    p.start("/usr/bin/python3", {"-c",
                                 "import sys, openpyxl\n"
                                 "c = openpyxl.load_workbook(sys.argv[1]).active.cell(2, 3)\n"
                                 "print(c.data_type, c.value)\n",
                                 project.filePath("kat.xlsx")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), "n 512345.678") << p.readAllStandardError().toStdString();
}

// The locale is fixed when the QApplication is built, so another one needs a new process: this
// same executable, limited to the one test above.
TEST(KvpExcelLocale, TheDecimalSeparatorFollowsTheUsersLocale) {
    if (!qEnvironmentVariableIsEmpty(localeVariable)) GTEST_SKIP() << "the child run";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANG alone would not do, since LC_ALL overrides it; the child's ExcelApp copies this
    // variable into LC_ALL.
    env.insert(localeVariable, "da_DK.UTF-8");
    env.insert("LANG", "da_DK.UTF-8");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KvpExcel.DanishLocaleChild"});
    // Longer than the 60 seconds the child itself allows for Python, so that the inner failure is
    // reported first.
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code is also 0 when the test is skipped or the filter matches nothing; this line
    // demands that one test really ran and passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace
