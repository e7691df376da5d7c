// The filter dialog, the font and colour table editors and the colour-scale dialog.
#include "common/dialogs/records/colourscale.h"
#include "common/dialogs/records/colourscaledialog.h"
#include "common/dialogs/records/core/filterfile.h"
#include "common/dialogs/records/core/fonttext.h"
#include "common/dialogs/records/filterdialog.h"
#include "common/dialogs/records/swatch.h"
#include "common/dialogs/records/tableeditors.h"

#include "common/data/colours.h"
#include "common/data/listfiles.h"
#include "common/data/suitestate.h"
#include "common/dialogs/wavelengthcolours.h"
#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

using namespace kvp;
using platform::ScriptedPresenter;

namespace {

// Checks the filter dialog, the font and colour table editors and the colour scale, each with the
// files and shared tables it works on. Files go to a temporary folder and are read back to see
// what was really written. Font and colour choosers are replaced by functions, and file choices
// and text answers are queued in the script, so no dialog waits for a user. Such answers must be
// in place before the call that asks for them.
class TableDialogs : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetSuiteLists();
        resetColourScale();
        resetChoosers();
        ASSERT_TRUE(dir.isValid());
        suite().settingsFolder = dir.path();
    }
    // The choosers are global functions, so one left in place would answer for a later test.
    void TearDown() override { resetChoosers(); }
    // Reads the raw bytes, so line ends take part in a comparison. A file that cannot be opened
    // gives an empty array, which then fails against the expected text.
    QByteArray bytes(const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    ScriptedPresenter script;
    platform::ScopedPresenter scope{script};
};

} // namespace

// --- Filter ----------------------------------------------------------------------------------

TEST_F(TableDialogs, AFilterFileLoadsIntoTheIntervalListsAndSavesBackUnchanged) {
    const QString file = dir.filePath("mit.flt");
    // Lines with 47 go to the point numbers and those with 48 to the codes; the 12 belongs to
    // neither and is dropped. The blanks around the last ">" are dropped too.
    ASSERT_EQ(platform::writeTextFile(file, {"47 100>200", "47 305", "12 ignoreret", "48 4100 > 4199"}),
              platform::FileError::None);
    TFiltFrm dialog;
    ASSERT_TRUE(dialog.loadFilterFile(file));
    EXPECT_TRUE(dialog.filterOn);
    const SuiteTables& s = suite();
    ASSERT_EQ(s.pktnrIntervals.count, 2);
    EXPECT_EQ(s.pktnrIntervals.from[0], "100");
    EXPECT_EQ(s.pktnrIntervals.to[0], "200");
    // A single number is kept as an interval with equal ends, 305 to 305, but is shown and saved
    // as "305" alone.
    EXPECT_EQ(s.pktnrIntervals.from[1], "305");
    EXPECT_EQ(s.pktnrIntervals.to[1], "305");
    ASSERT_EQ(s.codeIntervals.count, 1);
    EXPECT_EQ(dialog.Memo1->toPlainText(), "100>200\n305");
    EXPECT_EQ(dialog.Memo2->toPlainText(), "4100>4199");
    EXPECT_EQ(dialog.Label3->text(), file);

    // Saved and loaded again, the file comes back byte for byte.
    const QString copy = dir.filePath("kopi.flt");
    ASSERT_TRUE(dialog.saveFilterFile(copy));
    TFiltFrm again;
    ASSERT_TRUE(again.loadFilterFile(copy));
    const QString copy2 = dir.filePath("kopi2.flt");
    ASSERT_TRUE(again.saveFilterFile(copy2));
    // After one save the form is settled: loading and saving again changes nothing. It does differ
    // from the file written above, which had the ignored line and the extra blanks.
    EXPECT_EQ(bytes("kopi.flt"), bytes("kopi2.flt"));
    EXPECT_EQ(bytes("kopi.flt"), QByteArray("47 100>200\r\n47 305\r\n48 4100>4199\r\n"));
}

TEST_F(TableDialogs, FilterEdgeCases) {
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("47 %1").arg(i);
    // Twelve intervals are offered and ten kept; the surplus is no failure, as the result is still
    // true.
    EXPECT_TRUE(LoadFilterLines(twelve));
    EXPECT_EQ(suite().pktnrIntervals.count, 10);
    // No lines means no filter: the result is false, and the ten intervals from before are
    // cleared.
    EXPECT_FALSE(LoadFilterLines({}));
    EXPECT_EQ(suite().pktnrIntervals.count, 0);
    // Empty and blank entries write no line, so an empty line in a list cannot become an interval.
    EXPECT_EQ(FilterFileLines({"1>5", "", "  ", "9"}, {"", "K1"}), QStringList({"47 1>5", "47 9", "48 K1"}));
}

TEST_F(TableDialogs, FilterDialogSavesThroughTheChooserAndConfirms) {
    TFiltFrm dialog;
    dialog.Memo1->setPlainText("7>9");
    script.answerFiles(platform::FileChoice{{dir.filePath("ny.flt")}, 1});
    dialog.saveFilter();
    EXPECT_EQ(bytes("ny.flt"), QByteArray("47 7>9\r\n"));
    // The script records the file chooser as well as the messages, so entry 0 is the chooser and
    // entry 1 the confirmation.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].caption, "Gem filter");
    EXPECT_EQ(script.shown()[1].text, "Filter-fil gemt !");
    // A folder that cannot be written: the error, and no confirmation.
    script.clear();
    // The folder "mangler" does not exist, so the write fails. Again two entries: the chooser,
    // then the error in place of the confirmation.
    script.answerFiles(platform::FileChoice{{dir.filePath("mangler/ny.flt")}, 1});
    dialog.saveFilter();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].kind, ScriptedPresenter::Kind::Error);
    EXPECT_TRUE(script.shown()[1].text.startsWith("Fejl ved filter-fil :"));
}

// --- Font table ------------------------------------------------------------------------------

TEST_F(TableDialogs, FontTableNewEditAndRemove) {
    SuiteLists& l = suiteLists();
    l.numberedTextFile = dir.filePath("kvpWin.fon");
    for (int i = 1; i <= 3; ++i) {
        l.numberedTextNos[i] = QString::number(i);
        l.numberedTexts[i] = QStringLiteral("Font %1").arg(i);
    }
    TedtFntF editor;
    editor.loadFontList();
    // Stands in for the font chooser. It also checks the font it is started with, which must carry
    // the grid's bold and italic.
    fontChooser() = [](const QFont& start, QWidget*) -> std::optional<QFont> {
        EXPECT_TRUE(start.bold());
        EXPECT_TRUE(start.italic());
        QFont f("DejaVu Serif");
        f.setBold(true);
        f.setItalic(true);
        return f;
    };
    // The number for the new row, queued here because newRow() asks for it.
    script.answerText(QString("4"));
    // The start font of "&Ny" is the grid's: make it bold italic so the chooser's check holds.
    QFont gridFont = editor.FontGrid->font();
    gridFont.setBold(true);
    gridFont.setItalic(true);
    editor.FontGrid->setFont(gridFont);
    editor.newRow();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Indtast fontnr.");
    ASSERT_GE(editor.FontGrid->rowCount(), 4);
    // Grid rows count from 0, so after fonts 1 to 3 the new font 4 is in row 3.
    EXPECT_EQ(editor.FontGrid->item(3, 0)->text(), "4");
    // The styles are written after the family name, italic before bold, although the chooser set
    // bold first.
    EXPECT_EQ(editor.FontGrid->item(3, 1)->text(), "DejaVu Serif Italic Bold");

    // "&Ret" opens the chooser with the plain name and both styles.
    fontChooser() = [](const QFont& start, QWidget*) -> std::optional<QFont> {
        EXPECT_EQ(start.family(), "DejaVu Serif");
        EXPECT_TRUE(start.bold() && start.italic());
        return std::nullopt;
    };
    // editRow() works on the current row. The chooser returns nothing, as when cancelled, so the
    // cell must keep its text.
    editor.FontGrid->setCurrentCell(3, 1);
    editor.editRow();
    EXPECT_EQ(editor.FontGrid->item(3, 1)->text(), "DejaVu Serif Italic Bold");

    // Row 1 holds font 2. When it goes, the rows below move up but keep their own numbers, which
    // leaves a gap in the saved file: 1, 3, 4.
    editor.FontGrid->setCurrentCell(1, 0);
    editor.removeRow();
    EXPECT_EQ(editor.FontGrid->item(1, 0)->text(), "3");
    EXPECT_EQ(editor.FontGrid->item(2, 0)->text(), "4");
    ASSERT_TRUE(editor.storeFontList());
    const platform::ReadLinesResult saved = platform::readTextFile(l.numberedTextFile);
    EXPECT_EQ(saved.lines, QStringList({"1 Font 1", "3 Font 3", "4 DejaVu Serif Italic Bold"}));

    // The reverse of the cell text: trailing style words become flags and only the rest is the
    // family.
    const FontCell cell = ParseFontCell("Arial Italic Bold");
    EXPECT_EQ(cell.family, "Arial");
    EXPECT_TRUE(cell.italic && cell.bold);
}

// --- Colour table ----------------------------------------------------------------------------

TEST_F(TableDialogs, ColourTablePicksAndEdits) {
    {
        TedtcolF picker;
        picker.show();
        // A tab holds 30 colours, so the third one starts at 60 and its sixth swatch is 2 * 30 + 5
        // = 65.
        picker.TabControl1->setCurrentIndex(2);
        EXPECT_EQ(picker.NumberLabels[5]->text(), "65");
        // Emits the swatch's signal directly in place of a mouse click. Outside edit mode this
        // selects the colour and closes the dialog.
        picker.Shapes[5]->clicked(picker.Shapes[5]);
        EXPECT_EQ(picker.selCol, 65);
        EXPECT_EQ(picker.result(), QDialog::Accepted);
    }
    suite().tovrPar[127].value = dir.filePath("COLMAP2.TAB");
    TedtcolF editor;
    // Switches from picking to editing, where a click opens the colour chooser. Set before show(),
    // after which the OK button is expected to be visible.
    editor.edt = true;
    editor.show();
    EXPECT_TRUE(editor.OKButton->isVisible());
    colourChooser() = [](const QColor&, QWidget*) -> std::optional<QColor> { return QColor(10, 20, 30); };
    // Swatch 0 on the first tab is colour 0, inside the fixed range 0 to 29, so a message comes
    // and nothing is changed.
    editor.Shapes[0]->clicked(editor.Shapes[0]); // tab 1: refused
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Farverne 0 - 29 kan ikke ændres");
    editor.TabControl1->setCurrentIndex(1);
    editor.Shapes[4]->clicked(editor.Shapes[4]);
    // Leaving the tab and coming back fills the swatches anew, so the colour seen next comes from
    // the table and not just from the clicked swatch.
    editor.TabControl1->setCurrentIndex(2);
    editor.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(editor.Shapes[4]->colour(), QColor(10, 20, 30));
    // Second tab, fifth swatch: 1 * 30 + 4 = 34.
    EXPECT_EQ(suite().colours.colourMap[34].value, ValueOfColour(QColor(10, 20, 30)));
    // The last tab is only partly filled: it starts at 8 * 30 = 240, so swatch 16 is entry 256 and
    // swatch 17 must be hidden.
    editor.TabControl1->setCurrentIndex(8);
    EXPECT_TRUE(editor.Shapes[16]->isVisible());  // entry 256
    EXPECT_FALSE(editor.Shapes[17]->isVisible()); // entry 257 does not exist
    // OK writes the table to the path in setting 127.
    editor.OKButton->click();
    EXPECT_TRUE(QFile::exists(dir.filePath("COLMAP2.TAB")));
}

// --- Colour scale ----------------------------------------------------------------------------

TEST_F(TableDialogs, SpectrumScalesRunFromTheirShortestToTheirLongestWavelength) {
    ColourScaleSettings s;
    s.spectrumMode = true;
    s.missingColour = 0x00808080;
    QImage scale = DrawColourScale(s);
    ASSERT_EQ(scale.size(), QSize(265, 30));
    // Column 0 is kept for the missing colour, here 0x80 = 128 in each channel; the scale itself
    // takes columns 1 to 264.
    EXPECT_EQ(scale.pixel(0, 5), qRgb(128, 128, 128));
    const SpectrumRGB red = WavelengthToRGB(700);
    const QRgb first = scale.pixel(1, 1); // violet: red and blue, no green
    EXPECT_TRUE(qRed(first) > 0 && qBlue(first) > 0 && qGreen(first) == 0) << std::hex << first;
    EXPECT_EQ(scale.pixel(264, 1), qRgb(red.red, red.green, red.blue));
    // Blue must outweigh both other channels, which tells the short wavelengths from the rest.
    const auto blueish = [](QRgb p) { return qBlue(p) > qRed(p) && qBlue(p) > qGreen(p); };
    EXPECT_TRUE(blueish(scale.pixel(20, 1)));
    // Starting at 500 leaves out the blue part of the spectrum, so no column of the scale may be
    // blueish. The loop starts at 1 to skip the missing colour.
    s.shortest = 500;
    scale = DrawColourScale(s);
    for (int x = 1; x < 265; ++x)
        EXPECT_FALSE(blueish(scale.pixel(x, 1))) << x;
}

// From white to black, neither end is reached: the first column is 254 and the last one 1 in each
// channel.
TEST_F(TableDialogs, ATwoColourScaleStopsJustShortOfItsLastColour) {
    ColourScaleSettings s;
    s.minColour = 0x00FFFFFF;
    s.maxColour = 0;
    const QImage scale = DrawColourScale(s);
    EXPECT_EQ(scale.pixel(264, 1), qRgb(1, 1, 1));
    EXPECT_EQ(scale.pixel(1, 1), qRgb(254, 254, 254));
    s.dataMin = 10;
    s.dataMax = 20;
    // Just below the data range, so the value gets the missing colour and not the first one of the
    // scale.
    EXPECT_EQ(ScaleColourOf(scale, s, 9.9), s.missingColour);
    // The largest value takes the colour of the last column, which is 1, 1, 1 and not the black
    // given as the maximum.
    EXPECT_EQ(ScaleColourOf(scale, s, 20), 0x00010101);
    // Column 132 of 265 over a span of 700 - 380 = 320 gives 132 * 320 / 265 = 159.4, cut to 159.
    EXPECT_EQ(WavelengthAtClick(132, 265, 380, 700), 380 + 159);
}

TEST_F(TableDialogs, AScaleSavesAndLoadsItsFourValuesBesideThePicture) {
    // Defaults that differ from the values typed below, so the test can tell loaded values from
    // those that reset() brings back.
    colourScale().defaultMin = -5;
    colourScale().defaultMax = 95;
    colourScale().spectrumMode = true;
    const QString picture = dir.filePath("skala.png");
    {
        Tdan3DBitmapPntF dialog;
        dialog.EditMin->setText("12.5");
        dialog.EditMax->setText("88.25");
        // Selects the shortest wavelength before its spin box is set; the longest stays at 700.
        dialog.chooseWavelength(Tdan3DBitmapPntF::Wavelength::Shortest);
        dialog.SpinShortest->setValue(450);
        ASSERT_TRUE(dialog.saveScalePicture(picture));
    }
    // The ending is added to the whole picture name, so ".png" stays in it.
    EXPECT_TRUE(QFile::exists(dir.filePath("skala.png.txt")));
    // Read from another current folder: the text file is found beside the picture.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // With another current folder, a text file looked up by its bare name would not be found.
    QDir::setCurrent(elsewhere.path());
    Tdan3DBitmapPntF dialog;
    ASSERT_TRUE(dialog.loadScalePicture(picture));
    QDir::setCurrent(previous);
    EXPECT_EQ(dialog.EditMin->text(), "12.5");
    EXPECT_EQ(dialog.EditMax->text(), "88.25");
    EXPECT_EQ(dialog.SpinShortest->value(), 450);
    EXPECT_EQ(dialog.SpinLongest->value(), 700);
    // Drops the loaded values for the defaults: -5 is shown with three decimals and the shortest
    // wavelength returns to 380.
    dialog.reset();
    EXPECT_EQ(dialog.EditMin->text(), "-5.000");
    EXPECT_EQ(dialog.SpinShortest->value(), 380);
    dialog.OKButton->click();
    EXPECT_TRUE(colourScale().accepted);
    EXPECT_EQ(colourScale().dataMin, -5);
    // OK also hands the wavelengths on to the shared spectrum range, beside the data range in
    // colourScale().
    EXPECT_EQ(spectrumRange().low, 380);
}

// The unreadable maximum gives one message but does not hold the dialog open. The choice of two
// colours is taken over, while the data range stays as it was before.
TEST_F(TableDialogs, ABadRangeStillEndsWithOkAndKeepsThePreviousRange) {
    colourScale().dataMin = 1;
    colourScale().dataMax = 2;
    Tdan3DBitmapPntF dialog;
    dialog.TwoColour->setChecked(true);
    dialog.EditMax->setText("abc");
    dialog.OKButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(colourScale().accepted);
    EXPECT_FALSE(colourScale().spectrumMode);
    EXPECT_EQ(colourScale().dataMax, 2);
    EXPECT_EQ(script.shown().size(), 1);
}
