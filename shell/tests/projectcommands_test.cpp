// The project commands of the File menu: open, the recent list, save as, initialise, and
// the desktop shortcut.
#include "shelltest.h"

#include "common/dialogs/recentfiles.h"
#include "common/dialogs/shortcut.h"
#include "shell/core/projectfiles.h"

#include <QLineEdit>

using namespace kvp;
using namespace kvp::shell;

class ProjectCommandsTest : public ShellTest {
  protected:
    // The folder dialog answers with the next folder of the list (nullopt: Cancel).
    QList<std::optional<QString>> chosen;
    // The titles in the order the dialog was asked for, which also shows whether a command asked
    // at all.
    QStringList captions;
    void Answer(kvp::shell::TKVPmain& w) {
        // Takes the place of the real folder dialog, which would wait for a user. Once the list is
        // used up the answer is the same as Cancel, so a test gets a cancelled dialog by adding
        // nothing to chosen.
        w.setProjectFolderChooser([this](const QString& caption, const QString&, ProjectDialogMode, bool) {
            captions << caption;
            return chosen.isEmpty() ? std::nullopt : chosen.takeFirst();
        });
    }
    QStringList RecentFolders(const kvp::shell::TKVPmain& w) const { return w.RecentFileList1->files(); }
};

TEST_F(ProjectCommandsTest, OpeningNineProjectsKeepsTheEightNewestInTheRecentList) {
    auto w = Window({});
    Answer(*w);
    QStringList folders;
    for (int i = 1; i <= 9; ++i) {
        folders << DemoProject(QStringLiteral("p%1").arg(i));
        // The dialog's folder comes with a slash at the end, but the suite must keep it without
        // one, as the check below compares with the plain path.
        chosen << folders.last() + "/";
        w->action("FileOpen")->trigger();
        ASSERT_EQ(suite().settingsFolder, folders.last());
    }
    EXPECT_EQ(captions.first(), "Kvp - Åbn Projektmappe");
    QStringList expected;
    // Newest first: folders[8] down to folders[1]. The first project, folders[0], has dropped out.
    for (int i = 9; i >= 2; --i)
        expected << folders[i - 1];
    EXPECT_EQ(RecentFolders(*w), expected);
    // The stored entries are numbered from 1, with the newest as File1, in step with the "&1" in
    // the menu.
    EXPECT_EQ(platform::Registry::user().readInteger("Software\\Kvp\\RecentFiles", "Num"), 8);
    EXPECT_EQ(platform::Registry::user().readText("Software\\Kvp\\RecentFiles", "File1"), folders[8]);
    EXPECT_EQ(w->RecentFileList1->entries().first()->text(), "&1 " + folders[8]);

    // A folder already listed, in another letter case, moves to the front.
    const QString upper = root.path() + "/P3";
    // The folder itself is renamed, so that the new spelling can also be opened where the file
    // system tells capitals from small letters.
    QDir().rename(folders[2], upper);
    chosen << upper;
    w->action("FileOpen")->trigger();
    EXPECT_EQ(RecentFolders(*w).first(), upper);
    // Still eight: the new spelling took the old one's place and did not push out another project.
    EXPECT_EQ(RecentFolders(*w).size(), 8);
    EXPECT_EQ(RecentFolders(*w).count(folders[2]), 0);

    // The list is read back by the next run.
    w.reset();
    // With the window gone and the suite cleared, the next window can only get its list from what
    // the first one stored.
    resetSuite();
    auto next = Window({});
    EXPECT_EQ(RecentFolders(*next).first(), upper);
}

TEST_F(ProjectCommandsTest, RecentEntryOpensItsProjectWithoutReordering) {
    const QString a = DemoProject("a"), b = DemoProject("b");
    auto w = Window({a});
    w->RecentFileList1->AddFile(a);
    w->RecentFileList1->AddFile(b);
    // AddFile puts the newest in front, so entry 0 is b and entry 1 is a.
    w->RecentFileList1->entries()[0]->trigger(); // b
    EXPECT_EQ(suite().settingsFolder, b);
    EXPECT_EQ(w->StatusPanel[1]->text(), b);
    EXPECT_EQ(RecentFolders(*w), QStringList({b, a}));

    // A folder that is gone, and one that lost its parameter files, leave b open.
    QDir(a).removeRecursively();
    w->RecentFileList1->entries()[1]->trigger();
    EXPECT_EQ(Errors().last(), "Mappen:#" + a + "#findes ikke !");
    // The folder is made again but stays empty. This is the second kind of failure: the folder is
    // there, its parameter files are not.
    QDir().mkpath(a);
    w->RecentFileList1->entries()[1]->trigger();
    EXPECT_TRUE(Errors().last().startsWith("Parameterfiler findes ikke i mappen:#" + a));
    EXPECT_EQ(suite().settingsFolder, b);
    EXPECT_EQ(w->StatusPanel[1]->text(), b);
    // A failed opening must not close the project that was open before it.
    EXPECT_TRUE(shellState().projectOpen);
}

TEST_F(ProjectCommandsTest, OpenWithoutAdminFileReportsItAndOpensTheProject) {
    const QString demo = DemoProject(), other = DemoProject("other");
    // Without this file the project can still be opened; the gap shows as one message and an empty
    // EditOpgave.
    QFile::remove(other + "/tovr.adm");
    auto w = Window({demo});
    Answer(*w);
    chosen << other;
    w->action("FileOpen")->trigger();
    EXPECT_EQ(Messages(), QStringList({"Filen " + other + "/tovr.adm kan ikke åbnes !"}));
    EXPECT_EQ(suite().settingsFolder, other);
    EXPECT_EQ(w->EditOpgave->text(), "");
    // Cancel changes nothing.
    w->action("FileOpen")->trigger();
    EXPECT_EQ(suite().settingsFolder, other);
}

TEST_F(ProjectCommandsTest, SaveAsWritesTheFiveFilesIntoANewFolderOnly) {
    const QString demo = DemoProject();
    auto w = Window({demo});
    Answer(*w);
    // Typed into the window and not saved, so the "KL" found later in the new folder shows that
    // saving takes the fields' present contents.
    w->EditInitialer->setText("KL");

    // The same folder as the open project, but with a slash at the end; the two must still be seen
    // as equal.
    chosen << demo + "/";
    w->action("FileSaveAs")->trigger();
    EXPECT_EQ(captions.last(), "Kvp - Gem i Projektmappe");
    // A demo project has two files, and a save would have made them five.
    EXPECT_EQ(QDir(demo).entryList(QDir::Files).size(), 2); // the same folder: nothing written

    const QString target = root.path() + "/kopi";
    QDir().mkpath(target);
    chosen << target;
    w->action("FileSaveAs")->trigger();
    EXPECT_EQ(suite().settingsFolder, target);
    EXPECT_EQ(w->StatusPanel[1]->text(), target);
    QStringList files = QDir(target).entryList(QDir::Files);
    // Sorted here so that the comparison does not hang on the order in which the folder is listed.
    files.sort();
    EXPECT_EQ(files, QStringList({"mav.par", "tovr.adm", "tovr.par", "tovr2.par", "tovr3.par"}));
    // Setting 51 holds the project's own folder, so it has to be written anew for the copy and not
    // carried over from the old project.
    EXPECT_TRUE(ReadAll(target + "/tovr.par").contains("51 " + target + "/\r\n"));
    EXPECT_TRUE(ReadAll(target + "/tovr.adm").contains(" 8  KL\r\n"));
    // Neither the project given at the start nor the folder saved to has entered the recent list.
    EXPECT_TRUE(RecentFolders(*w).isEmpty());
    EXPECT_TRUE(presenter.shown().isEmpty()) << Joined(Errors());
}

TEST_F(ProjectCommandsTest, SaveAsIntoAnotherProjectAsksBeforeReplacingItsFiles) {
    const QString demo = DemoProject(), other = DemoProject("other");
    // Taken before the command runs, to show that "No" leaves the other project's file unchanged
    // byte for byte.
    const QByteArray otherAdm = ReadAll(other + "/tovr.adm").toLatin1();
    auto w = Window({demo});
    Answer(*w);
    w->EditInitialer->setText("KL");
    chosen << other;
    presenter.answer(platform::Button::No);
    w->action("FileSaveAs")->trigger();
    EXPECT_EQ(Messages(), QStringList({"Skal eksisterende parameterfiler overskrives ?"}));
    // With "No" the shell also stays on the old project; it moves to the other folder only once
    // the files are written.
    EXPECT_EQ(suite().settingsFolder, demo);
    EXPECT_EQ(ReadAll(other + "/tovr.adm").toLatin1(), otherAdm);

    // The first try used up both the folder and the answer, so each has to be given again.
    chosen << other;
    presenter.answer(platform::Button::Yes);
    w->action("FileSaveAs")->trigger();
    EXPECT_EQ(suite().settingsFolder, other);
    EXPECT_TRUE(ReadAll(other + "/tovr.adm").contains(" 8  KL\r\n"));
}

TEST_F(ProjectCommandsTest, InitialiseCreatesMissingFilesWithoutAsking) {
    const QString folder = DemoProject();
    auto w = Window({folder});
    // The files are removed after the window has read them. The project is therefore still open,
    // with its old values in memory, when the command runs.
    for (const QString& f : QDir(folder).entryList(QDir::Files))
        QFile::remove(folder + "/" + f);
    w->action("Initialise")->trigger();
    EXPECT_TRUE(presenter.shown().isEmpty()) << Joined(Messages());
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, QStringList({"mav.par", "tovr.adm", "tovr.par", "tovr2.par", "tovr3.par"}));
    // The demo project's own value is "UTM", so "LOK" shows that memory was filled from the
    // install folder too, and not just the files.
    EXPECT_EQ(suite().tovrPar[2].value, "LOK"); // the install folder's settings
    EXPECT_TRUE(ReadAll(folder + "/tovr.par").contains("51 " + folder + "/\r\n"));
    EXPECT_EQ(w->EditOpgave->text(), "");
}

TEST_F(ProjectCommandsTest, InitialiseAsksWhenAnyFileIsThere) {
    const QString folder = DemoProject();
    auto w = Window({folder});
    // One remaining parameter file is enough to bring up the question.
    QFile::remove(folder + "/tovr.adm"); // only tovr.par is left
    const QByteArray par = ReadAll(folder + "/tovr.par").toLatin1();
    presenter.answer(platform::Button::No);
    w->action("Initialise")->trigger();
    EXPECT_EQ(Messages(), QStringList({"Skal eksisterende parameterfiler overskrives ?"}));
    EXPECT_EQ(ReadAll(folder + "/tovr.par").toLatin1(), par);
    // "No" stops the whole command: the file that was missing is not made either, and the settings
    // in memory stay as they were.
    EXPECT_FALSE(QFile::exists(folder + "/tovr.adm"));
    EXPECT_EQ(suite().tovrPar[2].value, "UTM");
}

TEST_F(ProjectCommandsTest, InitialiseWithoutTheInstallFilesWritesNothing) {
    const QString folder = DemoProject();
    auto w = Window({folder});
    QFile::remove(install + "/tovr.par");
    const QByteArray par = ReadAll(folder + "/tovr.par").toLatin1();
    // The user agrees here, so what stops the command is the install folder's missing file and not
    // the answer.
    presenter.answer(platform::Button::Yes);
    w->action("Initialise")->trigger();
    // The old file must survive, which means that the source has to be read before anything in the
    // project is replaced.
    EXPECT_EQ(ReadAll(folder + "/tovr.par").toLatin1(), par);
    EXPECT_TRUE(Messages().contains("Filen " + install + "/tovr.par kan ikke åbnes !")) << Joined(Messages());
    EXPECT_EQ(suite().tovrPar[2].value, "UTM");
}

TEST_F(ProjectCommandsTest, ProjectShortcutStartsTheShellOnTheProject) {
    // The blank in the name is the point of the test: written without quoting, the folder would
    // fall into two arguments.
    const QString folder = DemoProject("Mit projekt");
    QDir().mkpath(root.path() + "/desktop");
    auto w = Window({folder});
    w->action("ProjectShortcut")->trigger();
    const QStringList links = QDir(root.path() + "/desktop").entryList(QDir::Files);
    ASSERT_EQ(links.size(), 1) << Joined(Errors());
    const auto entry = ReadDesktopEntry(root.path() + "/desktop/" + links.first());
    ASSERT_TRUE(entry);
    // The program and the folder, nothing more. The size is checked first because exec[1] is read
    // next.
    ASSERT_EQ(entry->exec.size(), 2);
    EXPECT_EQ(entry->exec[1], folder); // one argument, blanks and all
    EXPECT_EQ(entry->workingDirectory, folder);
}

TEST_F(ProjectCommandsTest, CtrlF10OpensAProjectAsTheMenuDoes) {
    const QString demo = DemoProject();
    auto w = Window({});
    Answer(*w);
    w->show();
    // Qt gives shortcut keys to the active window, so the window has to be shown and made active
    // before the key is sent.
    QApplication::setActiveWindow(w.get());
    chosen << demo;
    QTest::keyClick(w.get(), Qt::Key_F10, Qt::ControlModifier);
    // A single title shows that the key ran the open command exactly once.
    EXPECT_EQ(captions, QStringList({"Kvp - Åbn Projektmappe"}));
    EXPECT_EQ(suite().settingsFolder, demo);
    EXPECT_EQ(w->windowTitle(), "Kvp Version 6.6.0 - DEMO");
}
