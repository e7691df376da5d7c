// The window "Indtast Linie" under a real X server (Xvfb, no window manager): its title as the
// X server holds it, and a screenshot from the server that shows its controls and the points
// of the drawing in its list. The checks run in a child run of this test program.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/dialogs/widgetpresenter.h"
#include "editor/dialogs/linesequencewindow.h"
#include "editor/procedures/drawingstate.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"
#include "platform/tests/xserver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_DRAWING";

QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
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

QString xName(const QWidget* w) {
    const QString out = QString::fromUtf8(runTool(QStringLiteral("xwininfo"),
                                                  {QStringLiteral("-id"), QString::number(w->winId())}));
    static const QRegularExpression name(QStringLiteral("Window id: 0x[0-9a-f]+ \"(.*)\""));
    const auto m = name.match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Dark pixels (text) inside a rectangle of the shot.
int darkPixels(const QImage& shot, const QRect& r, int below) {
    int dark = 0;
    for (int y = r.top(); y <= r.bottom() && y < shot.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() < below) ++dark;
    return dark;
}

TEST(XvfbDrawingChild, IndtastLinieShowsItsCaptionControlsAndPoints) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    QTemporaryDir project;
    loadProject(copyDemo(project));
    WidgetPresenter widgets;
    platform::ScopedPresenter scoped{widgets};
    auto form = std::make_unique<TMavMainForm>();
    form->renderer.settings = RenderSettings::fromMav(suite().mav);
    form->move(20, 20);
    form->resize(1000, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->kvpplot(project.path() + QStringLiteral("/demo.pkt"));

    form->IndtastLinieflge1Click();
    TIndtastLinieF* w = form->IndtastLinieF;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(100);
    w->rebuild();
    ASSERT_GT(w->ListBox1->count(), 0);
    w->ListBox1->setCurrentRow(0);
    w->addSelected();
    QTest::qWait(100);
    EXPECT_EQ(xName(w), QStringLiteral("Indtast Linie"));
    const QString file = folder + QStringLiteral("/indtast_linie.png");
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(w->winId()), file});
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w->size());
    QList<QWidget*> controls;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) controls << b;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible()) controls << l;
    controls << w->ListBox1 << w->ListBox2;
    ASSERT_GE(controls.size(), 8); // 3 buttons, 2 check boxes, the label, 2 lists
    for (QWidget* c : controls) {
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_GT(darkPixels(shot, r, c->isEnabled() ? 160 : 215), 3) << c->metaObject()->className();
    }
    drawing().drawingChanged = false;
    w->close();
    form->close();
}

TEST(XvfbDrawing, IndtastLinieUnderARealXServer) {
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
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=XvfbDrawingChild.*")});
    ASSERT_TRUE(child.waitForStarted(5000));
    ASSERT_TRUE(child.waitForFinished(120000)) << "the child run did not end";
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
} // namespace kvp
