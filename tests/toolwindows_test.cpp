// The small tool programs started as the shell and the user start them, under a real X server:
// each shows its window with its caption (kvpcalc is the shell's "&Regnemaskine").
#include <gtest/gtest.h>

#include "platform/tests/xserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Asks xwininfo for the direct children of the root window, which are the programs' own top-level
// windows when no window manager wraps them. If xwininfo fails or gives no output in time, the
// list is empty and the caller simply asks again.
QStringList WindowNames(const QString& display) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A caption such as "Konvertér til GeoTiff" needs a UTF-8 locale to be printed whole.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xwininfo"), {"-display", display, "-root", "-children"});
    p.waitForFinished(5000);
    QStringList names;
    // Takes the quoted name from a line such as 0x200007 "Kvp Regnemaskine": (...). Windows
    // without a name have no quotes there and are passed over.
    static const QRegularExpression nameOf(QStringLiteral("^\\s*0x[0-9a-f]+ \"(.*)\": \\("));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (const auto m = nameOf.match(line); m.hasMatch()) names << m.captured(1);
    return names;
}

TEST(ToolWindows, EachToolShowsItsCaption) {
    for (const char* tool : {"Xvfb", "xwininfo"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    const kvp::test::XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    QTemporaryDir config;
    const struct {
        const char* program;
        const char* caption;
    } cases[] = {{"kvpcalc", "Kvp Regnemaskine"}, {"cloudconv", "LAS Lidar til Kvp"}, {"mosaic", "Konvertér til GeoTiff"}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x.display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("KVP_CONFIG_DIR", config.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(KVP_PROGRAM_DIR "/") + QLatin1String(c.program), {});
        ASSERT_TRUE(program.waitForStarted(5000)) << c.program;
        bool shown = false;
        QStringList names;
        QElapsedTimer t;
        t.start();
        // A program needs time to open its window, so the list is read about every 100 ms for up
        // to 30 seconds. The loop ends at once if the program stops.
        while (!shown && t.elapsed() < 30000 && program.state() == QProcess::Running) {
            names = WindowNames(x.display());
            shown = names.contains(QString::fromUtf8(c.caption));
            if (!shown) QThread::msleep(100);
        }
        // Read before the kill, after which the program would look ended in each case.
        const bool ranOn = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished(5000);
        // Checked after the kill, so a failed expectation leaves no program running for the next
        // case.
        EXPECT_TRUE(shown) << c.program << (ranOn ? " ran on" : " ended") << " exit " << program.exitCode() << " after "
                           << t.elapsed() << " ms; windows: " << names.join(" | ").toStdString();
    }
}

} // namespace
