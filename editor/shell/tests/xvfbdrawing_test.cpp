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
#include "platform/tests/xwindowcheck.h"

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
using test::darkPixels;
using test::runTool;
using test::xName;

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
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbDrawingChild.*"), 1);
}

} // namespace
} // namespace kvp
