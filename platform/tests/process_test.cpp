/*
 * Tests starting, finding and ending real programs, mostly the helper program named by
 * KVP_TEST_CHILD. A waited start runs an event loop until the child ends or the application is
 * told to quit, while a detached start returns with the child's process id. Results that a child
 * leaves behind are read from files in the test's temporary folder. The tests on names check that
 * Windows spellings lead to the Linux program or process. The quit test stops the thread's event
 * loops and therefore has to come last.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include "qtprint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>

using namespace kvp::platform;

namespace {

// GoogleTest builds a new fixture object for each test, so each gets an empty folder of its own,
// while the application object is shared by the suite.
class ProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // These are static because QCoreApplication keeps references to argc and argv for as long
        // as it lives.
        static int argc = 1;
        static char name[] = "process_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    QTemporaryDir tmp;
};

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split(u'\n');
    // Only the piece after the final line feed is dropped. An empty argument recorded last thus
    // stays as a line: "a\n\n" gives "a" and "". An empty file gives an empty list.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Waits (without a deadline that a slow machine could miss) for a file to appear.
bool waitForFile(const QString& path) {
    // 3000 rounds of 10 ms bound the wait to about 30 seconds.
    for (int i = 0; i < 3000 && !QFileInfo::exists(path); ++i)
        QThread::msleep(10);
    return QFileInfo::exists(path);
}

} // namespace

TEST_F(ProcessTest, WaitedStartRunsInTheFolderWithTheArgumentsAsGiven) {
    const QString out = tmp.filePath("out.txt");
    // The five arguments after the output file would change if a shell read them: it would expand
    // $HOME, split at the semicolon and drop the quotes.
    const QStringList args = {"record", out, "a b", "$HOME", "x;rm -rf y", "'q'", ""};
    bool eventsRan = false;
    // A zero timer fires only from a running event loop, so the flag proves that the wait ran one.
    QTimer::singleShot(0, [&] { eventsRan = true; });
    const StartResult r = startProgram(KVP_TEST_CHILD, args, tmp.path(), StartMode::Wait);
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(eventsRan) << "the event loop ran during the wait";
    const QStringList lines = readLines(out);
    ASSERT_EQ(lines.size(), 6);
    // The expected folder has its symbolic links resolved, since the temporary folder may be
    // reached through one.
    EXPECT_EQ(lines[0], QDir(tmp.path()).canonicalPath());
    EXPECT_EQ(lines.mid(1), args.mid(2, 5));
}

TEST_F(ProcessTest, ExitCodesAndSignalsAreReported) {
    struct Case {
        QString program;
        QStringList args;
        int exitCode;
        bool crashed;
    };
    // In the last case $$ is the shell's own process id, so it ends itself by a signal. There is
    // no exit code then, and -1 stands in its place.
    const Case cases[] = {
        {KVP_TEST_CHILD, {"exit", "0"}, 0, false},
        {KVP_TEST_CHILD, {"exit", "42"}, 42, false},
        {"sh", {"-c", "kill -TERM $$"}, -1, true},
    };
    for (const Case& c : cases) {
        const StartResult r = startProgram(c.program, c.args, QString(), StartMode::Wait);
        ASSERT_TRUE(r.started) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.crashed, c.crashed) << c.args.join(' ').toStdString();
    }
}

TEST_F(ProcessTest, NothingStartsWithoutTheFolderOrTheProgram) {
    for (StartMode mode : {StartMode::Wait, StartMode::Detached}) {
        const StartResult noFolder = startProgram(KVP_TEST_CHILD, {"exit", "0"}, tmp.filePath("gone"), mode);
        EXPECT_FALSE(noFolder.started);
        EXPECT_FALSE(noFolder.error.isEmpty());
        const StartResult noProgram = startProgram(tmp.filePath("none.exe"), {}, tmp.path(), mode);
        EXPECT_FALSE(noProgram.started);
        EXPECT_FALSE(noProgram.error.isEmpty());
    }
}

TEST_F(ProcessTest, SuiteNamesFindTheLinuxProgram) {
    // "KvpComm.exe" in the suite's folder is the program "kvpcomm" on disk.
    ASSERT_TRUE(QFile::copy(KVP_TEST_CHILD, tmp.filePath("kvpcomm")));
    const QString out = tmp.filePath("out.txt");
    // The name has to lose its ".exe" and its capitals before it matches the file on disk.
    const StartResult r = startProgram(tmp.filePath("KvpComm.exe"), {"record", out}, tmp.path(), StartMode::Wait);
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_EQ(r.exitCode, 0);
    // A relative program path counts from the working folder.
    const StartResult rel = startProgram("./KVPCOMM", {"exit", "5"}, tmp.path(), StartMode::Wait);
    ASSERT_TRUE(rel.started) << rel.error.toStdString();
    EXPECT_EQ(rel.exitCode, 5);
}

TEST_F(ProcessTest, DetachedStartRunsOnItsOwn) {
    const QString out = tmp.filePath("out.txt");
    const StartResult r = startProgram(KVP_TEST_CHILD, {"record", out, "x y"}, tmp.path(), StartMode::Detached);
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_GT(r.pid, 0);
    ASSERT_TRUE(waitForFile(out));
    // The file can exist before the child has written both lines, so its appearance alone is not
    // enough to compare the content.
    for (int i = 0; i < 3000 && readLines(out).size() < 2; ++i)
        QThread::msleep(10);
    EXPECT_EQ(readLines(out), (QStringList{QDir(tmp.path()).canonicalPath(), "x y"}));
}

TEST_F(ProcessTest, KillsThisUsersProcessesByNameIgnoringCase) {
    // A binary under a mixed-case name, and a script (found through its command name).
    const QString binary = tmp.filePath("KvpHoldBin");
    ASSERT_TRUE(QFile::copy(KVP_TEST_CHILD, binary));
    const QString script = tmp.filePath("kvpholdscript");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script loops until the file named by its argument exists. That file is never made,
        // so only a signal ends the script.
        f.write("#!/bin/sh\nwhile [ ! -e \"$1\" ]; do sleep 0.05; done\n");
        f.close();
        // The script is started directly through its "#!" line, which needs the execute
        // permission.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    const QString never = tmp.filePath("never");
    struct Case {
        QString program;
        QStringList args;
        QString asked;
    };
    // The names asked for carry a suffix, other capitals or a Windows folder, none of which the
    // process itself has.
    const Case cases[] = {{binary, {"hold", never}, "kvpholdbin.EXE"},
                          {script, {never}, "C:\\Kvp\\KvpHoldScript"}};
    for (const Case& c : cases) {
        QProcess child;
        child.start(c.program, c.args);
        ASSERT_TRUE(child.waitForStarted()) << c.program.toStdString();
        // The name is visible once exec has happened.
        for (int i = 0; i < 3000 && findProcessesByName(c.asked).isEmpty(); ++i)
            QThread::msleep(10);
        EXPECT_EQ(findProcessesByName(c.asked), QList<qint64>{child.processId()}) << c.asked.toStdString();
        EXPECT_TRUE(killProcessesByName(c.asked)) << c.asked.toStdString();
        // Collects the ended child, so that the second kill below has no process of that name to
        // find.
        ASSERT_TRUE(child.waitForFinished(-1));
        // CrashExit is how QProcess reports an end by signal.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_FALSE(killProcessesByName(c.asked)) << "nothing left to end";
    }
    EXPECT_FALSE(killProcessesByName("no-such-program-here"));
    // An empty name must match no process, rather than every one.
    EXPECT_FALSE(killProcessesByName(""));
}

// Kept last: after a quit the event loops of this thread refuse to run until
// QCoreApplication::exec() has been entered again.
TEST_F(ProcessTest, QuitDuringTheWaitReturnsAtOnceAndLeavesTheProgramRunning) {
    const QString release = tmp.filePath("release");
    // The timer fires inside the event loop of the wait, so the quit arrives while the child is
    // still holding.
    QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    const StartResult r = startProgram(KVP_TEST_CHILD, {"hold", release}, tmp.path(), StartMode::Wait);
    ASSERT_TRUE(r.started);
    EXPECT_TRUE(r.quitRequested);
    EXPECT_EQ(r.quitCode, 7);
    EXPECT_FALSE(r.finished);
    // The program runs on until it is told to stop.
    int status = 0;
    // With WNOHANG, 0 means that the child exists and has not ended. This works because the
    // program is a direct child of the test process.
    EXPECT_EQ(::waitpid(static_cast<pid_t>(r.pid), &status, WNOHANG), 0);
    // Creating the file releases the child; the waitpid below then blocks until it has ended and
    // collects it.
    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_EQ(::waitpid(static_cast<pid_t>(r.pid), &status, 0), r.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Let the event loops run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
