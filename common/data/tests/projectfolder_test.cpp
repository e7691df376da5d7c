/*
 * Runs the project folder functions against a temporary project, a fake program folder and a
 * registry kept in a file. Most tests change the shared suite() and launcher() state, call a
 * function and then look at what is left behind: a file written by the started program, the shown
 * errors, or the log. Started programs are small shell scripts, so the arguments and working
 * folder they really received can be compared. The tests also change the current folder of the
 * process, which is put back after each one.
 */
#include "common/data/projectfolder.h"

#include "common/data/tests/test_support.h"
#include "common/data/undef.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

// Gives an empty list when the file cannot be opened. The empty piece after a final line feed is
// dropped, but empty lines inside remain, and so does a CR at the end of a line. The argument and
// log tests depend on both.
QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}

// The project and program folders hold blanks, so that a command line joined from texts
// would fall apart.
class ProjectFolder : public ::testing::Test {
  protected:
    // Waiting for a program and the timer need an application object. Its arguments are static
    // because QCoreApplication keeps referring to them for as long as it lives, and the object is
    // left in place for later suites.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "projectfolder_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    void SetUp() override {
        // Set for each test, since creating a QCoreApplication on Unix takes the locale from the
        // environment.
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(tmp.isValid());
        resetSuite();
        resetLauncher();
        QDir root(tmp.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("pro ject")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("my prog")));
        // Links are resolved because the script reports its folder with pwd -P and the paths are
        // compared as text. The program folder ends in a separator, the project folder does not.
        project = QDir(tmp.filePath(QStringLiteral("pro ject"))).canonicalPath();
        programs = QDir(tmp.filePath(QStringLiteral("my prog"))).canonicalPath() + u'/';
        suite().settingsFolder = project;
        suite().programFolder = programs;
        // One of the suite's own programs: records its folder and arguments in args.txt.
        const QString script = programs + QStringLiteral("kvpcomm");
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes to a relative name, so args.txt lands in whatever folder the program
        // was started in. The first line is that folder, followed by one line for each argument,
        // empty ones included.
        f.write(
            "#!/bin/sh\npwd -P > args.txt\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> args.txt\n");
        // Closed before any start: the text must be on disk, and Linux refuses to run a file that
        // is still open for writing.
        f.close();
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time it is removed.
    void TearDown() override { QDir::setCurrent(startFolder); }

    // Picks out the errors from all that the presenter was asked to show.
    QStringList errorTexts() const {
        QStringList t;
        for (const auto& s : presenter.shown())
            if (s.kind == ScriptedPresenter::Kind::Error) t.append(s.text);
        return t;
    }

    QTemporaryDir tmp;
    // Taken when the fixture is built, before SetUp or a test can move the process elsewhere.
    QString startFolder = QDir::currentPath();
    QString project;
    QString programs;
    ScriptedPresenter presenter;
    // Declared after the presenter it refers to, and so destroyed before it.
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(ProjectFolder, LastAndDefaultProjectInTheRegistry) {
    platform::Registry registry(tmp.filePath(QStringLiteral("registry.ini")));
    EXPECT_FALSE(ReadLastProject(suite(), registry));
    EXPECT_FALSE(ReadDefaultProject(suite(), registry));
    EXPECT_TRUE(GetDefaultProject(registry).isEmpty());

    WriteLastProject(suite(), registry);
    EXPECT_EQ(registry.readText(QStringLiteral("Software\\Kvp"), QStringLiteral("Lastproj")), project);
    // The reset clears the folder, so the value checked below must come from the registry. Reading
    // the last project also makes it the current folder.
    resetSuite();
    ASSERT_TRUE(ReadLastProject(suite(), registry));
    EXPECT_EQ(suite().settingsFolder, project);
    EXPECT_EQ(QDir::currentPath(), project);

    // Blanks around and a trailing separator are not part of the folder.
    QDir::setCurrent(startFolder);
    WriteDefaultProject(QStringLiteral("  ") + tmp.path() + QStringLiteral("/  "), registry);
    // The query strips the blanks but keeps the separator, while ReadDefaultProject stores the
    // folder without it.
    EXPECT_EQ(GetDefaultProject(registry), tmp.path() + u'/');
    EXPECT_EQ(QDir::currentPath(), startFolder); // only asked, not changed
    ASSERT_TRUE(ReadDefaultProject(suite(), registry));
    EXPECT_EQ(suite().settingsFolder, tmp.path());

    // A folder that is gone, or a value of another kind, gives nothing and changes nothing.
    WriteDefaultProject(tmp.filePath(QStringLiteral("gone")), registry);
    EXPECT_TRUE(GetDefaultProject(registry).isEmpty());
    EXPECT_FALSE(ReadDefaultProject(suite(), registry));
    // An integer under the name of the text value is treated like a missing one, and the folder
    // set earlier stays.
    registry.writeInteger(QStringLiteral("Software\\Kvp"), QStringLiteral("Lastproj"), 7);
    EXPECT_FALSE(ReadLastProject(suite(), registry));
    EXPECT_EQ(suite().settingsFolder, tmp.path());
}

TEST_F(ProjectFolder, OwnProgramsComeFromTheProgramFolderAndRunInTheProject) {
    struct Case {
        const char* name;
        QString program;
        QStringList arguments;
        QStringList expected; // after the working folder
    };
    // A program given by bare name is sought in the program folder and gets that folder as an
    // extra last argument. One given with a path gets just its own arguments. "x;y" and "$HOME"
    // must arrive unchanged, which shows that no shell reads them on the way.
    const Case cases[] = {
        {"bare name with .exe", QStringLiteral("kvpcomm.exe"), {}, {programs}},
        {"bare name, blanks, arguments",
         QStringLiteral(" kvpcomm "),
         {"a b.txt", ""},
         {"a b.txt", "", programs}},
        {"program with a folder", programs + QStringLiteral("kvpcomm"), {"x;y", "$HOME"}, {"x;y", "$HOME"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed so that the lines of the previous case cannot pass for those of this one.
        QFile::remove(project + QStringLiteral("/args.txt"));
        // Waiting makes sure that args.txt is complete before it is read.
        ASSERT_TRUE(ProgramStart(c.program, c.arguments, true));
        EXPECT_FALSE(launcher().moduleRunning);
        EXPECT_EQ(readLines(project + QStringLiteral("/args.txt")), QStringList(project) + c.expected);
        // The launcher remembers the name as asked for, trimmed and with the folder in front. For
        // "kvpcomm.exe" that keeps the ending, although the file that runs is "kvpcomm".
        EXPECT_EQ(launcher().lastProgram,
                  programs + (c.program.contains(u'/') ? QStringLiteral("kvpcomm") : c.program.trimmed()));
        EXPECT_EQ(launcher().lastArguments, c.expected);
    }
    EXPECT_TRUE(errorTexts().isEmpty());
}

TEST_F(ProjectFolder, FailuresAreShownAndGiveFalse) {
    struct Case {
        const char* name;
        QString project;
        QString program;
        QString message;
    };
    // The command would create this file, so its absence shows that nothing was run.
    const QString marker = tmp.filePath(QStringLiteral("ran"));
    const QString sh = QStringLiteral("/bin/sh");
    // The message shows the command with quotes around parts that hold blanks. /bin/sh stands
    // bare, while the missing program is quoted because of the blank in "my prog". A missing
    // project folder is found before the program is started, and its reason is added to the text.
    const Case cases[] = {
        {"project folder missing", tmp.filePath(QStringLiteral("gone")), sh,
         QStringLiteral("Kan ikke starte program: /bin/sh -c \"touch ") + marker +
             QStringLiteral("\"#Projektmappen ") + tmp.filePath(QStringLiteral("gone")) +
             QStringLiteral(" findes ikke !")},
        {"no project folder", QString(), sh,
         QStringLiteral("Kan ikke starte program: /bin/sh -c \"touch ") + marker +
             QStringLiteral("\"#Projektmappen  findes ikke !")},
        {"program missing", project, QStringLiteral("nosuch"),
         QStringLiteral("Kan ikke starte program: \"") + programs + QStringLiteral("nosuch\" -c \"touch ") +
             marker + QStringLiteral("\" \"") + programs + u'"'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Waiting or not must make no difference to a failed start. The presenter is cleared each
        // time because its messages pile up.
        for (const bool wait : {true, false}) {
            presenter.clear();
            suite().settingsFolder = c.project;
            EXPECT_FALSE(
                ProgramStart(c.program, {QStringLiteral("-c"), QStringLiteral("touch ") + marker}, wait));
            EXPECT_EQ(errorTexts(), QStringList(c.message));
            EXPECT_FALSE(launcher().moduleRunning);
            EXPECT_FALSE(QFileInfo::exists(marker));
        }
    }
}

TEST_F(ProjectFolder, SecondStartIsRefusedWhileAWaitedForProgramRuns) {
    // The first program waits for a line on a pipe that the test writes only after its
    // second start, made from the event loop during the wait, has been refused.
    const QString fifo = tmp.filePath(QStringLiteral("hold"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opened for both reading and writing, the pipe does not block here, and it keeps a writer so
    // that the script waits for a line and does not meet end of file. O_CLOEXEC keeps the
    // descriptor out of the started programs.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QString marker = tmp.filePath(QStringLiteral("second"));
    // Both start with the value that fails the checks, so a timer that was never run cannot go
    // unnoticed.
    bool runningDuringWait = false;
    bool secondResult = true;
    // Fires once ProgramStart enters the event loop. The locals captured by reference outlive that
    // call.
    QTimer::singleShot(0, [&] {
        runningDuringWait = launcher().moduleRunning;
        // With sh -c, the first argument after the command text becomes $0, so the path needs no
        // quoting of its own.
        secondResult = ProgramStart(QStringLiteral("/bin/sh"), {"-c", "touch \"$0\"", marker}, false);
        // Releases the first script. Without this line the wait would not end.
        EXPECT_EQ(::write(fd, "go\n", 3), 3);
    });
    EXPECT_TRUE(ProgramStart(QStringLiteral("/bin/sh"), {"-c", "read x < \"$0\"", fifo}, true));
    ::close(fd);
    EXPECT_TRUE(runningDuringWait);
    EXPECT_FALSE(secondResult);
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_EQ(errorTexts(), QStringList(QStringLiteral("Luk åbent Kvp-modul først ...")));
    EXPECT_FALSE(launcher().moduleRunning);

    // Once it has ended, the next start goes ahead.
    EXPECT_TRUE(ProgramStart(QStringLiteral("/bin/sh"), {"-c", "touch \"$0\"", marker}, true));
    EXPECT_TRUE(QFileInfo::exists(marker));
}

TEST_F(ProjectFolder, DebugLogLines) {
    const QString log = tmp.filePath(QStringLiteral("kvptest_debug.txt"));
    // The log is switched on by the presence of its file. When that is missing, writes are dropped
    // and no file is created.
    EXPECT_EQ(OpenDebugLog(QStringLiteral("kvptest"), tmp.path()), platform::DebugLog::OpenResult::Missing);
    LogWrite(QStringLiteral("not written"));
    EXPECT_FALSE(QFileInfo::exists(log));

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These contents must be gone afterwards: the two lines counted below are all that the log
    // holds.
    f.write("old contents\r\n");
    f.close();
    ASSERT_EQ(OpenDebugLog(QStringLiteral("kvptest"), tmp.path()), platform::DebugLog::OpenResult::Enabled);
    suite().coordDecimals = 3;
    suite().heightDecimals = 2;
    // X and Y use the coordinate decimals and Z the height decimals, each in twelve positions, and
    // an undefined height shows as dashes.
    LogCoords(QStringLiteral("punkt"), 1234.5, -7.25, undefReal);
    LogCoords(QStringLiteral("kote"), 0.0, 6200000.125, 12.3);
    // Closed before the file is read back, so that both lines are in it.
    platform::DebugLog::instance().close();

    const QStringList lines = readLines(log);
    ASSERT_EQ(lines.size(), 2);
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{1,3} \\* "));
    for (const QString& line : lines)
        EXPECT_TRUE(time.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" * punkt X=    1234.500 Y=      -7.250 Z=------------\r")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" * kote X=       0.000 Y= 6200000.125 Z=       12.30\r")));
}

TEST_F(ProjectFolder, FolderQueries) {
    EXPECT_TRUE(GetTempDir().endsWith(u'/'));
    EXPECT_TRUE(DirExists(GetTempDir()));
    // Blanks around a path are ignored, but a path of nothing but blanks is not a folder.
    EXPECT_FALSE(DirExists(QStringLiteral("  ")));
    EXPECT_TRUE(DirExists(QStringLiteral(" ") + project + u' '));
    EXPECT_TRUE(DirWritable(project));
    EXPECT_FALSE(DirWritable(tmp.filePath(QStringLiteral("gone"))));
    // A file that does not exist is not reported as read-only.
    EXPECT_FALSE(FileReadOnly(tmp.filePath(QStringLiteral("gone"))));
    EXPECT_EQ(ProgramFolderOf(), programs);
    // A separator is added when the setting lacks one, and the earlier check shows that an
    // existing one is not doubled.
    suite().programFolder = tmp.path();
    EXPECT_EQ(ProgramFolderOf(), tmp.path() + u'/');
}

} // namespace
} // namespace kvp
