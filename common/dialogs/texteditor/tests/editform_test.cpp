// The text editor window driven offscreen: files, colours, record editors, commands,
// search and printing.
#include "common/dialogs/texteditor/editform.h"

#include "common/data/cataloguelines.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/records/code3deditor.h"
#include "common/dialogs/records/codeeditor.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/obseditors.h"
#include "common/dialogs/records/pointeditor.h"
#include "common/dialogs/tests/dialogtest.h"
#include "common/dialogs/texteditor/finddialogs.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

#include <utime.h>

using namespace kvp;
using platform::Button;
using platform::ScriptedPresenter;

namespace {

// Gives each test a clean suite state, a temporary folder and a scripted presenter that records
// messages and answers questions, so no message box waits for a user. Dialogs with fields are real
// ones: a test queues a whenModal callback first and then calls the command that opens the dialog,
// because the command does not return before the dialog is closed.
class EditForm : public testing::Test {
  protected:
    // There is no matching TearDown, so each test relies on this reset and not on what the one
    // before it left. The settings folder is the test's own temporary one, which keeps settings
    // files away from the user's.
    void SetUp() override {
        resetSuite();
        resetCurrentRecord();
        resetCodeRowEdit();
        ASSERT_TRUE(dir.isValid());
        suite().settingsFolder = dir.path();
    }
    // Writes the bytes exactly as given, since the file is not opened in text mode, and replaces a
    // file of the same name. The open is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // A file that cannot be opened reads as empty, so a comparison with expected content fails
    // instead of stopping the test.
    QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The colour the control draws line with (its style's colour).
    static QColor drawnColour(TEditForm& form, int line) {
        // Styling is otherwise done only when the control needs it, so it is forced here before
        // the style is read. The first character is enough because the lexer gives a whole line
        // one style.
        form.KvpEditor->recolor();
        const long pos = form.KvpEditor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const int style = int(form.KvpEditor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
        return form.KvpEditor->lexer()->color(style);
    }
    QTemporaryDir dir;
    // The scope refers to the script and must be declared after it: members are destroyed in
    // reverse order, so the presenter is taken out of use before the script goes away.
    ScriptedPresenter script;
    platform::ScopedPresenter scope{script};
};

// The tests address these seven lines by index: 0 info, 1 set-up, 2 observation, 3 point, 4
// comment, 5 text, and 6 a line whose 2 stands too far right to be a record type. The line ends
// are CRLF and \xE6 is a single-byte æ, so a save that changed the encoding or the line ends would
// show up in a byte comparison.
const QByteArray catalogue =
    " 8 1==> Kvp Grafisk Editor            , Katalog oprettet: 2024.03.07, 9:05\r\n"
    " 2 100          STA          1.55 2 3 0 1\r\n"
    " 3 12           K          123.4567   99.5000   1.60    45.678  0.000  0.000\r\n"
    " 6 1001         K1          512345.678   6123456.789        12.500 GPS\r\n"
    " 8 Bem\xE6rkning\r\n"
    "10 TXT        100.000      200.000  12.6000   250  7 Skel nord\r\n"
    "     2 ikke en opstilling\r\n";

} // namespace

// A screen denser than 1.5 x 96 pixels per inch gets large tool buttons, a taller status bar
// and a gutter font of size 10; at 1.5 x 96 and below the window keeps its ordinary look.
TEST_F(EditForm, DenseScreensGetLargeToolButtonsAndATallStatusBar) {
    // 144 is exactly 1.5 x 96 and must still give the ordinary look; 145 is the first whole number
    // above it. Comparing each result with large checks both directions, so an ordinary screen
    // that got the large sizes would fail too.
    for (const double pixelsPerInch : {96.0, 144.0, 145.0}) {
        const bool large = pixelsPerInch > 144;
        TEditForm form;
        form.applyScreenDensity(pixelsPerInch);
        form.show();
        // Lets the pending layout events run, so that the sizes read below are the final ones.
        QApplication::processEvents();
        QWidget* newFile = form.ToolBar1->widgetForAction(form.ToolBar1->actions().first());
        ASSERT_TRUE(newFile);
        EXPECT_EQ(newFile->size() == QSize(56, 56), large) << pixelsPerInch;
        EXPECT_EQ(form.ToolBar1->iconSize() == QSize(48, 48), large) << pixelsPerInch;
        EXPECT_EQ(form.statusBar()->height() == 50, large) << pixelsPerInch;
        const long gutterSize =
            form.KvpEditor->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_LINENUMBER);
        EXPECT_EQ(gutterSize == 10, large) << pixelsPerInch;
    }
}

TEST_F(EditForm, ACatalogueShowsItsLineColoursAndSavesBackUnchanged) {
    const QString file = write("kat.pkt", catalogue);
    TEditForm form;
    form.setLineColouring(true);
    form.Open(file);
    EXPECT_EQ(form.windowTitle(), "Kvp Editor - " + file);
    EXPECT_EQ(form.statusText(1), "Antal linier: 7");
    EXPECT_EQ(form.lineText(4), QString::fromUtf8(" 8 Bemærkning"));
    EXPECT_EQ(drawnColour(form, 1), QColor(255, 0, 0));
    EXPECT_EQ(drawnColour(form, 2), QColor(0, 0, 255));
    EXPECT_EQ(drawnColour(form, 4), QColor(0, 128, 0));
    EXPECT_EQ(drawnColour(form, 3), QColor(0, 0, 0));
    EXPECT_EQ(drawnColour(form, 6), QColor(0, 0, 0)); // the type beyond the third character
    EXPECT_FALSE(form.isModified());

    // The record editor's line is orange while it is open, and only then.
    form.KvpEditor->setCursorPosition(3, 0);
    QColor whileOpen;
    // Queued before EditLine, which blocks while the record editor is open. The colour has to be
    // taken inside the callback, since the line is back to normal by the time EditLine returns.
    whenModal([&](QWidget* w) {
        whileOpen = drawnColour(form, 3);
        qobject_cast<QDialog*>(w)->reject();
    });
    form.EditLine();
    EXPECT_EQ(whileOpen, QColor(255, 128, 0));
    EXPECT_EQ(drawnColour(form, 3), QColor(0, 0, 0));
    EXPECT_EQ(form.editedLine(), -1);
    EXPECT_FALSE(form.isModified()); // Cancel leaves the line

    const QString copy = dir.filePath("kopi.pkt");
    // Pointing PathName at another file makes FileSave write there. The copy must equal the source
    // byte for byte, and colouring the lines or cancelling the record editor must not have touched
    // the text.
    form.PathName = copy;
    ASSERT_TRUE(form.FileSave());
    EXPECT_EQ(bytes(copy), catalogue);
    EXPECT_EQ(form.statusText(2), "Gemt...");
}

TEST_F(EditForm, AMissingFileOpensEmptyAndIsCreatedBySaving) {
    TEditForm form;
    const QString file = dir.filePath("ny.pkt");
    form.Open(file);
    EXPECT_EQ(form.lineText(0), "");
    // The inserted text has no line end; saving adds the CRLF after the last line.
    form.KvpEditor->insert(" 6 1 K 1 2");
    ASSERT_TRUE(form.FileSave());
    EXPECT_EQ(bytes(file), QByteArray(" 6 1 K 1 2\r\n"));
    // This is the name of a text that has not been given one, so it must stay out of the recent
    // files, while the file saved above is listed.
    form.Open("uden_navn.txt");
    EXPECT_FALSE(form.RecentFileList21->files().contains("uden_navn.txt"));
    EXPECT_TRUE(form.RecentFileList21->files().contains(file));
}

TEST_F(EditForm, AUtf8GmlFileOpensAndSavesUnchanged) {
    const QByteArray gml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gml:FeatureCollection>\n"
                           "  <navn>S\xC3\xB8ren \xC3\xA6\xC3\xB8\xC3\xA5 \xC3\x86\xC3\x98\xC3\x85</navn>\n"
                           "</gml:FeatureCollection>\n";
    const QString file = write("kort.gml", gml);
    TEditForm form;
    form.Open(file);
    EXPECT_EQ(form.lineText(2), QString::fromUtf8("  <navn>Søren æøå ÆØÅ</navn>"));
    EXPECT_FALSE(form.EditLineAction->isEnabled());
    EXPECT_FALSE(form.InputMenu->isEnabled());
    // Saved twice, so that a first save that upset the remembered encoding or line ends would show
    // in the second. The file keeps its UTF-8 letters and its bare LF line ends, unlike a
    // catalogue.
    ASSERT_TRUE(form.FileSave());
    ASSERT_TRUE(form.FileSave());
    EXPECT_EQ(bytes(file), gml);
}

TEST_F(EditForm, DosLettersConvertedAndSavedEqualIconv) {
    const QString iconv = QStandardPaths::findExecutable("iconv");
    if (iconv.isEmpty()) GTEST_SKIP() << "iconv is not installed";
    // The literal is split after some of the escapes because a hex escape takes in every hex digit
    // that follows: without the break, \x86 and the b of the next letter would be read as one
    // number.
    const QByteArray dos = " 8 Bl\x86"
                           "b\x91r \x9B"
                           "l \x92"
                           "ble \x8F"
                           "rhus \x9D"
                           "ster\r\n 6 1 K 1 2\r\n";
    const QString file = write("dos.pkt", dos);
    QProcess p;
    // iconv is the independent reference: its conversion from code page 865 to 1252 must match
    // what the editor saves after its own conversion, for instance 0x86 to å and 0x9B to ø.
    p.start(iconv, {"-f", "CP865", "-t", "CP1252", file});
    ASSERT_TRUE(p.waitForFinished());
    const QByteArray expected = p.readAllStandardOutput();
    TEditForm form;
    form.Open(file);
    form.convertText(TEditForm::Conversion::AsciiToWindows);
    EXPECT_TRUE(form.isModified());
    EXPECT_EQ(form.statusText(1), "OK ...");
    ASSERT_TRUE(form.FileSave());
    EXPECT_EQ(bytes(file), expected);
    EXPECT_EQ(form.lineText(0), QString::fromUtf8(" 8 Blåbær øl Æble Århus Øster"));
}

TEST_F(EditForm, AnotherProgramRewritingTheFileIsNoticedOnce) {
    const QString file = write("kat.pkt", catalogue);
    TEditForm form;
    form.Open(file);
    // The file is as it was when opened, so the first tick must stay silent.
    form.Timer1Timer();
    EXPECT_NE(form.statusText(3), "Filen blev ændret af et andet program !");
    write("kat.pkt", catalogue + " 8 ny linje\r\n");
    // The file time is moved a minute ahead because the rewrite may fall within the same second as
    // the first one and leave the time looking unchanged.
    const struct utimbuf later { time(nullptr) + 60, time(nullptr) + 60 };
    ASSERT_EQ(utime(QFile::encodeName(file).constData(), &later), 0);
    form.Timer1Timer();
    EXPECT_EQ(form.statusText(3), "Filen blev ændret af et andet program !");
    // Puts the cursor position back in the panel that holds the warning. If the next tick warned
    // again, the text would be overwritten and the check below would fail.
    form.UpdateCursorPos();
    form.Timer1Timer();
    EXPECT_TRUE(form.statusText(3).startsWith("Linje:")); // no second warning
    EXPECT_EQ(form.lines().size(), 7);                    // not reloaded
}

TEST_F(EditForm, RecordEditorsEditTheirLinesInPlace) {
    const QString file = write("kat.pkt", catalogue);
    TEditForm form;
    form.Open(file);

    // The set-up keeps its four counts.
    form.KvpEditor->setCursorPosition(1, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerSta*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Redigér opstilling");
        d->EditHeight->setText("1.62");
        d->OKButton->click();
    });
    form.EditLine();
    SetupFields s;
    ASSERT_TRUE(ParseSetupRecord(form.lineText(1), s));
    EXPECT_NEAR(s.instrumentHeight, 1.62, 1e-9);
    EXPECT_EQ(s.repetitions, (std::array<int32_t, 4>{2, 3, 0, 1}));

    // The type-3 observation stays type 3.
    form.KvpEditor->setCursorPosition(2, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerPoObs*>(w);
        ASSERT_TRUE(d);
        // The format button is hidden when an existing line is edited; the test for new points
        // expects it to be visible.
        EXPECT_FALSE(d->FormatButton->isVisibleTo(d));
        d->Fields[5]->setText("46.000");
        d->OKButton->click();
    });
    form.EditLine();
    EXPECT_TRUE(form.lineText(2).startsWith(" 3 12 ")) << form.lineText(2).toStdString();
    EXPECT_TRUE(form.lineText(2).contains("46.000"));

    // The point, in the full fixed form.
    form.KvpEditor->setCursorPosition(3, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerPunktEx*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Redigér punkt");
        // The editor shows the record's first coordinate in the first field. When the record is
        // parsed, that one becomes y and the second one x, which is why x is 6123456.789 below.
        EXPECT_EQ(d->EditFirst->text(), "512345.678");
        d->EditHeight->setText("13.250");
        d->OKButton->click();
    });
    form.EditLine();
    PointFields p;
    ASSERT_TRUE(ParsePointRecord(form.lineText(3), p));
    EXPECT_NEAR(p.z, 13.25, 1e-9);
    EXPECT_NEAR(p.x, 6123456.789, 1e-9);
    EXPECT_EQ(p.origin, "GPS");

    // A comment becomes two comment lines.
    form.KvpEditor->setCursorPosition(4, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerKom*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Memo1->toPlainText(), QString::fromUtf8("Bemærkning"));
        // The empty line in the middle gives no comment line, so three lines of input become two
        // records.
        d->Memo1->setPlainText("Ny note\n\nAnden linje");
        d->OKButton->click();
    });
    form.EditLine();
    EXPECT_EQ(form.lineText(4), " 8 Ny note");
    EXPECT_EQ(form.lineText(5), " 8 Anden linje");

    // The text.
    form.KvpEditor->setCursorPosition(6, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerTekst*>(w);
        ASSERT_TRUE(d);
        d->EditText->setText("Skel syd");
        d->OKButton->click();
    });
    form.EditLine();
    TextFields t;
    ASSERT_TRUE(ParseTextRecord(form.lineText(6), t));
    EXPECT_EQ(t.text, "Skel syd");
    EXPECT_NEAR(t.angle, 12.6, 1e-9);
    EXPECT_TRUE(form.isModified());

    // Cancel leaves the line.
    const QString before = form.lineText(3);
    form.KvpEditor->setCursorPosition(3, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerPunktEx*>(w);
        d->EditHeight->setText("99");
        d->CancelButton->click();
    });
    form.EditLine();
    EXPECT_EQ(form.lineText(3), before);
}

TEST_F(EditForm, TheCodeRowEditorEditsAKodRowThatTheCodeTableReaderSees) {
    table_type row = DefaultCodeRow();
    row.kode = "4100";
    row.beskriv = "Bygning";
    CodeTableRows rows{};
    // The code rows count from 1; element 0 is left unused and the 1 passed to
    // FormatCodeTableLines is the last row to write.
    rows[1] = row;
    const QString file = dir.filePath("test.kod");
    ASSERT_EQ(platform::writeTextFile(file, FormatCodeTableLines(rows, 1, true)), platform::FileError::None);
    TEditForm form;
    form.Open(file);
    EXPECT_FALSE(form.codeTable3D());
    form.KvpEditor->setCursorPosition(0, 0); // "999 ..." is not edited
    // No whenModal callback is queued here, so an editor that opened on this line would have
    // nobody to close it.
    form.EditLine();
    EXPECT_FALSE(form.isModified());
    EXPECT_EQ(form.editedLine(), -1);
    form.KvpEditor->setCursorPosition(2, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredKodfrm*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Redigér kodelinie");
        d->EditBeskriv->setText("Hus");
        d->Priority->setValue(9);
        d->OKButton->click();
    });
    form.EditLine();
    ASSERT_TRUE(form.FileSave());
    // The saved file is read back by the code table reader and not compared as text. This shows
    // that the edited row is still in a form the rest of the suite can load; the result is looked
    // up by its code in the shared table.
    ASSERT_TRUE(ReadCodeTableFile(file));
    bool found = false;
    const int i = FindCode("4100", found);
    ASSERT_TRUE(found);
    EXPECT_EQ(suite().codeTable[i].beskriv.trimmed(), "Hus");
    EXPECT_EQ(suite().codeTable[i].priority, 9);
}

TEST_F(EditForm, A3DCodeTableLineOpensThe3DRowEditorWithItsTypeList) {
    table_data_3d row;
    row.mat_type = "MPOLYGON";
    row.mat_code = "4100";
    row.mat_filename = "tag.png";
    const QString file =
        write("kvp3d.kod", ("999 3D kodetabel #3D\r\n" + Format3DCodeLine(row) + "\r\n").toUtf8());
    TEditForm form;
    form.Open(file);
    ASSERT_TRUE(form.codeTable3D());
    form.KvpEditor->setCursorPosition(1, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<Tred3DKodfrm*>(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->ComboBox5->isEnabled());
        EXPECT_TRUE(d->TextureFile->isEnabled());
        d->EditTheme->setText("TAG");
        d->OKButton->click();
    });
    form.EditLine();
    // Parsed back to show that the new theme was written and that the type, which the dialog did
    // not change, came through.
    table_data_3d back;
    Parse3DCodeLine(form.lineText(1), back);
    EXPECT_EQ(back.mat_type, "MPOLYGON");
    EXPECT_EQ(back.mat_theme, "TAG");
}

TEST_F(EditForm, NewPointsAfterAPointStartAsItsCopyAndRepeatUntilCancel) {
    const QString file = write("kat.pkt", catalogue);
    TEditForm form;
    form.Open(file);
    form.KvpEditor->setCursorPosition(3, 0);
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerPunktEx*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Nyt punkt");
        EXPECT_TRUE(d->FormatButton->isVisibleTo(d));
        EXPECT_EQ(d->EditNumber->text(), "1001");
        d->EditNumber->setText("1002");
        // The second editor opens from within NewPoints as soon as the first is accepted, so its
        // callback must be queued before OK is clicked. It starts with 1002, as a copy of the
        // point just entered and not of the one under the cursor.
        whenModal([](QWidget* second) {
            auto* d2 = qobject_cast<TredigerPunktEx*>(second);
            ASSERT_TRUE(d2);
            EXPECT_EQ(d2->EditNumber->text(), "1002");
            d2->CancelButton->click();
        });
        d->OKButton->click();
    });
    form.NewPoints();
    PointFields p;
    ASSERT_TRUE(ParsePointRecord(form.lineText(4), p));
    EXPECT_EQ(p.number, "1002");
    EXPECT_NEAR(p.y, 512345.678, 1e-9);
    EXPECT_EQ(form.lineText(5), QString::fromUtf8(" 8 Bemærkning"));
}

TEST_F(EditForm, CommentToggleNeedsLineModeAndTwiceIsTheIdentity) {
    TEditForm form;
    form.Open(dir.filePath("a.pkt"));
    form.setText(" 6 1 K 1 2\ntekst\n 6 2 K 3 4");
    form.KvpEditor->setSelection(0, 0, 1, 2);
    form.ToggleComment();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Markeringsmetode skal være \"Linje\" (<Ctrl>-<Alt>-L)");
    form.setSelectionMode(TEditForm::SelectionMode::Lines);
    EXPECT_TRUE(form.ToggleCommentAction->isEnabled());
    EXPECT_FALSE(form.FillAction->isEnabled());
    form.KvpEditor->setSelection(0, 0, 1, 2);
    form.ToggleComment();
    // The toggle puts the two characters "8 " in front of the line and keeps the rest, its leading
    // blank included. That is why a second toggle can restore the text exactly.
    EXPECT_EQ(form.lineText(0), "8  6 1 K 1 2");
    EXPECT_EQ(form.lineText(1), "8 tekst");
    form.KvpEditor->setSelection(0, 0, 1, 2);
    form.ToggleComment();
    EXPECT_EQ(form.lines(), QStringList({" 6 1 K 1 2", "tekst", " 6 2 K 3 4"}));
}

TEST_F(EditForm, ColumnFillGoToAndInsertComment) {
    TEditForm form;
    form.Open(dir.filePath("a.pkt"));
    form.setText("abcdefg\nab\nabcdefg");
    form.setSelectionMode(TEditForm::SelectionMode::Column);
    // Columns 3 to 5 of all three lines.
    auto* ed = form.KvpEditor;
    // Option 1 lets a rectangular selection reach beyond the end of a line. The middle line has
    // only two characters, so the selected columns 3 to 5 do not exist there, and filling them
    // makes it "ab***".
    ed->SendScintilla(QsciScintillaBase::SCI_SETVIRTUALSPACEOPTIONS, 1);
    ed->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, ed->positionFromLineIndex(0, 2));
    ed->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, ed->positionFromLineIndex(2, 5));
    script.answerText(QString("*"));
    form.FillColumns();
    EXPECT_EQ(form.lines(), QStringList({"ab***fg", "ab***", "ab***fg"}));

    script.answerText(QString("9")).answerText(QString("3"));
    form.GoToLine();
    int line = 0, index = 0;
    ed->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2); // 9 is past the end and is asked again; 3 is the last line

    // The cursor is still on the last line after the jump. With InsertBefore set, the comment goes
    // above that line, and the empty line of the memo is dropped.
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TredigerKom*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Ny kommentar");
        d->Memo1->setPlainText("en\n\nto");
        d->InsertBefore->setChecked(true);
        d->OKButton->click();
    });
    form.InsertComment();
    EXPECT_EQ(form.lines(), QStringList({"ab***fg", "ab***", " 8 en", " 8 to", "ab***fg"}));
}

TEST_F(EditForm, MacrosRecordAndPlayKeystrokes) {
    TEditForm form;
    form.Open(dir.filePath("a.pkt"));
    form.show();
    form.KvpEditor->setFocus();
    form.MacroStartStop();
    EXPECT_EQ(form.statusText(1), "Makro optages...");
    EXPECT_FALSE(form.MacroPlayAction->isEnabled());
    // The keys typed during recording also go into the text. Playing the macro types them once
    // more at the cursor, so "ab" becomes "abab".
    QTest::keyClicks(form.KvpEditor, "ab");
    form.MacroStartStop();
    EXPECT_EQ(form.statusText(1), "Makro afsluttet...");
    form.MacroPlay();
    EXPECT_EQ(form.lineText(0), "abab");
}

TEST_F(EditForm, SortingAndReformattingThroughTheMenus) {
    TEditForm form;
    form.Open(dir.filePath("a.pkt"));
    form.setText(" 6 10 K 1 2\n 8 info\n 6 2 K 3 4");
    form.SortPktnr(true);
    EXPECT_EQ(form.lines(),
              QStringList({" 8 Punktnr-sorteret ....", " 6 2 K 3 4", " 6 10 K 1 2", " 8 info"}));
    EXPECT_EQ(form.statusText(1), "Data sorteret ...");
    form.Reformat(0);
    const QStringList fixed = form.lines();
    // The first swap must change the text and the second must bring back the fixed form that
    // Reformat(0) gave.
    form.Reformat(10);
    EXPECT_NE(form.lines(), fixed);
    form.Reformat(10);
    EXPECT_EQ(form.lines(), fixed);
    EXPECT_EQ(form.statusText(1), "OK ...");

    // Broken JSON. Exactly one message in total also means that neither the sorting and
    // reformatting before this nor the Open raised one.
    form.Open(write("b.json", "{\"a\":1"));
    form.Reformat(0);
    ASSERT_EQ(script.shown().size(), 1); // the parser's message, the text unchanged
    EXPECT_EQ(form.lineText(0), "{\"a\":1");
}

TEST_F(EditForm, FindReplaceAndHighlight) {
    TEditForm form;
    form.Open(dir.filePath("a.pkt"));
    form.setText(" 6 1001 K1 1 2\n 6 1002 K22 3 4\n 8 k1 note");
    form.KvpEditor->setCursorPosition(0, 0);
    ASSERT_TRUE(form.FindNext("K"));
    int lf, i1, lt, i2;
    form.KvpEditor->getSelection(&lf, &i1, &lt, &i2);
    EXPECT_EQ(lf, 0);
    ASSERT_TRUE(form.FindNext("K"));
    form.KvpEditor->getSelection(&lf, &i1, &lt, &i2);
    EXPECT_EQ(lf, 1);
    EXPECT_FALSE(form.FindNext("K")); // case-sensitive, no wrap
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Ikke fundet !");

    form.KvpEditor->setCursorPosition(0, 0);
    // The group carries the digits over, so K22 becomes KODE22. The count is 2 because replace-all
    // matches case and leaves k1 alone.
    EXPECT_EQ(form.ReplaceAll("K([0-9]+)", "KODE\\1", true), 2);
    EXPECT_EQ(form.lines(), QStringList({" 6 1001 KODE1 1 2", " 6 1002 KODE22 3 4", " 8 k1 note"}));
    // The capital O in KODE does not match, which leaves one hit. The replacement contains the
    // search text itself and must not be searched again, or the o's would go on doubling.
    EXPECT_EQ(form.ReplaceAll("o", "oo"), 1);
    EXPECT_EQ(form.lineText(2), " 8 k1 noote");

    form.KvpEditor->setCursorPosition(0, 0);
    ASSERT_TRUE(form.ReplaceFindNext("k1"));
    form.ReplaceOne("K1", "X");
    EXPECT_EQ(form.lineText(2), " 8 X noote");

    script.answerText(QString("noote")).answerText(QString("noote"));
    form.Highlight();
    EXPECT_TRUE(form.highlight().on);
    EXPECT_EQ(form.lineColour(2), LineColour::Purple);
    // The second call only switches the highlighting off, and the menu item has to follow.
    form.Highlight();
    EXPECT_FALSE(form.highlight().on);
    EXPECT_FALSE(form.HighlightAction->isChecked());
}

TEST_F(EditForm, PageSetupRefusesAFractionAndThePrintCarriesTheHeader) {
    suite().currentJob = "DEMO 42";
    TEditForm form;
    const QString file = dir.filePath("lang.pkt");
    QStringList lines;
    // Enough lines to need more than one page, without which a wrong total in the header could go
    // unnoticed.
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral(" 6 %1 K 1000.000 2000.000").arg(i);
    ASSERT_EQ(platform::writeTextFile(file, lines), platform::FileError::None);
    form.Open(file);

    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TprnFrm1*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Udskriv");
        d->Margins[0]->setText("20");
        // The fields are taken in order: 20 is stored, then the fraction in the top margin stops
        // the rest. The top margin therefore stays at 25, and the ticked header box has no effect.
        d->Margins[2]->setText("12,5");
        d->HeaderCheck->setChecked(true);
        d->OKButton->click();
    });
    form.PageSetup();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Indtast kun heltal");
    EXPECT_EQ(form.printSettings().left, 20); // taken before the bad one
    EXPECT_EQ(form.printSettings().top, 25);
    EXPECT_FALSE(form.printSettings().header);

    // Twice with the header: each text once.
    for (int i = 0; i < 2; ++i) {
        whenModal([](QWidget* w) {
            auto* d = qobject_cast<TprnFrm1*>(w);
            d->HeaderCheck->setChecked(true);
            d->OKButton->click();
        });
        form.PageSetup();
    }
    ASSERT_TRUE(form.printSettings().header);
    // A set-up that added its texts to the existing ones would give 6 and 4 here after the second
    // round.
    EXPECT_EQ(form.printHeader().header.size(), 3);
    EXPECT_EQ(form.printHeader().footer.size(), 2);

    const QString pdf = dir.filePath("udskrift.pdf");
    const int pages = form.PrintToPdf(pdf);
    ASSERT_GE(pages, 2);
    const QByteArray head = bytes(pdf).left(5);
    EXPECT_EQ(head, "%PDF-");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed; the page count was checked";
    QProcess p;
    // The layout option keeps the columns of the printed lines, and "-" sends the text to standard
    // output.
    p.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so counting them gives the number of pages
    // independently of the printer's own count.
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);
    EXPECT_TRUE(text.contains(QStringLiteral("Side: 1 of %1").arg(pages))) << text.left(400).toStdString();
    // One arg call fills both places, because arg replaces every occurrence of the marker: with 4
    // pages the text searched for is "Side: 4 of 4".
    EXPECT_TRUE(text.contains(QStringLiteral("Side: %1 of %1").arg(pages)));
    EXPECT_TRUE(text.contains("Kvp Editor - Opgave: DEMO 42"));
    EXPECT_TRUE(text.contains(QStringLiteral("1/%1").arg(pages)));
    EXPECT_TRUE(text.contains(file));
    // The last line of the file, to show that the print did not end early.
    EXPECT_TRUE(text.contains("6 150 K 1000.000 2000.000")) << text.right(600).toStdString();
}

TEST_F(EditForm, ASaveQuestionThatIsCancelledStopsTheCommand) {
    TEditForm form;
    const QString file = write("kat.pkt", catalogue);
    form.Open(file);
    form.KvpEditor->insert("x");
    script.answer(Button::Cancel);
    form.FileNew();
    // Cancel must leave the window with its file, and the question names that file; for an unnamed
    // text the question further down has no name in it.
    EXPECT_EQ(form.PathName, file);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Gem ændringer i kat.pkt?");
    // Empties the recorded messages, so that index 0 below is the message of the next command.
    script.clear();
    script.answer(Button::No);
    form.FileNew();
    EXPECT_EQ(form.PathName, "uden_navn.txt");
    // Yes on an unnamed text opens "Gem som"; cancelling that keeps the text.
    form.KvpEditor->insert("y");
    script.clear();
    script.answer(Button::Yes).answerFiles(std::nullopt);
    form.FileNew();
    EXPECT_EQ(script.shown()[0].text, "Gem ændringer?");
    EXPECT_EQ(form.lineText(0), "y");
    // The changes were declined, and neither Cancel nor the later unnamed text may have written to
    // the file.
    EXPECT_EQ(bytes(file), catalogue);
}

TEST_F(EditForm, Screenshot) {
    const QString file = write("kat.pkt", catalogue);
    TEditForm form;
    form.setLineColouring(true);
    form.Open(file);
    form.resize(900, 400);
    const QImage shot(saveScreenshot(&form, "texteditor"));
    EXPECT_EQ(form.windowTitle(), "Kvp Editor - " + file);
    // Each line in its record type's colour: info green, station red, observation blue, a
    // point in the normal colour.
    const QRect text = rectIn(form.KvpEditor->viewport(), &form);
    const int h = form.KvpEditor->textHeight(0);
    // The area of text row i in window coordinates. It holds because the text starts at the top of
    // the viewport and the rows are equally high: with a height of 16, row 3 covers 48 to 63
    // pixels below the top.
    const auto line = [&](int i) { return QRect(text.left(), text.top() + i * h, text.width(), h); };
    EXPECT_GT(countPixels(shot, line(0), isGreen), 0);
    EXPECT_GT(countPixels(shot, line(1), isRed), 0);
    EXPECT_GT(countPixels(shot, line(2), isBlue), 0);
    // A point must show none of the record colours; the dark pixels checked after this prove that
    // the row was drawn at all and is not just blank.
    for (const auto& colour : {isRed, isBlue, isGreen})
        EXPECT_EQ(countPixels(shot, line(3), colour), 0);
    EXPECT_GT(countPixels(shot, line(3), isDark), 0);
    EXPECT_EQ(form.statusText(1), "Antal linjer: 7");
}
