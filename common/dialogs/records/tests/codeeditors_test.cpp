// The code-table row editor and the 3D code row editor.
#include "common/dialogs/records/code3deditor.h"
#include "common/dialogs/records/codeeditor.h"
#include "common/dialogs/records/core/coderowfill.h"
#include "common/dialogs/records/core/objecttypes.h"
#include "common/dialogs/records/core/recordstate.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace kvp;
using platform::ScriptedPresenter;

namespace {

// Drives the two row editors through their widgets and checks what OK and Cancel leave in the
// shared codeRowEdit() state. A test puts a row into that state first, then constructs the dialog,
// which fills its fields from it, then clicks and reads back the row and the accepted flag. The
// editors also depend on codeEditorSymbols() for loaded symbols and on suite() for the 3D table's
// path, so the order is state first, dialog second. Two tests need no dialog: they check the
// filling of missing values and the field rules of the object types.
class CodeEditors : public testing::Test {
  protected:
    // The editors work on globals that outlive a test, so a row, symbol list or setting from an
    // earlier test would otherwise show up in the next. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override {
        resetSuite();
        resetCodeRowEdit();
        codeEditorSymbols() = {};
        ASSERT_TRUE(dir.isValid());
        suite().settingsFolder = dir.path();
    }
    QTemporaryDir dir;
    ScriptedPresenter script;
    // Declared after the script, so it is destroyed first, while the presenter it refers to still
    // exists.
    platform::ScopedPresenter scope{script};
};

// Begins with the default row so that only the fields the tests look at are set. Later tests
// compare with these values: the title shows 4100, the line width reads 2 and a cancelled edit
// must still say "Bygning".
table_type sampleRow() {
    table_type r = DefaultCodeRow();
    r.kode = "4100";
    r.beskriv = "Bygning";
    r.color_org = 3;
    r.lineColor1_org = 3;
    r.lineWidth1 = 2;
    r.symbSize = 1.5;
    r.feature = "BYG";
    return r;
}

} // namespace

// The row's main values are given and the rest is marked missing, so each expected number tells
// where it came from: 7 is the main colour, 4 the line width, 2 the font.
TEST_F(CodeEditors, MissingValuesOfAKodLineTakeTheRowsMainValues) {
    table_type r;
    r.color_org = 7;
    // A style that cannot stand: it must become 1 before the second line style copies it, or that
    // field would receive -3.
    r.lineStyle = -3;
    r.lineWidth = 4;
    r.fontNr = 2;
    r.cell = "SYM1";
    // Dashes mean that no symbol is given, so the row's cell name takes their place.
    r.symb = "----------";
    // Pointers let the loop write the missing-value mark into r itself. An integer field added to
    // the row is covered by this test only when it is listed here.
    for (int32_t* m : {&r.shapeLineColor_org, &r.shapeFillColor_org, &r.symbColor_org, &r.textColor_org,
                       &r.lineColor1_org, &r.lineStyle1, &r.lineWidth1, &r.shapeFillStyle, &r.shapeLineWidth,
                       &r.shapeLineStyle, &r.textFontNr, &r.symbFontNr, &r.textboks, &r.geomType, &r.symbType,
                       &r.snapActive, &r.locked, &r.priority})
        *m = undefInt;
    for (double* m : {&r.text_height, &r.text_width, &r.symbSize, &r.minScale, &r.maxScale})
        *m = undefReal;
    FillMissingCodeRowValues(r);
    EXPECT_EQ(r.shapeFillColor_org, 7);
    EXPECT_EQ(r.lineColor1_org, 7);
    EXPECT_EQ(r.lineStyle, 1);
    EXPECT_EQ(r.lineStyle1, 1); // follows the line style after it was mended
    EXPECT_EQ(r.shapeLineWidth, 4);
    // The order of filling matters: the text height is missing too and becomes 1.0 first. Filled
    // the other way round, the symbol size would copy the missing-value mark.
    EXPECT_EQ(r.symbSize, 1.0); // the text height, filled first
    EXPECT_EQ(r.maxScale, 1e9);
    EXPECT_EQ(r.textFontNr, 2);
    EXPECT_EQ(r.symb, "SYM1");
    EXPECT_EQ(r.snapActive, 1);
    EXPECT_EQ(r.priority, 0);
}

// The round trip goes from a formatted line to a row, through the editor, into a file and back
// through the table reader, so the editor, the formatter and the reader must agree on each field
// checked at the end.
TEST_F(CodeEditors, AnEditedKodRowReadsBackThroughTheCodeTableReader) {
    const QString line = FormatCodeEntry(sampleRow());
    // Has to come before the constructor: the title and the fields are already expected to hold
    // this row once the editor exists.
    codeRowEdit().row = CodeRowFromLine(line);
    TredKodfrm editor;
    EXPECT_EQ(editor.windowTitle(), "Ret symbologi - Kode: 4100");
    EXPECT_EQ(editor.EditBeskriv->text(), "Bygning");
    EXPECT_EQ(editor.LineWidth->value(), 2);
    // The comma and the blank are part of the text and must survive the line format.
    editor.EditBeskriv->setText("Bygning, ny");
    editor.LineWidth->setValue(5);
    editor.ShapeFillStyle->setCurrentIndex(3);
    // The scale is entered as text in a combo box and must come back from the file as the number
    // 2500.
    editor.MaxScale->setCurrentText("2500");
    editor.Priority->setValue(17);
    editor.SnapActive->setChecked(false);
    editor.OKButton->click();
    ASSERT_TRUE(codeRowEdit().accepted);

    const QString file = dir.filePath("test.kod");
    CodeTableRows rows{};
    // The row stands in slot 1 and slot 0 stays empty; the 1 passed to the formatter below goes
    // with that.
    rows[1] = codeRowEdit().row;
    ASSERT_EQ(platform::writeTextFile(file, FormatCodeTableLines(rows, 1, true)), platform::FileError::None);
    ASSERT_TRUE(ReadCodeTableFile(file));
    bool found = false;
    // The index means something only when found is set, hence the ASSERT before it is used on the
    // code table.
    const int i = FindCode("4100", found);
    ASSERT_TRUE(found);
    const table_type& read = suite().codeTable[i];
    // Trimmed, so that padding around a text in the file does not matter.
    EXPECT_EQ(read.beskriv.trimmed(), "Bygning, ny");
    EXPECT_EQ(read.lineWidth1, 5);
    EXPECT_EQ(read.shapeFillStyle, 3);
    EXPECT_EQ(read.maxScale, 2500);
    EXPECT_EQ(read.priority, 17);
    EXPECT_EQ(read.snapActive, 0);
    // Never touched in the editor, so it shows that OK carries the other fields of the row along.
    EXPECT_EQ(read.feature.trimmed(), "BYG");
}

// Edits stay in the widgets until OK, so Cancel has nothing to undo: the shared row keeps its text
// and the accepted flag stays false.
TEST_F(CodeEditors, CancelLeavesTheRowUntouched) {
    codeRowEdit().row = sampleRow();
    TredKodfrm editor;
    editor.EditBeskriv->setText("changed");
    editor.CancelButton->click();
    EXPECT_FALSE(codeRowEdit().accepted);
    EXPECT_EQ(codeRowEdit().row.beskriv, "Bygning");
}

// Each symbol type has its own message when it has nothing to show, and the message must change
// with the type on an editor that is already open.
TEST_F(CodeEditors, SymbolTypesWithoutLoadedSymbolsSayWhereToLoadThem) {
    table_type r = sampleRow();
    r.symbType = TredKodfrm::symbolSvg;
    r.symb = "4";
    codeRowEdit().row = r;
    TredKodfrm editor;
    EXPECT_EQ(editor.SymbolMessage->text(), "SVG symboler er ikke indlæst (Indstillinger)");
    // The row says 4, but with nothing loaded the number field can only show 0. What OK then does
    // with the 4 is tested separately below.
    EXPECT_EQ(editor.SymbNr->value(), 0);
    editor.setSymbolType(TredKodfrm::symbolBitmap);
    EXPECT_EQ(editor.SymbolMessage->text(), "Bitmap symboler er ikke indlæst (Indstillinger)");
    editor.setSymbolType(TredKodfrm::symbolFont);
    EXPECT_EQ(editor.SymbolMessage->text(), "Symbol-font ikke fundet - vælg ny");

    // Filled while the editor is open, so the type has to be set again before the count and the
    // number range follow the new list.
    codeEditorSymbols().bitmaps.images = {QImage(64, 64, QImage::Format_ARGB32), QImage(64, 64, QImage::Format_ARGB32),
                                          QImage(64, 64, QImage::Format_ARGB32)};
    editor.setSymbolType(TredKodfrm::symbolBitmap);
    EXPECT_EQ(editor.SymbCount->text(), "Antal: 3");
    // Ends on the last symbol. Numbers count from 0, so three images give 3 - 1 = 2.
    editor.SymbNav[3]->click();
    EXPECT_EQ(editor.SymbNr->value(), 2);
    // "Next" on the last symbol stays there; it neither wraps to 0 nor runs on to 3.
    editor.SymbNav[2]->click();
    EXPECT_EQ(editor.SymbNr->value(), 2);
    editor.OKButton->click();
    EXPECT_EQ(codeRowEdit().row.symbType, TredKodfrm::symbolBitmap);
    // The row came in with "4" as an SVG symbol; after the user's choice both the type and the
    // number are replaced.
    EXPECT_EQ(codeRowEdit().row.symb, "2");
}

// The number field cannot show a number outside the loaded symbols, so copying it back blindly
// would lose data. With three bitmaps the range is 0 to 2: a stored "5" does not fit, yet must
// still be "5" after OK. Only a choice made by the user replaces it.
TEST_F(CodeEditors, OkKeepsTheRowsSymbolNumberUnlessTheUserChoseAnotherAmongLoadedSymbols) {
    const QList<QImage> three(3, QImage(64, 64, QImage::Format_ARGB32));
    const struct {
        const char* what;
        int type;
        const char* stored;
        int loadedBitmaps;
        int clicks; // "next" clicks by the user
        const char* expected;
    } cases[] = {
        {"no bitmaps loaded", TredKodfrm::symbolBitmap, "5", 0, 0, "5"},
        {"no SVG symbols loaded", TredKodfrm::symbolSvg, "7", 0, 0, "7"},
        {"beyond the loaded bitmaps, untouched", TredKodfrm::symbolBitmap, "5", 3, 0, "5"},
        {"within the loaded bitmaps, untouched", TredKodfrm::symbolBitmap, "1", 3, 0, "1"},
        {"chosen by the user", TredKodfrm::symbolBitmap, "0", 3, 1, "1"},
    };
    for (const auto& c : cases) {
        // With a count of 0 this gives an empty list, so the cases without symbols run through the
        // same code. The SVG case has no symbols either way, since SetUp cleared them.
        codeEditorSymbols().bitmaps.images = three.mid(0, c.loadedBitmaps);
        table_type r = sampleRow();
        r.symbType = c.type;
        r.symb = c.stored;
        codeRowEdit().row = r;
        // A new editor for each case, built after the row and the images are in place, so no click
        // from the case before counts as a choice.
        TredKodfrm editor;
        // In the last case one click moves from 0 to 1, and "1" is what OK must store.
        for (int i = 0; i < c.clicks; ++i)
            editor.SymbNav[2]->click();
        editor.OKButton->click();
        EXPECT_EQ(codeRowEdit().row.symb, c.expected) << c.what;
        EXPECT_EQ(codeRowEdit().row.symbType, c.type) << c.what;
    }
}

// A label left behind by a hidden field would stand alone on the page, so the test reads which
// labels are visible after each change of type.
TEST_F(CodeEditors, TheLabelsOfTheSymbolRowsHideWithTheirFields) {
    codeRowEdit().row = sampleRow();
    TredKodfrm editor;
    // isVisible() is true only when the parents are visible as well, so the dialog must be shown
    // and its symbol page must be the current tab.
    editor.show();
    editor.PageControl1->setCurrentIndex(1); // "&Punkt"
    QApplication::processEvents();
    // Collects the visible labels in the fixed order of this list; the expected lists below depend
    // on that order.
    const auto shown = [&editor] {
        QStringList texts;
        for (QLabel* l : {editor.SymbSizeLabel, editor.SymbFontLabel, editor.SymbTextLabel, editor.SymbNrLabel,
                          editor.SymbCodeLabel})
            if (l->isVisible()) texts << l->text();
        return texts;
    };
    editor.SymbolTypes[TredKodfrm::symbolPoint]->click();
    EXPECT_EQ(shown(), QStringList());
    editor.SymbolTypes[TredKodfrm::symbolFont]->click();
    EXPECT_EQ(shown(), QStringList({"Størrelse", "Symbol-font", "Symbol"}));
    editor.SymbolTypes[TredKodfrm::symbolMav]->click();
    EXPECT_EQ(shown(), QStringList({"Størrelse", "Symbol-kode"}));
    editor.SymbolTypes[TredKodfrm::symbolBitmap]->click(); // none loaded: no number
    EXPECT_EQ(shown(), QStringList({"Størrelse"}));
    // The open editor does not notice the new image by itself. Going to SVG and back makes Bitmap
    // a real change of type, after which the number row appears.
    codeEditorSymbols().bitmaps.images = {QImage(64, 64, QImage::Format_ARGB32)};
    editor.SymbolTypes[TredKodfrm::symbolSvg]->click();
    editor.SymbolTypes[TredKodfrm::symbolBitmap]->click();
    EXPECT_EQ(shown(), QStringList({"Størrelse", "Symbol-nr."}));
}

TEST_F(CodeEditors, The3DPageShowsTheCodesLineOfThe3DTableAndNamesMultiPolygons) {
    codeRowEdit().row = sampleRow();
    {
        // With no 3D table set, the page is hidden. The block ends this editor, because the table
        // is set up below and is looked at when an editor is constructed.
        TredKodfrm editor;
        EXPECT_FALSE(editor.PageControl1->isTabVisible(editor.PageControl1->indexOf(editor.Page3D)));
    }
    table_data_3d row;
    row.mat_type = "MPOLYGON";
    // The same code as in the sample row; this is what ties the 3D line to the row being edited.
    row.mat_code = "4100";
    row.mat_color = 0x00336699;
    row.mat_filename = "tag.png";
    row.mat_scale = 2;
    // The first value gives the transparency and the third the cube map. Both are 1, so both boxes
    // are expected to be checked.
    row.mat_direction = {1.0f, 0, 1.0f};
    row.mat_theme = "BYG";
    ASSERT_EQ(platform::writeTextFile(dir.filePath("kvp3d.tab"), {"#3D", Format3DCodeLine(row)}),
              platform::FileError::None);
    // This setting holds the path of the 3D table and must be in place before the editor is
    // constructed.
    suite().tovrPar[237].value = dir.filePath("kvp3d.tab");
    TredKodfrm editor;
    ASSERT_TRUE(editor.PageControl1->isTabVisible(editor.PageControl1->indexOf(editor.Page3D)));
    // The page is there to look at only: visible, but disabled as a whole.
    EXPECT_FALSE(editor.Page3D->isEnabled());
    EXPECT_EQ(editor.Type3D->currentText(), "MPOLYGON - Flade/multi");
    EXPECT_EQ(editor.Color3D->text(), "$00336699");
    EXPECT_TRUE(editor.Transparent3D->isChecked());
    EXPECT_TRUE(editor.Cubemap3D->isChecked());
}

// Plain functions without dialog or shared state, so no fixture is needed. A name that is no
// object type gives the keyword "-", and the rules for "-" in turn switch the texture, symbol,
// cube map and scale off.
TEST(ObjectTypes, KeywordsAndFieldRules) {
    EXPECT_EQ(objectTypeKeyword("Flade(Multi)"), "MPOLYGON");
    EXPECT_EQ(objectTypeKeyword("Firkant"), "-");
    const struct {
        const char* keyword;
        bool texture, symbol, cubemap;
        Code3DFieldRules::Scale scale;
    } cases[] = {
        {"MPOLYGON", true, false, false, Code3DFieldRules::Scale::None},
        {"POLYGON", true, false, false, Code3DFieldRules::Scale::Tile},
        {"3DS", false, true, false, Code3DFieldRules::Scale::SymbolShown},
        {"CUBE", true, false, true, Code3DFieldRules::Scale::Size},
        {"LINE", false, false, false, Code3DFieldRules::Scale::Size},
        {"-", false, false, false, Code3DFieldRules::Scale::None},
    };
    for (const auto& c : cases) {
        const Code3DFieldRules r = code3DFieldRules(c.keyword);
        EXPECT_EQ(r.texture, c.texture) << c.keyword;
        EXPECT_EQ(r.symbol, c.symbol) << c.keyword;
        EXPECT_EQ(r.cubemap, c.cubemap) << c.keyword;
        EXPECT_EQ(r.scale, c.scale) << c.keyword;
    }
    // Compared with the position in the list itself, so the list may be reordered. "3D" below is
    // only the beginning of "3DS" and must not match it.
    EXPECT_EQ(code3DPageTypeIndex("3DS"), code3DPageTypes().indexOf("3DS - Punkt/symbol"));
    EXPECT_EQ(code3DPageTypeIndex("3D"), -1);
}

TEST_F(CodeEditors, A3DSymbolRowEditsOnlyItsFileAndDoesNotStoreItsScale) {
    // A reference into the shared state, so what OK writes can be read from row directly.
    table_data_3d& row = codeRowEdit().row3D;
    row.mat_type = "3DS";
    row.mat_code = "TRE";
    row.mat_color = 255;
    row.mat_filename = "eg.3ds";
    row.mat_scale = 3;
    row.mat_direction = {0.5f, 0, 0};
    Tred3DKodfrm editor;
    EXPECT_EQ(editor.windowTitle(), "Ret symbologi - Kode: TRE");
    EXPECT_FALSE(editor.ComboBox5->isEnabled());
    EXPECT_EQ(editor.ComboBox5->currentText(), "Punkt(Symbol)");
    EXPECT_TRUE(editor.SymbolFile->isEnabled());
    EXPECT_EQ(editor.SymbolFile->text(), "eg.3ds");
    EXPECT_FALSE(editor.TextureFile->isEnabled());
    // The file name goes to the field that the type uses; the other one shows a dash.
    EXPECT_EQ(editor.TextureFile->text(), "-");
    EXPECT_FALSE(editor.SymbolScale->isEnabled());
    EXPECT_EQ(editor.SymbolScale->value(), 3.0);
    EXPECT_FALSE(editor.Cubemap->isEnabled());
    // A disabled field can still be set from code. The 9 proves that OK does not read the scale
    // for this type: the row keeps its 3.
    editor.SymbolScale->setValue(9);
    editor.SymbolFile->setText("bøg.3ds");
    // Entered in percent and stored as a fraction: 20 becomes 0.2 in the first direction value,
    // replacing 0.5.
    editor.Transparency->setValue(20);
    editor.OKButton->click();
    ASSERT_TRUE(codeRowEdit().accepted3D);
    EXPECT_EQ(row.mat_scale, 3.0f);
    EXPECT_EQ(row.mat_filename, "bøg.3ds");
    EXPECT_FLOAT_EQ(row.mat_direction[0], 0.2f);
    EXPECT_EQ(row.mat_type, "3DS");
}

TEST_F(CodeEditors, TypeChangesApplyTheFieldRulesAndMultiPolygonsTakeATexture) {
    table_data_3d& row = codeRowEdit().row3D;
    row.mat_type = "PLANE";
    row.mat_filename = "græs.jpg";
    row.mat_scale = 4;
    Tred3DKodfrm editor;
    EXPECT_TRUE(editor.TextureFile->isEnabled());
    EXPECT_TRUE(editor.TileSize->isEnabled());
    EXPECT_FALSE(editor.Cubemap->isEnabled());
    editor.ComboBox5->setEnabled(true);
    editor.ComboBox5->setCurrentIndex(objectTypeIndexOfKeyword("MPOLYGON"));
    // Applying the rules for the new type must leave the texture's name in its field, as both the
    // old and the new type use one.
    editor.applyFieldRules(editor.chosenKeyword());
    EXPECT_TRUE(editor.TextureFile->isEnabled());
    EXPECT_EQ(editor.TextureFile->text(), "græs.jpg");
    editor.OKButton->click();
    EXPECT_EQ(row.mat_type, "MPOLYGON");
    EXPECT_EQ(row.mat_filename, "græs.jpg");
}

// Two rules of OK: a colour that cannot be read stops it with one message, and a row without a
// file name keeps its old transparency whatever the field says.
TEST_F(CodeEditors, AnEmptyFileKeepsTheTransparencyAndABadColourKeepsTheDialogOpen) {
    table_data_3d& row = codeRowEdit().row3D;
    row.mat_type = "LINE";
    row.mat_filename = "";
    row.mat_direction = {0.7f, 0, 0};
    Tred3DKodfrm editor;
    editor.show();
    // Would be stored as 0.1 if it were used; the last check expects the 0.7 from the row.
    editor.Transparency->setValue(10);
    editor.EditColour->setText("$zz");
    editor.OKButton->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(codeRowEdit().accepted3D);
    ASSERT_EQ(script.shown().size(), 1);
    // The same dialog goes on after the refusal. The hexadecimal ff is stored as 255.
    editor.EditColour->setText("$000000ff");
    editor.OKButton->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(row.mat_color, 255);
    EXPECT_FLOAT_EQ(row.mat_direction[0], 0.7f);
}
