// The built program: where the shell finds it, and how it ends when it cannot start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Starts as a failed run: exitCode stays -1 if the program does not finish in time.
struct ProgramRun {
    int exitCode = -1;
    QString errors;
};

// Runs the built program with Qt's offscreen platform, so no display is needed. A program still
// running after 20 seconds, for instance one waiting at a dialog, is killed and reported as -1.
ProgramRun RunProgram(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KVP_COMM_PROGRAM), arguments);
    ProgramRun r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(3000);
        return r;
    }
    // After a crash the value of exitCode has no meaning, so it is replaced by -1 and cannot pass
    // for an ordinary exit.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(KvpcommProgram, LandsBesideTheShellAndEndsWhenItCannotStart) {
    const QFileInfo program(QStringLiteral(KVP_COMM_PROGRAM));
    EXPECT_EQ(program.fileName(), "kvpcomm");
    EXPECT_TRUE(QFileInfo::exists(program.dir().filePath("Kvp"))) << program.dir().path().toStdString();

    QTemporaryDir dir;
    // The temporary folder is new and empty, so this name in it cannot exist.
    const ProgramRun noFolder = RunProgram({dir.filePath("no such")});
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_TRUE(noFolder.errors.contains("Directory " + dir.filePath("no such") + " findes ikke!"))
        << noFolder.errors.toStdString();

    const ProgramRun noFiles = RunProgram({dir.path()}); // a folder without parameter files
    EXPECT_EQ(noFiles.exitCode, 1);
    EXPECT_TRUE(noFiles.errors.contains("Filen " + dir.filePath("tovr.par") + " kan ikke åbnes !"))
        << noFiles.errors.toStdString();
}

} // namespace
