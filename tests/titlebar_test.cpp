// What the title bar of each program's main window shows under a real X server (Xvfb, no
// window manager): the window's caption exactly, with no program name added to it.
#include <gtest/gtest.h>

#include "platform/tests/xserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

using kvp::test::XServer;

// The names of the top-level windows on display ("xwininfo -root -children").
QStringList topLevelNames(const QString& display) {
    QProcess p;
    // In the C locale xwininfo cannot print a name with a letter outside ASCII.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display, QStringLiteral("-root"),
                                         QStringLiteral("-children")});
    p.waitForFinished(5000);
    QStringList names;
    static const QRegularExpression nameOf(QStringLiteral("^\\s*0x[0-9a-f]+ \"(.*)\": \\("));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (const auto m = nameOf.match(line); m.hasMatch()) names << m.captured(1);
    return names;
}

bool copyDemo(const QString& to) {
    const QDir demo(QStringLiteral(KVP_SOURCE_DIR "/demo"));
    for (const QString& f : demo.entryList(QDir::Files))
        if (!QFile::copy(demo.filePath(f), to + u'/' + f)) return false;
    return true;
}

TEST(TitleBar, ShowsEachProgramsCaptionExactly) {
    for (const char* tool : {"Xvfb", "xwininfo"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (xvfb, x11-utils)";
    const XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    QTemporaryDir project;
    ASSERT_TRUE(copyDemo(project.path()));
    const QString catalogue = project.path() + QStringLiteral("/demo.pkt");
    const struct {
        const char* program;
        QStringList arguments;
        QString caption; // what the main window's caption is: the title bar must show it alone
    } cases[] = {
        {"Kvp", {project.path()}, QStringLiteral("Kvp Version 6.6.0 - DEMO")},
        {"Mavmain", {project.path(), QStringLiteral("demo.pkt")}, QStringLiteral("Kvp Version 6.6.0 - ") + catalogue},
        {"kvpeditor", {project.path(), QStringLiteral("demo.pkt")}, QStringLiteral("Kvp Editor - ") + catalogue},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(KVP_PROGRAM_DIR "/") + QLatin1String(c.program), c.arguments);
        ASSERT_TRUE(program.waitForStarted(5000)) << c.program;
        // The main window is the one whose name begins like its caption.
        const QString start = c.caption.left(c.caption.indexOf(QLatin1String(" - ")));
        QString shown;
        QElapsedTimer t;
        t.start();
        while (shown.isEmpty() && t.elapsed() < 30000 && program.state() == QProcess::Running) {
            for (const QString& name : topLevelNames(x.display()))
                if (name.startsWith(start + QLatin1String(" - "))) shown = name;
            if (shown.isEmpty()) QThread::msleep(100);
        }
        program.kill();
        program.waitForFinished(5000);
        EXPECT_EQ(shown.toStdString(), c.caption.toStdString()) << c.program;
    }
}

} // namespace
