// Starting programs from the menus: the Special menu, the suite's programs, the classic
// programs and the launcher's refusal while a waited-for program runs; the two registry
// values of the dispatch.
#include "shelltest.h"

#include "common/data/settingsfiles.h"
#include "shell/core/dispatch.h"
#include "shell/core/shellregistry.h"

#include <QFileInfo>
#include <QTimer>

using namespace kvp;
using namespace kvp::shell;

// Gives each test a demo project of its own, along with helpers for its Special menu and for
// programs that run beside the shell.
class DispatchTest : public ShellTest {
  protected:
    QString project;
    void SetUp() override {
        ShellTest::SetUp();
        project = DemoProject();
    }
    // Entry 0 goes to menu[1], since the used places start at 1, and the rest stay empty. Call
    // this before opening the window that is to show the entries. A failed write ends only this
    // helper: the test is marked as failed but goes on.
    void SetSpecialEntries(const QList<std::pair<QString, QString>>& entries) {
        MenuTable menu{};
        for (int i = 0; i < entries.size(); ++i)
            menu[i + 1] = {entries[i].first, entries[i].second};
        ASSERT_EQ(platform::writeTextFile(project + "/tovr3.par", FormatTovr3Lines(menu)),
                  platform::FileError::None);
    }
    // Waits (with a generous deadline) until a program started beside the shell wrote file.
    static bool Appears(const QString& file) {
        // Events are handled during the wait, and the result is false if the file has not come
        // after 20 seconds.
        return QTest::qWaitFor([&] { return QFileInfo::exists(file); }, 20000);
    }
    // Resolves symbolic links, because pwd in a script may spell the same folder differently from
    // the test. A path that does not exist gives an empty string.
    static QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
};

// A script that records its current folder and arguments, written atomically.
const QByteArray recorder = "printf '%s\\n' \"$@\" > args.tmp; pwd > where.tmp; mv args.tmp args.txt; "
                            "mv where.tmp where.txt\n";

TEST_F(DispatchTest, SpecialEntryRunsItsProgramInTheProjectFolderFromAnArgumentList) {
    ASSERT_TRUE(WriteScript(install + "/Mit værktøj.sh", recorder));
    SetSpecialEntries({{"Værktøj", "\"" + install + "/Mit værktøj.sh\" \"a b\" $(touch hacked) ;touch x"}});
    auto w = Window({project});
    ASSERT_EQ(w->specialActions().size(), 1);
    w->specialActions().first()->trigger();
    // The recorder moves where.txt into place last, so once it is there args.txt is complete as
    // well.
    ASSERT_TRUE(Appears(project + "/where.txt")) << Joined(Errors());
    EXPECT_EQ(Canonical(ReadAll(project + "/where.txt").trimmed()), Canonical(project));
    // Quotes hold "a b" together as one argument, while the rest is split at blanks only. A shell
    // would have run both touch commands; here their words arrive as plain text, and the two files
    // checked below are not made.
    EXPECT_EQ(ReadAll(project + "/args.txt"), "a b\n$(touch\nhacked)\n;touch\nx\n");
    EXPECT_FALSE(QFileInfo::exists(project + "/hacked"));
    EXPECT_FALSE(QFileInfo::exists(project + "/x"));
}

TEST_F(DispatchTest, SpecialEntryProgramsAreResolvedWithoutAShell) {
    ASSERT_TRUE(WriteScript(install + "/TOOL", recorder));
    ASSERT_TRUE(WriteScript(install + "/med blank", recorder));
    suite().programFolder = install + "/";
    struct Case {
        QString text;
        QString program; // empty: nothing is started
        QStringList arguments;
    } cases[] = {
        {"tool", install + "/TOOL", {}},                           // the install folder's, in any case
        {"  tool  -x \"a b\" ", install + "/TOOL", {"-x", "a b"}}, // words as a command line splits them
        {install + "/med blank", install + "/med blank", {}},      // a whole path needs no quotes
        {"/bin/echo 'a b'", "/bin/echo", {"'a", "b'"}},            // single quotes are plain characters
        {"   ", QString(), {}},
    };
    for (const Case& c : cases) {
        const std::optional<ProgramCall> call = SpecialEntryCall(c.text, suite());
        // A case without a program ends here, since there is no call whose fields could be
        // compared.
        if (c.program.isEmpty()) {
            EXPECT_FALSE(call) << c.text.toStdString();
            continue;
        }
        ASSERT_TRUE(call) << c.text.toStdString();
        EXPECT_EQ(call->program, c.program) << c.text.toStdString();
        EXPECT_EQ(call->arguments, c.arguments) << c.text.toStdString();
    }
}

TEST_F(DispatchTest, AWaitedForProgramRefusesEveryOtherStartButNotThe3DViewer) {
    ASSERT_TRUE(
        WriteScript(install + "/kvpcomm",
                    "printf '%s\\n' \"$@\" > comm.txt\n"
                    "i=0; while [ ! -e release ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"));
    ASSERT_TRUE(WriteScript(install + "/kvpcalc", "touch calc.txt\n"));
    ASSERT_TRUE(WriteScript(install + "/Kvp3D", "printf '%s\\n' \"$@\" > viewer.txt\n"));
    ASSERT_TRUE(WriteScript(install + "/editor.sh", "touch special.txt\n"));
    SetSpecialEntries({{"Editor", "editor.sh"}});
    auto w = Window({project});
    ASSERT_TRUE(w->action("RawImportExport")->isEnabled());

    bool duringWait = false;
    // Must be queued before the import is triggered, since that call does not return until kvpcomm
    // ends. The timer fires from the event handling that goes on during the wait, and so tries the
    // other starts at the right moment.
    QTimer::singleShot(0, [&] {
        duringWait = launcher().moduleRunning;
        w->action("Calculator")->trigger();
        w->specialActions().first()->trigger();
        w->action("Viewer3D")->trigger();
        Appears(project + "/viewer.txt");
        // Written last, so that kvpcomm is still running during all three attempts.
        WriteText(project + "/release", "");
    });
    w->action("RawImportExport")->trigger(); // returns when kvpcomm has ended
    EXPECT_TRUE(duringWait);
    EXPECT_FALSE(launcher().moduleRunning);
    // One refusal comes from the calculator and one from the Special entry; the viewer adds none.
    EXPECT_EQ(Errors(), QStringList({"Luk åbent Kvp-modul først ...", "Luk åbent Kvp-modul først ..."}));
    EXPECT_EQ(ReadAll(project + "/comm.txt"), project + "\n");
    EXPECT_EQ(ReadAll(project + "/viewer.txt"), project + "\n");
    EXPECT_FALSE(QFileInfo::exists(project + "/calc.txt"));
    EXPECT_FALSE(QFileInfo::exists(project + "/special.txt"));

    // Once it has ended, the others start again.
    w->action("Calculator")->trigger();
    EXPECT_TRUE(Appears(project + "/calc.txt"));
}

TEST_F(DispatchTest, ClosingWhileAModuleRunsReminds) {
    auto w = Window({project});
    // The flag is set by hand in place of a real program and set back right after the close,
    // before the window is destroyed.
    launcher().moduleRunning = true;
    w->close();
    launcher().moduleRunning = false;
    EXPECT_EQ(Errors(), QStringList({"Husk at lukke alle Kvp-moduler"}));
}

TEST_F(DispatchTest, ProgramEntriesFollowTheInstallFolder) {
    const char* entries[] = {"RawImportExport",  "Calculator",     "ToolCalculator",
                             "ToolImportExport", "CoordTransform", "Viewer3D"};
    {
        auto w = Window({project});
        for (const char* e : entries)
            EXPECT_FALSE(w->action(e)->isEnabled()) << e;
    }
    // The letter case is mixed on purpose: KVPCOMM and kvp3d are found here, just as kvpcomm and
    // Kvp3D are in the test above. Four programs serve six entries, because the calculator and the
    // import each have a menu entry and a tool button.
    for (const char* p : {"KVPCOMM", "kvpcalc", "kvpcoordtrans2", "kvp3d"})
        ASSERT_TRUE(WriteScript(install + "/" + p, "true\n"));
    // A new window is opened after the programs are installed, so the test does not require an
    // open one to notice them.
    auto w = Window({project});
    for (const char* e : entries)
        EXPECT_TRUE(w->action(e)->isEnabled()) << e;
    w.reset();
    ASSERT_TRUE(WriteScript(install + "/kvpcalc", "touch calc.txt\n"));
    auto empty = Window({});
    EXPECT_TRUE(empty->action("ToolCalculator")->isEnabled()); // the one program without a project
    EXPECT_FALSE(empty->action("Calculator")->isEnabled());
    empty->action("ToolCalculator")->trigger();
    // With no project open, the program runs in the install folder, and its file turns up there.
    EXPECT_TRUE(Appears(install + "/calc.txt")) << Joined(Errors());
}

TEST_F(DispatchTest, ClassicModulesMenuSurvivesARestartAndStartsItsPrograms) {
    auto w = Window({project});
    EXPECT_TRUE(w->menu("FunktionerWindows")->menuAction()->isVisible());
    EXPECT_FALSE(w->menu("FunktionerClassic")->menuAction()->isVisible());
    presenter.answer(platform::Button::No);
    w->action("ToClassic")->trigger();
    EXPECT_EQ(Messages(), QStringList({"Skift til klassiske moduler?"}));
    // Answering No leaves the menus as they were; the switch happens only after the Yes below.
    EXPECT_TRUE(w->menu("FunktionerWindows")->menuAction()->isVisible());
    presenter.answer(platform::Button::Yes);
    w->action("ToClassic")->trigger();
    EXPECT_FALSE(w->menu("FunktionerWindows")->menuAction()->isVisible());
    EXPECT_TRUE(w->menu("FunktionerClassic")->menuAction()->isVisible());
    EXPECT_EQ(platform::Registry::user().readText("Software\\Kvp", "Winprogs"), "0");

    // Classic program 5 is not installed; 6 is, in lower case.
    EXPECT_FALSE(w->action("ClassicDhm")->isEnabled());
    EXPECT_FALSE(w->action("ClassicNetwork")->isEnabled());
    w->action("ClassicObsReduction")->trigger();
    // One failed start gives two messages: the path that was tried, then the general note that the
    // classic programs are not installed.
    ASSERT_EQ(Errors().size(), 2);
    EXPECT_TRUE(Errors()[0].startsWith("Kan ikke starte program: " + install + "/KVP5.EXE"))
        << Joined(Errors());
    EXPECT_EQ(Errors()[1], ClassicNotInstalledText());
    ASSERT_TRUE(WriteScript(install + "/kvp6", recorder));
    ASSERT_TRUE(WriteScript(install + "/kvp50", "true\n"));
    ASSERT_TRUE(WriteScript(install + "/KVP11P.EXE", "true\n"));
    w->action("ClassicDetail")->trigger(); // waited for
    // Read without waiting, because the trigger returns only when the program has ended. Its one
    // argument is the install folder with a closing slash.
    EXPECT_EQ(ReadAll(project + "/args.txt"), install + "/\n");

    w->close();
    w.reset();
    // Stands for a new run of the program. With the suite tables emptied, the classic menu can
    // return only through the stored registry value.
    resetSuite();
    auto next = Window({project});
    EXPECT_TRUE(next->menu("FunktionerClassic")->menuAction()->isVisible());
    EXPECT_TRUE(next->action("ClassicDhm")->isEnabled());
    EXPECT_TRUE(next->action("ClassicNetwork")->isEnabled());
    next->action("ToWindows")->trigger(); // no question
    EXPECT_TRUE(next->menu("FunktionerWindows")->menuAction()->isVisible());
    EXPECT_EQ(platform::Registry::user().readText("Software\\Kvp", "Winprogs"), "1");

    platform::Registry::user().deleteValue("Software\\Kvp", "Winprogs");
    // With no value stored the answer is true, the same choice as a stored 1.
    EXPECT_TRUE(RestoreProgType());
}

TEST_F(DispatchTest, SurveyFormatIsLeicaUnlessANumberIsStored) {
    struct Case {
        const char* stored; // nullptr: no value
        int format;
    } cases[] = {{nullptr, 3}, {"8", 8}, {" 12 ", 12}, {"x", 3}, {"", 3}};
    for (const Case& c : cases) {
        // Deleted before each case, so the one without a value cannot read what was stored
        // earlier.
        platform::Registry::user().deleteValue("Software\\Kvp", "StdSurveyFmt");
        if (c.stored) platform::Registry::user().writeText("Software\\Kvp", "StdSurveyFmt", c.stored);
        EXPECT_EQ(RestoreStdSurveyFmt(), c.format) << (c.stored ? c.stored : "none");
    }
}
