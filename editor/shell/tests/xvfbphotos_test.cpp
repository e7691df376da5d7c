// The photo windows under a real X server (Xvfb, no window manager): "&Foto" of the main
// window opens "Foto Import", whose title the X server holds and whose screenshot shows its
// controls and the preview of the selected photo; the viewer "Foto" shows the photo large,
// titled by its file.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"
#include "platform/tests/xwindowcheck.h"

#include "common/dialogs/widgetpresenter.h"
#include "editor/dialogs/photoimportdialog.h"
#include "editor/dialogs/photoviewwindow.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/tests/phototestfiles.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include <memory>

namespace {
// Writes a plain yellow test photo and follows it from the import dialog's list to its preview and
// on to the large viewer. The dialog is modal, so its checks run in a callback registered before
// the click that opens it. Both windows are judged by their title on the server and by the number
// of yellow pixels in a screenshot.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_PHOTOS";

// Pixels near pure yellow (the test photo's colour) inside r of the shot.
int yellowPixels(const QImage& shot, const QRect& r) {
    // The limits leave room for the slight colour shifts of JPEG. The area is clipped to the
    // picture, so a rectangle outside it counts 0.
    int n = 0;
    for (int y = std::max(0, r.top()); y <= r.bottom() && y < shot.height(); ++y)
        for (int x = std::max(0, r.left()); x <= r.right() && x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            if (c.red() > 200 && c.green() > 200 && c.blue() < 80) ++n;
        }
    return n;
}

TEST(XvfbPhotosChild, FotoImportAndFoto) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    QTemporaryDir project;
    loadProject(copyDemo(project));
    const QString photo = project.path() + QStringLiteral("/foto.jpg");
    ASSERT_TRUE(test::writeTestPhoto(photo, 320, 240));
    WidgetPresenter widgets;
    platform::ScopedPresenter scoped{widgets};
    auto form = std::make_unique<TMavMainForm>();
    form->move(20, 20);
    form->resize(900, 650);
    test::showAndWait(form.get());
    form->kvpplot(project.path() + QStringLiteral("/demo.pkt"));

    bool checked = false;
    // Must be registered before Foto1Click, which does not return until the dialog is done. The
    // callback runs inside that call, so the locals it captures by reference are still alive.
    onNextModal([&](QWidget* modal) {
        auto* w = qobject_cast<TFotoImportF*>(modal);
        // A failed ASSERT leaves only the callback, not the test; checked then stays false.
        ASSERT_NE(w, nullptr);
        w->ListBox1->addItem(photo);
        w->ListBox1->setCurrentRow(0);
        w->showSelected();
        QTest::qWait(150);
        EXPECT_EQ(test::xName(w), QStringLiteral("Foto Import"));
        const QImage shot = test::xShot(w, folder + QStringLiteral("/foto_import.png"));
        ASSERT_FALSE(shot.isNull());
        for (QWidget* c : test::textControls(w)) {
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_GT(test::darkPixels(shot, r, 160), 3) << c->metaObject()->className();
        }
        EXPECT_GT(yellowPixels(shot, QRect(w->Image1->mapTo(w, QPoint(0, 0)), w->Image1->size())), 2000);

        // The viewer bears its plain title until a photo is shown, then the photo's full path.
        TImage32ViewF* viewer = form->photoViewer();
        EXPECT_EQ(test::xName(viewer), QStringLiteral("Foto"));
        w->showInViewer();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer));
        QTest::qWait(150);
        EXPECT_EQ(test::xName(viewer), photo);
        const QImage large = test::xShot(viewer, folder + QStringLiteral("/foto.png"));
        ASSERT_FALSE(large.isNull());
        // The photo has 320 * 240 = 76800 pixels. The limit is ten times that of the preview, so a
        // picture of preview size would not do.
        EXPECT_GT(yellowPixels(large, QRect(QPoint(0, 0), large.size())), 20000);
        viewer->close();
        checked = true;
    });
    form->Foto1Click();
    // Fails if no modal window came up or if the callback stopped early.
    EXPECT_TRUE(checked);
    drawing().drawingChanged = false;
    form->close();
}

TEST(XvfbPhotos, PhotoWindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbPhotosChild.*"), 1);
}

} // namespace
} // namespace kvp
