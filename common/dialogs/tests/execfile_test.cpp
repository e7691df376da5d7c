/*
 * Tests starting programs through TExecFile and ProgramStart, finding the program the desktop
 * associates with a file, and writing and reading desktop entries. The started programs are real
 * processes; several are shell commands that write what they received to a temporary folder, where
 * the test reads it back. Waiting runs the event loop, so timers in the test can observe or
 * interrupt an Execute call that has not yet returned. The suite tables, the launcher and the
 * environment belong to the whole process, so tests that change them put them back at the end.
 */
#include "common/dialogs/execfile.h"

#include "common/data/projectfolder.h"
#include "common/dialogs/shortcut.h"
#include "dialogtest.h"
#include "platform/messages.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <cerrno>

using namespace kvp;

namespace {
// A file that cannot be opened gives the same empty list as an empty file. Empty lines are
// dropped, including the one after the last newline.
QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// ASSERT_TRUE leaves the helper but not the calling test, and it needs a function that returns
// void.
void writeFile(const QString& path, const QByteArray& text, bool executable = false) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A line of /proc/<pid>/stat after the command name: field 19 is the nice value.
int niceOf(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    // Nice values run from -20 to 19, so -100 cannot be mistaken for one.
    if (!f.open(QIODevice::ReadOnly)) return -100;
    const QByteArray t = f.readAll();
    // The command name stands in parentheses and may itself hold blanks or a ')', so splitting
    // starts after the last one. Skipping ") " makes field 3 index 0, and field 19 therefore index
    // 16.
    const QList<QByteArray> fields = t.mid(t.lastIndexOf(')') + 2).split(' ');
    return fields.value(16).toInt();
}
} // namespace

TEST(ExecFile, MissingProgramFailsOnceWithItsErrorCode) {
    TExecFile exec;
    exec.CommandLine = "/no/such/program";
    int fails = 0;
    QObject::connect(&exec, &TExecFile::OnFail, [&](TExecFile*) { ++fails; });
    EXPECT_FALSE(exec.Execute());
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(exec.ErrorCode(), ENOENT);
}

TEST(ExecFile, ArgumentsReachTheProgramAsTheyStandAndTheCallerKeepsRunningWhileWaiting) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/args.txt";
    TExecFile exec;
    exec.CommandLine = "/bin/sh";
    // With sh -c the first argument after the script becomes $0, here the output file, and the
    // rest become "$@", printed one to a line. The short sleep gives the timer below time to tick
    // while Execute waits.
    exec.Parameters = {"-c",  "sleep 0.2; printf '%s\\n' \"$@\" > \"$0\"", out,
                       "a b", "$(touch " + dir.path() + "/owned)",         "c\"d;e",
                       "%f"};
    exec.Wait = true;
    int ticks = 0;
    bool waitingSeen = false;
    QTimer tick;
    // A timer with interval 0 fires whenever the event loop has nothing else to do, so ticks grow
    // only if Execute keeps that loop running.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        waitingSeen = waitingSeen || exec.IsWaiting();
    });
    tick.start();
    ASSERT_TRUE(exec.Execute());
    tick.stop();
    EXPECT_FALSE(exec.IsWaiting());
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(waitingSeen);
    EXPECT_EQ(readLines(out), QStringList({"a b", "$(touch " + dir.path() + "/owned)", "c\"d;e", "%f"}));
    // The file would exist if a shell had evaluated the $(touch ...) argument on its way to the
    // program.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/owned"));
}

TEST(ExecFile, StopWaitingReturnsAndTerminateEndsTheProgram) {
    TExecFile exec;
    exec.CommandLine = "sleep";
    exec.Parameters = {"30"};
    exec.Wait = true;
    exec.Priority = TPriorityClass::pcIdle;
    int nice = -100;
    // This fires inside the waiting Execute. Without StopWaiting the call would last the full 30
    // s, and the nice value must be read while the program is alive.
    QTimer::singleShot(100, [&] {
        nice = niceOf(exec.processId());
        exec.StopWaiting();
    });
    ASSERT_TRUE(exec.Execute());
    EXPECT_TRUE(ProcessRunning(exec.processId()));
    EXPECT_EQ(nice, 19);
    EXPECT_TRUE(exec.Terminate());
    // The program may take a moment to end after Terminate returns, so this polls for up to 200
    // times 10 ms, about 2 s.
    for (int i = 0; i < 200 && ProcessRunning(exec.processId()); ++i)
        QThread::msleep(10);
    EXPECT_FALSE(ProcessRunning(exec.processId()));
}

TEST(ExecFile, AssociateStartsTheDesktopsProgramForTheFile) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/opened.txt";
    const QString opener = dir.path() + "/opener.sh";
    // The opener writes its arguments to a file, one to a line, which shows what the association
    // passed on.
    writeFile(opener, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(out).toUtf8(), true);
    QDir(dir.path()).mkpath("data/applications");
    QDir(dir.path()).mkpath("config");
    DesktopEntry app;
    app.name = "Opener";
    app.exec = {opener, "%f"};
    writeFile(dir.path() + "/data/applications/kvp-opener.desktop", FormatDesktopEntry(app).toUtf8());
    writeFile(dir.path() + "/config/mimeapps.list",
              "[Default Applications]\ntext/plain=kvp-opener.desktop\n");
    const QString note = dir.path() + "/noter med blank.txt";
    writeFile(note, "tekst\n");
    // The configuration and data folders point into the temporary folder, so the associations of
    // the user running the test have no influence.
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", (dir.path() + "/none").toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    qputenv("XDG_DATA_DIRS",
            (dir.path() + "/none:/usr/local/share:/usr/share").toUtf8()); // MIME types live there
    EXPECT_EQ(AssociatedProgram(note), opener);

    TExecFile exec;
    exec.CommandLine = note;
    exec.Parameters = {"-x"};
    exec.Wait = true;
    EXPECT_FALSE(exec.Execute()); // not a program, no association asked for
    exec.Associate = true;
    ASSERT_TRUE(exec.Execute());
    // The file takes the place of %f as one argument in spite of its blanks, and Parameters follow
    // it.
    EXPECT_EQ(readLines(out), QStringList({note, "-x"}));
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        qunsetenv(v);
}

TEST(Launcher, RunsInAProjectFolderWithABlankAndRefusesASecondWaitedModule) {
    QTemporaryDir dir;
    const QString project = dir.path() + "/projekt med blank";
    ASSERT_TRUE(QDir().mkpath(project));
    resetSuite();
    resetLauncher();
    suite().settingsFolder = project;
    const QString out = dir.path() + "/cwd.txt";
    // The last argument makes the call wait, so the file is complete when it is read. The working
    // folder comes from settingsFolder.
    ASSERT_TRUE(ProgramStart("/bin/sh", {"-c", "pwd > \"$0\"", out}, true));
    EXPECT_EQ(readLines(out), QStringList{project});

    platform::ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    // Setting the flag by hand imitates a waited module that is still running. The next waited
    // start must then be refused with a message.
    launcher().moduleRunning = true;
    EXPECT_FALSE(ProgramStart("/bin/true", {}, true));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Luk åbent Kvp-modul først ...");
    resetLauncher();
    resetSuite();
}

TEST(Shortcut, FileNameAndFolderRules) {
    TWinShortcut link;
    const struct {
        const char* given;
        // ".desktop" is added unless the name already ends in it, in whatever case; another
        // extension such as ".lnk" stays as part of the name.
        const char* stored;
    } names[] = {{"Projekt", "Projekt.desktop"}, {"a.DESKTOP", "a.DESKTOP"}, {"b.lnk", "b.lnk.desktop"}};
    for (const auto& n : names) {
        link.setShortcutFileName(n.given);
        EXPECT_EQ(link.ShortcutFileName(), n.stored);
    }
    link.setShortcutPath("/tmp/x");
    EXPECT_EQ(link.ShortcutPath(), "/tmp/x/");
    EXPECT_EQ(link.FullFileName(), "/tmp/x/b.lnk.desktop");
    // Choosing a special folder clears the path set before and supplies the folder part of the
    // full name instead.
    link.setSpecialFolder(QStandardPaths::TempLocation);
    EXPECT_EQ(link.ShortcutPath(), "");
    EXPECT_EQ(link.FullFileName(),
              QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/b.lnk.desktop");
}

TEST(Shortcut, ExecLineKeepsEveryArgumentAsItStands) {
    const QStringList nasty = {"/opt/kvp/bin/Mavmain",
                               "/data/mit \"projekt\"",
                               "a$b`c`",
                               "back\\slash",
                               "50%",
                               "semi;colon & more",
                               "",
                               "tab\there"};
    EXPECT_EQ(ParseExecLine(FormatExecLine(nasty)), nasty);
    // With no file to insert, %f disappears, while %% stands for one percent sign: "%%U" reads as
    // the plain text "%U".
    EXPECT_EQ(ParseExecLine("prog %f --x %%U \"q %% r\""), QStringList({"prog", "--x", "%U", "q % r"}));
    // An unclosed quote makes the whole line unreadable rather than giving a partial list.
    EXPECT_EQ(ParseExecLine("prog \"open"), std::nullopt);
    DesktopEntry e;
    e.name = "Kvp demo";
    // An entry holds one value to a line, so the line break must be escaped in writing and
    // restored in reading.
    e.comment = "linje\nto";
    e.exec = nasty;
    e.workingDirectory = "/data/mit \"projekt\"";
    const auto back = ParseDesktopEntry(FormatDesktopEntry(e));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->exec, nasty);
    EXPECT_EQ(back->comment, e.comment);
    EXPECT_EQ(back->workingDirectory, e.workingDirectory);
}

TEST(Shortcut, ProjectShortcutIsAValidDesktopEntryThatOpensBack) {
    QTemporaryDir dir;
    const QString project = dir.path() + "/Vej 12 \"nord\" & syd";
    ASSERT_TRUE(QDir().mkpath(project));
    QString error;
    const QString file = MakeProjectShortcut(project, "/usr/bin/Mavmain", dir.path(), &error);
    ASSERT_FALSE(file.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFileInfo(file).isExecutable());
    TWinShortcut link;
    link.setShortcutPath(dir.path());
    link.setShortcutFileName(QFileInfo(file).fileName());
    ASSERT_TRUE(link.OpenShortcut());
    EXPECT_EQ(link.Target, "/usr/bin/Mavmain");
    EXPECT_EQ(link.Arguments, QStringList{project});
    EXPECT_EQ(link.WorkingDirectory, project);

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess check;
    check.start(validator, {file});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
    // The streamed text above is evaluated only on failure, so the output is still unread here.
    // Demanding none makes plain warnings count as well.
    EXPECT_TRUE(check.readAllStandardOutput().trimmed().isEmpty());

    // A target folder that does not exist gives an empty file name and fills the error text.
    EXPECT_TRUE(MakeProjectShortcut(project, "/usr/bin/Mavmain", dir.path() + "/missing", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
