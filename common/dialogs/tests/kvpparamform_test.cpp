/*
 * Tests the settings dialog TKvpParamForm and the rules behind it. The dialog works on the suite's
 * table of numbered tovr.par entries: its fields are filled from that table, and OK writes them
 * back to the table and to the file, while the theme and the default project are kept in a
 * registry store. The fixtures build a project in a temporary folder, load it into the shared
 * suite tables and install a scripted presenter that answers file and text questions. One fixture
 * makes its own settings file, the other copies the demo project to check that unchanged values
 * survive.
 */
#include "common/dialogs/kvpparamform.h"

#include "common/data/projectfolder.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/windowtheme.h"
#include "dialogtest.h"
#include "platform/messages.h"

#include <QFile>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>

using namespace kvp;

namespace {
// Empty parts are kept, so index i is always line i + 1 of the file; for tovr.par that is entry i
// + 1.
QStringList fileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split("\r\n");
}
} // namespace

TEST(SettingsRules, CoordinateSystemDecidesScaleZoneAndHemisphere) {
    const struct {
        const char* system;
        bool scale, zone;
        int min, max;
        bool hemisphere;
    } cases[] = {
        {"LOK", true, false, 1, 60, false},    {"LOKXY", true, false, 1, 60, false},
        {"UTM", false, true, 1, 60, true},     {"NTM", false, true, 5, 30, false},
        {"DKTM2", false, false, 1, 60, false},
    };
    for (const auto& c : cases) {
        const CrsFieldRule r = CoordinateSystemRule(c.system);
        EXPECT_EQ(r.scaleShown, c.scale) << c.system;
        EXPECT_EQ(r.zoneShown, c.zone) << c.system;
        EXPECT_EQ(r.hemisphereShown, c.hemisphere) << c.system;
        // For systems without a zone the limits in the table are mere fillers and are not
        // compared.
        if (c.zone) {
            EXPECT_EQ(std::pair(r.zoneMin, r.zoneMax), std::pair(c.min, c.max)) << c.system;
        }
    }
    // Zones are right-aligned in three characters, so 32 gets one leading blank and 5 gets two.
    EXPECT_EQ(ZoneEntryText(32), " 32");
    EXPECT_EQ(ZoneEntryText(5), "  5");
    // The arguments are "print header" and "first page only". The second wins even when the first
    // is off, which is why false and true give "S1" and not "NEJ".
    EXPECT_EQ(PrintHeaderEntry(false, true), "S1");
    EXPECT_EQ(PrintHeaderEntry(true, false), "JA");
    EXPECT_EQ(PrintHeaderEntry(false, false), "NEJ");
    // Entry 0 means that the kind has no place in tovr.par for this value. The dialog makes such a
    // cell read-only, as kind 15's folder shows further down.
    EXPECT_EQ(KindFolderEntry(15), 0);
    EXPECT_EQ(KindFolderEntry(19), 248);
    EXPECT_EQ(KindExtensionEntry(10), 159);
    EXPECT_EQ(KindExtensionEntry(11), 0);
}

class SettingsDialogTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    QString project;
    // The store is an ini file in the temporary folder, so the user's own settings are neither
    // read nor changed.
    std::unique_ptr<platform::Registry> store;
    platform::ScriptedPresenter script;
    std::unique_ptr<platform::ScopedPresenter> scope;

    void SetUp() override {
        project = dir.path() + "/projekt";
        QDir().mkpath(project);
        QDir().mkpath(project + "/kort");
        resetSuite();
        SuiteTables& s = suite();
        s.settingsFolder = project;
        // The defaults come first, because they fill the table that the lines below then override
        // in part.
        FillTovrParDefaults(s.tovrPar);
        s.tovrPar[2].value = "UTM";
        s.tovrPar[240].value = "32"; // as older files hold it, without the "%3.0f" blank
        s.tovrPar[51].value = project + "/";
        s.tovrPar[55].value = dir.path() + "/afmonteret/plot/"; // a folder that is not there
        s.tovrPar[227].value = project + "/kort/";
        // One code table that exists and one that does not, so the dialog shows both states side
        // by side.
        s.tovrPar[87].value = "findes.kod";
        s.tovrPar[160].value = "mangler.kod";
        s.tovrPar[52].value = project + "/";
        // An empty file is enough, since the dialog tests look at whether it exists and not at its
        // content.
        QFile kod(project + "/findes.kod");
        kod.open(QIODevice::WriteOnly);
        kod.close();
        ApplyTovrSettings(s);
        // Saving, reading and saving again brings the file to the form the program itself writes.
        // A later comparison by line then shows the user's changes and no differences in layout.
        ASSERT_TRUE(SaveTovrPar(s));
        int error = 0;
        ReadTovrPar(error, s);
        ASSERT_EQ(error, 0);
        ASSERT_TRUE(SaveTovrPar(s)); // the file as a program writes it back after reading
        store = std::make_unique<platform::Registry>(dir.path() + "/registry.ini");
        scope = std::make_unique<platform::ScopedPresenter>(script);
    }
    void TearDown() override {
        scope.reset();
        resetSuite();
    }
};

TEST_F(SettingsDialogTest, ShowsTheValuesAndNarrowsTheZoneForNtm) {
    TKvpParamForm form(suite(), nullptr, store.get());
    // The form must be shown before the visibility checks, since isVisible is false for a child of
    // a window that is not shown.
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), "Kvp Indstillinger");
    EXPECT_EQ(form.Pages->tabText(form.Pages->currentIndex()), "Generelle");
    EXPECT_EQ(form.AngleUnit->currentText(), "400 GON");
    EXPECT_EQ(form.CoordSystem->currentText(), "UTM");
    EXPECT_EQ(form.Zone->value(), 32);
    EXPECT_TRUE(form.Zone->isVisible());
    EXPECT_TRUE(form.Hemisphere->isVisible());
    EXPECT_FALSE(form.Scale->isVisible());
    EXPECT_EQ(form.ColumnTexts[2]->text(), "   Y"); // leading blanks kept
    // NTM allows zones 5 to 30, so the spin box cuts the value 32 down to 30.
    form.CoordSystem->setCurrentText("NTM");
    EXPECT_EQ(form.Zone->minimum(), 5);
    EXPECT_EQ(form.Zone->maximum(), 30);
    EXPECT_EQ(form.Zone->value(), 30);
    EXPECT_FALSE(form.Hemisphere->isVisible());
    EXPECT_TRUE(form.ZoneLabel->isVisible());
    form.CoordSystem->setCurrentText("LOK");
    EXPECT_TRUE(form.Scale->isVisible());
    EXPECT_TRUE(form.ScaleLabel->isVisible());
    EXPECT_FALSE(form.Zone->isVisible());
    EXPECT_FALSE(form.ZoneLabel->isVisible());
    // Back in UTM the zone is the one the user had, not the one NTM narrowed it to.
    form.CoordSystem->setCurrentText("UTM");
    EXPECT_EQ(form.Zone->value(), 32);
    EXPECT_TRUE(form.ZoneLabel->isVisible());
    form.CoordSystem->setCurrentText("NTM");
    form.Zone->setValue(7); // the user's own choice counts from now on
    form.CoordSystem->setCurrentText("UTM");
    EXPECT_EQ(form.Zone->value(), 7);
}

TEST_F(SettingsDialogTest, OkRewritesOnlyTheChangedEntries) {
    const QString path = TovrParPath();
    // Taken before the dialog exists, so whatever the dialog writes shows up as a difference.
    const QStringList before = fileLines(path);
    TKvpParamForm form(suite(), nullptr, store.get());
    form.AngleUnit->setCurrentText("360 GRAD");
    form.PrintDecimals[2]->setValue(2);         // entry 7
    form.HeaderFirstPageOnly->setChecked(true); // entry 35 with "Udskriv hoved" off
    form.PrintHeader->setChecked(false);
    ASSERT_TRUE(form.OKClick());
    const QStringList after = fileLines(path);
    // Equal length is required before the loop, which uses the same index in both lists.
    ASSERT_EQ(after.size(), before.size());
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) changed << after[i];
    // A line is the entry number in two places, a blank and the value. "Udskriv hoved" is off, yet
    // "first page only" still gives entry 35 the value "S1".
    EXPECT_EQ(changed, QStringList({" 1 360 GRAD", " 7 2", "35 S1"}));
    EXPECT_EQ(suite().angleUnit, "360 GRAD");
    EXPECT_EQ(suite().listCoordDecimals, 2);
}

TEST_F(SettingsDialogTest, ProjFolderCountsAtOnceEvenOnCancel) {
    TKvpParamForm form(suite(), nullptr, store.get());
    form.ProjFolder->setText("/opt/proj");
    // The dialog is cancelled, yet entry 260 has the new folder, with a '/' added at its end. The
    // other fields wait for OK.
    form.reject();
    EXPECT_EQ(suite().tovrPar[260].value, "/opt/proj/");
}

TEST_F(SettingsDialogTest, MissingFolderCellsKeepTheirSettingAndDiscardedCellsAreReadOnly) {
    TKvpParamForm form(suite(), nullptr, store.get());
    // Rows count from 0 and kinds from 1, so row 4 is kind 5. Column 0 holds the name, column 1
    // the folder and column 2 the extension.
    QTableWidgetItem* plot = form.KindGrid->item(4, 1); // kind 5
    EXPECT_EQ(form.KindGrid->item(4, 0)->text(), "Plot filer");
    EXPECT_EQ(plot->text(), dir.path() + "/afmonteret/plot/");
    // Red marks a folder that does not exist on this machine.
    EXPECT_EQ(plot->foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(form.KindGrid->item(14, 1)->flags() & Qt::ItemIsEditable); // kind 15 folder
    EXPECT_FALSE(form.KindGrid->item(12, 2)->flags() & Qt::ItemIsEditable); // kind 13 extension
    EXPECT_TRUE(form.KindGrid->item(7, 2)->flags() & Qt::ItemIsEditable);   // kind 8 extension

    // Double-clicks: a folder cell takes the chosen folder with a '/', an extension cell the
    // typed text.
    script.answerFiles(platform::FileChoice{{project + "/kort"}, 1});
    form.GridCellDoubleClicked(13, 1); // kind 14
    EXPECT_EQ(script.shown().last().caption, "Billeder (kort)");
    EXPECT_EQ(script.shown().last().text, project + "/kort/"); // starts in the cell's folder
    script.answerText("pkt kor");
    form.GridCellDoubleClicked(7, 2);
    // This answer is queued to stay unused: if the read-only cell opened a dialog, it would be
    // taken and the pending count below would be 0.
    script.answerFiles(platform::FileChoice{{"/x"}, 1});
    form.GridCellDoubleClicked(14, 1); // read-only: nothing asked
    EXPECT_EQ(script.pending(), 1);
    ASSERT_TRUE(form.OKClick());
    // The missing folder is kept as it was, so pressing OK on a machine without it does not lose
    // the setting.
    EXPECT_EQ(suite().tovrPar[55].value, dir.path() + "/afmonteret/plot/");
    EXPECT_EQ(suite().tovrPar[227].value, project + "/kort/");
    EXPECT_EQ(suite().tovrPar[157].value, "pkt kor");
}

TEST_F(SettingsDialogTest, CodeTableFilesAreCheckedAndDefaultProjectStored) {
    TKvpParamForm form(suite(), nullptr, store.get());
    EXPECT_TRUE(form.EditCodeTableButtons[0]->isEnabled());
    EXPECT_EQ(form.CodeTableWarnings[0]->text(), "");
    EXPECT_FALSE(form.EditCodeTableButtons[1]->isEnabled());
    EXPECT_EQ(form.CodeTableWarnings[1]->text(), "Fil findes ikke!");
    EXPECT_EQ(form.CodeTables[0]->toolTip(), project + "/findes.kod");
    // Changing the text is enough to repeat the check for the file; no OK is needed.
    form.CodeTables[1]->setText("findes.kod");
    EXPECT_TRUE(form.EditCodeTableButtons[1]->isEnabled());

    // The chosen file is never created, and its full path is taken over all the same.
    script.answerFiles(platform::FileChoice{{project + "/dsfl.kod"}, 1});
    form.ChooseCodeTableClick(2);
    EXPECT_EQ(script.lastFileRequest()->caption, "Åbn DSFL kodefil");
    EXPECT_EQ(script.lastFileRequest()->filter, "Kodetabeller|*.kod|Alle filer|*.*");
    EXPECT_EQ(form.CodeTables[2]->text(), project + "/dsfl.kod");

    form.DefaultProject->setText(project);
    form.OKClick();
    EXPECT_EQ(GetDefaultProject(*store), project);
    // The name is stored as it was typed, without the project folder in front.
    EXPECT_EQ(suite().tovrPar[160].value, "findes.kod");
}

TEST_F(SettingsDialogTest, StopMavEndsOnlyTheEditorsProgram) {
    // Two copies of sleep give processes with chosen names. The second name begins with the first,
    // so a comparison by prefix would end the bystander too.
    const QString mav = dir.path() + "/Mavmain";
    const QString other = dir.path() + "/Mavmainx";
    ASSERT_TRUE(QFile::copy("/bin/sleep", mav));
    ASSERT_TRUE(QFile::copy("/bin/sleep", other));
    QProcess editor, bystander;
    editor.start(mav, {"30"});
    bystander.start(other, {"30"});
    ASSERT_TRUE(editor.waitForStarted());
    ASSERT_TRUE(bystander.waitForStarted());
    TKvpParamForm form(suite(), nullptr, store.get());
    form.StopMavClick();
    // Waiting here makes sure the process has ended before the second click, which must report
    // that none was found.
    EXPECT_TRUE(editor.waitForFinished(5000));
    EXPECT_EQ(bystander.state(), QProcess::Running);
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_EQ(script.shown().last().text, "MAV terminated successfully.");
    form.StopMavClick();
    EXPECT_EQ(script.shown().last().text, "Failed to terminate MAV or process not found.");
    bystander.kill();
    bystander.waitForFinished();

    // The number of screens depends on the machine, so only the fixed start of the text is
    // compared.
    form.MonitorsClick();
    EXPECT_TRUE(form.Monitors->toPlainText().startsWith("Antal skærme: "));
}

TEST_F(SettingsDialogTest, ThemeIsReadFromTheRegistryAndApplied) {
    // The store is still empty, so this is the fallback value.
    EXPECT_EQ(ReadWindowTheme(*store), "Windows");
    store->writeText("Software\\kvp", "WinTheme", "Luna");
    EXPECT_EQ(ReadWindowTheme(*store), "Luna");
    TKvpParamForm form(suite(), nullptr, store.get());
    form.Theme->setCurrentText("Windows11 Polar Dark");
    form.OKClick();
    EXPECT_EQ(ActiveWindowTheme(), "Windows11 Polar Dark");
    // The active theme belongs to the process and not to the form, so it is set back for the tests
    // that follow.
    ApplyWindowTheme("Windows");
    EXPECT_EQ(ActiveWindowTheme(), "Windows");
}

TEST_F(SettingsDialogTest, Screenshots) {
    TKvpParamForm form(suite(), nullptr, store.get());
    const QImage general(saveScreenshot(&form, "settings_dialog"));
    EXPECT_EQ(form.windowTitle(), "Kvp Indstillinger");
    EXPECT_EQ(form.Pages->tabText(form.Pages->currentIndex()), "Generelle");
    EXPECT_TRUE(form.ZoneLabel->isVisible());
    EXPECT_EQ(form.Zone->text(), "32");
    // Visibility alone would not reveal a label that is covered or left blank, so dark pixels are
    // counted inside its rectangle.
    EXPECT_GT(countPixels(general, rectIn(form.ZoneLabel, &form), isDark), 0); // "Zone" is drawn
    EXPECT_FALSE(form.ScaleLabel->isVisible());

    form.Pages->setCurrentIndex(4);
    saveScreenshot(&form, "settings_dialog_folders");
    EXPECT_TRUE(form.KindGrid->isVisible());
    EXPECT_EQ(form.KindGrid->item(0, 0)->text(), "Standard område");
    EXPECT_EQ(form.KindGrid->item(0, 1)->text(), project + "/");

    form.Pages->setCurrentIndex(5);
    const QImage codes(saveScreenshot(&form, "settings_dialog_codes"));
    // The missing code table's name is drawn red, the one that is there is not.
    EXPECT_GT(countPixels(codes, rectIn(form.CodeTables[1], &form), isRed), 0);
    EXPECT_EQ(countPixels(codes, rectIn(form.CodeTables[0], &form), isRed), 0);
    EXPECT_TRUE(form.CodeTableWarnings[1]->isVisible());
    EXPECT_EQ(form.CodeTableWarnings[1]->text(), "Fil findes ikke!");
}

// The demo project as shipped: OK without a change must leave its tovr.par byte for byte.
class DemoSettingsTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    QString project;
    std::unique_ptr<platform::Registry> store;
    platform::ScriptedPresenter script;
    std::unique_ptr<platform::ScopedPresenter> scope;

    void SetUp() override {
        project = dir.path() + "/demo";
        QDir().mkpath(project);
        const QDir demo(QStringLiteral(KVP_SOURCE_DIR "/demo"));
        // The dialog writes to its project folder, so it gets a copy and the shipped files stay
        // untouched for the comparison.
        for (const QString& name : demo.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(demo.filePath(name), project + "/" + name));
        resetSuite();
        suite().settingsFolder = project;
        int error = 0;
        ReadTovrPar(error);
        ASSERT_EQ(error, 0);
        store = std::make_unique<platform::Registry>(dir.path() + "/registry.ini");
        scope = std::make_unique<platform::ScopedPresenter>(script);
    }
    void TearDown() override {
        scope.reset();
        resetSuite();
    }
    bool sameBytes(const QString& a, const QString& b) {
        QProcess cmp;
        cmp.start("cmp", {a, b});
        // cmp exits with 0 only for equal files. False therefore means that they differ or that
        // the comparison could not be made.
        return cmp.waitForFinished() && cmp.exitStatus() == QProcess::NormalExit && cmp.exitCode() == 0;
    }
};

TEST_F(DemoSettingsTest, OkOnAnUntouchedProjectLeavesTovrParAsItWas) {
    // Index 141 is entry 142. The shipped line has two blanks before the value, a detail that is
    // lost if the value is trimmed and written anew.
    ASSERT_EQ(fileLines(project + "/tovr.par").value(141), "142  NEJ");
    TKvpParamForm form(suite(), nullptr, store.get());
    ASSERT_TRUE(form.OKClick());
    EXPECT_TRUE(sameBytes(project + "/tovr.par", QStringLiteral(KVP_SOURCE_DIR "/demo/tovr.par")));
    EXPECT_EQ(fileLines(project + "/tovr.par").value(141), "142  NEJ");
}

TEST_F(DemoSettingsTest, AChangedSettingRewritesTheFileWithEveryOtherValueKept) {
    TKvpParamForm form(suite(), nullptr, store.get());
    form.PrintDecimals[2]->setValue(1); // entry 7
    ASSERT_TRUE(form.OKClick());
    EXPECT_FALSE(sameBytes(project + "/tovr.par", QStringLiteral(KVP_SOURCE_DIR "/demo/tovr.par")));
    // Read back, only entry 7 differs from the shipped file's values.
    SuiteTables shipped;
    // The shipped file is read into tables of its own, which leaves the suite tables used by the
    // form alone.
    shipped.settingsFolder = QStringLiteral(KVP_SOURCE_DIR "/demo");
    int error = 0;
    ReadTovrPar(error, shipped);
    ASSERT_EQ(error, 0);
    SuiteTables written;
    written.settingsFolder = project;
    ReadTovrPar(error, written);
    ASSERT_EQ(error, 0);
    QList<int> differing;
    // Entries count from 1 up to and including tovrParCount. Values are compared instead of lines,
    // so a difference in layout does not count as a change.
    for (int k = 1; k <= tovrParCount; ++k)
        if (shipped.tovrPar[k].value != written.tovrPar[k].value) differing << k;
    EXPECT_EQ(differing, QList<int>({7}));
}
