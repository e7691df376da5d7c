// The editor's floating windows and small dialogs under a real X server (Xvfb, no window
// manager): each window's title as the X server holds it and a screenshot of it taken from the
// server shows its controls; Ctrl+C in the height field puts its text on the X clipboard and in
// the map the map's picture; tool-window places survive a restart, and one left on a monitor
// that is gone comes back inside the screen. The checks run in a child run of this test
// program on the test's own Xvfb.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"
#include "editor/shell/app/menuselectdialog.h"

#include "common/dialogs/widgetpresenter.h"
#include "editor/dialogs/acceptpointdialog.h"
#include "editor/dialogs/activeheightwindow.h"
#include "editor/dialogs/codechoicedialog.h"
#include "editor/dialogs/codetabledialog.h"
#include "editor/dialogs/colourdialog.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/dialogs/dimensiondialog.h"
#include "editor/dialogs/findpointwindow.h"
#include "editor/dialogs/magnifierwindow.h"
#include "editor/dialogs/newtextdialog.h"
#include "editor/dialogs/pointlabeldialog.h"
#include "editor/dialogs/radiodialog.h"
#include "editor/dialogs/scaledialog.h"
#include "editor/dialogs/selectionmethodwindow.h"
#include "editor/dialogs/snaplinedialog.h"
#include "editor/dialogs/snappointdialog.h"
#include "editor/dialogs/symbolrotationwindow.h"
#include "editor/dialogs/textparameterdialog.h"
#include "editor/dialogs/textwindow.h"
#include "editor/dialogs/toolwindow.h"
#include "editor/render/renderer.h"
#include "editor/shell/menulayout.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/tests/qtprint.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
// GoogleTest owns this environment once it is registered, and registration happens before main
// starts, so the fixture below can rely on it when it builds widgets.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Doubles as mode switch and path: empty means the parent run, anything else is the folder where
// the child run writes its screenshots.
const char* childVariable = "KVP_XVFB_WINDOWS";

using test::runTool;
using test::showAndWait;
using test::textControls;
using test::xName;
using test::xShot;

class XvfbChild : public ::testing::Test {
  protected:
    // The skip comes before the registry and the project are touched, so a normal run changes
    // neither. GoogleTest still calls TearDown after a skip here, with form null.
    void SetUp() override {
        folder = qEnvironmentVariable(childVariable);
        if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        // Both keys go before open(), which restores the tool window layout; otherwise places and
        // visibility stored by an earlier test would leak into this one.
        platform::Registry::user().deleteKey(menusKeyPath);
        platform::Registry::user().deleteKey(mavWinStateKeyPath);
        loadProject(copyDemo(project));
        open();
    }
    // The form is null after a skipped SetUp, hence the test. Clearing drawingChanged first means
    // the close does not meet a drawing marked as changed.
    void TearDown() override {
        if (form) {
            drawing().drawingChanged = false;
            form->close();
        }
        form.reset();
    }
    // Expects a loaded project and no live form. The layout is restored last, once the main window
    // is exposed and the points are plotted. A failed ASSERT leaves open() alone, not the calling
    // test, so the later steps are then missing.
    void open() {
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->move(20, 20);
        form->resize(1100, 800);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(project.path() + QStringLiteral("/demo.pkt"));
        form->restoreToolWindowLayout();
    }
    // Imitates ending and starting the program within one process. Unlike SetUp it leaves the
    // registry keys in place, so open() finds what the previous form stored. Pointers to the old
    // form or its tool windows are invalid afterwards and must be fetched again from form.
    void restart() {
        drawing().drawingChanged = false;
        // QWidget::close returns false when the window refuses to close; the restart then stops
        // before the form is destroyed.
        ASSERT_TRUE(form->close());
        form.reset();
        loadProject(project.path());
        open();
    }
    // The window's title on the server is its caption, and its screenshot from the server
    // shows each of its text controls (dark text pixels inside the control).
    void checkWindow(QWidget* w, const QString& caption, const QString& name) {
        SCOPED_TRACE(caption.toStdString());
        showAndWait(w);
        EXPECT_EQ(xName(w), caption);
        const QImage shot = xShot(w, folder + u'/' + name + QStringLiteral(".png"));
        ASSERT_FALSE(shot.isNull());
        // The control rectangles below are in widget coordinates and index the screenshot
        // directly, which works only if both have the same size.
        EXPECT_EQ(shot.size(), w->size());
        for (QWidget* c : textControls(w)) {
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            // A disabled control's text is light grey.
            const int below = c->isEnabled() ? 160 : 215;
            int dark = 0;
            // QRect::bottom() and right() are the last row and column inside the rectangle, so the
            // loops use <=. The extra bounds keep a control that reaches past the window from
            // reading outside the image.
            for (int y = r.top(); y <= r.bottom() && y < shot.height(); ++y)
                for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
                    if (QColor(shot.pixel(x, y)).lightness() < below) ++dark;
            // The text is put together only when the check fails. It treats whatever is not a
            // button as a QLabel, so textControls must return nothing but these two kinds.
            EXPECT_GT(dark, 3) << c->metaObject()->className() << " "
                               << (qobject_cast<QAbstractButton*>(c) ? qobject_cast<QAbstractButton*>(c)->text()
                                                                      : qobject_cast<QLabel*>(c)->text())
                                      .toStdString();
        }
        w->hide();
    }

    // Members are destroyed in reverse order: the form goes first, then the scoped presenter, then
    // the presenter it refers to, and last the temporary project folder. Keep the form at the end,
    // and widgets before scoped.
    QString folder;
    QTemporaryDir project;
    WidgetPresenter widgets;
    platform::ScopedPresenter scoped{widgets};
    std::unique_ptr<TMavMainForm> form;
};

// Takes the tool windows from the toolWindows() table first, then the dialogs, filled with sample
// values where they need them. SCOPED_TRACE names the window concerned in a failure message.
TEST_F(XvfbChild, EachWindowShowsItsCaptionAndControls) {
    for (const ToolWindowInfo& info : toolWindows()) {
        ToolWindow* w = form->toolWindowForms[info.number];
        SCOPED_TRACE(info.formName);
        showAndWait(w);
        EXPECT_EQ(xName(w), QString::fromUtf8(info.caption));
        const QImage shot = xShot(w, folder + QStringLiteral("/tool_") + QLatin1String(info.formName) + ".png");
        ASSERT_FALSE(shot.isNull());
        for (QToolButton* b : w->buttons()) {
            // Buttons that show text are passed over, because the area test below is meant for a
            // picture that fills a good part of the button.
            if (b->toolButtonStyle() != Qt::ToolButtonIconOnly) continue;
            const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
            int picture = 0;
            for (int y = r.top(); y <= r.bottom() && y < shot.height(); ++y)
                for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
                    if (QColor(shot.pixel(x, y)).lightness() < 180) ++picture;
            // More than a quarter of the button must be darker than lightness 180. A 24 by 24
            // button has 576 pixels, so at least 145 must be dark; a blank light button fails.
            EXPECT_GT(picture, r.width() * r.height() / 4) << b->toolTip().toStdString();
        }
    }
    // Hides the main window without destroying it: the menu dialog below takes it as an argument,
    // and the last windows are reached through its members.
    form->hide();

    TselMenuF menus(form.get());
    checkWindow(&menus, QStringLiteral("Menuer"), QStringLiteral("menuer"));
    punkttype p;
    p.pktnr = QStringLiteral("17");
    p.pkode = QStringLiteral("4101");
    p.grp = 3;
    TacceptPForm acceptPoint;
    acceptPoint.fill(p, QStringLiteral(" "), QStringLiteral("Løbenr        5"), false);
    checkWindow(&acceptPoint, QStringLiteral("Accepter Punkt"), QStringLiteral("accepter_punkt"));
    TaccSPfrm snapPoint;
    snapPoint.fill(QStringLiteral("17"), QStringLiteral("4101"), 12.5, SnapPointOptions());
    checkWindow(&snapPoint, QStringLiteral("Snap Punkt"), QStringLiteral("snap_punkt"));
    // Angle mode is switched on so the dialog is checked in that state and not with its default
    // options.
    SnapLineOptions lineOptions;
    lineOptions.angleMode = true;
    TaccSLFrm snapLine;
    snapLine.fill(QStringLiteral("17"), QStringLiteral("18"), false, lineOptions);
    checkWindow(&snapLine, QStringLiteral("Snap Linie"), QStringLiteral("snap_linie"));
    TradioFrm radio;
    radio.setItems({QStringLiteral("Kendt areal"), QStringLiteral("Kendt parallelafstand")});
    checkWindow(&radio, QStringLiteral("Valg"), QStringLiteral("valg"));
    CoordValues values{1, 2, 3};
    TgetCoordF coordinate(values);
    checkWindow(&coordinate, QStringLiteral("Koordinat"), QStringLiteral("koordinat"));
    TScaleFrm scale;
    checkWindow(&scale, QStringLiteral("Skalering"), QStringLiteral("skalering"));
    TtxtParF textParameters;
    checkWindow(&textParameters, QStringLiteral("Tekst Parametre"), QStringLiteral("tekst_parametre"));
    TPkttextF labels{PointLabelSettings()};
    checkWindow(&labels, QStringLiteral("Punkt-tekster"), QStringLiteral("punkt_tekster"));
    TSelKodeFrm code({QStringLiteral("1000"), QStringLiteral("2000")}, QStringLiteral("2000"));
    checkWindow(&code, QStringLiteral("Vælg kode"), QStringLiteral("vaelg_kode"));
    bool crossHair = false;
    TcolorFrm colours(ColourCursorSettings(), crossHair);
    checkWindow(&colours, QStringLiteral("Farver & Cursor"), QStringLiteral("farver_cursor"));
    TedtConCodesF convert;
    checkWindow(&convert, QStringLiteral("Konvertér koder"), QStringLiteral("konverter_koder"));
    TedtCodeInfoF codeInfo;
    checkWindow(&codeInfo, QStringLiteral("Info for koder"), QStringLiteral("info_for_koder"));
    TdimenF dimension;
    checkWindow(&dimension, QStringLiteral("Dimensionering"), QStringLiteral("dimensionering"));
    // The new-text window is brought up through its menu handler before nyTextF is used, whereas
    // the windows after it are shown directly by checkWindow.
    form->Nytekst1Click();
    checkWindow(form->nyTextF, QStringLiteral("Ny tekst"), QStringLiteral("ny_tekst"));
    checkWindow(form->txtForm, QStringLiteral("WMS Info"), QStringLiteral("wms_info"));
    checkWindow(form->zoomF, QStringLiteral("Zoom"), QStringLiteral("zoom"));
    checkWindow(form->findForm, QStringLiteral("Find Punkt"), QStringLiteral("find_punkt"));
    checkWindow(form->selectionMethodForm, QStringLiteral("Udvælg-metode"), QStringLiteral("udvaelg_metode"));
    checkWindow(form->KoteFrm, QStringLiteral("Kote"), QStringLiteral("kote"));
    checkWindow(form->symbRotFrm, QStringLiteral("Symbol rotation"), QStringLiteral("symbol_rotation"));
}

// Sends the same key to two places and reads the result with xclip, a separate X client, so the
// data really has to pass through the X server and not just through Qt's own clipboard object.
TEST_F(XvfbChild, CtrlCCopiesTheHeightFieldWhileFocusedElseTheMap) {
    form->Aktivkote1Click();
    TKoteFrm* kote = form->KoteFrm;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kote));
    kote->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(kote));
    kote->Edit1->setFocus(Qt::MouseFocusReason);
    kote->Edit1->setText(QStringLiteral("12.5"));
    // A line edit copies its selection, so without this Ctrl+C would have nothing to put on the
    // clipboard.
    kote->Edit1->selectAll();
    QTest::keyClick(kote->Edit1, Qt::Key_C, Qt::ControlModifier);
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    EXPECT_EQ(QString::fromUtf8(runTool(xclip, {"-o", "-selection", "clipboard"})), QStringLiteral("12.5"));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Focus has to leave the height field before the second Ctrl+C; processEvents lets the change
    // take effect before the key arrives.
    form->Image1->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form->Image1, Qt::Key_C, Qt::ControlModifier);
    // TARGETS is the X convention for asking the selection's owner which formats it offers, so a
    // missing PNG shows up here before the picture itself is read.
    const QString targets = QString::fromUtf8(runTool(xclip, {"-o", "-selection", "clipboard", "-t", "TARGETS"}));
    EXPECT_TRUE(targets.contains(QStringLiteral("image/png"))) << targets.toStdString();
    const QImage copied = QImage::fromData(runTool(xclip, {"-o", "-selection", "clipboard", "-t", "image/png"}));
    // Compares the size with the map's bitmap and not the pixels. If the PNG could not be decoded,
    // the null image has size 0 by 0 and differs from a drawn map.
    EXPECT_EQ(copied.size(), form->Image1->Bitmap.size());
}

TEST_F(XvfbChild, ToolWindowPlacesSurviveARestartAndComeBackOnScreen) {
    form->menuLayout.KeepMenuPlacements = false;
    // Windows 3 and 11 are switched on through their menu actions. Window 1 is left alone, so the
    // check after the restart also proves that restoring does not simply show everything.
    form->toolWindowActions[3]->trigger();
    form->toolWindowActions[11]->trigger();
    ToolWindow* tegn = form->toolWindowForms[3];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tegn));
    tegn->move(300, 200);
    // The move is confirmed by the X server asynchronously; the wait lets its events arrive before
    // restart() closes the form.
    QTest::qWait(50);
    restart();
    // The windows are looked up again through form, because tegn pointed into the form that
    // restart() destroyed.
    EXPECT_TRUE(form->toolWindowForms[3]->isVisible());
    EXPECT_TRUE(form->toolWindowForms[11]->isVisible());
    EXPECT_FALSE(form->toolWindowForms[1]->isVisible());
    EXPECT_EQ(form->toolWindowForms[3]->frameGeometry().topLeft(), QPoint(300, 200));

    // Left on a second monitor in the last run.
    drawing().drawingChanged = false;
    // The old form is closed and destroyed before the registry is written, so nothing it stores on
    // the way out can overwrite the values planted below.
    form->close();
    form.reset();
    platform::Registry& r = platform::Registry::user();
    // Left 3500 and Top 2500 stand for a place outside the screen, and menu13 set to 1 makes the
    // window visible at the next start. All three must be written before open(), which reads the
    // layout.
    r.writeInteger(mavWinStateKeyPath + QStringLiteral("\\menunav1"), QStringLiteral("Left"), 3500);
    r.writeInteger(mavWinStateKeyPath + QStringLiteral("\\menunav1"), QStringLiteral("Top"), 2500);
    r.writeText(menusKeyPath, QStringLiteral("menu13"), QStringLiteral("1"));
    loadProject(project.path());
    open();
    ToolWindow* nav = form->toolWindowForms[13];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(nav));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect at = nav->frameGeometry();
    EXPECT_TRUE(screen.contains(at)) << at.x() << "," << at.y();
    // QRect::right() is left + width - 1. On a screen 1000 wide the last column is 999 and the
    // window must end at 997, which leaves columns 998 and 999 free. The bottom edge follows the
    // same sum with the height.
    EXPECT_EQ(at.right(), screen.width() - 3); // 2 pixels from the right edge
    EXPECT_EQ(at.bottom(), screen.height() - 3);
}

TEST(XvfbWindows, EveryWindowUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // Starts this program again with the filter for the fixture's tests; the 3 matches the number
    // of TEST_F cases above, so adjust it when one is added or removed.
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbChild.*"), 3);
}

} // namespace
} // namespace kvp
