// The main window's view commands on the demo project, offscreen: zoom by keys and wheel, the
// zoom window by drag and by click with its translucent rectangle on the overlay, the pan
// command, previous window, typed scale, the box, the coordinate box and the two-point turn,
// and the status bar (read-out kinds, scale line, hint). The pixel read-out is compared with
// ImageMagick on a screenshot.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/tests/commandfake.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/viewnavigation.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class Navigation : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.demoDrawing = true, .size = {1000, 700}, .scriptedMessages = true}; }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(at), QPointF(form->Image1->mapToGlobal(at)), button, held, modifiers);
        QApplication::sendEvent(form->Image1, &e);
    }
    void moveTo(QPoint at, Qt::MouseButtons held = Qt::NoButton) { mouse(QEvent::MouseMove, at, Qt::NoButton, held); }
    void click(QPoint at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QPoint from, QPoint to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        moveTo((from + to) / 2, Qt::LeftButton);
        moveTo(to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void statusBarEvent(QEvent::Type type, int x) {
        QStatusBar* bar = form->statusBar();
        const QPoint at(x, bar->height() / 2);
        QMouseEvent e(type, QPointF(at), QPointF(bar->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }
    static view_type window() { return currentView(drawing()); }
    static double width() { return window().xmax - window().xmin; }

};

TEST_F(Navigation, PageKeysZoomByTwoAboutThePointerAndTheWheelAboutTheCentre) {
    const QPoint pointer(300, 200);
    moveTo(pointer);
    const double w = width();
    const QPointF p = screenToWorldSnap(drawing(), pointer.x(), pointer.y());
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    EXPECT_NEAR(window().xmin, p.x() - w / 4, 1e-6);
    EXPECT_NEAR(window().ymax, p.y() + w / 4, 1e-6);
    const double w2 = width();
    const QPointF q = screenToWorldSnap(drawing(), pointer.x(), pointer.y());
    QTest::keyClick(form.get(), Qt::Key_PageUp);
    EXPECT_NEAR(window().xmin, q.x() - w2, 1e-6);
    EXPECT_NEAR(window().ymin, q.y() - w2, 1e-6);

    const double before = width();
    for (const int delta : {120, -120}) {
        QWheelEvent e(QPointF(pointer), QPointF(form->mapToGlobal(pointer)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.get(), &e);
    }
    EXPECT_NEAR(width(), 0.96 * before, 1e-6 * before);
}

// The zoom window: the rectangle follows the pointer on the overlay (no redraw), a drag of 11
// by 11 pixels zooms to it, one of 11 by 10 zooms in by two about the release.
TEST_F(Navigation, ZoomWindowByDragOrClick) {
    form->VindueButtonClick();
    EXPECT_EQ(form->machine.State, 1);
    const QImage map = form->Image1->Bitmap.copy();
    const qint64 key = form->Image1->Bitmap.cacheKey();
    const QPoint press(100, 100);
    mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 100; ++i) moveTo(press + QPoint(150 - i, 90 - i / 2), Qt::LeftButton);
    EXPECT_EQ(form->Image1->Bitmap.cacheKey(), key); // no full redraw while the rectangle moves
    const QImage shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint inside(140, 120), left(60, 120), erased(230, 135); // erased: inside an earlier rectangle only
    const QColor under = map.pixelColor(inside), over = shown.pixelColor(inside);
    EXPECT_GE(over.red(), under.red());
    EXPECT_NEAR(over.green(), under.green() * 205 / 255.0, 2);
    EXPECT_EQ(shown.pixelColor(left), map.pixelColor(left));
    EXPECT_EQ(shown.pixelColor(erased), map.pixelColor(erased)) << "the old rectangles leave no trace";

    // Release 11 x 11 pixels from the press: a drag to that rectangle.
    const QPointF a = screenToWorldSnap(drawing(), press.x(), press.y());
    const QPointF b = screenToWorldSnap(drawing(), press.x() + 11, press.y() + 11);
    mouse(QEvent::MouseButtonRelease, press + QPoint(11, 11), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.ClickStep, 1);
    const QPointF centre = (a + b) / 2;
    const QPoint mid = worldToScreen(drawing(), centre.x(), centre.y());
    EXPECT_NEAR(mid.x(), form->Image1->width() / 2, 1);
    EXPECT_NEAR(mid.y(), form->Image1->height() / 2, 1);
    EXPECT_NEAR(std::abs(worldToScreen(drawing(), a.x(), a.y()).y() - worldToScreen(drawing(), b.x(), b.y()).y()),
                form->Image1->height(), 1);

    // 11 x 10 pixels: a click, zoom in by two about the release.
    const double w = width();
    const QPoint release = press + QPoint(11, 10);
    const QPointF p = screenToWorldSnap(drawing(), release.x(), release.y());
    mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(width(), w / 2, 1e-9 * w);
    EXPECT_NEAR(window().xmin, p.x() - w / 4, 1e-9 * w);
    EXPECT_EQ(form->machine.State, 1);

    // A rectangle under a tenth of a metre high is refused, the window kept.
    view_type& v = currentView(drawing());
    v.xmin = 0, v.ymin = 0, v.xmax = 0.5, v.ymax = 0.5;
    form->plotpunkter(0);
    const view_type small = window();
    presenter.clear();
    drag(QPoint(100, 100), QPoint(140, 140));
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Udsnit kan ikke blive mindre!"));
    EXPECT_DOUBLE_EQ(window().xmin, small.xmin);
    EXPECT_DOUBLE_EQ(window().xmax, small.xmax);

    // The right button ends the command.
    mouse(QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
}

// "Panorér" and the Shift-drag of any state: what lay under the grab point lies under the
// release point, the window moved by the drag in map units; a release at the grab point
// changes nothing. "Forrige vindue" twice goes back one step.
TEST_F(Navigation, PanDragAndPreviousWindow) {
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "Shift-drag" : "Panorér");
        const Qt::KeyboardModifiers held = shift ? Qt::ShiftModifier : Qt::NoModifier;
        if (!shift) form->PanButtonClick();
        const int state = form->machine.State;
        EXPECT_EQ(state, shift ? 100 : 4);
        const view_type start = window();
        const QPoint grab(400, 300), release = grab + QPoint(100, 50);
        const QPointF under = screenToWorld(drawing(), grab.x(), grab.y());
        mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton, held);
        mouse(QEvent::MouseMove, release, Qt::NoButton, Qt::LeftButton, held);
        EXPECT_EQ(form->Image1->panOffset, QPoint(100, 50));
        mouse(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton, held);
        EXPECT_EQ(form->Image1->panOffset, QPoint());
        const QPoint now = worldToScreen(drawing(), under.x(), under.y());
        EXPECT_NEAR(now.x(), release.x(), 1);
        EXPECT_NEAR(now.y(), release.y(), 1);
        const double perPixel = width() / drawing().canvasWidth;
        EXPECT_NEAR(window().xmin - start.xmin, 100 * perPixel, 1e-6);
        EXPECT_NEAR(window().ymin - start.ymin, 50 * perPixel, 1e-6);

        const view_type panned = window();
        mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton, held);
        mouse(QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton, held);
        EXPECT_DOUBLE_EQ(window().xmin, panned.xmin);
        EXPECT_DOUBLE_EQ(window().ymin, panned.ymin);
        EXPECT_EQ(form->machine.State, state); // the pan stays for the next drag
        if (!shift) {
            EXPECT_EQ(form->machine.ClickStep, 1);
        }

        form->ToolButton20Click();
        EXPECT_DOUBLE_EQ(window().xmin, start.xmin);
        form->ToolButton20Click();
        EXPECT_DOUBLE_EQ(window().xmin, start.xmin);
        form->ToolButton21Click();
        EXPECT_DOUBLE_EQ(window().xmin, panned.xmin);
        form->machine.InfoState();
    }
}

// A typed scale 1:500 is the scale of the redraw; 0, a negative scale and a text that is no
// whole number change nothing.
TEST_F(Navigation, TypedScale) {
    presenter.answerText(QStringLiteral("500"));
    form->ZoomSkale1Click();
    EXPECT_NEAR(drawing().curScale, 500, 1e-6);
    EXPECT_TRUE(form->panelText(1).startsWith(QStringLiteral("1:500 ("))) << form->panelText(1).toStdString();
    const view_type at500 = window();
    for (const char* typed : {"0", "-500", "abc", "1.5"}) {
        presenter.clear();
        presenter.answerText(QString::fromLatin1(typed));
        form->ZoomSkale1Click();
        EXPECT_DOUBLE_EQ(window().xmin, at500.xmin) << typed;
        EXPECT_DOUBLE_EQ(window().xmax, at500.xmax) << typed;
        EXPECT_NEAR(drawing().curScale, 500, 1e-6) << typed;
        ASSERT_GE(presenter.shown().size(), 2) << typed; // the prompt and the refusal
        EXPECT_TRUE(presenter.shown().back().text.contains(QString::fromLatin1(typed))) << typed;
    }
}

// "Vindue &Center": the pointer and the window's width are offered in the project's axis
// order; the typed centre comes to the middle of the canvas with the typed size across its
// shorter side, and Cancel changes nothing.
TEST_F(Navigation, TypedWindowCentre) {
    for (const char* order : {"NE", "EN"}) {
        suite().axisOrder = QString::fromLatin1(order);
        const bool en = suite().axisOrder == QLatin1String("EN");
        form->machine.MouseX = 200;
        form->machine.MouseY = 150;
        const QPointF pointer = screenToWorldSnap(drawing(), 200, 150);
        const double north = pointer.y(), east = negatedEasting() ? -pointer.x() : pointer.x();
        const double shownWidth = width();
        QString offered[3];
        onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vindue center"));
            auto* c = static_cast<TgetCoordF*>(dialog);
            EXPECT_EQ(c->Label3->text(), QStringLiteral("Min. str."));
            offered[0] = c->Edit1->text(), offered[1] = c->Edit2->text(), offered[2] = c->Edit3->text();
            c->Edit1->setText(QString::number(en ? east + 30 : north + 20, 'f', 3));
            c->Edit2->setText(QString::number(en ? north + 20 : east + 30, 'f', 3));
            c->Edit3->setText(QStringLiteral("50"));
            c->okButton->click();
        });
        form->VindueCenter2Click();
        EXPECT_NEAR(offered[0].toDouble(), en ? east : north, 0.01) << order;
        EXPECT_NEAR(offered[1].toDouble(), en ? north : east, 0.01) << order;
        EXPECT_NEAR(offered[2].toDouble(), shownWidth, 0.01) << order;
        const QSize canvas = form->Image1->size();
        const double x = negatedEasting() ? -(east + 30) : east + 30;
        const QPoint centre = worldToScreen(drawing(), x, north + 20);
        EXPECT_NEAR(centre.x(), canvas.width() / 2, 2) << order;
        EXPECT_NEAR(centre.y(), canvas.height() / 2, 2) << order;
        EXPECT_NEAR(std::min(width(), window().ymax - window().ymin), 50, 1e-6) << order;

        const view_type placed = window();
        onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        form->VindueCenter2Click();
        EXPECT_DOUBLE_EQ(window().xmin, placed.xmin) << order;
        EXPECT_DOUBLE_EQ(window().ymax, placed.ymax) << order;
    }
}

// "B&oks (2 pkt)": two corners make a closed rectangle of five points, the last at the first
// corner with the closing digit; the next box can follow at once.
TEST_F(Navigation, BoxOfTwoCorners) {
    const int before = drawing().pointCount;
    form->Boks1Click();
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.SubState, 5);
    const QPointF c1 = screenToWorldSnap(drawing(), 120, 110), c2 = screenToWorldSnap(drawing(), 260, 190);
    click(QPoint(120, 110));
    click(QPoint(260, 190));
    ASSERT_EQ(drawing().pointCount, before + 5);
    const punkttype* p = drawing().pointTail;
    for (int i = 0; i < 4; ++i) p = p->prev;
    const double xs[] = {c1.x(), c2.x(), c2.x(), c1.x(), c1.x()}, ys[] = {c1.y(), c1.y(), c2.y(), c2.y(), c1.y()};
    for (int i = 0; i < 5; ++i, p = p->next) {
        SCOPED_TRACE(i);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->xp, xs[i], 1e-6);
        EXPECT_NEAR(p->yp, ys[i], 1e-6);
        EXPECT_EQ(p->gkod, i == 4 ? 8 : 1) << p->pkode.toStdString();
    }
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.ClickStep, 1);
    click(QPoint(300, 300));
    click(QPoint(350, 340));
    EXPECT_EQ(drawing().pointCount, before + 10);
    mouse(QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(form->machine.State, 100);
}

// "Vis koordinater" > "&Boks" lists the corners in four lines; "&Udpeg 2 punkter" turns the
// view so that the picked direction points along the map's axis.
TEST_F(Navigation, CoordinateBoxAndTwoPointTurn) {
    test::CommandFake commands;
    ScopedCommandServices scope(commands);
    suite().axisOrder = QStringLiteral("NE");
    form->VisKoordinater1Click();
    const QPointF c1 = screenToWorldSnap(drawing(), 100, 100), c2 = screenToWorldSnap(drawing(), 300, 250);
    click(QPoint(100, 100));
    click(QPoint(300, 250));
    ASSERT_EQ(commands.infos.size(), 1);
    const QStringList lines = commands.infos[0].split(u'#');
    ASSERT_EQ(lines.size(), 4);
    const QStringList first = lines[0].split(u',');
    ASSERT_EQ(first.size(), 2);
    EXPECT_NEAR(first[0].toDouble(), -std::min(c1.x(), c2.x()), 0.001); // the larger easting
    EXPECT_NEAR(first[1].toDouble(), std::min(c1.y(), c2.y()), 0.001);
    EXPECT_EQ(lines[2], first[1] + u',' + first[0]);
    EXPECT_EQ(form->machine.State, 100);

    form->Udpeg2punkter1Click();
    click(QPoint(100, 100));
    click(QPoint(300, 300)); // down to the right on the screen: south-east on the map
    EXPECT_NEAR(window().rot, 45, 1e-6);
    EXPECT_EQ(form->machine.State, 100);
}

// The status bar: a double click shows the scale line and, over the coordinate panel, offers
// the read-out kinds; the hint there names the projection.
TEST_F(Navigation, StatusBarChoosesTheReadOut) {
    test::CommandFake commands;
    ScopedCommandServices scope(commands);
    QStatusBar* bar = form->statusBar();
    const QWidget* coordinatePanel = bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).value(2);
    ASSERT_NE(coordinatePanel, nullptr);
    const int overFunction = 20, overCoordinates = coordinatePanel->geometry().center().x();

    statusBarEvent(QEvent::MouseMove, overFunction);
    EXPECT_TRUE(form->panelText(0).startsWith(QStringLiteral("Valgte: ")));
    statusBarEvent(QEvent::MouseButtonDblClick, overFunction);
    EXPECT_TRUE(commands.shownChoices.isEmpty());
    EXPECT_TRUE(form->panelText(1).startsWith(QStringLiteral("1:"))) << form->panelText(1).toStdString();

    statusBarEvent(QEvent::MouseMove, overCoordinates);
    EXPECT_EQ(bar->toolTip(), QStringLiteral("Projektion: ") + suite().coordSystem.trimmed() +
                                  (drawing().crossVisible
                                       ? QStringLiteral(", Grid: %1m").arg(std::lround(drawing().crossInterval))
                                       : QString()));
    commands.choices.push_back(3);
    statusBarEvent(QEvent::MouseButtonDblClick, overCoordinates);
    ASSERT_EQ(commands.shownChoices.size(), 1);
    EXPECT_TRUE(commands.shownChoices[0].startsWith(QStringLiteral("Kort koord. (")));
    EXPECT_EQ(form->coordDisplayMode, 3);
    moveTo(QPoint(50, 60));
    EXPECT_TRUE(form->panelText(2).startsWith(QStringLiteral("[50 , 60][RGB=("))) << form->panelText(2).toStdString();
    statusBarEvent(QEvent::MouseButtonDblClick, overCoordinates); // closed without OK
    EXPECT_EQ(form->coordDisplayMode, 3);
}

// The map read-out shows the active height ("Kote") as its third value, dashes while none.
TEST_F(Navigation, ReadOutShowsTheActiveHeight) {
    moveTo(QPoint(120, 90));
    EXPECT_TRUE(form->panelText(2).contains(QStringLiteral("-----------"))) << form->panelText(2).toStdString();
    drawing().activeHeight = 12.5;
    moveTo(QPoint(121, 90));
    EXPECT_TRUE(form->panelText(2).contains(QStringLiteral(" , 12.5"))) << form->panelText(2).toStdString();
    drawing().activeHeight = undefReal;
}

// The pixel read-out, rubber rectangle included, is the colour that ImageMagick reads at that
// pixel of a screenshot of the canvas.
TEST_F(Navigation, PixelReadOutIsTheScreenshotsColour) {
    if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
        GTEST_SKIP() << "convert (imagemagick) is not installed";
    form->coordDisplayMode = 3;
    form->VindueButtonClick();
    mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    moveTo(QPoint(320, 260), Qt::LeftButton);
    QTemporaryDir tmp;
    const QString shot = tmp.path() + QStringLiteral("/shot.png");
    ASSERT_TRUE(form->Image1->grab().save(shot));
    for (const QPoint at : {QPoint(200, 180), QPoint(400, 400), QPoint(101, 259)}) {
        form->showCoordinateReadout(at.x(), at.y());
        QProcess convert;
        convert.start(QStringLiteral("convert"), {shot, QStringLiteral("-format"),
                                                   QStringLiteral("%[pixel:p{%1,%2}]").arg(at.x()).arg(at.y()),
                                                   QStringLiteral("info:")});
        ASSERT_TRUE(convert.waitForFinished(20000));
        const QString colour = QString::fromLatin1(convert.readAllStandardOutput()).trimmed();
        const QString readout = form->panelText(2);
        const QString rgb = readout.mid(readout.indexOf(QStringLiteral("RGB=(")) + 5).chopped(2);
        EXPECT_EQ(QStringLiteral("srgb(") + rgb + u')', colour) << readout.toStdString();
    }
    mouse(QEvent::MouseButtonRelease, QPoint(320, 260), Qt::LeftButton, Qt::NoButton);
}

// The four views keep their own windows; a view is drawn into its snapshot, which the
// preview shows while its button is hovered (with "&Mini Vinduer").
TEST_F(Navigation, ViewsKeepTheirWindowsAndPreviews) {
    const view_type first = window();
    EXPECT_FALSE(form->ViewSnapshots[1].isNull());
    EXPECT_TRUE(form->ViewSnapshots[2].isNull());
    form->selectView(2);
    EXPECT_EQ(drawing().viewIdx, 2);
    EXPECT_TRUE(form->viewButtons[2]->isChecked());
    EXPECT_FALSE(form->viewButtons[1]->isChecked());
    EXPECT_FALSE(form->ViewSnapshots[2].isNull());
    EXPECT_TRUE(form->ViewSnapshots[3].isNull()); // never drawn
    moveTo(QPoint(200, 200));
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    EXPECT_LT(width(), first.xmax - first.xmin);
    form->selectView(1);
    EXPECT_DOUBLE_EQ(window().xmin, first.xmin);
    EXPECT_DOUBLE_EQ(window().xmax, first.xmax);

    form->mavKeys.miniViews = true;
    QWidget* button = form->findChild<QToolBar*>()->widgetForAction(form->viewButtons[2]);
    ASSERT_NE(button, nullptr);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(form->WinSelectF->isVisible());
    EXPECT_EQ(form->WinSelectF->width(), 400);
    EXPECT_EQ(form->WinSelectF->height(), std::lround(400.0 * form->Image1->height() / form->Image1->width()));
    const QPixmap shown = static_cast<QLabel*>(form->WinSelectF)->pixmap();
    EXPECT_EQ(shown.size(), form->ViewSnapshots[2].size());
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(form->WinSelectF->isVisible());
}

// "&Første", "&Næste", "F&orrige" centre on the selected points in turn and say so at the ends.
TEST_F(Navigation, SteppingThroughTheSelection) {
    punkttype* a = drawing().pointHead;
    punkttype* b = a->next->next->next;
    a->selected = b->selected = true;
    drawing().selCount = 2;
    const auto centre = [] { return QPointF((window().xmin + window().xmax) / 2, (window().ymin + window().ymax) / 2); };
    form->N1valgte1Click();
    EXPECT_NEAR(centre().x(), a->xp, 1e-6);
    form->Nste1Click();
    EXPECT_NEAR(centre().x(), b->xp, 1e-6);
    presenter.clear();
    form->Nste1Click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Sidst valgte punkt !"));
    EXPECT_EQ(form->selectedIndex, 2);
    EXPECT_NEAR(centre().x(), b->xp, 1e-6);
    form->Sidste1Click();
    EXPECT_NEAR(centre().x(), a->xp, 1e-6);
    presenter.clear();
    form->Sidste1Click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Først valgte punkt !"));
    EXPECT_EQ(form->selectedIndex, 1);
}

// F6 starts the zoom window; "Vindue &Størrelse" gives the canvas the typed size, asking
// again for a size of 0; "&Punktstørrelse" sets the point size and its check mark.
TEST_F(Navigation, WindowSizeAndPointSize) {
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.SubState, 1);
    form->machine.InfoState();

    presenter.answerText(QStringLiteral("0")).answerText(QStringLiteral("600")).answerText(QStringLiteral("-1"))
        .answerText(QStringLiteral("350"));
    form->VindueStrrelse1Click();
    QTest::qWait(50);
    EXPECT_EQ(form->Image1->size(), QSize(600, 350));

    form->N112Click(4);
    EXPECT_EQ(form->renderer.settings.cloudPixelSize, 4);
    EXPECT_TRUE(form->pointSizeActions[3]->isChecked());
    EXPECT_FALSE(form->pointSizeActions[1]->isChecked());
    EXPECT_TRUE(form->pointSizeActions[3]->isEnabled());
}

// With the crosshair on, two lines cross the canvas at the pointer, on the overlay over the
// zoom rectangle, and the cursor is hidden; a move takes the old lines away, and so does the
// first move after it is switched off.
TEST_F(Navigation, CrosshairFollowsThePointer) {
    form->machine.CrosshairCursor = true;
    moveTo(QPoint(123, 77));
    const QImage shown = form->Image1->grab().toImage();
    const QColor background = form->Image1->Bitmap.pixelColor(1, 1); // an empty corner of the map
    const QColor opposite(255 - background.red(), 255 - background.green(), 255 - background.blue());
    int onBackground = 0;
    for (const QPoint at : {QPoint(5, 77), QPoint(form->Image1->width() - 5, 77), QPoint(123, 3),
                            QPoint(123, form->Image1->height() - 3)}) {
        if (form->Image1->Bitmap.pixelColor(at) != background) continue;
        ++onBackground;
        EXPECT_EQ(shown.pixelColor(at), opposite) << at.x() << "," << at.y();
    }
    EXPECT_GT(onBackground, 1);
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::BlankCursor);
    const qint64 key = form->Image1->Bitmap.cacheKey();
    form->VindueButtonClick();
    mouse(QEvent::MouseButtonPress, QPoint(50, 40), Qt::LeftButton, Qt::LeftButton);
    moveTo(QPoint(300, 200), Qt::LeftButton);
    moveTo(QPoint(250, 150), Qt::LeftButton);
    EXPECT_EQ(form->Image1->Bitmap.cacheKey(), key); // the overlay only
    const QImage moved = form->Image1->grab().toImage();
    EXPECT_EQ(moved.pixelColor(100, 150), opposite) << "the new line over the rectangle";
    EXPECT_EQ(moved.pixelColor(100, 200), form->Image1->Bitmap.pixelColor(100, 200)) << "the old line is gone";
    EXPECT_NE(moved.pixelColor(100, 77), opposite) << "the first line is gone";
    EXPECT_NE(moved.pixelColor(100, 77), form->Image1->Bitmap.pixelColor(100, 77)) << "the rectangle is whole";
    mouse(QEvent::MouseButtonRelease, QPoint(250, 150), Qt::LeftButton, Qt::NoButton);
    form->machine.InfoState();
    form->machine.CrosshairCursor = false;
    moveTo(QPoint(200, 100));
    const QImage after = form->Image1->grab().toImage();
    EXPECT_EQ(after.pixelColor(5, 77), form->Image1->Bitmap.pixelColor(5, 77));
    EXPECT_NE(form->Image1->cursor().shape(), Qt::BlankCursor);
}

} // namespace
} // namespace kvp
