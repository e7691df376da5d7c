#pragma once
// Window checks under a real X server (Xvfb, no window manager): a window's title as the
// server holds it, its picture taken from the server, and the run of a test program's own
// checks in a child process on the test's own Xvfb.
#include "platform/tests/xserver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>

namespace kvp::test {

// Runs a tool on the display and gives its standard output; the events of this program are
// served meanwhile (it may own the clipboard the tool reads).
inline QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    // In the C locale xwininfo cannot print a name with a letter outside ASCII.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForStarted(5000)) return {};
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        p.waitForFinished(20);
    }
    return p.readAllStandardOutput();
}

// The window's name as the X server holds it.
inline QString xName(const QWidget* w) {
    const QString out = QString::fromUtf8(runTool(QStringLiteral("xwininfo"),
                                                  {QStringLiteral("-id"), QString::number(w->winId())}));
    static const QRegularExpression name(QStringLiteral("Window id: 0x[0-9a-f]+ \"(.*)\""));
    const auto m = name.match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The window's picture as the X server shows it.
inline QImage xShot(const QWidget* w, const QString& file) {
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(w->winId()), file});
    return QImage(file);
}

inline void showAndWait(QWidget* w) {
    w->show();
    w->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->windowTitle().toStdString();
    QTest::qWait(50);
}

// The controls a screenshot must show: the visible buttons and labels with text.
inline QList<QWidget*> textControls(QWidget* w) {
    QList<QWidget*> controls;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty() && b->window() == w) controls << b;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed().size() > 1 && l->window() == w) controls << l;
    return controls;
}

// Pixels darker than lightness below inside r of the shot.
inline int darkPixels(const QImage& shot, const QRect& r, int below) {
    int dark = 0;
    for (int y = std::max(0, r.top()); y <= r.bottom() && y < shot.height(); ++y)
        for (int x = std::max(0, r.left()); x <= r.right() && x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() < below) ++dark;
    return dark;
}

// Shows the window and expects its title on the server and dark text in its shot (written to
// file) for every text control that `checked` takes (all when it is empty); gives the shot.
inline QImage expectCaptionAndTexts(QWidget* w, const QString& title, const QString& file,
                                    const std::function<bool(const QWidget*)>& checked = {}) {
    showAndWait(w);
    EXPECT_EQ(xName(w), title);
    const QImage shot = xShot(w, file);
    EXPECT_FALSE(shot.isNull());
    for (QWidget* c : textControls(w)) {
        if (checked && !checked(c)) continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_GT(darkPixels(shot, r, 160), 3) << title.toStdString() << ": " << c->metaObject()->className();
    }
    return shot;
}

// The parent's side: starts Xvfb and runs this program's tests matching filter in a child
// with childVariable set to the screenshot folder (KVP_SCREENSHOT_DIR, else a temporary one);
// the child must pass the given number of tests.
inline void runChildUnderXvfb(const char* childVariable, const QString& filter, int tests) {
    for (const char* tool : {"Xvfb", "xauth", "xwininfo", "import", "xclip"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (xvfb, xauth, x11-utils, imagemagick, xclip)";
    const XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    QString shots = qEnvironmentVariable("KVP_SCREENSHOT_DIR");
    QTemporaryDir own;
    if (shots.isEmpty()) shots = own.path();
    QDir().mkpath(shots);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QLatin1String(childVariable), shots);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForStarted(5000));
    ASSERT_TRUE(child.waitForFinished(240000)) << "the child run did not end";
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] %1 test").arg(tests))) << output.toStdString();
}

} // namespace kvp::test
