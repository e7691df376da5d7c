// The network plot and the difference plot, written by the plot module library through
// kvprun, open in the map editor under a real X server (Xvfb): a screenshot of the map shows
// the fixed and new points, the error ellipse, the observation lines and the arrows where
// the plot put them. The checks run in a child run of this test program.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/dialogs/widgetpresenter.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <algorithm>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_PLOTS";
using test::runTool;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Coloured pixels of the box around `at`: the plot's elements, not the white grid or the
// black ground.
int drawnPixels(const QImage& shot, QPoint at, int half = 4) {
    int n = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y)
        for (int x = at.x() - half; x <= at.x() + half; ++x) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const QColor c(shot.pixel(x, y));
            n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
        }
    return n;
}

// Where a catalogue position (first, second coordinate) shows on the map: the editor holds a
// point read from a catalogue at (−second, first).
QPoint onMap(double first, double second) {
    return worldToScreen(drawing(), -second, first);
}

QImage mapShot(TMavMainForm& form, const QString& file) {
    QTest::qWait(200);
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(form.Image1->winId()), file});
    return QImage(file);
}

TEST(XvfbPlotsChild, BothPlotsShowWhereTheyWereDrawn) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    QTemporaryDir project;
    const QString p = copyDemo(project);
    loadProject(p);
    const QString kvprun = QStringLiteral(KVPRUN_PATH);
    writeFile(p + "/fix.pkt", " 6 A K 1000.0 2000.0 10.0\r\n 6 B K 1100.0 2000.0 11.0\r\n");
    writeFile(p + "/new.pkt", " 6 N K 1050.0 2080.0 12.0 ORIG 0.15 0.08 50\r\n");
    writeFile(p + "/obs.obs", " 2 A K\r\n 3 B K 100.0 100.0 1.5 100.0\r\n 3 N K 50.0\r\n 2 B K\r\n 3 A K 300.0\r\n");
    writeFile(p + "/files.tmp", (p + "/fix.pkt\r\n" + p + "/new.pkt\r\n" + p + "/obs.obs\r\n").toUtf8());
    const QString net = p + QStringLiteral("/net.plt");
    ASSERT_EQ(QProcess::execute(kvprun, {"kvpmav", "kvpnetplot", "1", "1", "1", "100", "1", p, p + "/files.tmp", net}),
              0);

    WidgetPresenter widgets;
    platform::ScopedPresenter scoped{widgets};
    auto form = std::make_unique<TMavMainForm>();
    form->renderer.settings = RenderSettings::fromMav(suite().mav);
    form->move(20, 20);
    form->resize(1000, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->kvpplot(net);
    const QImage shot = mapShot(*form, folder + QStringLiteral("/netplot.png"));
    ASSERT_FALSE(shot.isNull());
    // θ = 50 gon: the ellipse's first axis at 45°, S·e1 = 15 along it.
    const double r = 15.0 / std::sqrt(2.0);
    struct Mark {
        const char* what;
        double x, y;
    } marks[] = {{"fixed point A", 1000, 2000}, {"fixed point B", 1100, 2000}, {"new point N", 1050, 2080},
                 {"the ellipse at t = 0", 1050 + r, 2080 + r}, {"the line A-B at a quarter", 1025, 2000},
                 {"the line A-N at a quarter", 1012.5, 2020}};
    for (const Mark& m : marks)
        EXPECT_GT(drawnPixels(shot, onMap(m.x, m.y)), 2) << m.what;
    // A place away from every element stays empty.
    EXPECT_EQ(drawnPixels(shot, onMap(1080, 2030)), 0);
    drawing().drawingChanged = false;
    form->close();

    writeFile(p + "/cat.pkt", " 6 A K 1000.0 2000.0 10.0\r\n 6 B K 1100.2 2000.3 11.0\r\n");
    writeFile(p + "/files.tmp", (p + "/fix.pkt\r\n").toUtf8());
    const QString dif = p + QStringLiteral("/dif.plt");
    ASSERT_EQ(QProcess::execute(kvprun, {"kvpmav", "kvpdifplot", "1", "J", "N", "N", "N", "100", "1", p, p + "/cat.pkt",
                                         p + "/files.tmp", dif}),
              0);
    auto second = std::make_unique<TMavMainForm>();
    second->renderer.settings = RenderSettings::fromMav(suite().mav);
    second->move(20, 20);
    second->resize(1000, 700);
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    second->kvpplot(dif);
    const QImage difShot = mapShot(*second, folder + QStringLiteral("/difplot.png"));
    ASSERT_FALSE(difShot.isNull());
    // B's arrow: T = P + 100·(R − P) = (1080.2, 1970.3), its shaft halfway there.
    const double tx = 1100.2 + 100 * (1100.0 - 1100.2), ty = 2000.3 + 100 * (2000.0 - 2000.3);
    EXPECT_GT(drawnPixels(difShot, onMap(tx, ty)), 2) << "the arrow's tip";
    EXPECT_GT(drawnPixels(difShot, onMap((tx + 1100.2) / 2, (ty + 2000.3) / 2)), 2) << "its shaft";
    EXPECT_GT(drawnPixels(difShot, onMap(1100.2, 2000.3)), 2) << "the point B";
    drawing().drawingChanged = false;
    second->close();
}

TEST(XvfbPlots, BothPlotsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbPlotsChild.*"), 1);
}

} // namespace
} // namespace kvp
