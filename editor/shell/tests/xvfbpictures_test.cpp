// The picture windows under a real X server (Xvfb, no window manager): each window's title as
// the X server holds it is its caption, and its screenshot from the server shows its buttons
// and labels. The checks run in a child run of this test program on the test's own Xvfb.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "editor/dialogs/picturefolderdialog.h"
#include "editor/dialogs/picturemanager.h"
#include "editor/dialogs/picturescalewindow.h"
#include "editor/dialogs/picturesettingsdialog.h"
#include "editor/dialogs/picturesizedialog.h"
#include "editor/shell/tests/demoproject.h"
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

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_PICTURES";
using test::darkPixels;
using test::runTool;
using test::xName;

// The window's title on the server is its caption and its screenshot shows each visible
// button and label with text (dark pixels inside it).
void checkWindow(QWidget* w, const QString& caption, const QString& file) {
    SCOPED_TRACE(caption.toStdString());
    w->show();
    w->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(50);
    EXPECT_EQ(xName(w), caption);
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(w->winId()), file});
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    QList<QWidget*> controls;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty() && b->window() == w) controls << b;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed().size() > 1 && l->window() == w) controls << l;
    EXPECT_FALSE(controls.isEmpty());
    for (QWidget* c : controls) {
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        const int below = c->isEnabled() ? 160 : 215;
        int dark = 0;
        for (int y = r.top(); y <= r.bottom() && y < shot.height(); ++y)
            for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)).lightness() < below) ++dark;
        EXPECT_GT(dark, 3) << c->metaObject()->className();
    }
    w->hide();
}

TEST(XvfbPicturesChild, EachPictureWindowShowsItsCaptionAndControls) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    loadProject(demoFolder);
    DrawingState& d = drawing();
    d.pictures[1].Used = d.pictures[1].Vis = true;
    d.pictures[1].PictName = QStringLiteral("ortofoto.tif");
    d.pictureCount = 1;
    TPictF manager(d, PictureWindowHost{});
    checkWindow(&manager, QStringLiteral("Billeder (Baggrundskort)"), folder + QStringLiteral("/billeder.png"));
    EXPECT_EQ(manager.CheckListBox1->count(), 1);
    TPictSettingsF settings(d.pictures[1], {});
    checkWindow(&settings, QStringLiteral("Billedeparametre"), folder + QStringLiteral("/billedeparametre.png"));
    TpictFilesF files;
    checkWindow(&files, QStringLiteral("Billede-liste (PICT.PAR)"), folder + QStringLiteral("/pict_par.png"));
    TscalePictF scale;
    checkWindow(&scale, QStringLiteral("Skalér billede"), folder + QStringLiteral("/skaler_billede.png"));
    TPictSizeF size;
    size.fill(400, 200, 40, 20, 0);
    checkWindow(&size, QStringLiteral("Billedstørrelse"), folder + QStringLiteral("/billedstorrelse.png"));
}

TEST(XvfbPictures, PictureWindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbPicturesChild.*"), 1);
}

} // namespace
} // namespace kvp
