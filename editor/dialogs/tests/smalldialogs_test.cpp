// The small input dialogs: what each shows and gives back ("Koordinat", "Skalering",
// "Tekst Parametre", "Udvælg-metode", "Punkt-tekster", "Vælg kode", "Dimensionering",
// "WMS Info", "Zoom", "Find Punkt"), with a screenshot of each.
#include "editor/dialogs/codechoicedialog.h"
#include "editor/dialogs/codetabledialog.h"
#include "editor/dialogs/colourdialog.h"
#include "editor/render/renderer.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/dialogs/dimensiondialog.h"
#include "editor/dialogs/findpointwindow.h"
#include "editor/dialogs/magnifierwindow.h"
#include "editor/dialogs/pointlabeldialog.h"
#include "editor/dialogs/projectiondialog.h"
#include "editor/dialogs/scaledialog.h"
#include "editor/dialogs/selectionmethodwindow.h"
#include "editor/dialogs/textparameterdialog.h"
#include "editor/dialogs/textwindow.h"

#include "common/data/listfiles.h"
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "editor/dialogs/tests/recorddialogfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace kvp::test {
namespace {

// Puts default text settings in place before each test. ApplyTovrSettings works on the whole
// suite, so suite().tovrPar has to be filled before it is called.
class SmallDialogs : public RecordDialogTest {
  protected:
    void SetUp() override {
        RecordDialogTest::SetUp();
        FillTovrParDefaults(suite().tovrPar);
        ApplyTovrSettings(suite());
    }
};

TEST_F(SmallDialogs, CoordinateEntryWithAnUndefinedThirdValue) {
    CoordValues v{12.5, -3, undefReal};
    QStringList labels;
    bool thirdShown = true;
    // exec does not return until the dialog closes, so the handler that works the dialog is set up
    // beforehand. What it sees is copied to the outer variables and compared after the dialog is
    // gone.
    whenModal([&](QWidget* w) {
        auto* f = static_cast<TgetCoordF*>(w);
        labels = {f->windowTitle(), f->Label1->text(), f->Label2->text()};
        // Joined with "or", so that the later false means both the field and its label are hidden.
        thirdShown = f->Edit3->isVisible() || f->Label3->isVisible();
        saveScreenshot(f, QStringLiteral("koordinat"));
        typeInto(f->Edit1, "7,25"); // a typed comma becomes a point
        f->okButton->click();
    });
    {
        // The dialog is given v itself and writes the entries back into it: 7.25 is found there
        // after the dialog has been destroyed. The untouched -3 survives the way through the text
        // field, and the undefined third value stays undefined.
        TgetCoordF f(v);
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("12.500"));
        EXPECT_EQ(f.Edit1->maxLength(), 12);
        EXPECT_EQ(f.exec(), QDialog::Accepted);
    }
    EXPECT_EQ(labels, (QStringList{"Koordinat", "Y", "X"}));
    EXPECT_FALSE(thirdShown);
    EXPECT_NEAR(v.first, 7.25, 1e-9);
    EXPECT_NEAR(v.second, -3, 1e-9);
    EXPECT_TRUE(IsUndef(v.third));

    // Relabelled with three values; read back however it closes.
    CoordValues box{1, 2, 3};
    // A defined third value makes its field visible. The change is made just before cancelling, to
    // show that the values come back even then.
    whenModal([](QWidget* w) {
        auto* f = static_cast<TgetCoordF*>(w);
        EXPECT_TRUE(f->Edit3->isVisible());
        EXPECT_EQ(f->Label3->text(), QStringLiteral("Højde"));
        f->Edit3->setText("4.5");
        f->cancelButton->click();
    });
    TgetCoordF f(box);
    f.setWindowTitle(QStringLiteral("Kasse"));
    f.setLabels(QStringLiteral("Længde"), QStringLiteral("Bredde"), QStringLiteral("Højde"));
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    // The dialog still exists here, so the value was written back by the time exec returned and
    // not by the destructor.
    EXPECT_NEAR(box.third, 4.5, 1e-9);
}

TEST_F(SmallDialogs, ScaleLockCopiesTheFirstFactor) {
    std::optional<std::array<double, 3>> factors;
    QStringList start;
    // Notes the starting state, then enters 2 in the first field and leaves it with Tab, as a user
    // would. With the lock on, 1, 1, 1 becomes 2, 2, 1: the second factor follows the first and
    // the third stays on its own.
    whenModal([&](QWidget* w) {
        auto* f = static_cast<TScaleFrm*>(w);
        for (QLineEdit* e : f->edits)
            start << e->text();
        start << (f->lockBox->isChecked() ? "Lås" : "-");
        saveScreenshot(f, QStringLiteral("skalering"));
        f->edits[0]->setFocus();
        typeInto(f->edits[0], "2");
        QTest::keyClick(f->edits[0], Qt::Key_Tab);
        f->okButton->click();
    });
    factors = askScaleFactors();
    EXPECT_EQ(start, (QStringList{"1.000", "1.000", "1.000", "Lås"}));
    ASSERT_TRUE(factors);
    EXPECT_NEAR((*factors)[0], 2.0, 1e-9);
    EXPECT_NEAR((*factors)[1], 2.0, 1e-9);
    EXPECT_NEAR((*factors)[2], 1.0, 1e-9);
}

// "Projicér valgte": the choices made come back as the settings; a distance that is no number
// gives none, as does "&Afbryd".
TEST_F(SmallDialogs, ProjectionSettingsAsChosen) {
    whenModal([](QWidget* w) {
        auto* f = static_cast<TprojSelF*>(w);
        saveScreenshot(f, QStringLiteral("projicer"));
        f->maxDistanceEdit->setText(QStringLiteral("2.5"));
        f->snapDistanceEdit->setText(QStringLiteral("0.25"));
        // Each click must show in the result: moving instead of creating gives createNew = false,
        // and the connect box, which a click toggles, ends ticked because it started clear.
        f->moveButton->click();
        f->onLineButton->click();
        f->space3DButton->click();
        f->connectBox->click();
        f->okButton->click();
    });
    const std::optional<ProjectionOptions> o = askProjectionOptions();
    ASSERT_TRUE(o);
    EXPECT_NEAR(o->maxDistance, 2.5, 1e-9);
    EXPECT_NEAR(o->snapDistance, 0.25, 1e-9);
    EXPECT_FALSE(o->createNew);
    EXPECT_TRUE(o->newOnLine);
    EXPECT_TRUE(o->use3D);
    EXPECT_TRUE(o->connect);
    // OK is pressed here, so the missing result comes from the text "langt" and not from a
    // cancelled dialog.
    whenModal([](QWidget* w) {
        auto* f = static_cast<TprojSelF*>(w);
        f->maxDistanceEdit->setText(QStringLiteral("langt"));
        f->okButton->click();
    });
    EXPECT_FALSE(askProjectionOptions());
    whenModal([](QWidget* w) { static_cast<TprojSelF*>(w)->cancelButton->click(); });
    EXPECT_FALSE(askProjectionOptions());
}

TEST_F(SmallDialogs, TextParametersAndTheJustificationSquares) {
    TtxtParF f;
    // The values are angle, size, justification and line spacing, in that order.
    f.setAttributes({270, 250, 7, 30});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tekst Parametre"));
    EXPECT_EQ(f.redSquare(), 4); // 7: the middle of the grid
    // The sample does not use the stored angle as it is: 270 is shown at 90.
    EXPECT_EQ(f.sampleAngle(), 90);
    const QString shot = saveScreenshot(&f, QStringLiteral("tekst_parametre"));
    const QImage picture(shot);
    // Looks at the picture itself, so the red square must be drawn in the right place and not
    // merely reported by redSquare().
    EXPECT_GT(countPixels(picture, rectIn(f.squares[4], &f), isRed), 100);
    EXPECT_EQ(countPixels(picture, rectIn(f.squares[0], &f), isRed), 0);
    // The button is found by its tool tip because a square's position is not its justification
    // number: 7 is square 4 and 15 is square 9.
    QPushButton* raised = nullptr;
    for (QPushButton* b : f.squares)
        if (b->toolTip() == QStringLiteral("15 = Hævede bogstaver")) raised = b;
    ASSERT_TRUE(raised);
    raised->click();
    EXPECT_EQ(f.attributes().justification, 15);
    EXPECT_EQ(f.redSquare(), 9);
    f.justEdit->setValue(4); // no square for 4: all white
    EXPECT_EQ(f.redSquare(), -1);
    // Only the justification was changed above, so the other three values must come back as they
    // were given.
    const TextAttributes a = f.attributes();
    EXPECT_EQ(a.angle, 270);
    EXPECT_EQ(a.size, 250);
    EXPECT_EQ(a.lineSpacing, 30);
    EXPECT_EQ(f.angleEdit->singleStep(), 5);
    EXPECT_EQ(f.sizeEdit->maximum(), 10000);
}

TEST_F(SmallDialogs, SelectionMethodShowsTheFlagsItSet) {
    // The window works on these two flags directly: a click changes them at once, with no OK. Both
    // set is button 0, and only the second set is button 2.
    bool first = true, second = true;
    // The owner is declared before its child window, so the child is destroyed first. The other
    // way round the owner would delete a child that lives on the stack.
    QWidget owner;
    TudvalgMetodeF w(first, second, &owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Udvælg-metode"));
    EXPECT_EQ(w.RadioGroup1->checkedId(), 0); // both flags set at start: "Overlap"
    saveScreenshot(&w, QStringLiteral("udvaelg_metode"));
    w.RadioGroup1->button(2)->click();
    EXPECT_FALSE(first);
    // The flags are read when the window is shown, so hiding and showing it is what brings the
    // buttons into line with them. Both flags clear match no button, which gives -1.
    EXPECT_TRUE(second);
    w.hide();
    w.show();
    EXPECT_EQ(w.RadioGroup1->checkedButton()->text(), QStringLiteral("Helt indenfor"));
    first = second = false;
    w.hide();
    w.show();
    EXPECT_EQ(w.RadioGroup1->checkedId(), -1);
}

TEST_F(SmallDialogs, PointLabelsGiveTheKindsLetter) {
    PointLabelSettings in;
    // "Z" selects "Ko&te". The rotation 45.4 is shown as 45, without its decimals.
    in.mode = "Z";
    in.rotation = 45.4;
    in.font = QFont("DejaVu Sans", 8);
    TPkttextF f(in);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Punkt-tekster"));
    EXPECT_EQ(f.RadioGroup1->checkedButton()->text(), QStringLiteral("Ko&te"));
    EXPECT_EQ(f.rotationEdit->text(), QStringLiteral("45"));
    // The sample is drawn at 12 points whatever size is chosen: neither the 8 given here nor the
    // 20 picked below changes it, only the family follows.
    EXPECT_EQ(f.sampleLabel->font().pointSize(), 12);
    saveScreenshot(&f, QStringLiteral("punkt_tekster"));
    // Replaces the font dialog, which would otherwise wait for a user.
    f.chooseFont = [](const QFont&) { return std::optional(QFont("DejaVu Serif", 20)); };
    f.fontButton->click();
    EXPECT_EQ(f.sampleLabel->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f.sampleLabel->font().pointSize(), 12);
    f.RadioGroup1->button(2)->click(); // "&Løbenr"
    // Typed decimals are kept, unlike those of the starting value, which are left out of the
    // field.
    f.rotationEdit->setText("90.5");
    f.selectedOnlyBox->setChecked(true);
    const PointLabelSettings out = f.settings();
    EXPECT_EQ(out.mode, QStringLiteral("L"));
    EXPECT_NEAR(out.rotation, 90.5, 1e-9);
    EXPECT_TRUE(out.selectedOnly);
    EXPECT_EQ(out.font.family(), QStringLiteral("DejaVu Serif"));
    // An unknown letter starts on "&Ingen".
    in.mode = "Q";
    // Id 5 is "&Ingen", so an unknown letter still leaves a button chosen.
    TPkttextF none(in);
    EXPECT_EQ(none.RadioGroup1->checkedId(), 5);
}

TEST_F(SmallDialogs, CodeChoiceAndDimensioning) {
    const QStringList codes{"1000", "2000", "3000"};
    whenModal([](QWidget* w) {
        auto* f = static_cast<TSelKodeFrm*>(w);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Vælg kode"));
        EXPECT_EQ(f->Label1->text(), QStringLiteral("Indtast objekt-kode: "));
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("2000"));
        saveScreenshot(f, QStringLiteral("vaelg_kode"));
        f->ComboBox1->setCurrentIndex(2);
        f->okButton->click();
    });
    // The answer is the place in the list and not the code itself: "3000" is index 2. The code
    // given, "2000", only selects the starting entry.
    EXPECT_EQ(chooseCode(codes, "2000", QStringLiteral("Indtast objekt-kode: ")), 2);
    // Escape gives no value at all, which keeps it apart from index 0.
    whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(chooseCode(codes, "2000", QString()), std::nullopt);

    TdimenF dimen;
    dimen.show();
    EXPECT_EQ(dimen.windowTitle(), QStringLiteral("Dimensionering"));
    EXPECT_EQ(dimen.distanceEdit->toolTip(), QStringLiteral("Negativ tal => venstre side"));
    EXPECT_EQ(buttonTexts(&dimen).size(), 7); // five check boxes, "&OK", "&Afbryd"
    saveScreenshot(&dimen, QStringLiteral("dimensionering"));
    dimen.activateWindow();
    // Focus events reach only an active window, and the number check below depends on the focus
    // leaving a field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dimen));
    // These two fields get valid numbers, one of them negative, so the single error below can only
    // come from "abc".
    dimen.widthEdit->setText("0.5");
    dimen.distanceEdit->setText("-2");
    dimen.lengthEdit->setFocus();
    dimen.lengthEdit->setText("abc");
    // Leaving the field with "abc" shows the error and brings the focus back to it. Pending events
    // are handled first, so the focus is compared once it has settled.
    dimen.widthEdit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(errorsShown(), QStringList{invalidNumberMessage});
    EXPECT_EQ(QApplication::focusWidget(), dimen.lengthEdit);
}

TEST_F(SmallDialogs, TextWindowShowsItsTextPaneOnlyWhenLoaded) {
    TTxtForm w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("WMS Info"));
    EXPECT_FALSE(w.Memo1->isVisible());
    // The browser takes the HTML while the text pane is still hidden; loading a file is what makes
    // the pane visible.
    w.showHtml(QStringLiteral("<h1>ServiceException</h1><p>Layer not defined</p>"));
    EXPECT_TRUE(w.browser->toPlainText().contains("Layer not defined"));
    QTemporaryDir dir;
    const QString file = dir.path() + "/svar.xml";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<WMT_MS_Capabilities version=\"1.1.1\"/>");
    // Closing writes out what is buffered, so the window finds the whole text when it reads the
    // file.
    out.close();
    EXPECT_TRUE(w.loadTextFile(file));
    EXPECT_TRUE(w.Memo1->isVisible());
    EXPECT_TRUE(w.Memo1->toPlainText().startsWith("<WMT_MS_Capabilities"));
    saveScreenshot(&w, QStringLiteral("wms_info"));
    // A file that cannot be read also empties the pane, so the text of the previous file is not
    // taken for the new one.
    EXPECT_FALSE(w.loadTextFile(dir.path() + "/mangler.xml"));
    EXPECT_TRUE(w.Memo1->toPlainText().isEmpty());
    w.closeButton->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SmallDialogs, MagnifierScalesTheMapAroundAPixel) {
    // A map of four coloured quarters.
    class Quarters : public QWidget {
      protected:
        // Four even quarters of 200 x 200 pixels on the 400 x 400 map, so a colour tells which
        // part of the map a magnified pixel came from.
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            const int w = width() / 2, h = height() / 2;
            p.fillRect(0, 0, w, h, Qt::red);
            p.fillRect(w, 0, w, h, Qt::green);
            p.fillRect(0, h, w, h, Qt::blue);
            p.fillRect(w, h, w, h, Qt::yellow);
        }
    } map;
    map.resize(400, 400);
    map.show();
    TzoomF zoom(&map, nullptr);
    // Set before showing, to prove that showing the window puts the slider back to 300.
    zoom.TrackBar1->setValue(120);
    zoom.show();
    EXPECT_EQ(zoom.windowTitle(), QStringLiteral("Zoom"));
    EXPECT_EQ(zoom.TrackBar1->value(), 300);
    EXPECT_EQ(zoom.TrackBar1->minimum(), 100);
    EXPECT_EQ(zoom.TrackBar1->maximum(), 500);
    saveScreenshot(&zoom, QStringLiteral("zoom"));
    // At 300 % the view (240 px) shows 80 map pixels: around (200, 200) all four quarters,
    // around (100, 100) only red.
    const QImage centre = zoom.magnified({200, 200}, 300);
    // The view covers map pixels 160 to 240 both ways. View pixel 30 is map pixel 160 + 30 / 3 =
    // 170, left of or above the border at 200, and 210 is 230, beyond it.
    EXPECT_EQ(QColor(centre.pixel(30, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(centre.pixel(210, 30)), QColor(Qt::green));
    EXPECT_EQ(QColor(centre.pixel(30, 210)), QColor(Qt::blue));
    EXPECT_EQ(QColor(centre.pixel(210, 210)), QColor(Qt::yellow));
    // Inside one quarter only the cross-hair (red) is not its colour.
    const QImage yellow = zoom.magnified({300, 300}, 300);
    EXPECT_EQ(QColor(yellow.pixel(30, 30)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(yellow.pixel(120, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(yellow.pixel(30, 120)), QColor(Qt::red));
    // The cross-hair is one column and one row of 240 pixels, both at 120. They share the pixel
    // where they cross, so 479 are red.
    EXPECT_EQ(countPixels(yellow, yellow.rect(), isRed), 240 + 240 - 1);
}

TEST_F(SmallDialogs, FindPointListsTheShownPointsAndCentresOnTheChosen) {
    point("10", 5, 5);
    point("A7", 50, 60);
    // Point "11" stays invisible and must be missing from the list; the loop below makes the
    // others visible and marks them as fitting the scale.
    punkttype* hidden = point("11", 7, 7);
    hidden->vis = false;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p != hidden) p->vis = p->scaleOK = true;
    // Declared before the window it owns, so that the window on the stack is destroyed first.
    QWidget owner;
    TFindForm w(d, &owner);
    bool shown = false;
    w.onShown = [&] { shown = true; };
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Find Punkt"));
    // With nothing chosen yet there is no point to show, so the button starts disabled.
    EXPECT_FALSE(w.showButton->isEnabled());
    w.show();
    w.fillList();
    QStringList listed;
    for (int i = 0; i < w.ListBox1->count(); ++i)
        listed << w.ListBox1->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"10", "A7"}));
    // Small letters are turned into capitals while typing, so "a7" finds "A7". The match selects
    // the entry in the list and enables the button.
    QTest::keyClicks(w.Edit1, "a7");
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("A7"));
    EXPECT_TRUE(w.showButton->isEnabled());
    EXPECT_EQ(w.ListBox1->currentItem()->text(), QStringLiteral("A7"));
    saveScreenshot(&w, QStringLiteral("find_punkt"));
    // One click does three things: it calls onShown, keeps the name as the search text and sets
    // the marker on the point. The marker's number is trimmed before comparing, so padding does
    // not matter.
    w.showButton->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(d.searchText, QStringLiteral("A7"));
    EXPECT_TRUE(services.markerShown);
    EXPECT_EQ(services.markerNumber.trimmed(), QStringLiteral("A7"));
}

} // namespace
} // namespace kvp::test

namespace kvp::test {
namespace {

TEST_F(SmallDialogs, ColoursAndCursor) {
    // Handed to the dialog by reference, apart from the settings, which is how the box can act
    // before the dialog closes.
    bool crossHair = false;
    ColourCursorSettings in;
    in.background = 15;
    in.grid = 3;
    in.highlight = 255; // the default, above the field's range of 0..100
    in.transparentText = true;
    // Differs from the background's 15 on purpose: while the text is transparent the field shows
    // 15 and this 7 is not seen.
    in.textBackground = 7;
    in.snapDistance = 4;
    TcolorFrm f(in, crossHair);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Farver & Cursor"));
    EXPECT_EQ(f.textBackgroundEdit->value(), 15); // transparent: the background's number
    EXPECT_FALSE(f.textBackgroundEdit->isEnabled());
    EXPECT_TRUE(f.transparentBox->isChecked());
    EXPECT_EQ(f.backgroundSample->toolTip(), QStringLiteral("Vælg farve"));
    const QString shot = saveScreenshot(&f, QStringLiteral("farver_cursor"));
    // The grid sample shows colour number 3 of the palette.
    const QImage picture(shot);
    const QColor three = colourOfIndex(3);
    // Counts the pixels of exactly that colour inside the sample; more than 50 means an area is
    // filled and not just an edge.
    EXPECT_GT(countPixels(picture, rectIn(f.gridSample, &f), [&](const QColor& c) { return c == three; }), 50);
    // "Trådkors" acts at once, even when the dialog is then cancelled.
    f.crossHairBox->setChecked(true);
    EXPECT_TRUE(crossHair);
    // Clearing "Transparent tekst" frees the text background; a sample sets its number.
    f.transparentBox->setChecked(false);
    EXPECT_TRUE(f.textBackgroundEdit->isEnabled());
    // Stands in for the colour picker and answers at once. It is replaced again before the next
    // sample is clicked, so the text background gets 9 and the grid 2.
    f.chooseColour = [](int) { return std::optional(9); };
    f.textBackgroundSample->click();
    EXPECT_EQ(f.textBackgroundEdit->value(), 9);
    f.chooseColour = [](int) { return std::optional(2); };
    f.gridSample->click();
    ColourCursorSettings out = f.settings();
    EXPECT_EQ(out.grid, 2);
    EXPECT_EQ(out.textBackground, 9);
    EXPECT_FALSE(out.transparentText);
    // The field cannot show 255, so the value has to be kept beside it and given back while the
    // field is untouched.
    EXPECT_EQ(out.highlight, 255); // kept, not cut to 100
    EXPECT_EQ(out.snapDistance, 4);
    // Ticking it again copies the background's number: transparent once more.
    f.transparentBox->setChecked(true);
    out = f.settings();
    EXPECT_EQ(out.textBackground, 15);
    EXPECT_TRUE(out.transparentText);
}

} // namespace
} // namespace kvp::test

namespace kvp::test {
namespace {

TEST_F(SmallDialogs, CodeTablesShowTheFileRead) {
    // The code lists are shared by the whole program, so they are reset here and again at the end,
    // to keep the tests independent of each other.
    resetSuiteLists();
    QTemporaryDir dir;
    const QString conversion = dir.path() + "/konv.txt", info = dir.path() + "/info.txt";
    // The file is closed when the lambda ends, so its bytes are on disk before a table reads them.
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(conversion, "1000 1100\r\n2000 2200\r\n");
    // The code ends at the first blank. The blanks around the text are dropped, while the comma
    // and the blank inside it are kept, and the bytes e6 and f8 become "æ" and "ø".
    write(info, "4000  Tr\xe6, l\xf8v  \r\n"); // Windows-1252
    TedtConCodesF convert;
    EXPECT_EQ(convert.windowTitle(), QStringLiteral("Konvertér koder"));
    EXPECT_EQ(convert.StringGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("Gl."));
    EXPECT_EQ(convert.StringGrid1->rowCount(), 20);
    EXPECT_FALSE(convert.saveButton->isVisible());
    EXPECT_TRUE(convert.readTable(conversion));
    EXPECT_EQ(convert.StringGrid1->item(1, 0)->text(), QStringLiteral("2000"));
    EXPECT_EQ(convert.StringGrid1->item(1, 1)->text(), QStringLiteral("2200"));
    saveScreenshot(&convert, QStringLiteral("konverter_koder"));
    // "&Åbn" asks with its own caption; a cancelled choice changes nothing.
    script.answerFiles(std::nullopt);
    // The request is recorded although it was cancelled, so its caption can be checked, and the
    // rows read before must still be there.
    EXPECT_FALSE(convert.openTable());
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().front().caption, QStringLiteral("Åbn Kode-konverteringstabel"));
    EXPECT_EQ(convert.StringGrid1->item(0, 1)->text(), QStringLiteral("1100"));

    TedtCodeInfoF codeInfo;
    EXPECT_EQ(codeInfo.windowTitle(), QStringLiteral("Info for koder"));
    EXPECT_EQ(codeInfo.StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("Info"));
    EXPECT_TRUE(codeInfo.readTable(info));
    EXPECT_EQ(codeInfo.StringGrid1->item(0, 0)->text(), QStringLiteral("4000"));
    EXPECT_EQ(codeInfo.StringGrid1->item(0, 1)->text(), QString::fromUtf8("Træ, løv"));
    resetSuiteLists();
}

} // namespace
} // namespace kvp::test
