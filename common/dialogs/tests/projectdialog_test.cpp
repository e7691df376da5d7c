/*
 * Runs the project folder dialog and its helper functions on real parameter files in a temporary
 * folder, with a registry kept in a file and scripted answers to the messages. The folders carry
 * different coordinate systems, so the code found afterwards tells whose parameters were read or
 * copied. Browsing changes just the dialog's own preview, while OK commits the folder to the
 * global suite() and to the recent folders. Initialise copies parameter files into a folder and
 * checks it again. Because suite() is shared by all tests, the fixture resets it before and after
 * each one and starts with project A open.
 */
#include "common/dialogs/projectdialog.h"

#include "common/data/projectfolder.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/regcombobox.h"
#include "dialogtest.h"
#include "platform/messages.h"

#include <QFile>
#include <QLineEdit>

using namespace kvp;
using platform::Button;
using platform::ScriptedPresenter;

namespace {

// Writes the five parameter files of a project into folder, with coordinate system crs.
void makeProject(const QString& folder, const QString& crs) {
    // An ASSERT here leaves this helper but not the calling test, which goes on with an incomplete
    // folder.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The files are written from separate tables, so preparing a folder does not touch the project
    // open in suite().
    auto s = std::make_unique<SuiteTables>();
    s->settingsFolder = folder;
    FillTovrParDefaults(s->tovrPar);
    // Row 2 holds the coordinate system. It is set after the defaults and before saving, so
    // "DKTM1" ends up in tovr.par as the line " 2 DKTM1", which later tests search for.
    s->tovrPar[2].value = crs;
    ApplyTovrSettings(*s);
    ASSERT_TRUE(SaveTovrPar(*s));
    ASSERT_TRUE(SaveTovrAdm(*s));
    ASSERT_TRUE(SaveMavPar(*s));
    ASSERT_TRUE(SaveTovr2Par(*s));
    ASSERT_TRUE(SaveTovr3Par(*s));
}

// A file that cannot be opened gives an empty string, so a contains() check on it fails. Without
// the Text flag the "\r\n" line ends stay as they are in the file.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

class ProjectDialogTest : public testing::Test {
  protected:
    // Members are destroyed in reverse order, so the folder, declared first, is removed after the
    // registry that keeps its file there.
    QTemporaryDir dir;
    QString program, projectA, projectB, empty;
    std::unique_ptr<platform::Registry> store;
    ScriptedPresenter script;
    // Held by pointer so that the scripted answers can start at the end of SetUp and stop at the
    // start of TearDown; script is declared before it and so outlives it.
    std::unique_ptr<platform::ScopedPresenter> scope;

    void SetUp() override {
        program = dir.path() + "/program";
        projectA = dir.path() + "/projekt A";
        projectB = dir.path() + "/projekt B";
        empty = dir.path() + "/tom";
        // The program folder is a complete parameter folder too, because it serves as the source
        // when a new folder is initialised.
        makeProject(program, "DKTM1");
        makeProject(projectA, "UTM");
        makeProject(projectB, "DKTM2");
        QDir().mkpath(empty);
        store = std::make_unique<platform::Registry>(dir.path() + "/registry.ini");
        // The reset comes first so that nothing from an earlier test remains. Then A becomes the
        // open project, and the tests take A with "UTM" as the sign that nothing was switched.
        resetSuite();
        suite().programFolder = program + "/";
        ASSERT_TRUE(CommitProjectFolder(projectA));
        ASSERT_EQ(suite().coordSystem, "UTM");
        // Installed last, so script.shown() holds just the messages of the test itself and can be
        // counted from zero.
        scope = std::make_unique<platform::ScopedPresenter>(script);
    }
    void TearDown() override {
        scope.reset();
        resetSuite();
    }
};

// OK and Initialise are decided separately. The empty folder is accepted in New mode but not in
// Open mode, and the program's own folder can be opened but not initialised.
TEST_F(ProjectDialogTest, FolderCheckStatesAndButtons) {
    const QString readOnly = dir.path() + "/skrivebeskyttet";
    makeProject(readOnly, "UTM");
    // Write permission is taken from just one of the five files, which is enough to block OK.
    QFile::setPermissions(readOnly + "/tovr.par", QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const struct {
        QString folder;
        ProjectDialogMode mode;
        const char* text;
        bool ok, initialise;
    } cases[] = {
        {projectA, ProjectDialogMode::Open, "Kvp Projektmappe", true, true},
        {readOnly, ProjectDialogMode::Open, "Kvp Parameterfiler kan ikke være readonly!", false, true},
        {empty, ProjectDialogMode::New, "Kvp Parameterfiler findes ikke i mappe!", true, true},
        {empty, ProjectDialogMode::Open, "Kvp Parameterfiler findes ikke i mappe!", false, true},
        {program, ProjectDialogMode::Open, "Kvp Projektmappe", true, false},
    };
    for (const auto& c : cases) {
        const ProjectFolderState st = CheckProjectFolder(c.folder, c.mode, program + "/");
        EXPECT_EQ(st.stateText, c.text) << c.folder.toStdString();
        EXPECT_EQ(st.okEnabled, c.ok) << c.folder.toStdString();
        EXPECT_EQ(st.initialiseEnabled, c.initialise) << c.folder.toStdString();
    }
    // The dialog shows the same.
    Topenproj dialog(nullptr, store.get());
    dialog.setFolder(readOnly);
    EXPECT_EQ(dialog.StateLabel->text(), "Kvp Parameterfiler kan ikke være readonly!");
    EXPECT_FALSE(dialog.OKButton->isEnabled());
    dialog.setFolder(program);
    EXPECT_FALSE(dialog.InitialiseButton->isEnabled());
}

TEST_F(ProjectDialogTest, BrowsingLeavesTheProjectAndOnlyOkSwitchesIt) {
    {
        // The inner block destroys the dialog before suite() is checked again, so neither reject()
        // nor the destructor may switch the project.
        Topenproj dialog(nullptr, store.get());
        dialog.setFolder(projectB);
        // The preview already has B's coordinate system while suite() still has A's; the two must
        // not share their tables.
        EXPECT_EQ(dialog.preview().coordSystem, "DKTM2");
        EXPECT_EQ(suite().settingsFolder, projectA);
        EXPECT_EQ(suite().coordSystem, "UTM");
        dialog.reject();
    }
    EXPECT_EQ(suite().settingsFolder, projectA);
    EXPECT_EQ(suite().coordSystem, "UTM");
    {
        Topenproj dialog(nullptr, store.get());
        dialog.setFolder(projectB);
        dialog.accept();
    }
    EXPECT_EQ(suite().settingsFolder, projectB);
    EXPECT_EQ(suite().coordSystem, "DKTM2");
    // OK put the folder first in the recent folders.
    EXPECT_EQ(ReadHistory(*store, KvpRegistryKey() + "\\openprj").value(0), projectB);
}

TEST_F(ProjectDialogTest, InitialiseWithoutStartUpListCopiesFromTheProgramFolder) {
    const QString target = dir.path() + "/ny opgave";
    QDir().mkpath(target);
    // Answers are used in the order the messages appear, so the order here must match that of the
    // two messages checked below.
    script.answer(Button::Ok).answer(Button::Yes); // the reader's message, then the question
    // With no chooser given and no kvpinit.par in the program folder, the source falls back to the
    // program folder itself, after a question.
    const auto r = InitialiseProjectFolder(target, program + "/", nullptr);
    EXPECT_EQ(r, InitialiseResult::Copied);
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.shown()[0].text.contains("kan ikke åbnes")); // kvpinit.par
    EXPECT_EQ(script.shown()[1].text, "Kopiér parametre fra: " + program + "?");
    for (const char* f : {"tovr.par", "tovr.adm", "mav.par", "tovr2.par", "tovr3.par"})
        EXPECT_TRUE(QFileInfo::exists(target + "/" + f)) << f;
    // "DKTM1" is the program folder's code, so the values were copied from there and not from the
    // open project A.
    EXPECT_TRUE(readAll(target + "/tovr.par").contains(" 2 DKTM1\r\n"));
    // Row 51 names the new folder and not the source: the copied file is adapted to the place it
    // now lies in.
    EXPECT_TRUE(readAll(target + "/tovr.par").contains("51 " + target + "/\r\n"));
    // The running program's project is untouched.
    EXPECT_EQ(suite().settingsFolder, projectA);
    EXPECT_EQ(suite().coordSystem, "UTM");
}

TEST_F(ProjectDialogTest, InitialiseRefusalsLeaveEverythingAsItWas) {
    QFile list(program + "/kvpinit.par");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // A heading line comes first, then one row for each task type with short name, text and source
    // path. B's path is quoted because it contains a space.
    list.write(("Opgavetyper\r\nMATR Matrikulaer \"" + projectB + "\"\r\nMANGLER Mangler /ingen/mappe\r\n")
                   .toUtf8());
    // Closing writes out the buffered text before InitialiseProjectFolder reads the list.
    list.close();
    const QString target = dir.path() + "/ny opgave";
    QDir().mkpath(target);

    // The program folder as target is refused outright, without a question, so no answer is
    // queued.
    EXPECT_EQ(InitialiseProjectFolder(program, program + "/", nullptr), InitialiseResult::ProgramFolder);
    EXPECT_EQ(script.shown().last().text, "Kvp Program-mappen kan ikke initialiseres");

    QStringList offered;
    // Builds a source chooser that picks a fixed row. Rows count from 1, and 0 stands for Cancel.
    // The inner function copies row because the parameter is gone by the time it is called,
    // whereas offered is shared so that the test can read it.
    const auto chooseRow = [&](int row) {
        return [&, row](const SuiteTables& init, const QString&) -> std::optional<QString> {
            // Cleared on each call, so offered holds the rows of the latest call and does not
            // grow.
            offered.clear();
            for (int i = 1; i <= init.initCount; ++i)
                offered << init.initLines[i].kort;
            if (row == 0) return std::nullopt;
            return init.initLines[row].sti;
        };
    };
    EXPECT_EQ(InitialiseProjectFolder(target, program, chooseRow(0)), InitialiseResult::Cancelled);
    EXPECT_EQ(offered, QStringList({"MATR", "MANGLER"}));
    EXPECT_EQ(InitialiseProjectFolder(target, program, chooseRow(2)), InitialiseResult::MissingSource);
    // The list has "/ingen/mappe" unquoted, and it comes back in upper case.
    EXPECT_EQ(script.shown().last().text, "Mappen \r\n/INGEN/MAPPE\r\n findes ikke.");
    script.answer(Button::No);
    EXPECT_EQ(InitialiseProjectFolder(target, program, chooseRow(1)), InitialiseResult::Declined);
    // After Cancel, a missing source and a No, the target must still be without parameter files.
    EXPECT_FALSE(QFileInfo::exists(target + "/tovr.par"));
    EXPECT_EQ(suite().settingsFolder, projectA);

    // Through the dialog: the folder check runs again after copying, and Cancel keeps A.
    script.answer(Button::Yes);
    Topenproj dialog(nullptr, store.get());
    dialog.setInitSourceChooser(chooseRow(1));
    dialog.setFolder(target);
    // The target has no parameter files yet, so it cannot be opened.
    EXPECT_FALSE(dialog.OKButton->isEnabled());
    dialog.InitialiseClick();
    // OK becomes available without another setFolder(), which shows that InitialiseClick checks
    // the folder again by itself.
    EXPECT_TRUE(dialog.OKButton->isEnabled());
    EXPECT_TRUE(readAll(target + "/tovr.par").contains(" 2 DKTM2\r\n"));
    dialog.reject();
    EXPECT_EQ(suite().settingsFolder, projectA);
    EXPECT_EQ(suite().coordSystem, "UTM");
}

TEST_F(ProjectDialogTest, CatalogueRowNewFolderAndRecentCatalogues) {
    WriteRecentFiles(*store, "Software\\kvp\\mav", {projectA + "/a.pkt", projectA + "/b.pkt"});
    Topenproj dialog(nullptr, store.get());
    ASSERT_EQ(dialog.CatalogueBox->count(), 2);
    EXPECT_EQ(dialog.CatalogueBox->itemText(1), projectA + "/b.pkt");

    dialog.setFolder(projectA);
    // An empty answer stands for a cancelled file choice, after which catalogue() reads "-".
    script.answerFiles(std::nullopt);
    dialog.ChooseCatalogueClick();
    EXPECT_EQ(dialog.catalogue(), "-");
    EXPECT_EQ(script.shown().last().caption, "Åbn punktkatalog");
    script.answerFiles(platform::FileChoice{{projectA + "/c.pkt"}, 1});
    dialog.ChooseCatalogueClick();
    EXPECT_EQ(dialog.catalogue(), projectA + "/c.pkt");

    dialog.CatalogueBox->setEditText("  ");
    // Spaces alone count as no catalogue, so Edit must do nothing; the unchanged message count
    // shows it.
    const auto shownBefore = script.shown().size();
    dialog.EditCatalogueClick();
    EXPECT_EQ(script.shown().size(), shownBefore);

    // The name is taken relative to the folder shown, and the dialog then moves into the new
    // folder, which has no parameter files yet.
    script.answerText("Etape 2");
    dialog.NewFolderClick();
    EXPECT_EQ(dialog.folder(), projectA + "/Etape 2");
    EXPECT_EQ(dialog.StateLabel->text(), "Kvp Parameterfiler findes ikke i mappe!");
    script.answerText("Etape 2");
    // Back to A first: from inside "Etape 2" the same name would make a new subfolder instead of
    // meeting the existing one.
    dialog.setFolder(projectA);
    dialog.NewFolderClick();
    EXPECT_EQ(script.shown().last().text, "Kan ikke oprette mappe" + projectA + "/Etape 2");
}

TEST_F(ProjectDialogTest, Screenshot) {
    WriteRecentFiles(*store, "Software\\kvp\\mav", {projectA + "/skel.pkt"});
    Topenproj dialog(nullptr, store.get());
    dialog.setWindowTitle("Kvp - Åbn Projektmappe");
    dialog.setFolder(projectA);
    dialog.CatalogueBox->setCurrentIndex(0);
    const QImage shot(saveScreenshot(&dialog, "project_folder_dialog"));
    EXPECT_EQ(dialog.windowTitle(), "Kvp - Åbn Projektmappe");
    EXPECT_EQ(dialog.StateLabel->text(), "Kvp Projektmappe");
    // Dark pixels within the label's rectangle show that the text was really drawn and not just
    // stored in the label.
    EXPECT_GT(countPixels(shot, rectIn(dialog.StateLabel, &dialog), isDark), 0);
    EXPECT_EQ(dialog.RecentFolders->currentText(), projectA);
    EXPECT_EQ(dialog.CatalogueBox->currentText(), projectA + "/skel.pkt");
    EXPECT_TRUE(dialog.CatalogueLabel->isVisible());
    EXPECT_TRUE(dialog.OKButton->isEnabled());
    TSplashScreen splash;
    const QImage picture(saveScreenshot(&splash, "splash"));
    // White inside a blue frame.
    EXPECT_EQ(picture.pixelColor(1, picture.height() / 2), QColor(0x1f, 0x4f, 0xa0));
    // Together the two pixels bound the frame's width: it covers column 1 and has ended by column
    // 6.
    EXPECT_EQ(picture.pixelColor(6, 6), QColor(Qt::white));
    EXPECT_EQ(splash.TitleLabel->text(), "Grafisk Editor");
    EXPECT_EQ(splash.VersionLabel->text(), "Kvp Version 6.6.0 (2026.06.01)");
    EXPECT_FALSE(splash.DateLabel->isVisible());
}

TEST_F(ProjectDialogTest, AFolderTypedIntoTheRecentBoxMovesTheListAndEnterOpensIt) {
    Topenproj dialog(nullptr, store.get());
    dialog.setWindowTitle("Kvp - Åbn Projektmappe");
    dialog.setFolder(projectA);
    // The dialog must be on screen for the later check that Enter closes it to mean something.
    dialog.show();
    QLineEdit* box = dialog.RecentFolders->lineEdit();
    // With everything selected, the first key replaces A's path instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, projectB + "x");
    EXPECT_EQ(box->text(), projectB + "x"); // what the user typed stays
    // The extra "x" names a folder that does not exist. The dialog reports this and blocks OK, but
    // must not put the old path back while the user is still typing.
    EXPECT_EQ(dialog.StateLabel->text(), "Kvp Projektmappe findes ikke!");
    EXPECT_FALSE(dialog.OKButton->isEnabled());
    // Removing the "x" completes B's path, and the dialog follows at once without Enter.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(dialog.folder(), projectB);
    EXPECT_EQ(dialog.StateLabel->text(), "Kvp Projektmappe");
    EXPECT_TRUE(dialog.OKButton->isEnabled());
    EXPECT_EQ(dialog.preview().coordSystem, "DKTM2");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(suite().settingsFolder, projectB);
    EXPECT_EQ(ReadHistory(*store, KvpRegistryKey() + "\\openprj").value(0), projectB);
}

TEST_F(ProjectDialogTest, OkTakesTheFolderTheRecentBoxNames) {
    Topenproj dialog(nullptr, store.get());
    dialog.setFolder(projectA);
    // setEditText() sends no textEdited signal as real typing does, yet OK must still open the
    // folder in the box and not A.
    dialog.RecentFolders->setEditText(projectB);
    dialog.OKButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(suite().settingsFolder, projectB);
}

TEST_F(ProjectDialogTest, TheShippedStartUpListOffersTheProgramsOwnParameterFiles) {
    // KVP_SOURCE_DIR has to be a string literal, since the compiler joins it with the path that
    // follows.
    ASSERT_TRUE(QFile::copy(KVP_SOURCE_DIR "/shell/install/kvpinit.par", program + "/kvpinit.par"));
    const QString target = dir.path() + "/ny opgave";
    QDir().mkpath(target);
    Topenproj dialog(nullptr, store.get());
    dialog.setFolder(target);
    QStringList rows;
    QString source;
    // No source chooser is set here, so InitialiseClick opens the real selection window. The
    // callback must be in place before the click, which returns only after that window has closed.
    whenModal([&](QWidget* w) {
        auto* init = qobject_cast<TkvpInitParF*>(w);
        ASSERT_TRUE(init);
        EXPECT_EQ(init->windowTitle(), "Initialisér Kvp-mappe");
        EXPECT_EQ(init->TargetField->text(), target);
        for (int i = 0; i < init->TaskTypeList->count(); ++i)
            rows << init->TaskTypeList->itemText(i);
        source = init->SourceField->text();
        init->OKButton->click();
    });
    script.answer(Button::Yes);
    dialog.InitialiseClick();
    EXPECT_EQ(rows, QStringList({"STANDARD"}));
    // The list's source "." stands for the program folder: the question below shows it resolved to
    // the full path with a closing slash.
    EXPECT_EQ(source, ".");
    // No reader's complaint first: the only message is the question, naming the program folder.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Kopiér parametre fra: " + program + "?");
    EXPECT_TRUE(readAll(target + "/tovr.par").contains(" 2 DKTM1\r\n"));
    EXPECT_EQ(dialog.StateLabel->text(), "Kvp Projektmappe");
}

// The programs' start-ups ask through one chooser: its caption and rows as the program asks,
// the folder chosen on OK and nothing on Cancel.
TEST_F(ProjectDialogTest, TheStartUpChooserShowsTheRowsAskedForAndGivesTheChosenFolder) {
    struct Case {
        bool initialise, catalogueRow, ok;
    };
    // The two flags differ in the last case, so swapping them would be noticed. That case also
    // ends in Cancel and must give no folder.
    for (const Case c : {Case{true, true, true}, Case{false, false, true}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.initialise << c.catalogueRow << c.ok);
        // The checks inside the callback count for nothing if it never runs, so the flag is tested
        // afterwards.
        bool seen = false;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<Topenproj*>(w);
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kvp - Åbn Projektmappe"));
            EXPECT_EQ(dialog->folder(), projectA);
            EXPECT_EQ(dialog->InitialiseButton->isVisible(), c.initialise);
            EXPECT_EQ(dialog->CatalogueBox->isVisible(), c.catalogueRow);
            if (c.ok) {
                // The folder is changed before OK, so the result must be the dialog's final folder
                // and not the one it was opened with.
                dialog->setFolder(projectB);
                dialog->OKButton->click();
            } else {
                dialog->reject();
            }
        });
        const std::optional<QString> chosen =
            ChooseProjectFolderToOpen(QStringLiteral("Kvp - Åbn Projektmappe"), projectA, c.initialise, c.catalogueRow);
        EXPECT_TRUE(seen);
        EXPECT_EQ(chosen, c.ok ? std::optional<QString>(projectB) : std::nullopt);
    }
}
