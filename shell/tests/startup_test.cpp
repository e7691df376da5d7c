// Start-up of the shell: the project from the command line or the registry, the window it
// shows, and the last project remembered across runs.
#include "shelltest.h"

#include "common/data/settingsfiles.h"
#include "common/dialogs/records/core/symbollists.h"
#include "shell/core/projectopen.h"

#include <QLabel>
#include <QLineEdit>

using namespace kvp;
using namespace kvp::shell;
using Kind = platform::ScriptedPresenter::Kind;

using StartupTest = ShellTest;

TEST_F(StartupTest, DemoProjectFillsTheWindowAndEnablesTheProjectMenus) {
    const QString demo = DemoProject();
    auto w = Window({demo + QStringLiteral("/")}); // one trailing separator is dropped
    EXPECT_TRUE(presenter.shown().isEmpty()) << Joined(Errors());
    EXPECT_EQ(w->windowTitle(), "Kvp Version 6.6.0 - DEMO");
    EXPECT_EQ(suite().settingsFolder, demo);
    EXPECT_TRUE(shellState().projectOpen);
    // isVisibleTo tells whether the panel would show if its window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(w->StartPanel->isVisibleTo(w.get()));
    EXPECT_EQ(w->EditOpgave->text(), "DEMO");
    EXPECT_EQ(w->Edit[0]->text(), "Kvp demoprojekt, UTM zone 32 ved Aarhus");
    EXPECT_EQ(w->StatusPanel[0]->text(), "DEMO");
    EXPECT_EQ(w->StatusPanel[1]->text(), demo);
    // Opening the shell sets this environment variable to the ini file in the install folder.
    // qgetenv returns raw bytes, hence the encoded file name on the other side.
    EXPECT_EQ(qgetenv("INTINIT"), QFile::encodeName(install + "/kvpwin.ini"));
    for (const char* name : {"FileSaveAs", "Initialise", "LoadAdmin", "FilePrint", "Settings",
                             "SpecialMenuEditor", "EditCut", "ToolSave", "ToolSettings"})
        EXPECT_TRUE(w->action(name)->isEnabled()) << name;
    // Nothing was written into the project by opening it.
    EXPECT_EQ(QDir(demo).entryList(QDir::Files).size(), 2);
}

TEST_F(StartupTest, MissingFolderArgumentShowsTheMessageAndOpensNoProject) {
    // Remembered folders that would open are not tried.
    const QString demo = DemoProject();
    // Both folders hold a complete project, so opening either by mistake would set projectOpen and
    // fail the test.
    platform::Registry::user().writeText("Software\\Kvp", "Defproj", demo);
    platform::Registry::user().writeText("Software\\Kvp", "Lastproj", demo);
    // The spaces around the argument are trimmed before the folder is looked up, as the message
    // below shows the bare path.
    auto w = Window({QStringLiteral("  /no/such/folder ")});
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().first(), "Mappen: /no/such/folder findes ikke.\nVælg Åbn Projekt fra Fil-menuen.");
    EXPECT_FALSE(shellState().projectOpen);
    EXPECT_TRUE(suite().settingsFolder.isEmpty());
    EXPECT_EQ(w->windowTitle(), "Kvp Version 6.6.0");
    EXPECT_EQ(w->StatusPanel[1]->text(), "Vælg Åbn projekt fra Fil menuen");
    EXPECT_TRUE(w->StartPanel->isVisibleTo(w.get()));
    for (const char* name : {"FileOpen", "Exit", "ToClassic", "About", "ToolOpen"})
        EXPECT_TRUE(w->action(name)->isEnabled()) << name;
    // These entries need an open project. The list above holds those that must work without one,
    // among them the entry for opening a project.
    for (const char* name : {"FileSaveAs", "Initialise", "LoadAdmin", "SaveAdmin", "FilePrint", "Settings",
                             "SpecialMenuEditor", "EditCopy", "ToolSave", "ToolPrint", "ToolSettings"})
        EXPECT_FALSE(w->action(name)->isEnabled()) << name;
}

TEST_F(StartupTest, FolderWithoutAdminFileReportsMissingParameterFiles) {
    const QString folder = DemoProject();
    // tovr.par is left in place, so one of the two parameter files alone is not enough to open the
    // folder.
    QFile::remove(folder + "/tovr.adm");
    auto w = Window({folder});
    ASSERT_EQ(Errors().size(), 1);
    // The presenter receives the text with its "#" separators still in it, not as line breaks.
    EXPECT_EQ(Errors().first(),
              "Parameterfiler findes ikke i mappen:#" + folder + "#Vælg Åbn Projekt fra Fil-menuen.");
    EXPECT_FALSE(shellState().projectOpen);
    EXPECT_FALSE(w->action("FileSaveAs")->isEnabled());
    EXPECT_TRUE(w->action("FileOpen")->isEnabled());
    // The failed folder is not remembered as the last project.
    w->close();
    // Set-up deletes the registry key, so a value found here could only come from this run. The
    // window is closed first so that anything stored on closing is covered too.
    EXPECT_FALSE(platform::Registry::user().valueExists("Software\\Kvp", "Lastproj"));
}

TEST_F(StartupTest, DefaultProjectWithoutAdminFileIsReportedAndTheLastProjectNotTried) {
    const QString broken = DemoProject("broken");
    // Both spellings are removed so that neither can be found. Only the lower-case file was
    // copied, so the result of a remove that finds nothing is not checked.
    QFile::remove(broken + "/TOVR.ADM");
    QFile::remove(broken + "/tovr.adm");
    const QString demo = DemoProject();
    platform::Registry::user().writeText("Software\\Kvp", "Defproj", broken);
    platform::Registry::user().writeText("Software\\Kvp", "Lastproj", demo);
    // Without an argument the folder comes from the registry. Defproj goes before Lastproj, and
    // its failure ends the search even though Lastproj names a good project.
    auto w = Window({});
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().contains(broken));
    EXPECT_FALSE(shellState().projectOpen);
}

TEST_F(StartupTest, LastProjectIsRememberedAcrossRuns) {
    const QString demo = DemoProject();
    {
        // The inner block destroys the first window before the state is reset, so the two runs do
        // not overlap.
        auto first = Window({demo});
        ASSERT_TRUE(shellState().projectOpen);
        first->close();
    }
    EXPECT_EQ(platform::Registry::user().readText("Software\\Kvp", "Lastproj"), demo);
    // These resets stand in for a new process. The registry is left alone, so it is what carries
    // the folder to the second window, which gets no argument.
    resetSuite();
    resetShellState();
    auto second = Window({});
    EXPECT_TRUE(shellState().projectOpen);
    EXPECT_EQ(suite().settingsFolder, demo);
    EXPECT_EQ(second->windowTitle(), "Kvp Version 6.6.0 - DEMO");
}

TEST_F(StartupTest, UppercaseParameterFileNamesAreFound) {
    const QString folder = DemoProject();
    QFile::rename(folder + "/tovr.par", folder + "/TOVR.PAR");
    // Mixed case as well as upper case: the lookup must ignore case altogether, not just try two
    // spellings.
    QFile::rename(folder + "/tovr.adm", folder + "/Tovr.Adm");
    auto w = Window({folder});
    EXPECT_TRUE(presenter.shown().isEmpty()) << Joined(Errors());
    EXPECT_EQ(w->EditOpgave->text(), "DEMO");
}

TEST_F(StartupTest, ProjectWithoutDataFolderGetsItsOwnFolderWrittenOnce) {
    const QString folder = DemoProject();
    // Setting 51 is taken out by dropping its line. Each line starts with the setting's number,
    // right-aligned to two places, as in "51 " here and " 2 UTM" below.
    platform::ReadLinesResult par = platform::readTextFile(folder + "/tovr.par");
    ASSERT_TRUE(par.ok());
    QStringList lines;
    for (const QString& l : par.lines)
        if (!l.startsWith("51 ")) lines << l;
    ASSERT_EQ(platform::writeTextFile(folder + "/tovr.par", lines), platform::FileError::None);
    auto w = Window({folder});
    // The missing value is filled with the project's folder and a trailing slash, first in the
    // suite's table and then, as the next check shows, in the file itself.
    EXPECT_EQ(suite().tovrPar[51].value, folder + "/");
    EXPECT_TRUE(ReadAll(folder + "/tovr.par").contains("51 " + folder + "/\r\n"));
    // Other settings keep their values through the rewrite.
    EXPECT_TRUE(ReadAll(folder + "/tovr.par").contains(" 2 UTM\r\n"));
}

TEST_F(StartupTest, SpecialMenuShowsEntriesWithAProgram) {
    const QString folder = DemoProject();
    // The braces leave the other entries empty. The three set below are a full one with spare
    // spaces, one without a program and one without a caption.
    MenuTable menu{};
    menu[1] = {QStringLiteral("  Notesblok "), QStringLiteral(" editor.sh ")};
    menu[2] = {QStringLiteral("Uden program"), QString()};
    menu[3] = {QString(), QStringLiteral("/bin/true")};
    ASSERT_EQ(platform::writeTextFile(folder + "/tovr3.par", FormatTovr3Lines(menu)),
              platform::FileError::None);
    auto w = Window({folder});
    const QList<QAction*> items = w->specialActions();
    // The program decides: entry 2 has none and is left out, while entry 3 is kept with an empty
    // caption. Entries 1 and 3 thus become items 0 and 1, the first with its spaces trimmed.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "Notesblok");
    EXPECT_EQ(items[0]->statusTip(), "editor.sh");
    EXPECT_EQ(items[1]->text(), "");
    EXPECT_EQ(items[1]->statusTip(), "/bin/true");
    EXPECT_EQ(w->SpecialMenu->actions().size(), 2);
}

TEST_F(StartupTest, DebugLogIsWrittenOnlyWhenItsFileExists) {
    const QString demo = DemoProject();
    // The name must match the one the shell looks for in debugLogFolder, which Options sets to the
    // test's root.
    const QString log = root.path() + "/kvp_debug.txt";
    {
        auto w = Window({demo});
        EXPECT_FALSE(shellState().debugLog);
        w->close();
    }
    EXPECT_FALSE(QFile::exists(log));
    // The mere presence of the file switches the log on. Its old content is replaced, not added
    // to, as the last checks show.
    ASSERT_TRUE(WriteText(log, "old text\n"));
    // The flag must come from the second start and not be left over from the first.
    resetShellState();
    {
        auto w = Window({demo});
        EXPECT_TRUE(shellState().debugLog);
        w->close();
    }
    const QString text = ReadAll(log);
    EXPECT_FALSE(text.contains("old text"));
    EXPECT_TRUE(text.contains("OpenProjectParameters " + demo));
}

TEST_F(StartupTest, FailedOpenKeepsThePreviousProject) {
    const QString demo = DemoProject();
    const QString other = DemoProject("other");
    // Without tovr.par the open below must fail.
    QFile::remove(other + "/tovr.par");
    auto w = Window({demo});
    ASSERT_TRUE(shellState().projectOpen);
    // Despite the variable's name, this is the number of coordinate decimals, kept to show that
    // the failed open leaves the loaded settings alone.
    const int angle = suite().coordDecimals;
    // Called directly on the state and suite the window has filled, since a second window would be
    // a new start and not a change of project.
    EXPECT_FALSE(OpenProjectFolder(other, shellState(), suite()));
    EXPECT_EQ(suite().settingsFolder, demo);
    EXPECT_EQ(suite().currentJob, "DEMO");
    EXPECT_EQ(suite().coordDecimals, angle);
    EXPECT_TRUE(shellState().projectOpen);
}

TEST_F(StartupTest, TheOpenedProjectsSymbolListsAreWhatTheCodeRowEditorShows) {
    const QString demo = DemoProject();
    // The symbol is made in one plain colour so that it can still be recognised by a single pixel
    // after scaling.
    QImage symbol(8, 8, QImage::Format_RGB32);
    symbol.fill(Qt::red);
    ASSERT_TRUE(symbol.save(demo + "/hus.png"));
    ASSERT_TRUE(WriteText(demo + "/mavpng.lis", "hus.png\r\n"));
    // The lists are global and not reset by the fixture, so symbols left by an earlier test could
    // otherwise make this one pass.
    codeEditorSymbols() = {};
    auto w = Window({demo});
    ASSERT_TRUE(shellState().projectOpen);
    ASSERT_EQ(codeEditorSymbols().bitmaps.images.size(), 1);
    // Pixel 32,32 lies outside the 8 by 8 source, so the check also needs the loaded image to have
    // been enlarged.
    EXPECT_EQ(codeEditorSymbols().bitmaps.images[0].pixelColor(32, 32), QColor(Qt::red));
}
