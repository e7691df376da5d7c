// The window "Profil" under a real X server (Xvfb, no window manager): its title as the X
// server holds it, and a screenshot from the server that shows the red terrain line, the blue
// vertex lines and the labels. The checks run in a child run of this test program.
#include "dialogtest.h"

#include "common/dialogs/profilewindow.h"
#include "platform/tests/xserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_PROFILE";

QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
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

QString xName(const QWidget* w) {
    const QString out = QString::fromUtf8(runTool(QStringLiteral("xwininfo"),
                                                  {QStringLiteral("-id"), QString::number(w->winId())}));
    static const QRegularExpression name(QStringLiteral("Window id: 0x[0-9a-f]+ \"(.*)\""));
    const auto m = name.match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

int pixelsLike(const QImage& shot, const QRect& r, const std::function<bool(QColor)>& like) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < shot.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
            if (like(QColor(shot.pixel(x, y)))) ++n;
    return n;
}

TEST(XvfbProfileChild, ProfilShowsItsCaptionPictureAndLabels) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    ProfileData p;
    p.vertices = {{0, 0, 10, 0}, {0, 60, 14, 60}, {0, 120, 19, 120}};
    p.totalLength = 120;
    for (int k = 0; k <= 120; k += 2)
        p.samples.push_back({0, double(k), 10 + 0.075 * k, 0, double(k)});
    p.marks = {{30, profileCrossingColour, 12.25}, {90, profileNearPointColour, 16.75}};
    p.minHeight = 10;
    p.maxHeight = 19;
    TortogonalF w;
    w.move(20, 20);
    w.setProfile(p);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    EXPECT_EQ(xName(&w), QStringLiteral("Profil"));
    const QString file = folder + QStringLiteral("/profil.png");
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(w.winId()), file});
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size());
    const QRect box(w.PaintBox1->mapTo(&w, QPoint(0, 0)), w.PaintBox1->size());
    const int red = pixelsLike(shot, box, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    const int blue = pixelsLike(shot, box, [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; });
    EXPECT_GT(red, box.width()); // the terrain line, two pixels wide, across the picture
    EXPECT_GT(blue, 50);         // the dashed vertex lines
    for (QWidget* c : {static_cast<QWidget*>(w.Label1), static_cast<QWidget*>(w.Label3),
                       static_cast<QWidget*>(w.Button1)}) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_GT(pixelsLike(shot, r, [](QColor col) { return col.lightness() < 160; }), 3)
            << c->metaObject()->className();
    }
    w.close();
}

TEST(XvfbProfile, ProfilUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    for (const char* tool : {"Xvfb", "xauth", "xwininfo", "import"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (xvfb, xauth, x11-utils, imagemagick)";
    const test::XServer x;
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
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=XvfbProfileChild.*")});
    ASSERT_TRUE(child.waitForStarted(5000));
    ASSERT_TRUE(child.waitForFinished(120000)) << "the child run did not end";
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
} // namespace kvp
