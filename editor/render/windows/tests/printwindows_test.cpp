// The print, print-to-picture and plot windows driven through their controls: the sizes
// they show and keep, the refusals, and a print through the window to a PDF printer.
#include "platform/testmain/appenvironment.h"

#include "editor/procedures/tests/commandfake.h"
#include "editor/render/windows/plotwindow.h"
#include "editor/render/windows/printbitmapwindow.h"
#include "editor/render/windows/printwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

// The initialiser runs before main, so the environment is registered before GoogleTest starts the
// tests; GoogleTest then owns the object.
testing::Environment* const appEnvironment = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);

// Stands in for a user leaving the edit: setText alone does not emit editingFinished, so a window
// that waits for that signal would not see the new text.
void type(QLineEdit* e, const QString& text) {
    e->setText(text);
    emit e->editingFinished();
}

// Gives each test an A4 PDF printer and a host that only records what the windows ask for. The
// host's askPrinter stays unset, so printing opens no dialog that would block the run.
class PrintWindows : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        d.viewTable[1] = view_type{0, 0, 1000, 1000, 0};
        d.viewIdx = 1;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        // With full page on, the printer measures the whole sheet and not the part inside the
        // margins, which fits the 210 x 297 mm expected below.
        printer.setFullPage(true);
        host.redraw = [this] { ++redraws; };
        host.currentView = [this] { return d.viewTable[1]; };
        host.startPick = [this](int state, int sub) { picks << QStringLiteral("%1/%2").arg(state).arg(sub); };
    }
    // Declared before the printer and so destroyed after it: the folder is still there when the
    // printer lets go of its file.
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    PrintState p;
    PrintWindowHost host;
    int redraws = 0;
    QStringList picks;
};

TEST_F(PrintWindows, PageSetupSizesFromThePrinterAndTheFrameType) {
    Renderer renderer(d);
    TprintFrm1 w(p, d, renderer, printer, host);
    EXPECT_EQ(w.DeviceWidthMM, 210);
    EXPECT_EQ(w.DeviceHeightMM, 297);
    EXPECT_EQ(w.orientationLabel->text(), QStringLiteral("Orientering: Stående (210,297)"));
    EXPECT_EQ(w.widthEdit->text(), "204");
    EXPECT_EQ(w.heightEdit->text(), "227"); // the standard frame's block takes 70 mm
    // The user frame has no 70 mm block: the height grows from 297 - 70 = 227 to 283.
    w.userFrame->setChecked(true);
    EXPECT_EQ(w.heightEdit->text(), "283");
    EXPECT_FALSE(w.fieldsButton->isEnabled());
    // A scale that is no number changes nothing; 0 becomes 1000.
    w.scaleCombo->setCurrentText(QStringLiteral("500"));
    EXPECT_EQ(p.ScaleDenominator, 500);
    // 204 mm on paper at 1:500 is 0.204 * 500 = 102 on the ground, and half of that is 51.
    EXPECT_DOUBLE_EQ(p.ExportHalfSize.x(), 204 / 1000.0 * 500 / 2);
    w.scaleCombo->setCurrentText(QStringLiteral("x"));
    EXPECT_EQ(p.ScaleDenominator, 500);
    w.scaleCombo->setCurrentText(QStringLiteral("0"));
    EXPECT_EQ(p.ScaleDenominator, 1000);
    // The furniture picks start their commands only when their box is on.
    EXPECT_FALSE(w.northArrowPlace->isEnabled());
    // A click on a disabled button does nothing in Qt, so the box has to be on before the place
    // button can start its pick.
    w.northArrow->setChecked(true);
    EXPECT_TRUE(p.ShowNorthArrow);
    w.northArrowPlace->click();
    w.pickButton->click();
    EXPECT_EQ(picks, (QStringList{QStringLiteral("12/14"), QStringLiteral("1/3")}));
}

TEST_F(PrintWindows, PrintThroughTheWindowWarnsOfATooSmallPageAndPrintsAllTheSame) {
    Renderer renderer(d);
    TprintFrm1 w(p, d, renderer, printer, host);
    // 250 mm is wider than the 210 mm sheet, which brings the warning; the file check below shows
    // that the print still went ahead.
    type(w.widthEdit, QStringLiteral("250"));
    w.PrintGo({});
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Valgt papir-størrelse er for lille")});
    EXPECT_GT(QFile(dir.filePath(QStringLiteral("print.pdf"))).size(), 0);
    EXPECT_GT(redraws, 0);
}

TEST_F(PrintWindows, PictureSizeFromThePixelSizeAndTheTypedWidth) {
    Renderer renderer(d);
    TprintBitmapFrm1 w(p, d, renderer, host);
    EXPECT_TRUE(p.NoPlotFurniture);
    EXPECT_FALSE(w.xSizeEdit->isEnabled());
    // Half sizes of 250 and 150 make an area of 500 x 300, so 500 pixels across give a pixel size
    // of 1.00.
    p.ExportHalfSize = {250, 150};
    p.ExportCentre = {500, 500};
    p.PaperWidth = 500;
    p.PaperHeight = 300;
    w.areaChanged();
    EXPECT_EQ(w.xSizeEdit->text(), "500");
    EXPECT_EQ(w.ySizeEdit->text(), "300");
    EXPECT_EQ(w.pixelSizeEdit->text(), "1.00");
    // 1000 pixels over a width of 500 halve the pixel size to 0.50, and the height follows as 300
    // / 0.50 = 600.
    type(w.xSizeEdit, QStringLiteral("1000"));
    EXPECT_EQ(w.ySizeEdit->text(), "600");
    EXPECT_EQ(w.pixelSizeEdit->text(), "0.50");
    // A zero size is refused with one message and the earlier width stays, whereas the negative
    // pixel size below falls back to 1.00.
    type(w.ySizeEdit, QStringLiteral("0"));
    EXPECT_EQ(fake.errors.size(), 1);
    EXPECT_EQ(w.xSizeEdit->text(), "1000");
    type(w.pixelSizeEdit, QStringLiteral("-1"));
    EXPECT_EQ(w.pixelSizeEdit->text(), "1.00");
    EXPECT_EQ(w.xSizeEdit->text(), "500");
    w.close();
    EXPECT_FALSE(p.NoPlotFurniture);
}

TEST_F(PrintWindows, PlotWindowFormatsAndTheRefusalsAfterATurn) {
    TplotFrm1 w(p, d, host);
    ASSERT_EQ(w.formatCombo->count(), 15);
    EXPECT_EQ(w.formatCombo->itemText(0), QStringLiteral("   154.5 :    261.5"));
    w.PlotWindowFirst = {100, 200};
    w.standardFormat->setChecked(true);
    // activated comes from a user's choice and not from setting the index in code, so the test
    // emits it. Item 1 gives PaperFormatIndex 2.
    emit w.formatCombo->activated(1);
    EXPECT_EQ(w.PaperFormatIndex, 2);
    // Corner 2 lies on the picked first point and corner 0 diagonally opposite, at (342, 540) for
    // a format of 242 x 340.
    EXPECT_EQ(p.PlotBoxCorner[2], QPointF(100, 200));
    EXPECT_EQ(p.PlotBoxCorner[0], QPointF(100 + 242, 200 + 340));
    w.turn->setValue(10);
    EXPECT_TRUE(w.rotate_plot);
    // The turn keeps the window's size.
    const QPointF side = p.PlotBoxCorner[1] - p.PlotBoxCorner[0];
    EXPECT_NEAR(std::hypot(side.x(), side.y()), 242, 1e-6);
    // After a turn both the scale and the format are locked: each attempt adds its own message,
    // and the scale stays at 1000 until prepare clears the turn.
    w.scaleCombo->setCurrentText(QStringLiteral("500"));
    emit w.formatCombo->activated(0);
    EXPECT_EQ(fake.errors, (QStringList{QStringLiteral("Der kan ikke ændres målestok efter drejning af plot"),
                                        QStringLiteral("Der kan ikke ændres plotstørrelse efter drejning af plot")}));
    EXPECT_EQ(p.ScaleDenominator, 1000);
    w.prepare();
    EXPECT_FALSE(w.rotate_plot);
}

} // namespace
} // namespace kvp::test
