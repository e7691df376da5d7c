// The print commands of the main window, offscreen: the print area picked by two clicks
// (window pick 3), moved and placed, the furniture placed by its picks, and the menu entries.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "editor/procedures/viewtransform.h"
#include "editor/render/windows/plotwindow.h"
#include "editor/render/windows/printbitmapwindow.h"
#include "editor/render/windows/printwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {
// Takes the print windows through their picks and compares the resulting print state with map
// positions worked out by hand. A button in the print window puts the main window's machine into a
// pick state, clicks on the picture then fill the print state, and the renderer's outline flag
// follows it. Values that come from clicks are rounded to whole pixels and are compared within a
// tolerance; values typed into the window or derived from other values are compared almost
// exactly.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

using test::Answers;

class PrintCommands : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.answeringServices = true}; }
    void prepare(DrawingState& d) override {
        // Snapping is off so that a click gives the map position itself and not a nearby point or
        // line.
        d.snapToPoints = d.snapToLines = false;
        currentView(d) = view_type{0, 0, 400, 400, 0};
        form->plotpunkter(0);
    }
    // Drops the ampersands before comparing, so the texts are given without their shortcut marks.
    // It covers the direct entries of the one menu and gives null when none matches.
    QAction* fileEntry(const QString& text) const {
        for (QAction* top : form->menuBar()->actions())
            if (top->menu() && QString(top->text()).remove(u'&') == QLatin1String("Filer"))
                for (QAction* a : top->menu()->actions())
                    if (QString(a->text()).remove(u'&') == text) return a;
        return nullptr;
    }

};

TEST_F(PrintCommands, AreaPickedMovedAndFurniturePlaced) {
    QAction* print = fileEntry(QStringLiteral("Print - Sideopsætning"));
    ASSERT_TRUE(print);
    EXPECT_TRUE(print->isEnabled());
    print->trigger();
    ASSERT_TRUE(form->PrintFrm);
    form->PrintFrm->scaleCombo->setCurrentText(QStringLiteral("500"));
    form->PrintFrm->pickButton->click();
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.SubState, 3);
    // Two corners 100 x 75 map units apart at 1:500: 200 x 150 mm of paper.
    const DrawingState& d = drawing();
    const QPoint a = worldToScreen(d, 300, 275), b = worldToScreen(d, 200, 200);
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, b);
    // A reference, so the checks further down see the state as each later command leaves it.
    const PrintState& p = form->printState;
    EXPECT_TRUE(p.PlotBoxShown);
    EXPECT_TRUE(form->renderer.plotBoxShown);
    // The clicks land on whole pixels: the sizes within a pixel's width of the map.
    const double pixel = 400.0 / std::min(form->Image1->width(), form->Image1->height());
    // Two clicks may each be off by a pixel, and 1000 / 500 turns map metres into millimetres of
    // paper. With 800 pixels on the shorter side a pixel is 0.5 m, and the tolerance 2 mm.
    EXPECT_NEAR(p.PaperWidth, 200, 2 * pixel * 1000 / 500);
    EXPECT_NEAR(p.PaperHeight, 150, 2 * pixel * 1000 / 500);
    EXPECT_EQ(form->PrintFrm->widthEdit->text(), QString::number(p.PaperWidth, 'f', 0));
    // Midway between the clicked corners: (300 + 200) / 2 and (275 + 200) / 2.
    EXPECT_NEAR(p.ExportCentre.x(), 250, 2 * pixel);
    EXPECT_NEAR(p.ExportCentre.y(), 237.5, 2 * pixel);

    // Moved by two clicks: every corner by the same offset.
    const auto before = p.PlotBoxCorner;
    form->PrintFrm->moveButton->click();
    click(100, 100);
    // What counts is the difference between the two clicks, 10 in x and -20 in y; neither has to
    // touch the area.
    click(110, 80);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(p.PlotBoxCorner[i].x() - before[i].x(), 10, 2 * pixel) << i;
        EXPECT_NEAR(p.PlotBoxCorner[i].y() - before[i].y(), -20, 2 * pixel) << i;
    }
    // The centre must move along with the corners. Both sides come from the same stored state, so
    // no pixel rounding enters and the tolerance can be tiny.
    EXPECT_NEAR((p.ExportCentre - (p.PlotBoxCorner[0] + p.PlotBoxCorner[2]) / 2).manhattanLength(), 0, 1e-9);
    form->machine.InfoState();

    // The north arrow, the scale bar and the legend where they are clicked.
    form->PrintFrm->northArrow->setChecked(true);
    form->PrintFrm->northArrowPlace->click();
    EXPECT_EQ(form->machine.State, 12);
    EXPECT_EQ(form->machine.SubState, 14);
    click(50, 60);
    EXPECT_NEAR(p.NorthArrowPos.x(), 50, pixel);
    EXPECT_NEAR(p.NorthArrowPos.y(), 60, pixel);
    // One click completes the placing and leaves the pick state, so the next place button starts
    // afresh.
    EXPECT_NE(form->machine.State, 12);
    form->PrintFrm->scaleBar->setChecked(true);
    form->PrintFrm->scaleBarPlace->click();
    click(150, 40);
    EXPECT_NEAR(p.ScaleBarPos.x(), 150, pixel);
    form->PrintFrm->legend->setChecked(true);
    form->PrintFrm->legendPlace->click();
    EXPECT_EQ(form->machine.SubState, 25);
    click(30, 30);
    EXPECT_NEAR(p.LegendPos.y(), 30, pixel);
    EXPECT_TRUE(p.ShowNorthArrow && p.ShowScaleBar && p.ShowLegend);

    // A second command while the window is open is ignored; closing hides the area.
    TprintFrm1* open = form->PrintFrm;
    print->trigger();
    // The same pointer shows that the second trigger made no new window.
    EXPECT_EQ(form->PrintFrm, open);
    form->PrintFrm->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->PrintFrm);
    EXPECT_FALSE(form->renderer.plotBoxShown);
}

TEST_F(PrintCommands, PlacedByOneClickAndThePictureAndPlotWindowsOpen) {
    form->Print1Click();
    ASSERT_TRUE(form->PrintFrm);
    form->PrintFrm->scaleCombo->setCurrentText(QStringLiteral("1000"));
    form->PrintFrm->widthEdit->setText(QStringLiteral("100"));
    form->PrintFrm->heightEdit->setText(QStringLiteral("50"));
    form->PrintFrm->placeButton->click();
    EXPECT_EQ(form->machine.State, 4);
    EXPECT_EQ(form->machine.SubState, 4);
    // Before the click the outline follows the pointer: its corner above the pointer.
    QTest::mouseMove(form->Image1, worldToScreen(drawing(), 100, 100));
    // At 1:1000, 50 mm of paper height is 50 m, so the corner above the pointer at y 100 lies at y
    // 150.
    const QPoint corner = worldToScreen(drawing(), 100, 150);
    const QColor outline = form->Image1->drawBitmap.pixelColor(corner);
    EXPECT_GT(outline.alpha(), 0);
    EXPECT_GT(outline.red(), 200);
    click(100, 100);
    const PrintState& p = form->printState;
    const double pixel = 400.0 / std::min(form->Image1->width(), form->Image1->height());
    // 100 by 50 mm at 1:1000 cover 100 by 50 m, halved to 50 and 25. The sizes were typed, so they
    // do not depend on pixels.
    EXPECT_NEAR(p.ExportHalfSize.x(), 50, 1e-9);
    EXPECT_NEAR(p.ExportHalfSize.y(), 25, 1e-9);
    // The click sets the corner with the lowest x and y; adding the half sizes gives 100 + 50 and
    // 100 + 25.
    EXPECT_NEAR(p.ExportCentre.x(), 150, pixel);
    EXPECT_NEAR(p.ExportCentre.y(), 125, pixel);
    form->PrintFrm->close();

    ASSERT_TRUE(fileEntry(QStringLiteral("Print til Billede")));
    fileEntry(QStringLiteral("Print til Billede"))->trigger();
    ASSERT_TRUE(form->PrintBitmapFrm);
    // The flag lasts as long as the picture window: set on opening and taken back once it is
    // closed.
    EXPECT_TRUE(form->printState.NoPlotFurniture);
    form->PrintBitmapFrm->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->printState.NoPlotFurniture);

    ASSERT_TRUE(fileEntry(QStringLiteral("HPGL-Plot")));
    fileEntry(QStringLiteral("HPGL-Plot"))->trigger();
    ASSERT_TRUE(form->PlotFrm);
    EXPECT_TRUE(form->PlotFrm->isVisible());
    form->PlotFrm->closeButton->click();
    // The window is read again after closing, so its close button must hide it and leave the
    // pointer valid.
    EXPECT_FALSE(form->PlotFrm->isVisible());
}

} // namespace
} // namespace kvp
